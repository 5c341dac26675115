#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "fensterdienste.h"
#include "rechenkern.h"
#include "tdialog.h"
#include "tgdi.h"
#include "tsteuerelemente.h"
#include "twindow.h"

// The program's window: the client of the frame, with all controls, the four tariff pictures,
// the 10 ms recalculation timer and the text and line drawing the calculation asks for.
class TDrawWindow : public TWindow, public Fensterdienste {
public:
    // Makes the 22 controls and then runs the welcome dialog; returns once it is closed.
    explicit TDrawWindow(TWindow* parent);
    ~TDrawWindow() override;

    bool CanClose() override;
    void SetupWindow() override;
    bool Find(const TEventInfo& info) override;

    void CmMenu();
    void CmB1();
    void CmB2();
    void CmB3();
    void CmB4();
    void Zone1();
    void Zone2();
    void Zone3();
    void Zone4();
    void CmMinus();
    void CmPlus();
    void CmInformation();
    void CmBegriffe();
    void CmStart();
    void CmStop();
    void EvTimer(unsigned id);
    void Berechnung();
    void rechne(float x);

    void Linie(int x1, int y1, int x2, int y2);
    void Text(const char* Ausgabe, const char* SchriftArt, std::int16_t SchriftGroesse,
              std::int16_t posx, std::int16_t posy) override;
    void Text2(std::int16_t Ausgabe, const char* SchriftArt, std::int16_t SchriftGroesse,
               std::int16_t posx, std::int16_t posy) override;
    void Text3(std::int16_t Ausgabe, const char* SchriftArt, std::int16_t SchriftGroesse,
               std::int16_t posx, std::int16_t posy) override;
    void Text4(std::int16_t Ausgabe, const char* SchriftArt, std::int16_t SchriftGroesse,
               std::int16_t posx, std::int16_t posy) override;
    void Text5(std::int16_t Ausgabe, const char* SchriftArt, std::int16_t SchriftGroesse,
               std::int16_t posx, std::int16_t posy) override;
    void Einheiten();
    void Paint(TDC& dc, bool erase, TRect& rect) override;

    Rechenkern& kern() { return rechenkern; }
    const TFont* schrift() const { return pFont.get(); }
    TDialog* willkommen() const { return kasten1.get(); }

    // What the calculation asks of the window.
    void eingabeLesen(std::string& str) override;
    void eingabeLeeren() override;
    std::int16_t auswahlIndex() override;
    void startAktivieren(bool aktiv) override;
    void stopAktivieren(bool aktiv) override;
    std::int32_t uhr() override;
    void piep() override;

private:
    void tagesart(std::int16_t n);
    void ausgeben(const char* text, const char* SchriftArt, std::int16_t SchriftGroesse,
                  std::int16_t posx, std::int16_t posy);
    // The number in decimal, followed by `nachsatz`.
    void zahlAusgeben(const char* nachsatz, std::int16_t Ausgabe, const char* SchriftArt,
                      std::int16_t SchriftGroesse, std::int16_t posx, std::int16_t posy);
    void dauerSchreiben();

    Rechenkern rechenkern;
    std::unique_ptr<TBitmap> Bild1, Bild2, Bild3, Bild4;
    std::unique_ptr<TFont> pFont;
    TEdit* eing1 = nullptr;
    TListBox* quelle = nullptr;
    TButton* start = nullptr;
    TButton* stop = nullptr;
    std::unique_ptr<TDialog> kasten1;
};
