#pragma once

#include "dialogvorlage.h"

// The program's three dialog templates: 1 the information, 3 the welcome, 4 the terms.
namespace dialogvorlagen {

extern const Dialogvorlage information;
extern const Dialogvorlage willkommen;
extern const Dialogvorlage begriffe;

// Enters all three under their resource numbers.
void eintragen();

} // namespace dialogvorlagen
