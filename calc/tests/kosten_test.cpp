/*
 * Checks the path from a call's seconds to the printed price, and the conversions to 16 and 32
 * bits. Seconds become started units, units a cost in DM, the cost a Pfennig total with its
 * remainder, and these a DM and Pfennig pair that is written as text. Each data slot fills the
 * table for the test slot of the same name; one further test walks through the unit counts in a
 * loop instead.
 */
#include <QtTest>

#include <cmath>
#include <limits>

#include "geldanzeige.h"
#include "kosten.h"

using namespace tarif;

class KostenTest : public QObject {
    Q_OBJECT

private slots:
    void einheitenRundenAuf_data();
    void einheitenRundenAuf();
    void geldanzeigeBeispiele_data();
    void geldanzeigeBeispiele();
    void pfennigGenauFuerJedeAnzahl();
    void zuInt16IstUeberallDefiniert_data();
    void zuInt16IstUeberallDefiniert();
    void zuInt32IstUeberallDefiniert_data();
    void zuInt32IstUeberallDefiniert();
};

void KostenTest::einheitenRundenAuf_data() {
    QTest::addColumn<double>("sekunden");
    QTest::addColumn<float>("laenge");
    QTest::addColumn<double>("einheiten");

    QTest::newRow("nothing") << 0.0 << 90.0f << 0.0;
    QTest::newRow("one second") << 1.0 << 90.0f << 1.0;
    QTest::newRow("exactly one unit") << 90.0 << 90.0f << 1.0;
    // A started unit counts in full: 91 / 90 is just over 1 and gives 2, while 90 / 90 above stays
    // at 1.
    QTest::newRow("one second over") << 91.0 << 90.0f << 2.0;
    QTest::newRow("30 min at 90 s") << 1800.0 << 90.0f << 20.0;
    QTest::newRow("1.5 min at 22.5 s") << 90.0 << 22.5f << 4.0;
    // 1800 / 13.5 is 133.3, so 134 units; the row above divides evenly, 90 / 22.5 = 4, and must
    // not gain a unit.
    QTest::newRow("30 min at 13.5 s") << 1800.0 << 13.5f << 134.0;
    QTest::newRow("longest at 12 s") << 32700.0 << 12.0f << 2725.0;
    // A negative or infinite time has no usable unit count, and both must yield 0.
    QTest::newRow("negative counts nothing") << -5.0 << 90.0f << 0.0;
    QTest::newRow("infinite counts nothing")
        << std::numeric_limits<double>::infinity() << 90.0f << 0.0;
}

void KostenTest::einheitenRundenAuf() {
    QFETCH(double, sekunden);
    QFETCH(float, laenge);
    QFETCH(double, einheiten);
    QCOMPARE(static_cast<double>(tarif::einheiten(sekunden, laenge)), einheiten);
}

void KostenTest::geldanzeigeBeispiele_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("pfennig");
    QTest::addColumn<QString>("liest");

    QTest::newRow("0 units") << 0 << 0 << "0,00 DM";
    QTest::newRow("1 unit") << 1 << 12 << "0,12 DM";
    // A Pfennig part below 10 needs its leading zero: 108 Pfennig read 1,08 and not 1,8.
    QTest::newRow("9 units") << 9 << 108 << "1,08 DM";
    QTest::newRow("25 units") << 25 << 300 << "3,00 DM";
    QTest::newRow("84 units") << 84 << 1008 << "10,08 DM";
    QTest::newRow("139 units") << 139 << 1668 << "16,68 DM";
    QTest::newRow("834 units") << 834 << 10008 << "100,08 DM";
    QTest::newRow("2725 units") << 2725 << 32700 << "327,00 DM";
    // 8334 * 12 = 100008 Pfennig; the DM part is written without a thousands separator.
    QTest::newRow("1000 DM") << 8334 << 100008 << "1000,08 DM";
    // Past 32 767 DM, where a 16-bit figure would stop.
    QTest::newRow("60 days at 12 s") << 432000 << 5184000 << "51840,00 DM";
    QTest::newRow("six digits") << 1000000 << 12000000 << "120000,00 DM";
}

