/*
 * Turns the texts given for one call into a checked Anruf and works out its cost. anruf has
 * vollstaendig settle which values are present, then hands each text to its own parser, which
 * throws an Eingabefehler quoting the text as typed. The order matters: the day type picks the
 * list of time windows, and day type, zone and window together give the unit length that limits
 * the seconds. kosten looks that length up again from the same three numbers, so it needs nothing
 * but the Anruf.
 */
#include "anruf.h"

#include <algorithm>
#include <cmath>

#include "eingabe.h"
#include "eingabefehler.h"
#include "kosten.h"
#include "tariftabelle.h"

namespace {

// The option names of the day types, by number - 1.
constexpr std::string_view tagesarten[] = {"werktage", "wochenende", "feiertage", "jahresende"};
// How a message names the day types: as their buttons do.
constexpr std::string_view tagesartTexte[] = {"Werktage", "Sa./So.", "Feiertage, 24.12-26.12, 1.1",
                                              "Werktage v. 27.12-30.12"};

std::string zitiert(std::string_view wert) {
    std::string s(1, '"');
    s += wert;
    s += '"';
    return s;
}

// ASCII letters only, whatever the locale; all other bytes pass unchanged.
char klein(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Lower case without blanks: "Region 200" and "region200" are one.
std::string verdichtet(std::string_view text) {
    std::string s;
    for (char c : text) {
        if (c != ' ' && c != '\t') {
            s += klein(c);
        }
    }
    return s;
}

// The text as a whole number of decimal digits alone, held above `grenze` once it passes it;
// none for any other text.
std::optional<std::int64_t> ganzeZahl(std::string_view text, std::int64_t grenze) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::int64_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        // Capping at each step keeps long input from overflowing: with grenze 5, "99" gives 6,
        // then 69 cut back to 6. The loop still runs on, so a letter after many digits is found.
        n = std::min(n * 10 + (c - '0'), grenze + 1);
    }
    return n;
}

// Reads `min` to `max` digits at `pos` into `wert`.
bool ziffern(std::string_view text, std::size_t& pos, std::size_t min, std::size_t max, int& wert) {
    std::size_t n = 0;
    wert = 0;
    // Stops after `max` digits and leaves the rest, so a surplus digit fails the caller's next
    // check: in "24.12.19960 10:00" no blank follows 1996.
    while (pos < text.size() && n < max && text[pos] >= '0' && text[pos] <= '9') {
        wert = wert * 10 + (text[pos++] - '0');
        ++n;
    }
    return n >= min;
}

