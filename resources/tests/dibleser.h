/*
 * Decodes palette bitmaps of 4 or 8 bits from raw bytes into indices that callers address from the
 * top left. `lies` supplies the bytes, `bmp` checks the file header and hands the offsets to
 * `dib`, and `dib` reads the header fields through `le` and gives back a filled `Dib` or nothing.
 * Callers have to test the optional before they use the picture. Pixels stay palette indices; a
 * colour is looked up only on request.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Reads stored bitmap and icon files back, independently of the code that wrote them.
namespace dibleser {

using Bytes = std::vector<unsigned char>;

struct Rgb {
    int r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb schwarz{0, 0, 0}, weiss{255, 255, 255}, gelb{255, 255, 0}, cyan{0, 255, 255},
    gruen{0, 128, 0}, blau{0, 0, 255}, magenta{255, 0, 255}, rot{255, 0, 0};

// The standard 16-colour VGA palette in the order of the Windows system palette.
inline const std::vector<Rgb> vga = {
    {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128}, {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0}, {255, 255, 0},
    {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
};

// A file that cannot be opened gives an empty vector, not an error, because the stream iterator
// then equals the end iterator at once.
inline Bytes lies(const std::filesystem::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
}

// Little-endian number, built from the highest byte down: 28 00 00 00 in hex gives 40. Bytes past
// the end count as 0, so fields may be read before the length is checked. `bytes` must not exceed
// 4, or the top ones are shifted out.
inline std::uint32_t le(std::span<const unsigned char> b, std::size_t stelle, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        const std::size_t s = stelle + static_cast<std::size_t>(i);
        v = (v << 8) | (s < b.size() ? b[s] : 0u);
    }
    return v;
}

// A device-independent bitmap: BITMAPINFOHEADER, palette, bottom-up rows.
struct Dib {
    std::uint32_t kopfgroesse = 0;
    std::int32_t breite = 0;
    // Signed, as the header stores it; the rows are counted by `hoehe`, which comes from the
    // caller of `dib`.
    std::int32_t hoeheImKopf = 0;
    int ebenen = 0;
    int bitsProPixel = 0;
    std::uint32_t kompression = 0;
    std::uint32_t bildgroesse = 0;
    std::uint32_t farbenBenutzt = 0;
    std::vector<Rgb> palette;
    std::vector<int> indizes; // row by row from the top
    int hoehe = 0;            // rows of the image itself
    std::size_t ende = 0;     // first byte after the pixel rows

    // Needs 0 <= x < breite and 0 <= y < hoehe; neither is tested here.
    int index(int x, int y) const {
        return indizes[static_cast<std::size_t>(y) * static_cast<std::size_t>(breite) +
                       static_cast<std::size_t>(x)];
    }
    // `dib` turns away indices beyond the palette, so the lookup stays in range for a Dib it
    // returned.
    Rgb farbe(int x, int y) const { return palette[static_cast<std::size_t>(index(x, y))]; }
};

// Rows are padded to whole units of 32 bits. 509 pixels at 4 bits are 2036 bits: (2036 + 31) / 32
// = 64 units, times 4 makes 256 bytes.
inline std::size_t zeilenlaenge(int breite, int bits) {
    return (static_cast<std::size_t>(breite) * static_cast<std::size_t>(bits) + 31) / 32 * 4;
}

// The DIB at `anfang` whose pixels begin at `pixel`; `hoehe` rows. Empty when the data do not
// hold what the header promises.
inline std::optional<Dib> dib(std::span<const unsigned char> b, std::size_t anfang,
                              std::size_t pixel, int hoehe) {
    Dib d;
    d.kopfgroesse = le(b, anfang, 4);
    d.breite = static_cast<std::int32_t>(le(b, anfang + 4, 4));
    d.hoeheImKopf = static_cast<std::int32_t>(le(b, anfang + 8, 4));
    d.ebenen = static_cast<int>(le(b, anfang + 12, 2));
    d.bitsProPixel = static_cast<int>(le(b, anfang + 14, 2));
    d.kompression = le(b, anfang + 16, 4);
    d.bildgroesse = le(b, anfang + 20, 4);
    d.farbenBenutzt = le(b, anfang + 32, 4);
    d.hoehe = hoehe;
    // The limits come before the row length and the index count are computed from them, so
    // `indizes` never exceeds 4096 x 4096 entries.
    if (d.kopfgroesse != 40 || d.breite <= 0 || d.breite > 4096 || hoehe <= 0 || hoehe > 4096 ||
        (d.bitsProPixel != 4 && d.bitsProPixel != 8)) {
        return std::nullopt;
    }
    // A stored count of 0 means the full palette of the depth: 16 colours at 4 bits, 256 at 8.
    const std::size_t farben = d.farbenBenutzt != 0 ? d.farbenBenutzt : 1u << d.bitsProPixel;
    for (std::size_t i = 0; i < farben; ++i) {
        // Entries of four bytes follow the 40-byte header in the order blue, green, red, filler,
        // hence the offsets 2, 1, 0 for r, g, b.
        const std::size_t s = anfang + 40 + 4 * i;
        d.palette.push_back({static_cast<int>(le(b, s + 2, 1)), static_cast<int>(le(b, s + 1, 1)),
                             static_cast<int>(le(b, s, 1))});
    }
    const std::size_t zeile = zeilenlaenge(d.breite, d.bitsProPixel);
    d.ende = pixel + zeile * static_cast<std::size_t>(hoehe);
    // The loop below indexes `b` directly and not through `le`, so it relies on this check.
    if (d.ende > b.size()) {
        return std::nullopt;
    }
    d.indizes.resize(static_cast<std::size_t>(d.breite) * static_cast<std::size_t>(hoehe));
    for (int y = 0; y < hoehe; ++y) {
        // The last stored row is the top one: with 328 rows, y = 0 reads stored row 327 and y =
        // 327 reads stored row 0.
        const std::size_t reihe = pixel + zeile * static_cast<std::size_t>(hoehe - 1 - y);
        for (int x = 0; x < d.breite; ++x) {
            const auto sx = static_cast<std::size_t>(x);
            const unsigned byte = d.bitsProPixel == 8 ? b[reihe + sx] : b[reihe + sx / 2];
            // At 4 bits the left pixel of a pair is the high half: 0x3A gives 3 for an even x and
            // 10 for the odd x after it.
            const int index = d.bitsProPixel == 8
                                  ? static_cast<int>(byte)
                                  : static_cast<int>(sx % 2 == 0 ? byte >> 4 : byte & 0x0F);
            if (static_cast<std::size_t>(index) >= d.palette.size()) {
                return std::nullopt;
            }
            d.indizes[static_cast<std::size_t>(y) * static_cast<std::size_t>(d.breite) + sx] =
                index;
        }
    }
    return d;
}

// A bitmap file: file header, then a bottom-up DIB as tall as its header says.
inline std::optional<Dib> bmp(std::span<const unsigned char> b) {
    // The info header starts at 14 and holds the height at 8. Short data give 0 here and are
    // turned away by the size test that follows.
    const auto hoehe = static_cast<std::int32_t>(le(b, 14 + 8, 4));
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') {
        return std::nullopt;
    }
    return dib(b, 14, le(b, 10, 4), hoehe);
}

} // namespace dibleser
