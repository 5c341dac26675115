/*
 * Reads bitmap and icon files into a view of their palette, rows and mask. bmp() and ico() check
 * the container and pass the DIB inside to Bild::lesen(), which checks its header and sets up the
 * spans, or leaves a compressed picture to komprimiertLesen(). That pass walks through all runs
 * once and notes where the rows begin. Pixels are decoded only when asked for: indexzeile(),
 * index() and farbzeile() all go through zeileLesen(), which relies on the checks made while
 * reading.
 */
#include "dib.h"

#include <algorithm>

namespace dib {

namespace {

// Callers check that the bytes are there.
std::uint32_t le16(std::span<const unsigned char> b, std::size_t stelle) {
    // Put together byte by byte, so neither the alignment of the data nor the byte order of the
    // machine matters.
    return static_cast<std::uint32_t>(b[stelle]) | static_cast<std::uint32_t>(b[stelle + 1]) << 8;
}

std::uint32_t le32(std::span<const unsigned char> b, std::size_t stelle) {
    return le16(b, stelle) | le16(b, stelle + 2) << 16;
}

// Rows of 32-bit words.
std::uint64_t zeilenlaenge(std::int32_t breite, int bits) {
    // Rows are padded to a multiple of four bytes. A width of 509 takes 512 bytes at 8 bits and
    // 256 at 4 bits.
    return (static_cast<std::uint64_t>(breite) * static_cast<std::uint64_t>(bits) + 31) / 32 * 4;
}

// Wider or taller than any picture of the program by far; the sizes below stay well inside
// 32 bits.
constexpr std::int32_t groesste = 32767;
constexpr std::size_t dibKopf = 40;
constexpr std::size_t dateiKopf = 14;
constexpr std::size_t eintrag = 16;

// The values are those of the header's compression field, so it can be compared with them
// directly.
enum Kompression : std::uint32_t { keine = 0, rle8 = 1, rle4 = 2 };

// How a compressed row ended: at its end mark, at the end mark of the whole bitmap, or in data
// that cannot be read.
enum class Ende { zeile, bild, fehler };

// The runs of one compressed row from `stelle` on, each pixel handed to `setzen(x, index)`;
// `stelle` is left after the row's end. A row may end short of `breite` (the rest is index
// 0); a pixel past it, a jump (which no file of the program holds) or a run past the bytes is
// an error.
template <typename F>
Ende rleZeile(std::span<const unsigned char> d, std::size_t& stelle, int bits, std::int32_t breite,
              F&& setzen) {
    std::int32_t x = 0;
    const auto nibble = [&](unsigned byte, std::int32_t i) {
        // At 4 bits a byte holds two indices, the high half first. A run of three with the value
        // 0x12 gives 1, 2, 1.
        return bits == 8 ? byte : (i % 2 == 0 ? byte >> 4 : byte & 0x0Fu);
    };
    while (stelle + 2 <= d.size()) {
        const unsigned anzahl = d[stelle];
        const unsigned wert = d[stelle + 1];
        stelle += 2;
        if (anzahl > 0) {
            // A count is at most 255 and `x` never exceeds the width, so the sum cannot overflow.
            if (x + static_cast<std::int32_t>(anzahl) > breite) {
                return Ende::fehler;
            }
            for (std::int32_t i = 0; i < static_cast<std::int32_t>(anzahl); ++i) {
                setzen(x++, nibble(wert, i));
            }
            continue;
        }
        // A count of 0 makes the second byte a command: 0 ends the row, 1 ends the bitmap, 2 is a
        // jump, and from 3 on it is the number of pixels that follow literally.
        if (wert == 0) {
            return Ende::zeile;
        }
        if (wert == 1) {
            return Ende::bild;
        }
        if (wert == 2 || x + static_cast<std::int32_t>(wert) > breite) {
            return Ende::fehler;
        }
        // Pixels as they stand, padded to an even number of bytes.
        const std::size_t bytes = bits == 8 ? wert : (wert + 1) / 2;
        // Five literal pixels fill 3 bytes at 4 bits and 5 bytes at 8 bits; with the padding they
        // take up 4 and 6.
        const std::size_t belegt = bytes + bytes % 2;
        // `stelle` is at most the size here, so the subtraction cannot wrap.
        if (belegt > d.size() - stelle) {
            return Ende::fehler;
        }
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(wert); ++i) {
            const unsigned byte = d[stelle + static_cast<std::size_t>(bits == 8 ? i : i / 2)];
            setzen(x++, nibble(byte, i));
        }
        stelle += belegt;
    }
    // The bytes ran out before an end mark. Even a row filled to its full width needs one.
    return Ende::fehler;
}

} // namespace

