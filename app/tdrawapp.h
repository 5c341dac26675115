#pragma once

#include "tapplication.h"

// The program's caption.
inline constexpr const char* programmtitel =
    "Telefongebühren ab 1. Juli 1996 - Alle Angaben ohne Gewähr";

// The application: its main window, with the program's dialog templates, in the frame.
class TDrawApp : public TApplication {
public:
    void InitMainWindow() override;
};
