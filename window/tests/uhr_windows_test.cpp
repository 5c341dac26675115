#include <QElapsedTimer>
#include <QtTest>

#include <cstdint>
#include <windows.h>

#include "uhr.h"

namespace {

using Abfrage = void(WINAPI*)(PULONGLONG);

// What the clock should read: the interrupt time where the system has it (not under Wine),
// else the tick count.
Abfrage interruptZeit() {
    const HMODULE kern = GetModuleHandleW(L"kernelbase.dll");
    return kern ? reinterpret_cast<Abfrage>(
                      reinterpret_cast<void*>(GetProcAddress(kern, "QueryInterruptTime")))
                : nullptr;
}

std::int64_t quelle() {
    if (const Abfrage abfrage = interruptZeit()) {
        ULONGLONG einheiten = 0;
        abfrage(&einheiten);
        return static_cast<std::int64_t>(einheiten / 10000u);
    }
    return static_cast<std::int64_t>(GetTickCount64());
}

} // namespace

class UhrWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void folgtDerQuelle() {
        qInfo("source: %s", interruptZeit() ? "QueryInterruptTime" : "GetTickCount64");
        const std::int64_t vorher = quelle();
        const std::int64_t uhr = monotoneMillisekunden();
        const std::int64_t nachher = quelle();
        QVERIFY2(vorher <= uhr && uhr <= nachher,
                 qPrintable(QString("%1 not within %2..%3").arg(uhr).arg(vorher).arg(nachher)));
    }

    // In milliseconds: a pause reads as long on the clock as on Qt's timer, give or take the
    // tick count's resolution of about 16 ms.
    void zaehltMillisekunden() {
        QElapsedTimer zeit;
        const std::int64_t anfang = monotoneMillisekunden();
        zeit.start();
        Sleep(300);
        const std::int64_t verstrichen = monotoneMillisekunden() - anfang;
        const qint64 erwartet = zeit.elapsed();
        QVERIFY2(
            verstrichen >= erwartet - 40 && verstrichen <= erwartet + 40,
            qPrintable(
                QString("%1 ms on the clock, %2 ms on the timer").arg(verstrichen).arg(erwartet)));
    }
};

QTEST_APPLESS_MAIN(UhrWindowsTest)
#include "uhr_windows_test.moc"
