/*
 * Gives the window its keyboard and mouse access: the tab order, the shortcuts, the field's step
 * keys, the focus passing between "Start" and "Stop", and copying of the two figures.
 * tastaturEinrichten looks the controls up by id, so they must exist before it runs; it also
 * creates `tastatur_`, which focusNextPrevChild tests before using. Context menu and double click
 * both find the figure under the pointer through textBei, and they share kopieren with the copy
 * shortcut.
 */
#include <QAbstractButton>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QShortcut>
#include <cstdlib>
#include <utility>

#include "anordnung.h"
#include "aussehen.h"
#include "plattform.h"
#include "tastatur.h"
#include "tdrawwindow.h"

namespace {

// An empty text leaves the clipboard as it was, so copying without a figure does not wipe what the
// user had there.
void kopieren(const QString& text) {
    if (!text.isEmpty()) {
        QGuiApplication::clipboard()->setText(text);
    }
}

} // namespace

void TDrawWindow::tastaturEinrichten() {
    tastatur_ = new Tastatur(this, eing1, static_cast<QAbstractButton*>(mitId(103)));
    start->installEventFilter(tastatur_);
    stop->installEventFilter(tastatur_);

    // Each control is chained to the one before it: ids a, b, c give the pairs (a, b) and (b, c).
    QWidget* vorher = nullptr;
    for (int id : anordnung::tabfolge) {
        QWidget* w = mitId(id);
        if (vorher) {
            setTabOrder(vorher, w);
        }
        vorher = w;
    }

    // The field's arrow keys step as "-" and "+" do, each step held at the bounds.
    connect(eing1, &TEdit::schritt, this, [this](int minuten) {
        alsBefehl([this, minuten] { schritt(static_cast<std::int16_t>(minuten)); });
    });

    // Within this window, whichever control has the focus.
    auto* kopie = new QShortcut(QKeySequence::Copy, this);
    connect(kopie, &QShortcut::activated, this, [this] { kopieren(kostenText()); });
    auto* ende = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(ende, &QShortcut::activated, this, &TDrawWindow::CmMenu);
    auto* hilfe = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(hilfe, &QShortcut::activated, this, &TDrawWindow::CmInformation);

    setPalette(helleFlaeche(palette()));
}

bool TDrawWindow::focusNextPrevChild(bool next) {
    // "Start" and "Stop" disable themselves: the focus goes over to the other one, which is
    // enabled at once, so that Space, Space starts and stops the stopwatch.
    QWidget* f = focusWidget();
    if (tastatur_ && f && !f->isEnabled() && (f == start || f == stop)) {
        QWidget* anderer = f == start ? stop : start;
        if (anderer->isEnabled()) {
            anderer->setFocus(Qt::OtherFocusReason);
        } else {
            // Noted for the moment when the other button is enabled; the queued call below runs
            // once control is back in the event loop.
            tastatur_->uebergabe = anderer;
            // Should it stay disabled, the focus goes on as usual.
            QMetaObject::invokeMethod(
                this,
                [this, next] {
                    // The exchange clears the note in any case. The qualified call goes past this
                    // override, which would otherwise queue itself again.
                    if (std::exchange(tastatur_->uebergabe, nullptr) && focusWidget() &&
                        !focusWidget()->isEnabled()) {
                        QWidget::focusNextPrevChild(next);
                    }
                },
                Qt::QueuedConnection);
        }
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

// A point outside both areas gives an empty text, which the callers take as nothing to copy.
QString TDrawWindow::textBei(QPoint punkt) const {
    if (kostenBereich().contains(punkt)) {
        return kostenText();
    }
    return stoppuhrBereich().contains(punkt) ? stoppuhrText() : QString();
}

void TDrawWindow::contextMenuEvent(QContextMenuEvent* e) {
    const QString text = textBei(e->pos());
    if (text.isEmpty()) {
        QWidget::contextMenuEvent(e);
        return;
    }
    auto* menue = new QMenu(this);
    // The text is captured by value: what gets copied is the figure as it read when the menu
    // opened, even if the stopwatch has run on since.
    menue->addAction(kostenBereich().contains(e->pos()) ? "Kosten kopieren" : "Stoppuhr kopieren",
                     this, [text] { kopieren(text); });
    plattform::menueOeffnen(menue, e->globalPos());
}

void TDrawWindow::mouseDoubleClickEvent(QMouseEvent* e) {
    const QString text = textBei(e->position().toPoint());
    if (e->button() == Qt::LeftButton && !text.isEmpty()) {
        kopieren(text);
        return;
    }
    QWidget::mouseDoubleClickEvent(e);
}
