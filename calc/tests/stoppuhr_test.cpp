#include <QtTest>

#include <limits>

#include "testeingaben.h"

namespace {

// A window on weekdays, "1) 9-12 Uhr", City (90 s a unit), with a clock the test moves.
struct Stoppuhr {
    Testeingaben fenster;
    Rechenkern kern;
    int piepser = 0;

    explicit Stoppuhr(std::string feld = "", std::int16_t zone = 1) {
        kern.tagesart(1);
        kern.zone(zone);
        fenster.auswahl = 0;
        fenster.feld = std::move(feld);
    }
    void start(std::int32_t zeit = 1000) {
        fenster.zeit = zeit;
        kern.CmStart(zeit);
    }
    // One tick, and what the stopwatch then shows.
    QString tick() {
        if (kern.Berechnung(fenster()).schritt.piepen) {
            ++piepser;
        }
        return stand();
    }
    // The step at `sekunden` after Start.
    QString bei(int sekunden) {
        fenster.zeit = 1000 + sekunden;
        return tick();
    }
    // "1 M. 30 S., 0,12 DM", empty while the stopwatch shows nothing.
    QString stand() const {
        const Anzeige a = kern.anzeige();
        return a.stoppuhr ? QString::fromStdString(stoppuhrText(a)) : QString();
    }
};

} // namespace

class StoppuhrTest : public QObject {
    Q_OBJECT

private slots:
    void stopVorDemStart();
    void startLeertDieAnzeige();
    void stand_data();
    void stand();
    void minutenwechselNachPause();
    void ohneAuswahlStehtDieAnzeige();
    void stopLaesstDieAnzeigeStehen();
    void zonenwechselBepreistNeu();
    void uhrRueckwaerts();
    void lauftWochenlang();
    void schlafZaehltMit_data();
    void schlafZaehltMit();
    void piepAnDerGrenze_data();
    void piepAnDerGrenze();
    void grenzeVoraus_data();
    void grenzeVoraus();
};

// Stop before any Start shows nothing and never beeps; a later Start counts from its own
// reading, not from the program's start or the Stop.
void StoppuhrTest::stopVorDemStart() {
    Stoppuhr s("1");
    s.fenster.zeit = 1000;
    s.kern.CmStop();
    QCOMPARE(s.bei(0), QString());
    QCOMPARE(s.bei(60), QString());
    QCOMPARE(s.bei(3600), QString());
    QCOMPARE(s.piepser, 0);
    s.start(1200);
    QCOMPARE(s.bei(259), QString("0 M. 59 S., 0,12 DM"));
    QCOMPARE(s.piepser, 0);
    QCOMPARE(s.bei(260), QString("1 M. 0 S., 0,12 DM"));
    QCOMPARE(s.piepser, 1);
    QCOMPARE(s.bei(291), QString("1 M. 31 S., 0,24 DM"));
}

// Start empties the stopwatch's figures until its first step, which shows them at once.
void StoppuhrTest::startLeertDieAnzeige() {
    Stoppuhr s;
    s.start();
    s.bei(75);
    QCOMPARE(s.stand(), QString("1 M. 15 S., 0,12 DM"));
    s.kern.CmStop();
    s.start(2000);
    QCOMPARE(s.stand(), QString());
    s.fenster.zeit = 2000;
    QCOMPARE(s.tick(), QString("0 M. 0 S., 0,00 DM"));
}

