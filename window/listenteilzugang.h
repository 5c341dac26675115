#pragma once

#include <QAccessibleWidget>

// The inner parts of a list, its viewport and the frames of its scroll bars: Qt reports them
// (they appear with the window), but the list knows only its items and warns on being asked
// for their place. Outside the tree, they are asked nothing of the list.
class ListenteilZugang : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    QAccessibleInterface* parent() const override { return nullptr; }
};
