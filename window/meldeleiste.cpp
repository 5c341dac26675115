/*
 * An empty geometry and no size grip keep the bar off the window's content.
 */
#include "meldeleiste.h"

Meldeleiste::Meldeleiste(QWidget* fenster) : QStatusBar(fenster) {
    setSizeGripEnabled(false);
    setGeometry(0, 0, 0, 0);
}
