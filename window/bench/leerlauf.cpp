// The yardstick for the program's CPU time: a bare Qt window of the same size whose 10 ms
// timer does nothing.
#include <QApplication>
#include <QWidget>

#include "anordnung.h"

class Leerlauf : public QWidget {
protected:
    void timerEvent(QTimerEvent*) override {}
};

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    Leerlauf w;
    w.setWindowTitle("Leerlauf");
    w.resize(anordnung::aussenGroesse);
    w.move(0, 0);
    w.show();
    w.startTimer(10);
    return QApplication::exec();
}
