/*
 * Filters what enters the field through a validator and turns the unmodified step keys into the
 * signal `schritt`, without changing the text itself.
 */
#include "tedit.h"

#include <QKeyEvent>

#include "feldfilter.h"
#include "schreibmarke.h"
#include "schriften.h"

TEdit::TEdit(const QString& text, QWidget* eltern) : QLineEdit(text, eltern) {
    setFont(schriften::bedienschrift());
    setValidator(new Feldfilter(this));
    new Schreibmarke(this);
}

bool TEdit::schrittTaste(QKeyEvent* e) {
    // Arrows on the keypad carry KeypadModifier, so that one is let through; with another
    // modifier, as in Shift+Up, the key stays QLineEdit's.
    if (e->modifiers() & ~Qt::KeypadModifier) {
        return false;
    }
    switch (e->key()) {
    case Qt::Key_Up:
        emit schritt(1);
        return true;
    case Qt::Key_Down:
        emit schritt(-1);
        return true;
    case Qt::Key_PageUp:
        emit schritt(10);
        return true;
    case Qt::Key_PageDown:
        emit schritt(-10);
        return true;
    default:
        return false;
    }
}

void TEdit::keyPressEvent(QKeyEvent* e) {
    if (schrittTaste(e)) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}
