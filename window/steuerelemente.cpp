#include "steuerelemente.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "schreibmarke.h"
#include "schriften.h"

TButton::TButton(const QString& text, QWidget* eltern) : QPushButton(text, eltern) {
    setFont(schriften::bedienschrift());
    setAutoDefault(false);
    setDefault(false);
}

void TButton::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat() &&
        e->modifiers() == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

TRadioButton::TRadioButton(const QString& text, QWidget* eltern) : QRadioButton(text, eltern) {
    setFont(schriften::bedienschrift());
    setAutoExclusive(true);
}

void TRadioButton::nextCheckState() {
    // Qt calls this only from a click, just before the click is reported.
    umgeschaltet = true;
    QRadioButton::nextCheckState();
}

TStatic::TStatic(const QString& text, QWidget* eltern) : Textzeile(text, eltern) {
    setFont(schriften::bedienschrift());
}

TEdit::TEdit(const QString& text, QWidget* eltern) : QLineEdit(text, eltern) {
    setFont(schriften::bedienschrift());
    new Schreibmarke(this);
}

TListBox::TListBox(QWidget* eltern) : QListWidget(eltern) {
    setFont(schriften::bedienschrift());
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QScrollBar* balken = verticalScrollBar();
    connect(balken, &QScrollBar::rangeChanged, balken,
            [balken](int min, int max) { balken->setEnabled(max > min); });
    balken->setEnabled(false);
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

QString TListBox::GetString(int index) const {
    const QListWidgetItem* i = item(index);
    return i ? i->text() : QString();
}

void TRadioButton::keyPressEvent(QKeyEvent* e) {
    QRadioButton::keyPressEvent(e);
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        break;
    default:
        return;
    }
    // Qt moves the mark along only from a button already checked; here the arrow chooses
    // wherever it lands, as on other desktops.
    auto* neu = dynamic_cast<TRadioButton*>(QApplication::focusWidget());
    if (neu && neu != this && neu->parentWidget() == parentWidget() && !neu->isChecked()) {
        neu->click();
    }
}

bool TEdit::schrittTaste(QKeyEvent* e) {
    if (e->modifiers() & ~Qt::KeypadModifier) {
        return false;
    }
    switch (e->key()) {
    case Qt::Key_Up:
        emit schritt(1);
        return true;
    case Qt::Key_Down:
        emit schritt(-1);
        return true;
    case Qt::Key_PageUp:
        emit schritt(10);
        return true;
    case Qt::Key_PageDown:
        emit schritt(-10);
        return true;
    default:
        return false;
    }
}

void TEdit::keyPressEvent(QKeyEvent* e) {
    if (schrittTaste(e)) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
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
