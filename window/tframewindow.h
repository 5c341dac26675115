#pragma once

#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <QScreen>

#include "anordnung.h"

// The program's top-level window, of a fixed size: a caption and an icon around one client
// window, which fills it. It is placed by its outer rectangle, decorations included; the client
// area never gets smaller than anordnung::kleinsterInnenraum, however wide the window
// manager's decorations are.
// Closing it (by the window manager or by the client) asks the client's CanClose first.
class TFrameWindow : public QMainWindow {
    Q_OBJECT

public:
    TFrameWindow(QWidget* parent, const char* title, QWidget* clientWnd);
    QWidget* GetClientWindow() const { return centralWidget(); }
    bool SetIcon(int resId);
    // Where the window goes and how large it is outside, decorations included.
    void aussenSetzen(const QRect& aussen);

signals:
    // The close was allowed: the window leaves the screen.
    void geschlossen();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // Fits the client area to the outer size once the decorations are known.
    void groesseAnpassen();
    // On X11, moved onto a screen of another pixel ratio: the window's logical size again, at
    // the place it stands.
    void bildschirmGewechselt(const QRect& vorher);

    QSize aussenGroesse = anordnung::aussenGroesse;
    QMargins rand{-1, -1, -1, -1};
    QPointer<QScreen> bildschirm;
};
