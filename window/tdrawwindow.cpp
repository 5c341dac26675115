#include "tdrawwindow.h"

#include <QPaintEvent>
#include <QPainter>
#include <QSignalBlocker>

#include "anordnung.h"
#include "aussehen.h"
#include "bedienelemente.h"
#include "kontextmenue.h"
#include "kopie.h"
#include "plattform.h"
#include "tariftabelle.h"
#include "tastatur.h"
#include "warnton.h"

namespace {

using namespace anordnung::kennung;
using T = TDrawWindow;

// The command of each control that has one, by the control's identifier. The commands that
// open a dialog change no input: the window goes on recalculating under the dialog.
constexpr std::pair<int, void (T::*)()> befehle[] = {
    {102, &T::CmInformation}, {118, &T::CmBegriffe}, {108, &T::CmMenu},  {werktage, &T::CmB1},
    {104, &T::CmB2},          {105, &T::CmB3},       {106, &T::CmB4},    {119, &T::CmMinus},
    {120, &T::CmPlus},        {111, &T::Zone1},      {112, &T::Zone2},   {113, &T::Zone3},
    {114, &T::Zone4},         {start, &T::CmStart},  {stop, &T::CmStop},
};

} // namespace

TDrawWindow::TDrawWindow(QWidget* parent, Vorlagensuche vorlagen)
    : QWidget(parent), vorlagen(vorlagen), zugang(this, [this] { return lage.lesezeilen(); }) {
    // paintEvent covers every pixel it is asked for; Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setPalette(helleFlaeche(palette()));
    lage = Figurenlage(figuren, rechenkern.anzeige());
    const Bedienelemente steuer = Bedienelemente::bauen(this, zugang);
    for (const auto& [id, befehl] : befehle) {
        steuer.verbinden(id, this, [this, befehl = befehl] { (this->*befehl)(); });
    }
    eing1 = steuer.dauer;
    quelle = steuer.zeitfenster;
    stoppuhr =
        std::make_unique<Stoppuhrknoepfe>(this, steuer.start, steuer.stop, [this] { EvTimer(1); });
    // Typed text and a choice in the list are inputs of their own; what a command writes into
    // the field or the list on its way is part of the command's action.
    steuer.eingabenVerbinden(
        this, [this] { Berechnung(); },
        [this](int minuten) { schritt(static_cast<std::int16_t>(minuten)); });

    zugang.aufbauen(eing1);
    tastatur = new Tastatur(
        this, steuer, [this] { CmMenu(); }, [this] { CmInformation(); });
    const auto zeigt = [this]() -> const Figurenlage& { return lage; };
    new Kopie(this, eing1, zeigt);
    new Kontextmenue(this, zeigt);

    if (vorlagen) {
        kasten1 = std::make_unique<TDialog>(this, vorlagen(3));
        // The application shows the main window once it has closed.
        plattform::modalOeffnen(*kasten1);
    }
}

TDrawWindow::~TDrawWindow() {
    warnton::absagen();
    // The controls go after this object's members: nothing they report on the way reaches it.
    for (QObject* kind : findChildren<QObject*>()) {
        kind->disconnect(this);
    }
}

void TDrawWindow::infoZeigen(int resId) {
    if (vorlagen) {
        auto* d = new TInfoDialog(this, vorlagen(resId));
        d->setAttribute(Qt::WA_DeleteOnClose);
        plattform::modalOeffnen(*d);
    }
}

void TDrawWindow::tagesart(std::int16_t n) {
    handeln([this, n] {
        rechenkern.tagesart(n);
        quelle->ClearList();
        for (const auto& fenster : tarif::zeitfenster(n)) {
            quelle->AddString(QString::fromUtf8(fenster.label));
        }
        // From its first entry, wherever the old one was scrolled to; nothing is chosen.
        quelle->scrollToTop();
    });
}

void TDrawWindow::schritt(std::int16_t minuten) {
    handeln([this, minuten] {
        // As gcvt with 3 digits writes the minutes 0 to 545: the whole number.
        if (rechenkern.dauerSchritt(minuten)) {
            eing1->setText(QString::number(rechenkern.zustand().eingabe_in_zahl));
        }
    });
}

void TDrawWindow::CmStart() {
    handeln([this] { rechenkern.CmStart(ganzeSekunden(zeitpunkt)); });
    zugang.stoppuhrGestartet();
}
void TDrawWindow::CmStop() {
    handeln([this] { rechenkern.CmStop(); });
    zugang.stoppuhrAngehalten(stoppuhrText());
}

void TDrawWindow::EvTimer(unsigned) {
    // Painted at once rather than with the next frame, which would wake the program again.
    imSchritt = true;
    Berechnung();
    imSchritt = false;
}

void TDrawWindow::aktualisieren() {
    const std::string feld = eing1->text().toStdString();
    const Eingaben e{feld, auswahlIndex(), ganzeSekunden(zeitpunkt)};
    const Figurenlage vorher = std::exchange(lage, Figurenlage(figuren, kernBerechnung(e)));
    const Anzeige& a = lage.anzeige();
    if (a.schritt.feldLeeren) {
        // Within the recalculation that found the text out of range.
        const QSignalBlocker still(eing1);
        eing1->Clear();
    }
    if (a.schritt.piepen) {
        piep();
    }
    // What changed is painted again; the readable rows follow the figures.
    const Figurenlage::Aenderung neu = lage.aenderungSeit(vorher);
    if (neu.zeilen) {
        zugang.vormerken();
    }
    if (imSchritt && !neu.bereich.isEmpty()) {
        repaint(neu.bereich);
    } else {
        update(neu.bereich);
    }
    warnton::planen(a.grenzeUm, [this] { return zeitpunkt; });
    stoppuhr->folgen(a, zeitpunkt);
}

void TDrawWindow::piep() {
    zugang.dauerErreicht(lage.anzeige().dauer);
    warnton::erreicht();
}

bool TDrawWindow::focusNextPrevChild(bool next) {
    const auto weiter = [this](bool n) { return QWidget::focusNextPrevChild(n); };
    return (tastatur && tastatur->fokusWeiter(next, weiter)) || weiter(next);
}

void TDrawWindow::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.fillRect(e->rect(), Qt::white);
    Paint(p, e->region());
}
