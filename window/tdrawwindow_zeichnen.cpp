/*
 * Lays out, paints and reads the figures of a recalculation. `setzen` turns the values into placed
 * pieces of text, `zeigen` compares two such sets and asks Qt for the rows that differ, and
 * `paintEvent` draws the picture, lines and figures from `gesetzt`. The texts and boxes for
 * copying and for assistive technology come from the same state and layout, so they agree with
 * what is painted.
 */
#include <QPaintEvent>
#include <QPainter>
#include <cstdlib>

#include "anordnung.h"
#include "tarifbild.h"
#include "tdrawwindow.h"

const schriften::Schrift& TDrawWindow::schriftFuer(const char* SchriftArt,
                                                   std::int16_t SchriftGroesse) {
    // One font at a time; a text in the face and height of the last one keeps it.
    if (!pFont || !pFont->gleich(SchriftArt, SchriftGroesse)) {
        // On the first call there is nothing to delete, and deleting null does nothing. A
        // reference from an earlier call should not be kept across a change of font.
        delete pFont;
        pFont = new TFont(SchriftArt, SchriftGroesse, this);
    }
    return pFont->schrift();
}

void TDrawWindow::Text(QPainter& p, const QString& Ausgabe, const char* SchriftArt,
                       std::int16_t SchriftGroesse, std::int16_t posx, std::int16_t posy) {
    // Black on an opaque white cell, as wide as the text advances.
    const schriften::Schrift& s = schriftFuer(SchriftArt, SchriftGroesse);
    p.fillRect(QRect(posx, posy, satz.breite(Ausgabe), s.zellhoehe), Qt::white);
    p.setFont(s.font);
    p.setPen(Qt::black);
    // `posy` is the top of the cell, while drawText wants the baseline, hence the ascent added.
    p.drawText(QPoint(posx, posy + s.oberlaenge), Ausgabe);
}

void TDrawWindow::zeichnen(QPainter& p, const std::vector<Stueck>& stuecke) {
    for (const Stueck& s : stuecke) {
        Text(p, s.text, figurenSchrift, figurenGroesse, static_cast<std::int16_t>(s.zelle.x()),
             static_cast<std::int16_t>(s.zelle.y()));
    }
}

void TDrawWindow::Linie(QPainter& p, int x1, int y1, int x2, int y2) {
    // One pixel wide, the end point left out.
    if (x1 == x2 || y1 == y2) {
        // The signs of the direction pull the end back by one pixel: from (10,5) to (14,5) the
        // columns 10 to 13 are filled. Two equal points paint nothing.
        const int dx = (x2 > x1) - (x2 < x1);
        const int dy = (y2 > y1) - (y2 < y1);
        if (dx || dy) {
            p.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - dx, y2 - dy)).normalized(), Qt::black);
        }
        return;
    }
    int x = x1, y = y1;
    const int dx = std::abs(x2 - x), sx = x < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y), sy = y < y2 ? 1 : -1;
    // Bresenham's method, with `dy` kept negative. From (0,0) to (3,1) the error starts at 3 - 1 =
    // 2 and the pixels are (0,0), (1,0) and (2,1).
    int fehler = dx + dy;
    while (x != x2 || y != y2) {
        p.fillRect(QRect(x, y, 1, 1), Qt::black);
        // Taken once for both tests: the step in x changes `fehler`, and the test for y must still
        // see the old value. Both steps together make a diagonal one.
        const int f2 = 2 * fehler;
        if (f2 >= dy) {
            fehler += dy;
            x += sx;
        }
        if (f2 <= dx) {
            fehler += dx;
            y += sy;
        }
    }
}

void TDrawWindow::Einheiten(QPainter& p, const QRegion& bereich) {
    // In the version drawn for the screen's density, its pixels unsmoothed.
    tarifbildMalen(p, anordnung::bildEcke, gesetzt.anzeige.bild, devicePixelRatioF(),
                   bereich.boundingRect());
}

void TDrawWindow::Paint(QPainter& p, const QRegion& bereich) {
    // What lies outside the region asked for is left out.
    if (bereich.intersects(QRect(anordnung::bildEcke, anordnung::bildGroesse))) {
        Einheiten(p, bereich);
    }
    // The lines are not tested against the region, as Qt clips the painter to it during a paint
    // event. They follow the picture and so lie on top of it.
    for (const auto& l : anordnung::linien) {
        Linie(p, l.von.x(), l.von.y(), l.bis.x(), l.bis.y());
    }
    for (const auto* stuecke : {&gesetzt.kosten, &gesetzt.stoppuhrKosten, &gesetzt.stoppuhrZeit}) {
        if (bereich.intersects(Figurensatz::umriss(*stuecke))) {
            zeichnen(p, *stuecke);
        }
    }
}

