/*
 * Passes Qt's events on to the owning TWindow, translated where its response table needs them in
 * Windows form. Painting, size, timer and restoring go to methods of their own, a left press goes
 * through as a message. Each handler first checks the owner, which is null once trennen() has run.
 */
#include "fensterwidget.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTimerEvent>
#include <QWindowStateChangeEvent>

#include "lesezeile.h"
#include "twindow.h"

Fensterwidget::Fensterwidget(TWindow& besitzer, QWidget* eltern)
    : QWidget(eltern), besitzer(&besitzer) {
    // The surface covers every pixel; Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    zugangEinrichten();
}

void Fensterwidget::paintEvent(QPaintEvent* e) {
    if (besitzer) {
        besitzer->malen(*this, e->rect());
    }
}

void Fensterwidget::resizeEvent(QResizeEvent* e) {
    if (besitzer) {
        besitzer->groesseGeaendert(e->size());
    }
}

void Fensterwidget::showEvent(QShowEvent* e) {
    // Spontaneous show events come from the window system, not from a show() in the program, and
    // start no redraw.
    if (besitzer && !e->spontaneous()) {
        besitzer->neuMalen();
    }
}

void Fensterwidget::timerEvent(QTimerEvent* e) {
    if (besitzer) {
        besitzer->timerAbgelaufen(e->timerId());
    }
}

void Fensterwidget::mousePressEvent(QMouseEvent* e) {
    if (besitzer && e->button() == Qt::LeftButton) {
        // The flags add up: a left press with Shift and Control held carries 1 + 4 + 8 = 13.
        unsigned tasten = 0x0001; // MK_LBUTTON
        if (e->modifiers() & Qt::ShiftModifier) {
            tasten |= 0x0004;
        }
        if (e->modifiers() & Qt::ControlModifier) {
            tasten |= 0x0008;
        }
        besitzer->bearbeite({WM_LBUTTONDOWN, 0, tasten, e->position().toPoint()});
    }
}

void Fensterwidget::closeEvent(QCloseEvent* e) {
    // The window object decides, through CanClose; it hides the widget itself when it may.
    e->ignore();
    if (besitzer) {
        besitzer->schliessenGewuenscht();
    }
}

void Fensterwidget::changeEvent(QEvent* e) {
    if (besitzer && e->type() == QEvent::WindowStateChange) {
        const auto* z = static_cast<QWindowStateChangeEvent*>(e);
        // Only the step out of the minimized state counts; going from normal to maximized reports
        // nothing.
        if ((z->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized)) {
            besitzer->wiederhergestellt();
        }
    }
    QWidget::changeEvent(e);
}
