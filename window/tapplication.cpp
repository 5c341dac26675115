#include "tapplication.h"

#include <QApplication>

#include "tframewindow.h"

namespace {
TApplication* laufende = nullptr;
}

TApplication::TApplication() {
    laufende = this;
    // The end comes with the main window, not with whatever window closed last (the welcome
    // dialog closes before any other window exists).
    QApplication::setQuitOnLastWindowClosed(false);
}

TApplication::~TApplication() {
    MainWindow.reset();
    if (laufende == this) {
        laufende = nullptr;
    }
}

void TApplication::InitMainWindow() {}

TFrameWindow* TApplication::SetMainWindow(TFrameWindow* fenster) {
    TFrameWindow* alt = MainWindow.release();
    MainWindow.reset(fenster);
    return alt;
}

int TApplication::Run() {
    InitMainWindow();
    if (!MainWindow) {
        return 0;
    }
    MainWindow->Create();
    MainWindow->Show(true);
    return QApplication::exec();
}

void TApplication::fensterZerstoert(TFrameWindow* fenster) {
    if (laufende && laufende->MainWindow.get() == fenster) {
        QApplication::exit(0);
    }
}
