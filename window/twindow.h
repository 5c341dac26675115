#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ereignisse.h"
#include "tgdi.h"
#include "zeichenflaeche.h"

#include <QWidget>
class Fensterwidget;
class Lesezeile;

// Message box types and answers.
inline constexpr unsigned MB_YESNO = 0x0004;
inline constexpr unsigned MB_ICONQUESTION = 0x0020;
inline constexpr int IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7;

// A window object. It exists before its screen window: `Create` makes the widget, then
// `SetupWindow` makes those of the children. A window owns the child objects handed to it
// and deletes them with itself.
class TWindow {
public:
    struct TWindowAttr {
        unsigned long Style = 0;
        int X = 0, Y = 0, W = 0, H = 0;
        int Id = 0;
    } Attr;

    explicit TWindow(TWindow* parent, const char* title = nullptr);
    virtual ~TWindow();
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;

    TWindow* GetParent() const { return parent; }
    // Makes the screen window (and, through SetupWindow, those of the children).
    void Create();
    void Show(bool sichtbar);
    // Takes the screen window off the screen; the object stays until its owner deletes it.
    virtual void Destroy();
    bool IsWindow() const { return widget_ != nullptr; }

    virtual void SetupWindow();
    // Asked before this window closes; by default the children are asked.
    virtual bool CanClose();
    virtual void Paint(TDC& dc, bool erase, TRect& rect);
    // The response-table lookup: true when a handler took the message.
    virtual bool Find(const TEventInfo& info);

    // WM_CLOSE closes through CanClose; other messages go to the response table.
    long SendMessage(unsigned msg, unsigned wParam = 0, long lParam = 0);
    void EnableWindow(bool an);
    bool SetTimer(unsigned id, unsigned millisekunden);
    int MessageBox(const char* text, const char* caption, unsigned type);
    virtual void SetWindowText(const char* text);
    void EvLButtonDown(unsigned modKeys, const QPoint& punkt);

    // The children in the order they were made.
    const std::vector<TWindow*>& kinderListe() const { return kinder_; }

    // The Qt side.
    QWidget* widget() const { return widget_; }
    Zeichenflaeche* flaeche();
    // Shows the given part of the surface on the screen.
    void zeigen(const QRect& r);
    // What the platform does when the window needs repainting: white, then Paint.
    void neuMalen();
    // After the window was restored from an icon: this window and all below it.
    void wiederhergestellt();
    // Offers the texts painted with their top at `y` to assistive technology as one line;
    // after the widget is made.
    void lesezeileAnmelden(int y, const QString& beschreibung);
    const std::vector<QPointer<Lesezeile>>& lesezeilen() const { return lesezeilen_; }

    // Called by the widget.
    void bearbeite(const TEventInfo& info);
    void timerAbgelaufen(int qtTimer);
    void malen(QWidget& w, const QRect& bereich);
    void groesseGeaendert(QSize neu);
    virtual void schliessenGewuenscht();

protected:
    // Makes this window's widget, a child of `eltern` (null for a top-level window).
    virtual QWidget* erzeugeWidget(QWidget* eltern);
    // The frame owns its client window.
    void uebernehmen(TWindow* kind);
    QString titel;

private:
    friend class Fensterwidget;
    TWindow* parent;
    std::vector<TWindow*> kinder_;
    QPointer<QWidget> widget_;
    std::unique_ptr<Zeichenflaeche> flaeche_;
    std::map<int, unsigned> timer_;
    bool ungueltig = true;
    // The widget's size or pixel ratio may have changed since the surface was made.
    bool flaecheVeraltet = true;
    bool imMalen = false;

    // Sets the rows' texts once the drawing under way is done, when texts changed.
    void lesezeilenVormerken();
    void lesezeilenSetzen();
    std::vector<QPointer<Lesezeile>> lesezeilen_;
    unsigned long gelesenBeiStand = 0;
    bool lesenVorgemerkt = false;
};
