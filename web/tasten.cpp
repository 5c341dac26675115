#include "tasten.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace {

// The control that had the focus last: while the page's own field has the browser's focus,
// the program's window is not active and has no focus object.
QPointer<QWidget> ziel;

} // namespace

void tastenzielVerfolgen() {
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* jetzt) {
        if (jetzt) {
            ziel = jetzt;
        }
    });
}

void tastenSenden(const std::string& text) {
    for (const char c : text) {
        QObject* an = QGuiApplication::focusObject();
        if (!an) {
            an = ziel.data();
        }
        if (!an) {
            return;
        }
        int taste = 0;
        QString zeichen;
        if (c >= '0' && c <= '9') {
            taste = Qt::Key_0 + (c - '0');
            zeichen = QChar(c);
        } else if (c == '\b') {
            taste = Qt::Key_Backspace;
        } else if (c == '\r') {
            taste = Qt::Key_Return;
            zeichen = QStringLiteral("\r");
        } else if (c == '\t') {
            taste = Qt::Key_Tab;
            zeichen = QStringLiteral("\t");
        } else {
            continue;
        }
        QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, zeichen);
        QCoreApplication::sendEvent(an, &druck);
        QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier, zeichen);
        QCoreApplication::sendEvent(an, &los);
    }
}
