#include "rechenkern.h"

#include <cmath>

#include "eingabe.h"
#include "geldanzeige.h"
#include "kosten.h"
#include "tariftabelle.h"

namespace {

// Blanks that clear a cost line and the seconds figure.
constexpr const char* leer23 = "                       ";
constexpr const char* leer8 = "        ";

constexpr std::int16_t kostenSpalte = 420, kostenZeile = 386;
constexpr std::int16_t stoppuhrSpalte = 530, stoppuhrKostenZeile = 380, stoppuhrZeitZeile = 405;

// Digits of a DM figure, which is never negative.
int stellen(std::int16_t zahl) {
    int n = 1;
    for (int rest = zahl / 10; rest > 0; rest /= 10) {
        ++n;
    }
    return n;
}

} // namespace

void Rechenkern::Berechnung() {
    fenster.eingabeLesen(str);
    const std::int32_t zahl = eingabe::wieAtol(str);
    if (zahl > eingabe::hoechstdauer || zahl < 0) {
        z.eingabe_in_zahl = 0;
        fenster.eingabeLeeren();
    } else {
        z.eingabe_in_zahl = static_cast<std::int16_t>(zahl);
    }
    z.tarifzeit = static_cast<float>(fenster.auswahlIndex());
    z.eingabe_in_zahl2 = static_cast<float>(z.eingabe_in_zahl * 60);

    if (z.bild < 1 || z.bild > 4 || z.zone2 < 1 || z.zone2 > 4) {
        return;
    }
    if (const auto laenge = tarif::einheitslaenge(z.bild, z.zone2, z.tarifzeit)) {
        rechne(*laenge);
    }
    geldanzeige::berechnen(z.geld, z.geld2, z.rest, z.x);
    geldanzeige::zeichnen(fenster, z.geld2, z.rest, z.x, kostenSpalte, kostenZeile);
}

void Rechenkern::rechne(float x) {
    z.geldalt = z.geld;
    z.geld = tarif::kostenDM(tarif::einheiten(z.eingabe_in_zahl2, x));
    if (z.geld != z.geldalt) {
        fenster.Text(leer23, schrift, schriftgroesse, 384, kostenZeile);
    }
    if (z.stoppen == 1) {
        stoppuhrSchritt(x);
    }
}

void Rechenkern::stoppuhrSchritt(float x) {
    z.stop_zeit = fenster.uhr();
    z.stop_zeit2 = fenster.uhr();
    // Differences in extended precision cannot overflow; the clock never goes back, and a
    // reading behind the start still counts no time rather than a negative one.
    z.gzeit = std::fmax(0.0L, static_cast<long double>(z.stop_zeit) - z.start_zeit);
    z.sekzeit = std::fmax(0.0L, static_cast<long double>(z.stop_zeit2) - z.start_zeit2);

    if (z.sekzeit == 60.0L) {
        z.start_zeit2 = fenster.uhr();
    } else if (z.sekzeit > 60.0L) {
        // No step ran in the second the minute ended: move the minute's start on by the whole
        // minutes that have passed, so the figure goes on at the right second.
        const long double minuten = std::floor(z.sekzeit / 60.0L);
        z.start_zeit2 = static_cast<std::int32_t>(z.start_zeit2 + minuten * 60.0L);
        z.sekzeit -= minuten * 60.0L;
    }

    // The figure drawn last still stands beside a narrower new one: clear the line first.
    const int stellenAlt = stellen(geldanzeige::dmZahl(z.geld2m));
    z.geldm = tarif::kostenDM(tarif::einheiten(z.gzeit, x));
    geldanzeige::berechnen(z.geldm, z.geld2m, z.rest2, z.xx);
    if (stellen(geldanzeige::dmZahl(z.geld2m)) < stellenAlt) {
        fenster.Text(leer23, schrift, schriftgroesse, 510, stoppuhrKostenZeile);
    }
    geldanzeige::zeichnen(fenster, z.geld2m, z.rest2, z.xx, stoppuhrSpalte, stoppuhrKostenZeile);

    if (z.sekzeit != 60.0L) {
        fenster.Text4(tarif::zuInt16(z.gzeit / 60.0L), schrift, schriftgroesse, 515,
                      stoppuhrZeitZeile);
        fenster.Text5(tarif::zuInt16(z.sekzeit), schrift, schriftgroesse, 595, stoppuhrZeitZeile);
    } else {
        fenster.Text(leer8, schrift, schriftgroesse, 595, stoppuhrZeitZeile);
    }

    // A duration of 0 never beeps.
    if (z.eingabe_in_zahl2 == 0.0f) {
        z.gzeit = -1.0L;
    }
    if (static_cast<long double>(z.eingabe_in_zahl2) == z.gzeit) {
        fenster.piep();
    }
}

void Rechenkern::CmStart() {
    fenster.startAktivieren(false);
    fenster.stopAktivieren(true);
    z.stoppen = 1;
    fenster.Text(leer23, schrift, schriftgroesse, 510, stoppuhrKostenZeile);
    fenster.Text(leer23, schrift, schriftgroesse, 510, stoppuhrZeitZeile);
    z.start_zeit = fenster.uhr();
    z.start_zeit2 = fenster.uhr();
}

void Rechenkern::CmStop() {
    fenster.stopAktivieren(false);
    fenster.startAktivieren(true);
    z.stoppen = 0;
}

void Rechenkern::kostenZeichnen() {
    geldanzeige::zeichnen(fenster, z.geld2, z.rest, z.x, kostenSpalte, kostenZeile);
}
