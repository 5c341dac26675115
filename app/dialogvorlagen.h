#pragma once

#include "dialogvorlage.h"

// The program's three dialog templates: 1 the information, 3 the welcome, 4 the terms.
namespace dialogvorlagen {

extern const Dialogvorlage information;
extern const Dialogvorlage willkommen;
extern const Dialogvorlage begriffe;

// The template of resource `resId`; null for a number without one.
const Dialogvorlage* vorlage(int resId);

} // namespace dialogvorlagen
