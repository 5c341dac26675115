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

// The program's dialog templates by resource number. The application enters its own before
// any window asks for one; a number without a template gives none.
void dialogvorlageEintragen(int resId, const Dialogvorlage* vorlage);
const Dialogvorlage* dialogvorlage(int resId);

// Dialog units to pixels through the dialog font: a quarter of its average character width
// across, an eighth of its height down.
QPoint dialogpunkt(int x, int y);
QSize dialoggroesse(int cx, int cy);
