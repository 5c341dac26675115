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
    virtual void Text2(std::int16_t Ausgabe, const char* SchriftArt, std::int16_t SchriftGroesse,
                       std::int16_t posx, std::int16_t posy) = 0;
    // "%d DM"
    virtual void Text3(std::int16_t Ausgabe, const char* SchriftArt, std::int16_t SchriftGroesse,
                       std::int16_t posx, std::int16_t posy) = 0;
    // "%d M."
    virtual void Text4(std::int16_t Ausgabe, const char* SchriftArt, std::int16_t SchriftGroesse,
                       std::int16_t posx, std::int16_t posy) = 0;
    // "%d S."
    virtual void Text5(std::int16_t Ausgabe, const char* SchriftArt, std::int16_t SchriftGroesse,
                       std::int16_t posx, std::int16_t posy) = 0;
};

// The face and height every caller passes.
inline constexpr const char* schrift = "Times New Roman";
inline constexpr std::int16_t schriftgroesse = 20;
