/*
 * Turns a day and an hour into the day type and window index that the tariff table is looked up
 * by. The day type comes first, since it decides which list of windows is searched. The hours are
 * parsed from the labels themselves, so rewording a label can change the lookup. Days must be ones
 * that `gibtEs` accepts.
 */
#include "tarifkalender.h"

#include <charconv>
#include <cstring>

#include "tariftabelle.h"

namespace tarif {
namespace {

bool schaltjahr(int jahr) {
    return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
}

int tageImMonat(int jahr, int monat) {
    static constexpr int tage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return monat == 2 && schaltjahr(jahr) ? 29 : tage[monat - 1];
}

// The hours "A-B" of a label "N) A-B Uhr"; false when the label names none.
bool stunden(const char* label, int& von, int& bis) {
    const char* anfang = std::strchr(label, ' ');
    if (!anfang) {
        return false;
    }
    const char* ende = label + std::strlen(label);
    auto [nach, f1] = std::from_chars(anfang + 1, ende, von);
    if (f1 != std::errc{} || nach == ende || *nach != '-') {
        return false;
    }
    auto [rest, f2] = std::from_chars(nach + 1, ende, bis);
    return f2 == std::errc{} && rest != nach + 1;
}

} // namespace

bool gibtEs(Datum d) {
    // The month is tested first because `tageImMonat` indexes its table with it.
    return d.monat >= 1 && d.monat <= 12 && d.tag >= 1 && d.tag <= tageImMonat(d.jahr, d.monat);
}

int wochentag(Datum d) {
    // Days since 1 March of year 0, counted in 400-year cycles of 146 097 days.
    const int j = d.monat <= 2 ? d.jahr - 1 : d.jahr;
    // Rounds down for negative years too, so `imZyklus` stays within 0 to 399.
    const int era = (j >= 0 ? j : j - 399) / 400;
    const int imZyklus = j - era * 400;
    const int m = d.monat > 2 ? d.monat - 3 : d.monat + 9;
    const int imJahr = (153 * m + 2) / 5 + d.tag - 1;
    // The era can be left out: 146 097 days are exactly 20 871 weeks.
    const int tage = imZyklus * 365 + imZyklus / 4 - imZyklus / 100 + imJahr;
    // 1 March of year 0 was a Wednesday.
    return (tage + 2) % 7;
}

std::int16_t tagesartAm(Datum d) {
    if ((d.monat == 12 && d.tag >= 24 && d.tag <= 26) || (d.monat == 1 && d.tag == 1)) {
        return 3;
    }
    if (wochentag(d) >= 5) {
        return 2;
    }
    if (d.monat == 12 && d.tag >= 27 && d.tag <= 30) {
        return 4;
    }
    return 1;
}

std::int16_t fensterUm(std::int16_t bild, int stunde) {
    const auto liste = zeitfenster(bild);
    for (std::size_t i = 0; i < liste.size(); ++i) {
        int von = 0, bis = 0;
        // Both differences wrap at midnight: for 21-2, hour 1 gives 4 < 5 and matches, hour 2
        // gives 5 and does not.
        if (stunden(liste[i].label, von, bis) && (stunde - von + 24) % 24 < (bis - von + 24) % 24) {
            return static_cast<std::int16_t>(i);
        }
    }
    return -1;
}

Tarifzeit tarifzeitAm(Datum d, int stunde) {
    const std::int16_t bild = tagesartAm(d);
    return {bild, fensterUm(bild, stunde)};
}

} // namespace tarif