void TDrawWindow::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // Wipes the old figures before the new ones are drawn.
    p.fillRect(e->rect(), Qt::white);
    Paint(p, e->region());
}

TDrawWindow::Satz TDrawWindow::setzen(const Anzeige& a) {
    Satz s{a, satz.geld(a.kosten, anordnung::kosten), {}, {}};
    // Until the stopwatch has run its two rows stay empty vectors, which paint nothing.
    if (a.stoppuhr) {
        s.stoppuhrKosten = satz.geld(a.stoppuhrKosten, anordnung::stoppuhrKosten);
        s.stoppuhrZeit = satz.zeit(a.minuten, a.sekunden);
    }
    return s;
}

void TDrawWindow::zeigen(const Satz& vorher, const Satz& jetzt) {
    const Anzeige& v = vorher.anzeige;
    const Anzeige& j = jetzt.anzeige;
    // The rows whose figures changed, their whole boxes: what stood there goes too.
    QRegion neu;
    const auto zeile = [&](const anordnung::Zeile& z, const std::vector<Stueck>& a,
                           const std::vector<Stueck>& b) {
        neu += satz.kasten(z).united(Figurensatz::umriss(a)).united(Figurensatz::umriss(b));
    };
    if (v.bild != j.bild) {
        neu += QRect(anordnung::bildEcke, anordnung::bildGroesse);
    }
    const bool kosten = v.kosten != j.kosten;
    // `stoppuhr` itself counts as a change, since the figures appear or go with it even when the
    // values are equal.
    const bool stoppuhrKosten = v.stoppuhr != j.stoppuhr || v.stoppuhrKosten != j.stoppuhrKosten;
    const bool stoppuhrZeit =
        v.stoppuhr != j.stoppuhr || v.minuten != j.minuten || v.sekunden != j.sekunden;
    if (kosten) {
        zeile(anordnung::kosten, vorher.kosten, jetzt.kosten);
    }
    if (stoppuhrKosten) {
        zeile(anordnung::stoppuhrKosten, vorher.stoppuhrKosten, jetzt.stoppuhrKosten);
    }
    if (stoppuhrZeit) {
        zeile(anordnung::stoppuhrZeit, vorher.stoppuhrZeit, jetzt.stoppuhrZeit);
    }
    if (neu.isEmpty()) {
        return;
    }
    // The readable rows follow the figures; a new picture alone changes none of them.
    if (kosten || stoppuhrKosten || stoppuhrZeit) {
        zugang.vormerken();
    }
    // repaint() runs paintEvent before it returns, and that paints from `gesetzt`, so `gesetzt`
    // must already hold the new figures here. update() only queues the region.
    if (imSchritt) {
        repaint(neu);
    } else {
        update(neu);
    }
}

QString TDrawWindow::kostenText() const {
    return QString::fromStdString(geldanzeige::text(gesetzt.anzeige.kosten));
}

QString TDrawWindow::stoppuhrText() const {
    const Anzeige& a = gesetzt.anzeige;
    // The `::` is needed: within the class the plain name finds this method, not the free
    // function.
    return a.stoppuhr ? QString::fromStdString(::stoppuhrText(a)) : QString();
}

QRect TDrawWindow::kostenBereich() const {
    return satz.kasten(anordnung::kosten);
}

QRect TDrawWindow::stoppuhrBereich() const {
    // The union is the rectangle around both boxes, so a point between them counts as the
    // stopwatch's too.
    return satz.kasten(anordnung::stoppuhrKosten) | satz.kasten(anordnung::stoppuhrZeit);
}

Zugang::Zeilen TDrawWindow::lesezeilen() {
    const Anzeige& a = gesetzt.anzeige;
    const auto zeile = [](const std::vector<Stueck>& s, QString text) {
        return Zugang::Zeile{std::move(text), Figurensatz::umriss(s)};
    };
    // The stopwatch's rows keep their default state until it has run.
    Zugang::Zeilen z;
    z.kosten = zeile(gesetzt.kosten, kostenText());
    if (a.stoppuhr) {
        z.stoppuhrKosten = zeile(gesetzt.stoppuhrKosten,
                                 QString::fromStdString(geldanzeige::text(a.stoppuhrKosten)));
        z.stoppuhrZeit = zeile(gesetzt.stoppuhrZeit, QString::fromStdString(zeitText(a)));
    }
    return z;
}
