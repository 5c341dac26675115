#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "anordnung.h"
#include "figuren.h"
#include "glyphenleser.h"
#include "tdrawwindow.h"
#include "tframewindow.h"

// The program's window in a frame on screen, as the application makes it; with the
// application's dialog templates in `vorlagen`, the welcome dialog opens first.
struct Programmfenster {
    TFrameWindow* rahmen = nullptr;
    TDrawWindow* fenster = nullptr;
    std::unique_ptr<TFrameWindow> besitz;

    explicit Programmfenster(Vorlagensuche vorlagen = nullptr) {
        fenster = new TDrawWindow(nullptr, vorlagen);
        rahmen = new TFrameWindow(nullptr, "Test", fenster);
        besitz.reset(rahmen);
        rahmen->show();
        QVERIFY(QTest::qWaitForWindowExposed(rahmen));
        QCoreApplication::processEvents();
    }

    QWidget* mitId(int id) const { return fenster->mitId(id); }
};

// Runs `waehrend` as soon as a modal window is open.
inline void beimNaechstenModalen(std::function<void(QWidget*)> waehrend) {
    auto* suche = new QTimer;
    suche->setInterval(5);
    QObject::connect(suche, &QTimer::timeout, [suche, waehrend] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            suche->stop();
            suche->deleteLater();
            waehrend(m);
        }
    });
    suche->start();
}

// The box of a row of figures, one character cell high.
inline QRect zeile(const anordnung::Zeile& z) {
    return Figurensatz(schriften::nachZellhoehe(figurenSchrift, figurenGroesse)).kasten(z);
}

// What a row of `fenster`'s client area (`bereich`, in its logical pixels) reads on the
// screen: the pixels the window system shows, not a fresh rendering.
inline QString amBildschirm(TDrawWindow* fenster, QRect bereich) {
    QWidget* oben = fenster->window();
    const QImage bild = oben->screen()->grabWindow(oben->winId()).toImage();
    const qreal verhaeltnis = oben->devicePixelRatioF();
    const Glyphenleser leser(schriften::nachZellhoehe(figurenSchrift, figurenGroesse), verhaeltnis);
    return leser.lesen(bild, bereich.translated(fenster->mapTo(oben, QPoint()))).text;
}
