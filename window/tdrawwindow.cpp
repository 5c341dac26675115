#include "tdrawwindow.h"

#include <QButtonGroup>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <utility>

#include "anordnung.h"
#include "piep.h"
#include "uhr.h"
#ifdef Q_OS_WASM
#include "warnton_web.h"
#endif

namespace {

using anordnung::Art;
using anordnung::steuerelemente;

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
      zugang(this, [this] { return lesezeilen(); }) {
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
        if (s.befehl && knopf) {
            // Each command is followed by the recalculation, in the same event.
            const auto befehl = [this, b = s.befehl] {
                const Anzeige vorher = rechenkern.anzeige();
                (this->*b)();
                aktualisieren(vorher);
            };
            if (auto* r = dynamic_cast<TRadioButton*>(knopf)) {
                // The command follows the check mark, which an assistive technology's toggle
                // sets without a click; a click on the button already checked runs it again.
                connect(r, &QAbstractButton::toggled, this, [befehl](bool an) {
                    if (an) {
                        befehl();
                    }
                });
                connect(r, &QAbstractButton::clicked, this, [r, befehl] {
                    if (!r->klickSchalteteUm()) {
                        befehl();
                    }
                });
            } else {
                connect(knopf, &QAbstractButton::clicked, this, befehl);
            }
        }
        steuer[i] = w;
    }
    start = static_cast<TButton*>(mitId(109));
    stop = static_cast<TButton*>(mitId(116));
    connect(eing1, &QLineEdit::textChanged, this, [this] { aktualisieren(); });
    connect(quelle, &QListWidget::itemSelectionChanged, this, [this] { aktualisieren(); });
    zeitgeber.setSingleShot(true);
    zeitgeber.setTimerType(Qt::PreciseTimer);
    connect(&zeitgeber, &QTimer::timeout, this, [this] { EvTimer(1); });

    zugang.aufbauen(eing1);
    tastaturEinrichten();

    if (vorlagen) {
        kasten1 = std::make_unique<TDialog>(this, vorlagen(3));
#ifdef Q_OS_WASM
        // The application shows the main window once it has closed.
        kasten1->oeffnen();
#else
        kasten1->Execute();
#endif
    }
}

TDrawWindow::~TDrawWindow() {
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
#ifdef Q_OS_WASM
    // Without a nested event loop the close waits for the answer: the question opens, and
    // "Ja" closes the frame again, which then goes.
    if (std::exchange(schliessenErlaubt, false)) {
        return true;
    }
    auto* box = new QMessageBox(QMessageBox::Question, "Telefongebühren", "Programm beenden",
                                QMessageBox::Yes | QMessageBox::No, this);
    frageBeschriften(*box);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QDialog::finished, this, [this, box] {
        if (box->standardButton(box->clickedButton()) == QMessageBox::Yes) {
            schliessenErlaubt = true;
            window()->close();
        }
    });
    box->open();
    return false;
#else
    QMessageBox box(QMessageBox::Question, "Telefongebühren", "Programm beenden",
                    QMessageBox::Yes | QMessageBox::No, this);
    frageBeschriften(box);
    return box.exec() == QMessageBox::Yes;
#endif
}

void TDrawWindow::CmMenu() {
    // The frame asks CanClose, as when it is closed by the window manager.
    window()->close();
}

void TDrawWindow::infoZeigen(int resId) {
    if (vorlagen) {
#ifdef Q_OS_WASM
        auto* d = new TInfoDialog(this, vorlagen(resId));
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->oeffnen();
#else
        TInfoDialog(this, vorlagen(resId)).Execute();
#endif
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
    aktualisieren(rechenkern.anzeige());
}

void TDrawWindow::aktualisieren(const Anzeige& vorher) {
    Berechnung();
    zeigen(vorher, rechenkern.anzeige());
#ifdef Q_OS_WASM
    warntonPlanen(rechenkern.anzeige().grenzeUm, millisekunden());
#endif
    if (rechenkern.zustand().stoppen == 1) {
        zeitgeber.start(static_cast<int>(1000 - millisekunden() % 1000));
    } else {
        zeitgeber.stop();
    }
}

void TDrawWindow::Berechnung() {
    const std::string feld = eing1->text().toStdString();
    const Schritt s = rechenkern.Berechnung({feld, auswahlIndex(), uhr()});
    if (s.feldLeeren) {
        eingabeLeeren();
    }
    if (s.piepen) {
        piep();
    }
}
void TDrawWindow::rechne(float x) {
    if (rechenkern.rechne(x, uhr())) {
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
    return static_cast<std::int32_t>(millisekunden() / 1000 % 2000000000);
}
void TDrawWindow::piep() {
    zugang.dauerErreicht(rechenkern.zustand().eingabe_in_zahl);
#ifdef Q_OS_WASM
    warntonErreicht();
#else
    MessageBeep(-1);
#endif
}