Bild Bild::lesen(std::span<const unsigned char> dib, std::optional<std::size_t> pixelAb,
                 bool mitMaske) {
    // The fixed header fields are read without further checks, so all 40 bytes must be there
    // first.
    if (dib.size() < dibKopf) {
        return {};
    }
    // A later header (V4, V5) begins as BITMAPINFOHEADER; its further fields matter only to
    // compressions not read here.
    const std::uint32_t kopf = le32(dib, 0);
    const std::int32_t breite = static_cast<std::int32_t>(le32(dib, 4));
    const std::int32_t hoeheImKopf = static_cast<std::int32_t>(le32(dib, 8));
    const std::uint32_t ebenen = le16(dib, 12);
    const auto bits = static_cast<int>(le16(dib, 14));
    const std::uint32_t kompression = le32(dib, 16);
    const std::uint32_t benutzt = le32(dib, 32);
    const bool komprimiert =
        (kompression == rle8 && bits == 8) || (kompression == rle4 && bits == 4);
    // Each compression goes with one depth only, and an image with a mask must be uncompressed
    // because the mask is found by the fixed length of the rows.
    if (kopf < dibKopf || kopf > dib.size() || ebenen != 1 || (bits != 4 && bits != 8) ||
        (kompression != keine && (!komprimiert || mitMaske))) {
        return {};
    }
    // A negative height is a top-down DIB, which the program's files never are.
    if (hoeheImKopf <= 0 || (mitMaske && hoeheImKopf % 2 != 0)) {
        return {};
    }
    // An icon's header counts the rows of the picture and of the mask together, so 64 means a
    // picture 32 high.
    const std::int32_t hoehe = mitMaske ? hoeheImKopf / 2 : hoeheImKopf;
    if (breite <= 0 || breite > groesste || hoehe > groesste) {
        return {};
    }
    // A count of 0 stands for the full palette, 16 or 256 colours by depth.
    const std::uint32_t farben = benutzt != 0 ? benutzt : 1u << bits;
    if (farben > 1u << bits) {
        return {};
    }
    // Computed in 64 bits, so that a large header size or offset cannot wrap round and pass the
    // checks below.
    const std::uint64_t paletteEnde = std::uint64_t{kopf} + 4 * std::uint64_t{farben};
    const std::uint64_t ab = pixelAb.value_or(paletteEnde);
    // The rows may start later than the palette's end but not inside it.
    if (paletteEnde > dib.size() || ab < paletteEnde) {
        return {};
    }
    if (komprimiert) {
        return komprimiertLesen(dib, kopf, farben, ab, breite, hoehe, bits);
    }
    const std::uint64_t zeile = zeilenlaenge(breite, bits);
    const std::uint64_t pixelEnde = ab + zeile * static_cast<std::uint64_t>(hoehe);
    const std::uint64_t maskenzeile = mitMaske ? zeilenlaenge(breite, 1) : 0;
    // Without a mask this equals `pixelEnde`, and the mask span below becomes empty, which
    // durchsichtig() takes as nothing transparent.
    const std::uint64_t maskenEnde = pixelEnde + maskenzeile * static_cast<std::uint64_t>(hoehe);
    if (maskenEnde > dib.size()) {
        return {};
    }
    Bild b;
    b.palette_ = dib.subspan(kopf, 4 * std::size_t{farben});
    b.pixel_ = dib.subspan(static_cast<std::size_t>(ab), static_cast<std::size_t>(pixelEnde - ab));
    b.maske_ = dib.subspan(static_cast<std::size_t>(pixelEnde),
                           static_cast<std::size_t>(maskenEnde - pixelEnde));
    b.breite_ = breite;
    b.hoehe_ = hoehe;
    b.bits_ = bits;
    b.zeilenlaenge_ = static_cast<std::size_t>(zeile);
    b.maskenzeile_ = static_cast<std::size_t>(maskenzeile);
    return b;
}

