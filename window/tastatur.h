#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <initializer_list>

struct Bedienelemente;
class QAbstractButton;
class QWidget;

// The main window's order of Tab stops, by control identifier: the request as it is read (day
// types, duration, "-", "+", zones, time windows), then the stopwatch and the other buttons.
inline constexpr std::initializer_list<int> tabfolge = {103, 104, 105, 106, 110, 119, 120, 111, 112,
                                                        113, 114, 115, 109, 116, 102, 118, 108};

// The main window's keyboard: the Tab order, the focus on the day type when the window
// appears, Ctrl+Q and F1, and the focus that "Start" and "Stop" pass on to each other.
class Tastatur : public QObject {
public:
    // `ende` and `hilfe` are the window's commands for Ctrl+Q and F1.
    Tastatur(QWidget* fenster, const Bedienelemente& steuer, std::function<void()> ende,
             std::function<void()> hilfe);

    // The window's step of the focus to the next or previous control: true when it took it.
    // `weiter` is the usual step, for when the other button does not become enabled.
    bool fokusWeiter(bool next, std::function<bool(bool)> weiter);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* fenster;
    QAbstractButton* tagesart;
    QWidget* start;
    QWidget* stop;
    bool gezeigt = false;
    // The button that gets the focus as soon as it is enabled again.
    QPointer<QWidget> uebergabe;
};
