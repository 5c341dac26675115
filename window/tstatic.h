#pragma once

#include "textzeile.h"

// Left-aligned static text of the main window, in its control font, broken at blanks within its
// rectangle.
class TStatic : public Textzeile {
    Q_OBJECT

public:
    TStatic(const QString& text, QWidget* eltern);
};
