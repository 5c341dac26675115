#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>
#include <algorithm>
#include <vector>

#include "klangattrappe.h"
#include "piep.h"
#include "warnton.h"

// The platform's beep, counted.
void QApplication::beep() {
    {
        const std::lock_guard g(attrappe::sperre);
        attrappe::glockenUm.push_back(attrappe::uhr.elapsed());
    }
    ++attrappe::glocken;
}

using attrappe::zaehler;

class PiepTest : public QObject {
    Q_OBJECT

    // Until the last beep is over: the sound system reports the end of its beeps, the platform's
    // beep counts as sounding for a while.
    static void ausklingen() {
        attrappe::verklingen();
        QTest::qWait(300);
    }

private slots:
    void init() {
        attrappe::loslassen();
        QTRY_COMPARE(zaehler(attrappe::haengend), 0);
        {
            const std::lock_guard g(attrappe::sperre);
            attrappe::los = false;
        }
        attrappe::setzen(attrappe::gut);
        ausklingen();
        attrappe::glocken = 0;
    }

    // A sound system that fails or hangs: the platform's beep for that one beep, and the sound
    // system asked again at the next.
    void ersatzUndNeuerVersuch_data() {
        QTest::addColumn<int>("art");
        QTest::newRow("oeffnen scheitert") << int(attrappe::oeffnenScheitert);
        QTest::newRow("spielen scheitert") << int(attrappe::spielenScheitert);
        QTest::newRow("oeffnen haengt") << int(attrappe::oeffnenHaengt);
        QTest::newRow("spielen haengt") << int(attrappe::spielenHaengt);
    }
    void ersatzUndNeuerVersuch() {
        QFETCH(int, art);
        const bool haengt = art == attrappe::oeffnenHaengt || art == attrappe::spielenHaengt;
        // A context that played before is at hand, as in a program that beeped already.
        const int zuerst = zaehler(attrappe::gespielt);
        piep::ton();
        QTRY_COMPARE(zaehler(attrappe::gespielt), zuerst + 1);
        ausklingen();
        if (art == attrappe::oeffnenScheitert || art == attrappe::oeffnenHaengt) {
            // A failed beep leaves no context behind, so the next one opens its own.
            attrappe::setzen(attrappe::spielenScheitert);
            piep::ton();
            QTRY_COMPARE(attrappe::glocken.load(), 1);
            ausklingen();
            attrappe::glocken = 0;
        }
        const int gespielt = zaehler(attrappe::gespielt);
        const int geoeffnet = zaehler(attrappe::geoeffnet);
        attrappe::setzen(attrappe::Art(art));

        QElapsedTimer uhr;
        uhr.start();
        piep::ton();
        // The window goes on while the sound thread hangs.
        if (haengt) {
            QTRY_COMPARE(zaehler(attrappe::haengend), 1);
            QCOMPARE(attrappe::glocken.load(), 0);
        }
        QTRY_COMPARE_WITH_TIMEOUT(attrappe::glocken.load(), 1, 5000);
        if (haengt) {
            QVERIFY2(uhr.elapsed() >= 1900, qPrintable(QString::number(uhr.elapsed())));
        }
        QCOMPARE(zaehler(attrappe::gespielt), gespielt);

        // The next beep asks the sound system again, while the hung call still waits.
        attrappe::setzen(attrappe::gut);
        ausklingen();
        piep::ton();
        QTRY_COMPARE(zaehler(attrappe::gespielt), gespielt + 1);
        QVERIFY(zaehler(attrappe::geoeffnet) > geoeffnet);
        QCOMPARE(attrappe::glocken.load(), 1);

        if (haengt) {
            // The hung call comes back: a beep started that late is cut short, not heard twice.
            const int abgebrochen = zaehler(attrappe::abgebrochen);
            attrappe::loslassen();
            QTRY_COMPARE(zaehler(attrappe::haengend), 0);
            QTRY_COMPARE(zaehler(attrappe::abgebrochen), abgebrochen + 1);
            QTest::qWait(300);
            QCOMPARE(attrappe::glocken.load(), 1);
        }
    }

