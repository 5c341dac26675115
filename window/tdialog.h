#pragma once

#include <QDialog>

struct Dialogvorlage;

// A modal dialog built from a template: its caption, place, size, texts, icons and OK button.
// The template's place counts from the owner's client area, or from the screen while the owner
// is not shown (the dialog then stands on its own). `Execute` runs it and returns when it is
// closed: Accepted for the OK button or Enter, Rejected for Escape or the window's Close, -1
// without a template (nothing is shown). Timers of other windows go on meanwhile.
class TDialog : public QDialog {
public:
    TDialog(QWidget* besitzer, const Dialogvorlage* vorlage);
    int Execute();
    // Opens it without waiting: the browser runs no nested event loop. `finished` says when it
    // closed; then it goes from the screen as after Execute.
    void oeffnen();

private:
    bool hatVorlage;
};

// The dialog of the "Info" and "Begriffe" buttons.
class TInfoDialog : public TDialog {
public:
    using TDialog::TDialog;
};
