/*
 * Paints the pictures at a screen's own resolution into an 8-bit indexed image. Coordinates come
 * in as pixels of the plain-size picture, are scaled, and are clipped and written by setze; texts
 * are first painted as coverage and then blended into the pixels by mische. Since a blend is
 * derived from the index already there, grounds must be filled before the texts on them. bild
 * turns the collected blends into a colour table at the end.
 */
#include "feinleinwand.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "symbolzeichnung.h"

namespace bilder {

namespace {

// A computed edge such as 10 × 1.1 lands a hair off the whole number it is.
constexpr qreal toleranz = 1e-9;

QRgb mischfarbe(Farbe grund, Farbe tinte, int stufe) {
    const Rgb g = rgb(grund);
    const Rgb t = rgb(tinte);
    // Adding 8 rounds to the nearest value: from 255 to 0 at step 8 gives 2048 / 16 = 128.
    const auto kanal = [stufe](int a, int b) { return (a * (16 - stufe) + b * stufe + 8) / 16; };
    return qRgb(kanal(g.r, t.r), kanal(g.g, t.g), kanal(g.b, t.b));
}

} // namespace

Feinleinwand::Feinleinwand(int breite, int hoehe, Farbe grund, qreal verhaeltnis,
                           const Umrisse& umrisse)
    : verhaeltnis_(std::isnan(verhaeltnis) ? 1 : std::clamp<qreal>(verhaeltnis, 1, 4)),
      linie_(std::max(1, static_cast<int>(std::lround(verhaeltnis_)))), umrisse_(&umrisse) {
    // The first palette entries are the plain colours at their own numbers, so a Farbe can be
    // written as an index directly.
    for (const Rgb& c : vgaPalette) {
        const auto f = static_cast<Farbe>(&c - vgaPalette.data());
        palette_.push_back({f, f, 0});
    }
    eintrag_.fill(-1);
    bild_ =
        QImage(geraet(std::max(breite, 0)), geraet(std::max(hoehe, 0)), QImage::Format_Indexed8);
    bild_.fill(static_cast<uint>(grund));
}

int Feinleinwand::geraet(int k) const {
    return static_cast<int>(std::lround(k * verhaeltnis_));
}

void Feinleinwand::setze(int x0, int y0, int x1, int y1, Farbe f) {
    const QRect r = QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1)).intersected(bild_.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        std::fill_n(bild_.scanLine(y) + r.left(), r.width(), static_cast<uchar>(f));
    }
}

void Feinleinwand::fuelle(int x0, int y0, int x1, int y1, Farbe f) {
    // Wider rather than narrower: a line drawn later covers what lies under it, no gap stays.
    const auto links = [this](int k) {
        return static_cast<int>(std::floor(k * verhaeltnis_ + toleranz));
    };
    const auto rechts = [this](int k) {
        return static_cast<int>(std::ceil(k * verhaeltnis_ - toleranz));
    };
    // x1 and y1 are still inside, so the far edge is that of the next pixel. At 1.5, columns 0 to
    // 2 cover device columns 0 to 4 and a fill from column 3 starts at 4, overlapping by one.
    setze(links(x0), links(y0), rechts(x1 + 1), rechts(y1 + 1), f);
}

void Feinleinwand::waagerecht(int x0, int x1, int y, Farbe f) {
    // The far end gets the line width too, which fills the corner where a vertical line at x1
    // crosses.
    setze(geraet(x0), geraet(y), geraet(x1) + linie_, geraet(y) + linie_, f);
}

void Feinleinwand::senkrecht(int x, int y0, int y1, Farbe f) {
    setze(geraet(x), geraet(y0), geraet(x) + linie_, geraet(y1) + linie_, f);
}

void Feinleinwand::stufen(int y0, int y1, Farbe f) {
    const int oben = geraet(y0);
    // Moves the slope towards the middle of the first enlarged pixel: at ratio 3 the first row is
    // 2 wide, at ratio 1 it is 1 wide.
    const int versatz = static_cast<int>((verhaeltnis_ - 1) / 2);
    for (int y = oben; y < geraet(y1 + 1); ++y) {
        setze(0, y, y - oben + versatz + 1, y + 1, f);
    }
}

