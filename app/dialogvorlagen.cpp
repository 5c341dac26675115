/*
 * Holds the fixed texts and geometry of the program's dialogs as constant tables and finds a
 * template by its resource number. Each template joins a title, a position and a size to one table
 * of elements, measured in dialog units, not pixels. Every table starts with the OK button, and
 * the tests expect a dialog's widgets in the order of its table. TDrawApp hands the lookup
 * function itself to the drawing window, which can then fetch templates by number.
 */
#include "dialogvorlagen.h"

namespace dialogvorlagen {
namespace {

using Art = Dialogelement::Art;

// Text rows lie 8 units apart, paragraphs 16, so y = 72 is followed by 88. A text may be longer
// than its box: only the words from its start that fit are shown, so one entry can end with "in
// Minuten" and the next begin with "Minuten". Widening a box can therefore make words appear
// twice.
constexpr Dialogelement informationElemente[] = {
    {Art::OkKnopf, 1, 80, 192, 120, 30, "OK"},
    {Art::Textzeile, -1, 4, 8, 252, 8,
     "In der Tabelle sehen Sie jeweils eine Übersicht, wie teuer ein Gespräch zu "},
    {Art::Textzeile, -1, 4, 16, 228, 8,
     "einer bestimmten Tageszeit in den verschiedene Regionen ist."},
    {Art::Textzeile, -1, 4, 32, 248, 8,
     "Mit Hilfe der 4 Knöpfe unterhalb der Tabelle können Sie bestimmen, an wel-"},
    {Art::Textzeile, -1, 4, 40, 252, 8,
     "chen Wochentagen Sie telefonieren wollen. Klicken Sie auf das Eingabefeld,"},
    {Art::Textzeile, -1, 4, 48, 252, 8,
     "daß sich neben \"Eingabe in Min.\" befindet, um dort die Gesprächsdauer in Minuten"},
    {Art::Textzeile, -1, 4, 56, 256, 8,
     "Minuten einzugeben. Jetzt wählen Sie die Region aus (siehe Begriffe-Schalter)"},
    {Art::Textzeile, -1, 4, 64, 252, 8,
     "und danach die Uhrzeit, zu der Sie telefonieren wollen. Der Preis wird dann unter"},
    {Art::Textzeile, -1, 4, 72, 124, 8, "unter Kosten ausgegeben."},
    {Art::Textzeile, -1, 5, 88, 152, 8, "Die Stoppuhr hat folgende Bedeutung:"},
    {Art::Textzeile, -1, 4, 104, 252, 8,
     "Sie berechnet nach Drücken des Start-Schalters die anfallenden Gebühren in "
     "Abhängigkeit von d"},
    {Art::Textzeile, -1, 4, 112, 248, 8,
     "Abhängigkeit von der Länge der Zeit. Haben Sie beispielsweise 12 Minuten mit einem"},
    {Art::Textzeile, -1, 4, 120, 252, 8,
     "telefoniert und das Programm im Hintergrund laufen lassen, sehen Sie jetzt die "
     "Gesprächs-"},
    {Art::Textzeile, -1, 4, 128, 216, 8, "die Gesprächkosten und die Gesprächslänge."},
    {Art::Textzeile, -1, 4, 136, 252, 8,
     "Wollen Sie aber nicht länger, als eine gewisse Zeit telefonieren, geben Sie die"},
    {Art::Textzeile, -1, 4, 144, 248, 8,
     "die maximale Länge ihres Gesprächs wieder im Eingabefeld ein. Nach Überschreiten"},
    {Art::Textzeile, -1, 5, 152, 244, 8,
     "Überschreiten diese Limits, werden einige Warntöne ausgegeben. "},
    {Art::Textzeile, -1, 4, 160, 244, 8,
     "WICHTIG ist jedoch, daß bei diesen Aktionen das Programm STÄNDIG IM"},
    {Art::Textzeile, -1, 5, 168, 248, 8, "HINTERGRUND MITLÄUFT."},
    {Art::Symbol, 101, 8, 200, 18, 20, nullptr, 3},
};

// Below the heading stand two columns: terms at x = 18, at most 40 wide and so ending by 58, and
// explanations at x = 68. A term is level with the first line of its explanation; further lines
// follow 10 units lower, as for Region 200 at y = 85, 95 and 105.
constexpr Dialogelement begriffeElemente[] = {
    {Art::OkKnopf, 1, 96, 168, 92, 30, "OK"},
    {Art::Textzeile, -1, 20, 8, 95, 9, "Was bedeutet eigentlich?"},
    {Art::Textzeile, -1, 18, 35, 20, 8, "City"},
    {Art::Textzeile, -1, 68, 35, 190, 8,
     "Hiermit ist der Ortsnetzbereich und Nahbereich bis 20 km,"},
    {Art::Textzeile, -1, 68, 45, 160, 8, "im Grenz- und Küstenbereich bis 30 km gemeint."},
    {Art::Textzeile, -1, 18, 65, 40, 8, "Region 50"},
    {Art::Textzeile, -1, 68, 65, 190, 8, "Das ist der Ortsnetzbereich in einem Umkreis von 50 km."},
    {Art::Textzeile, -1, 18, 85, 40, 8, "Region 200"},
    {Art::Textzeile, -1, 68, 85, 190, 8, "Dazu zählen Ortznetzbereiche in einem Umkreis von 200"},
    {Art::Textzeile, -1, 68, 95, 170, 8, "km. Verbindungen zwischen Berlin und Bonn zählen "},
    {Art::Textzeile, -1, 68, 105, 130, 10, "ebenfalls zu diesem Tarifbereich."},
    {Art::Textzeile, -1, 18, 125, 16, 8, "Fern"},
    {Art::Textzeile, -1, 68, 125, 180, 8, "Hiermit sind die Ortsnetzbereiche, die mehr als 200 km"},
    {Art::Textzeile, -1, 68, 135, 95, 8, "entfernt sind, gemeint."},
    {Art::Symbol, 101, 8, 176, 18, 20, nullptr, 3},
};

// The heading is listed after the body although it stands above it, at y = 7: coordinates place an
// element, not its rank. It spans x = 44 to 146, between the symbols at 4 and 172.
constexpr Dialogelement willkommenElemente[] = {
    {Art::OkKnopf, 1, 12, 176, 50, 26, "OK"},
    {Art::Textzeile, -1, 4, 28, 180, 8, "Sie haben mit der Maus an der richtigen Stelle geklickt"},
    {Art::Textzeile, -1, 4, 36, 188, 8, "und haben nun dieses wundervolle Programm gestartet."},
    {Art::Textzeile, -1, 4, 44, 180, 8, "Sie werden von diesem Programm wahrlich begeistert"},
    {Art::Textzeile, -1, 4, 52, 184, 8, "sein. Es bringt Übersicht ins Tarifchaos der Telekom."},
    {Art::Textzeile, -1, 44, 7, 102, 8, "!!! Herzlichen Glückwunsch !!!"},
    {Art::Symbol, 3, 4, 4, 18, 20, nullptr, 3},
    {Art::Symbol, 101, 172, 4, 18, 20, nullptr, 3},
};

} // namespace

// A const at namespace scope has internal linkage by default; the extern declarations in the
// included header are what make these templates visible to other files.
const Dialogvorlage information = {"Information", 91, 19, 258, 226, informationElemente};
// The welcome opens before there is a main window, so 92, 53 count from the screen's corner; the
// information's 91, 19 count from the client area.
const Dialogvorlage willkommen = {
    "Telefontarife ab 1. Juli 1996", 92, 53, 194, 206, willkommenElemente};
const Dialogvorlage begriffe = {"Begriffe", 77, 33, 271, 204, begriffeElemente};

// The result points to a constant of static lifetime, so the caller must not free it. The numbers
// have a gap: 2 yields null like 99 does, and a dialog built on null returns -1 from Execute().
const Dialogvorlage* vorlage(int resId) {
    switch (resId) {
    case 1:
        return &information;
    case 3:
        return &willkommen;
    case 4:
        return &begriffe;
    default:
        return nullptr;
    }
}

} // namespace dialogvorlagen
