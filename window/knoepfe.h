#pragma once

#include <QPushButton>
#include <QRadioButton>

// A push button that Enter presses as well as Space when it has the focus, though it is never
// the default button.
class Knopf : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// A radio button of a button group. Its group is one stop of the Tab key (Qt keeps only the
// button last focused in the Tab chain); the arrow keys go round the group in the order the
// buttons joined it and take the check mark along when the button left had it.
class Funkknopf : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};
