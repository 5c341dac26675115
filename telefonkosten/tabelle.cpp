/*
 * Reads a semicolon table into records and writes records back in the same form. lesen scans the
 * bytes once, with a position and a line counter, and notes the byte-order mark, the encoding and
 * the first line end, which utf8 and schreiben rely on later. Scanning single bytes works for both
 * encodings, because no byte of a multi-byte UTF-8 character equals a semicolon, a quote or a line
 * end.
 */
#include "tabelle.h"

#include "eingabefehler.h"
#include "kodierung.h"

namespace {

constexpr std::string_view bomBytes = "\xEF\xBB\xBF";

bool endetZeile(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

Tabelle Tabelle::lesen(std::string_view bytes) {
    Tabelle t;
    if (bytes.substr(0, bomBytes.size()) == bomBytes) {
        bytes.remove_prefix(bomBytes.size());
        t.bom = true;
    }
    t.utf8Kodiert = kodierung::istUtf8(bytes);
    bool endeGesehen = false;
    std::size_t zeile = 1;
    std::size_t i = 0;
    // A line end at `i`: stepped over, counted, and the first one kept.
    const auto ende = [&] {
        // CRLF is taken as one line end; stepping over its two bytes separately would count an
        // extra line.
        const std::size_t laenge =
            bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n' ? 2 : 1;
        if (!endeGesehen) {
            t.zeilenende = std::string(bytes.substr(i, laenge));
            endeGesehen = true;
        }
        i += laenge;
        ++zeile;
    };
    while (i < bytes.size()) {
        // Only a line without any character is left out; one of spaces becomes a record with one
        // field.
        if (endetZeile(bytes[i])) {
            ende();
            continue;
        }
        Datensatz satz;
        satz.zeile = zeile;
        for (;;) {
            Feld f;
            if (i < bytes.size() && bytes[i] == '"') {
                f.zitiert = true;
                const std::size_t anfang = zeile;
                ++i;
                for (;;) {
                    if (i >= bytes.size()) {
                        throw Eingabefehler("Zeile " + std::to_string(anfang) +
                                            ": ein Anführungszeichen wird nicht geschlossen");
                    }
                    if (bytes[i] == '"') {
                        if (i + 1 < bytes.size() && bytes[i + 1] == '"') {
                            f.text += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    // A line break inside quotes belongs to the text but still counts as a line.
                    // The CR of a CRLF is passed over here and its LF counted, so the pair adds
                    // one.
                    if (bytes[i] == '\n' ||
                        (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))) {
                        ++zeile;
                    }
                    f.text += bytes[i++];
                }
                if (i < bytes.size() && bytes[i] != ';' && !endetZeile(bytes[i])) {
                    throw Eingabefehler(
                        "Zeile " + std::to_string(zeile) +
                        ": nach dem schließenden Anführungszeichen folgt noch Text");
                }
            } else {
                // A quote that does not start the field is plain text: 5"x keeps it, and schreiben
                // later writes the field as "5""x".
                while (i < bytes.size() && bytes[i] != ';' && !endetZeile(bytes[i])) {
                    f.text += bytes[i++];
                }
            }
            satz.felder.push_back(std::move(f));
            // A semicolon announces another field, so "a;" yields two, the second empty, even at
            // the end of the input.
            if (i < bytes.size() && bytes[i] == ';') {
                ++i;
                continue;
            }
            break;
        }
        t.saetze.push_back(std::move(satz));
        if (i < bytes.size()) {
            ende();
        }
    }
    return t;
}

void Tabelle::schreiben(std::string& aus, const std::vector<Feld>& felder) const {
    for (std::size_t k = 0; k < felder.size(); ++k) {
        if (k > 0) {
            aus += ';';
        }
        const Feld& f = felder[k];
        if (f.zitiert || f.text.find_first_of(";\"\r\n") != std::string::npos) {
            aus += '"';
            for (char c : f.text) {
                aus += c;
                if (c == '"') {
                    aus += '"';
                }
            }
            aus += '"';
        } else {
            aus += f.text;
        }
    }
    // Follows each record, so the last line gets a line end even if the input had none there.
    aus += zeilenende;
}

std::string Tabelle::utf8(const Feld& f) const {
    return utf8Kodiert ? f.text : kodierung::ausWindows1252(f.text);
}
