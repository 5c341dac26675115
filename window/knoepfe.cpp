#include "knoepfe.h"

#include <QButtonGroup>
#include <QKeyEvent>

void Knopf::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat() &&
        e->modifiers() == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

void Funkknopf::keyPressEvent(QKeyEvent* e) {
    int schritt = 0;
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        schritt = -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        schritt = 1;
        break;
    default:
        break;
    }
    // Qt's own arrow keys look for the other buttons of a group among the Tab stops, where
    // they no longer are once one of them had the focus.
    QButtonGroup* g = group();
    if (!schritt || !g) {
        QRadioButton::keyPressEvent(e);
        return;
    }
    const QList<QAbstractButton*> knoepfe = g->buttons();
    const auto anzahl = knoepfe.size();
    const auto ich = knoepfe.indexOf(this);
    for (qsizetype n = 1; ich >= 0 && n < anzahl; ++n) {
        QAbstractButton* k = knoepfe[((ich + schritt * n) % anzahl + anzahl) % anzahl];
        if (k->isEnabled() && k->isVisible()) {
            const bool mitnehmen = isChecked();
            k->setFocus(schritt > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            if (mitnehmen) {
                k->click();
            }
            return;
        }
    }
    e->ignore();
}
