// Time of one recalculation tick of the real window on the offscreen platform, with a zone, a
// time window and the stopwatch running: prints the mean over many ticks.
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <cstdio>

#include "tdrawwindow.h"
#include "tframewindow.h"

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    auto* fenster = new TDrawWindow(nullptr);
    TFrameWindow rahmen(nullptr, "Messung", fenster);
    rahmen.show();
    QApplication::processEvents();
    fenster->CmB1();
    fenster->Zone3();
    qobject_cast<QListWidget*>(fenster->mitId(115))->setCurrentRow(0);
    fenster->CmStart();
    constexpr int ticks = 200000;
    QElapsedTimer uhr;
    uhr.start();
    for (int i = 0; i < ticks; ++i) {
        fenster->Berechnung();
    }
    const double ns = static_cast<double>(uhr.nsecsElapsed()) / ticks;
    std::printf("one tick (zone, window, stopwatch running): %.0f ns\n", ns);
    return 0;
}
