#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

struct Bedienelemente;
class QAbstractButton;
class QWidget;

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
