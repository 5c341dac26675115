#include "tdrawwindow.h"

#include <QButtonGroup>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <memory>
#include <utility>

#include "anordnung.h"
#include "plattform.h"
#include "tradiobutton.h"
#include "tstatic.h"
#include "uhr.h"
#include "warnton.h"

namespace {

using anordnung::Art;
using anordnung::steuerelemente;

// The command of each control that has one, by the control's identifier. The commands that
// open a dialog change no input: the window goes on recalculating under the dialog as inputs
// change.
using Befehl = void (TDrawWindow::*)();
struct Befehlszeile {
    int id;
    Befehl befehl;
    bool rechnet;
};
constexpr Befehlszeile befehle[] = {
    {102, &TDrawWindow::CmInformation, false}, {118, &TDrawWindow::CmBegriffe, false},
    {108, &TDrawWindow::CmMenu, false},        {103, &TDrawWindow::CmB1, true},
    {104, &TDrawWindow::CmB2, true},           {105, &TDrawWindow::CmB3, true},
    {106, &TDrawWindow::CmB4, true},           {119, &TDrawWindow::CmMinus, true},
    {120, &TDrawWindow::CmPlus, true},         {111, &TDrawWindow::Zone1, true},
    {112, &TDrawWindow::Zone2, true},          {113, &TDrawWindow::Zone3, true},
    {114, &TDrawWindow::Zone4, true},          {109, &TDrawWindow::CmStart, true},
    {116, &TDrawWindow::CmStop, true},
};

const Befehlszeile* befehlFuer(int id) {
    for (const auto& b : befehle) {
        if (b.id == id) {
            return &b;
        }
    }
    return nullptr;
}

// A label's text as a name: without the trailing blanks and colon.
QString alsName(const char* text) {
    QString name = QString::fromUtf8(text).trimmed();
    if (name.endsWith(':')) {
        name.chop(1);
    }
    return name.trimmed();
}

} // namespace

