#include <QDialog>
#include <QMenu>

#include "plattform.h"

namespace plattform {

void modalOeffnen(QDialog& dialog, std::function<void(int)> weiter) {
    // The dialog may be gone after exec (Qt::WA_DeleteOnClose); its result is not.
    const int ergebnis = dialog.exec();
    if (weiter) {
        weiter(ergebnis);
    }
}

void menueOeffnen(QMenu* menue, QPoint ort) {
    menue->exec(ort);
    delete menue;
}

void rahmenEinrichten(QMainWindow&) {}

} // namespace plattform
