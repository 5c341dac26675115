#pragma once

#include "tapplication.h"

// The program's caption.
inline constexpr const char* programmtitel =
    "Telefongebühren ab 1. Juli 1996 - Alle Angaben ohne Gewähr";

// The application: its resources (dialog templates) and its main window, the frame around
// the program's window.
class TDrawApp : public TApplication {
public:
    TDrawApp();
    void InitMainWindow() override;
};
