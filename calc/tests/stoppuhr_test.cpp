#include <QtTest>

#include "liste.h"
#include "protokoll.h"
#include "rechenkern.h"

namespace {

const QString kostenLeer = "Text \"                       \" @510,380";
const QString zeitLeer = "Text \"                       \" @510,405";
const QString sekundenLeer = "Weiss bis 650 @595,405";

// A window on weekdays, "1) 9-12 Uhr", City (90 s a unit), with a clock the test moves.
struct Stoppuhr {
    Protokoll fenster;
    Rechenkern kern{fenster};

    explicit Stoppuhr(std::string feld = "") {
        kern.zustand().bild = 1;
        kern.zustand().zone2 = 1;
        fenster.auswahl = 0;
        fenster.feld = std::move(feld);
    }
    void start() {
        kern.CmStart();
        fenster.nehmen();
    }
    // The requests of one tick that belong to the stopwatch.
    QStringList tick() {
        kern.Berechnung();
        QStringList l;
        for (const auto& e : liste(fenster.nehmen())) {
            if (e.endsWith(",380") || e.endsWith(",405") || e == "Piep") {
                l << e;
            }
        }
        return l;
    }
    // The step at `sekunden` after Start.
    QStringList bei(int sekunden) {
        fenster.zeit = 1000 + sekunden;
        return tick();
    }
};

// Only the texts of the time line, and the white where the seconds stood.
QStringList zeit(const QStringList& texte) {
    QStringList l;
    for (const auto& t : texte) {
        if (t.endsWith(",405") && (t.startsWith("Text") || t == sekundenLeer)) {
            l << t;
        }
    }
    return l;
}

int stellen(int zahl) {
    return static_cast<int>(QString::number(zahl).size());
}

// What a step draws for `dm`,`pf` DM at `min` minutes and `sek` seconds: the comma at 555, five
// digits of 9 pixels right of the box's left edge at 510; each figure's box white behind it.
QStringList anzeige(int dm, int pf, int min, int sek) {
    QStringList l;
    const int spalte = 555 - 9 * stellen(dm);
    if (spalte > 510) {
        l << QString("Weiss bis %1 @510,380").arg(spalte);
    }
    l << QString("Text2 %1 @%2,380").arg(dm).arg(spalte);
    if (pf >= 10) {
        l << QString("Text3 %1 @560,380").arg(pf);
    } else {
        l << "Text \"0\" @560,380" << QString("Text3 %1 @569,380").arg(pf);
    }
    l << "Weiss bis 650 @612,380";
    // "M." and "S." after a blank take 25 and 19 pixels, rounded up.
    l << QString("Text4 %1 @515,405").arg(min)
      << QString("Weiss bis 595 @%1,405").arg(515 + 9 * stellen(min) + 25);
    l << QString("Text5 %1 @595,405").arg(sek)
      << QString("Weiss bis 650 @%1,405").arg(595 + 9 * stellen(sek) + 19);
    return l;
}

} // namespace

class StoppuhrTest : public QObject {
    Q_OBJECT

private slots:
    void stopVorDemStart();
    void startLeertUndSchaltetUm();
    void gleichNachDemStart();
    void kostenAnDerEinheitsgrenze_data();
    void kostenAnDerEinheitsgrenze();
    void minutenwechsel();
    void minutenwechselNachPause();
    void piepNurInDerGrenzsekunde();
    void keinPiepBeiDauerNull();
    void zonenwechselBepreistNeu();
    void schmalereZahlLeertDieZeile();
    void ohneAuswahlStehtDieAnzeige();
    void stopLaesstDieAnzeigeStehen();
    void uhrRueckwaerts();
    void lauftWochenlang();
    void wahreWerteNachWochen_data();
    void wahreWerteNachWochen();
    void schlafZaehltMit_data();
    void schlafZaehltMit();
};