Bild Bild::komprimiertLesen(std::span<const unsigned char> dib, std::uint32_t kopf,
                            std::uint32_t farben, std::uint64_t ab, std::int32_t breite,
                            std::int32_t hoehe, int bits) {
    // Compressed rows have no length known in advance, so only their start is checked here; the
    // runs are checked one by one below.
    if (ab > dib.size()) {
        return {};
    }
    Bild b;
    b.pixel_ = dib.subspan(static_cast<std::size_t>(ab));
    // The height is at least 1 here, so the list is never empty, and komprimiert() relies on that.
    b.zeilenAnfang_.assign(static_cast<std::size_t>(hoehe), ohneDaten);
    std::size_t stelle = 0;
    for (std::int32_t z = 0; z < hoehe; ++z) {
        b.zeilenAnfang_[static_cast<std::size_t>(z)] = static_cast<std::uint32_t>(stelle);
        // The pixels are thrown away; this pass only checks the runs and moves `stelle` to the
        // next row.
        const Ende e = rleZeile(b.pixel_, stelle, bits, breite, [](std::int32_t, unsigned) {});
        // Offsets are kept in 32 bits and must stay below the value that marks a row without data.
        if (e == Ende::fehler || stelle > ohneDaten - 1) {
            return {};
        }
        // The rows not reached, which lie towards the top of the picture, keep their mark and read
        // as index 0.
        if (e == Ende::bild) {
            break;
        }
    }
    b.palette_ = dib.subspan(kopf, 4 * std::size_t{farben});
    b.breite_ = breite;
    b.hoehe_ = hoehe;
    b.bits_ = bits;
    return b;
}

Bild bmp(std::span<const unsigned char> datei) {
    if (datei.size() < dateiKopf + dibKopf || datei[0] != 'B' || datei[1] != 'M') {
        return {};
    }
    const std::uint32_t pixelAb = le32(datei, 10);
    // The file counts the offset from its own start, lesen() from the DIB header. With 256 colours
    // 1078 becomes 1064; an offset below 14 would wrap in the subtraction.
    if (pixelAb < dateiKopf) {
        return {};
    }
    return Bild::lesen(datei.subspan(dateiKopf), pixelAb - dateiKopf, false);
}

Bild ico(std::span<const unsigned char> datei) {
    if (datei.size() < 6 + eintrag || le16(datei, 0) != 0 || le16(datei, 2) != 1) {
        return {};
    }
    const std::uint32_t anzahl = le16(datei, 4);
    // The directory's sizes, 0 for 256.
    const std::int32_t breite = datei[6] != 0 ? datei[6] : 256;
    const std::int32_t hoehe = datei[7] != 0 ? datei[7] : 256;
    // The first directory entry starts at byte 6, with the size of its image 8 bytes in and the
    // offset 12 bytes in.
    const std::uint32_t groesse = le32(datei, 14);
    const std::uint32_t ab = le32(datei, 18);
    // The image must lie behind the whole directory, at byte 22 or later for a single entry. The
    // offset is compared with the file size before it is subtracted from it.
    if (anzahl == 0 || ab < 6 + eintrag * std::uint64_t{anzahl} || ab > datei.size() ||
        groesse > datei.size() - ab) {
        return {};
    }
    const Bild b = Bild::lesen(datei.subspan(ab, groesse), std::nullopt, true);
    // This also catches a DIB that could not be read: its width is 0, while the directory's is at
    // least 1.
    if (b.breite() != breite || b.hoehe() != hoehe) {
        return {};
    }
    return b;
}

Farbe Bild::farbe(std::size_t i) const {
    if (i >= farben()) {
        return 0xFF000000u;
    }
    const auto* e = palette_.data() + 4 * i;
    // The bytes 00 80 FF 00 become 0xFFFF8000; the fourth byte is ignored and the colour made
    // opaque.
    return 0xFF000000u | Farbe{e[2]} << 16 | Farbe{e[1]} << 8 | Farbe{e[0]};
}

