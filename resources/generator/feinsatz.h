#pragma once

#include <QPainterPath>
#include <QRawFont>
#include <QString>
#include <array>
#include <string_view>

#include "leinwand.h"

namespace bilder {

// Sets texts from the scalable faces in the font files that the build names (Liberation Sans,
// Serif and Sans Bold): the capitals as high as the pixel face's at that factor, each
// character centred where the pixel face puts its glyph and narrowed to that glyph's width
// where it is wider. Needs a QGuiApplication.
class QtFeinsatz : public Feinsatz {
public:
    QtFeinsatz();

    // Empty when every face loaded, else what is missing.
    QString fehler() const { return fehler_; }

    void schreibe(Raster& ziel, const Schrift& schrift, int x, int y, std::string_view text,
                  Farbe farbe, int faktor) const override;

    // The outlines that `schreibe` fills, in device pixels at `faktor`; `einrasten` puts each
    // glyph's left edge on a whole device pixel.
    QPainterPath umriss(const Schrift& schrift, int x, int y, std::string_view text, double faktor,
                        bool einrasten) const;

private:
    std::array<QRawFont, 3> schnitte_;
    QString fehler_;
};

// A Windows-1252 character as Unicode.
char16_t unicode(unsigned char zeichen);

} // namespace bilder
