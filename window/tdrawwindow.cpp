#include "tdrawwindow.h"

#include <array>

#include "infodialoge.h"
#include "piep.h"
#include "uhr.h"

namespace {

using Eintrag = TResponseTableEntry<TDrawWindow>;

const std::array<Eintrag, 17> antworten = {
    EV_COMMAND(102, &TDrawWindow::CmInformation),
    EV_COMMAND(103, &TDrawWindow::CmB1),
    EV_COMMAND(104, &TDrawWindow::CmB2),
    EV_COMMAND(105, &TDrawWindow::CmB3),
    EV_COMMAND(106, &TDrawWindow::CmB4),
    EV_COMMAND(118, &TDrawWindow::CmBegriffe),
    EV_COMMAND(108, &TDrawWindow::CmMenu),
    EV_COMMAND(109, &TDrawWindow::CmStart),
    EV_COMMAND(116, &TDrawWindow::CmStop),
    EV_COMMAND(111, &TDrawWindow::Zone1),
    EV_COMMAND(112, &TDrawWindow::Zone2),
    EV_COMMAND(113, &TDrawWindow::Zone3),
    EV_COMMAND(114, &TDrawWindow::Zone4),
    EV_COMMAND(119, &TDrawWindow::CmMinus),
    EV_COMMAND(120, &TDrawWindow::CmPlus),
    EV_WM_TIMER(&TDrawWindow::EvTimer),
    EV_WM_LBUTTONDOWN<TDrawWindow>(&TWindow::EvLButtonDown),
};

} // namespace

TDrawWindow::TDrawWindow(TWindow* parent) : TWindow(parent), rechenkern(*this) {
    new TButton(this, 102, "Info", 520, 20, 100, 60);
    new TButton(this, 118, "Begriffe", 520, 100, 100, 60);
    new TButton(this, 108, "Ende", 520, 260, 100, 60);
    new TRadioButton(this, 103, "Werktage", 10, 334, 100, 20);
    new TRadioButton(this, 104, "Sa./So.", 115, 334, 80, 20);
    new TRadioButton(this, 105, "Feiertage, 24.12-26.12, 1.1", 200, 334, 200, 20);
    new TRadioButton(this, 106, "Werktage v. 27.12-30.12", 420, 334, 176, 20);
    auto* dauer = new TStatic(this, -1, "Dauer in Minuten: ", 10, 366, 90, 55);
    new TStatic(this, -1, "max. 545 ", 10, 395, 90, 15);
    eing1 = new TEdit(this, 110, "", 92, 370, 50, 25);
    eing1->beschriftetVon(*dauer);
    new TButton(this, 119, "-", 92, 399, 20, 20);
    new TButton(this, 120, "+", 122, 399, 20, 20);
    new TRadioButton(this, 111, "City", 160, 366, 120, 20);
    new TRadioButton(this, 112, "Region 50", 160, 387, 120, 20);
    new TRadioButton(this, 113, "Region 200", 160, 408, 120, 20);
    new TRadioButton(this, 114, "Fern", 160, 428, 120, 20);
    auto* uhrzeit = new TStatic(this, -1, "Uhrzeit", 302, 366, 100, 19);
    new TStatic(this, -1, "Kosten", 420, 366, 50, 19);
    new TStatic(this, -1, "Stoppuhr", 534, 360, 61, 19);
    start = new TButton(this, 109, "Start", 510, 430, 50, 20);
    stop = new TButton(this, 116, "Stop", 570, 430, 50, 20);
    quelle = new TListBox(this, 115, 282, 386, 100, 50);
    quelle->Attr.Style |= LBS_SORT | LBS_DISABLENOSCROLL;
    quelle->beschriftetVon(*uhrzeit);

    kasten1 = std::make_unique<TDialog>(this, 3);
    kasten1->Execute();
}

TDrawWindow::~TDrawWindow() {
    pFont.reset();
    kasten1.reset();
    Bild1.reset();
    Bild2.reset();
    Bild3.reset();
    Bild4.reset();
}

bool TDrawWindow::Find(const TEventInfo& info) {
    return nachschlagen(antworten, *this, info) || TWindow::Find(info);
}

void TDrawWindow::SetupWindow() {
    TWindow::SetupWindow();
    Bild1 = std::make_unique<TBitmap>(1);
    Bild2 = std::make_unique<TBitmap>(2);
    Bild3 = std::make_unique<TBitmap>(3);
    Bild4 = std::make_unique<TBitmap>(4);
    SetTimer(1, 10);
    // The painted figures, for screen readers: the cost line and the stopwatch's two lines.
    lesezeileAnmelden(386, "Kosten");
    lesezeileAnmelden(380, "Stoppuhr, Kosten");
    lesezeileAnmelden(405, "Stoppuhr, Zeit");
}

bool TDrawWindow::CanClose() {
    return MessageBox("Programm beenden", "Telefongebühren", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void TDrawWindow::CmMenu() {
    SendMessage(WM_CLOSE, 0, 0);
}

void TDrawWindow::CmInformation() {
    infoDialogMachen(this, 1)->Execute();
}

void TDrawWindow::CmBegriffe() {
    infoDialogMachen(this, 4)->Execute();
}

void TDrawWindow::EvTimer(unsigned) {
    Berechnung();
}
void TDrawWindow::Berechnung() {
    rechenkern.Berechnung();
}
void TDrawWindow::rechne(float x) {
    rechenkern.rechne(x);
}
void TDrawWindow::CmStart() {
    rechenkern.CmStart();
}
void TDrawWindow::CmStop() {
    rechenkern.CmStop();
}

void TDrawWindow::eingabeLesen(std::string& str) {
    eing1->GetWindowText(str);
}
void TDrawWindow::eingabeLeeren() {
    eing1->Clear();
}
std::int16_t TDrawWindow::auswahlIndex() {
    return static_cast<std::int16_t>(quelle->GetSelIndex());
}
void TDrawWindow::startAktivieren(bool aktiv) {
    start->EnableWindow(aktiv);
}
void TDrawWindow::stopAktivieren(bool aktiv) {
    stop->EnableWindow(aktiv);
}
std::int32_t TDrawWindow::uhr() {
    // Whole seconds, years away from the 32-bit limit.
    return static_cast<std::int32_t>(monotoneMillisekunden() / 1000 % 2000000000);
}
void TDrawWindow::piep() {
    MessageBeep(-1);
}
