#include "fensterzugang.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>

#include "tdrawwindow.h"
#include "tframewindow.h"

struct Fensterzugang::Teile {
    TDrawWindow* fenster = nullptr;
    std::unique_ptr<TFrameWindow> rahmen;

    QWidget* mitId(int id) const {
        if (QWidget* w = fenster->mitId(id)) {
            return w;
        }
        std::abort();
    }
    void klick(int id) const { qobject_cast<QAbstractButton*>(mitId(id))->click(); }
};

Fensterzugang::Fensterzugang() : teile(std::make_unique<Teile>()) {
    teile->fenster = new TDrawWindow(nullptr);
    teile->rahmen = std::make_unique<TFrameWindow>(nullptr, "Fuzz", teile->fenster);
    teile->rahmen->show();
    teile->klick(103); // Werktage
    qobject_cast<QListWidget*>(teile->mitId(115))->setCurrentRow(0);
    teile->klick(113); // Region 200
}

Fensterzugang::~Fensterzugang() = default;

QLineEdit& Fensterzugang::dauerfeld() {
    return *qobject_cast<QLineEdit*>(teile->mitId(110));
}
void Fensterzugang::minus() {
    teile->klick(119);
}
void Fensterzugang::plus() {
    teile->klick(120);
}
void Fensterzugang::berechnung() {
    teile->fenster->aktualisieren();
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
    return a.bild == 1 && a.zone == 3 && teile->fenster->auswahlIndex() == 0 && !a.laeuft;
}
