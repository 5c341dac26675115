#pragma once

// Once for the program, before the window is shown: every AT-SPI request passes a check before
// Qt's bridge answers it (built where screen readers reach the program over AT-SPI). Qt's bridge
// reads a request's arguments without looking at how many came and of what type, and asks a table
// for cells that do not exist; either ends the program. Such requests get an error instead.
void anfragenwaechterEinsetzen();
