#include "ansage.h"

#include <QAccessible>

Ansage::Ansage(QWidget* fenster) : QWidget(fenster) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // No place on screen, where a review of the window would read the last message.
    setGeometry(0, 0, 0, 0);
    hide();
}

void Ansage::sagen(const QString& text) {
    text_ = text;
    // Screen readers drop a changed name or text of such an object, but speak a notification
    // that appears; Orca speaks each one, the same message again too. Hidden until the first
    // message, it does not appear empty with the window. Orca 48 keeps the names it has read
    // until told of a change: the new name is told first, or it speaks the old message again.
    if (isHidden()) {
        show();
        return;
    }
    QAccessibleEvent name(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    QAccessibleEvent e(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&e);
}
