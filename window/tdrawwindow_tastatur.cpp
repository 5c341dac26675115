#include <QAbstractButton>
#include <QButtonGroup>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QShortcut>
#include <cstdlib>
#include <utility>

#include "tastatur.h"
#include "tdrawwindow.h"

namespace {

void kopieren(const QString& text) {
    if (!text.isEmpty()) {
        QGuiApplication::clipboard()->setText(text);
    }
}

} // namespace

QPalette helleFlaeche(QPalette thema) {
    for (const auto gruppe : {QPalette::Active, QPalette::Inactive}) {
        thema.setColor(gruppe, QPalette::WindowText, Qt::black);
        thema.setColor(gruppe, QPalette::Base, Qt::white);
        thema.setColor(gruppe, QPalette::Text, Qt::black);
    }
    return thema;
}

Tastatur::Tastatur(QWidget* fenster, QLineEdit* feld, QAbstractButton* tagesart)
    : QObject(fenster), fenster(fenster), feld(feld), tagesart(tagesart) {
    fenster->installEventFilter(this);
    feld->installEventFilter(this);
}

bool Tastatur::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
    case QEvent::ShortcutOverride:
        // The field copies what is selected in it; without a selection the shortcut copies the
        // cost.
        if (o == feld && static_cast<QKeyEvent*>(e)->matches(QKeySequence::Copy) &&
            !feld->hasSelectedText()) {
            e->ignore();
            return true;
        }
        break;
    case QEvent::Show:
        // A request begins with the day type: the focus is there when the window appears.
        if (o == fenster && !gezeigt) {
            gezeigt = true;
            QAbstractButton* gewaehlt = tagesart->group()->checkedButton();
            (gewaehlt ? gewaehlt : tagesart)->setFocus(Qt::OtherFocusReason);
        }
        break;
    case QEvent::EnabledChange:
        if (o == uebergabe && uebergabe->isEnabled()) {
            const QPointer<QWidget> ziel = std::exchange(uebergabe, nullptr);
            ziel->setFocus(Qt::OtherFocusReason);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(o, e);
}

void TDrawWindow::tastaturEinrichten() {
    tastatur_ = new Tastatur(this, eing1, static_cast<QAbstractButton*>(mitId(103)));
    start->installEventFilter(tastatur_);
    stop->installEventFilter(tastatur_);

    QWidget* vorher = nullptr;
    for (int id : tabfolge) {
        QWidget* w = mitId(id);
        if (vorher) {
            setTabOrder(vorher, w);
        }
        vorher = w;
    }

    // The field's arrow keys step as "-" and "+" do, each step held at the bounds.
    connect(eing1, &TEdit::schritt, this,
            [this](int minuten) { schritt(static_cast<std::int16_t>(minuten)); });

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
            tastatur_->uebergabe = anderer;
            // Should it stay disabled, the focus goes on as usual.
            QMetaObject::invokeMethod(
                this,
                [this, next] {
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

void TDrawWindow::contextMenuEvent(QContextMenuEvent* e) {
    const auto fund = lage.bei(e->pos());
    if (!fund) {
        QWidget::contextMenuEvent(e);
        return;
    }
    const QString text = fund->text;
    const char* eintrag = fund->stoppuhr ? "Stoppuhr kopieren" : "Kosten kopieren";
#ifdef Q_OS_WASM
    // The browser runs no nested event loop: the menu opens and goes when it closes. It opens
    // after the press that asked for it, which would otherwise close it again at once.
    auto* menue = new QMenu(this);
    menue->setAttribute(Qt::WA_DeleteOnClose);
    menue->addAction(eintrag, this, [text] { kopieren(text); });
    QTimer::singleShot(0, menue, [menue, ort = e->globalPos()] { menue->popup(ort); });
#else
    QMenu menue(this);
    menue.addAction(eintrag, this, [text] { kopieren(text); });
    menue.exec(e->globalPos());
#endif
}

void TDrawWindow::mouseDoubleClickEvent(QMouseEvent* e) {
    const auto fund = lage.bei(e->position().toPoint());
    if (e->button() == Qt::LeftButton && fund) {
        kopieren(fund->text);
        return;
    }
    QWidget::mouseDoubleClickEvent(e);
}
