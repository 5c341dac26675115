#pragma once

#include <QMargins>
#include <QPixmap>

#include "twindow.h"

// A top-level window with a caption around one client window, which fills its client area.
// Attr.X/Y place the frame's top-left corner on the screen; Attr.W/H give its outer size, and
// the client area never gets smaller than `kleinsterInnenraum`, however wide the window
// manager's decorations are.
class TFrameWindow : public TWindow {
public:
    TFrameWindow(TWindow* parent, const char* title, TWindow* clientWnd,
                 bool shrinkToClient = false);
    ~TFrameWindow() override;
    TWindow* GetClientWindow() const { return client; }
    bool SetIcon(int resId);
    void Destroy() override;
    void SetupWindow() override;
    void schliessenGewuenscht() override;

    static constexpr QSize kleinsterInnenraum{632, 453};
    // Fits the client area to the outer size once the decorations are known.
    void groesseAnpassen();

protected:
    QWidget* erzeugeWidget(QWidget* eltern) override;

private:
    TWindow* client;
    QPixmap symbol;
    QMargins rand{-1, -1, -1, -1};
    QPointer<QObject> beobachter;
};
