/*
 * Sets money and time figures as pieces of text with pixel cells, ready to be placed and drawn.
 * Every cell's width comes from one measuring method with a bounded cache.
 */
#include "figuren.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

int Figurensatz::breite(const QString& text) {
    constexpr std::size_t hoechstens = 256;
    // Emptied before the insertion, so the iterator taken below stays valid.
    if (breiten.size() >= hoechstens) {
        breiten.clear();
    }
    const auto [it, neu] = breiten.try_emplace(text, 0);
    if (neu) {
        const qreal w = QFontMetricsF(schrift.font).horizontalAdvance(text);
        it->second = static_cast<int>(std::min<qreal>(std::ceil(w), 32767));
    }
    return it->second;
}

Stueck Figurensatz::stueck(QString text, int x, int y) {
    // Measured before the text is moved into the result.
    const int w = breite(text);
    return {std::move(text), QRect(x, y, w, schrift.zellhoehe)};
}

std::vector<Stueck> Figurensatz::geld(geldanzeige::Betrag b, const anordnung::Zeile& zeile) {
    const QString dm = QString::number(b.dm) + ',';
    const int dmBreite = breite(QString::number(b.dm));
    // A figure longer than the column pushes the comma right rather than out of the box.
    const int komma =
        std::max(zeile.dmSpalte + zeile.dmStellen * breite("0"), zeile.links + dmBreite);
    std::vector<Stueck> s;
    s.push_back(stueck(dm, komma - dmBreite, zeile.y));
    int x = komma + breite(",");
    // Pfennig below ten get a zero as a piece of its own: 5 DM and 5 Pfennig read "5,05 DM".
    if (b.pfennig >= 0 && b.pfennig < 10) {
        s.push_back(stueck("0", x, zeile.y));
        x += s.back().zelle.width();
    }
    s.push_back(stueck(QString::number(b.pfennig) + " DM", x, zeile.y));
    return s;
}

std::vector<Stueck> Figurensatz::zeit(std::int32_t minuten, std::int16_t sekunden) {
    const int y = anordnung::stoppuhrZeit.y;
    return {stueck(QString::number(minuten) + " M.", anordnung::minutenSpalte, y),
            stueck(QString::number(sekunden) + " S.", anordnung::sekundenSpalte, y)};
}

QRect Figurensatz::umriss(const std::vector<Stueck>& stuecke) {
    QRect r;
    for (const auto& s : stuecke) {
        // Uniting with a null rectangle gives the other one, so an empty list returns a null
        // rectangle.
        r |= s.zelle;
    }
    return r;
}

QRect Figurensatz::kasten(const anordnung::Zeile& zeile) const {
    return QRect(zeile.links, zeile.y, zeile.rechts - zeile.links, schrift.zellhoehe);
}
