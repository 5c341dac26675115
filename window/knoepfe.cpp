/*
 * Turns a first, unmodified Return press into a click; auto-repeats go to QPushButton.
 */
#include "knoepfe.h"

#include <QKeyEvent>

void Knopf::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat() &&
        e->modifiers() == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(e);
}
