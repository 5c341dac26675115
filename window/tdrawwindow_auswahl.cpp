#include <cstdio>

#include "tariftabelle.h"
#include "tdrawwindow.h"

void TDrawWindow::tagesart(std::int16_t n) {
    handeln([this, n] {
        rechenkern.tagesart(n);
        quelle->ClearList();
        for (const auto& fenster : tarif::zeitfenster(n)) {
            quelle->AddString(QString::fromUtf8(fenster.label));
        }
        // The new list from its first entry, wherever the old one was scrolled to; clearing it
        // left nothing chosen.
        quelle->scrollToTop();
    });
}

void TDrawWindow::CmB1() {
    tagesart(1);
}
void TDrawWindow::CmB2() {
    tagesart(2);
}
void TDrawWindow::CmB3() {
    tagesart(3);
}
void TDrawWindow::CmB4() {
    tagesart(4);
}

void TDrawWindow::zone(std::int16_t n) {
    handeln([this, n] { rechenkern.zone(n); });
}

void TDrawWindow::Zone1() {
    zone(1);
}
void TDrawWindow::Zone2() {
    zone(2);
}
void TDrawWindow::Zone3() {
    zone(3);
}
void TDrawWindow::Zone4() {
    zone(4);
}

void TDrawWindow::schritt(std::int16_t minuten) {
    handeln([this, minuten] {
        if (!rechenkern.dauerSchritt(minuten)) {
            return;
        }
        // As gcvt with 3 digits writes the minutes 0 to 545: %g at precision 3.
        char puffer[16];
        std::snprintf(puffer, sizeof puffer, "%.3g",
                      static_cast<double>(rechenkern.zustand().eingabe_in_zahl));
        eing1->setText(QString::fromLatin1(puffer));
    });
}

void TDrawWindow::CmMinus() {
    schritt(-1);
}

void TDrawWindow::CmPlus() {
    schritt(1);
}
