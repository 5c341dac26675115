/*
 * Watches the window and its field with one event filter and adds a copy shortcut to the window.
 * Both the shortcut and a double click fetch the current layout through `lage` and end in
 * `kopieren`.
 */
#include "kopie.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QShortcut>
#include <utility>

#include "figurenlage.h"

Kopie::Kopie(QWidget* fenster, QLineEdit* feld, std::function<const Figurenlage&()> lage)
    : QObject(fenster), fenster(fenster), feld(feld), lage(std::move(lage)) {
    fenster->installEventFilter(this);
    feld->installEventFilter(this);
    // Within this window, whichever control has the focus.
    auto* kopie = new QShortcut(QKeySequence::Copy, fenster);
    // `this->lage` is the member; the constructor's parameter of that name has already been moved
    // from.
    connect(kopie, &QShortcut::activated, this, [this] { kopieren(this->lage().kostenText()); });
}

void Kopie::kopieren(const QString& text) {
    if (!text.isEmpty()) {
        QGuiApplication::clipboard()->setText(text);
    }
}

bool Kopie::eventFilter(QObject* o, QEvent* e) {
    if (o == feld && e->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(e)->matches(QKeySequence::Copy) && !feld->hasSelectedText()) {
        // The field copies what is selected in it; without a selection the shortcut copies the
        // cost.
        e->ignore();
        // Returning true keeps the field from accepting the override and taking the key for
        // itself; left ignored, the key goes on to the shortcut.
        return true;
    }
    if (o == fenster && e->type() == QEvent::MouseButtonDblClick) {
        const auto* m = static_cast<QMouseEvent*>(e);
        const auto fund = lage().bei(m->position().toPoint());
        // Other buttons and points without figures fall through to the default handling.
        if (m->button() == Qt::LeftButton && fund) {
            kopieren(fund->text);
            e->accept();
            return true;
        }
    }
    return QObject::eventFilter(o, e);
}
