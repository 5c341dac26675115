#pragma once

#include <QPushButton>

// A push button that Enter presses as well as Space when it has the focus, though it is never
// the default button.
class Knopf : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};
