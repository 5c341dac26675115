/*
 * Turns a picture's pixels into the bytes of Windows bitmap, icon and PNG files. For a bitmap or
 * icon the pixel block is built first, with header and palette from one shared function and the
 * rows either plain or run-length coded; the file or icon header goes in front last, because it
 * states the size of what follows. PNG output goes through a QImage instead and comes back empty
 * on failure.
 */
#include "dateiformate.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include <QBuffer>
#include <QImage>

namespace bilder {

namespace {

void le16(Bytes& b, std::uint32_t v) {
    b.push_back(static_cast<unsigned char>(v & 0xFF));
    b.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}

void le32(Bytes& b, std::uint32_t v) {
    le16(b, v & 0xFFFF);
    le16(b, v >> 16);
}

// Bytes per row, rounded up to a multiple of four as the bitmap format demands: 509 pixels at 4
// bits are 2036 bits, (2036 + 31) / 32 = 64 words, 256 bytes.
std::uint32_t zeilenlaenge(int breite, int bitsProPixel) {
    const auto bits = static_cast<std::uint32_t>(breite) * static_cast<std::uint32_t>(bitsProPixel);
    return (bits + 31) / 32 * 4;
}

// BITMAPINFOHEADER and palette; `hoeheImKopf` is the height that the header states (twice the
// image for an icon, whose mask follows).
void infokopf(Bytes& b, const Raster& r, int bitsProPixel, std::uint32_t hoeheImKopf,
              std::uint32_t kompression, std::uint32_t bildbytes) {
    const std::uint32_t farben = 1u << bitsProPixel;
    le32(b, 40);
    le32(b, static_cast<std::uint32_t>(r.breite()));
    le32(b, hoeheImKopf);
    le16(b, 1);
    le16(b, static_cast<std::uint32_t>(bitsProPixel));
    le32(b, kompression);
    le32(b, bildbytes);
    le32(b, 0);
    le32(b, 0);
    le32(b, farben);
    le32(b, 0);
    for (std::uint32_t i = 0; i < farben; ++i) {
        // Beyond the VGA colours an 8-bit palette is filled up with black, since the header
        // promises all 256 entries.
        const Rgb c = i < vgaPalette.size() ? vgaPalette[i] : Rgb{0, 0, 0};
        b.insert(b.end(), {c.b, c.g, c.r, 0});
    }
}

// The header, the palette and the bottom-up pixel rows.
void dib(Bytes& b, const Raster& r, int bitsProPixel, std::uint32_t hoeheImKopf) {
    const std::uint32_t zeile = zeilenlaenge(r.breite(), bitsProPixel);
    infokopf(b, r, bitsProPixel, hoeheImKopf, 0, zeile * static_cast<std::uint32_t>(r.hoehe()));
    for (int y = r.hoehe() - 1; y >= 0; --y) {
        // Each row goes straight into the file, padded with zeros to its length.
        const std::size_t anfang = b.size();
        b.resize(anfang + zeile, 0);
        for (int x = 0; x < r.breite(); ++x) {
            const auto index = static_cast<unsigned char>(r.pixel(x, y));
            const auto stelle = static_cast<std::size_t>(x);
            if (bitsProPixel == 8) {
                b[anfang + stelle] = index;
            } else {
                // The even pixel takes the high half of the byte, the odd one the low half; the OR
                // relies on the zeros from the resize and on indices below 16.
                b[anfang + stelle / 2] |=
                    static_cast<unsigned char>(stelle % 2 == 0 ? index << 4 : index);
            }
        }
    }
}

// The file header in front of `info`, a header with its palette and the pixels.
Bytes bitmapdatei(const Bytes& info, int bitsProPixel) {
    const std::uint32_t palette = (1u << bitsProPixel) * 4;
    Bytes b = {'B', 'M'};
    le32(b, static_cast<std::uint32_t>(14 + info.size()));
    le32(b, 0);
    // Offset of the pixels in the file: 118 at 4 bits (64 palette bytes), 1078 at 8 bits (1024
    // palette bytes).
    le32(b, 14 + 40 + palette);
    b.insert(b.end(), info.begin(), info.end());
    return b;
}

// One row in BI_RLE8 or BI_RLE4: runs of one colour as (count, colour); stretches of three or
// more pixels without such runs as (0, count, pixels…) padded to an even number of bytes.
void rleZeile(Bytes& b, const Raster& r, int y, int bitsProPixel) {
    const int breite = r.breite();
    const auto farbe = [&](int x) { return static_cast<unsigned char>(r.pixel(x, y)); };
    const auto lauf = [&](int x) {
        int n = 1;
        // A run's count is stored in one byte, so a longer run ends at 255 and the rest begins a
        // new one.
        while (x + n < breite && n < 255 && farbe(x + n) == farbe(x)) {
            ++n;
        }
        return n;
    };
    const auto gleich = [&](int x, int n) {
        b.push_back(static_cast<unsigned char>(n));
        // RLE4 paints a run alternately with the two halves of the byte, so both must hold the
        // same colour.
        b.push_back(bitsProPixel == 8 ? farbe(x)
                                      : static_cast<unsigned char>(farbe(x) << 4 | farbe(x)));
    };
    int x = 0;
    while (x < breite) {
        const int n = lauf(x);
        if (n >= 3) {
            gleich(x, n);
            x += n;
            continue;
        }
        // Up to the next run of three: a short stretch costs less as runs.
        int ende = x;
        while (ende < breite && ende - x < 255 && lauf(ende) < 3) {
            ende += lauf(ende);
        }
        // The last step may add a run of two to 254 pixels, giving 256, one more than the count
        // byte holds.
        ende = std::min(ende, x + 255);
        // After a zero byte the values 0, 1 and 2 are codes (end of line, end of bitmap, delta),
        // so one or two pixels cannot be written as a literal stretch and go out as runs.
        if (ende - x < 3) {
            for (int i = x; i < ende; i += lauf(i)) {
                gleich(i, std::min(lauf(i), ende - i));
            }
            x = ende;
            continue;
        }
        const int anzahl = ende - x;
        b.push_back(0);
        b.push_back(static_cast<unsigned char>(anzahl));
        std::size_t bytes = 0;
        for (int i = x; i < ende; i += bitsProPixel == 8 ? 1 : 2) {
            b.push_back(bitsProPixel == 8 ? farbe(i)
                                          : static_cast<unsigned char>(
                                                farbe(i) << 4 | (i + 1 < ende ? farbe(i + 1) : 0)));
            ++bytes;
        }
        // Five pixels at 4 bits take three bytes and a zero; without it the decoder would read the
        // following pairs shifted by one byte.
        if (bytes % 2 != 0) {
            b.push_back(0);
        }
        x = ende;
    }
}

} // namespace

Bytes bmpDatei(const Raster& r, int bitsProPixel) {
    bitsProPixel = bitsProPixel == 4 ? 4 : 8;
    Bytes info;
    dib(info, r, bitsProPixel, static_cast<std::uint32_t>(r.hoehe()));
    return bitmapdatei(info, bitsProPixel);
}

Bytes bmpDateiRle(const Raster& r, int bitsProPixel) {
    bitsProPixel = bitsProPixel == 4 ? 4 : 8;
    Bytes zeilen;
    for (int y = r.hoehe() - 1; y >= 0; --y) {
        rleZeile(zeilen, r, y, bitsProPixel);
        // The end of the line, and after the last line the end of the bitmap.
        zeilen.insert(zeilen.end(), {0, static_cast<unsigned char>(y == 0 ? 1 : 0)});
    }
    // Built after the rows because the header needs their compressed size; 1 stands for BI_RLE8, 2
    // for BI_RLE4.
    Bytes info;
    infokopf(info, r, bitsProPixel, static_cast<std::uint32_t>(r.hoehe()),
             bitsProPixel == 8 ? 1 : 2, static_cast<std::uint32_t>(zeilen.size()));
    info.insert(info.end(), zeilen.begin(), zeilen.end());
    return bitmapdatei(info, bitsProPixel);
}

Bytes icoDatei(const Raster& r) {
    Bytes bild;
    dib(bild, r, 4, static_cast<std::uint32_t>(r.hoehe()) * 2);
    const std::uint32_t maske = zeilenlaenge(r.breite(), 1) * static_cast<std::uint32_t>(r.hoehe());
    bild.insert(bild.end(), maske, 0);
    Bytes b;
    le16(b, 0);
    le16(b, 1);
    le16(b, 1);
    // One byte per side: 256 is stored as 0, which the format reads as 256.
    b.push_back(static_cast<unsigned char>(r.breite() & 0xFF));
    b.push_back(static_cast<unsigned char>(r.hoehe() & 0xFF));
    b.push_back(16);
    b.push_back(0);
    le16(b, 1);
    le16(b, 4);
    le32(b, static_cast<std::uint32_t>(bild.size()));
    le32(b, 6 + 16);
    b.insert(b.end(), bild.begin(), bild.end());
    return b;
}

Bytes pngDatei(const QImage& bild) {
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    if (bild.isNull() || !bild.save(&puffer, "PNG", 0)) {
        return {};
    }
    return Bytes(daten.begin(), daten.end());
}

Bytes pngDatei(const Raster& r, int breite, int hoehe) {
    breite = std::max(breite, 1);
    hoehe = std::max(hoehe, 1);
    QImage bild(breite, hoehe, QImage::Format_RGB888);
    for (int y = 0; y < hoehe; ++y) {
        for (int x = 0; x < breite; ++x) {
            // Integer division keeps the source index within the raster: from 32 to 48 pixels, x =
            // 0, 1, 2, 3 read columns 0, 0, 1, 2 and x = 47 reads column 31.
            const Rgb c = rgb(r.pixel(x * r.breite() / breite, y * r.hoehe() / hoehe));
            bild.setPixel(x, y, qRgb(c.r, c.g, c.b));
        }
    }
    return pngDatei(bild);
}

} // namespace bilder
