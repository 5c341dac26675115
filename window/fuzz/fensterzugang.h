#pragma once

#include <QString>
#include <memory>

class QLineEdit;

// The program's main window as the fuzz target drives it, on Qt's offscreen platform. The one
// place that knows how the window is built; everything else goes through these functions.
class Fensterzugang {
public:
    // Makes the window in its frame and chooses Werktage, "1) 9-12 Uhr" and Region 200.
    Fensterzugang();
    ~Fensterzugang();

    QLineEdit& dauerfeld();
    // A click on "-" or "+".
    void minus();
    void plus();
    // One recalculation, as the timer's step runs it, with the figures painted.
    void berechnung();
    // True when the window recalculates at once on every change of the field and after every
    // command; false when only its timer's step does.
    bool rechnetSofort() const;
    // The cost line as the window shows it, e.g. "16,68 DM".
    QString kostenzeile();
    // The minutes the last recalculation counted.
    int gezaehlt();
    // True while the request is the one the constructor made and the stopwatch stands.
    bool wieAngefragt();

private:
    struct Teile;
    std::unique_ptr<Teile> teile;
};
