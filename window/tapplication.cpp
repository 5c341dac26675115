#include "tapplication.h"

#include <QApplication>
#include <QDialog>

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
#ifdef Q_OS_WASM
    // The welcome dialog is open without a nested event loop; the main window follows it.
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        QObject::connect(dialog, &QDialog::finished, MainWindow.get(), &QWidget::show,
                         Qt::SingleShotConnection);
        return QApplication::exec();
    }
#endif
    MainWindow->show();
    return QApplication::exec();
}
