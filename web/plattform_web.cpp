#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "plattform.h"

namespace plattform {

void modalOeffnen(QDialog& dialog, std::function<void(int)> weiter) {
    if (weiter) {
        QObject::connect(&dialog, &QDialog::finished, &dialog, std::move(weiter),
                         Qt::SingleShotConnection);
    }
    dialog.open();
    // Qt 6.8 for the web makes a message box active before it is visible, and Qt then passes
    // the focus on from the still hidden default button to the next: the default takes it back.
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        if (QPushButton* vorgabe = box->defaultButton()) {
            vorgabe->setFocus(Qt::OtherFocusReason);
        }
    }
}

void menueOeffnen(QMenu* menue, QPoint ort) {
    menue->setAttribute(Qt::WA_DeleteOnClose);
    // After the press that asked for it, which would otherwise close it again at once.
    QTimer::singleShot(0, menue, [menue, ort] { menue->popup(ort); });
}

void rahmenEinrichten(QMainWindow& rahmen) {
    rahmen.setWindowFlag(Qt::FramelessWindowHint);
}

} // namespace plattform
