#include <QtTest>

#include "testeingaben.h"

namespace {

// A window with a day type, a zone and a selection, and the core that computes for it.
struct Aufbau {
    Testeingaben fenster;
    Rechenkern kern;

    Aufbau(std::int16_t bild, std::int16_t zone, std::int16_t auswahl, std::string feld) {
        kern.tagesart(bild);
        kern.zone(zone);
        fenster.auswahl = auswahl;
        fenster.feld = std::move(feld);
    }
    // One tick, and the cost it leaves on show.
    QString tick() {
        letzter = kern.Berechnung(fenster()).schritt;
        return kosten();
    }
    QString kosten() const {
        return QString::fromStdString(geldanzeige::text(kern.anzeige().kosten));
    }
    Schritt letzter;
};

} // namespace

class BerechnungTest : public QObject {
    Q_OBJECT

private slots:
    void dauerAusDemFeld_data();
    void dauerAusDemFeld();
    void dauerSchritt_data();
    void dauerSchritt();
    void kostenDerAnfrage_data();
    void kostenDerAnfrage();
    void ohneAuswahlBleibtDieLetzteAnzeige();
    void eingabenWirkenBeimNaechstenTick();
    void anzeigeOhneStoppuhr();
};

void BerechnungTest::dauerAusDemFeld_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("minuten");
    QTest::addColumn<bool>("geleert");

    QTest::newRow("largest") << QByteArray("545") << 545 << false;
    QTest::newRow("one above") << QByteArray("546") << 0 << true;
    QTest::newRow("thousand") << QByteArray("1000") << 0 << true;
    QTest::newRow("beyond 16 bits") << QByteArray("66000") << 0 << true;
    QTest::newRow("thousands of digits") << QByteArray(4000, '1') << 0 << true;
    QTest::newRow("negative") << QByteArray("-5") << 0 << true;
    QTest::newRow("empty") << QByteArray("") << 0 << false;
    QTest::newRow("letters") << QByteArray("abc") << 0 << false;
    QTest::newRow("one blank") << QByteArray(" ") << 0 << false;
    QTest::newRow("number then letters") << QByteArray("12abc") << 12 << false;
    QTest::newRow("non-ascii") << QByteArray("\xc3\xbc\xc3\x9f") << 0 << false;
    QTest::newRow("control characters") << QByteArray("\x1b[2J30") << 0 << false;
}

// The field is read and range-tested on every tick, with or without a zone; a number out of
// range asks the window to empty the field.
void BerechnungTest::dauerAusDemFeld() {
    QFETCH(QByteArray, text);
    QFETCH(int, minuten);
    QFETCH(bool, geleert);

    for (const std::int16_t zone : {0, 3}) {
        Aufbau a(1, zone, 0, text.toStdString());
        a.tick();
        QCOMPARE(int{a.kern.zustand().eingabe_in_zahl}, minuten);
        QCOMPARE(a.kern.zustand().eingabe_in_zahl2, static_cast<float>(minuten * 60));
        QCOMPARE(a.letzter.feldLeeren, geleert);
        QVERIFY(!a.letzter.piepen);
    }
}

void BerechnungTest::dauerSchritt_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("schritt");
    QTest::addColumn<int>("minuten");
    QTest::addColumn<bool>("geaendert");

    QTest::newRow("plus") << QByteArray("30") << 1 << 31 << true;
    QTest::newRow("minus") << QByteArray("30") << -1 << 29 << true;
    QTest::newRow("ten up") << QByteArray("30") << 10 << 40 << true;
    QTest::newRow("ten up held at 545") << QByteArray("540") << 10 << 545 << true;
    QTest::newRow("plus at 545") << QByteArray("545") << 1 << 545 << false;
    QTest::newRow("minus at 0") << QByteArray("0") << -1 << 0 << false;
    QTest::newRow("ten down held at 0") << QByteArray("4") << -10 << 0 << true;
    QTest::newRow("letters count as 0") << QByteArray("abc") << 1 << 1 << true;
    QTest::newRow("out of range counts as 0") << QByteArray("600") << -1 << 0 << false;
}

// A step starts from the minutes the last tick counted and stays within 0 to 545; the next
// tick reads what the window wrote into the field.
void BerechnungTest::dauerSchritt() {
    QFETCH(QByteArray, text);
    QFETCH(int, schritt);
    QFETCH(int, minuten);
    QFETCH(bool, geaendert);

    Aufbau a(1, 3, 0, text.toStdString());
    a.tick();
    QCOMPARE(a.kern.dauerSchritt(static_cast<std::int16_t>(schritt)), geaendert);
    QCOMPARE(int{a.kern.anzeige().dauer}, minuten);
    a.fenster.feld = std::to_string(minuten);
    a.tick();
    QCOMPARE(int{a.kern.anzeige().dauer}, minuten);
    QCOMPARE(a.kern.zustand().eingabe_in_zahl2, static_cast<float>(minuten * 60));
}

