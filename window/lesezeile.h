#pragma once

#include <QLabel>
#include <QPointer>
#include <functional>
#include <vector>

class Zeichenflaeche;

// A row of painted text that assistive technology reads as one static text, such as the cost
// line: a label over the row that paints nothing, named by what the row shows and described by
// what it is. A change of its text is announced, an unchanged text is not.
class Lesezeile : public QLabel {
public:
    Lesezeile(int y, const QString& beschreibung, QWidget* fenster);
    int y() const { return y_; }
    void setzen(const QString& text, const QRect& bereich);

protected:
    void paintEvent(QPaintEvent*) override {}

private:
    int y_;
};

// The rows of a window's surface. After drawing, `vormerken` has them read again once the
// drawing under way is done, when the surface's texts changed.
class Lesezeilen {
public:
    Lesezeilen(QWidget* fenster, const Zeichenflaeche& flaeche);
    void anmelden(int y, const QString& beschreibung);
    void vormerken();
    // Called with a row's top and its new text, for each row whose text changed.
    std::function<void(int y, const QString& text)> geaendert;

private:
    void setzen();

    QWidget* fenster;
    const Zeichenflaeche& flaeche;
    std::vector<QPointer<Lesezeile>> zeilen_;
    unsigned long gelesenBeiStand = 0;
    bool vorgemerkt = false;
};
