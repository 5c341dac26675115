/*
 * Checks the tariff table through its two lookups. zeitfenster gives the list of time windows for
 * a day type, and einheitslaenge gives the seconds per unit for a day type, a zone and a window's
 * position in that list. The tests compare every listed window in all four zones, demand an empty
 * result for keys outside the table, and check the order of the labels. The last one feeds lengths
 * from the table into einheiten and so ties the table to the unit count.
 */
#include <QtTest>

#include <cstring>

#include "kosten.h"
#include "tariftabelle.h"

using namespace tarif;

class TariftabelleTest : public QObject {
    Q_OBJECT

private slots:
    void jedesFensterFindetSeineGruppe_data();
    void jedesFensterFindetSeineGruppe();
    void keinEintrag_data();
    void keinEintrag();
    void listenInSortierterReihenfolge();
    void beispiele_data();
    void beispiele();
};

void TariftabelleTest::jedesFensterFindetSeineGruppe_data() {
    QTest::addColumn<int>("bild");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QList<float>>("laengen");

    // Adds one row: the day type, the window's position in its list, its label, and the unit
    // lengths of zones 1 to 4 in that order.
    const auto zeile = [](const char* name, int bild, int index, const char* label,
                          const Gruppe& g) {
        QTest::newRow(name) << bild << index << QString(label)
                            << QList<float>{g[0], g[1], g[2], g[3]};
    };
    zeile("werktage vormittag", 1, 0, "1) 9-12 Uhr", {90, 26, 13, 12});
    zeile("werktage nachmittag", 1, 1, "2) 12-18 Uhr", {90, 30, 14, 13.5f});
    zeile("werktage abend", 1, 2, "3) 18-21 Uhr", {150, 45, 22.5f, 21.5f});
    zeile("werktage mondschein", 1, 3, "4) 21-2 Uhr", {240, 60, 36, 30});
    zeile("werktage nacht", 1, 4, "5) 2-5 Uhr", {240, 120, 120, 120});
    zeile("werktage morgen", 1, 5, "6) 5-9 Uhr", {150, 45, 22.5f, 21.5f});
    zeile("wochenende freizeit", 2, 0, "1) 5-21 Uhr", {150, 45, 22.5f, 21.5f});
    zeile("wochenende mondschein", 2, 1, "2) 21-5 Uhr", {240, 60, 36, 30});
    zeile("feiertage freizeit", 3, 0, "1) 5-21 Uhr", {150, 45, 36, 36});
    zeile("feiertage mondschein", 3, 1, "2) 21-5 Uhr", {240, 60, 36, 36});
    zeile("dezember morgen", 4, 0, "1) 5-9 Uhr", {150, 45, 36, 36});
    zeile("dezember tag", 4, 1, "2) 9-18 Uhr", {90, 36, 36, 36});
    zeile("dezember abend", 4, 2, "3) 18-21 Uhr", {150, 45, 36, 36});
    zeile("dezember mondschein", 4, 3, "4) 21-2 Uhr", {240, 60, 36, 36});
    zeile("dezember nacht", 4, 4, "5) 2-5 Uhr", {240, 120, 120, 120});
}

void TariftabelleTest::jedesFensterFindetSeineGruppe() {
    QFETCH(int, bild);
    QFETCH(int, index);
    QFETCH(QString, label);
    QFETCH(QList<float>, laengen);

    const auto liste = zeitfenster(static_cast<std::int16_t>(bild));
    // QVERIFY leaves the test on failure, so a list that is too short is reported here and never
    // indexed past its end.
    QVERIFY(static_cast<std::size_t>(index) < liste.size());
    QCOMPARE(QString(liste[static_cast<std::size_t>(index)].label), label);
    // Zones count from 1 but the expected lengths from 0, hence zone - 1 below. In the first row
    // zone 3 reads laengen[2], which is 13.
    for (std::int16_t zone = 1; zone <= 4; ++zone) {
        const auto laenge =
            einheitslaenge(static_cast<std::int16_t>(bild), zone, static_cast<float>(index));
        // Must come before the dereference below, since an empty optional has no value to read.
        QVERIFY(laenge.has_value());
        QCOMPARE(*laenge, laengen[zone - 1]);
    }
}

