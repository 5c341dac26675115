#pragma once

#include <QIcon>
#include <QLabel>
#include <QPixmap>

// Icon resource `resId` at 32 x 32 pixels; a null pixmap when there is none.
QPixmap programmsymbol(int resId);
// The same icon drawn for a screen of `verhaeltnis` device pixels to a pixel (1 to 4): the
// plain icon at 1, else drawn anew at that ratio, its devicePixelRatio that ratio.
QPixmap programmsymbol(int resId, qreal verhaeltnis);

// The icon for a window frame: at every size that a window manager or a screen asks for,
// drawn for that size.
QIcon gezeichnetesSymbol(int resId);

// Shows an icon at its own size in logical pixels, drawn for the screen's pixel ratio.
class Symbolbild : public QLabel {
    Q_OBJECT

public:
    explicit Symbolbild(QWidget* eltern) : QLabel(eltern) {}
    void setSymbol(int resId);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int symbol = 0;
};
