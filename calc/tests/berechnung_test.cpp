#include <QtTest>

#include "liste.h"
#include "protokoll.h"
#include "rechenkern.h"

namespace {

const QString leer23 = "Text \"                       \" @384,386";

// The requests that draw `dm`,`pf` DM on the cost line, whose comma stands at 429.
QStringList kosten(int dm, int pf) {
    const int spalte = dm >= 100 ? 402 : dm >= 10 ? 411 : 420;
    QStringList l{QString("Weiss bis %1 @384,386").arg(spalte),
                  QString("Text2 %1 @%2,386").arg(dm).arg(spalte)};
    if (pf >= 10) {
        l << QString("Text3 %1 @434,386").arg(pf);
    } else {
        l << "Text \"0\" @434,386" << QString("Text3 %1 @443,386").arg(pf);
    }
    return l << "Weiss bis 505 @486,386";
}

// A window with a day type, a zone and a selection, and the core that computes for it.
struct Aufbau {
    Protokoll fenster;
    Rechenkern kern{fenster};

    Aufbau(std::int16_t bild, std::int16_t zone, std::int16_t auswahl, std::string feld) {
        kern.zustand().bild = bild;
        kern.zustand().zone2 = zone;
        fenster.auswahl = auswahl;
        fenster.feld = std::move(feld);
    }
    QStringList tick() {
        kern.Berechnung();
        return liste(fenster.nehmen());
    }
};

} // namespace

class BerechnungTest : public QObject {
    Q_OBJECT

private slots:
    void dauerAusDemFeld_data();
    void dauerAusDemFeld();
    void typischeAnfrage();
    void ohneZoneWirdNichtsGezeichnet();
    void ohneAuswahlBleibtDieLetzteAnzeige();
    void leeresFeldZeigtNull();
    void blankNurBeiGeaenderterKosten();
    void neuerTagestypBehaeltKosten();
    void zonenwechselWirktBeimNaechstenTick();
    void kostenZeichnenWieZuletzt();
    void indexDenDerTagestypNichtHat();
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

void BerechnungTest::dauerAusDemFeld() {
    QFETCH(QByteArray, text);
    QFETCH(int, minuten);
    QFETCH(bool, geleert);

    // No zone: the field is still read and range-tested, but nothing is computed.
    Aufbau a(1, 0, 0, text.toStdString());
    const auto anfragen = a.tick();
    QCOMPARE(int{a.kern.zustand().eingabe_in_zahl}, minuten);
    QCOMPARE(a.kern.zustand().eingabe_in_zahl2, static_cast<float>(minuten * 60));
    QCOMPARE(anfragen, geleert ? QStringList{"Leeren"} : QStringList{});
    QCOMPARE(a.fenster.feld.empty(), geleert || text.isEmpty());
    if (geleert) {
        QCOMPARE(a.tick(), QStringList{});
        QCOMPARE(int{a.kern.zustand().eingabe_in_zahl}, 0);
    }
}

void BerechnungTest::typischeAnfrage() {
    Aufbau a(1, 3, 0, "30");
    QCOMPARE(a.tick(), QStringList{leer23} + kosten(16, 68));
    QCOMPARE(a.kern.zustand().tarifzeit, 0.0f);
    QCOMPARE(a.kern.zustand().geld2, 1668.0f);
    QCOMPARE(a.fenster.falscheSchrift, 0);
    // The figures are drawn on every tick; the blanks only when the cost changed.
    QCOMPARE(a.tick(), kosten(16, 68));
}

void BerechnungTest::ohneZoneWirdNichtsGezeichnet() {
    Aufbau a(1, 0, 0, "30");
    QCOMPARE(a.tick(), QStringList{});
    QCOMPARE(static_cast<double>(a.kern.zustand().geld), 0.0);
}

void BerechnungTest::ohneAuswahlBleibtDieLetzteAnzeige() {
    Aufbau a(1, 1, -1, "30");
    QCOMPARE(a.tick(), kosten(0, 0));
    QCOMPARE(a.kern.zustand().tarifzeit, -1.0f);

    a.fenster.auswahl = 0;
    QCOMPARE(a.tick(), QStringList{leer23} + kosten(2, 40));
    a.fenster.auswahl = -1;
    a.fenster.feld = "500";
    QCOMPARE(a.tick(), kosten(2, 40));
}

void BerechnungTest::leeresFeldZeigtNull() {
    Aufbau a(2, 4, 1, "");
    QCOMPARE(a.tick(), kosten(0, 0));
}

// 1 minute is 1 unit both at 90 s and at 150 s: no blanks for the second selection.
void BerechnungTest::blankNurBeiGeaenderterKosten() {
    Aufbau a(1, 1, 0, "1");
    QCOMPARE(a.tick().first(), leer23);
    a.fenster.auswahl = 2;
    QCOMPARE(a.tick(), kosten(0, 12));
    a.kern.zustand().zone2 = 3;
    QCOMPARE(a.tick().first(), leer23);
}

void BerechnungTest::neuerTagestypBehaeltKosten() {
    Aufbau a(1, 3, 0, "30");
    a.tick();
    a.kern.zustand().bild = 2;
    a.fenster.auswahl = -1;
    QCOMPARE(a.tick(), kosten(16, 68));
    a.fenster.auswahl = 0;
    QCOMPARE(a.tick(), QStringList{leer23} + kosten(9, 60));
}

void BerechnungTest::zonenwechselWirktBeimNaechstenTick() {
    Aufbau a(1, 1, 0, "30");
    QCOMPARE(a.tick().mid(1), kosten(2, 40));
    a.kern.zustand().zone2 = 3;
    QCOMPARE(a.tick(), QStringList{leer23} + kosten(16, 68));
}

void BerechnungTest::kostenZeichnenWieZuletzt() {
    Aufbau a(1, 4, 2, "30");
    a.kern.kostenZeichnen();
    QCOMPARE(liste(a.fenster.nehmen()), kosten(0, 0));
    a.tick();
    a.kern.kostenZeichnen();
    QCOMPARE(liste(a.fenster.nehmen()), kosten(10, 8));
}

void BerechnungTest::indexDenDerTagestypNichtHat() {
    Aufbau a(2, 1, 2, "30");
    QCOMPARE(a.tick(), kosten(0, 0));
    QCOMPARE(static_cast<double>(a.kern.zustand().geld), 0.0);
}

QTEST_APPLESS_MAIN(BerechnungTest)
#include "berechnung_test.moc"
