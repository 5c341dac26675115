#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <string>

#include "tarifbild.h"
#include "tdrawwindow.h"

const schriften::Schrift& TDrawWindow::schriftFuer(const char* SchriftArt,
                                                   std::int16_t SchriftGroesse) {
    // One font at a time; a text in the face and height of the last one keeps it.
    if (!pFont || !pFont->gleich(SchriftArt, SchriftGroesse)) {
        pFont.reset();
        pFont = std::make_unique<TFont>(SchriftArt, SchriftGroesse);
    }
    return pFont->schrift();
}

void TDrawWindow::ausgeben(std::string_view text, const char* SchriftArt,
                           std::int16_t SchriftGroesse, std::int16_t posx, std::int16_t posy) {
    zeigen(flaeche().text(QPoint(posx, posy), text, schriftFuer(SchriftArt, SchriftGroesse)));
}

std::int16_t TDrawWindow::Breite(const char* Ausgabe, const char* SchriftArt,
                                 std::int16_t SchriftGroesse) {
    const char* quelle = Ausgabe ? Ausgabe : "";
    const int breite = flaeche().breite(std::string_view(quelle, strnlen(quelle, 80)),
                                        schriftFuer(SchriftArt, SchriftGroesse));
    return static_cast<std::int16_t>(std::min(breite, 32767));
}

void TDrawWindow::Weiss(std::int16_t links, std::int16_t rechts, const char* SchriftArt,
                        std::int16_t SchriftGroesse, std::int16_t posy) {
    const int hoehe = schriftFuer(SchriftArt, SchriftGroesse).zellhoehe;
    zeigen(flaeche().weiss(QRect(QPoint(links, posy), QPoint(rechts - 1, posy + hoehe - 1))));
}

void TDrawWindow::Text(const char* Ausgabe, const char* SchriftArt, std::int16_t SchriftGroesse,
                       std::int16_t posx, std::int16_t posy) {
    // At most 80 characters, as the text buffer holds them.
    const char* quelle = Ausgabe ? Ausgabe : "";
    ausgeben(std::string_view(quelle, strnlen(quelle, 80)), SchriftArt, SchriftGroesse, posx, posy);
}

void TDrawWindow::zahlAusgeben(const char* nachsatz, std::int32_t Ausgabe, const char* SchriftArt,
                               std::int16_t SchriftGroesse, std::int16_t posx, std::int16_t posy) {
    ausgeben(std::to_string(Ausgabe) + nachsatz, SchriftArt, SchriftGroesse, posx, posy);
}

void TDrawWindow::Text2(std::int32_t Ausgabe, const char* SchriftArt, std::int16_t SchriftGroesse,
                        std::int16_t posx, std::int16_t posy) {
    zahlAusgeben(",", Ausgabe, SchriftArt, SchriftGroesse, posx, posy);
}

void TDrawWindow::Text3(std::int16_t Ausgabe, const char* SchriftArt, std::int16_t SchriftGroesse,
                        std::int16_t posx, std::int16_t posy) {
    zahlAusgeben(" DM", Ausgabe, SchriftArt, SchriftGroesse, posx, posy);
}

void TDrawWindow::Text4(std::int32_t Ausgabe, const char* SchriftArt, std::int16_t SchriftGroesse,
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
    // In the version drawn for the surface's density.
    const QImage bild =
        tarifbild(rechenkern.zustand().bild, flaeche().bildDaten().devicePixelRatio());
    if (!bild.isNull()) {
        zeigen(flaeche().bild(QPoint(-5, -5), bild));
    }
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
    if (imMalen || r.isEmpty()) {
        return;
    }
    if (imSchritt) {
        offen += r;
    } else {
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
        // The stopwatch's figures come back with the step that follows.
        QMetaObject::invokeMethod(this, &TDrawWindow::aktualisieren, Qt::QueuedConnection);
    }
    QPainter p(this);
    p.setClipRect(e->rect());
    p.drawImage(QPoint(0, 0), f.bildDaten());
}
