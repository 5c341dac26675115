#pragma once

#include <QPalette>

// Black on white for what stands on the window's white surface, the labels, the radio buttons'
// texts, the field and the list, whatever the theme's colours; the rest of `thema` (the
// buttons' faces, the outlines, the scroll bar, the selection) stays, and so do the pixels of a
// light theme.
QPalette helleFlaeche(QPalette thema);
