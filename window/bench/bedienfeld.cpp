// The yardstick for the program's peak memory: a bare Qt window of the same size with the same
// 22 controls and texts in Qt's default fonts and style, no timer, no pictures.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace {

struct Steuerelement {
    enum class Art { Knopf, Radio, Text, Feld, Liste };
    Art art;
    const char* text;
    QRect rechteck;
};

using Art = Steuerelement::Art;

const Steuerelement steuerelemente[] = {
    {Art::Knopf, "Info", {520, 20, 100, 60}},
    {Art::Knopf, "Begriffe", {520, 100, 100, 60}},
    {Art::Knopf, "Ende", {520, 260, 100, 60}},
    {Art::Radio, "Werktage", {10, 334, 100, 20}},
    {Art::Radio, "Sa./So.", {115, 334, 80, 20}},
    {Art::Radio, "Feiertage, 24.12-26.12, 1.1", {200, 334, 200, 20}},
    {Art::Radio, "Werktage v. 27.12-30.12", {420, 334, 176, 20}},
    {Art::Text, "Dauer in Minuten: ", {10, 366, 90, 55}},
    {Art::Text, "max. 545 ", {10, 395, 90, 15}},
    {Art::Feld, "30", {92, 370, 50, 25}},
    {Art::Knopf, "-", {92, 399, 20, 20}},
    {Art::Knopf, "+", {122, 399, 20, 20}},
    {Art::Radio, "City", {160, 366, 120, 20}},
    {Art::Radio, "Region 50", {160, 387, 120, 20}},
    {Art::Radio, "Region 200", {160, 408, 120, 20}},
    {Art::Radio, "Fern", {160, 428, 120, 20}},
    {Art::Text, "Uhrzeit", {302, 366, 100, 19}},
    {Art::Text, "Kosten", {420, 366, 50, 19}},
    {Art::Text, "Stoppuhr", {534, 360, 61, 19}},
    {Art::Knopf, "Start", {510, 430, 50, 20}},
    {Art::Knopf, "Stop", {570, 430, 50, 20}},
    {Art::Liste, nullptr, {282, 386, 100, 50}},
};

// The time windows of a working day, as the program lists them once Werktage is chosen.
const char* const zeitfenster[] = {"1) 9-12 Uhr", "2) 12-18 Uhr", "3) 18-21 Uhr",
                                   "4) 21-2 Uhr", "5) 2-5 Uhr",   "6) 5-9 Uhr"};

} // namespace

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    QWidget fenster;
    fenster.setWindowTitle("Bedienfeld");
    for (const Steuerelement& s : steuerelemente) {
        const QString text = QString::fromUtf8(s.text ? s.text : "");
        QWidget* w = nullptr;
        switch (s.art) {
        case Art::Knopf:
            w = new QPushButton(text, &fenster);
            break;
        case Art::Radio:
            w = new QRadioButton(text, &fenster);
            break;
        case Art::Text:
            w = new QLabel(text, &fenster);
            break;
        case Art::Feld:
            w = new QLineEdit(text, &fenster);
            break;
        case Art::Liste: {
            auto* liste = new QListWidget(&fenster);
            for (const char* f : zeitfenster) {
                liste->addItem(QString::fromUtf8(f));
            }
            w = liste;
            break;
        }
        }
        w->setGeometry(s.rechteck);
    }
    fenster.resize(640, 480);
    fenster.move(0, 0);
    fenster.show();
    return QApplication::exec();
}
