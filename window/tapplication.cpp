#include "tapplication.h"

#include <QApplication>

#include "plattform.h"
#include "tframewindow.h"

TApplication::TApplication() {
    // The end comes with the main window, not with whatever window closed last (the welcome
    // dialog closes before any other window exists).
    QApplication::setQuitOnLastWindowClosed(false);
}

TApplication::~TApplication() = default;

void TApplication::SetMainWindow(TFrameWindow* fenster) {
    MainWindow.reset(fenster);
}

int TApplication::Run() {
    InitMainWindow();
    if (!MainWindow) {
        return 0;
    }
    QObject::connect(MainWindow.get(), &TFrameWindow::geschlossen, qApp,
                     [] { QApplication::exit(0); });
    // The main window follows the welcome dialog, which may still be open where dialogs do not
    // wait (plattform::modalOeffnen).
    plattform::nachDemModalen(MainWindow.get(), [fenster = MainWindow.get()] { fenster->show(); });
    return QApplication::exec();
}
