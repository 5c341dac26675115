#include "steuerelemente.h"

#include <QKeyEvent>
#include <QScrollBar>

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
