#pragma once

#include <string>

// Once, after the application is made: from then on the keys go to the control that had the
// focus last when no window has it.
void tastenzielVerfolgen();
// Keys for the focused control, from the page: digits, and "\b" (Backspace), "\r" (Return)
// and "\t" (Tab); other characters are left out.
void tastenSenden(const std::string& text);
