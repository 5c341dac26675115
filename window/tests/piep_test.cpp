#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <canberra.h>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "piep.h"

// A stand-in for the sound library and for the platform's beep, linked in front of the real
// ones: it counts what the beep asks of them, and it can fail or hang as a sound server does.
namespace attrappe {

enum Art { gut, oeffnenScheitert, spielenScheitert, oeffnenHaengt, spielenHaengt };

// Never destroyed: a call may still hang in them when the process ends.
std::mutex& sperre = *new std::mutex;
std::condition_variable& wecker = *new std::condition_variable;
Art art = gut;
int geoeffnet = 0, gespielt = 0, abgebrochen = 0, haengend = 0, zerstoert = 0;
// Raised to let every hung call go on.
bool los = false;
std::atomic<int> glocken{0};
struct Klang {
    ca_context* c;
    uint32_t id;
    ca_finish_callback_t fertig;
    void* daten;
};
// When each beep began through the sound library and each platform beep sounded, in ms of
// `uhr`.
QElapsedTimer uhr;
std::vector<qint64>& klaenge = *new std::vector<qint64>;
std::vector<qint64>& glockenUm = *new std::vector<qint64>;
// The beeps started whose end is not reported yet.
std::vector<Klang>& klingend = *new std::vector<Klang>;

void festhalten(std::unique_lock<std::mutex>& g) {
    ++haengend;
    wecker.notify_all();
    wecker.wait(g, [] { return los; });
    --haengend;
}

void setzen(Art a) {
    const std::lock_guard g(sperre);
    art = a;
}

void loslassen() {
    {
        const std::lock_guard g(sperre);
        los = true;
    }
    wecker.notify_all();
}

// Reports the end of every beep sounding.
void verklingen() {
    std::vector<Klang> k;
    {
        const std::lock_guard g(sperre);
        k.swap(klingend);
    }
    for (const Klang& e : k) {
        if (e.fertig) {
            e.fertig(e.c, e.id, CA_SUCCESS, e.daten);
        }
    }
}

int zaehler(int& z) {
    const std::lock_guard g(sperre);
    return z;
}

} // namespace attrappe

struct ca_context {
    int offen = 0;
};
struct ca_proplist {
    int n = 0;
};

extern "C" {
int ca_context_create(ca_context** c) {
    *c = new ca_context;
    return CA_SUCCESS;
}
int ca_context_change_props(ca_context*, ...) {
    return CA_SUCCESS;
}
int ca_context_open(ca_context* c) {
    std::unique_lock g(attrappe::sperre);
    ++attrappe::geoeffnet;
    if (attrappe::art == attrappe::oeffnenHaengt) {
        attrappe::festhalten(g);
    }
    if (attrappe::art == attrappe::oeffnenScheitert) {
        return CA_ERROR_NOTAVAILABLE;
    }
    c->offen = 1;
    return CA_SUCCESS;
}
int ca_context_destroy(ca_context* c) {
    {
        const std::lock_guard g(attrappe::sperre);
        ++attrappe::zerstoert;
    }
    delete c;
    return CA_SUCCESS;
}
int ca_proplist_create(ca_proplist** p) {
    *p = new ca_proplist;
    return CA_SUCCESS;
}
int ca_proplist_destroy(ca_proplist* p) {
    delete p;
    return CA_SUCCESS;
}
int ca_proplist_sets(ca_proplist* p, const char*, const char*) {
    ++p->n;
    return CA_SUCCESS;
}
int ca_context_play_full(ca_context* c, uint32_t id, ca_proplist*, ca_finish_callback_t fertig,
                         void* daten) {
    std::unique_lock g(attrappe::sperre);
    if (!c->offen) {
        return CA_ERROR_STATE;
    }
    const bool haengt = attrappe::art == attrappe::spielenHaengt;
    if (haengt) {
        attrappe::festhalten(g);
    }
    if (attrappe::art == attrappe::spielenScheitert) {
        return CA_ERROR_IO;
    }
    ++attrappe::gespielt;
    attrappe::klaenge.push_back(attrappe::uhr.elapsed());
    attrappe::klingend.push_back({c, id, fertig, daten});
    return CA_SUCCESS;
}
int ca_context_cancel(ca_context*, uint32_t) {
    const std::lock_guard g(attrappe::sperre);
    ++attrappe::abgebrochen;
    return CA_SUCCESS;
}
}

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

    void einerZugleich() {
        const int vorher = zaehler(attrappe::gespielt);
        for (int i = 0; i < 100; ++i) {
            MessageBeep(-1);
        }
        QTRY_COMPARE(zaehler(attrappe::gespielt), vorher + 1);
        QTest::qWait(300);
        MessageBeep(-1);
        QTest::qWait(300);
        QCOMPARE(zaehler(attrappe::gespielt), vorher + 1);
        QCOMPARE(attrappe::glocken.load(), 0);
        // Once the sound has ended, the next beep sounds.
        attrappe::verklingen();
        MessageBeep(-1);
        QTRY_COMPARE(zaehler(attrappe::gespielt), vorher + 2);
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
        MessageBeep(-1);
        QTRY_COMPARE(zaehler(attrappe::gespielt), zuerst + 1);
        ausklingen();
        if (art == attrappe::oeffnenScheitert || art == attrappe::oeffnenHaengt) {
            // A failed beep leaves no context behind, so the next one opens its own.
            attrappe::setzen(attrappe::spielenScheitert);
            MessageBeep(-1);
            QTRY_COMPARE(attrappe::glocken.load(), 1);
            ausklingen();
            attrappe::glocken = 0;
        }
        const int gespielt = zaehler(attrappe::gespielt);
        const int geoeffnet = zaehler(attrappe::geoeffnet);
        attrappe::setzen(attrappe::Art(art));

        QElapsedTimer uhr;
        uhr.start();
        MessageBeep(-1);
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
        MessageBeep(-1);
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
        MessageBeep(-1);
        QTRY_COMPARE(attrappe::glocken.load(), 1);
        ausklingen();
        attrappe::setzen(attrappe::Art(art));
        {
            const std::lock_guard g(attrappe::sperre);
            attrappe::klaenge.clear();
            attrappe::glockenUm.clear();
            attrappe::uhr.start();
        }
        Warntoene();
        if (zweimal) {
            QTest::qWait(100);
            Warntoene();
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
        MessageBeep(-1);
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
