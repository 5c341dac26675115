#pragma once

#include <QRadioButton>

// A radio button of the main window, in its control font, exclusive within its group: the arrow
// keys move the mark within the group, choosing the button they move to, and assistive
// technology knows it as a radio button.
class TRadioButton : public QRadioButton {
    Q_OBJECT

public:
    TRadioButton(const QString& text, QWidget* eltern);

signals:
    // The button was chosen: its check mark was set, by a click, an arrow key or assistive
    // technology, or it was clicked while already checked. Once for each.
    void gewaehlt();

protected:
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool umgeschaltet = false;
};
