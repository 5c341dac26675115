#pragma once

#include <cstdint>

// The text operations of the main window: each draws at once, black on an opaque white
// background, with the top-left corner of the text at (posx, posy).
class Textausgabe {
public:
    virtual ~Textausgabe() = default;

    // The string itself.
    virtual void Text(const char* Ausgabe, const char* SchriftArt, std::int16_t SchriftGroesse,
                      std::int16_t posx, std::int16_t posy) = 0;
    // "%d,"
    virtual void Text2(std::int32_t Ausgabe, const char* SchriftArt, std::int16_t SchriftGroesse,
                       std::int16_t posx, std::int16_t posy) = 0;
    // "%d DM"
    virtual void Text3(std::int16_t Ausgabe, const char* SchriftArt, std::int16_t SchriftGroesse,
                       std::int16_t posx, std::int16_t posy) = 0;
    // "%d M."
    virtual void Text4(std::int32_t Ausgabe, const char* SchriftArt, std::int16_t SchriftGroesse,
                       std::int16_t posx, std::int16_t posy) = 0;
    // "%d S."
    virtual void Text5(std::int16_t Ausgabe, const char* SchriftArt, std::int16_t SchriftGroesse,
                       std::int16_t posx, std::int16_t posy) = 0;

    // The width `Ausgabe` takes in the font, rounded up to whole pixels; a text drawn at x
    // covers x up to x plus this width.
    virtual std::int16_t Breite(const char* Ausgabe, const char* SchriftArt,
                                std::int16_t SchriftGroesse) = 0;
    // White from `links` up to `rechts` (exclusive), one character cell of the font high, its
    // top at `posy`: what is left of a box when a shorter text has been drawn into it.
    virtual void Weiss(std::int16_t links, std::int16_t rechts, const char* SchriftArt,
                       std::int16_t SchriftGroesse, std::int16_t posy) = 0;
};

// The face and height every caller passes.
inline constexpr const char* schrift = "Times New Roman";
inline constexpr std::int16_t schriftgroesse = 20;
