#include "tdrawapp.h"

#include "dialogvorlagen.h"
#include "infodialoge.h"
#include "tdrawwindow.h"
#include "tframewindow.h"
#include "tinfodialog.h"

TDrawApp::TDrawApp() {
    dialogvorlagen::eintragen();
    infoDialogMacherSetzen([](TWindow* parent, int resId) -> std::unique_ptr<TDialog> {
        return std::make_unique<TInfoDialog>(parent, resId);
    });
}

void TDrawApp::InitMainWindow() {
    auto* client = new TDrawWindow(nullptr);
    auto* rahmen = new TFrameWindow(nullptr, programmtitel, client, false);
    SetMainWindow(rahmen);
    rahmen->Attr.X = 0;
    rahmen->Attr.Y = 0;
    rahmen->Attr.W = 640;
    rahmen->Attr.H = 480;
    rahmen->SetIcon(3);
}