TDrawWindow::TDrawWindow(QWidget* parent, Vorlagensuche vorlagen)
    : QWidget(parent), vorlagen(vorlagen), satz(schriftFuer(figurenSchrift, figurenGroesse)),
      gesetzt(setzen(rechenkern.anzeige())), zugang(this, [this] { return lesezeilen(); }) {
    // paintEvent covers every pixel it is asked for; Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QButtonGroup* gruppe = nullptr;
    QWidget* rahmen = nullptr;
    for (std::size_t i = 0; i < steuerelemente.size(); ++i) {
        const anordnung::Steuerelement& s = steuerelemente[i];
        const QString text = QString::fromUtf8(s.text ? s.text : "");
        QAbstractButton* knopf = nullptr;
        QWidget* w = nullptr;
        switch (s.art) {
        case Art::Knopf:
            w = knopf = new TButton(text, this);
            break;
        case Art::Radio:
            // Its own exclusive group, which goes before the exclusion among all of the
            // window's radio buttons, in a panel that names the group.
            if (!gruppe) {
                gruppe = new QButtonGroup(this);
                rahmen = zugang.neueGruppe();
            }
            w = knopf = new TRadioButton(text, rahmen);
            gruppe->addButton(knopf);
            break;
        case Art::Text:
            w = new TStatic(text, this);
            break;
        case Art::Feld:
            w = eing1 = new TEdit(text, this);
            break;
        case Art::Liste:
            w = quelle = new TListBox(this);
            break;
        }
        if (s.art != Art::Radio) {
            gruppe = nullptr;
        }
        w->setGeometry(s.rechteck);
        if (s.beschriftung) {
            w->setAccessibleName(alsName(steuerelemente[s.beschriftung - 1].text));
            static_cast<QLabel*>(steuer[s.beschriftung - 1])->setBuddy(w);
        }
        if (const Befehlszeile* b = befehlFuer(s.id); b && knopf) {
            const auto ausloesen = [this, b] {
                if (b->rechnet) {
                    alsBefehl([this, b] { (this->*(b->befehl))(); });
                } else {
                    (this->*(b->befehl))();
                }
            };
            if (auto* r = dynamic_cast<TRadioButton*>(knopf)) {
                connect(r, &TRadioButton::gewaehlt, this, ausloesen);
            } else {
                connect(knopf, &QAbstractButton::clicked, this, ausloesen);
            }
        }
        steuer[i] = w;
    }
    start = static_cast<TButton*>(mitId(109));
    stop = static_cast<TButton*>(mitId(116));
    // Typed text and a choice in the list are inputs of their own; what a command writes into
    // the field or the list on its way is recalculated once, after the command.
    connect(eing1, &QLineEdit::textChanged, this, [this] {
        if (!imBefehl) {
            aktualisieren();
        }
    });
    connect(quelle, &QListWidget::itemSelectionChanged, this, [this] {
        if (!imBefehl) {
            aktualisieren();
        }
    });
    zeitgeber->setObjectName("wecker");
    zeitgeber->setSingleShot(true);
    zeitgeber->setTimerType(Qt::PreciseTimer);
    connect(zeitgeber, &QTimer::timeout, this, [this] { EvTimer(1); });

    zugang.aufbauen(eing1);
    tastaturEinrichten();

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

QWidget* TDrawWindow::mitId(int id) const {
    for (std::size_t i = 0; i < steuer.size(); ++i) {
        if (steuerelemente[i].id == id) {
            return steuer[i];
        }
    }
    return nullptr;
}

namespace {

void frageBeschriften(QMessageBox& box) {
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    box.button(QMessageBox::Yes)->setText("&Ja");
    box.button(QMessageBox::No)->setText("&Nein");
}

} // namespace

bool TDrawWindow::CanClose() {
    // Where the question does not wait, the close waits for the answer: "Ja" closes the frame
    // again, which then goes.
    if (std::exchange(schliessenErlaubt, false)) {
        return true;
    }
    auto* box = new QMessageBox(QMessageBox::Question, "Telefongebühren", "Programm beenden",
                                QMessageBox::Yes | QMessageBox::No, this);
    frageBeschriften(*box);
    box->setAttribute(Qt::WA_DeleteOnClose);
    const auto imSchliessen = std::make_shared<bool>(true);
    plattform::modalOeffnen(*box, [this, imSchliessen](int antwort) {
        if (antwort == QMessageBox::Yes) {
            schliessenErlaubt = true;
            if (!*imSchliessen) {
                window()->close();
            }
        }
    });
    *imSchliessen = false;
    return std::exchange(schliessenErlaubt, false);
}

void TDrawWindow::CmMenu() {
    // The frame asks CanClose, as when it is closed by the window manager.
    window()->close();
}

void TDrawWindow::infoZeigen(int resId) {
    if (vorlagen) {
        auto* d = new TInfoDialog(this, vorlagen(resId));
        d->setAttribute(Qt::WA_DeleteOnClose);
        plattform::modalOeffnen(*d);
    }
}

void TDrawWindow::CmInformation() {
    infoZeigen(1);
}

void TDrawWindow::CmBegriffe() {
    infoZeigen(4);
}

void TDrawWindow::EvTimer(unsigned) {
    // Painted at once rather than with the next frame, which would wake the program again.
    imSchritt = true;
    aktualisieren();
    imSchritt = false;
}

void TDrawWindow::aktualisieren() {
    const Satz vorher = std::move(gesetzt);
    Berechnung();
    zeigen(vorher, gesetzt);
    warnton::planen(gesetzt.anzeige.grenzeUm, [this] { return millisekunden(); });
    if (gesetzt.anzeige.laeuft) {
        zeitgeber->start(static_cast<int>(1000 - millisekunden() % 1000));
    } else {
        zeitgeber->stop();
    }
}

void TDrawWindow::Berechnung() {
    const std::string feld = eing1->text().toStdString();
    const Schritt s = rechenkern.Berechnung({feld, auswahlIndex(), uhr()});
    gesetzt = setzen(rechenkern.anzeige());
    if (s.feldLeeren) {
        eingabeLeeren();
    }
    if (s.piepen) {
        piep();
    }
}
void TDrawWindow::CmStart() {
    rechenkern.CmStart(uhr());
    start->setEnabled(false);
    stop->setEnabled(true);
    zugang.stoppuhrGestartet();
}
void TDrawWindow::CmStop() {
    rechenkern.CmStop();
    stop->setEnabled(false);
    start->setEnabled(true);
    zugang.stoppuhrAngehalten(stoppuhrText());
}

void TDrawWindow::eingabeLeeren() {
    // Within the recalculation that found the text out of range.
    const QSignalBlocker still(eing1);
    eing1->Clear();
}
std::int16_t TDrawWindow::auswahlIndex() const {
    return static_cast<std::int16_t>(quelle->GetSelIndex());
}
std::int64_t TDrawWindow::millisekunden() const {
    return monotoneMillisekunden();
}
std::int32_t TDrawWindow::uhr() const {
    // Whole seconds, years away from the 32-bit limit.
    return static_cast<std::int32_t>(millisekunden() / 1000 % uhrRundeSekunden);
}
void TDrawWindow::piep() {
    zugang.dauerErreicht(rechenkern.anzeige().dauer);
    warnton::erreicht();
}
