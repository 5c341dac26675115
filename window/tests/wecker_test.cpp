#include <QPaintEvent>
#include <set>

#include "fenster_fixture.h"
#include "piepzaehler.h"
#include "warnton.h"

// The warnings each window asks for, counted whole: the run of tones is one for the program,
// and the two windows here warn at the same moment.
namespace warnton {
void planen(std::int32_t, const std::function<std::int64_t()>&) {}
void erreicht() {
    ++piepzaehler::verlangt;
}
void absagen() {}
} // namespace warnton

namespace {

struct Gezeigt : Fensteraufbau {
    void zeitfenster(int zeile) const { liste()->setCurrentRow(zeile); }
    void dauer(const QString& text) const { feld()->setText(text); }
    // The figures as the window has them: the cost line, the stopwatch's time and cost.
    QString zeilen() const { return fenster->kostenText() + " | " + fenster->stoppuhrText(); }
    // True when the figures on screen are those of the window painted whole.
    bool schirmWieNeuGemalt() const {
        const QImage b = schirm(false);
        const QImage neu = neuGemalt();
        for (const auto* z :
             {&anordnung::kosten, &anordnung::stoppuhrKosten, &anordnung::stoppuhrZeit}) {
            if (ausschnitt(b, kasten(*z)) != ausschnitt(neu, kasten(*z))) {
                return false;
            }
        }
        return true;
    }
};

// What the window paints of its own, outside its controls (under which it paints whenever one
// of them repaints): the regions of its paint events, and the frames it was asked for.
class Malbeobachter : public QObject {
public:
    explicit Malbeobachter(const Fensteraufbau& f) : f(f) {
        for (const auto& s : anordnung::steuerelemente) {
            const QWidget* k = f.zuZeile(s);
            steuer += QRect(k->mapTo(f.fenster, QPoint(0, 0)), k->size());
        }
        f.fenster->installEventFilter(this);
        f.rahmen->installEventFilter(this);
    }
    QRegion gemalt;
    int bilder = 0;
    void vergessen() {
        gemalt = {};
        bilder = 0;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == f.fenster && e->type() == QEvent::Paint) {
            gemalt += static_cast<QPaintEvent*>(e)->region() - steuer;
        } else if (o == f.rahmen && e->type() == QEvent::UpdateRequest) {
            ++bilder;
        }
        return false;
    }

private:
    const Fensteraufbau& f;
    QRegion steuer;
};

} // namespace

// The window wakes only when what it shows can change, shows at every moment what a
// recalculation every 10 ms would show, and paints only what changed.
class WeckerTest : public QObject {
    Q_OBJECT

private slots:
    void wieAlleZehnMillisekunden() {
        Gezeigt w; // wakes by itself
        Gezeigt r; // the reference, recalculated every 10 ms
        const std::int64_t beginn = w.fenster->jetzt;
        // Inputs at seconds after the beginning, given to both windows alike; all but the
        // repaint recalculate and set the timer anew.
        struct Eingabe {
            int sekunde;
            std::function<void(Gezeigt&)> tun;
            bool rechnet = true;
        };
        const std::vector<Eingabe> eingaben = {
            {0, [](Gezeigt& g) { g.klick("Werktage"); }},
            {0, [](Gezeigt& g) { g.zeitfenster(0); }},
            {0, [](Gezeigt& g) { g.klick("Region 200"); }},
            {0, [](Gezeigt& g) { g.dauer("30"); }},
            {1, [](Gezeigt& g) { g.klick("Start"); }},
            {45, [](Gezeigt& g) { g.klick("City"); }},
            {100, [](Gezeigt& g) { g.dauer("2"); }},
            {130, [](Gezeigt& g) { g.klick("Sa./So."); }},
            {135, [](Gezeigt& g) { g.zeitfenster(1); }},
            {150, [](Gezeigt& g) { g.klick("+"); }},
            {170, [](Gezeigt& g) { g.klick("Stop"); }},
            {180, [](Gezeigt& g) { g.dauer("999"); }},
            {190, [](Gezeigt& g) { g.klick("Start"); }},
            {250, [](Gezeigt& g) { g.fenster->repaint(); }, false},
        };
        // The seconds each window beeped in.
        std::set<std::int32_t> piepW, piepR;
        const auto mitPiep = [](Gezeigt& g, std::set<std::int32_t>& piep, auto&& tun) {
            const long vorher = piepzaehler::verlangt;
            tun();
            if (piepzaehler::verlangt != vorher) {
                piep.insert(g.fenster->uhr());
            }
        };
        std::size_t naechste = 0;
        std::int64_t frist = -1;
        int geweckt = 0;
        const auto weckerLesen = [&] {
            frist = w.wecker().isActive() ? w.fenster->jetzt + w.wecker().interval() : -1;
        };
        for (std::int64_t t = beginn; t < beginn + 400'000; t += 10) {
            w.fenster->jetzt = r.fenster->jetzt = t;
            while (naechste < eingaben.size() && beginn + eingaben[naechste].sekunde * 1000 <= t) {
                const Eingabe& e = eingaben[naechste];
                mitPiep(w, piepW, [&] { e.tun(w); });
                mitPiep(r, piepR, [&] { e.tun(r); });
                if (e.rechnet) {
                    weckerLesen();
                }
                ++naechste;
                // A repaint comes with the next frame.
                QCoreApplication::processEvents();
                QVERIFY(w.schirmWieNeuGemalt());
            }
            mitPiep(r, piepR, [&] { r.fenster->Berechnung(); });
            if (frist >= 0 && frist <= t) {
                ++geweckt;
                mitPiep(w, piepW, [&] { w.fenster->EvTimer(1); });
                weckerLesen();
                // Painted in the step itself.
                QVERIFY(w.schirmWieNeuGemalt());
            }
            if (w.zeilen() != r.zeilen()) {
                QFAIL(qPrintable(QString("after %1 ms: %2, expected %3")
                                     .arg(t - beginn)
                                     .arg(w.zeilen(), r.zeilen())));
            }
        }
        QVERIFY(w.fenster->stoppuhrText().contains(" M. "));
        QVERIFY(w.text(anordnung::stoppuhrZeit).contains(" M. "));
        // Once a second while the stopwatch runs (about 380 s of the 400), never more.
        QVERIFY2(geweckt <= 385, qPrintable(QString::number(geweckt)));
        QCOMPARE(piepW, piepR);
        QCOMPARE(piepW.size(), std::size_t{1});
    }

