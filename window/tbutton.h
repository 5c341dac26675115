#pragma once

#include <QPushButton>

// A push button of the main window, in its control font, never the default button; Enter
// presses it as well as Space when it has the focus. Assistive technology's press does nothing
// while a modal dialog is in front of it.
class TButton : public QPushButton {
    Q_OBJECT

public:
    TButton(const QString& text, QWidget* eltern);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
};
