#include "rechenkern.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "eingabe.h"
#include "kosten.h"
#include "tariftabelle.h"

Anzeige Rechenkern::Berechnung(const Eingaben& e) {
    Schritt s;
    const std::int32_t zahl = eingabe::wieAtol(e.feld);
    if (zahl > eingabe::hoechstdauer || zahl < 0) {
        z.eingabe_in_zahl = 0;
        s.feldLeeren = true;
    } else {
        z.eingabe_in_zahl = static_cast<std::int16_t>(zahl);
    }
    z.tarifzeit = static_cast<float>(e.auswahl);
    z.eingabe_in_zahl2 = static_cast<float>(z.eingabe_in_zahl * 60);

    gezaehlt = false;
    if (z.bild >= 1 && z.bild <= 4 && z.zone2 >= 1 && z.zone2 <= 4) {
        if (const auto laenge = tarif::einheitslaenge(z.bild, z.zone2, z.tarifzeit)) {
            gezaehlt = true;
            s.piepen = rechne(*laenge, e.uhr);
        }
        geldanzeige::berechnen(z.geld, z.geld2, z.rest);
    }
    Anzeige a = anzeige();
    a.schritt = s;
    return a;
}

bool Rechenkern::rechne(float x, std::int32_t uhr) {
    z.geldalt = z.geld;
    z.geld = tarif::kostenDM(tarif::einheiten(z.eingabe_in_zahl2, x));
    return z.stoppen == 1 && stoppuhrSchritt(x, uhr);
}

bool Rechenkern::stoppuhrSchritt(float x, std::int32_t uhr) {
    z.stop_zeit = uhr;
    z.stop_zeit2 = uhr;
    // Differences in extended precision cannot overflow; the clock never goes back, and a
    // reading behind the start still counts no time rather than a negative one.
    z.gzeit = std::fmax(0.0L, static_cast<long double>(z.stop_zeit) - z.start_zeit);
    z.sekzeit = std::fmax(0.0L, static_cast<long double>(z.stop_zeit2) - z.start_zeit2);

    if (z.sekzeit >= 60.0L) {
        // The minute is full: the seconds count from its end, also when no step ran in the
        // second it ended.
        const long double minuten = std::floor(z.sekzeit / 60.0L);
        z.start_zeit2 = static_cast<std::int32_t>(z.start_zeit2 + minuten * 60.0L);
        z.sekzeit -= minuten * 60.0L;
    }

    z.geldm = tarif::kostenDM(tarif::einheiten(z.gzeit, x));
    geldanzeige::berechnen(z.geldm, z.geld2m, z.rest2);
    z.gelaufen = true;

    // The limit is reached once, by the step that reaches or passes it, however long ago the
    // step before ran (a stalled process, a suspend).
    const bool erreicht = grenzeVoraus() && z.gzeit >= z.eingabe_in_zahl2;
    z.gzeit_vorher = z.gzeit;
    return erreicht;
}

bool Rechenkern::grenzeVoraus() const {
    // A duration of 0 sets none, and one entered below the time already counted is not a limit
    // this run reaches.
    const long double grenze = z.eingabe_in_zahl2;
    return grenze > 0.0L && z.gzeit_vorher < grenze;
}

void Rechenkern::CmStart(std::int32_t uhr) {
    bedient = true;
    z.stoppen = 1;
    z.gelaufen = false;
    z.gzeit_vorher = 0;
    z.start_zeit = uhr;
    z.start_zeit2 = uhr;
}

void Rechenkern::CmStop() {
    bedient = true;
    z.stoppen = 0;
}

void Rechenkern::tagesart(std::int16_t n) {
    z.bild = n;
}

void Rechenkern::zone(std::int16_t n) {
    z.zone2 = n;
}

bool Rechenkern::dauerSchritt(std::int16_t n) {
    const std::int32_t neu =
        std::clamp<std::int32_t>(z.eingabe_in_zahl + std::int32_t{n}, 0, eingabe::hoechstdauer);
    if (neu == z.eingabe_in_zahl) {
        return false;
    }
    z.eingabe_in_zahl = static_cast<std::int16_t>(neu);
    return true;
}

Anzeige Rechenkern::anzeige() const {
    Anzeige a;
    a.bild = z.bild;
    a.zone = z.zone2;
    a.dauer = z.eingabe_in_zahl;
    a.laeuft = z.stoppen == 1;
    a.bereit = !bedient;
    a.kosten = geldanzeige::betrag(z.geld2, z.rest);
    if (z.gelaufen) {
        a.stoppuhr = true;
        a.minuten = tarif::zuInt32(z.gzeit / 60.0L);
        a.sekunden = tarif::zuInt16(z.sekzeit);
        a.stoppuhrKosten = geldanzeige::betrag(z.geld2m, z.rest2);
    }
    // As the step finds the limit: the first reading at or past start plus the duration.
    if (a.laeuft && gezaehlt && grenzeVoraus()) {
        const long double um = static_cast<long double>(z.start_zeit) + z.eingabe_in_zahl2;
        if (um <= static_cast<long double>(std::numeric_limits<std::int32_t>::max())) {
            a.grenzeUm = static_cast<std::int32_t>(um);
        }
    }
    return a;
}

std::string zeitText(const Anzeige& a) {
    return std::to_string(a.minuten) + " M. " + std::to_string(a.sekunden) + " S.";
}

std::string stoppuhrText(const Anzeige& a) {
    return zeitText(a) + ", " + geldanzeige::text(a.stoppuhrKosten);
}
