/*
 * Passes the name on as the group box's title, which stays unpainted.
 */
#include "radiogruppe.h"

Radiogruppe::Radiogruppe(const QString& name, QWidget* fenster) : QGroupBox(name, fenster) {}