uchar Feinleinwand::mische(uchar alt, Farbe tinte, int stufe) {
    // Taken as a copy: its ground may be changed below, while other pixels still use the entry.
    Mischung m = palette_[alt];
    // Two blends of 8 with the same ink give 16 - (64 + 8) / 16 = 12. Under a different ink the
    // pixel counts as its old ink from step 8 on, otherwise as its ground.
    if (m.stufe > 0 && m.tinte == tinte) {
        // Two glyphs that touch: what neither covers is left of the ground.
        stufe = 16 - ((16 - m.stufe) * (16 - stufe) + 8) / 16;
    } else if (m.stufe >= 8) {
        m.grund = m.tinte;
    }
    if (stufe >= 16) {
        return static_cast<uchar>(tinte);
    }
    if (stufe <= 0) {
        return static_cast<uchar>(m.grund);
    }
    short& index =
        eintrag_[(static_cast<std::size_t>(m.grund) * 16 + static_cast<std::size_t>(tinte)) * 16 +
                 static_cast<std::size_t>(stufe)];
    if (index < 0) {
        // An index has eight bits. Beside the 16 plain colours there is room for 240 blends, 16
        // pairs of ground and ink at 15 steps; after that the nearer of the two colours is taken.
        if (palette_.size() >= 256) {
            return static_cast<uchar>(stufe >= 8 ? tinte : m.grund);
        }
        palette_.push_back({m.grund, tinte, stufe});
        index = static_cast<short>(palette_.size() - 1);
    }
    return static_cast<uchar>(index);
}

void Feinleinwand::schreibe(const Schrift& s, int x, int y, std::string_view text, Farbe f) {
    const QPainterPath pfad = umrisse_->setze(s, x, y, text, verhaeltnis_, true);
    const QRect feld = pfad.boundingRect().toAlignedRect().intersected(bild_.rect());
    if (feld.isEmpty()) {
        return;
    }
    // One coverage layer and one painter for all texts: setting up a painter costs more than
    // filling a text.
    if (!maler_) {
        deckung_ = QImage(bild_.size(), QImage::Format_Alpha8);
        maler_ = std::make_unique<QPainter>(&deckung_);
        maler_->setRenderHint(QPainter::Antialiasing);
    }
    // The layer still holds earlier texts, so the part read below is cleared first.
    for (int j = feld.top(); j <= feld.bottom(); ++j) {
        std::fill_n(deckung_.scanLine(j) + feld.left(), feld.width(), uchar{0});
    }
    maler_->fillPath(pfad, Qt::black);
    // Ink a little heavier than its share of the pixel, as small type is darkened on screen:
    // a hairline or the comma of a small text would fade to the ground's colour otherwise.
    static const std::array<int, 256> stufen = [] {
        std::array<int, 256> s{};
        for (std::size_t i = 0; i < s.size(); ++i) {
            // Half coverage, 128, becomes step 10 instead of 8.
            s[i] = static_cast<int>(std::lround(16 * std::pow(static_cast<double>(i) / 255, 0.7)));
        }
        return s;
    }();
    for (int j = feld.top(); j <= feld.bottom(); ++j) {
        const uchar* d = deckung_.constScanLine(j) + feld.left();
        uchar* ziel = bild_.scanLine(j) + feld.left();
        for (int i = 0; i < feld.width(); ++i) {
            const int stufe = stufen[d[i]];
            if (stufe > 0) {
                ziel[i] = mische(ziel[i], f, stufe);
            }
        }
    }
}

// Members are destroyed in reverse order, so maler_ ends before deckung_, the image it paints on.
Feinleinwand::~Feinleinwand() = default;

QImage Feinleinwand::bild() const {
    QImage b = bild_;
    QList<QRgb> farben;
    for (const Mischung& m : palette_) {
        farben.push_back(mischfarbe(m.grund, m.tinte, m.stufe));
    }
    b.setColorTable(farben);
    b.setDevicePixelRatio(verhaeltnis_);
    return b;
}

QImage tafelbild(const Tafel& t, qreal verhaeltnis, const Umrisse& umrisse) {
    Feinleinwand l(tafelBreite, tafelHoehe, Farbe::weiss, verhaeltnis, umrisse);
    zeichne(l, t);
    return l.bild();
}

QImage symbolbild(qreal verhaeltnis, const Umrisse& umrisse) {
    Feinleinwand l(symbolGroesse, symbolGroesse, Farbe::dunkelgruen, verhaeltnis, umrisse);
    zeichneSymbol(l);
    return l.bild();
}

} // namespace bilder