void StoppuhrTest::stand_data() {
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("sekunden");
    QTest::addColumn<QString>("stand");

    QTest::newRow("at the start") << 1 << 0 << "0 M. 0 S., 0,00 DM";
    QTest::newRow("1 s, one started unit") << 1 << 1 << "0 M. 1 S., 0,12 DM";
    QTest::newRow("59 s") << 1 << 59 << "0 M. 59 S., 0,12 DM";
    QTest::newRow("a full minute") << 1 << 60 << "1 M. 0 S., 0,12 DM";
    QTest::newRow("90 s, exactly one unit") << 1 << 90 << "1 M. 30 S., 0,12 DM";
    QTest::newRow("91 s") << 1 << 91 << "1 M. 31 S., 0,24 DM";
    QTest::newRow("1 DM") << 1 << 8 * 90 + 1 << "12 M. 1 S., 1,08 DM";
    QTest::newRow("10 DM") << 1 << 84 * 90 << "126 M. 0 S., 10,08 DM";
    QTest::newRow("100 DM") << 1 << 834 * 90 << "1251 M. 0 S., 100,08 DM";
    // Fern, 12 s a unit: a minute is 5 units, 60 Pfennig. Past 32 767 minutes (22 days) the
    // minutes and the cost go on counting.
    QTest::newRow("32767 minutes") << 4 << 32767 * 60 << "32767 M. 0 S., 19660,20 DM";
    QTest::newRow("32768 minutes") << 4 << 32768 * 60 << "32768 M. 0 S., 19660,80 DM";
    QTest::newRow("60 days") << 4 << 60 * 24 * 3600 << "86400 M. 0 S., 51840,00 DM";
    QTest::newRow("60 days and 59 s") << 4 << 60 * 24 * 3600 + 59 << "86400 M. 59 S., 51840,60 DM";
}

// The step at a given time shows that time and its cost, whether or not steps ran before it.
void StoppuhrTest::stand() {
    QFETCH(int, zone);
    QFETCH(int, sekunden);
    QFETCH(QString, stand);
    Stoppuhr jederSchritt("", static_cast<std::int16_t>(zone));
    jederSchritt.start();
    for (int t = 0; t < sekunden && t < 4000; t += 7) {
        jederSchritt.bei(t);
    }
    QCOMPARE(jederSchritt.bei(sekunden), stand);
    Stoppuhr einSchritt("", static_cast<std::int16_t>(zone));
    einSchritt.start();
    QCOMPARE(einSchritt.bei(sekunden), stand);
    // The next second follows on.
    QCOMPARE(einSchritt.bei(sekunden + 1).section(',', 0, 0).section(' ', 2, 2),
             QString::number((sekunden + 1) % 60));
}

// While no window is selected no step runs; the first step after it must not show 60 or more.
void StoppuhrTest::minutenwechselNachPause() {
    Stoppuhr s;
    s.start();
    QCOMPARE(s.bei(50), QString("0 M. 50 S., 0,12 DM"));
    s.fenster.auswahl = -1;
    QCOMPARE(s.bei(70), QString("0 M. 50 S., 0,12 DM"));
    s.fenster.auswahl = 0;
    QCOMPARE(s.bei(75), QString("1 M. 15 S., 0,12 DM"));
    QCOMPARE(s.bei(119), QString("1 M. 59 S., 0,24 DM"));
    QCOMPARE(s.bei(120), QString("2 M. 0 S., 0,24 DM"));
    s.fenster.auswahl = -1;
    s.bei(200);
    s.fenster.auswahl = 0;
    QCOMPARE(s.bei(245), QString("4 M. 5 S., 0,36 DM"));
}

void StoppuhrTest::ohneAuswahlStehtDieAnzeige() {
    Stoppuhr s;
    s.fenster.auswahl = -1;
    s.start();
    QCOMPARE(s.bei(100), QString());
    s.kern.tagesart(2); // a new day type empties the list
    QCOMPARE(s.bei(200), QString());
    s.fenster.auswahl = 1; // "2) 21-5 Uhr", City: 240 s a unit
    QCOMPARE(s.bei(250), QString("4 M. 10 S., 0,24 DM"));
}

void StoppuhrTest::stopLaesstDieAnzeigeStehen() {
    Stoppuhr s;
    s.start();
    QCOMPARE(s.bei(5), QString("0 M. 5 S., 0,12 DM"));
    s.kern.CmStop();
    QCOMPARE(s.bei(500), QString("0 M. 5 S., 0,12 DM"));
    // The cost of the duration goes on following the inputs.
    s.fenster.feld = "30";
    s.tick();
    QCOMPARE(s.kern.anzeige().kosten, (geldanzeige::Betrag{2, 40}));
}

void StoppuhrTest::zonenwechselBepreistNeu() {
    Stoppuhr s;
    s.start();
    QCOMPARE(s.bei(30), QString("0 M. 30 S., 0,12 DM"));
    s.kern.zone(3); // 13 s a unit: 30 s are 3 units
    QCOMPARE(s.bei(30), QString("0 M. 30 S., 0,36 DM"));
}