void StoppuhrTest::stopVorDemStart() {
    Stoppuhr s;
    s.kern.CmStop();
    QCOMPARE(liste(s.fenster.nehmen()), (QStringList{"Stop aus", "Start an"}));
    QVERIFY(s.fenster.startAn);
    QVERIFY(!s.fenster.stopAn);
    QCOMPARE(s.tick(), QStringList{});
}

void StoppuhrTest::startLeertUndSchaltetUm() {
    Stoppuhr s;
    s.fenster.zeit = 1000;
    s.kern.CmStart();
    QCOMPARE(liste(s.fenster.nehmen()),
             (QStringList{"Start aus", "Stop an", kostenLeer, "Weiss bis 650 @614,380", zeitLeer,
                          "Weiss bis 650 @614,405"}));
    QCOMPARE(int{s.kern.zustand().stoppen}, 1);
    QCOMPARE(s.kern.zustand().start_zeit, 1000);
    QCOMPARE(s.kern.zustand().start_zeit2, 1000);
}

void StoppuhrTest::gleichNachDemStart() {
    Stoppuhr s;
    s.fenster.zeit = 1000;
    s.start();
    QCOMPARE(s.bei(0), anzeige(0, 0, 0, 0));
    QCOMPARE(s.fenster.falscheSchrift, 0);
}

void StoppuhrTest::kostenAnDerEinheitsgrenze_data() {
    QTest::addColumn<int>("sekunden");
    QTest::addColumn<QStringList>("texte");

    QTest::newRow("1 s") << 1 << anzeige(0, 12, 0, 1);
    QTest::newRow("90 s") << 90 << anzeige(0, 12, 1, 30);
    QTest::newRow("91 s") << 91 << anzeige(0, 24, 1, 31);
    QTest::newRow("1 DM") << 8 * 90 + 1 << anzeige(1, 8, 12, 1);
    QTest::newRow("10 DM") << 84 * 90 << anzeige(10, 8, 126, 0);
    QTest::newRow("100 DM") << 834 * 90 << anzeige(100, 8, 1251, 0);
}

void StoppuhrTest::kostenAnDerEinheitsgrenze() {
    QFETCH(int, sekunden);
    QFETCH(QStringList, texte);
    Stoppuhr s;
    s.fenster.zeit = 1000;
    s.start();
    s.bei(0);
    // Keep the seconds figure in step as the ticks would, one minute at a time.
    for (int m = 60; m <= sekunden; m += 60) {
        s.bei(m);
    }
    QCOMPARE(s.bei(sekunden), texte);
}

void StoppuhrTest::minutenwechsel() {
    Stoppuhr s;
    s.fenster.zeit = 1000;
    s.start();
    QCOMPARE(zeit(s.bei(59)), (QStringList{"Text4 0 @515,405", "Text5 59 @595,405"}));
    // The first step of second 60 clears the seconds and leaves the minutes alone.
    QCOMPARE(zeit(s.bei(60)), QStringList{sekundenLeer});
    QCOMPARE(zeit(s.bei(60)), (QStringList{"Text4 1 @515,405", "Text5 0 @595,405"}));
    QCOMPARE(zeit(s.bei(61)), (QStringList{"Text4 1 @515,405", "Text5 1 @595,405"}));
}

// While no window is selected no step runs; the first step after it must not show 60 or more.
void StoppuhrTest::minutenwechselNachPause() {
    Stoppuhr s;
    s.fenster.zeit = 1000;
    s.start();
    s.bei(50);
    s.fenster.auswahl = -1;
    QCOMPARE(s.bei(70), QStringList{});
    s.fenster.auswahl = 0;
    QCOMPARE(zeit(s.bei(75)), (QStringList{"Text4 1 @515,405", "Text5 15 @595,405"}));
    QCOMPARE(zeit(s.bei(119)), (QStringList{"Text4 1 @515,405", "Text5 59 @595,405"}));
    QCOMPARE(zeit(s.bei(120)), QStringList{sekundenLeer});
    s.fenster.auswahl = -1;
    s.bei(200);
    s.fenster.auswahl = 0;
    QCOMPARE(zeit(s.bei(245)), (QStringList{"Text4 4 @515,405", "Text5 5 @595,405"}));
}

