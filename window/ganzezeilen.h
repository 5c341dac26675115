#pragma once

#include <QStyledItemDelegate>

// Paints only the rows that fit the view whole: a row cut off at the bottom stays blank, so that
// no part of it shows whatever the pixel ratio makes of the text's place in it.
class GanzeZeilen : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
};