// Moves `pos` only on a match, so a caller can try a second character at the same place.
bool zeichen(std::string_view text, std::size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

// Holds whatever digits were read; the ranges are certain only once beginn returns.
struct Zeitpunkt {
    tarif::Datum datum;
    int stunde = 0;
    int minute = 0;
    int sekunde = 0;
};

// "1996-12-24T10:00" (or with a blank for the T) and "24.12.1996 10:00", seconds optional.
Zeitpunkt beginn(std::string_view text) {
    const std::string wert = zitiert(text);
    const std::string form = "Beginn " + wert +
                             " ist kein Datum mit Uhrzeit wie "
                             "1996-12-24T10:00 oder 24.12.1996 10:00";
    Zeitpunkt z;
    std::size_t p = 0;
    bool gelesen = false;
    // A hyphen at index 4 can only follow a four-digit year; in "24.12.1996" a 2 stands there.
    // Each chain stops at its first mismatch and leaves `gelesen` false.
    if (text.size() > 4 && text[4] == '-') {
        gelesen = ziffern(text, p, 4, 4, z.datum.jahr) && zeichen(text, p, '-') &&
                  ziffern(text, p, 2, 2, z.datum.monat) && zeichen(text, p, '-') &&
                  ziffern(text, p, 2, 2, z.datum.tag) &&
                  (zeichen(text, p, 'T') || zeichen(text, p, ' '));
    } else {
        gelesen = ziffern(text, p, 1, 2, z.datum.tag) && zeichen(text, p, '.') &&
                  ziffern(text, p, 1, 2, z.datum.monat) && zeichen(text, p, '.') &&
                  ziffern(text, p, 4, 4, z.datum.jahr) && zeichen(text, p, ' ');
    }
    // Any blanks before the time.
    while (gelesen && zeichen(text, p, ' ')) {
    }
    gelesen = gelesen && ziffern(text, p, 1, 2, z.stunde) && zeichen(text, p, ':') &&
              ziffern(text, p, 2, 2, z.minute);
    // Once a second colon is read, two digits must follow, so "10:00:" is refused.
    if (gelesen && zeichen(text, p, ':')) {
        gelesen = ziffern(text, p, 2, 2, z.sekunde);
    }
    // Left-over text is a mistake of form too: "10:00 Uhr" stops at the blank.
    if (!gelesen || p != text.size()) {
        throw Eingabefehler(form);
    }
    // The form is settled here, so 31.02.1996 gets a message about the day instead.
    if (z.datum.jahr < 1 || !tarif::gibtEs(z.datum)) {
        throw Eingabefehler("Beginn " + wert + ": diesen Tag gibt es nicht");
    }
    if (z.stunde > 23 || z.minute > 59 || z.sekunde > 59) {
        throw Eingabefehler("Beginn " + wert + ": diese Uhrzeit gibt es nicht");
    }
    return z;
}

// Day types count from 1; zeit relies on that when it indexes tagesartTexte with `bild - 1`.
std::int16_t tagesart(std::string_view text) {
    const std::string s = verdichtet(text);
    for (std::size_t i = 0; i < std::size(tagesarten); ++i) {
        if (s == tagesarten[i]) {
            return static_cast<std::int16_t>(i + 1);
        }
    }
    throw Eingabefehler("unbekannte Tagesart " + zitiert(text) +
                        " (werktage, wochenende, feiertage oder jahresende)");
}

// `bild` must be 1 to 4. Windows are typed from 1 but returned from 0, so "1" gives 0; with five
// windows, "99" is held at 6 and refused.
std::int16_t zeit(std::string_view text, std::int16_t bild) {
    const auto liste = tarif::zeitfenster(bild);
    const auto n = ganzeZahl(text, static_cast<std::int64_t>(liste.size()));
    if (!n || *n < 1 || *n > static_cast<std::int64_t>(liste.size())) {
        throw Eingabefehler("Zeitfenster " + zitiert(text) + " gibt es bei \"" +
                            std::string(tagesartTexte[bild - 1]) + "\" nicht (1 bis " +
                            std::to_string(liste.size()) + ")");
    }
    return static_cast<std::int16_t>(*n - 1);
}

std::int16_t zone(std::string_view text) {
    const std::string s = verdichtet(text);
    for (std::size_t i = 0; i < tarif::zonen.size(); ++i) {
        if (s == verdichtet(tarif::zonen[i])) {
            return static_cast<std::int16_t>(i + 1);
        }
    }
    throw Eingabefehler("unbekannte Zone " + zitiert(text) +
                        " (city, region50, region200 oder fern)");
}

std::int64_t minuten(std::string_view text) {
    const auto n = ganzeZahl(text, eingabe::hoechstdauer);
    if (!n) {
        throw Eingabefehler("Minuten " + zitiert(text) + " sind keine ganze Zahl von 0 bis " +
                            std::to_string(eingabe::hoechstdauer));
    }
    if (*n > eingabe::hoechstdauer) {
        throw Eingabefehler("Minuten " + zitiert(text) + " liegen nicht zwischen 0 und " +
                            std::to_string(eingabe::hoechstdauer));
    }
    // The Anruf holds seconds: "3" becomes 180.
    return *n * 60;
}

std::int64_t sekunden(std::string_view text) {
    // Above every limit of a tariff: the longest unit length times the largest count of units.
    const auto n = ganzeZahl(text, hoechsteEinheiten * 240);
    if (!n) {
        throw Eingabefehler("Sekunden " + zitiert(text) + " sind keine ganze Zahl ab 0");
    }
    // May be the capped number, not the typed one; anruf applies the exact limit of the tariff.
    return *n;
}

} // namespace

