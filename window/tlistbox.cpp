#include "tlistbox.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "ganzezeilen.h"
#include "listenrand.h"
#include "listenwahl.h"
#include "schriften.h"

TListBox::TListBox(QWidget* eltern) : QListWidget(eltern) {
    // The list's own selection gives way to one that holds behind a modal dialog.
    QItemSelectionModel* alte = selectionModel();
    setSelectionModel(new Listenwahl(model(), this));
    delete alte;
    setItemDelegate(new GanzeZeilen(this));
    setFont(schriften::bedienschrift());
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QScrollBar* balken = verticalScrollBar();
    connect(balken, &QScrollBar::rangeChanged, balken,
            [balken](int min, int max) { balken->setEnabled(max > min); });
    balken->setEnabled(false);
    // After the scroll bars' containers, so that it lies above them.
    rand = new Listenrand(this);
}

bool TListBox::event(QEvent* e) {
    const bool erledigt = QListWidget::event(e);
    // The scroll area raises its scroll bars' containers as it lays them out.
    if (rand && !children().isEmpty() && children().last() != rand) {
        rand->raise();
    }
    return erledigt;
}

void TListBox::resizeEvent(QResizeEvent* e) {
    QListWidget::resizeEvent(e);
    rand->setGeometry(rect());
    rand->raise();
}

int TListBox::AddString(const QString& text) {
    // After every item that sorts before it or equal to it.
    int index = count();
    for (int i = 0; i < count(); ++i) {
        if (QString::compare(item(i)->text(), text, Qt::CaseInsensitive) > 0) {
            index = i;
            break;
        }
    }
    insertItem(index, text);
    return index;
}

int TListBox::GetSelIndex() const {
    const QModelIndexList gewaehlt = selectionModel()->selectedRows();
    return gewaehlt.isEmpty() ? -1 : gewaehlt.first().row();
}

void TListBox::keyPressEvent(QKeyEvent* e) {
    // Qt makes the first item current, unchosen, as the list takes the focus, and the first
    // Down would go on to the second.
    const bool pfeil = e->key() == Qt::Key_Down || e->key() == Qt::Key_Up;
    if (pfeil && !(e->modifiers() & ~Qt::KeypadModifier) && count() > 0 && GetSelIndex() < 0) {
        // From no current item, so that the first one is reported as the focus moving to it.
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
        e->accept();
        return;
    }
    QListWidget::keyPressEvent(e);
}

void TListBox::paintEvent(QPaintEvent* e) {
    QListWidget::paintEvent(e);
    // An item shows the focus by its own frame; without items the list shows it on its area.
    if (count() == 0 && hasFocus()) {
        QStylePainter p(viewport());
        QStyleOptionFocusRect o;
        o.initFrom(this);
        // Some styles show a focus frame only after a key moved the focus: here always.
        o.state |= QStyle::State_KeyboardFocusChange;
        o.rect = viewport()->rect().adjusted(1, 1, -1, -1);
        o.backgroundColor = palette().color(QPalette::Base);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, o);
    }
}

void TListBox::focusInEvent(QFocusEvent* e) {
    QListWidget::focusInEvent(e);
    viewport()->update();
}

void TListBox::focusOutEvent(QFocusEvent* e) {
    QListWidget::focusOutEvent(e);
    viewport()->update();
}
