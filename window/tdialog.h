#pragma once

#include <QDialog>

struct Dialogvorlage;

// A modal dialog built from a template: its caption, place, size, texts, icons and OK button.
// The template's place counts from the owner's client area, or from the screen while the owner
// is not shown (the dialog then stands on its own). `Execute` runs it and returns when it is
// closed: Accepted for the OK button or Enter, Rejected for Escape or the window's Close, -1
// without a template (nothing is shown). Timers of other windows go on meanwhile.
// plattform::modalOeffnen opens it the platform's way, with the same results.
class TDialog : public QDialog {
public:
    TDialog(QWidget* besitzer, const Dialogvorlage* vorlage);
    int Execute();
    // Closed, it goes from the screen; without a template exec() returns -1 and open() reports
    // `finished` with -1 at once, and a dialog that is to go on closing goes.
    int exec() override;
    // Application modal, without waiting.
    void open() override;

private:
    bool hatVorlage;
};

// The dialog of the "Info" and "Begriffe" buttons.
class TInfoDialog : public TDialog {
public:
    using TDialog::TDialog;
};
