#include "tastatur.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <utility>

Tastatur::Tastatur(QWidget* fenster, QLineEdit* feld, QAbstractButton* tagesart)
    : QObject(fenster), fenster(fenster), feld(feld), tagesart(tagesart) {
    fenster->installEventFilter(this);
    feld->installEventFilter(this);
}

bool Tastatur::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
    case QEvent::ShortcutOverride:
        // The field copies what is selected in it; without a selection the shortcut copies the
        // cost.
        if (o == feld && static_cast<QKeyEvent*>(e)->matches(QKeySequence::Copy) &&
            !feld->hasSelectedText()) {
            e->ignore();
            return true;
        }
        break;
    case QEvent::Show:
        // A request begins with the day type: the focus is there when the window appears.
        if (o == fenster && !gezeigt) {
            gezeigt = true;
            QAbstractButton* gewaehlt = tagesart->group()->checkedButton();
            (gewaehlt ? gewaehlt : tagesart)->setFocus(Qt::OtherFocusReason);
        }
        break;
    case QEvent::EnabledChange:
        if (o == uebergabe && uebergabe->isEnabled()) {
            const QPointer<QWidget> ziel = std::exchange(uebergabe, nullptr);
            ziel->setFocus(Qt::OtherFocusReason);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(o, e);
}
