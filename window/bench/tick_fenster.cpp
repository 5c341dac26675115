// Time of one recalculation tick of the real window on the offscreen platform, with a zone, a
// time window and the stopwatch running, and of one stopwatch second as the window shows it:
// the timer's step with the clock a second on, which recalculates and paints the rows that
// changed. Prints the mean over many of each.
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <cstdio>

#include "tdrawwindow.h"
#include "tframewindow.h"

namespace {

// The window on a clock that moves only when told.
class Messfenster : public TDrawWindow {
public:
    using TDrawWindow::TDrawWindow;
    std::int64_t jetzt = 1'000'000'000;

protected:
    std::int64_t millisekunden() const override { return jetzt; }
};

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    auto* fenster = new Messfenster(nullptr);
    TFrameWindow rahmen(nullptr, "Messung", fenster);
    rahmen.show();
    QApplication::processEvents();
    fenster->CmB1();
    fenster->Zone3();
    fenster->findChild<QListWidget*>()->setCurrentRow(0);
    fenster->CmStart();
    fenster->Berechnung();
    QApplication::processEvents();

    constexpr int ticks = 200000;
    QElapsedTimer uhr;
    uhr.start();
    for (int i = 0; i < ticks; ++i) {
        fenster->Berechnung();
    }
    const double ns = static_cast<double>(uhr.nsecsElapsed()) / ticks;
    std::printf("one tick (zone, window, stopwatch running): %.0f ns\n", ns);

    constexpr int sekunden = 20000;
    uhr.restart();
    for (int i = 0; i < sekunden; ++i) {
        fenster->jetzt += 1000;
        fenster->EvTimer(1);
    }
    const double sekundeNs = static_cast<double>(uhr.nsecsElapsed()) / sekunden;
    std::printf("one stopwatch second shown (recalculation and repaint of the changed rows): "
                "%.0f ns\n",
                sekundeNs);
    std::printf("stopwatch after the run: %s\n", qPrintable(fenster->stoppuhrText()));
    return 0;
}