void StoppuhrTest::uhrRueckwaerts() {
    Stoppuhr s("5");
    s.start();
    QCOMPARE(s.bei(-3600), QString("0 M. 0 S., 0,00 DM"));
    QCOMPARE(static_cast<double>(s.kern.zustand().gzeit), 0.0);
    QCOMPARE(s.piepser, 0);
}

void StoppuhrTest::lauftWochenlang() {
    Stoppuhr s("545", 4); // 12 s a unit
    s.start(0);
    // Ten weeks at 12 s a unit: 504 000 units, 60480,00 DM, 100 800 minutes.
    const int zehnWochen = 10 * 7 * 24 * 3600;
    QCOMPARE(s.bei(zehnWochen - 1000), QString("100800 M. 0 S., 60480,00 DM"));
    s.fenster.zeit = std::numeric_limits<std::int32_t>::max();
    QVERIFY(!s.tick().isEmpty());
}

// The machine sleeps between two steps: the clock jumps ahead, and the whole time counts in the
// minutes, the seconds and the cost, and the seconds go on from there.
void StoppuhrTest::schlafZaehltMit_data() {
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("vorher");
    QTest::addColumn<int>("nachher");
    QTest::addColumn<QString>("stand");
    QTest::addColumn<QString>("danach");

    // City, 90 s a unit: 630 s are 7 units, the next second starts the 8th.
    QTest::newRow("City, 10 min after 30 s") << 1 << 30 << 630 << "10 M. 30 S., 0,84 DM"
                                             << "10 M. 31 S., 0,96 DM";
    // Region 200, 13 s a unit: 645 s are 50 units.
    QTest::newRow("Region 200, 10 min after 45 s") << 3 << 45 << 645 << "10 M. 45 S., 6,00 DM"
                                                   << "10 M. 46 S., 6,00 DM";
    QTest::newRow("onto a whole minute") << 3 << 60 << 660 << "11 M. 0 S., 6,12 DM"
                                         << "11 M. 1 S., 6,12 DM";
    QTest::newRow("just before a minute ends") << 3 << 59 << 659 << "10 M. 59 S., 6,12 DM"
                                               << "11 M. 0 S., 6,12 DM";
}

void StoppuhrTest::schlafZaehltMit() {
    QFETCH(int, zone);
    QFETCH(int, vorher);
    QFETCH(int, nachher);
    QFETCH(QString, stand);
    QFETCH(QString, danach);
    Stoppuhr s("", static_cast<std::int16_t>(zone));
    s.start();
    for (int t = 0; t <= vorher; ++t) {
        s.bei(t);
    }
    QCOMPARE(s.bei(nachher), stand);
    QCOMPARE(s.bei(nachher + 1), danach);
}

void StoppuhrTest::piepAnDerGrenze_data() {
    // The steps as "seconds" or "seconds=duration" (the field's text before that step), and
    // the beeps counted after each step.
    QTest::addColumn<QStringList>("schritte");
    QTest::addColumn<QList<int>>("piepser");

    QTest::newRow("every second across the limit")
        << QStringList{"0=1", "58", "59", "60", "60", "61", "62"}
        << QList<int>{0, 0, 0, 1, 1, 1, 1};
    // A stalled process or a suspend: no step in the limit second.
    QTest::newRow("stall from 59 to 61 s")
        << QStringList{"0=1", "59", "61", "62"} << QList<int>{0, 0, 1, 1};
    QTest::newRow("10 min suspend across the limit")
        << QStringList{"0=1", "30", "630", "631"} << QList<int>{0, 0, 1, 1};
    QTest::newRow("duration of 0 never")
        << QStringList{"0=0", "60", "3600", "86400"} << QList<int>{0, 0, 0, 0};
    QTest::newRow("entered below the elapsed time")
        << QStringList{"0=", "90", "95=1", "120", "180"} << QList<int>{0, 0, 0, 0, 0};
    QTest::newRow("raised above the elapsed time is a new limit")
        << QStringList{"0=1", "60", "61=2", "119", "120", "121"} << QList<int>{0, 1, 1, 1, 2, 2};
    QTest::newRow("typed digit by digit")
        << QStringList{"0=", "69", "70=1", "71=10", "599", "600"} << QList<int>{0, 0, 0, 0, 0, 1};
}

