// The program's side of the web page: the faces it draws with, which a browser does not offer
// to it, and what the page is told (a window shown, hidden or made active, the end of the
// program).
#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QMainWindow>
#include <QWidget>
#include <emscripten.h>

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
    qApp->installEventFilter(new Fensterbeobachter(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(einrichten)
