#pragma once

#include <QImage>
#include <QPainter>
#include <array>
#include <memory>
#include <vector>

#include "leinwand.h"
#include "tafelzeichnung.h"
#include "umrisse.h"

namespace bilder {

// A picture drawn for a screen of `verhaeltnis` device pixels to a pixel (1 to 4): areas from
// the device pixel their edge falls in; lines on whole device pixels, their width the scaled
// width rounded (at least one), so that every line of a picture is equally wide; texts set
// from the faces' outlines at the device's resolution and smoothed at their edges. The device
// pixels are palette indices: the 16 colours, then each colour a text is set on blended with
// the text's colour in steps of a sixteenth.
class Feinleinwand : public Leinwand {
public:
    Feinleinwand(int breite, int hoehe, Farbe grund, qreal verhaeltnis, const Umrisse& umrisse);
    ~Feinleinwand() override;

    void fuelle(int x0, int y0, int x1, int y1, Farbe f) override;
    void waagerecht(int x0, int x1, int y, Farbe f) override;
    void senkrecht(int x, int y0, int y1, Farbe f) override;
    void schreibe(const Schrift& s, int x, int y, std::string_view text, Farbe f) override;
    void stufen(int y0, int y1, Farbe f) override;

    qreal verhaeltnis() const { return verhaeltnis_; }
    int linienbreite() const { return linie_; }
    // The device pixel where pixel edge `k` falls.
    int geraet(int k) const;

    // The picture, its devicePixelRatio the canvas's ratio.
    QImage bild() const;

private:
    struct Mischung {
        Farbe grund;
        Farbe tinte;
        int stufe; // 0 (the ground) to 16 (the ink)
    };

    void setze(int x0, int y0, int x1, int y1, Farbe f);
    uchar mische(uchar alt, Farbe tinte, int stufe);

    qreal verhaeltnis_;
    int linie_;
    const Umrisse* umrisse_;
    QImage bild_;
    std::vector<Mischung> palette_;
    QImage deckung_;
    std::unique_ptr<QPainter> maler_;
    // The palette index of each blend once it is in the palette, else -1.
    std::array<short, 16 * 16 * 16> eintrag_;
};

// Picture `t` drawn for `verhaeltnis` device pixels to a pixel.
QImage tafelbild(const Tafel& t, qreal verhaeltnis, const Umrisse& umrisse);
// The program icon likewise.
QImage symbolbild(qreal verhaeltnis, const Umrisse& umrisse);

} // namespace bilder
