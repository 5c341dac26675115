/*
 * Fixes the main window's layout as constant tables and derives a little from them. The rectangle
 * of the picture's visible part is computed from the constants on each call, and the two lookups
 * scan the control table from its start, handing out pointers into it that stay valid while the
 * program runs.
 */
#include "anordnung.h"

namespace anordnung {

const Zeile kosten{384, 505, 386, 384, 5};
const Zeile stoppuhrKosten{510, 650, 380, 530, 1};
const Zeile stoppuhrZeit{510, 650, 405, 510, 0};
const std::int16_t minutenSpalte = 515, sekundenSpalte = 595;

const QSize aussenGroesse{640, 480};
const QSize kleinsterInnenraum{632, 453};

const QPoint bildEcke{-5, -5};
const QSize bildGroesse{509, 328};

// The picture spans x -5 to 503 and y -5 to 322, so the cut leaves 504 by 323 pixels at (0, 0).
QRect sichtbaresBild() {
    return QRect(bildEcke, bildGroesse) & QRect(QPoint(0, 0), kleinsterInnenraum);
}

const std::array<Strecke, 5> linien = {{
    {{505, 366}, {505, 480}},
    {{505, 366}, {532, 366}},
    {{597, 366}, {650, 366}},
    {{0, 480}, {650, 480}},
    {{650, 480}, {650, 0}},
}};

// The last number counts rows from 1: the field's 8 is "Dauer in Minuten: ", the list's 17
// "Uhrzeit". A row put in or moved above them shifts these numbers.
const std::array<Steuerelement, 22> steuerelemente = {{
    {Art::Knopf, 102, "Info", {520, 20, 100, 60}, 0},
    {Art::Knopf, 118, "Begriffe", {520, 100, 100, 60}, 0},
    {Art::Knopf, 108, "Ende", {520, 260, 100, 60}, 0},
    {Art::Radio, kennung::werktage, "Werktage", {10, 334, 100, 20}, 0},
    {Art::Radio, 104, "Sa./So.", {115, 334, 80, 20}, 0},
    {Art::Radio, 105, "Feiertage, 24.12-26.12, 1.1", {200, 334, 200, 20}, 0},
    {Art::Radio, 106, "Werktage v. 27.12-30.12", {420, 334, 176, 20}, 0},
    {Art::Text, -1, "Dauer in Minuten: ", {10, 366, 90, 55}, 0},
    {Art::Text, -1, "max. 545 ", {10, 395, 90, 15}, 0},
    {Art::Feld, kennung::dauer, "", {92, 370, 50, 25}, 8},
    {Art::Knopf, 119, "-", {92, 399, 20, 20}, 0},
    {Art::Knopf, 120, "+", {122, 399, 20, 20}, 0},
    {Art::Radio, 111, "City", {160, 366, 120, 20}, 0},
    {Art::Radio, 112, "Region 50", {160, 387, 120, 20}, 0},
    {Art::Radio, 113, "Region 200", {160, 408, 120, 20}, 0},
    {Art::Radio, 114, "Fern", {160, 428, 120, 20}, 0},
    {Art::Text, -1, "Uhrzeit", {302, 366, 100, 19}, 0},
    {Art::Text, -1, "Kosten", {420, 366, 50, 19}, 0},
    {Art::Text, -1, "Stoppuhr", {534, 360, 61, 19}, 0},
    {Art::Knopf, kennung::start, "Start", {510, 430, 50, 20}, 0},
    {Art::Knopf, kennung::stop, "Stop", {570, 430, 50, 20}, 0},
    {Art::Liste, kennung::zeitfenster, nullptr, {282, 386, 100, 50}, 17},
}};

// Holds every control except the five labels, whose identifier is -1.
const std::array<int, 17> tabfolge = {103, 104, 105, 106, 110, 119, 120, 111, 112,
                                      113, 114, 115, 109, 116, 102, 118, 108};

const Steuerelement* mitId(int id) {
    for (const auto& s : steuerelemente) {
        if (s.id == id) {
            return &s;
        }
    }
    return nullptr;
}

// The match is exact, trailing blanks included. The list's null text must be skipped before the
// comparison.
const Steuerelement* mitText(std::string_view text) {
    for (const auto& s : steuerelemente) {
        if (s.text && s.text == text) {
            return &s;
        }
    }
    return nullptr;
}

} // namespace anordnung
