/*
 * Builds the real window in a frame and drives it through its own controls, found by type or
 * button text. The constructor makes the fixed choices once; later calls click, recalculate or
 * read back the window's current state.
 */
#include "fensterzugang.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <cstdlib>

#include "tdrawwindow.h"
#include "tframewindow.h"

struct Fensterzugang::Teile {
    TDrawWindow* fenster = nullptr;
    std::unique_ptr<TFrameWindow> rahmen;

    // The window's button of that text; its only field and its only list.
    QAbstractButton* knopf(const char* text) const {
        // Searches all descendants and takes the first match, so a button's text must stay unique
        // and unchanged in the window.
        for (auto* k : fenster->findChildren<QAbstractButton*>()) {
            if (k->text() == text) {
                return k;
            }
        }
        std::abort();
    }
    void klick(const char* text) const { knopf(text)->click(); }
    template <typename W> W* einziges() const {
        if (auto* w = fenster->findChild<W*>()) {
            return w;
        }
        // A missing control ends the process, so callers can use the pointer unchecked.
        std::abort();
    }
};

Fensterzugang::Fensterzugang() : teile(std::make_unique<Teile>()) {
    teile->fenster = new TDrawWindow(nullptr);
    // The frame is made around the window and shown before the first click.
    teile->rahmen = std::make_unique<TFrameWindow>(nullptr, "Fuzz", teile->fenster);
    teile->rahmen->show();
    teile->klick("Werktage");
    teile->einziges<QListWidget>()->setCurrentRow(0);
    teile->klick("Region 200");
}

// Defined here because destroying the `unique_ptr` needs the complete `Teile`.
Fensterzugang::~Fensterzugang() = default;

QLineEdit& Fensterzugang::dauerfeld() {
    return *teile->einziges<QLineEdit>();
}
void Fensterzugang::minus() {
    teile->klick("-");
}
void Fensterzugang::plus() {
    teile->klick("+");
}
void Fensterzugang::berechnung() {
    teile->fenster->Berechnung();
}
bool Fensterzugang::rechnetSofort() const {
    // Every change of the field and every command recalculates at once.
    return true;
}
QString Fensterzugang::kostenzeile() {
    return teile->fenster->kostenText();
}
int Fensterzugang::gezaehlt() {
    return teile->fenster->anzeige().dauer;
}
bool Fensterzugang::wieAngefragt() {
    const Anzeige& a = teile->fenster->anzeige();
    // The duration is left out, as the steps change it; day picture, zone, list row and a standing
    // stopwatch must all hold.
    return a.bild == 1 && a.zone == 3 && teile->fenster->auswahlIndex() == 0 && !a.laeuft;
}
