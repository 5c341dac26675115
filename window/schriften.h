#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <string>

// Fonts by the old names: "Times New Roman" and "MS Sans Serif" stand for the metric-compatible
// faces fontconfig offers (Liberation Serif and Liberation Sans on Debian).
namespace schriften {

struct Schrift {
    QFont font;
    int oberlaenge = 0; // ascent: from the cell's top to the baseline
    int zellhoehe = 0;  // ascent plus descent
};

// A normal-weight font whose character cell is `zellhoehe` pixels high, the way a positive
// font height selected a font. Made once per face and height.
const Schrift& nachZellhoehe(const QString& name, int zellhoehe);
// The same by a face's name in UTF-8, as the program's tables give it. The font lives on in the
// table, whatever the name passed (GCC 14 would suspect a reference to a temporary name).
const Schrift& nachZellhoehe(const char* name, int zellhoehe);

// The dialog font, "MS Sans Serif" at 8 points: a cell of 13 pixels.
const Schrift& dialogschrift();

// The font of the main window's controls.
const QFont& bedienschrift();

} // namespace schriften

// The font the main window's text operations select: a face at a character cell height. The
// window keeps one at a time, as its child, and makes a new one only for another face or
// height.
class TFont : public QObject {
    Q_OBJECT

public:
    TFont(const char* face, int height, QObject* eltern);

    const schriften::Schrift& schrift() const { return s; }
    bool gleich(const char* face, int height) const;

private:
    std::string name;
    int hoehe;
    const schriften::Schrift& s;
};
