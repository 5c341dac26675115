#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "ressourcen.h"
#include "tdrawwindow.h"
#include "tframewindow.h"

// The program's window in a frame on screen, as the application makes it; with the
// application's dialog templates in `vorlagen`, the welcome dialog opens first.
struct Fensteraufbau {
    TFrameWindow* rahmen = nullptr;
    TDrawWindow* fenster = nullptr;
    std::unique_ptr<TFrameWindow> besitz;

    explicit Fensteraufbau(Vorlagensuche vorlagen = nullptr) {
        fenster = new TDrawWindow(nullptr, vorlagen);
        rahmen = new TFrameWindow(nullptr, "Test", fenster);
        besitz.reset(rahmen);
        rahmen->show();
        QVERIFY(QTest::qWaitForWindowExposed(rahmen));
        QCoreApplication::processEvents();
    }

    // The n-th control, or the one with identifier `id` (the first of them for -1).
    QWidget* kind(std::size_t n) const { return fenster->steuerelement(n); }
    QWidget* mitId(int id) const { return fenster->mitId(id); }
    void klick(int id) const {
        QWidget* w = mitId(id);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    }
    Zeichenflaeche& flaeche() const { return fenster->flaeche(); }
    // True when the rectangle shows tariff table `bild` as the window copies it, at (-5, -5).
    bool zeigtBild(int bild, QRect r) const {
        const auto daten = ressourcen::bitmap(bild);
        const QImage vorlage = QImage::fromData(daten.data(), static_cast<int>(daten.size()));
        const QImage& b = flaeche().bildDaten();
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                if (b.pixel(x, y) != vorlage.pixel(x + 5, y + 5)) {
                    return false;
                }
            }
        }
        return true;
    }
    // True when some pixel of the rectangle is not white.
    bool bemalt(QRect r) const {
        const QImage& b = flaeche().bildDaten();
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                if (b.pixel(x, y) != qRgb(255, 255, 255)) {
                    return true;
                }
            }
        }
        return false;
    }
};

// Runs `waehrend` as soon as a modal window is open, then answers it with `antwort`.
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
