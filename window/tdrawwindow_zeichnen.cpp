#include <QPaintEvent>
#include <QPainter>
#include <cstring>
#include <string>

#include "tdrawwindow.h"

void TDrawWindow::ausgeben(std::string_view text, const char* SchriftArt,
                           std::int16_t SchriftGroesse, std::int16_t posx, std::int16_t posy) {
    // One font at a time; a text in the face and height of the last one keeps it.
    if (!pFont || !pFont->gleich(SchriftArt, SchriftGroesse)) {
        pFont.reset();
        pFont = std::make_unique<TFont>(SchriftArt, SchriftGroesse);
    }
    zeigen(flaeche().text(QPoint(posx, posy), text, pFont->schrift()));
}

void TDrawWindow::Text(const char* Ausgabe, const char* SchriftArt, std::int16_t SchriftGroesse,
                       std::int16_t posx, std::int16_t posy) {
    // At most 80 characters, as the text buffer holds them.
    const char* quelle = Ausgabe ? Ausgabe : "";
    ausgeben(std::string_view(quelle, strnlen(quelle, 80)), SchriftArt, SchriftGroesse, posx, posy);
}

void TDrawWindow::zahlAusgeben(const char* nachsatz, std::int16_t Ausgabe, const char* SchriftArt,
                               std::int16_t SchriftGroesse, std::int16_t posx, std::int16_t posy) {
    ausgeben(std::to_string(Ausgabe) + nachsatz, SchriftArt, SchriftGroesse, posx, posy);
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
    zeigen(flaeche().linie(QPoint(x1, y1), QPoint(x2, y2)));
}

void TDrawWindow::Einheiten() {
    const QImage* bilder[] = {&Bild1, &Bild2, &Bild3, &Bild4};
    const std::int16_t bild = rechenkern.zustand().bild;
    if (bild < 1 || bild > 4 || bilder[bild - 1]->isNull()) {
        return;
    }
    zeigen(flaeche().bild(QPoint(-5, -5), *bilder[bild - 1]));
}

void TDrawWindow::Paint() {
    Einheiten();
    Linie(505, 366, 505, 480);
    Linie(505, 366, 532, 366);
    Linie(597, 366, 650, 366);
    Linie(0, 480, 650, 480);
    Linie(650, 480, 650, 0);
    rechenkern.kostenZeichnen();
}

Zeichenflaeche& TDrawWindow::flaeche() {
    // Made anew for a larger window or another pixel ratio; then everything is drawn afresh.
    const QSize bisher = flaeche_.groesse();
    const qreal verhaeltnis = devicePixelRatioF();
    if (flaeche_.bildDaten().isNull() || width() > bisher.width() || height() > bisher.height() ||
        flaeche_.bildDaten().devicePixelRatio() != verhaeltnis) {
        flaeche_.neu(size().expandedTo(bisher), verhaeltnis);
        ungueltig = true;
        update();
    }
    return flaeche_;
}

void TDrawWindow::zeigen(const QRect& r) {
    zugang.vormerken();
    if (!imMalen && !r.isEmpty()) {
        update(r);
    }
}

void TDrawWindow::neuMalen() {
    ungueltig = true;
    update();
}

void TDrawWindow::paintEvent(QPaintEvent* e) {
    Zeichenflaeche& f = flaeche();
    if (ungueltig) {
        ungueltig = false;
        f.weiss();
        imMalen = true;
        Paint();
        imMalen = false;
        zugang.vormerken();
        if (e->rect() != rect()) {
            update();
        }
    }
    QPainter p(this);
    p.setClipRect(e->rect());
    p.drawImage(QPoint(0, 0), f.bildDaten());
}
