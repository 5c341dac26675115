#include "tradiobutton.h"

#include <QApplication>
#include <QKeyEvent>
#include <utility>

#include "hintermodalemdialog.h"
#include "schriften.h"

TRadioButton::TRadioButton(const QString& text, QWidget* eltern) : QRadioButton(text, eltern) {
    setFont(schriften::bedienschrift());
    setAutoExclusive(true);
    // Behind a modal dialog only assistive technology reaches the button; that is no choice,
    // and the window puts the mark back.
    connect(this, &QAbstractButton::toggled, this, [this](bool an) {
        if (an && !hinterModalemDialog(this)) {
            emit gewaehlt();
        }
    });
    // A click that set the mark was reported with it; one on the button already checked
    // changes nothing and is reported here.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!std::exchange(umgeschaltet, false)) {
            emit gewaehlt();
        }
    });
}

void TRadioButton::nextCheckState() {
    // Qt calls this only from a click, just before the click is reported.
    umgeschaltet = true;
    QRadioButton::nextCheckState();
}

void TRadioButton::keyPressEvent(QKeyEvent* e) {
    QRadioButton::keyPressEvent(e);
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        break;
    default:
        return;
    }
    // Qt moves the mark along only from a button already checked; here the arrow chooses
    // wherever it lands, as on other desktops.
    auto* neu = dynamic_cast<TRadioButton*>(QApplication::focusWidget());
    if (neu && neu != this && neu->parentWidget() == parentWidget() && !neu->isChecked()) {
        neu->click();
    }
}
