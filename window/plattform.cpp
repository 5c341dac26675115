/*
 * Runs a continuation at once, or when the active modal QDialog finishes.
 */
#include <QApplication>
#include <QDialog>

#include "plattform.h"

namespace plattform {

void nachDemModalen(QObject* kontext, std::function<void()> weiter) {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        // Single-shot, so a dialog shown again does not run it twice.
        QObject::connect(dialog, &QDialog::finished, kontext, std::move(weiter),
                         Qt::SingleShotConnection);
        return;
    }
    weiter();
}

} // namespace plattform
