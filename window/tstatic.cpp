/*
 * Leaves text and parent to Textzeile and adds only the control font.
 */
#include "tstatic.h"

#include "schriften.h"

TStatic::TStatic(const QString& text, QWidget* eltern) : Textzeile(text, eltern) {
    setFont(schriften::bedienschrift());
}
