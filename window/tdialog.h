#pragma once

#include "twindow.h"

class QDialog;

// A modal dialog built from a template of the application's. `Execute` builds it anew, runs
// it and returns when it is closed: IDOK for the OK button or Enter, IDCANCEL for Escape or
// the system menu's Close, -1 when there is no such template. Timers of other windows go on
// meanwhile.
class TDialog : public TWindow {
public:
    TDialog(TWindow* parent, int resId);
    ~TDialog() override;
    virtual int Execute();
    int vorlagenNummer() const { return resId; }
    // The dialog while it runs, otherwise null; for tests.
    QDialog* offen() const { return laufend; }

private:
    TWindow* besitzer;
    int resId;
    QDialog* laufend = nullptr;
};
