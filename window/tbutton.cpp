#include "tbutton.h"

#include <QKeyEvent>
#include <QSignalBlocker>

#include "hintermodalemdialog.h"
#include "schriften.h"

TButton::TButton(const QString& text, QWidget* eltern) : QPushButton(text, eltern) {
    setFont(schriften::bedienschrift());
    setAutoDefault(false);
    setDefault(false);
}

void TButton::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat() &&
        e->modifiers() == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

void TButton::timerEvent(QTimerEvent* e) {
    // A screen reader's press shows the button down and clicks it a moment later, past the
    // modality that keeps the mouse and the keys away. Behind a modal dialog the button comes up
    // again without a click.
    if (hinterModalemDialog(this)) {
        const QSignalBlocker still(this);
        QPushButton::timerEvent(e);
        return;
    }
    QPushButton::timerEvent(e);
}
