#include <QAccessible>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>
#include <cstdint>
#include <memory>

#include "ansage.h"
#include "fenster_fixture.h"
#include "piepzaehler.h"
#include "warntoene.h"
#include "zugang.h"

#ifdef TG_MIT_QPA
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

namespace {

// The messages the notification spoke while a test listens.
QStringList gesagt;

void mithoeren(QAccessibleEvent* e) {
    if (e->type() == QAccessible::ObjectShow && dynamic_cast<Ansage*>(e->object())) {
        gesagt << e->accessibleInterface()->text(QAccessible::Name);
    }
}

} // namespace

// The warning at the limit reaches the user whatever is in front when it comes.
class WarnungTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Fensteraufbau> a;

    void aktivieren(QWidget* w) {
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    // Werktage, "1) 9-12 Uhr", Region 200 and `minuten`.
    void anfrage(const QString& minuten) {
        a->klick("Werktage");
        qobject_cast<QListWidget*>(a->liste())->setCurrentRow(0);
        a->klick("Region 200");
        qobject_cast<QLineEdit*>(a->feld())->setText(minuten);
    }

private slots:
    // The stopwatch warns when the elapsed time reaches or passes the duration between one
    // step and the next, however long the gap, once for each limit, with three tones. A script
    // of inputs and steps: dN the duration N, a Start, e Stop, tX the clock at second X, sX a
    // step at second X, sX-Y one a second.
    void einmalJeGrenze_data() {
        QTest::addColumn<QString>("ablauf");
        QTest::addColumn<QList<int>>("piepe");
        QTest::newRow("jede Sekunde") << "d1 a s1-70" << QList<int>{60, 60, 60};
        QTest::newRow("Stillstand von 59 bis 61 s")
            << "d1 a s1-59 s61-70" << QList<int>{61, 61, 61};
        QTest::newRow("Ruhezustand von 10 Minuten")
            << "d1 a s1-59 s659-670" << QList<int>{659, 659, 659};
        QTest::newRow("Dauer unter der verstrichenen Zeit")
            << "d0 a s1-90 d1 s91-200" << QList<int>{};
        QTest::newRow("Dauer im Lauf unter die Zeit gesenkt")
            << "d5 a s1-90 d1 s91-200" << QList<int>{};
        QTest::newRow("Dauer 0") << "d0 a s1-700" << QList<int>{};
        QTest::newRow("erhoehte Dauer ist eine neue Grenze")
            << "d1 a s1-70 d2 s71-130" << QList<int>{60, 60, 60, 120, 120, 120};
        QTest::newRow("neuer Start")
            << "d1 a s1-70 e a s71-135" << QList<int>{60, 60, 60, 130, 130, 130};
        QTest::newRow("neuer Start nach einem Stillstand")
            << "d1 a s1-59 e t200 a s201-300" << QList<int>{260, 260, 260};
    }
    void einmalJeGrenze() {
        QFETCH(QString, ablauf);
        QFETCH(QList<int>, piepe);
        Fensteraufbau f;
        const std::int64_t beginn = f.fenster->jetzt - 5;
        QList<int> gepiept;
        // Each input and step, noting the second of each tone it gave; the warning's later
        // tones follow while the clock stands.
        const auto mitPiep = [&](auto&& tun) {
            const long vorher = piepzaehler::verlangt;
            tun();
            if (piepzaehler::verlangt != vorher) {
                QTest::qWait(warntoene::anzahl * warntoene::abstandMs + 300);
                for (long i = vorher; i < piepzaehler::verlangt; ++i) {
                    gepiept << int((f.fenster->jetzt - beginn) / 1000);
                }
            }
        };
        f.anfrage("Region 200", "");
        for (const QString& schritt : ablauf.split(' ')) {
            const QString wert = schritt.mid(1);
            switch (schritt[0].toLatin1()) {
            case 'd':
                mitPiep([&] { f.feld()->setText(wert); });
                break;
            case 'a':
                mitPiep([&] { f.klick("Start"); });
                break;
            case 'e':
                mitPiep([&] { f.klick("Stop"); });
                break;
            case 't':
                f.fenster->jetzt = beginn + wert.toInt() * 1000 + 5;
                break;
            case 's': {
                const QStringList bereich = wert.split('-');
                for (int s = bereich.first().toInt(); s <= bereich.last().toInt(); ++s) {
                    f.fenster->jetzt = beginn + s * 1000 + 5;
                    mitPiep([&] { f.fenster->EvTimer(1); });
                }
                break;
            }
            }
        }
        QCOMPARE(gepiept, piepe);
    }

    void init() {
        if (QByteArray(QTest::currentTestFunction()) == "einmalJeGrenze") {
            return;
        }
#ifdef TG_MIT_QPA
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
#else
        QSKIP("Qt's platform interface is not installed");
#endif
        a = std::make_unique<Fensteraufbau>();
        gesagt.clear();
        QAccessible::installUpdateHandler(mithoeren);
    }
    void cleanup() {
        if (!a) {
            return;
        }
        QAccessible::installUpdateHandler(nullptr);
#ifdef TG_MIT_QPA
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
#endif
        a.reset();
    }

    // Each limit of a run is announced, a raised duration's too.
    void jedeGrenzeAngesagt() {
        aktivieren(a->rahmen);
        a->anfrage("Region 200", "1");
        a->klick("Start");
        const std::int64_t beginn = a->fenster->jetzt;
        for (int s = 1; s <= 130; ++s) {
            a->fenster->jetzt = beginn + s * 1000;
            a->fenster->EvTimer(1);
            if (s == 70) {
                a->feld()->setText("2");
            }
        }
        QCOMPARE(gesagt.filter("erreicht"),
                 (QStringList{"Dauer von 1 Minute erreicht", "Dauer von 2 Minuten erreicht"}));
    }

    // What happens behind another window is said when the window is active again, once; what
    // happens in front is said at once.
    void gesagtWennAktiv_data() {
        QTest::addColumn<bool>("start");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("Grenze hinter einem anderen Fenster")
            << false << QStringList{"Dauer von 1 Minute erreicht"};
        QTest::newRow("Start und Grenze dahinter")
            << true << QStringList{"Stoppuhr gestartet. Dauer von 1 Minute erreicht"};
    }
    void gesagtWennAktiv() {
        QFETCH(bool, start);
        QFETCH(QStringList, erwartet);
        aktivieren(a->rahmen);
        anfrage("1");
        // The cost is spoken after the drawing; it is not what this test listens for.
        QTest::qWait(200);
        gesagt.clear();
        if (!start) {
            a->klick("Start");
            QCOMPARE(gesagt, QStringList{"Stoppuhr gestartet"});
            gesagt.clear();
        }
        // Another program's window in front.
        QDialog davor;
        davor.show();
        aktivieren(&davor);
        QVERIFY(!a->fenster->isActiveWindow());
        if (start) {
            a->klick("Start");
        }
        a->fenster->piep();
        QTest::qWait(100);
        QCOMPARE(gesagt, QStringList());
        davor.hide();
        aktivieren(a->rahmen);
        QVERIFY(QTest::qWaitFor([&] { return !gesagt.isEmpty(); }, 2000));
        QCOMPARE(gesagt, erwartet);
        // Not again at the next activation.
        davor.show();
        aktivieren(&davor);
        davor.hide();
        aktivieren(a->rahmen);
        QTest::qWait(100);
        QCOMPARE(gesagt, erwartet);
        // In front, Stop is said at once.
        a->klick("Stop");
        QCOMPARE(gesagt.size(), erwartet.size() + 1);
        QVERIFY(gesagt.last().startsWith("Stoppuhr angehalten"));
    }
};

QTEST_MAIN(WarnungTest)
#include "warnung_test.moc"
