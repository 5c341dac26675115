#include "tdrawapp.h"

#include "dialogvorlagen.h"
#include "tdrawwindow.h"
#include "tframewindow.h"

void TDrawApp::InitMainWindow() {
    auto* client = new TDrawWindow(nullptr, dialogvorlagen::vorlage);
    auto* rahmen = new TFrameWindow(nullptr, programmtitel, client);
    SetMainWindow(rahmen);
    rahmen->aussenSetzen(QRect(0, 0, 640, 480));
    rahmen->SetIcon(3);
}
