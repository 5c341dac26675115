/*
 * Checks the active modal widget against the window and the ancestors of `w`.
 */
#include "hintermodalemdialog.h"

#include <QApplication>
#include <QWidget>

bool hinterModalemDialog(const QWidget* w) {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != w->window() && !modal->isAncestorOf(w);
}
