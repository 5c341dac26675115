#include "dateiformate.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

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

void be32(Bytes& b, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) {
        b.push_back(static_cast<unsigned char>((v >> s) & 0xFF));
    }
}

std::uint32_t zeilenlaenge(int breite, int bitsProPixel) {
    const auto bits = static_cast<std::uint32_t>(breite) * static_cast<std::uint32_t>(bitsProPixel);
    return (bits + 31) / 32 * 4;
}

// BITMAPINFOHEADER, palette and bottom-up pixel rows; `hoeheImKopf` is the height that the
// header states (twice the image for an icon, whose mask follows).
void dib(Bytes& b, const Raster& r, int bitsProPixel, std::uint32_t hoeheImKopf) {
    const std::uint32_t farben = 1u << bitsProPixel;
    const std::uint32_t zeile = zeilenlaenge(r.breite(), bitsProPixel);
    le32(b, 40);
    le32(b, static_cast<std::uint32_t>(r.breite()));
    le32(b, hoeheImKopf);
    le16(b, 1);
    le16(b, static_cast<std::uint32_t>(bitsProPixel));
    le32(b, 0);
    le32(b, zeile * static_cast<std::uint32_t>(r.hoehe()));
    le32(b, 0);
    le32(b, 0);
    le32(b, farben);
    le32(b, 0);
    for (std::uint32_t i = 0; i < farben; ++i) {
        const Rgb c = i < vgaPalette.size() ? vgaPalette[i] : Rgb{0, 0, 0};
        b.insert(b.end(), {c.b, c.g, c.r, 0});
    }
    for (int y = r.hoehe() - 1; y >= 0; --y) {
        Bytes reihe(zeile, 0);
        for (int x = 0; x < r.breite(); ++x) {
            const auto index = static_cast<unsigned char>(r.pixel(x, y));
            const auto stelle = static_cast<std::size_t>(x);
            if (bitsProPixel == 8) {
                reihe[stelle] = index;
            } else {
                reihe[stelle / 2] |=
                    static_cast<unsigned char>(stelle % 2 == 0 ? index << 4 : index);
            }
        }
        b.insert(b.end(), reihe.begin(), reihe.end());
    }
}

void pngBlock(Bytes& datei, std::string_view typ, const Bytes& inhalt) {
    be32(datei, static_cast<std::uint32_t>(inhalt.size()));
    Bytes geprueft(typ.begin(), typ.end());
    geprueft.insert(geprueft.end(), inhalt.begin(), inhalt.end());
    datei.insert(datei.end(), geprueft.begin(), geprueft.end());
    be32(datei, crc32(geprueft));
}

} // namespace

Bytes bmpDatei(const Raster& r, int bitsProPixel) {
    bitsProPixel = bitsProPixel == 4 ? 4 : 8;
    Bytes info;
    dib(info, r, bitsProPixel, static_cast<std::uint32_t>(r.hoehe()));
    const std::uint32_t palette = (1u << bitsProPixel) * 4;
    Bytes b = {'B', 'M'};
    le32(b, static_cast<std::uint32_t>(14 + info.size()));
    le32(b, 0);
    le32(b, 14 + 40 + palette);
    b.insert(b.end(), info.begin(), info.end());
    return b;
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

Bytes pngDatei(const Raster& r, int breite, int hoehe) {
    breite = std::max(breite, 1);
    hoehe = std::max(hoehe, 1);
    Bytes roh;
    for (int y = 0; y < hoehe; ++y) {
        roh.push_back(0);
        for (int x = 0; x < breite; ++x) {
            const Rgb c = rgb(r.pixel(x * r.breite() / breite, y * r.hoehe() / hoehe));
            roh.insert(roh.end(), {c.r, c.g, c.b});
        }
    }
    Bytes zlib = {0x78, 0x01};
    constexpr std::size_t blockGroesse = 65535;
    for (std::size_t anfang = 0; anfang < roh.size() || anfang == 0; anfang += blockGroesse) {
        const std::size_t laenge = std::min(blockGroesse, roh.size() - anfang);
        const bool letzter = anfang + laenge >= roh.size();
        zlib.push_back(letzter ? 1 : 0);
        le16(zlib, static_cast<std::uint32_t>(laenge));
        le16(zlib, static_cast<std::uint32_t>(~laenge & 0xFFFF));
        zlib.insert(zlib.end(), roh.begin() + static_cast<std::ptrdiff_t>(anfang),
                    roh.begin() + static_cast<std::ptrdiff_t>(anfang + laenge));
    }
    be32(zlib, adler32(roh));

    Bytes kopf;
    be32(kopf, static_cast<std::uint32_t>(breite));
    be32(kopf, static_cast<std::uint32_t>(hoehe));
    kopf.insert(kopf.end(), {8, 2, 0, 0, 0});
    Bytes datei = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    pngBlock(datei, "IHDR", kopf);
    pngBlock(datei, "IDAT", zlib);
    pngBlock(datei, "IEND", {});
    return datei;
}

std::uint32_t crc32(std::span<const unsigned char> daten) {
    static const auto tabelle = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char byte : daten) {
        c = tabelle[(c ^ byte) & 0xFF] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t adler32(std::span<const unsigned char> daten) {
    std::uint32_t a = 1, b = 0;
    for (unsigned char byte : daten) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

} // namespace bilder
