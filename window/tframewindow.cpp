/*
 * Keeps a top-level window at a fixed outer size, although Qt sets only the client area and the
 * frame's thickness is known only once the window is shown. The constructor and aussenSetzen store
 * the wanted outer size in aussenGroesse. Show, move and resize events then lead through event to
 * groesseAnpassen, which measures the frame and shrinks the client area by it. A screen change on
 * xcb sets the geometry again, and closing first asks a TDrawWindow client.
 */
#include "tframewindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QWindow>

#include "bildschirmort.h"
#include "plattform.h"
#include "programmsymbol.h"
#include "tdrawwindow.h"

TFrameWindow::TFrameWindow(QWidget* parent, const char* title, QWidget* clientWnd)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint) {
    setWindowTitle(QString::fromUtf8(title ? title : ""));
    plattform::rahmenEinrichten(*this);
    setCentralWidget(clientWnd);
    // A fixed size and no maximize button. Until the window manager has put its decorations
    // around it, the client area is the outer size; groesseAnpassen takes them off again when
    // they are known.
    setFixedSize(aussenGroesse);
    move(0, 0);
}

void TFrameWindow::aussenSetzen(const QRect& aussen) {
    aussenGroesse = aussen.size();
    // No measured frame matches these margins, so the next groesseAnpassen calculates the size
    // anew even if the frame is unchanged.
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
    // Stored before setFixedSize, whose resize event leads back here and must find the margins
    // equal to stop. With 640x480 outside and margins of 1, 30, 1 and 1, the client becomes
    // 638x449.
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
    // place the window stands in the new screen's logical pixels.
    const QRect ziel(ortAufNeuemBildschirm(vorher.topLeft(), *alt, *bildschirm), minimumSize());
    // Queued so that it runs after the current event; the window handle is therefore fetched
    // again.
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
        // Gives the first screen change an old screen to convert from.
        bildschirm = windowHandle()->screen();
    }
    const bool genommen = QMainWindow::event(e);
    if (art == QEvent::Resize || art == QEvent::Move || art == QEvent::Show) {
        groesseAnpassen();
    }
    return genommen;
}

void TFrameWindow::closeEvent(QCloseEvent* e) {
    // Any other central widget, or none, gives null and closes without asking.
    auto* client = qobject_cast<TDrawWindow*>(centralWidget());
    if (client && !client->CanClose()) {
        e->ignore();
        return;
    }
    e->accept();
    emit geschlossen();
}
