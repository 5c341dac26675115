/*
 * Filters the window's context menu events, looks up the figures under the pointer and offers to
 * copy them through `Kopie`.
 */
#include "kontextmenue.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <utility>

#include "figurenlage.h"
#include "kopie.h"
#include "plattform.h"

Kontextmenue::Kontextmenue(QWidget* fenster, std::function<const Figurenlage&()> lage)
    : QObject(fenster), fenster(fenster), lage(std::move(lage)) {
    fenster->installEventFilter(this);
}

bool Kontextmenue::eventFilter(QObject* o, QEvent* e) {
    if (o != fenster || e->type() != QEvent::ContextMenu) {
        return QObject::eventFilter(o, e);
    }
    const auto* m = static_cast<QContextMenuEvent*>(e);
    const auto fund = lage().bei(m->pos());
    if (!fund) {
        // Not consumed, so the window handles the event as usual.
        return false;
    }
    const char* eintrag = fund->stoppuhr ? "Stoppuhr kopieren" : "Kosten kopieren";
    // The action keeps its own copy, so it copies the figures as they stood when the menu opened.
    const QString text = fund->text;
    auto* menue = new QMenu(fenster);
    menue->addAction(eintrag, fenster, [text] { Kopie::kopieren(text); });
    plattform::menueOeffnen(menue, m->globalPos());
    e->accept();
    return true;
}
