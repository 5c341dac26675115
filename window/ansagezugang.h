#pragma once

#include <QAccessibleWidget>

class Ansage;

// The message as assistive technology sees it: a notification named by its text.
class AnsageZugang : public QAccessibleWidget {
public:
    explicit AnsageZugang(Ansage* a);
    QString text(QAccessible::Text t) const override;
};