void TariftabelleTest::keinEintrag_data() {
    QTest::addColumn<int>("bild");
    QTest::addColumn<int>("zone");
    QTest::addColumn<float>("index");

    QTest::newRow("no zone chosen") << 1 << 0 << 0.0f;
    QTest::newRow("zone above four") << 1 << 5 << 0.0f;
    QTest::newRow("negative zone") << 2 << -1 << 0.0f;
    // An index of -1 stands for no selection and must find nothing, even though day type and zone
    // are valid.
    QTest::newRow("nothing selected") << 1 << 3 << -1.0f;
    // The valid range depends on the day type: index 2 exists on weekdays, but the weekend has
    // only the windows 0 and 1.
    QTest::newRow("weekend index 2") << 2 << 1 << 2.0f;
    QTest::newRow("holiday index 5") << 3 << 4 << 5.0f;
    QTest::newRow("december index 5") << 4 << 2 << 5.0f;
    QTest::newRow("weekday index 6") << 1 << 1 << 6.0f;
    QTest::newRow("day type 0") << 0 << 1 << 0.0f;
    QTest::newRow("day type 5") << 5 << 1 << 0.0f;
    // The index is a float and must match a window exactly. Cut down to 0, this one would wrongly
    // find the 90 s entry.
    QTest::newRow("fractional index") << 1 << 1 << 0.5f;
}

void TariftabelleTest::keinEintrag() {
    QFETCH(int, bild);
    QFETCH(int, zone);
    QFETCH(float, index);
    QVERIFY(!einheitslaenge(static_cast<std::int16_t>(bild), static_cast<std::int16_t>(zone), index)
                 .has_value());
}

// The list box sorts its entries by text; the lists must come out in index order.
void TariftabelleTest::listenInSortierterReihenfolge() {
    for (std::int16_t bild = 1; bild <= 4; ++bild) {
        const auto liste = zeitfenster(bild);
        // Without this check an empty list would pass, because the loop below would compare
        // nothing.
        QVERIFY(!liste.empty());
        for (std::size_t i = 1; i < liste.size(); ++i) {
            // Strictly less, so two equal labels fail as well. The position in the list serves as
            // the lookup index, so a box that sorted the labels differently would select the wrong
            // window.
            QVERIFY2(std::strcmp(liste[i - 1].label, liste[i].label) < 0, liste[i].label);
        }
    }
    QVERIFY(zeitfenster(0).empty());
    QVERIFY(zeitfenster(5).empty());
    // With the sizes fixed at 6, 2, 2 and 5, the 15 rows of jedesFensterFindetSeineGruppe cover
    // every window; a window added to the table needs a row there and a new size here.
    QCOMPARE(zeitfenster(1).size(), std::size_t{6});
    QCOMPARE(zeitfenster(2).size(), std::size_t{2});
    QCOMPARE(zeitfenster(3).size(), std::size_t{2});
    QCOMPARE(zeitfenster(4).size(), std::size_t{5});
}

void TariftabelleTest::beispiele_data() {
    QTest::addColumn<int>("bild");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("zone");
    QTest::addColumn<float>("laenge");
    QTest::addColumn<int>("einheiten1");
    QTest::addColumn<int>("einheiten30");

    QTest::newRow("weekday 9-12 city") << 1 << 0 << 1 << 90.0f << 1 << 20;
    // Started units round up: 60 / 13 is 4.6 and gives 5, 1800 / 13 is 138.5 and gives 139.
    QTest::newRow("weekday 9-12 region 200") << 1 << 0 << 3 << 13.0f << 5 << 139;
    QTest::newRow("weekday 12-18 fern") << 1 << 1 << 4 << 13.5f << 5 << 134;
    QTest::newRow("weekday 18-21 fern") << 1 << 2 << 4 << 21.5f << 3 << 84;
    QTest::newRow("weekend 21-5 fern") << 2 << 1 << 4 << 30.0f << 2 << 60;
    QTest::newRow("holiday 21-5 fern") << 3 << 1 << 4 << 36.0f << 2 << 50;
    QTest::newRow("december 9-18 city") << 4 << 1 << 1 << 90.0f << 1 << 20;
    // Both times divide evenly by 60 s, so 1 and 30 must come out without an extra unit.
    QTest::newRow("december 21-2 region 50") << 4 << 3 << 2 << 60.0f << 1 << 30;
}

void TariftabelleTest::beispiele() {
    QFETCH(int, bild);
    QFETCH(int, index);
    QFETCH(int, zone);
    QFETCH(float, laenge);
    QFETCH(int, einheiten1);
    QFETCH(int, einheiten30);

    const auto gefunden =
        einheitslaenge(static_cast<std::int16_t>(bild), static_cast<std::int16_t>(zone),
                       static_cast<float>(index));
    QVERIFY(gefunden.has_value());
    QCOMPARE(*gefunden, laenge);
    // The two durations are one minute and 30 minutes. The row's laenge can stand in for the
    // looked-up value because the line above has just shown them equal.
    QCOMPARE(einheiten(60.0L, laenge), static_cast<long double>(einheiten1));
    QCOMPARE(einheiten(1800.0L, laenge), static_cast<long double>(einheiten30));
}

// Runs the tests without creating an application object. The moc file is included after it because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(TariftabelleTest)
#include "tariftabelle_test.moc"
