/*
 * Answers a request for the name with the message the widget holds at that moment; other texts
 * come from the base class.
 */
#include "ansagezugang.h"

#include "ansage.h"

AnsageZugang::AnsageZugang(Ansage* a) : QAccessibleWidget(a, QAccessible::Notification) {}

QString AnsageZugang::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? static_cast<const Ansage*>(object())->text()
                                  : QAccessibleWidget::text(t);
}
