#include "tastatur.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QShortcut>
#include <utility>

#include "anordnung.h"
#include "bedienelemente.h"

Tastatur::Tastatur(QWidget* fenster, const Bedienelemente& steuer, std::function<void()> ende,
                   std::function<void()> hilfe)
    : QObject(fenster), fenster(fenster), tagesart(steuer.werktage), start(steuer.start),
      stop(steuer.stop) {
    fenster->installEventFilter(this);
    start->installEventFilter(this);
    stop->installEventFilter(this);

    QWidget* vorher = nullptr;
    for (int id : anordnung::tabfolge) {
        QWidget* w = steuer.mitId(id);
        if (vorher) {
            QWidget::setTabOrder(vorher, w);
        }
        vorher = w;
    }
    // Within this window, whichever control has the focus.
    auto* beenden = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), fenster);
    connect(beenden, &QShortcut::activated, fenster, std::move(ende));
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), fenster);
    connect(f1, &QShortcut::activated, fenster, std::move(hilfe));
}

bool Tastatur::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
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

bool Tastatur::fokusWeiter(bool next, std::function<bool(bool)> weiter) {
    // "Start" and "Stop" disable themselves: the focus goes over to the other one, which is
    // enabled at once, so that Space, Space starts and stops the stopwatch.
    QWidget* f = fenster->focusWidget();
    if (!f || f->isEnabled() || (f != start && f != stop)) {
        return false;
    }
    QWidget* anderer = f == start ? stop : start;
    if (anderer->isEnabled()) {
        anderer->setFocus(Qt::OtherFocusReason);
        return true;
    }
    uebergabe = anderer;
    // Should it stay disabled, the focus goes on as usual.
    QMetaObject::invokeMethod(
        this,
        [this, next, weiter = std::move(weiter)] {
            if (std::exchange(uebergabe, nullptr) && fenster->focusWidget() &&
                !fenster->focusWidget()->isEnabled()) {
                weiter(next);
            }
        },
        Qt::QueuedConnection);
    return true;
}
