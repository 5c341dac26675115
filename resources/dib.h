#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The built-in pictures and the icon read in place from their bytes: bottom-up
// device-independent bitmaps of 4 or 8 bits a pixel, uncompressed or, for a bitmap file,
// run-length compressed (BI_RLE4, BI_RLE8). Nothing is copied but where each compressed row
// begins, so the bytes must outlive what is read from them; every size a header states and
// every run is checked against the bytes there are, and bytes that do not hold such a picture
// give no picture.
namespace dib {

// Colours as 0xAARRGGBB, as Qt's QRgb holds them.
using Farbe = std::uint32_t;
// A palette padded to 256 entries: an index past the file's palette is opaque black, as Qt
// draws it.
using Palette = std::array<Farbe, 256>;

class Bild {
public:
    // No picture.
    Bild() = default;

    bool leer() const { return hoehe_ == 0; }
    std::int32_t breite() const { return breite_; }
    std::int32_t hoehe() const { return hoehe_; }
    int bitsProPixel() const { return bits_; }

    // The entries of the file's palette, each opaque.
    std::size_t farben() const { return palette_.size() / 4; }
    Farbe farbe(std::size_t i) const;
    Palette palette() const;

    bool komprimiert() const { return !zeilenAnfang_.empty(); }

    // The palette indices of row `y` counted from the top, one a byte, into the first
    // `breite()` bytes of `ziel` (as many as fit); nothing for a row outside the picture.
    void indexzeile(std::int32_t y, std::span<unsigned char> ziel) const;
    // The palette index of a pixel; 0 outside the picture. A whole row is read for it.
    unsigned index(std::int32_t x, std::int32_t y) const;
    // The colours of `ziel.size()` pixels of row `y` from column `x`, from `palette`; as many
    // as lie inside the picture, and the rest of `ziel` left as it is.
    void farbzeile(const Palette& palette, std::int32_t y, std::int32_t x,
                   std::span<Farbe> ziel) const;

    // Whether an icon's AND mask marks a pixel transparent; never for a bitmap file or a
    // pixel outside.
    bool durchsichtig(std::int32_t x, std::int32_t y) const;

private:
    friend Bild bmp(std::span<const unsigned char>);
    friend Bild ico(std::span<const unsigned char>);
    // The DIB in `dib`, from its header on; its rows at `pixelAb` bytes from the header's
    // start, or right after the palette.
    static Bild lesen(std::span<const unsigned char> dib, std::optional<std::size_t> pixelAb,
                      bool mitMaske);
    static Bild komprimiertLesen(std::span<const unsigned char> dib, std::uint32_t kopf,
                                 std::uint32_t farben, std::uint64_t ab, std::int32_t breite,
                                 std::int32_t hoehe, int bits);
    // Hands each pixel of row `y` (from the top) to `setzen(x, index)`, left to right.
    template <typename F> void zeileLesen(std::int32_t y, F&& setzen) const;

    std::span<const unsigned char> palette_; // four bytes an entry: blue, green, red, unused
    std::span<const unsigned char> pixel_;   // the rows, the bottom one first
    // Compressed: where each row's runs begin in `pixel_`, the bottom one first; `ohneDaten` for
    // a row after the end of the bitmap, all of index 0.
    std::vector<std::uint32_t> zeilenAnfang_;
    static constexpr std::uint32_t ohneDaten = UINT32_MAX;
    std::span<const unsigned char> maske_; // one bit a pixel, the bottom row first
    std::int32_t breite_ = 0;
    std::int32_t hoehe_ = 0;
    int bits_ = 0;
    std::size_t zeilenlaenge_ = 0;
    std::size_t maskenzeile_ = 0;
};

// A bitmap file: file header, BITMAPINFOHEADER, palette, rows.
Bild bmp(std::span<const unsigned char> datei);
// The first image of an icon file: directory, then a DIB whose header states twice the
// image's height, its rows followed by the AND mask's.
Bild ico(std::span<const unsigned char> datei);

} // namespace dib