    // The warning at a limit: three tones, each begun after the one before is over, through
    // the sound system or, once it failed or hung, the rest through the platform's beep; over
    // within two seconds.
    void warnung_data() {
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("klaenge");
        QTest::addColumn<int>("glocken");
        QTest::addColumn<bool>("zweimal");
        QTest::newRow("Klangsystem") << int(attrappe::gut) << 3 << 0 << false;
        QTest::newRow("zweite Warnung waehrend der ersten") << int(attrappe::gut) << 3 << 0 << true;
        QTest::newRow("oeffnen scheitert") << int(attrappe::oeffnenScheitert) << 0 << 3 << false;
        QTest::newRow("spielen scheitert") << int(attrappe::spielenScheitert) << 0 << 3 << false;
        QTest::newRow("oeffnen haengt") << int(attrappe::oeffnenHaengt) << 0 << 3 << false;
        QTest::newRow("spielen haengt") << int(attrappe::spielenHaengt) << 0 << 3 << false;
    }
    void warnung() {
        QFETCH(int, art);
        QFETCH(int, klaenge);
        QFETCH(int, glocken);
        QFETCH(bool, zweimal);
        // A fresh connection for each row: a failure to open shows at the first tone.
        attrappe::setzen(attrappe::spielenScheitert);
        piep::ton();
        QTRY_COMPARE(attrappe::glocken.load(), 1);
        ausklingen();
        attrappe::setzen(attrappe::Art(art));
        {
            const std::lock_guard g(attrappe::sperre);
            attrappe::klaenge.clear();
            attrappe::glockenUm.clear();
            attrappe::uhr.start();
        }
        warnton::erreicht();
        if (zweimal) {
            QTest::qWait(100);
            warnton::erreicht();
        }
        QTest::qWait(2000);
        std::vector<qint64> k, g;
        {
            const std::lock_guard s(attrappe::sperre);
            k = attrappe::klaenge;
            g = attrappe::glockenUm;
        }
        QCOMPARE(int(k.size()), klaenge);
        QCOMPARE(int(g.size()), glocken);
        std::vector<qint64> alle = k;
        alle.insert(alle.end(), g.begin(), g.end());
        std::sort(alle.begin(), alle.end());
        QVERIFY2(alle.back() < 2000, qPrintable(QString::number(alle.back())));
        for (std::size_t i = 1; i < alle.size(); ++i) {
            // The platform's beep is taken as 250 ms long, the bell sound as 140 ms.
            QVERIFY2(alle[i] - alle[i - 1] >= 300,
                     qPrintable(QString("%1 ms after the tone before").arg(alle[i] - alle[i - 1])));
        }
        // And no more.
        QTest::qWait(700);
        const std::lock_guard s(attrappe::sperre);
        QCOMPARE(int(attrappe::klaenge.size() + attrappe::glockenUm.size()), klaenge + glocken);
    }

    // The program ends while the sound system hangs in a beep.
    void endeWartetNicht() {
        QProcess kind;
        kind.start(QCoreApplication::applicationFilePath(), {"--haengend-beenden"});
        QVERIFY(kind.waitForStarted());
        QVERIFY2(kind.waitForFinished(20000), "the program waits for the hung sound server");
        QCOMPARE(kind.exitStatus(), QProcess::NormalExit);
        QCOMPARE(kind.exitCode(), 0);
        QCOMPARE(kind.readAllStandardOutput().trimmed(), QByteArray("haengt"));
    }
};

int main(int argc, char** argv) {
    qputenv("PULSE_SERVER", "attrappe");
    QApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--haengend-beenden") {
        attrappe::setzen(attrappe::spielenHaengt);
        piep::ton();
        while (zaehler(attrappe::haengend) == 0) {
            QTest::qWait(10);
        }
        QTextStream(stdout) << "haengt\n";
        return 0;
    }
    PiepTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "piep_test.moc"
