/*
 * Sets amounts and times as pieces of text with pixel cells. Every cell gets its width from
 * `breite`, which keeps measured advances in a cache, and its height from the font's cell height.
 * `geld` and `zeit` place the pieces; `umriss` and `zeilenflaeche` give the rectangles used for
 * them and for their row.
 */
#include "figuren.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

int Figurensatz::breite(const QString& text) {
    constexpr std::size_t hoechstens = 256;
    // Emptied before the lookup, so the entry returned below is never the one cleared.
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
    // Measured before `text` is moved into the piece.
    const int w = breite(text);
    return {std::move(text), QRect(x, y, w, schrift.zellhoehe)};
}

std::vector<Stueck> Figurensatz::geld(geldanzeige::Betrag b, const anordnung::Zeile& zeile) {
    // The amount as it reads, cut after its comma; a Pfennig figure below ten has its "0" set
    // on its own.
    const QString ganz = QString::fromStdString(geldanzeige::text(b));
    // For "16,68 DM" this is 3: `dm` becomes "16," and the rest "68 DM". `dmBreite` leaves the
    // comma out, so the comma itself starts at `komma`.
    const qsizetype nachKomma = ganz.indexOf(',') + 1;
    const QString dm = ganz.left(nachKomma);
    const int dmBreite = breite(dm.chopped(1));
    // A figure longer than the column pushes the comma right rather than out of the box.
    const int komma =
        std::max(zeile.dmSpalte + zeile.dmStellen * breite("0"), zeile.links + dmBreite);
    std::vector<Stueck> s;
    s.push_back(stueck(dm, komma - dmBreite, zeile.y));
    int x = komma + breite(",");
    QString pfennig = ganz.mid(nachKomma);
    if (b.pfennig >= 0 && b.pfennig < 10) {
        s.push_back(stueck(pfennig.left(1), x, zeile.y));
        // With 5 Pfennig, "05 DM" becomes "0" and "5 DM", the second starting where the cell of
        // the first ends.
        x += s.back().zelle.width();
        pfennig.remove(0, 1);
    }
    s.push_back(stueck(pfennig, x, zeile.y));
    return s;
}

std::vector<Stueck> Figurensatz::zeit(std::int32_t minuten, std::int16_t sekunden) {
    const int y = anordnung::stoppuhrZeit.y;
    return {stueck(QString::number(minuten) + " M.", anordnung::minutenSpalte, y),
            stueck(QString::number(sekunden) + " S.", anordnung::sekundenSpalte, y)};
}

QRect Figurensatz::umriss(const std::vector<Stueck>& stuecke) {
    // Starts as a null rectangle, which a union ignores; no pieces give a null result.
    QRect r;
    for (const auto& s : stuecke) {
        r |= s.zelle;
    }
    return r;
}

QRect Figurensatz::zeilenflaeche(const anordnung::Zeile& zeile) const {
    return QRect(zeile.links, zeile.y, zeile.rechts - zeile.links, schrift.zellhoehe);
}