    void eingabeWirktSofort() {
        Gezeigt g;
        g.klick("Werktage");
        g.zeitfenster(0);
        g.klick("Region 200");
        g.dauer("30");
        // In the same event, with no timer and no event processing in between.
        QCOMPARE(g.fenster->kostenText(), QString("16,68 DM"));
        g.klick("City");
        QCOMPARE(g.fenster->kostenText(), QString("2,40 DM"));
        g.klick("+");
        QCOMPARE(g.fenster->kostenText(), QString("2,52 DM"));
        QVERIFY(!g.wecker().isActive());
        // On screen with the next frame.
        QCOMPARE(g.text(anordnung::kosten), QString("2,52 DM"));
    }

    void stehendKeinWecker() {
        Gezeigt g;
        QVERIFY(!g.wecker().isActive());
        g.klick("Werktage");
        g.klick("Region 200");
        g.dauer("12");
        QVERIFY(!g.wecker().isActive());
        g.klick("Start");
        QVERIFY(g.wecker().isActive());
        // Due at the next whole second of the clock.
        QCOMPARE(g.wecker().interval(), 995);
        g.klick("Stop");
        QVERIFY(!g.wecker().isActive());
        g.rahmen->hide();
        g.rahmen->show();
        g.fenster->repaint();
        QTest::qWait(50);
        QVERIFY(!g.wecker().isActive());
    }

    // A typed digit paints the cost's box and nothing else of the window; a stopwatch second
    // the boxes of the figures it changes, in the timer's step itself: the frame asks for no
    // second wake-up.
    void maltNurWasSichAendert() {
        Gezeigt g;
        g.anfrage("Region 200", "3");
        g.schirm();
        Malbeobachter m(g);
        g.feld()->setFocus();
        g.feld()->end(false);
        QTest::keyClick(g.feld(), Qt::Key_0);
        QCOMPARE(g.fenster->kostenText(), QString("16,68 DM"));
        QCOMPARE(g.text(anordnung::kosten), QString("16,68 DM"));
        QCOMPARE(m.gemalt, QRegion(g.fenster->kostenBereich()));

        g.feld()->clearFocus();

        g.klick("Start");
        g.schirm();
        const QRect kosten = g.kasten(anordnung::stoppuhrKosten);
        const QRect zeit = g.kasten(anordnung::stoppuhrZeit);
        QVERIFY(g.fenster->stoppuhrBereich().contains(kosten | zeit));
        int neueEinheiten = 0;
        for (int sekunde = 1; sekunde <= 30; ++sekunde) {
            const Anzeige vorher = g.fenster->anzeige();
            g.fenster->jetzt += 1000;
            m.vergessen();
            g.fenster->EvTimer(1);
            const bool teurer = g.fenster->anzeige().stoppuhrKosten != vorher.stoppuhrKosten;
            neueEinheiten += teurer;
            QCOMPARE(m.gemalt, teurer ? QRegion(zeit) + kosten : QRegion(zeit));
            // On screen before any event is processed.
            QCOMPARE(g.lesen(g.schirm(false), zeit).text, QString("0 M. %1 S.").arg(sekunde));
            m.vergessen();
            QCoreApplication::processEvents();
            QCOMPARE(m.gemalt, QRegion());
#ifndef Q_OS_WIN
            // Under Wine the offscreen platform asks for one more, empty frame; the frames a
            // desktop shows are counted on Linux.
            QCOMPARE(m.bilder, 0);
#endif
        }
        // Units of 13 s, begun at 1, 14 and 27 s.
        QCOMPARE(neueEinheiten, 3);
    }
};

QTEST_MAIN(WeckerTest)
#include "wecker_test.moc"
