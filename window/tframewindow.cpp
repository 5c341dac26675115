#include "tframewindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QWindow>

#include "programmsymbol.h"
#include "tdrawwindow.h"

TFrameWindow::TFrameWindow(QWidget* parent, const char* title, QWidget* clientWnd)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint) {
    setWindowTitle(QString::fromUtf8(title ? title : ""));
#ifdef Q_OS_WASM
    // In the browser the page is the frame: its title is the caption, and the client area
    // fills the page's 640 x 480 canvas.
    setWindowFlag(Qt::FramelessWindowHint);
#endif
    setCentralWidget(clientWnd);
    // A fixed size and no maximize button. Until the window manager has put its decorations
    // around it, the client area is the outer size; groesseAnpassen takes them off again when
    // they are known.
    setFixedSize(aussenGroesse);
    move(0, 0);
}

void TFrameWindow::aussenSetzen(const QRect& aussen) {
    aussenGroesse = aussen.size();
    rand = QMargins(-1, -1, -1, -1);
    setFixedSize(aussenGroesse.expandedTo(anordnung::kleinsterInnenraum));
    move(aussen.topLeft());
}

bool TFrameWindow::SetIcon(int resId) {
    const QPixmap symbol = programmsymbol(resId);
    if (!symbol.isNull()) {
        setWindowIcon(gezeichnetesSymbol(resId));
    }
    return !symbol.isNull();
}

void TFrameWindow::groesseAnpassen() {
    const QRect aussen = frameGeometry();
    const QRect innen = geometry();
    const QMargins neu(innen.left() - aussen.left(), innen.top() - aussen.top(),
                       aussen.right() - innen.right(), aussen.bottom() - innen.bottom());
    if (!isVisible() || neu == rand) {
        return;
    }
    rand = neu;
    const QSize soll = QSize(aussenGroesse.width() - neu.left() - neu.right(),
                             aussenGroesse.height() - neu.top() - neu.bottom())
                           .expandedTo(anordnung::kleinsterInnenraum);
    if (size() != soll) {
        setFixedSize(soll);
    }
}

void TFrameWindow::bildschirmGewechselt(const QRect& vorher) {
    QScreen* alt = bildschirm;
    QWindow* w = windowHandle();
    bildschirm = w ? w->screen() : nullptr;
    if (!alt || !bildschirm || alt == bildschirm ||
        QGuiApplication::platformName() != QLatin1String("xcb")) {
        return;
    }
    // Qt resizes the window to nothing new by itself: the logical size is set again, at the
    // place the window stands in the new screen's logical pixels. Qt 6.8 has its geometry in
    // those already. Qt 6.4 still has it by the screen it was on: X11 has one space of device
    // pixels for all monitors, and Qt keeps each screen's top left the same in logical and
    // device pixels, so the place in device pixels, by the old screen, is taken to the new
    // screen's logical pixels.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    const QPoint neu = vorher.topLeft();
#else
    const QPoint altUrsprung = alt->geometry().topLeft();
    const QPoint geraet = altUrsprung + (vorher.topLeft() - altUrsprung) * alt->devicePixelRatio();
    const QPoint neuUrsprung = bildschirm->geometry().topLeft();
    const QPoint neu =
        (QPointF(neuUrsprung) + QPointF(geraet - neuUrsprung) / bildschirm->devicePixelRatio())
            .toPoint();
#endif
    const QRect ziel(neu, minimumSize());
    QMetaObject::invokeMethod(
        this,
        [this, ziel] {
            if (QWindow* fenster = windowHandle()) {
                fenster->setGeometry(ziel);
            }
        },
        Qt::QueuedConnection);
}

bool TFrameWindow::event(QEvent* e) {
    const auto art = e->type();
    if (art == QEvent::ScreenChangeInternal && isVisible()) {
        bildschirmGewechselt(geometry());
    } else if (art == QEvent::Show && windowHandle()) {
        bildschirm = windowHandle()->screen();
    }
    const bool genommen = QMainWindow::event(e);
    if (art == QEvent::Resize || art == QEvent::Move || art == QEvent::Show) {
        groesseAnpassen();
    }
    return genommen;
}

void TFrameWindow::closeEvent(QCloseEvent* e) {
    auto* client = qobject_cast<TDrawWindow*>(centralWidget());
    if (client && !client->CanClose()) {
        e->ignore();
        return;
    }
    e->accept();
    emit geschlossen();
}