// Checks only which values are present, so an empty text counts as given and is refused later in
// anruf. Clashes are reported before gaps: beginn with zeit is refused as such even if the zone is
// missing too.
void vollstaendig(const Angaben& a) {
    const auto ausschliessend = [&a](Angabe x, Angabe y) {
        if (a[x] && a[y]) {
            throw Eingabefehler(a.genannt(x) + " und " + a.genannt(y) + " schließen einander aus");
        }
    };
    ausschliessend(Angabe::beginn, Angabe::tagesart);
    ausschliessend(Angabe::beginn, Angabe::zeit);
    ausschliessend(Angabe::minuten, Angabe::sekunden);
    const auto fehlt = [&a](Angabe x) {
        if (!a[x]) {
            throw Eingabefehler(a.genannt(x) + " fehlt");
        }
    };
    if (!a[Angabe::beginn]) {
        // With neither given, the message offers both ways to state the time; with one given, only
        // its partner is named.
        if (!a[Angabe::tagesart] && !a[Angabe::zeit]) {
            throw Eingabefehler(a.genannt(Angabe::beginn) + " oder " + a.genannt(Angabe::tagesart) +
                                " und " + a.genannt(Angabe::zeit) + " fehlt");
        }
        fehlt(Angabe::tagesart);
        fehlt(Angabe::zeit);
    }
    fehlt(Angabe::zone);
    if (!a[Angabe::minuten] && !a[Angabe::sekunden]) {
        throw Eingabefehler(a.genannt(Angabe::minuten) + " oder " + a.genannt(Angabe::sekunden) +
                            " fehlt");
    }
}

Anruf anruf(const Angaben& a) {
    // Must come first: `wert` dereferences the optional without a test, and the else branches
    // below take the other values as given.
    vollstaendig(a);
    const auto wert = [&a](Angabe x) {
        if (a[x]->empty()) {
            throw Eingabefehler(a.option ? a.genannt(x) + " ist leer"
                                         : "das Feld der " + a.genannt(x) + " ist leer");
        }
        return *a[x];
    };
    Anruf r;
    if (a[Angabe::beginn]) {
        const Zeitpunkt z = beginn(wert(Angabe::beginn));
        // Only the hour picks the window; minutes and seconds were read just to be checked.
        const tarif::Tarifzeit t = tarif::tarifzeitAm(z.datum, z.stunde);
        r.bild = t.bild;
        r.fenster = t.fenster;
        // An early date is noted, not refused; the first day of the tariff itself is not noted.
        if (z.datum < tarif::tarifbeginn) {
            r.vorTarifbeginn = z.datum;
        }
    } else {
        r.bild = tagesart(wert(Angabe::tagesart));
        // Needs the day type set just before, as each has its own list of windows.
        r.fenster = zeit(wert(Angabe::zeit), r.bild);
    }
    r.zone = zone(wert(Angabe::zone));
    if (a[Angabe::sekunden]) {
        const std::string_view text = wert(Angabe::sekunden);
        r.sekunden = sekunden(text);
        const float laenge = tarif::einheitslaenge(r.bild, r.zone, r.fenster).value_or(0.0f);
        // Multiplied as long double because a float would round large products. floor drops a half
        // second: three units of 13.5 seconds would allow 40. Without a unit length the limit is
        // 0.
        const auto grenze = static_cast<std::int64_t>(
            std::floor(static_cast<long double>(hoechsteEinheiten) * laenge));
        if (r.sekunden > grenze) {
            throw Eingabefehler("Sekunden " + zitiert(text) + " liegen über der Grenze von " +
                                std::to_string(grenze) + " Sekunden dieses Tarifs");
        }
    } else {
        r.sekunden = minuten(wert(Angabe::minuten));
    }
    return r;
}

// Pads day and month to two digits, so 3 May gives "03.05.".
std::string warnungVorTarifbeginn(const tarif::Datum& d) {
    const auto zweistellig = [](int n) {
        std::string s = n < 10 ? "0" : "";
        return s += std::to_string(n);
    };
    return "Warnung: am " + zweistellig(d.tag) + "." + zweistellig(d.monat) + "." +
           std::to_string(d.jahr) + " galt der Tarif vom 1. Juli 1996 noch nicht";
}

geldanzeige::Betrag kosten(const Anruf& a) {
    const float laenge = tarif::einheitslaenge(a.bild, a.zone, a.fenster).value_or(0.0f);
    float pfennig = 0;
    long double rest = 0;
    // `pfennig` and `rest` are filled here and belong together; betrag takes both.
    geldanzeige::berechnen(
        tarif::kostenDM(tarif::einheiten(static_cast<long double>(a.sekunden), laenge)), pfennig,
        rest);
    return geldanzeige::betrag(pfennig, rest);
}
