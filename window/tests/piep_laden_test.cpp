#include <QApplication>
#include <QFile>
#include <QtTest>
#include <atomic>
#include <dlfcn.h>

#include "piep.h"

namespace {
std::atomic<int> glocken{0};

bool klangbibliothekGeladen() {
    QFile karte("/proc/self/maps");
    return karte.open(QIODevice::ReadOnly) && karte.readAll().contains("/libcanberra.so");
}
} // namespace

void QApplication::beep() {
    ++glocken;
}

// The real sound library: not loaded with the program, loaded at the first beep; a sound
// server that is not there gives the platform's beep.
class PiepLadenTest : public QObject {
    Q_OBJECT

private slots:
    void ersterPiepLaedt() {
        QVERIFY2(!klangbibliothekGeladen(), "the sound library is loaded before any beep");
        piep::ton();
        QTRY_COMPARE_WITH_TIMEOUT(glocken.load(), 1, 5000);
        if (!klangbibliothekGeladen()) {
            // Only a machine without the library may stay without it.
            void* b = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
            QVERIFY2(!b, "the sound library is installed, but the beep did not load it");
            QSKIP("libcanberra.so.0 is not installed");
        }
        // Loaded once: the next beep asks the server again and fails again.
        QTest::qWait(300);
        piep::ton();
        QTRY_COMPARE_WITH_TIMEOUT(glocken.load(), 2, 5000);
    }
};

int main(int argc, char** argv) {
    // A server that is named but does not answer: the library is asked and fails at once.
    qputenv("PULSE_SERVER", "unix:/nonexistent/telefongebuehren-test/native");
    QApplication app(argc, argv);
    PiepLadenTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "piep_laden_test.moc"