void StoppuhrTest::piepNurInDerGrenzsekunde() {
    Stoppuhr s("1");
    s.fenster.zeit = 1000;
    s.start();
    s.bei(59);
    QCOMPARE(s.fenster.piepser, 0);
    s.bei(60);
    s.bei(60);
    s.bei(60);
    QCOMPARE(s.fenster.piepser, 3);
    s.bei(61);
    QCOMPARE(s.fenster.piepser, 3);
    // Changing the duration moves the limit at once.
    s.fenster.feld = "2";
    s.bei(120);
    QCOMPARE(s.fenster.piepser, 4);
}

void StoppuhrTest::keinPiepBeiDauerNull() {
    Stoppuhr s("0");
    s.fenster.zeit = 1000;
    s.start();
    for (int t = 0; t <= 3600; t += 1) {
        s.bei(t);
    }
    QCOMPARE(s.fenster.piepser, 0);
}

void StoppuhrTest::zonenwechselBepreistNeu() {
    Stoppuhr s;
    s.fenster.zeit = 1000;
    s.start();
    QCOMPARE(s.bei(30).mid(1, 2), (QStringList{"Text2 0 @546,380", "Text3 12 @560,380"}));
    s.kern.zustand().zone2 = 3; // 13 s a unit: 30 s are 3 units
    QCOMPARE(s.bei(30).mid(1, 2), (QStringList{"Text2 0 @546,380", "Text3 36 @560,380"}));
}

// 12,40 DM must not leave its first digit beside a new 2,40 DM.
void StoppuhrTest::schmalereZahlLeertDieZeile() {
    Stoppuhr s;
    s.kern.zustand().zone2 = 3; // 13 s a unit
    s.fenster.zeit = 1000;
    s.start();
    for (int m = 60; m <= 1339; m += 60) {
        s.bei(m);
    }
    QCOMPARE(s.bei(1339).mid(0, 3),
             (QStringList{"Weiss bis 537 @510,380", "Text2 12 @537,380", "Text3 36 @560,380"}));
    s.kern.zustand().zone2 = 1; // 90 s a unit: 15 units
    // White from the box's edge up to the new figure, over the "12," that stood at 537.
    QCOMPARE(s.bei(1339).mid(0, 3),
             (QStringList{"Weiss bis 546 @510,380", "Text2 1 @546,380", "Text3 80 @560,380"}));
}

void StoppuhrTest::ohneAuswahlStehtDieAnzeige() {
    Stoppuhr s;
    s.fenster.auswahl = -1;
    s.fenster.zeit = 1000;
    s.start();
    QCOMPARE(s.bei(100), QStringList{});
    s.kern.zustand().bild = 2; // a new day type empties the list
    QCOMPARE(s.bei(200), QStringList{});
    s.fenster.auswahl = 1; // "2) 21-5 Uhr", City: 240 s a unit
    QCOMPARE(s.bei(250).mid(1, 2), (QStringList{"Text2 0 @546,380", "Text3 24 @560,380"}));
    QCOMPARE(zeit(s.bei(250)), (QStringList{"Text4 4 @515,405", "Text5 10 @595,405"}));
}

void StoppuhrTest::stopLaesstDieAnzeigeStehen() {
    Stoppuhr s;
    s.fenster.zeit = 1000;
    s.start();
    s.bei(5);
    s.kern.CmStop();
    QCOMPARE(liste(s.fenster.nehmen()), (QStringList{"Stop aus", "Start an"}));
    QCOMPARE(s.bei(50), QStringList{});
}

void StoppuhrTest::uhrRueckwaerts() {
    Stoppuhr s("5");
    s.fenster.zeit = 1000;
    s.start();
    QCOMPARE(s.bei(-3600), anzeige(0, 0, 0, 0));
    QCOMPARE(static_cast<double>(s.kern.zustand().gzeit), 0.0);
}

