#pragma once

#include <QLineEdit>

// The single-line duration field of the main window, in its control font. Up and Down ask for
// a step of one minute, Page Up and Page Down for ten; the window takes the steps.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    TEdit(const QString& text, QWidget* eltern);
    void Clear() { clear(); }

signals:
    // Up by `minuten` minutes, down for a negative number.
    void schritt(int minuten);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool schrittTaste(QKeyEvent* e);
};
