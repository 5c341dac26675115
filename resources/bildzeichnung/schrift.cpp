/*
 * Turns glyphs written as text into pixel faces, measures texts in them and draws them on a
 * raster. glyphe() builds the single characters, the Schrift constructor checks that they share
 * one cell height, and measuring and drawing both advance by vorschub(), so a text covers just the
 * width that breite() reports.
 */
#include "schrift.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace bilder {

// Any position outside the glyph counts as empty.
bool Glyphe::tinte(int spalte, int zeile) const {
    if (zeile < 0 || zeile >= static_cast<int>(zeilen.size()) || spalte < 0 || spalte >= breite()) {
        return false;
    }
    return zeilen[static_cast<std::size_t>(zeile)][static_cast<std::size_t>(spalte)] == '#';
}

Glyphe glyphe(unsigned char zeichen, int hoehe, int oben, std::string_view zeilen) {
    std::vector<std::string> worte;
    std::size_t anfang = 0;
    while (anfang < zeilen.size()) {
        // Without a further blank find() gives npos, which min() turns into the end of the text.
        // Repeated blanks yield empty words, skipped below.
        const std::size_t ende = std::min(zeilen.find(' ', anfang), zeilen.size());
        if (ende > anfang) {
            worte.emplace_back(zeilen.substr(anfang, ende - anfang));
        }
        anfang = ende + 1;
    }
    // The first word sets the width of the empty rows; a word of another length is caught by the
    // Schrift constructor.
    const std::size_t breite = worte.empty() ? 0 : worte.front().size();
    Glyphe g{zeichen, std::vector<std::string>(static_cast<std::size_t>(std::max(hoehe, 0)),
                                               std::string(breite, '.'))};
    for (std::size_t i = 0; i < worte.size(); ++i) {
        const std::size_t zeile = static_cast<std::size_t>(oben) + i;
        if (zeile < g.zeilen.size()) {
            g.zeilen[zeile] = worte[i];
        } else {
            // A row too many is kept, not dropped, so that the height check in the Schrift
            // constructor notices it.
            g.zeilen.push_back(worte[i]);
        }
    }
    return g;
}

Schrift::Schrift(int hoehe, int abstand, int leerbreite, Stil stil, int versalhoehe,
                 std::vector<Glyphe> glyphen)
    : hoehe_(hoehe), abstand_(abstand), leerbreite_(leerbreite), stil_(stil),
      versalhoehe_(versalhoehe), glyphen_(std::move(glyphen)) {
    // The glyph tables are fixed data; a malformed one is a fault of this program's source.
    for (const Glyphe& g : glyphen_) {
        const bool rechteckig =
            std::all_of(g.zeilen.begin(), g.zeilen.end(),
                        [&g](const std::string& z) { return z.size() == g.zeilen.front().size(); });
        if (static_cast<int>(g.zeilen.size()) != hoehe_ || !rechteckig) {
            std::fprintf(stderr, "glyph '%c' does not fit its face\n", g.zeichen);
            std::abort();
        }
    }
}

// A linear search in which the first match wins. The pointer leads into this face and is valid
// only as long as the face is.
const Glyphe* Schrift::glyphe(unsigned char zeichen) const {
    const auto it = std::find_if(glyphen_.begin(), glyphen_.end(),
                                 [zeichen](const Glyphe& g) { return g.zeichen == zeichen; });
    return it == glyphen_.end() ? nullptr : &*it;
}

bool Schrift::kann(std::string_view text) const {
    return std::all_of(text.begin(), text.end(), [this](char c) {
        return c == ' ' || glyphe(static_cast<unsigned char>(c)) != nullptr;
    });
}

// A character without a glyph advances like a blank.
int Schrift::vorschub(unsigned char zeichen) const {
    const Glyphe* g = glyphe(zeichen);
    return (g != nullptr ? g->breite() : leerbreite_) + abstand_;
}

int Schrift::breite(std::string_view text) const {
    int summe = 0;
    for (char c : text) {
        summe += vorschub(static_cast<unsigned char>(c));
    }
    // The gap after the last character does not count: two digits 4 wide with gap 1 give 5 + 5 - 1
    // = 9.
    return text.empty() ? 0 : summe - abstand_;
}

void Schrift::schreibe(Raster& ziel, int x, int y, std::string_view text, Farbe farbe) const {
    for (char c : text) {
        // The byte is made unsigned first, since a plain char may be negative for characters above
        // 127. Without a glyph only the position moves on.
        if (const Glyphe* g = glyphe(static_cast<unsigned char>(c))) {
            for (int zeile = 0; zeile < hoehe_; ++zeile) {
                for (int spalte = 0; spalte < g->breite(); ++spalte) {
                    if (g->tinte(spalte, zeile)) {
                        ziel.setze(x + spalte, y + zeile, farbe);
                    }
                }
            }
        }
        x += vorschub(static_cast<unsigned char>(c));
    }
}

} // namespace bilder
