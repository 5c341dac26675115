#include "schreibmarke.h"

#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>
#include <QWidget>
#include <optional>
#include <utility>

namespace {

// The flash time the platform gives, while the blinking rests. Read only then: reading it
// earlier, before any field blinks, would make the platform theme start its settings watch at
// start-up.
std::optional<int> blinkzeit;

} // namespace

Schreibmarke::Schreibmarke(QWidget* feld) : QObject(feld) {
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
    if (blinkzeit) {
        QGuiApplication::styleHints()->setCursorFlashTime(*std::exchange(blinkzeit, std::nullopt));
    }
    uhr.start();
}

void Schreibmarke::ruhen() {
    // A flash time of 0 stops the blink timer of every field, with the caret shown.
    if (!blinkzeit) {
        blinkzeit = QGuiApplication::styleHints()->cursorFlashTime();
        QGuiApplication::styleHints()->setCursorFlashTime(0);
    }
}
