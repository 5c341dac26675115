/*
 * One process-wide function pointer decides which dialog class is built; setting null brings back
 * the plain TDialog.
 */
#include "infodialoge.h"

#include "tdialog.h"

namespace {
Dialogmacher eingetragen = nullptr;
}

void infoDialogMacherSetzen(Dialogmacher macher) {
    eingetragen = macher;
}

std::unique_ptr<TDialog> infoDialogMachen(TWindow* parent, int resId) {
    return eingetragen ? eingetragen(parent, resId) : std::make_unique<TDialog>(parent, resId);
}
