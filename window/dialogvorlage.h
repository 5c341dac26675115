#pragma once

#include <QPoint>
#include <QSize>
#include <span>

// A dialog template: its caption, place and size and its controls, all in dialog units.
struct Dialogelement {
    enum class Art { OkKnopf, Textzeile, Symbol };
    Art art;
    int id;
    int x, y, cx, cy;
    const char* text; // UTF-8; for an icon none
    int symbol = 0;   // icon resource of an icon
};

struct Dialogvorlage {
    const char* titel;
    int x, y, cx, cy;
    std::span<const Dialogelement> elemente;
};

// Where the main window finds the application's templates by resource number; null for a
// number without one.
using Vorlagensuche = const Dialogvorlage* (*)(int resId);

// Dialog units to pixels through the dialog font: a quarter of its average character width
// across, an eighth of its height down.
QPoint dialogpunkt(int x, int y);
QSize dialoggroesse(int cx, int cy);
