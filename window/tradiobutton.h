#pragma once

#include <QPointer>
#include <QRadioButton>

// A radio button of the main window, in its control font, exclusive within its group: the arrow
// keys move the mark within the group, choosing the button they move to, and assistive
// technology knows it as a radio button. Behind a modal dialog it is not chosen: a mark set
// there (only assistive technology reaches it) goes back to the button that had it.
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
    void checkStateSet() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The mark set behind a modal dialog goes back, without a word of it to anyone.
    void markeZurueck();

    // This click sets the mark, which is reported as it is set.
    bool umgeschaltet = false;
    // The button of the group that had the mark as this one took it.
    QPointer<QAbstractButton> vorher;
};
