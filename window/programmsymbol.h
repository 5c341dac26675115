#pragma once

#include <QIcon>
#include <QLabel>
#include <QPixmap>

// Icon resource `resId` at 32 x 32 pixels; a null pixmap when there is none.
QPixmap programmsymbol(int resId);

// `symbol` also at two, three and four times its size, every pixel a square block, so that a
// window manager or a screen of higher density finds a size it need not smooth.
QIcon symbolInBloecken(const QPixmap& symbol);

// Shows an icon at its own size in logical pixels; at a higher pixel ratio every pixel of it
// becomes a block, never smoothed.
class Symbolbild : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override;
};
