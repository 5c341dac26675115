/*
 * Overrides three colours in the active and inactive groups; the disabled group keeps the theme's.
 */
#include "aussehen.h"

QPalette helleFlaeche(QPalette thema) {
    for (const auto gruppe : {QPalette::Active, QPalette::Inactive}) {
        thema.setColor(gruppe, QPalette::WindowText, Qt::black);
        thema.setColor(gruppe, QPalette::Base, Qt::white);
        thema.setColor(gruppe, QPalette::Text, Qt::black);
    }
    return thema;
}
