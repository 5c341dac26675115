#include "tradiobutton.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <utility>

#include "hintermodalemdialog.h"
#include "schriften.h"

TRadioButton::TRadioButton(const QString& text, QWidget* eltern) : QRadioButton(text, eltern) {
    setFont(schriften::bedienschrift());
    setAutoExclusive(true);
    // Behind a modal dialog only assistive technology reaches the button; that is no choice.
    connect(this, &QAbstractButton::toggled, this, [this](bool an) {
        if (!an) {
            return;
        }
        if (hinterModalemDialog(this)) {
            markeZurueck();
        } else {
            emit gewaehlt();
        }
    });
    // A click that set the mark was reported with it; one on the button already checked
    // changes nothing and is reported here.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!std::exchange(umgeschaltet, false) && !hinterModalemDialog(this)) {
            emit gewaehlt();
        }
    });
}

void TRadioButton::nextCheckState() {
    // Qt calls this from a click, just before the click is reported, and on the button that
    // had the mark, as the clicked one takes it from it.
    umgeschaltet = !isChecked();
    if (umgeschaltet) {
        vorher = group() ? group()->checkedButton() : nullptr;
    }
    QRadioButton::nextCheckState();
}

void TRadioButton::checkStateSet() {
    // The mark set other than by a click: the group still names the button that had it.
    if (isChecked()) {
        vorher = group() ? group()->checkedButton() : nullptr;
    }
    QRadioButton::checkStateSet();
}

void TRadioButton::markeZurueck() {
    const QSignalBlocker still(this);
    if (QAbstractButton* b = std::exchange(vorher, nullptr); b && b != this) {
        const QSignalBlocker auchStill(b);
        b->setChecked(true);
        return;
    }
    // The group had no mark: this one goes, which an exclusive group would not let go.
    QButtonGroup* g = group();
    if (g) {
        g->setExclusive(false);
    }
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
    if (g) {
        g->setExclusive(true);
    }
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
