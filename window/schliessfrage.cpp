#include "schliessfrage.h"

#include <QMessageBox>
#include <QPushButton>
#include <utility>

namespace {

void beschriften(QMessageBox& box) {
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    box.button(QMessageBox::Yes)->setText("&Ja");
    box.button(QMessageBox::No)->setText("&Nein");
}

} // namespace

bool Schliessfrage::erlaubt() {
#ifdef Q_OS_WASM
    // Without a nested event loop the close waits for the answer: the question opens, and
    // "Ja" closes the frame again, which then goes.
    if (std::exchange(ja, false)) {
        return true;
    }
    auto* box = new QMessageBox(QMessageBox::Question, "Telefongebühren", "Programm beenden",
                                QMessageBox::Yes | QMessageBox::No, fenster);
    beschriften(*box);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QDialog::finished, fenster, [this, box] {
        if (box->standardButton(box->clickedButton()) == QMessageBox::Yes) {
            ja = true;
            fenster->window()->close();
        }
    });
    box->open();
    // Qt 6.8 for the web makes the box active before it is visible, and Qt then passes the
    // focus on from the still hidden default button to "Nein": "Ja" takes it back.
    box->defaultButton()->setFocus(Qt::OtherFocusReason);
    return false;
#else
    QMessageBox box(QMessageBox::Question, "Telefongebühren", "Programm beenden",
                    QMessageBox::Yes | QMessageBox::No, fenster);
    beschriften(box);
    return box.exec() == QMessageBox::Yes;
#endif
}
