#include <QLineEdit>
#include <QListWidget>
#include <QtTest>
#include <functional>
#include <memory>
#include <set>

#include "tdrawwindow.h"
#include "tframewindow.h"

namespace {

// The window on a clock of the test's own, which also notes the seconds it beeped in.
class UhrFenster : public TDrawWindow {
public:
    UhrFenster() : TDrawWindow(nullptr) {}
    std::int64_t jetzt = 7'000'000'005;
    std::set<std::int32_t> piepSekunden;
    void piep() override { piepSekunden.insert(uhr()); }

protected:
    std::int64_t millisekunden() const override { return jetzt; }
};

struct Gezeigt {
    TFrameWindow rahmen;
    UhrFenster* fenster;
    Gezeigt() : rahmen(nullptr, "Test", new UhrFenster), fenster(nullptr) {
        fenster = static_cast<UhrFenster*>(rahmen.GetClientWindow());
        rahmen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rahmen));
    }
    void klick(int id) {
        QWidget* w = fenster->mitId(id);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    }
    void zeitfenster(int zeile) {
        static_cast<QListWidget*>(fenster->mitId(115))->setCurrentRow(zeile);
    }
    void dauer(const QString& text) { static_cast<QLineEdit*>(fenster->mitId(110))->setText(text); }
    // The cost line, the stopwatch's cost and its time, as they read.
    QString zeilen() { return zeile(386) + " | " + zeile(380) + " | " + zeile(405); }
    QString zeile(int y) { return fenster->flaeche().zeile(y).text; }
};

} // namespace

// The window wakes only when what it shows can change, and shows at every moment what a
// recalculation every 10 ms would show.
class WeckerTest : public QObject {
    Q_OBJECT

private slots:
    void wieAlleZehnMillisekunden() {
        Gezeigt w; // wakes by itself
        Gezeigt r; // the reference, recalculated every 10 ms
        const std::int64_t beginn = w.fenster->jetzt;
        // Inputs at seconds after the beginning, given to both windows alike.
        const std::vector<std::pair<int, std::function<void(Gezeigt&)>>> eingaben = {
            {0, [](Gezeigt& g) { g.klick(103); }},
            {0, [](Gezeigt& g) { g.zeitfenster(0); }},
            {0, [](Gezeigt& g) { g.klick(113); }},
            {0, [](Gezeigt& g) { g.dauer("30"); }},
            {1, [](Gezeigt& g) { g.klick(109); }},
            {45, [](Gezeigt& g) { g.klick(111); }},
            {100, [](Gezeigt& g) { g.dauer("2"); }},
            {130, [](Gezeigt& g) { g.klick(104); }},
            {135, [](Gezeigt& g) { g.zeitfenster(1); }},
            {150, [](Gezeigt& g) { g.klick(120); }},
            {170, [](Gezeigt& g) { g.klick(116); }},
            {180, [](Gezeigt& g) { g.dauer("999"); }},
            {190, [](Gezeigt& g) { g.klick(109); }},
            {250, [](Gezeigt& g) { g.fenster->neuMalen(); }},
        };
        std::size_t naechste = 0;
        std::int64_t frist = -1;
        int geweckt = 0;
        bool abweichung = false;
        const auto weckerLesen = [&] {
            frist = w.fenster->wecker().isActive()
                        ? w.fenster->jetzt + w.fenster->wecker().interval()
                        : -1;
        };
        for (std::int64_t t = beginn; t < beginn + 400'000; t += 10) {
            w.fenster->jetzt = r.fenster->jetzt = t;
            while (naechste < eingaben.size() && beginn + eingaben[naechste].first * 1000 <= t) {
                eingaben[naechste].second(w);
                eingaben[naechste].second(r);
                weckerLesen();
                ++naechste;
                // A repaint draws with the next frame, and the step it asks for follows.
                QCoreApplication::processEvents();
                QCoreApplication::processEvents();
            }
            r.fenster->Berechnung();
            if (frist >= 0 && frist <= t) {
                ++geweckt;
                w.fenster->EvTimer(1);
                weckerLesen();
            }
            // The reference may show a passing figure for one tick, the window not at all (at a
            // full minute the reference blanks the seconds for 10 ms).
            if (w.zeilen() != r.zeilen()) {
                if (abweichung) {
                    QFAIL(qPrintable(QString("after %1 ms: %2, expected %3")
                                         .arg(t - beginn)
                                         .arg(w.zeilen(), r.zeilen())));
                }
                abweichung = true;
            } else {
                abweichung = false;
            }
        }
        QVERIFY(w.zeile(405).contains("M."));
        // Once a second while the stopwatch runs (about 380 s of the 400), never more.
        QVERIFY2(geweckt <= 385, qPrintable(QString::number(geweckt)));
        QCOMPARE(w.fenster->piepSekunden, r.fenster->piepSekunden);
        QCOMPARE(w.fenster->piepSekunden.size(), std::size_t{1});
    }

    void eingabeWirktSofort() {
        Gezeigt g;
        g.klick(103);
        g.zeitfenster(0);
        g.klick(113);
        g.dauer("30");
        // In the same event, with no timer and no event processing in between.
        QCOMPARE(g.zeile(386), QString("16,68 DM"));
        g.klick(111);
        QCOMPARE(g.zeile(386), QString("2,40 DM"));
        g.klick(120);
        QCOMPARE(g.zeile(386), QString("2,52 DM"));
        QVERIFY(!g.fenster->wecker().isActive());
    }

    void stehendKeinWecker() {
        Gezeigt g;
        QVERIFY(!g.fenster->wecker().isActive());
        g.klick(103);
        g.klick(113);
        g.dauer("12");
        QVERIFY(!g.fenster->wecker().isActive());
        g.klick(109);
        QVERIFY(g.fenster->wecker().isActive());
        // Due at the next whole second of the clock.
        QCOMPARE(g.fenster->wecker().interval(), 995);
        g.klick(116);
        QVERIFY(!g.fenster->wecker().isActive());
        g.fenster->neuMalen();
        QTest::qWait(50);
        QVERIFY(!g.fenster->wecker().isActive());
    }
};

QTEST_MAIN(WeckerTest)
#include "wecker_test.moc"
