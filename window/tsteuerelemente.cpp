/*
 * Puts an old-style control interface on top of Qt widgets. A control first exists as plain data
 * (rectangle, style, text, list entries); its erzeugeWidget later builds the Qt widget from that
 * data and connects its signals. Clicks on buttons travel through befehlSenden to the parent as
 * WM_COMMAND, while edit fields and list boxes note their text or selection in the object, where
 * the getters read it. Setters change the object's own data first and then the widget, if there is
 * one, so they work before and after it is made.
 */
#include "tsteuerelemente.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>

#include "knoepfe.h"
#include "schriften.h"
#include "textzeile.h"

TControl::TControl(TWindow* parent, int id, const char* text, int x, int y, int w, int h)
    : TWindow(parent, text) {
    Attr.Id = id;
    Attr.X = x;
    Attr.Y = y;
    Attr.W = w;
    Attr.H = h;
}

void TControl::befehlSenden() {
    if (GetParent()) {
        GetParent()->bearbeite({WM_COMMAND, Attr.Id, 0, {}});
    }
}

// Turns a label text such as "Name: " into the accessible name "Name"; just one colon is removed.
// The buddy link also needs the label's widget, so the label has to be made before this control,
// whereas the name works in either order.
void TControl::beschriftungAnwenden(QWidget* w) const {
    if (!beschriftung) {
        return;
    }
    QString name = beschriftung->text().trimmed();
    if (name.endsWith(':')) {
        name.chop(1);
    }
    w->setAccessibleName(name.trimmed());
    if (auto* l = qobject_cast<QLabel*>(beschriftung->widget())) {
        l->setBuddy(w);
    }
}

QWidget* TButton::erzeugeWidget(QWidget* eltern) {
    auto* b = new Knopf(titel, eltern);
    b->setFont(schriften::bedienschrift());
    b->setAutoDefault(false);
    b->setDefault(false);
    QObject::connect(b, &QPushButton::clicked, &empfaenger, [this] { befehlSenden(); });
    return b;
}

QWidget* TRadioButton::erzeugeWidget(QWidget* eltern) {
    auto* r = new QRadioButton(titel, eltern);
    r->setFont(schriften::bedienschrift());
    // Exclusive within its group, which goes before the parent-wide exclusion; this also
    // makes the arrow keys move within the group and tells assistive technology that it is
    // a radio button, not a check box.
    r->setAutoExclusive(true);
    // Looks only at the control directly before this one in the parent's list. With radio buttons
    // A and B, a static text and then C, B joins A's group and C opens a new one. A's group exists
    // only once its widget is made, so widgets must be made in list order.
    const auto& geschwister = GetParent()->kinderListe();
    const auto ich = std::find(geschwister.begin(), geschwister.end(), this);
    auto* vorher =
        ich != geschwister.begin() ? dynamic_cast<TRadioButton*>(*std::prev(ich)) : nullptr;
    gruppe_ = vorher && vorher->gruppe_ ? vorher->gruppe_.data() : new QButtonGroup(eltern);
    gruppe_->setExclusive(true);
    gruppe_->addButton(r);
    QObject::connect(r, &QRadioButton::clicked, &empfaenger, [this] { befehlSenden(); });
    return r;
}

QWidget* TStatic::erzeugeWidget(QWidget* eltern) {
    auto* t = new Textzeile(titel, eltern);
    t->setFont(schriften::bedienschrift());
    return t;
}

QWidget* TEdit::erzeugeWidget(QWidget* eltern) {
    auto* e = new QLineEdit(titel, eltern);
    e->setFont(schriften::bedienschrift());
    // The initial text was set before the connection below, so no signal reports it and it is
    // copied by hand.
    utf8 = titel.toStdString();
    QObject::connect(e, &QLineEdit::textChanged, &empfaenger,
                     [this](const QString& text) { utf8 = text.toStdString(); });
    beschriftungAnwenden(e);
    return e;
}

void TEdit::Clear() {
    SetWindowText("");
}

void TEdit::SetWindowText(const char* text) {
    titel = QString::fromUtf8(text ? text : "");
    if (auto* e = qobject_cast<QLineEdit*>(widget())) {
        e->setText(titel);
    }
}

