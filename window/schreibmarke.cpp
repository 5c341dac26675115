#include "schreibmarke.h"

#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>
#include <QWidget>

namespace {

// The platform's flash time, taken before the first rest.
int blinkzeit() {
    static const int zeit = QGuiApplication::styleHints()->cursorFlashTime();
    return zeit;
}

} // namespace

Schreibmarke::Schreibmarke(QWidget* feld) : QObject(feld) {
    blinkzeit();
    uhr.setSingleShot(true);
    uhr.setInterval(ruheNachMs);
    connect(&uhr, &QTimer::timeout, this, &Schreibmarke::ruhen);
    feld->installEventFilter(this);
}

bool Schreibmarke::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
    case QEvent::FocusIn:
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
        wecken();
        break;
    case QEvent::FocusOut:
        uhr.stop();
        break;
    default:
        break;
    }
    return QObject::eventFilter(o, e);
}

void Schreibmarke::wecken() {
    // Blinking anew with the caret shown; the field starts its own blink timer.
    QGuiApplication::styleHints()->setCursorFlashTime(blinkzeit());
    uhr.start();
}

void Schreibmarke::ruhen() {
    // A flash time of 0 stops the blink timer of every field, with the caret shown.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}
