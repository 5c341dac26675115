/*
 * Asks before closing, whether the modal call waits for the answer or returns at once. If it
 * waits, erlaubt returns the answer itself; otherwise it returns false, and a later "Ja" sets `ja`
 * and closes the window anew.
 */
#include "schliessfrage.h"

#include <QMessageBox>
#include <QPushButton>
#include <memory>
#include <utility>

#include "plattform.h"

namespace {

void beschriften(QMessageBox& box) {
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    box.button(QMessageBox::Yes)->setText("&Ja");
    box.button(QMessageBox::No)->setText("&Nein");
}

} // namespace

bool Schliessfrage::erlaubt() {
    // Where the question does not wait, the close waits for the answer: "Ja" closes the frame
    // again, which then goes.
    if (std::exchange(ja, false)) {
        return true;
    }
    auto* box = new QMessageBox(QMessageBox::Question, "Telefongebühren", "Programm beenden",
                                QMessageBox::Yes | QMessageBox::No, fenster);
    beschriften(*box);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Shared, since the callback may outlive this call. While it is true, a "Ja" is returned below
    // and needs no second close.
    const auto imSchliessen = std::make_shared<bool>(true);
    plattform::modalOeffnen(*box, [this, imSchliessen](int antwort) {
        if (antwort == QMessageBox::Yes) {
            ja = true;
            if (!*imSchliessen) {
                fenster->window()->close();
            }
        }
    });
    *imSchliessen = false;
    return std::exchange(ja, false);
}
