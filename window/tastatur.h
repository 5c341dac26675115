#pragma once

#include <QObject>
#include <QPalette>
#include <QPointer>
#include <initializer_list>

class QAbstractButton;
class QLineEdit;
class QWidget;

// The main window's order of Tab stops, by control identifier: the request as it is read (day
// types, duration, "-", "+", zones, time windows), then the stopwatch and the other buttons.
inline constexpr std::initializer_list<int> tabfolge = {103, 104, 105, 106, 110, 119, 120, 111, 112,
                                                        113, 114, 115, 109, 116, 102, 118, 108};

// Black on white for what stands on the window's white surface, the labels, the radio buttons'
// texts, the field and the list, whatever the theme's colours; the rest of `thema` (the
// buttons' faces, the outlines, the scroll bar, the selection) stays, and so do the pixels of a
// light theme.
QPalette helleFlaeche(QPalette thema);

// What the main window's keyboard handling keeps between events.
class Tastatur : public QObject {
public:
    // `tagesart` is the first day type: the focus goes to it when none is chosen.
    Tastatur(QWidget* fenster, QLineEdit* feld, QAbstractButton* tagesart);

    // The button that gets the focus as soon as it is enabled again.
    QPointer<QWidget> uebergabe;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* fenster;
    QLineEdit* feld;
    QAbstractButton* tagesart;
    bool gezeigt = false;
};
