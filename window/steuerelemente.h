#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

#include "textzeile.h"

// The controls of the main window, in the main window's control font.

// True while a modal dialog that `w` is not part of is open: the mouse and the keys cannot reach
// `w` then, but assistive technology's commands can.
bool hinterModalemDialog(const QWidget* w);

// A push button, never the default button; Enter presses it as well as Space when it has the
// focus. Assistive technology's press does nothing while a modal dialog is in front of it.
class TButton : public QPushButton {
    Q_OBJECT

public:
    TButton(const QString& text, QWidget* eltern);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
};

// A radio button, exclusive within its group: the arrow keys move the mark within the group,
// choosing the button they move to, and assistive technology knows it as a radio button.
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

// Left-aligned static text, broken at blanks within its rectangle.
class TStatic : public Textzeile {
    Q_OBJECT

public:
    TStatic(const QString& text, QWidget* eltern);
};

// The single-line duration field. Up and Down ask for a step of one minute, Page Up and Page
// Down for ten; the window takes the steps.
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

// A sorted single-selection list (sorted by text without regard to case); its vertical scroll
// bar is always shown, greyed when everything fits. While nothing is chosen, the first arrow
// key chooses the first item; it shows the focus even when empty. It shows whole rows only, and
// on a screen of another pixel ratio than 1 its border is drawn over everything, on whole
// device pixels.
class TListBox : public QListWidget {
    Q_OBJECT

public:
    explicit TListBox(QWidget* eltern);
    void ClearList() { clear(); }
    // Inserts `text` at its sorted place and returns its index.
    int AddString(const QString& text);
    // The 0-based index of the selected item, -1 when none is selected.
    int GetSelIndex() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QWidget* rand = nullptr;
};
