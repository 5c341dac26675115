#include <QtTest>

#include "warnplan.h"

// The browser's plan of the warning against a page that writes down what it is told: "ab" for
// calling everything off, the start of each tone in milliseconds from now.
class WarnplanTest : public QObject {
    Q_OBJECT

private slots:
    // The window's calls, one a word: "p<limit s>@<now ms>" plans, "e" the limit reached, "a"
    // the window gone.
    void seite_data() {
        QTest::addColumn<QString>("aufrufe");
        QTest::addColumn<QString>("seite");
        QTest::addColumn<int>("uhrGelesen");
        QTest::newRow("planen") << "p100@40000"
                                << "60000 60500 61000" << 1;
        QTest::newRow("dieselbe Grenze wieder") << "p100@40000 p100@41000"
                                                << "60000 60500 61000" << 1;
        QTest::newRow("andere Grenze") << "p100@40000 p160@41000"
                                       << "60000 60500 61000 ab 119000 119500 120000" << 2;
        QTest::newRow("keine Grenze mehr") << "p100@40000 p-1@41000"
                                           << "60000 60500 61000 ab" << 1;
        QTest::newRow("ohne Grenze nichts") << "p-1@40000 p-1@41000"
                                            << "" << 0;
        QTest::newRow("erreicht wie geplant") << "p100@40000 e"
                                              << "60000 60500 61000" << 1;
        QTest::newRow("erreicht ungeplant") << "e"
                                            << "0 500 1000" << 0;
        QTest::newRow("erreicht und weiter") << "p100@40000 e p-1@100000"
                                             << "60000 60500 61000" << 1;
        QTest::newRow("das Ende sagt ab") << "p100@40000 a"
                                          << "60000 60500 61000 ab" << 1;
        QTest::newRow("das Ende sagt auch Erreichtes ab") << "e a"
                                                          << "0 500 1000 ab" << 0;
        QTest::newRow("nach dem Ende neu geplant") << "p100@40000 a p100@41000"
                                                   << "60000 60500 61000 ab 59000 59500 60000" << 2;
        // The window's seconds run round after 2000000000; its milliseconds do not.
        QTest::newRow("nach einer Runde der Uhr") << "p100@2000000040000"
                                                  << "60000 60500 61000" << 1;
    }
    void seite() {
        QFETCH(QString, aufrufe);
        QFETCH(QString, seite);
        QFETCH(int, uhrGelesen);
        QStringList gesagt;
        int gelesen = 0;
        Warnplan plan({[&gesagt] { gesagt << "ab"; },
                       [&gesagt](double inMs) { gesagt << QString::number(inMs, 'f', 0); }});
        for (const QString& aufruf : aufrufe.split(' ', Qt::SkipEmptyParts)) {
            if (aufruf == "e") {
                plan.erreicht();
            } else if (aufruf == "a") {
                plan.absagen();
            } else {
                const QStringList teile = aufruf.mid(1).split('@');
                plan.planen(teile[0].toInt(), [&teile, &gelesen] {
                    ++gelesen;
                    return teile[1].toLongLong();
                });
            }
        }
        QCOMPARE(gesagt.join(' '), seite);
        // The clock is read for a new limit only.
        QCOMPARE(gelesen, uhrGelesen);
    }
};

QTEST_GUILESS_MAIN(WarnplanTest)
#include "warnplan_test.moc"
