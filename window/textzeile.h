#pragma once

#include <QLabel>
#include <QStringList>

class QFontMetrics;

// Left-aligned static text as the old platform drew it: broken at blanks into lines as wide as
// the control, showing the lines that fit its rectangle (at least the first, clipped).
class Textzeile : public QLabel {
public:
    Textzeile(const QString& text, QWidget* eltern);

    // The lines of `text` broken at blanks to at most `breite` pixels; a word wider than that
    // stands alone on its line.
    static QStringList umbrechen(const QString& text, const QFontMetrics& m, int breite);
    // The lines that are shown.
    QStringList sichtbareZeilen() const;

protected:
    void paintEvent(QPaintEvent*) override;
};
