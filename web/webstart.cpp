// The program's side of the web page: the faces it draws with, which a browser does not offer
// to it, what the page is told (a window shown, hidden or made active, the end of the
// program, the focus in a text field), the scale the page draws the window at, and the keys
// of the page's own text field.
#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMainWindow>
#include <QWidget>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <emscripten.h>
#include <emscripten/bind.h>

#include "programmsymbol.h"
#include "tasten.h"
#include "zugangsspiegel.h"

namespace {

// The page's `telefongebuehren.melden(was, titel)`, where the page defines it.
EM_JS(void, seiteMelden, (const char* was, const char* titel), {
    if (globalThis.telefongebuehren && globalThis.telefongebuehren.melden) {
        globalThis.telefongebuehren.melden(UTF8ToString(was), UTF8ToString(titel));
    }
});

class Fensterbeobachter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        const auto art = e->type();
        if (art == QEvent::WindowActivate) {
            // From now on the window takes the keys.
            const auto* w = qobject_cast<QWidget*>(o);
            if (w && w->isWindow()) {
                seiteMelden("aktiv", w->windowTitle().toUtf8().constData());
            }
        } else if (art == QEvent::Show || art == QEvent::Hide) {
            const auto* w = qobject_cast<QWidget*>(o);
            if (w && w->isWindow()) {
                seiteMelden(art == QEvent::Show ? "gezeigt" : "verborgen",
                            w->windowTitle().toUtf8().constData());
                // The frame, the program's one main window, goes from the screen only when
                // the program ends.
                if (art == QEvent::Hide && qobject_cast<const QMainWindow*>(w)) {
                    seiteMelden("beendet", "");
                }
            }
        }
        return false;
    }
};

// The page scales the whole window to fit it; the program keeps its own coordinates.
void massstabSetzen(double faktor) {
    if (!(faktor > 0.05 && faktor <= 1)) {
        return;
    }
    QHighDpiScaling::setGlobalFactor(faktor);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) {
            // Its place in the screen's pixels changed with the scale.
            const QRect ort = w->geometry();
            w->setGeometry(ort.adjusted(0, 0, 1, 0));
            w->setGeometry(ort);
            w->update();
        }
    }
}

EMSCRIPTEN_BINDINGS(telefongebuehren) {
    emscripten::function("massstabSetzen", &massstabSetzen);
    emscripten::function("eingeben", &tastenSenden);
    emscripten::function("zugangHandeln", &Zugangsspiegel::handeln);
}

void einrichten() {
    for (const char* datei :
         {":/schriften/LiberationSerif-Regular.ttf", ":/schriften/LiberationSans-Regular.ttf",
          ":/schriften/LiberationSans-Bold.ttf"}) {
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(datei)) < 0) {
            qWarning("%s: not loaded", datei);
        }
    }
    // The controls' face, as Qt's own default font is not built in.
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans")));
    // In the browser Qt draws the dialogs' title bars itself: they show the program's icon
    // (the frame's resource), not Qt's.
    QApplication::setWindowIcon(gezeichnetesSymbol(3));
    qApp->installEventFilter(new Fensterbeobachter(qApp));
    tastenzielVerfolgen();
    // Qt 6.5 and later have a layer of their own for the web, switched on by a button of its
    // own and covering less of the program's windows; the page's mirror serves on every
    // release.
    Zugangsspiegel::einrichten();
    // A text field took the focus: on a phone the page lets its keyboard come.
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* jetzt) {
        seiteMelden(qobject_cast<QLineEdit*>(jetzt) ? "feld" : "kein feld", "");
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(einrichten)
