#pragma once

#include <QPainterPath>
#include <array>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "schrift.h"

namespace bilder {

// The outlines of the scalable faces that set the pixel faces' texts at other densities, for
// the characters the pixel faces have. Taken at 1000 pixels to the em.
class Umrisse {
public:
    struct Schnitt {
        qreal versalhoehe = 0;
        std::map<unsigned char, QPainterPath> glyphen;
    };

    Schnitt& schnitt(Stil stil) { return schnitte_[static_cast<std::size_t>(stil)]; }
    const Schnitt& schnitt(Stil stil) const { return schnitte_[static_cast<std::size_t>(stil)]; }

    // The outlines of `text` in device pixels at `verhaeltnis` device pixels to a pixel;
    // (x, y) is the top-left corner of the text in the pixel face. With `einrasten`, as the
    // pictures are drawn, each character's ink fills the box of the pixel glyph's ink, its
    // edges on whole device pixels; without it each character is centred where the pixel face
    // puts its glyph, narrowed to that glyph's width where it is wider, on the face's baseline.
    QPainterPath setze(const Schrift& schrift, int x, int y, std::string_view text,
                       qreal verhaeltnis, bool einrasten) const;

private:
    std::array<Schnitt, 3> schnitte_;
};

// A path as the numbers it is built into the program with: per element its kind (0 move,
// 1 line, 2 curve, followed by the two further points of the curve) and its point.
std::vector<float> flach(const QPainterPath& pfad);
// The path of numbers written by `flach`; whatever does not fit that form ends the path.
QPainterPath ausFlach(std::span<const float> zahlen);

// Every character with a glyph in any pixel face of `stil`.
std::vector<unsigned char> zeichenVon(Stil stil);

// A Windows-1252 character as Unicode.
char16_t unicode(unsigned char zeichen);

} // namespace bilder
