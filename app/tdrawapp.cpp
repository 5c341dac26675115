/*
 * Builds the drawing window, wraps it in the frame and registers that as main window, still
 * hidden. The welcome dialog runs meanwhile, so the call returns only after it is closed.
 */
#include "tdrawapp.h"

#include "anordnung.h"
#include "dialogvorlagen.h"
#include "tdrawwindow.h"
#include "tframewindow.h"

void TDrawApp::InitMainWindow() {
    auto* client = new TDrawWindow(nullptr, dialogvorlagen::vorlage);
    auto* rahmen = new TFrameWindow(nullptr, programmtitel, client);
    SetMainWindow(rahmen);
    rahmen->aussenSetzen(QRect(QPoint(0, 0), anordnung::aussenGroesse));
    rahmen->SetIcon(3);
}