void StoppuhrTest::piepAnDerGrenze() {
    QFETCH(QStringList, schritte);
    QFETCH(QList<int>, piepser);
    Stoppuhr s;
    s.start();
    for (qsizetype i = 0; i < schritte.size(); ++i) {
        const QStringList teile = schritte[i].split('=');
        if (teile.size() > 1) {
            s.fenster.feld = teile[1].toStdString();
        }
        s.bei(teile[0].toInt());
        QVERIFY2(s.piepser == piepser[i], qPrintable(schritte[i]));
    }
    // A new Start arms the limit again.
    s.kern.CmStop();
    s.fenster.feld = "1";
    s.start(5000);
    s.fenster.zeit = 5060;
    s.tick();
    QCOMPARE(s.piepser, piepser.last() + 1);
}

void StoppuhrTest::grenzeVoraus_data() {
    // The steps as in piepAnDerGrenze, "stop" for Stop before the step; after each step the
    // limit ahead in seconds after Start (-1 for none), and the beeps counted.
    QTest::addColumn<int>("zone");
    QTest::addColumn<QStringList>("schritte");
    QTest::addColumn<QList<int>>("grenzen");
    QTest::addColumn<QList<int>>("piepser");

    QTest::newRow("1 min, reached and gone")
        << 1 << QStringList{"0=1", "59", "60", "61"} << QList<int>{60, 60, -1, -1}
        << QList<int>{0, 0, 1, 1};
    QTest::newRow("a stall across the limit")
        << 1 << QStringList{"0=1", "30", "95"} << QList<int>{60, 60, -1} << QList<int>{0, 0, 1};
    QTest::newRow("duration of 0")
        << 1 << QStringList{"0=0", "60"} << QList<int>{-1, -1} << QList<int>{0, 0};
    QTest::newRow("no zone chosen")
        << 0 << QStringList{"0=1", "60"} << QList<int>{-1, -1} << QList<int>{0, 0};
    QTest::newRow("entered below the elapsed time")
        << 1 << QStringList{"0=", "90", "95=1", "120"} << QList<int>{-1, -1, -1, -1}
        << QList<int>{0, 0, 0, 0};
    QTest::newRow("raised during the run")
        << 1 << QStringList{"0=1", "30=3", "179", "180"} << QList<int>{60, 180, 180, -1}
        << QList<int>{0, 0, 0, 1};
    QTest::newRow("lowered during the run, still ahead")
        << 1 << QStringList{"0=5", "30=1", "60"} << QList<int>{300, 60, -1} << QList<int>{0, 0, 1};
    QTest::newRow("emptied during the run")
        << 1 << QStringList{"0=1", "30="} << QList<int>{60, -1} << QList<int>{0, 0};
    QTest::newRow("stopped before the limit")
        << 1 << QStringList{"0=1", "30", "stop 40", "60"} << QList<int>{60, 60, -1, -1}
        << QList<int>{0, 0, 0, 0};
    QTest::newRow("545 minutes") << 4 << QStringList{"0=545", "32699", "32700"}
                                 << QList<int>{32700, 32700, -1} << QList<int>{0, 0, 1};
}

// The limit ahead says when the step that beeps comes: at that reading and not before.
void StoppuhrTest::grenzeVoraus() {
    QFETCH(int, zone);
    QFETCH(QStringList, schritte);
    QFETCH(QList<int>, grenzen);
    QFETCH(QList<int>, piepser);
    Stoppuhr s("", static_cast<std::int16_t>(zone));
    QCOMPARE(s.kern.anzeige().grenzeUm, -1);
    s.start();
    for (qsizetype i = 0; i < schritte.size(); ++i) {
        QString schritt = schritte[i];
        if (schritt.startsWith("stop ")) {
            s.kern.CmStop();
            schritt = schritt.mid(5);
        }
        const QStringList teile = schritt.split('=');
        if (teile.size() > 1) {
            s.fenster.feld = teile[1].toStdString();
        }
        s.bei(teile[0].toInt());
        const int um = s.kern.anzeige().grenzeUm;
        QVERIFY2((um < 0 ? -1 : um - 1000) == grenzen[i], qPrintable(schritte[i]));
        QVERIFY2(s.piepser == piepser[i], qPrintable(schritte[i]));
    }
}

QTEST_APPLESS_MAIN(StoppuhrTest)
#include "stoppuhr_test.moc"