void BerechnungTest::kostenDerAnfrage_data() {
    QTest::addColumn<int>("bild");
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("auswahl");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("kosten");

    // Weekdays 9-12 Uhr, Region 200: 1800 s at 13 s a unit, 139 units.
    QTest::newRow("typical request") << 1 << 3 << 0 << "30"
                                     << "16,68 DM";
    QTest::newRow("City 9-12 Uhr") << 1 << 1 << 0 << "30"
                                   << "2,40 DM";
    QTest::newRow("Fern, largest duration") << 1 << 4 << 0 << "545"
                                            << "327,00 DM";
    QTest::newRow("one minute, one unit") << 1 << 1 << 0 << "1"
                                          << "0,12 DM";
    QTest::newRow("Pfennig below ten") << 1 << 4 << 2 << "30"
                                       << "10,08 DM";
    QTest::newRow("weekend") << 2 << 3 << 0 << "30"
                             << "9,60 DM";
    QTest::newRow("empty field") << 2 << 4 << 1 << ""
                                 << "0,00 DM";
    QTest::newRow("no zone") << 1 << 0 << 0 << "30"
                             << "0,00 DM";
    QTest::newRow("index the day type lacks") << 2 << 1 << 2 << "30"
                                              << "0,00 DM";
    QTest::newRow("field out of range") << 1 << 3 << 0 << "546"
                                        << "0,00 DM";
}

void BerechnungTest::kostenDerAnfrage() {
    QFETCH(int, bild);
    QFETCH(int, zone);
    QFETCH(int, auswahl);
    QFETCH(QString, feld);
    QFETCH(QString, kosten);

    Aufbau a(static_cast<std::int16_t>(bild), static_cast<std::int16_t>(zone),
             static_cast<std::int16_t>(auswahl), feld.toStdString());
    QCOMPARE(a.kosten(), QString("0,00 DM"));
    QCOMPARE(a.tick(), kosten);
    // The same inputs, the same figures.
    QCOMPARE(a.tick(), kosten);
}

// Without a time window nothing is computed: the last cost stays on show.
void BerechnungTest::ohneAuswahlBleibtDieLetzteAnzeige() {
    Aufbau a(1, 1, -1, "30");
    QCOMPARE(a.tick(), QString("0,00 DM"));
    QCOMPARE(a.kern.zustand().tarifzeit, -1.0f);
    a.fenster.auswahl = 0;
    QCOMPARE(a.tick(), QString("2,40 DM"));
    a.fenster.auswahl = -1;
    a.fenster.feld = "500";
    QCOMPARE(a.tick(), QString("2,40 DM"));
}

// A new day type, zone or selection shows with the next tick; a new day type keeps the cost
// until a window of its own is chosen.
void BerechnungTest::eingabenWirkenBeimNaechstenTick() {
    Aufbau a(1, 1, 0, "30");
    QCOMPARE(a.tick(), QString("2,40 DM"));
    a.kern.zone(3);
    QCOMPARE(a.kosten(), QString("2,40 DM"));
    QCOMPARE(a.tick(), QString("16,68 DM"));
    a.kern.tagesart(2);
    a.fenster.auswahl = -1;
    QCOMPARE(a.tick(), QString("16,68 DM"));
    QCOMPARE(int{a.kern.anzeige().bild}, 2);
    a.fenster.auswahl = 0;
    QCOMPARE(a.tick(), QString("9,60 DM"));
}

// Before the stopwatch has run, the window shows no stopwatch figures.
void BerechnungTest::anzeigeOhneStoppuhr() {
    Aufbau a(1, 3, 0, "30");
    a.tick();
    const Anzeige z = a.kern.anzeige();
    QVERIFY(!z.stoppuhr);
    QCOMPARE(z.minuten, 0);
    QCOMPARE(int{z.sekunden}, 0);
    QCOMPARE(z.stoppuhrKosten, geldanzeige::Betrag{});
    QCOMPARE(z.kosten, (geldanzeige::Betrag{16, 68}));
}

QTEST_APPLESS_MAIN(BerechnungTest)
#include "berechnung_test.moc"
