#include "dib.h"

#include <algorithm>

namespace dib {

namespace {

// Callers check that the bytes are there.
std::uint32_t le16(std::span<const unsigned char> b, std::size_t stelle) {
    return static_cast<std::uint32_t>(b[stelle]) | static_cast<std::uint32_t>(b[stelle + 1]) << 8;
}

std::uint32_t le32(std::span<const unsigned char> b, std::size_t stelle) {
    return le16(b, stelle) | le16(b, stelle + 2) << 16;
}

// Rows of 32-bit words.
std::uint64_t zeilenlaenge(std::int32_t breite, int bits) {
    return (static_cast<std::uint64_t>(breite) * static_cast<std::uint64_t>(bits) + 31) / 32 * 4;
}

// Wider or taller than any picture of the program by far; the sizes below stay well inside
// 32 bits.
constexpr std::int32_t groesste = 32767;
constexpr std::size_t dibKopf = 40;
constexpr std::size_t dateiKopf = 14;
constexpr std::size_t eintrag = 16;

} // namespace

Bild Bild::lesen(std::span<const unsigned char> dib, std::optional<std::size_t> pixelAb,
                 bool mitMaske) {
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
    if (kopf < dibKopf || kopf > dib.size() || ebenen != 1 || (bits != 4 && bits != 8) ||
        kompression != 0) {
        return {};
    }
    // A negative height is a top-down DIB, which the program's files never are.
    if (hoeheImKopf <= 0 || (mitMaske && hoeheImKopf % 2 != 0)) {
        return {};
    }
    const std::int32_t hoehe = mitMaske ? hoeheImKopf / 2 : hoeheImKopf;
    if (breite <= 0 || breite > groesste || hoehe > groesste) {
        return {};
    }
    const std::uint32_t farben = benutzt != 0 ? benutzt : 1u << bits;
    if (farben > 1u << bits) {
        return {};
    }
    const std::uint64_t paletteEnde = std::uint64_t{kopf} + 4 * std::uint64_t{farben};
    const std::uint64_t ab = pixelAb.value_or(paletteEnde);
    if (paletteEnde > dib.size() || ab < paletteEnde) {
        return {};
    }
    const std::uint64_t zeile = zeilenlaenge(breite, bits);
    const std::uint64_t pixelEnde = ab + zeile * static_cast<std::uint64_t>(hoehe);
    const std::uint64_t maskenzeile = mitMaske ? zeilenlaenge(breite, 1) : 0;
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

Bild bmp(std::span<const unsigned char> datei) {
    if (datei.size() < dateiKopf + dibKopf || datei[0] != 'B' || datei[1] != 'M') {
        return {};
    }
    const std::uint32_t pixelAb = le32(datei, 10);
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
    const std::uint32_t groesse = le32(datei, 14);
    const std::uint32_t ab = le32(datei, 18);
    if (anzahl == 0 || ab < 6 + eintrag * std::uint64_t{anzahl} || ab > datei.size() ||
        groesse > datei.size() - ab) {
        return {};
    }
    const Bild b = Bild::lesen(datei.subspan(ab, groesse), std::nullopt, true);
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
    return 0xFF000000u | Farbe{e[2]} << 16 | Farbe{e[1]} << 8 | Farbe{e[0]};
}

Palette Bild::palette() const {
    Palette p;
    for (std::size_t i = 0; i < p.size(); ++i) {
        p[i] = farbe(i);
    }
    return p;
}

std::span<const unsigned char> Bild::zeile(std::int32_t y) const {
    if (y < 0 || y >= hoehe_) {
        return {};
    }
    return pixel_.subspan(static_cast<std::size_t>(hoehe_ - 1 - y) * zeilenlaenge_, zeilenlaenge_);
}

unsigned Bild::index(std::int32_t x, std::int32_t y) const {
    const auto z = zeile(y);
    if (z.empty() || x < 0 || x >= breite_) {
        return 0;
    }
    const auto sx = static_cast<std::size_t>(x);
    if (bits_ == 8) {
        return z[sx];
    }
    const unsigned byte = z[sx / 2];
    return sx % 2 == 0 ? byte >> 4 : byte & 0x0Fu;
}

void Bild::farbzeile(const Palette& palette, std::int32_t y, std::int32_t x,
                     std::span<Farbe> ziel) const {
    const auto z = zeile(y);
    if (z.empty() || x >= breite_) {
        return;
    }
    // Columns left of the picture stay as they are, as do those right of it.
    std::size_t i = 0;
    std::int64_t spalte = x;
    if (spalte < 0) {
        if (static_cast<std::uint64_t>(-spalte) >= ziel.size()) {
            return;
        }
        i = static_cast<std::size_t>(-spalte);
        spalte = 0;
    }
    const std::size_t bis = std::min(ziel.size(), i + static_cast<std::size_t>(breite_ - spalte));
    auto s = static_cast<std::size_t>(spalte);
    if (bits_ == 8) {
        for (; i < bis; ++i, ++s) {
            ziel[i] = palette[z[s]];
        }
        return;
    }
    for (; i < bis; ++i, ++s) {
        const unsigned byte = z[s / 2];
        ziel[i] = palette[s % 2 == 0 ? byte >> 4 : byte & 0x0Fu];
    }
}

bool Bild::durchsichtig(std::int32_t x, std::int32_t y) const {
    if (maske_.empty() || x < 0 || x >= breite_ || y < 0 || y >= hoehe_) {
        return false;
    }
    const auto sx = static_cast<std::size_t>(x);
    const unsigned byte = maske_[static_cast<std::size_t>(hoehe_ - 1 - y) * maskenzeile_ + sx / 8];
    return (byte >> (7 - sx % 8) & 1u) != 0;
}

} // namespace dib
