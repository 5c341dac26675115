#include "kontextmenue.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <utility>

#include "figurenlage.h"
#include "kopie.h"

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
        return false;
    }
    const char* eintrag = fund->stoppuhr ? "Stoppuhr kopieren" : "Kosten kopieren";
    const QString text = fund->text;
#ifdef Q_OS_WASM
    // The browser runs no nested event loop: the menu opens and goes when it closes. It opens
    // after the press that asked for it, which would otherwise close it again at once.
    auto* menue = new QMenu(fenster);
    menue->setAttribute(Qt::WA_DeleteOnClose);
    menue->addAction(eintrag, fenster, [text] { Kopie::kopieren(text); });
    QTimer::singleShot(0, menue, [menue, ort = m->globalPos()] { menue->popup(ort); });
#else
    QMenu menue(fenster);
    menue.addAction(eintrag, fenster, [text] { Kopie::kopieren(text); });
    menue.exec(m->globalPos());
#endif
    e->accept();
    return true;
}
