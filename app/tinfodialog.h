#pragma once

#include "tdialog.h"

// The dialog of the "Info" and "Begriffe" buttons: a template's texts and an OK button.
class TInfoDialog : public TDialog {
public:
    TInfoDialog(TWindow* parent, int resid) : TDialog(parent, resid) {}
};