void KostenTest::geldanzeigeBeispiele() {
    QFETCH(int, n);
    QFETCH(int, pfennig);
    QFETCH(QString, liest);

    // No row expects a negative figure, so an output that berechnen left unset would fail the
    // comparisons.
    float P = -1;
    long double R = -1;
    // P receives the whole sum in Pfennig and R what is left over full DM. For 84 units P is 1008
    // and R is 8, from which betrag makes 10 DM and 8 Pfennig.
    geldanzeige::berechnen(kostenDM(n), P, R);
    QCOMPARE(P, static_cast<float>(pfennig));
    QCOMPARE(static_cast<double>(R), static_cast<double>(pfennig % 100));
    const geldanzeige::Betrag b = geldanzeige::betrag(P, R);
    QCOMPARE(qint64{b.dm}, qint64{pfennig / 100});
    QCOMPARE(int{b.pfennig}, pfennig % 100);
    QCOMPARE(QString::fromStdString(geldanzeige::text(b)), liest);
}

// Rounding the Pfennig value to float makes it exactly 12 n; truncating the unrounded product
// would turn 1 unit into 11 Pfennig.
void KostenTest::pfennigGenauFuerJedeAnzahl() {
    // The last count gives 12 * 1398101 = 16777212, the largest multiple of 12 not above 2^24. Up
    // to there float holds every whole number, so an exact comparison is fair.
    for (long n = 0; n <= 1398101; ++n) {
        float P = 0;
        long double R = 0;
        geldanzeige::berechnen(kostenDM(n), P, R);
        if (P != static_cast<float>(12 * n) || R != static_cast<long double>((12 * n) % 100)) {
            QFAIL(qPrintable(QString("wrong Pfennig for %1 units: %2").arg(n).arg(P)));
        }
    }
}

// A plain cast to an integer type is undefined in C++ when the truncated value does not fit, and
// for NaN, so the rows pin a result for these inputs as well.
void KostenTest::zuInt16IstUeberallDefiniert_data() {
    QTest::addColumn<double>("wert");
    QTest::addColumn<int>("erwartet");

    QTest::newRow("truncates down") << 16.99 << 16;
    QTest::newRow("truncates toward zero") << -5.7 << -5;
    QTest::newRow("largest") << 32767.0 << 32767;
    // Held at the limit; wrapping to 16 bits would turn 40320 into -25216.
    QTest::newRow("above the range") << 40320.0 << 32767;
    QTest::newRow("below the range") << -1e9 << -32768;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 32767;
    // NaN fails every range comparison, so clamping at the two limits alone would not settle it;
    // the expected result is 0.
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 0;
}

void KostenTest::zuInt16IstUeberallDefiniert() {
    QFETCH(double, wert);
    QFETCH(int, erwartet);
    QCOMPARE(static_cast<int>(zuInt16(wert)), erwartet);
}

void KostenTest::zuInt32IstUeberallDefiniert_data() {
    QTest::addColumn<double>("wert");
    QTest::addColumn<qint64>("erwartet");

    QTest::newRow("truncates down") << 16.99 << qint64{16};
    QTest::newRow("truncates toward zero") << -5.7 << qint64{-5};
    QTest::newRow("past 16 bits") << 86400.0 << qint64{86400};
    QTest::newRow("largest") << 2147483647.0 << qint64{2147483647};
    QTest::newRow("above the range") << 1e12 << qint64{2147483647};
    // The smallest value is written as a subtraction because the minus is applied after the
    // literal is read, and 2147483648 does not fit a 32-bit int.
    QTest::newRow("below the range") << -1e12 << qint64{-2147483647 - 1};
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << qint64{2147483647};
    QTest::newRow("minus infinity")
        << -std::numeric_limits<double>::infinity() << qint64{-2147483647 - 1};
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << qint64{0};
}

void KostenTest::zuInt32IstUeberallDefiniert() {
    QFETCH(double, wert);
    QFETCH(qint64, erwartet);
    QCOMPARE(qint64{zuInt32(wert)}, erwartet);
}

QTEST_APPLESS_MAIN(KostenTest)
#include "kosten_test.moc"
