#include "tdrawwindow.h"

#include <QButtonGroup>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>

#include "piep.h"
#include "uhr.h"

namespace {

// One control: what it is, its identifier, text and rectangle, the label that names it for
// assistive technology (a row number of the table, 0 for none) and the command of its click.
struct Steuerelement {
    enum class Art { Knopf, Radio, Text, Feld, Liste };
    Art art;
    int id;
    const char* text;
    QRect rechteck;
    std::size_t beschriftung;
    void (TDrawWindow::*befehl)();
};

using Art = Steuerelement::Art;
using W = TDrawWindow;

// The controls in the order they are made, which is also the Tab order. Radio buttons made one
// after another form one group with one check mark.
const std::array<Steuerelement, 22> steuerelemente = {{
    {Art::Knopf, 102, "Info", {520, 20, 100, 60}, 0, &W::CmInformation},
    {Art::Knopf, 118, "Begriffe", {520, 100, 100, 60}, 0, &W::CmBegriffe},
    {Art::Knopf, 108, "Ende", {520, 260, 100, 60}, 0, &W::CmMenu},
    {Art::Radio, 103, "Werktage", {10, 334, 100, 20}, 0, &W::CmB1},
    {Art::Radio, 104, "Sa./So.", {115, 334, 80, 20}, 0, &W::CmB2},
    {Art::Radio, 105, "Feiertage, 24.12-26.12, 1.1", {200, 334, 200, 20}, 0, &W::CmB3},
    {Art::Radio, 106, "Werktage v. 27.12-30.12", {420, 334, 176, 20}, 0, &W::CmB4},
    {Art::Text, -1, "Dauer in Minuten: ", {10, 366, 90, 55}, 0, nullptr},
    {Art::Text, -1, "max. 545 ", {10, 395, 90, 15}, 0, nullptr},
    {Art::Feld, 110, "", {92, 370, 50, 25}, 8, nullptr},
    {Art::Knopf, 119, "-", {92, 399, 20, 20}, 0, &W::CmMinus},
    {Art::Knopf, 120, "+", {122, 399, 20, 20}, 0, &W::CmPlus},
    {Art::Radio, 111, "City", {160, 366, 120, 20}, 0, &W::Zone1},
    {Art::Radio, 112, "Region 50", {160, 387, 120, 20}, 0, &W::Zone2},
    {Art::Radio, 113, "Region 200", {160, 408, 120, 20}, 0, &W::Zone3},
    {Art::Radio, 114, "Fern", {160, 428, 120, 20}, 0, &W::Zone4},
    {Art::Text, -1, "Uhrzeit", {302, 366, 100, 19}, 0, nullptr},
    {Art::Text, -1, "Kosten", {420, 366, 50, 19}, 0, nullptr},
    {Art::Text, -1, "Stoppuhr", {534, 360, 61, 19}, 0, nullptr},
    {Art::Knopf, 109, "Start", {510, 430, 50, 20}, 0, &W::CmStart},
    {Art::Knopf, 116, "Stop", {570, 430, 50, 20}, 0, &W::CmStop},
    {Art::Liste, 115, nullptr, {282, 386, 100, 50}, 17, nullptr},
}};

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
    : QWidget(parent), rechenkern(*this), vorlagen(vorlagen), zugang(this, flaeche_) {
    // The surface covers every pixel; Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QButtonGroup* gruppe = nullptr;
    QWidget* rahmen = nullptr;
    for (std::size_t i = 0; i < steuerelemente.size(); ++i) {
        const Steuerelement& s = steuerelemente[i];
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
                (this->*b)();
                aktualisieren();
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
    connect(eing1, &QLineEdit::textChanged, this, &TDrawWindow::aktualisieren);
    connect(quelle, &QListWidget::itemSelectionChanged, this, &TDrawWindow::aktualisieren);
    zeitgeber.setSingleShot(true);
    zeitgeber.setTimerType(Qt::PreciseTimer);
    connect(&zeitgeber, &QTimer::timeout, this, [this] { EvTimer(1); });

    zugang.aufbauen(eing1);
    tastaturEinrichten();

    if (vorlagen) {
        kasten1 = std::make_unique<TDialog>(this, vorlagen(3));
        kasten1->Execute();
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

void TDrawWindow::showEvent(QShowEvent* e) {
    if (!e->spontaneous()) {
        neuMalen();
    }
}

bool TDrawWindow::CanClose() {
    QMessageBox box(QMessageBox::Question, "Telefongebühren", "Programm beenden",
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    box.button(QMessageBox::Yes)->setText("&Ja");
    box.button(QMessageBox::No)->setText("&Nein");
    return box.exec() == QMessageBox::Yes;
}

void TDrawWindow::CmMenu() {
    // The frame asks CanClose, as when it is closed by the window manager.
    window()->close();
}

void TDrawWindow::infoZeigen(int resId) {
    if (vorlagen) {
        TInfoDialog(this, vorlagen(resId)).Execute();
    }
}

void TDrawWindow::CmInformation() {
    infoZeigen(1);
}

void TDrawWindow::CmBegriffe() {
    infoZeigen(4);
}

void TDrawWindow::EvTimer(unsigned) {
    // Shown at once rather than with the next frame, which would wake the program again.
    imSchritt = true;
    aktualisieren();
    imSchritt = false;
    if (!offen.isEmpty()) {
        repaint(offen);
        offen = QRegion();
    }
}

void TDrawWindow::aktualisieren() {
    // A step can leave a figure that the next one changes within the same second (a full
    // minute blanks the seconds, then shows them anew): step until nothing changes.
    for (int i = 0; i < 3; ++i) {
        const unsigned long vorher = flaeche().stand();
        Berechnung();
        if (flaeche().stand() == vorher) {
            break;
        }
    }
    if (rechenkern.zustand().stoppen == 1) {
        zeitgeber.start(static_cast<int>(1000 - millisekunden() % 1000));
    } else {
        zeitgeber.stop();
    }
}
void TDrawWindow::Berechnung() {
    rechenkern.Berechnung();
}
void TDrawWindow::rechne(float x) {
    rechenkern.rechne(x);
}
void TDrawWindow::CmStart() {
    rechenkern.CmStart();
    zugang.stoppuhrGestartet();
}
void TDrawWindow::CmStop() {
    rechenkern.CmStop();
    zugang.stoppuhrAngehalten();
}

void TDrawWindow::eingabeLesen(std::string& str) {
    str = eing1->text().toStdString();
}
void TDrawWindow::eingabeLeeren() {
    // Within the recalculation that found the text out of range.
    const QSignalBlocker still(eing1);
    eing1->Clear();
}
std::int16_t TDrawWindow::auswahlIndex() {
    return static_cast<std::int16_t>(quelle->GetSelIndex());
}
void TDrawWindow::startAktivieren(bool aktiv) {
    start->setEnabled(aktiv);
}
void TDrawWindow::stopAktivieren(bool aktiv) {
    stop->setEnabled(aktiv);
}
std::int64_t TDrawWindow::millisekunden() const {
    return monotoneMillisekunden();
}
std::int32_t TDrawWindow::uhr() {
    // Whole seconds, years away from the 32-bit limit.
    return static_cast<std::int32_t>(millisekunden() / 1000 % 2000000000);
}
void TDrawWindow::piep() {
    zugang.dauerErreicht(rechenkern.zustand().eingabe_in_zahl);
    MessageBeep(-1);
}
