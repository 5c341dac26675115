/*
 * Checks three calendar functions against fixed tables of dates: the one that gives the day type
 * and tariff window for a date and hour, the one that tells whether a date exists, and the one
 * that gives its weekday. Each test reads one row, calls the function once and compares the
 * result, so no state passes between rows. The tariff test also looks its result up in the tariff
 * table, which ties the returned window index to the label of that window.
 */
#include <QtTest>

#include "tarifkalender.h"
#include "tariftabelle.h"

using namespace tarif;

// QtTest runs the private slots as tests and pairs each with the slot of the same name plus
// "_data", which fills its table first. Renaming one of a pair without the other leaves the test
// with no rows to fetch.
class TarifkalenderTest : public QObject {
    Q_OBJECT

private slots:
    void tarifzeitAmJahresende_data();
    void tarifzeitAmJahresende();
    void gibtEs_data();
    void gibtEs();
    void wochentag_data();
    void wochentag();
};

namespace {

// The day types as their buttons name them, by number.
const char* const tagesarten[] = {"", "Werktage", "Sa./So.", "Feiertage, 24.12-26.12, 1.1",
                                  "Werktage v. 27.12-30.12"};

} // namespace

void TarifkalenderTest::tarifzeitAmJahresende_data() {
    QTest::addColumn<int>("jahr");
    QTest::addColumn<int>("monat");
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("stunde");
    QTest::addColumn<QString>("tagesart");
    QTest::addColumn<QString>("fenster");

    // Takes the day type as a number but stores its button text, so a mismatch prints two readable
    // names. The values must be streamed in the order and types of the columns above.
    const auto zeile = [](const char* name, int j, int m, int t, int h, int art, const char* f) {
        QTest::newRow(name) << j << m << t << h << QString(tagesarten[art]) << QString(f);
    };
    // 1996: 24.12 is a Tuesday, 28.12 a Saturday, 31.12 a Tuesday, 1.1.1997 a Wednesday.
    zeile("24.12. 0 Uhr", 1996, 12, 24, 0, 3, "2) 21-5 Uhr");
    // An hour on a boundary belongs to the window that begins there: 5 is already in 5-21, 20 is
    // still in it, and 21 falls in 21-5.
    zeile("24.12. 5 Uhr", 1996, 12, 24, 5, 3, "1) 5-21 Uhr");
    zeile("24.12. 10 Uhr", 1996, 12, 24, 10, 3, "1) 5-21 Uhr");
    zeile("25.12. 2 Uhr", 1996, 12, 25, 2, 3, "2) 21-5 Uhr");
    zeile("25.12. 21 Uhr", 1996, 12, 25, 21, 3, "2) 21-5 Uhr");
    zeile("26.12. 20 Uhr", 1996, 12, 26, 20, 3, "1) 5-21 Uhr");
    // The day type changes at midnight, even inside a night window: 26.12. ends in "21-5" of type
    // 3, and hour 0 of 27.12. is in "21-2" of type 4.
    zeile("27.12. 0 Uhr", 1996, 12, 27, 0, 4, "4) 21-2 Uhr");
    zeile("27.12. 2 Uhr", 1996, 12, 27, 2, 4, "5) 2-5 Uhr");
    zeile("27.12. 5 Uhr", 1996, 12, 27, 5, 4, "1) 5-9 Uhr");
    zeile("27.12. 9 Uhr", 1996, 12, 27, 9, 4, "2) 9-18 Uhr");
    zeile("27.12. 12 Uhr", 1996, 12, 27, 12, 4, "2) 9-18 Uhr");
    zeile("27.12. 18 Uhr", 1996, 12, 27, 18, 4, "3) 18-21 Uhr");
    zeile("27.12. 21 Uhr", 1996, 12, 27, 21, 4, "4) 21-2 Uhr");
    // The weekend takes precedence over the range 27.12-30.12, so this Saturday is type 2, and
    // Monday 30.12. is type 4 again.
    zeile("28.12. Samstag 9 Uhr", 1996, 12, 28, 9, 2, "1) 5-21 Uhr");
    zeile("28.12. Samstag 22 Uhr", 1996, 12, 28, 22, 2, "2) 21-5 Uhr");
    zeile("29.12. Sonntag 4 Uhr", 1996, 12, 29, 4, 2, "2) 21-5 Uhr");
    zeile("29.12. Sonntag 5 Uhr", 1996, 12, 29, 5, 2, "1) 5-21 Uhr");
    zeile("30.12. Montag 9 Uhr", 1996, 12, 30, 9, 4, "2) 9-18 Uhr");
    zeile("31.12. 0 Uhr", 1996, 12, 31, 0, 1, "4) 21-2 Uhr");
    zeile("31.12. 1 Uhr", 1996, 12, 31, 1, 1, "4) 21-2 Uhr");
    zeile("31.12. 2 Uhr", 1996, 12, 31, 2, 1, "5) 2-5 Uhr");
    // The weekday labels count from 9 o'clock, so the early morning comes last, as number 6.
    zeile("31.12. 5 Uhr", 1996, 12, 31, 5, 1, "6) 5-9 Uhr");
    zeile("31.12. 9 Uhr", 1996, 12, 31, 9, 1, "1) 9-12 Uhr");
    zeile("31.12. 12 Uhr", 1996, 12, 31, 12, 1, "2) 12-18 Uhr");
    zeile("31.12. 18 Uhr", 1996, 12, 31, 18, 1, "3) 18-21 Uhr");
    zeile("31.12. 21 Uhr", 1996, 12, 31, 21, 1, "4) 21-2 Uhr");
    zeile("31.12. 23 Uhr", 1996, 12, 31, 23, 1, "4) 21-2 Uhr");
    zeile("1.1. 0 Uhr", 1997, 1, 1, 0, 3, "2) 21-5 Uhr");
    zeile("1.1. 9 Uhr", 1997, 1, 1, 9, 3, "1) 5-21 Uhr");
    zeile("2.1. 9 Uhr", 1997, 1, 2, 9, 1, "1) 9-12 Uhr");
    // Holidays on a weekend stay holidays; 27.12. on a weekend is a weekend day.
    zeile("25.12.1999 Samstag", 1999, 12, 25, 12, 3, "1) 5-21 Uhr");
    zeile("1.1.2000 Samstag", 2000, 1, 1, 2, 3, "2) 21-5 Uhr");
    zeile("27.12.1997 Samstag", 1997, 12, 27, 9, 2, "1) 5-21 Uhr");
    zeile("28.12.1997 Sonntag", 1997, 12, 28, 21, 2, "2) 21-5 Uhr");
    zeile("29.12.1997 Montag", 1997, 12, 29, 18, 4, "3) 18-21 Uhr");
    // Other public holidays count by their weekday: 3.10.1996 was a Thursday.
    zeile("3.10.1996", 1996, 10, 3, 9, 1, "1) 9-12 Uhr");
    zeile("1.7.1996 Montag", 1996, 7, 1, 8, 1, "6) 5-9 Uhr");
}

