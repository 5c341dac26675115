#pragma once

#include <QRect>
#include <QString>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "anordnung.h"
#include "geldanzeige.h"
#include "schriften.h"

// The face and cell height of every figure.
inline constexpr const char* figurenSchrift = "Times New Roman";
inline constexpr std::int16_t figurenGroesse = 20;

// How the figures are set in a row: each piece of text with its top left and its cell (the
// text's advance, rounded up to whole pixels, one character cell high).
struct Stueck {
    QString text;
    QRect zelle;
};

class Figurensatz {
public:
    explicit Figurensatz(const schriften::Schrift& schrift) : schrift(schrift) {}

    // An amount in the row `zeile`: the DM figure ends at the comma, whose column holds for
    // every figure of up to the row's digits, and the Pfennig follow right after it.
    std::vector<Stueck> geld(geldanzeige::Betrag b, const anordnung::Zeile& zeile);
    // The stopwatch's time: the minutes, then the seconds in their own column.
    std::vector<Stueck> zeit(std::int32_t minuten, std::int16_t sekunden);

    // The cells of `stuecke` together.
    static QRect umriss(const std::vector<Stueck>& stuecke);
    // The row's box, one character cell high.
    QRect zeilenflaeche(const anordnung::Zeile& zeile) const;

    int breite(const QString& text);

private:
    Stueck stueck(QString text, int x, int y);

    const schriften::Schrift& schrift;
    // The same few figures come on every recalculation.
    std::unordered_map<QString, int> breiten;
};
