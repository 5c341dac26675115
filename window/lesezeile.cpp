#include "lesezeile.h"

Lesezeile::Lesezeile(const QString& beschreibung, QWidget* fenster) : QLabel(fenster) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleDescription(beschreibung);
    // It paints nothing, so a new text need not repaint anything.
    setUpdatesEnabled(false);
    setGeometry(0, 0, 0, 0);
}

bool Lesezeile::belegen(const QString& text, const QRect& bereich) {
    // An emptied row keeps its place, where the next figures will stand.
    if (!text.isEmpty()) {
        setGeometry(bereich);
    }
    if (text == this->text()) {
        return false;
    }
    setText(text);
    return true;
}