void TarifkalenderTest::tarifzeitAmJahresende() {
    QFETCH(int, jahr);
    QFETCH(int, monat);
    QFETCH(int, tag);
    QFETCH(int, stunde);
    QFETCH(QString, tagesart);
    QFETCH(QString, fenster);

    const Tarifzeit t = tarifzeitAm({jahr, monat, tag}, stunde);
    // QVERIFY leaves the function on failure, so the subscript below is reached only with a day
    // type that has a name.
    QVERIFY(t.bild >= 1 && t.bild <= 4);
    QCOMPARE(QString(tagesarten[t.bild]), tagesart);
    const auto liste = zeitfenster(t.bild);
    QVERIFY(t.fenster >= 0 && static_cast<std::size_t>(t.fenster) < liste.size());
    QCOMPARE(QString(liste[static_cast<std::size_t>(t.fenster)].label), fenster);
}

void TarifkalenderTest::gibtEs_data() {
    QTest::addColumn<int>("jahr");
    QTest::addColumn<int>("monat");
    QTest::addColumn<int>("tag");
    QTest::addColumn<bool>("gibt");

    QTest::newRow("29.2.1996") << 1996 << 2 << 29 << true;
    QTest::newRow("30.2.1996") << 1996 << 2 << 30 << false;
    QTest::newRow("29.2.1997") << 1997 << 2 << 29 << false;
    // Century years are leap years only when divisible by 400: 1900 is not, 2000 is.
    QTest::newRow("29.2.1900") << 1900 << 2 << 29 << false;
    QTest::newRow("29.2.2000") << 2000 << 2 << 29 << true;
    QTest::newRow("31.4.1996") << 1996 << 4 << 31 << false;
    QTest::newRow("31.12.1996") << 1996 << 12 << 31 << true;
    QTest::newRow("0.1.1997") << 1997 << 1 << 0 << false;
    QTest::newRow("1.13.1996") << 1996 << 13 << 1 << false;
    QTest::newRow("1.0.1996") << 1996 << 0 << 1 << false;
}

void TarifkalenderTest::gibtEs() {
    QFETCH(int, jahr);
    QFETCH(int, monat);
    QFETCH(int, tag);
    QFETCH(bool, gibt);
    // The qualification is needed: inside this slot the plain name would find the slot itself,
    // which takes no arguments.
    QCOMPARE(tarif::gibtEs({jahr, monat, tag}), gibt);
}

void TarifkalenderTest::wochentag_data() {
    QTest::addColumn<int>("jahr");
    QTest::addColumn<int>("monat");
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("wochentag");

    // Weekdays count from Monday as 0 to Sunday as 6.
    QTest::newRow("1.7.1996 Montag") << 1996 << 7 << 1 << 0;
    QTest::newRow("24.12.1996 Dienstag") << 1996 << 12 << 24 << 1;
    QTest::newRow("1.1.1970 Donnerstag") << 1970 << 1 << 1 << 3;
    QTest::newRow("29.2.2000 Dienstag") << 2000 << 2 << 29 << 1;
    QTest::newRow("1.1.2000 Samstag") << 2000 << 1 << 1 << 5;
    QTest::newRow("31.12.1995 Sonntag") << 1995 << 12 << 31 << 6;
    // Lies long before 1970, so a day count from that year would be negative here and the result
    // must still fall in 0 to 6. The Gregorian calendar repeats after 400 years, or 146097 days,
    // exactly 20871 weeks, so 1.3.2000 is a Wednesday too.
    QTest::newRow("1.3.1600 Mittwoch") << 1600 << 3 << 1 << 2;
}

void TarifkalenderTest::wochentag() {
    QFETCH(int, jahr);
    QFETCH(int, monat);
    QFETCH(int, tag);
    QFETCH(int, wochentag);
    QCOMPARE(tarif::wochentag({jahr, monat, tag}), wochentag);
}

// Supplies a main without an application object, so code tested here cannot rely on an event loop.
QTEST_APPLESS_MAIN(TarifkalenderTest)
#include "tarifkalender_test.moc"
