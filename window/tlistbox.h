#pragma once

#include <QListWidget>

class Listenrand;

// The main window's sorted single-selection list, in its control font (sorted by text without
// regard to case); its vertical scroll bar is always shown, greyed when everything fits. While
// nothing is chosen, the first arrow key chooses the first item; it shows the focus even when
// empty. It shows whole rows only, and on a screen of another pixel ratio than 1 its border is
// drawn over everything, on whole device pixels.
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
    Listenrand* rand = nullptr;
};