void StoppuhrTest::lauftWochenlang() {
    Stoppuhr s("545");
    s.kern.zustand().zone2 = 4; // 12 s a unit
    s.fenster.zeit = 0;
    s.start();
    const int zehnWochen = 10 * 7 * 24 * 3600;
    const auto texte = s.bei(zehnWochen - 1000);
    QVERIFY(!texte.isEmpty());
    // Ten weeks at 12 s a unit: 504 000 units, 60480,00 DM, 100 800 minutes.
    QCOMPARE(texte.first(), QString("Text2 60480 @510,380"));
    QVERIFY(texte.contains("Text4 100800 @515,405"));
    s.fenster.zeit = std::numeric_limits<std::int32_t>::max();
    QVERIFY(!s.tick().isEmpty());
}

void StoppuhrTest::wahreWerteNachWochen_data() {
    QTest::addColumn<int>("sekunden");
    QTest::addColumn<QStringList>("texte");

    // Fern, 12 s a unit: a minute is 5 units, 60 Pfennig.
    QTest::newRow("32767 minutes") << 32767 * 60 << anzeige(19660, 20, 32767, 0);
    QTest::newRow("32768 minutes") << 32768 * 60 << anzeige(19660, 80, 32768, 0);
    QTest::newRow("60 days") << 60 * 24 * 3600 << anzeige(51840, 0, 86400, 0);
    QTest::newRow("60 days and 59 s") << 60 * 24 * 3600 + 59 << anzeige(51840, 60, 86400, 59);
}

// Past 32 767 minutes (22 days) the minutes and the cost go on counting.
void StoppuhrTest::wahreWerteNachWochen() {
    QFETCH(int, sekunden);
    QFETCH(QStringList, texte);
    Stoppuhr s;
    s.kern.zustand().zone2 = 4;
    s.fenster.zeit = 1000;
    s.start();
    QCOMPARE(s.bei(sekunden), texte);
}

// The machine sleeps between two steps: the clock jumps ahead, and the whole time counts in the
// minutes, the seconds and the cost, and the seconds go on from there.
void StoppuhrTest::schlafZaehltMit_data() {
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("vorher");
    QTest::addColumn<int>("nachher");
    QTest::addColumn<QStringList>("texte");
    QTest::addColumn<QStringList>("danach");

    // City, 90 s a unit: 630 s are 7 units, the next second starts the 8th.
    QTest::newRow("City, 10 min after 30 s")
        << 1 << 30 << 630 << anzeige(0, 84, 10, 30) << anzeige(0, 96, 10, 31);
    // Region 200, 13 s a unit: 645 s are 50 units.
    QTest::newRow("Region 200, 10 min after 45 s")
        << 3 << 45 << 645 << anzeige(6, 0, 10, 45) << anzeige(6, 0, 10, 46);
    QTest::newRow("onto a whole minute")
        << 3 << 60 << 660 << anzeige(6, 12, 11, 0) << anzeige(6, 12, 11, 1);
    // The next step ends the minute as any other: the cost (its four requests), then the
    // seconds cleared.
    QTest::newRow("just before a minute ends") << 3 << 59 << 659 << anzeige(6, 12, 10, 59)
                                               << (anzeige(6, 12, 0, 0).mid(0, 4) << sekundenLeer);
}

void StoppuhrTest::schlafZaehltMit() {
    QFETCH(int, zone);
    QFETCH(int, vorher);
    QFETCH(int, nachher);
    QFETCH(QStringList, texte);
    QFETCH(QStringList, danach);
    Stoppuhr s;
    s.kern.zustand().zone2 = static_cast<std::int16_t>(zone);
    s.fenster.zeit = 1000;
    s.start();
    for (int t = 0; t <= vorher; ++t) {
        s.bei(t);
    }
    QCOMPARE(s.bei(nachher), texte);
    QCOMPARE(s.bei(nachher + 1), danach);
}

QTEST_APPLESS_MAIN(StoppuhrTest)
#include "stoppuhr_test.moc"
