#include <QtTest>

#include "ressourcen.h"
#include "tarifbild.h"

// The tariff table in the drawing that fits the screen's pixel ratio, always of the same
// logical size, decoded once.
class TarifbildTest : public QObject {
    Q_OBJECT

private slots:
    void passendeZeichnung_data() {
        QTest::addColumn<int>("bild");
        QTest::addColumn<qreal>("verhaeltnis");
        QTest::addColumn<int>("faktor");
        QTest::newRow("plain") << 1 << 1.0 << 1;
        QTest::newRow("below plain") << 2 << 0.5 << 1;
        QTest::newRow("1.25 takes the next larger") << 3 << 1.25 << 2;
        QTest::newRow("1.5") << 4 << 1.5 << 2;
        QTest::newRow("twice") << 1 << 2.0 << 2;
        QTest::newRow("twice, computed a little over") << 2 << 2.0000001 << 2;
        QTest::newRow("2.5") << 3 << 2.5 << 3;
        QTest::newRow("three times") << 4 << 3.0 << 3;
        QTest::newRow("four times: the densest there is") << 1 << 4.0 << 3;
    }
    void passendeZeichnung() {
        QFETCH(int, bild);
        QFETCH(qreal, verhaeltnis);
        QFETCH(int, faktor);
        const QImage b = tarifbild(bild, verhaeltnis);
        QVERIFY(!b.isNull());
        QCOMPARE(b.devicePixelRatio(), qreal(faktor));
        QCOMPARE(b.deviceIndependentSize(), QSizeF(509, 328));
        const auto daten = ressourcen::bitmap(bild, faktor);
        QImage soll = QImage::fromData(daten.data(), static_cast<int>(daten.size()));
        soll.setDevicePixelRatio(faktor);
        QCOMPARE(b.convertToFormat(QImage::Format_RGB32),
                 soll.convertToFormat(QImage::Format_RGB32));
    }

    void einmalGehalten() {
        const QImage a = tarifbild(2, 2.0);
        const QImage b = tarifbild(2, 1.5);
        QCOMPARE(a.cacheKey(), b.cacheKey());
        QCOMPARE(a.constBits(), b.constBits());
        QVERIFY(tarifbild(2, 1.0).cacheKey() != a.cacheKey());
        QVERIFY(tarifbild(3, 2.0).cacheKey() != a.cacheKey());
    }

    void andereNummern() {
        for (int bild : {-1, 0, 5, 101}) {
            QVERIFY(tarifbild(bild, 1.0).isNull());
            QVERIFY(tarifbild(bild, 2.0).isNull());
        }
    }
};

QTEST_GUILESS_MAIN(TarifbildTest)
#include "tarifbild_test.moc"
