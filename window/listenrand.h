#pragma once

#include <QWidget>

// The list's border, drawn above the view and the scroll bar. At a fractional pixel ratio the
// list starts within a device pixel and its children, rounded, would cover the style's border;
// this one is as wide as a pixel, rounded to whole device pixels, on each of the four sides.
class Listenrand : public QWidget {
public:
    explicit Listenrand(QWidget* eltern);

protected:
    void paintEvent(QPaintEvent*) override;
};
