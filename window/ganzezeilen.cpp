/*
 * Hands a row to Qt's styled painting only if the viewport contains its whole rectangle.
 */
#include "ganzezeilen.h"

#include <QAbstractItemView>

void GanzeZeilen::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const {
    const auto* sicht = qobject_cast<const QAbstractItemView*>(o.widget);
    if (sicht && !sicht->viewport()->rect().contains(o.rect)) {
        return;
    }
    QStyledItemDelegate::paint(p, o, i);
}
