/*
 * Prices a table of calls in two passes over the records that Tabelle reads. The header maps each
 * angabe to a column, and vollstaendig checks that set before any row is looked at. The first pass
 * prices the rows and adds up whole Pfennig; the second writes the records again with their cost,
 * so an error leaves no partial table. Errors about a header or a call get their line number put
 * in front here.
 */
#include "liste.h"

#include <cstdint>
#include <limits>

#include "anruf.h"
#include "eingabefehler.h"
#include "tabelle.h"

namespace {

constexpr std::string_view kostenSpalte = "kosten";

std::string_view beschnitten(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    return s;
}

// Lowers ASCII letters only, so a heading "Zone" matches zone; the bytes of multi-byte UTF-8
// characters are left as they are.
std::string klein(std::string_view s) {
    std::string k(s);
    for (char& c : k) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return k;
}

std::string zeile(std::size_t n) {
    return "Zeile " + std::to_string(n) + ": ";
}

} // namespace

std::string liste(std::string_view bytes, bool summe, std::vector<std::string>& warnungen) {
    const Tabelle t = Tabelle::lesen(bytes);
    if (t.saetze.empty()) {
        throw Eingabefehler("Zeile 1: die Kopfzeile fehlt");
    }
    const Tabelle::Datensatz& kopf = t.saetze.front();
    // The column of each angabe, -1 for none.
    std::vector<std::ptrdiff_t> spalte(angaben, -1);
    Angaben vorhanden;
    vorhanden.option = false;
    for (std::size_t k = 0; k < kopf.felder.size(); ++k) {
        const std::string n = klein(beschnitten(t.utf8(kopf.felder[k])));
        if (n == kostenSpalte) {
            throw Eingabefehler(zeile(kopf.zeile) + "die Spalte kosten gibt es schon");
        }
        for (std::size_t a = 0; a < angaben; ++a) {
            if (n == name(static_cast<Angabe>(a))) {
                if (spalte[a] >= 0) {
                    throw Eingabefehler(zeile(kopf.zeile) + "die Spalte " + n + " gibt es zweimal");
                }
                spalte[a] = static_cast<std::ptrdiff_t>(k);
                // The name merely marks the angabe as given, since vollstaendig does not depend on
                // the values.
                vorhanden[static_cast<Angabe>(a)] = name(static_cast<Angabe>(a));
            }
        }
    }
    try {
        vollstaendig(vorhanden);
    } catch (const Eingabefehler& f) {
        throw Eingabefehler(zeile(kopf.zeile) + f.what());
    }

    // Indexed like t.saetze; entry 0 belongs to the header and stays empty.
    std::vector<std::string> kosten(t.saetze.size());
    std::int64_t gesamt = 0; // in Pfennig
    // Owns the converted text of the current row. werteDerZeile only refers to these strings, so
    // they have to live until anruf has read them.
    std::vector<std::string> werte(angaben);
    for (std::size_t s = 1; s < t.saetze.size(); ++s) {
        const Tabelle::Datensatz& satz = t.saetze[s];
        // Values are found by position, so a short row could be indexed past its end, and a
        // missing or extra field could put a value under the wrong heading.
        if (satz.felder.size() != kopf.felder.size()) {
            throw Eingabefehler(zeile(satz.zeile) + std::to_string(satz.felder.size()) +
                                " Felder statt " + std::to_string(kopf.felder.size()));
        }
        Angaben werteDerZeile;
        werteDerZeile.option = false;
        for (std::size_t a = 0; a < angaben; ++a) {
            if (spalte[a] >= 0) {
                werte[a] = beschnitten(t.utf8(satz.felder[static_cast<std::size_t>(spalte[a])]));
                werteDerZeile[static_cast<Angabe>(a)] = werte[a];
            }
        }
        try {
            const Anruf a = anruf(werteDerZeile);
            // The local vector kosten hides the function of that name, hence the `::`.
            const geldanzeige::Betrag b = ::kosten(a);
            kosten[s] = geldanzeige::zahl(b);
            gesamt += std::int64_t{b.dm} * 100 + b.pfennig;
            if (a.vorTarifbeginn) {
                warnungen.push_back(zeile(satz.zeile) + warnungVorTarifbeginn(*a.vorTarifbeginn));
            }
        } catch (const Eingabefehler& f) {
            throw Eingabefehler(zeile(satz.zeile) + f.what());
        }
    }
    // The total's whole DM are cast to 32 bits below, so a larger sum has to stop here. The check
    // applies even when no total line is asked for.
    if (gesamt / 100 > std::numeric_limits<std::int32_t>::max()) {
        throw Eingabefehler("die Summe ist größer als die Anzeige fasst");
    }

    std::string aus = t.bom ? "\xEF\xBB\xBF" : "";
    aus.reserve(bytes.size() + t.saetze.size() * 10 + 64);
    std::vector<Tabelle::Feld> felder;
    for (std::size_t s = 0; s < t.saetze.size(); ++s) {
        felder = t.saetze[s].felder;
        felder.push_back({s == 0 ? std::string(kostenSpalte) : kosten[s], false});
        t.schreiben(aus, felder);
    }
    if (summe) {
        // One field for each input column and one for the cost; those between the first and the
        // last stay empty.
        felder.assign(kopf.felder.size() + 1, {});
        felder.front().text = "summe";
        // 123456 Pfennig are split into 1234 DM and 56 Pfennig.
        felder.back().text = geldanzeige::zahl(
            {static_cast<std::int32_t>(gesamt / 100), static_cast<std::int16_t>(gesamt % 100)});
        t.schreiben(aus, felder);
    }
    return aus;
}
