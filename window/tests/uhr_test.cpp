#include <QtTest>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include "uhr.h"

#ifndef CLONE_NEWTIME
#define CLONE_NEWTIME 0x00000080
#endif

namespace {

std::int64_t millisekunden(clockid_t uhr) {
    timespec t{};
    clock_gettime(uhr, &t);
    // Rounds down to whole milliseconds: 12 s and 345,999,999 ns give 12345.
    return std::int64_t{t.tv_sec} * 1000 + t.tv_nsec / 1000000;
}

struct Ablesung {
    std::int64_t boot = 0, uhr = 0, monoton = 0;
};

// Reads the program's clock after CLOCK_BOOTTIME and before CLOCK_MONOTONIC.
Ablesung ablesen() {
    Ablesung a;
    a.boot = millisekunden(CLOCK_BOOTTIME);
    a.uhr = monotoneMillisekunden();
    a.monoton = millisekunden(CLOCK_MONOTONIC);
    return a;
}

} // namespace

class UhrTest : public QObject {
    Q_OBJECT

private slots:
    void folgtDerBootzeit() {
        const std::int64_t vorher = millisekunden(CLOCK_BOOTTIME);
        const std::int64_t uhr = monotoneMillisekunden();
        const std::int64_t nachher = millisekunden(CLOCK_BOOTTIME);
        QVERIFY2(vorher <= uhr && uhr <= nachher,
                 qPrintable(QString("%1 not within %2..%3").arg(uhr).arg(vorher).arg(nachher)));
        // A machine that has slept shows the difference without any help.
        const std::int64_t monoton = millisekunden(CLOCK_MONOTONIC);
        // The clock was read before CLOCK_MONOTONIC, so it is greater only if it includes the
        // sleep.
        if (nachher - monoton >= 2000) {
            QVERIFY(uhr > monoton);
        }
    }

    // A time namespace in which the machine seems to have slept for 1,000,000 s since boot:
    // CLOCK_BOOTTIME runs that far ahead of CLOCK_MONOTONIC, and the clock must follow it.
    // A machine that cannot make the namespace or move its clocks (no root, or a container
    // that keeps CAP_SYS_TIME from root) skips and says which.
    void zaehltDenSchlaf() {
        if (unshare(CLONE_NEWTIME) != 0) {
            QSKIP(qPrintable(QString("no time namespace: %1").arg(std::strerror(errno))));
        }
        const int f = open("/proc/self/timens_offsets", O_WRONLY);
        if (f < 0) {
            QSKIP(qPrintable(QString("the time namespace's offsets cannot be opened: %1")
                                 .arg(std::strerror(errno))));
        }
        const char versatz[] = "boottime 1000000 0\n";
        const ssize_t geschrieben = write(f, versatz, sizeof versatz - 1);
        const int fehler = errno;
        close(f);
        if (geschrieben < 0 && fehler == EPERM) {
            QSKIP(qPrintable(QString("the time namespace's clocks cannot be moved (CAP_SYS_TIME "
                                     "is missing): %1")
                                 .arg(std::strerror(fehler))));
        }
        QVERIFY2(geschrieben >= 0, std::strerror(fehler));
        QCOMPARE(geschrieben, static_cast<ssize_t>(sizeof versatz - 1));

        int rohr[2];
        QCOMPARE(pipe(rohr), 0);
        const pid_t kind = fork();
        QVERIFY(kind >= 0);
        if (kind == 0) {
            const Ablesung a = ablesen();
            const bool ok = write(rohr[1], &a, sizeof a) == static_cast<ssize_t>(sizeof a);
            _exit(ok ? 0 : 1);
        }
        close(rohr[1]);
        Ablesung a;
        QCOMPARE(read(rohr[0], &a, sizeof a), static_cast<ssize_t>(sizeof a));
        close(rohr[0]);
        int status = 0;
        QCOMPARE(waitpid(kind, &status, 0), kind);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);

        QVERIFY2(a.boot - a.monoton >= 999999000, "the namespace did not move CLOCK_BOOTTIME");
        QVERIFY2(a.boot <= a.uhr && a.uhr <= a.boot + 1000,
                 qPrintable(QString("clock %1, boot time %2, monotonic %3")
                                .arg(a.uhr)
                                .arg(a.boot)
                                .arg(a.monoton)));
    }
};

QTEST_APPLESS_MAIN(UhrTest)
#include "uhr_test.moc"
