#include "steuerelemente.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <cmath>

#include "feldfilter.h"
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

bool hinterModalemDialog(const QWidget* w) {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != w->window() && !modal->isAncestorOf(w);
}

void TButton::timerEvent(QTimerEvent* e) {
    // A screen reader's press shows the button down and clicks it a moment later, past the
    // modality that keeps the mouse and the keys away. Behind a modal dialog the button comes up
    // again without a click.
    if (hinterModalemDialog(this)) {
        const QSignalBlocker still(this);
        QPushButton::timerEvent(e);
        return;
    }
    QPushButton::timerEvent(e);
}

TRadioButton::TRadioButton(const QString& text, QWidget* eltern) : QRadioButton(text, eltern) {
    setFont(schriften::bedienschrift());
    setAutoExclusive(true);
    // Behind a modal dialog only assistive technology reaches the button; that is no choice,
    // and the window puts the mark back.
    connect(this, &QAbstractButton::toggled, this, [this](bool an) {
        if (an && !hinterModalemDialog(this)) {
            emit gewaehlt();
        }
    });
    // A click that set the mark was reported with it; one on the button already checked
    // changes nothing and is reported here.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!std::exchange(umgeschaltet, false)) {
            emit gewaehlt();
        }
    });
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
    setValidator(new Feldfilter(this));
    new Schreibmarke(this);
}

namespace {

// Paints only the rows that fit the view whole: a row cut off at the bottom stays blank, so that
// no part of it shows whatever the pixel ratio makes of the text's place in it.
class GanzeZeilen : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        const auto* sicht = qobject_cast<const QAbstractItemView*>(o.widget);
        if (sicht && !sicht->viewport()->rect().contains(o.rect)) {
            return;
        }
        QStyledItemDelegate::paint(p, o, i);
    }
};

// The list's border, drawn above the view and the scroll bar. At a fractional pixel ratio the
// list starts within a device pixel and its children, rounded, would cover the style's border;
// this one is as wide as a pixel, rounded to whole device pixels, on each of the four sides.
class Rand : public QWidget {
public:
    explicit Rand(QWidget* eltern) : QWidget(eltern) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const qreal r = devicePixelRatioF();
        if (r == 1.0) {
            return; // the style's own border shows whole
        }
        // As Fusion draws a frame: the outline of the window's colour, a little lighter.
        const QColor farbe = palette().color(QPalette::Window).darker(140).lighter(108);
        // In device pixels: the list's area as Qt rounds it there, and the border inside it.
        QPainter p(this);
        const QTransform geraet = p.deviceTransform();
        const QRectF flaeche = geraet.mapRect(QRectF(rect()));
        const auto rund = [](qreal k) { return static_cast<int>(std::floor(k + 0.5)); };
        const QRect g(QPoint(rund(flaeche.left()), rund(flaeche.top())),
                      QPoint(rund(flaeche.right()) - 1, rund(flaeche.bottom()) - 1));
        const int d = std::max(1, static_cast<int>(std::lround(r)));
        p.setWorldTransform(geraet.inverted());
        p.fillRect(QRect(g.left(), g.top(), g.width(), d), farbe);
        p.fillRect(QRect(g.left(), g.bottom() + 1 - d, g.width(), d), farbe);
        p.fillRect(QRect(g.left(), g.top(), d, g.height()), farbe);
        p.fillRect(QRect(g.right() + 1 - d, g.top(), d, g.height()), farbe);
    }
};

} // namespace

TListBox::TListBox(QWidget* eltern) : QListWidget(eltern) {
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
    rand = new Rand(this);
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
