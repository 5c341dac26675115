#include "rechenkern.h"

#include <cmath>
#include <string>

#include "eingabe.h"
#include "geldanzeige.h"
#include "kosten.h"
#include "tariftabelle.h"

namespace {

// Blanks that clear a cost line.
constexpr const char* leer23 = "                       ";

constexpr std::int16_t kostenZeile = geldanzeige::kostenzeile.y;
constexpr std::int16_t stoppuhrKostenZeile = geldanzeige::stoppuhrzeile.y, stoppuhrZeitZeile = 405;
// The time line's two boxes: the minutes up to the seconds, the seconds up to the right edge.
constexpr std::int16_t minutenSpalte = 515, sekundenSpalte = 595, zeitEnde = 650;

// White in the box from the end of `text`, drawn at `links`, up to `rechts`.
void restWeiss(Textausgabe& fenster, const std::string& text, std::int16_t links,
               std::int16_t rechts, std::int16_t y) {
    const int ende = links + fenster.Breite(text.c_str(), schrift, schriftgroesse);
    if (ende < rechts) {
        fenster.Weiss(static_cast<std::int16_t>(ende), rechts, schrift, schriftgroesse, y);
    }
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
    geldanzeige::berechnen(z.geld, z.geld2, z.rest);
    geldanzeige::zeichnen(fenster, z.geld2, z.rest, geldanzeige::kostenzeile);
}

void Rechenkern::rechne(float x) {
    z.geldalt = z.geld;
    z.geld = tarif::kostenDM(tarif::einheiten(z.eingabe_in_zahl2, x));
    if (z.geld != z.geldalt) {
        fenster.Text(leer23, schrift, schriftgroesse, geldanzeige::kostenzeile.links, kostenZeile);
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

    z.geldm = tarif::kostenDM(tarif::einheiten(z.gzeit, x));
    geldanzeige::berechnen(z.geldm, z.geld2m, z.rest2);
    geldanzeige::zeichnen(fenster, z.geld2m, z.rest2, geldanzeige::stoppuhrzeile);

    if (z.sekzeit != 60.0L) {
        const std::int32_t minuten = tarif::zuInt32(z.gzeit / 60.0L);
        const std::int16_t sekunden = tarif::zuInt16(z.sekzeit);
        fenster.Text4(minuten, schrift, schriftgroesse, minutenSpalte, stoppuhrZeitZeile);
        restWeiss(fenster, std::to_string(minuten) + " M.", minutenSpalte, sekundenSpalte,
                  stoppuhrZeitZeile);
        fenster.Text5(sekunden, schrift, schriftgroesse, sekundenSpalte, stoppuhrZeitZeile);
        restWeiss(fenster, std::to_string(sekunden) + " S.", sekundenSpalte, zeitEnde,
                  stoppuhrZeitZeile);
    } else {
        fenster.Weiss(sekundenSpalte, zeitEnde, schrift, schriftgroesse, stoppuhrZeitZeile);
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
    for (const std::int16_t zeile : {stoppuhrKostenZeile, stoppuhrZeitZeile}) {
        // The blanks do not reach the end of the seconds figure: white beyond them too.
        fenster.Text(leer23, schrift, schriftgroesse, geldanzeige::stoppuhrzeile.links, zeile);
        restWeiss(fenster, leer23, geldanzeige::stoppuhrzeile.links, zeitEnde, zeile);
    }
    z.start_zeit = fenster.uhr();
    z.start_zeit2 = fenster.uhr();
}

void Rechenkern::CmStop() {
    fenster.stopAktivieren(false);
    fenster.startAktivieren(true);
    z.stoppen = 0;
}

void Rechenkern::kostenZeichnen() {
    geldanzeige::zeichnen(fenster, z.geld2, z.rest, geldanzeige::kostenzeile);
}
