#include "lesezeile.h"

#include "zeichenflaeche.h"

Lesezeile::Lesezeile(int y, const QString& beschreibung, QWidget* fenster)
    : QLabel(fenster), y_(y) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleDescription(beschreibung);
    // It paints nothing, so a new text need not repaint anything.
    setUpdatesEnabled(false);
    setGeometry(0, y, 0, 0);
}

void Lesezeile::setzen(const QString& text, const QRect& bereich) {
    // An emptied row keeps its place, where the next figures will stand.
    if (!text.isEmpty()) {
        setGeometry(bereich);
    }
    setText(text);
}

Lesezeilen::Lesezeilen(QWidget* fenster, const Zeichenflaeche& flaeche)
    : fenster(fenster), flaeche(flaeche) {}

void Lesezeilen::anmelden(int y, const QString& beschreibung) {
    zeilen_.push_back(new Lesezeile(y, beschreibung, fenster));
    gelesenBeiStand = 0;
    vormerken();
}

void Lesezeilen::vormerken() {
    // A tick that changes nothing draws nothing and never comes here; one that redraws a
    // line in pieces (blanks, then the figures) is read once, when it is done.
    if (zeilen_.empty() || vorgemerkt || flaeche.stand() == gelesenBeiStand) {
        return;
    }
    vorgemerkt = true;
    QMetaObject::invokeMethod(
        fenster, [this] { setzen(); }, Qt::QueuedConnection);
}

void Lesezeilen::setzen() {
    vorgemerkt = false;
    gelesenBeiStand = flaeche.stand();
    for (const auto& z : zeilen_) {
        if (z) {
            const auto zeile = flaeche.zeile(z->y());
            const bool anders = zeile.text != z->text();
            z->setzen(zeile.text, zeile.rechteck);
            if (anders && geaendert) {
                geaendert(z->y(), zeile.text);
            }
        }
    }
}
