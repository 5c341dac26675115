#include <algorithm>
#include <charconv>
#include <cstring>

#include "tdrawwindow.h"

void TDrawWindow::ausgeben(const char* text, const char* SchriftArt, std::int16_t SchriftGroesse,
                           std::int16_t posx, std::int16_t posy) {
    // One font at a time; a text in the face and height of the last one keeps it.
    if (!pFont || !pFont->gleich(SchriftArt, SchriftGroesse)) {
        pFont.reset();
        pFont = std::make_unique<TFont>(SchriftArt, SchriftGroesse, 0, 0, 0, 400, 0, 0, 0, 0, 1, 0,
                                        0, 0);
    }
    TClientDC dc(*this);
    dc.SelectObject(*pFont);
    dc.TextOut(posx, posy, text, -1);
}

void TDrawWindow::Text(const char* Ausgabe, const char* SchriftArt, std::int16_t SchriftGroesse,
                       std::int16_t posx, std::int16_t posy) {
    // The text as the 81-character buffer holds it: at most 80 characters.
    char puffer[81];
    const char* quelle = Ausgabe ? Ausgabe : "";
    const std::size_t laenge = strnlen(quelle, 80);
    std::memcpy(puffer, quelle, laenge);
    puffer[laenge] = '\0';
    ausgeben(puffer, SchriftArt, SchriftGroesse, posx, posy);
}

void TDrawWindow::zahlAusgeben(const char* nachsatz, std::int16_t Ausgabe, const char* SchriftArt,
                               std::int16_t SchriftGroesse, std::int16_t posx, std::int16_t posy) {
    // "%d" and the rest of the format, as wsprintf forms it; without printf on the tick's path.
    char puffer[81];
    char* ende = std::to_chars(puffer, puffer + 8, Ausgabe).ptr;
    const std::size_t rest = std::min(std::strlen(nachsatz), std::size_t(puffer + 80 - ende));
    std::memcpy(ende, nachsatz, rest);
    ende[rest] = '\0';
    ausgeben(puffer, SchriftArt, SchriftGroesse, posx, posy);
}

void TDrawWindow::Text2(std::int16_t Ausgabe, const char* SchriftArt, std::int16_t SchriftGroesse,
                        std::int16_t posx, std::int16_t posy) {
    zahlAusgeben(",", Ausgabe, SchriftArt, SchriftGroesse, posx, posy);
}

void TDrawWindow::Text3(std::int16_t Ausgabe, const char* SchriftArt, std::int16_t SchriftGroesse,
                        std::int16_t posx, std::int16_t posy) {
    zahlAusgeben(" DM", Ausgabe, SchriftArt, SchriftGroesse, posx, posy);
}

void TDrawWindow::Text4(std::int16_t Ausgabe, const char* SchriftArt, std::int16_t SchriftGroesse,
                        std::int16_t posx, std::int16_t posy) {
    zahlAusgeben(" M.", Ausgabe, SchriftArt, SchriftGroesse, posx, posy);
}

void TDrawWindow::Text5(std::int16_t Ausgabe, const char* SchriftArt, std::int16_t SchriftGroesse,
                        std::int16_t posx, std::int16_t posy) {
    zahlAusgeben(" S.", Ausgabe, SchriftArt, SchriftGroesse, posx, posy);
}

void TDrawWindow::Linie(int x1, int y1, int x2, int y2) {
    TClientDC dc(*this);
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

void TDrawWindow::Einheiten() {
    const TBitmap* bild = nullptr;
    switch (rechenkern.zustand().bild) {
    case 1:
        bild = Bild1.get();
        break;
    case 2:
        bild = Bild2.get();
        break;
    case 3:
        bild = Bild3.get();
        break;
    case 4:
        bild = Bild4.get();
        break;
    default:
        break;
    }
    if (!bild) {
        return;
    }
    TClientDC dc(*this);
    TMemoryDC speicher(dc);
    speicher.SelectObject(*bild);
    dc.BitBlt(-5, -5, bild->Width(), bild->Height(), speicher, 0, 0, SRCCOPY);
}

void TDrawWindow::Paint(TDC&, bool, TRect&) {
    Einheiten();
    Linie(505, 366, 505, 480);
    Linie(505, 366, 532, 366);
    Linie(597, 366, 650, 366);
    Linie(0, 480, 650, 480);
    Linie(650, 480, 650, 0);
    rechenkern.kostenZeichnen();
}