// Counts UTF-16 units, not the bytes GetWindowText delivers: "ä" has length 1 here but fills two
// bytes there. The widget is asked first because titel does not follow what the user types.
int TEdit::GetWindowTextLength() const {
    const auto* e = qobject_cast<const QLineEdit*>(widget());
    return static_cast<int>(e ? e->text().size() : titel.size());
}

void TEdit::GetWindowText(std::string& ziel) const {
    if (widget()) {
        ziel.assign(utf8);
    } else {
        ziel = titel.toStdString();
    }
}

TListBox::TListBox(TWindow* parent, int id, int x, int y, int w, int h)
    : TControl(parent, id, nullptr, x, y, w, h) {
    Attr.Style = 0x00200000 | 0x00800000 | 0x0001; // WS_VSCROLL, WS_BORDER, LBS_NOTIFY
}

QWidget* TListBox::erzeugeWidget(QWidget* eltern) {
    auto* l = new QListWidget(eltern);
    l->setFont(schriften::bedienschrift());
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setUniformItemSizes(true);
    if (Attr.Style & LBS_DISABLENOSCROLL) {
        l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        QScrollBar* balken = l->verticalScrollBar();
        QObject::connect(balken, &QScrollBar::rangeChanged, balken,
                         [balken](int min, int max) { balken->setEnabled(max > min); });
        // An empty list has no scroll range yet, so the bar starts greyed until rangeChanged
        // reports one.
        balken->setEnabled(false);
    }
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const QString& e : eintraege) {
        l->addItem(e);
    }
    // The selection is noted when it changes, and when rows come or go under it.
    const auto merken = [this] { auswahlMerken(); };
    QObject::connect(l->selectionModel(), &QItemSelectionModel::selectionChanged, &empfaenger,
                     merken);
    QObject::connect(l->model(), &QAbstractItemModel::rowsInserted, &empfaenger, merken);
    QObject::connect(l->model(), &QAbstractItemModel::rowsRemoved, &empfaenger, merken);
    QObject::connect(l->model(), &QAbstractItemModel::modelReset, &empfaenger, merken);
    beschriftungAnwenden(l);
    return l;
}

// Reads the row afresh instead of adjusting the old one: with row 2 selected, an insertion at row
// 0 makes it 3 although the selection itself did not change.
void TListBox::auswahlMerken() {
    const auto* l = qobject_cast<const QListWidget*>(widget());
    const auto gewaehlte = l ? l->selectionModel()->selectedRows() : QModelIndexList();
    gewaehlt = gewaehlte.isEmpty() ? -1 : gewaehlte.first().row();
}

void TListBox::ClearList() {
    eintraege.clear();
    gewaehlt = -1;
    if (auto* l = qobject_cast<QListWidget*>(widget())) {
        l->clear();
        // Refilled at once, the list would keep the place it was scrolled to.
        l->scrollToTop();
    }
}

// Entries and widget rows share one numbering, so both get the text at the same index. When
// sorted, an equal text goes after those already there: "Birne" added to "Apfel", "birne" gets
// index 2. The search relies on a sorted list, so LBS_SORT must be set before the first entry is
// added.
int TListBox::AddString(const char* text) {
    const QString s = QString::fromUtf8(text ? text : "");
    auto stelle = eintraege.end();
    if (Attr.Style & LBS_SORT) {
        stelle = std::upper_bound(eintraege.begin(), eintraege.end(), s,
                                  [](const QString& a, const QString& b) {
                                      return QString::compare(a, b, Qt::CaseInsensitive) < 0;
                                  });
    }
    // Taken before the insertion, which invalidates the iterator.
    const int index = static_cast<int>(stelle - eintraege.begin());
    eintraege.insert(stelle, s);
    if (auto* l = qobject_cast<QListWidget*>(widget())) {
        l->insertItem(index, s);
    }
    return index;
}

int TListBox::GetSelIndex() const {
    return widget() ? gewaehlt : -1;
}

int TListBox::GetCount() const {
    return static_cast<int>(eintraege.size());
}

// An index out of range gives a null string, so the -1 of GetSelIndex can be passed straight in.
QString TListBox::GetString(int index) const {
    return index >= 0 && index < GetCount() ? eintraege[static_cast<std::size_t>(index)]
                                            : QString();
}
