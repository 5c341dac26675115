#pragma once

#include <QLabel>

// A row of painted figures that assistive technology reads as one static text, such as the
// cost line: a label over the row that paints nothing, named by what the row shows and
// described by what it is.
class Lesezeile : public QLabel {
public:
    Lesezeile(const QString& beschreibung, QWidget* fenster);
    // Returns true when the text changed.
    bool belegen(const QString& text, const QRect& bereich);

protected:
    void paintEvent(QPaintEvent*) override {}
};
