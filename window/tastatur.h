#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QLineEdit;
class QWidget;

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
