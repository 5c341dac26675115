#include "zugangsspiegel.h"

#include <QAccessible>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <emscripten.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "tasten.h"

namespace {

// The page's `telefongebuehren.zugang.spiegeln(json)` and `.ansagen(text)`.
EM_JS(void, seiteSpiegeln, (const char* json), {
    const z = globalThis.telefongebuehren && globalThis.telefongebuehren.zugang;
    if (z) {
        z.spiegeln(JSON.parse(UTF8ToString(json)));
    }
});
EM_JS(void, seiteAnsagen, (const char* text), {
    const z = globalThis.telefongebuehren && globalThis.telefongebuehren.zugang;
    if (z) {
        z.ansagen(UTF8ToString(text));
    }
});

Zugangsspiegel* spiegel = nullptr;

// One accessible object and what is under it, as the page builds it: the role by Qt's number,
// name, value, description and the states it shows.
QJsonObject knoten(QAccessibleInterface* i, int tiefe) {
    const QAccessible::State s = i->state();
    QJsonObject k{{"id", static_cast<qint64>(QAccessible::uniqueId(i))},
                  {"rolle", static_cast<int>(i->role())},
                  {"name", i->text(QAccessible::Name)},
                  {"wert", i->text(QAccessible::Value)},
                  {"beschreibung", i->text(QAccessible::Description)},
                  {"an", bool(s.checked)},
                  {"gewaehlt", bool(s.selected)},
                  {"gesperrt", bool(s.disabled)}};
    if (auto* text = i->textInterface(); text && i->role() == QAccessible::EditableText) {
        k["wert"] = text->text(0, text->characterCount());
    }
    QJsonArray kinder;
    // The program's controls lie a few levels down; a list's items are its only children.
    for (int n = 0; tiefe < 8 && n < i->childCount(); ++n) {
        QAccessibleInterface* kind = i->child(n);
        if (kind && !kind->state().invisible) {
            kinder.append(knoten(kind, tiefe + 1));
        }
    }
    k["kinder"] = kinder;
    return k;
}

void ereignis(QAccessibleEvent* e) {
    if (e->type() == QAccessible::ObjectShow) {
        QAccessibleInterface* i = e->accessibleInterface();
        if (i && i->role() == QAccessible::Notification) {
            seiteAnsagen(i->text(QAccessible::Name).toUtf8().constData());
        }
    }
    if (spiegel) {
        spiegel->vormerken();
    }
}

} // namespace

void Zugangsspiegel::einrichten() {
    // Qt's events for assistive technology come only while its layer is active; without a
    // bridge for the web they come here.
    QPlatformAccessibility* schicht =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (!schicht) {
        return;
    }
    spiegel = new Zugangsspiegel(qApp);
    schicht->setActive(true);
    QAccessible::installUpdateHandler(ereignis);
}

void Zugangsspiegel::vormerken() {
    // Many changes in one event are sent once, when it is done.
    if (!std::exchange(vorgemerkt, true)) {
        QMetaObject::invokeMethod(
            this, [this] { spiegeln(); }, Qt::QueuedConnection);
    }
}

void Zugangsspiegel::spiegeln() {
    vorgemerkt = false;
    QJsonArray fenster;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) {
            continue;
        }
        if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w)) {
            QJsonObject k = knoten(i, 0);
            // The window in front first: a screen reader takes the first dialog it finds.
            k["aktiv"] = w->isActiveWindow();
            if (w->isActiveWindow()) {
                fenster.prepend(k);
            } else {
                fenster.append(k);
            }
        }
    }
    seiteSpiegeln(QJsonDocument(fenster).toJson(QJsonDocument::Compact).constData());
}

void Zugangsspiegel::handeln(unsigned id, const std::string& was, const std::string& text) {
    QAccessibleInterface* i = QAccessible::accessibleInterface(QAccessible::Id{id});
    if (!i || !i->isValid() || i->state().disabled) {
        return;
    }
    if (was == "text") {
        auto* feld = qobject_cast<QLineEdit*>(i->object());
        if (feld) {
            // As typed: the program reacts to the keys as to a user's.
            feld->setFocus(Qt::OtherFocusReason);
            feld->selectAll();
            tastenSenden(text.empty() ? std::string("\b") : text);
        }
        return;
    }
    if (was != "druecken") {
        return;
    }
    if (QAccessibleTableCellInterface* zelle = i->tableCellInterface()) {
        // An item of a list is chosen as by a click.
        QAccessibleInterface* liste = i->parent();
        if (auto* l = liste ? qobject_cast<QListWidget*>(liste->object()) : nullptr) {
            l->setFocus(Qt::OtherFocusReason);
            l->setCurrentRow(zelle->rowIndex());
        }
        return;
    }
    if (QAccessibleActionInterface* a = i->actionInterface()) {
        const QStringList namen = a->actionNames();
        for (const QString& name :
             {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction(),
              QAccessibleActionInterface::setFocusAction()}) {
            if (namen.contains(name)) {
                a->doAction(name);
                return;
            }
        }
    }
}
