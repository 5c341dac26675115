/*
 * Qt asks with an object's class name, then with its base classes' names, until an interface is
 * found; null lets that search go on.
 */
#include "zugangsfabrik.h"

#include <QAbstractItemView>
#include <QString>

#include "ansage.h"
#include "ansagezugang.h"
#include "feldzugang.h"
#include "listenteilzugang.h"
#include "tedit.h"

QAccessibleInterface* zugangsfabrik(const QString& klasse, QObject* o) {
    // The cast leaves a plain QLineEdit to Qt.
    if (klasse == QLatin1String("QLineEdit") && dynamic_cast<TEdit*>(o)) {
        return new FeldZugang(static_cast<QLineEdit*>(o));
    }
    if (klasse == QLatin1String("Ansage") && qobject_cast<Ansage*>(o)) {
        return new AnsageZugang(static_cast<Ansage*>(o));
    }
    if (klasse == QLatin1String("QWidget") && o->isWidgetType() &&
        qobject_cast<QAbstractItemView*>(o->parent())) {
        return new ListenteilZugang(static_cast<QWidget*>(o));
    }
    return nullptr;
}
