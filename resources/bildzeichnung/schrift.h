#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "raster.h"

namespace bilder {

// One character of a pixel face: its rows from the top of the face's cell, '#' for ink.
// Every row of a glyph has the glyph's width.
struct Glyphe {
    unsigned char zeichen;
    std::vector<std::string> zeilen;

    int breite() const { return zeilen.empty() ? 0 : static_cast<int>(zeilen.front().size()); }
    bool tinte(int spalte, int zeile) const;
};

// A glyph of a face `hoehe` rows high from rows written as words separated by blanks, the
// first of them on row `oben`; the rows above and below stay empty.
Glyphe glyphe(unsigned char zeichen, int hoehe, int oben, std::string_view zeilen);

// The kind of scalable face that draws a pixel face's texts at a higher density.
enum class Stil { grotesk, antiqua, fett };

// A pixel face of fixed cell height. Texts are Windows-1252 bytes; the top of the cell is the
// top of the capitals, and glyphs follow each other `abstand` pixels apart.
class Schrift {
public:
    // `versalhoehe`: the rows of the capitals and digits, from the top of the cell.
    Schrift(int hoehe, int abstand, int leerbreite, Stil stil, int versalhoehe,
            std::vector<Glyphe> glyphen);

    int hoehe() const { return hoehe_; }
    Stil stil() const { return stil_; }
    int versalhoehe() const { return versalhoehe_; }
    const Glyphe* glyphe(unsigned char zeichen) const;
    const std::vector<Glyphe>& glyphen() const { return glyphen_; }
    // From the left of this character's glyph to the left of the next one.
    int vorschub(unsigned char zeichen) const;
    // Whether every character of `text` has a glyph (the blank always has one).
    bool kann(std::string_view text) const;
    int breite(std::string_view text) const;
    // Draws the ink of `text` with the cell's top-left corner at (x, y); leaves the rest alone.
    void schreibe(Raster& ziel, int x, int y, std::string_view text, Farbe farbe) const;

private:
    int hoehe_;
    int abstand_;
    int leerbreite_;
    Stil stil_;
    int versalhoehe_;
    std::vector<Glyphe> glyphen_;
};

// Cost digits 7 high and 4 wide with the comma 1 wide and 2 high, one row below the digits.
const Schrift& kostenschrift();
// Digits 8 high and the comma of the header durations, in the cell of `grotesk`.
const Schrift& kopfziffern();
// Sans face with capitals and digits 8 high: the labels of picture 1.
const Schrift& grotesk();
// Small serif face with capitals 7 high: the other labels, the zone names and "Region".
const Schrift& antiqua();
// Bold sans face with strokes 2 wide and capitals 10 high: the captions.
const Schrift& fettschrift();
// Letters and digits 9 high for the program icon.
const Schrift& symbolschrift();

} // namespace bilder
