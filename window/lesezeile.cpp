#include "lesezeile.h"

#include "fensterwidget.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QWidget>
#include <QWindow>
#include <vector>

namespace {

std::vector<Lesezeile*> zeilenVon(QObject* fenster) {
    std::vector<Lesezeile*> zeilen;
    for (QObject* kind : fenster->children()) {
        if (auto* z = dynamic_cast<Lesezeile*>(kind)) {
            zeilen.push_back(z);
        }
    }
    return zeilen;
}

// One row: a static text named by what it shows, described by what it is.
class Zeilenzugang : public QAccessibleObject {
public:
    explicit Zeilenzugang(Lesezeile* z) : QAccessibleObject(z) {}
    Lesezeile* zeile() const { return static_cast<Lesezeile*>(object()); }

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(zeile()->fenster());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QWindow* window() const override {
        QWidget* w = zeile()->fenster();
        return w && w->window() ? w->window()->windowHandle() : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return zeile()->text();
        case QAccessible::Description:
            return zeile()->beschreibung();
        default:
            return {};
        }
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        const QWidget* w = zeile()->fenster();
        s.invisible = !w || !w->isVisible();
        return s;
    }
    QRect rect() const override {
        const QWidget* w = zeile()->fenster();
        if (!w) {
            return {};
        }
        const QRect r = zeile()->bereich();
        return QRect(w->mapToGlobal(r.topLeft()), r.size());
    }
};

// A child window's widget: its child widgets first, then its rows.
class Fensterzugang : public QAccessibleWidget {
public:
    explicit Fensterzugang(QWidget* w) : QAccessibleWidget(w, QAccessible::Client) {}

    int childCount() const override {
        return QAccessibleWidget::childCount() + static_cast<int>(zeilenVon(object()).size());
    }
    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets) {
            return QAccessibleWidget::child(index);
        }
        const auto zeilen = zeilenVon(object());
        const auto n = static_cast<std::size_t>(index - widgets);
        return n < zeilen.size() ? QAccessible::queryAccessibleInterface(zeilen[n]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* kind) const override {
        const auto zeilen = zeilenVon(object());
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            if (kind && kind->object() == zeilen[i]) {
                return QAccessibleWidget::childCount() + static_cast<int>(i);
            }
        }
        return QAccessibleWidget::indexOfChild(kind);
    }
};

QAccessibleInterface* fabrik(const QString&, QObject* o) {
    if (auto* z = dynamic_cast<Lesezeile*>(o)) {
        return new Zeilenzugang(z);
    }
    // Every window's widget, rows or not yet: Qt keeps the first interface it made.
    auto* w = dynamic_cast<Fensterwidget*>(o);
    if (w && !w->isWindow()) {
        return new Fensterzugang(w);
    }
    return nullptr;
}

} // namespace

void zugangEinrichten() {
    static const bool eingerichtet = [] {
        QAccessible::installFactory(fabrik);
        return true;
    }();
    (void)eingerichtet;
}

Lesezeile::Lesezeile(int y, const QString& beschreibung, QWidget* fenster)
    : QObject(fenster), y_(y), beschreibung_(beschreibung) {
    zugangEinrichten();
}

QWidget* Lesezeile::fenster() const {
    return qobject_cast<QWidget*>(parent());
}

void Lesezeile::setzen(const QString& text, const QRect& bereich) {
    if (!text.isEmpty()) {
        bereich_ = bereich;
    }
    if (text == text_) {
        return;
    }
    text_ = text;
    QAccessibleEvent e(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&e);
}
