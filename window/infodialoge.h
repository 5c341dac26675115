#pragma once

#include <memory>

class TDialog;
class TWindow;

// How the main window makes the dialogs of its "Info" and "Begriffe" buttons: the
// application's own dialog class, entered by the application before it makes the window; a
// plain dialog until then.
using Dialogmacher = std::unique_ptr<TDialog> (*)(TWindow* parent, int resId);
void infoDialogMacherSetzen(Dialogmacher macher);
std::unique_ptr<TDialog> infoDialogMachen(TWindow* parent, int resId);