Palette Bild::palette() const {
    Palette p;
    for (std::size_t i = 0; i < p.size(); ++i) {
        p[i] = farbe(i);
    }
    return p;
}

template <typename F> void Bild::zeileLesen(std::int32_t y, F&& setzen) const {
    // An empty picture has height 0, so every row ends here and the spans are not touched.
    if (y < 0 || y >= hoehe_) {
        return;
    }
    // Rows are stored from the bottom up: in a picture 32 high, row 0 is the stored row 31.
    const auto gespeichert = static_cast<std::size_t>(hoehe_ - 1 - y);
    if (!komprimiert()) {
        const auto z = pixel_.subspan(gespeichert * zeilenlaenge_, zeilenlaenge_);
        for (std::int32_t x = 0; x < breite_; ++x) {
            const auto sx = static_cast<std::size_t>(x);
            setzen(x, bits_ == 8 ? unsigned{z[sx]}
                                 : (sx % 2 == 0 ? unsigned{z[sx / 2]} >> 4 : z[sx / 2] & 0x0Fu));
        }
        return;
    }
    // A row's pixels that its runs leave out are of index 0.
    std::int32_t bis = 0;
    // A copy, since rleZeile() moves it on while the noted start must stay.
    std::size_t stelle = zeilenAnfang_[gespeichert];
    if (stelle != ohneDaten) {
        // The result needs no test, because komprimiertLesen() has already gone through the same
        // runs with the same width.
        rleZeile(pixel_, stelle, bits_, breite_, [&](std::int32_t x, unsigned i) {
            setzen(x, i);
            bis = x + 1;
        });
    }
    // Continues after the last pixel of the runs, or from column 0 if the row has no data.
    for (std::int32_t x = bis; x < breite_; ++x) {
        setzen(x, 0u);
    }
}

void Bild::indexzeile(std::int32_t y, std::span<unsigned char> ziel) const {
    zeileLesen(y, [&](std::int32_t x, unsigned i) {
        // The row is decoded to its end even when `ziel` is shorter; the surplus is dropped.
        if (static_cast<std::size_t>(x) < ziel.size()) {
            ziel[static_cast<std::size_t>(x)] = static_cast<unsigned char>(i);
        }
    });
}

unsigned Bild::index(std::int32_t x, std::int32_t y) const {
    unsigned gefunden = 0;
    if (x >= 0 && x < breite_) {
        zeileLesen(y, [&](std::int32_t s, unsigned i) {
            if (s == x) {
                gefunden = i;
            }
        });
    }
    return gefunden;
}

void Bild::farbzeile(const Palette& palette, std::int32_t y, std::int32_t x,
                     std::span<Farbe> ziel) const {
    // Columns left of the picture stay as they are, as do those right of it.
    const std::int64_t anfang = x;
    const auto anzahl = static_cast<std::int64_t>(ziel.size());
    zeileLesen(y, [&](std::int32_t s, unsigned i) {
        // Taken in 64 bits so that no starting column can overflow it. With `x` at -2, the
        // picture's first pixel goes to entry 2 of `ziel`.
        const std::int64_t stelle = s - anfang;
        if (stelle >= 0 && stelle < anzahl) {
            ziel[static_cast<std::size_t>(stelle)] = palette[i];
        }
    });
}

bool Bild::durchsichtig(std::int32_t x, std::int32_t y) const {
    if (maske_.empty() || x < 0 || x >= breite_ || y < 0 || y >= hoehe_) {
        return false;
    }
    const auto sx = static_cast<std::size_t>(x);
    // The mask is stored from the bottom up too, with the leftmost pixel in the highest bit.
    // Column 10 is bit 5 of the row's second byte.
    const unsigned byte = maske_[static_cast<std::size_t>(hoehe_ - 1 - y) * maskenzeile_ + sx / 8];
    return (byte >> (7 - sx % 8) & 1u) != 0;
}

} // namespace dib
