#include "tframewindow.h"

#include <QEvent>
#include <QIcon>
#include <QWidget>

#include "programmsymbol.h"
#include "tapplication.h"

namespace {

// Keeps the client widget over the whole frame and notices when the decorations are known.
class Rahmenbeobachter : public QObject {
public:
    Rahmenbeobachter(TFrameWindow& f, QObject* eltern) : QObject(eltern), rahmen(f) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::Show:
            rahmen.groesseAnpassen();
            break;
        default:
            break;
        }
        return QObject::eventFilter(o, e);
    }

private:
    TFrameWindow& rahmen;
};

} // namespace

TFrameWindow::TFrameWindow(TWindow* parent, const char* title, TWindow* clientWnd, bool)
    : TWindow(parent, title), client(clientWnd) {
    uebernehmen(clientWnd);
    Attr.W = 640;
    Attr.H = 480;
}

TFrameWindow::~TFrameWindow() {
    delete beobachter.data();
}

QWidget* TFrameWindow::erzeugeWidget(QWidget* eltern) {
    QWidget* w = TWindow::erzeugeWidget(eltern);
    w->setWindowTitle(titel);
    if (!symbol.isNull()) {
        w->setWindowIcon(symbolInBloecken(symbol));
    }
    w->setMinimumSize(kleinsterInnenraum);
    // Until the window manager has put its decorations around it, the client area is the
    // outer size; groesseAnpassen takes them off again when they are known.
    w->resize(Attr.W, Attr.H);
    w->move(Attr.X, Attr.Y);
    beobachter = new Rahmenbeobachter(*this, w);
    w->installEventFilter(beobachter);
    return w;
}

void TFrameWindow::groesseAnpassen() {
    QWidget* w = widget();
    if (!w) {
        return;
    }
    if (client && client->widget()) {
        client->widget()->setGeometry(w->rect());
    }
    const QRect aussen = w->frameGeometry();
    const QRect innen = w->geometry();
    const QMargins neu(innen.left() - aussen.left(), innen.top() - aussen.top(),
                       aussen.right() - innen.right(), aussen.bottom() - innen.bottom());
    if (!w->isVisible() || neu == rand) {
        return;
    }
    rand = neu;
    const QSize soll = QSize(Attr.W - neu.left() - neu.right(), Attr.H - neu.top() - neu.bottom())
                           .expandedTo(kleinsterInnenraum);
    if (w->size() != soll) {
        w->resize(soll);
    }
}

void TFrameWindow::SetupWindow() {
    if (client) {
        client->Attr.X = 0;
        client->Attr.Y = 0;
        client->Attr.W = widget()->width();
        client->Attr.H = widget()->height();
    }
    TWindow::SetupWindow();
}

bool TFrameWindow::SetIcon(int resId) {
    symbol = programmsymbol(resId);
    if (widget() && !symbol.isNull()) {
        widget()->setWindowIcon(symbolInBloecken(symbol));
    }
    return !symbol.isNull();
}

void TFrameWindow::schliessenGewuenscht() {
    if (CanClose()) {
        Destroy();
    }
}

void TFrameWindow::Destroy() {
    TWindow::Destroy();
    TApplication::fensterZerstoert(this);
}
