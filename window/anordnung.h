#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Where everything stands in the main window's client area, in logical pixels from its top
// left: the controls, the picture, the frame lines and the rows of the figures. The window,
// its tests and the scripts that drive the program take their positions from here;
// anordnung.cpp holds the numbers.
namespace anordnung {

// A row of figures: its left and right edge (exclusive), its top, and the column of its amount:
// the comma stands `dmStellen` digits right of `dmSpalte`, for every amount whose DM figure has
// no more digits; a longer one pushes it right, to keep its digits inside the row.
struct Zeile {
    std::int16_t links;
    std::int16_t rechts;
    std::int16_t y;
    std::int16_t dmSpalte;
    std::int16_t dmStellen;
};

// The cost of the entered duration, and the stopwatch's running cost and time inside its
// frame. The stopwatch's DM figure of one digit starts at its column, and its comma holds for
// every cost below 1000 DM; a run of more than a day, up to 51840,00 DM in 60 days, pushes it
// right.
extern const Zeile kosten;
extern const Zeile stoppuhrKosten;
extern const Zeile stoppuhrZeit;
// Columns of the minutes and the seconds on the stopwatch's time row.
extern const std::int16_t minutenSpalte, sekundenSpalte;

// The window's outer size, its frame's decorations included, and the least client area, which
// holds every control however wide the decorations are.
extern const QSize aussenGroesse;
extern const QSize kleinsterInnenraum;

// The tariff table's top left (it reaches past the client area's edges) and the size the
// window shows it at; the part of it inside the client area.
extern const QPoint bildEcke;
extern const QSize bildGroesse;
QRect sichtbaresBild();

// The frame lines, each from its start to its end, the end point left out.
struct Strecke {
    QPoint von, bis;
};
extern const std::array<Strecke, 5> linien;

// One control: what it is, its identifier, text and rectangle, and the label that names it for
// assistive technology (a row number of the table, 0 for none). A button's identifier is also
// its command's.
struct Steuerelement {
    enum class Art { Knopf, Radio, Text, Feld, Liste };
    Art art;
    int id;
    const char* text;
    QRect rechteck;
    std::size_t beschriftung;
};

using Art = Steuerelement::Art;

// The identifiers of the controls the program works with by name: the first day type, the
// stopwatch's buttons, the duration field and the list of time windows.
namespace kennung {
inline constexpr int werktage = 103;
inline constexpr int start = 109;
inline constexpr int dauer = 110;
inline constexpr int zeitfenster = 115;
inline constexpr int stop = 116;
} // namespace kennung

// The controls in the order they are made. Radio buttons made one after another form one group
// with one check mark.
extern const std::array<Steuerelement, 22> steuerelemente;

// The order of Tab stops, by control identifier: the request as it is read (day types,
// duration, "-", "+", zones, time windows), then the stopwatch and the other buttons.
extern const std::array<int, 17> tabfolge;

// The row of the control with identifier `id`, or with the text `text`; null for none.
const Steuerelement* mitId(int id);
const Steuerelement* mitText(std::string_view text);

} // namespace anordnung
