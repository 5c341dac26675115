#include "piep.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <atomic>

#ifdef TG_MIT_CANBERRA
#include <canberra.h>
#endif

namespace {

Piepzaehler zaehler;
std::atomic<bool> klingt{false};
// The platform's beep gives no end signal; take it as over after this long.
constexpr qint64 ersatzDauerMs = 250;
constexpr qint64 laengsteDauerMs = 2000;

#ifdef TG_MIT_CANBERRA
// A sound server's socket or a sound card; without either, opening a sound context only
// produces complaints of the sound library on the terminal.
bool klangMoeglich() {
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER")) {
        return true;
    }
    const QString laufzeit = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!laufzeit.isEmpty() && (QFileInfo::exists(laufzeit + "/pulse/native") ||
                                QFileInfo::exists(laufzeit + "/pipewire-0"))) {
        return true;
    }
    QFile karten("/proc/asound/cards");
    if (!karten.open(QIODevice::ReadOnly)) {
        return false;
    }
    return !karten.readAll().contains("no soundcards");
}

void fertig(ca_context*, uint32_t, int, void*) {
    klingt = false;
}

// Opened on the first beep; null when no sound system could be reached, which is then final.
ca_context* klang() {
    static ca_context* ctx = [] {
        ca_context* c = nullptr;
        if (!klangMoeglich()) {
            return static_cast<ca_context*>(nullptr);
        }
        if (ca_context_create(&c) != CA_SUCCESS) {
            return static_cast<ca_context*>(nullptr);
        }
        ca_context_change_props(c, CA_PROP_APPLICATION_NAME, "Telefongebuehren", nullptr);
        if (ca_context_open(c) != CA_SUCCESS) {
            ca_context_destroy(c);
            return static_cast<ca_context*>(nullptr);
        }
        return c;
    }();
    return ctx;
}

bool klangSpielen() {
    // A sound system that failed once is not asked again.
    static bool geht = true;
    ca_context* c = geht ? klang() : nullptr;
    if (!c) {
        return false;
    }
    ca_proplist* p = nullptr;
    if (ca_proplist_create(&p) != CA_SUCCESS) {
        return false;
    }
    ca_proplist_sets(p, CA_PROP_EVENT_ID, "bell-window-system");
    ca_proplist_sets(p, CA_PROP_EVENT_DESCRIPTION, "Limit erreicht");
    ca_proplist_sets(p, CA_PROP_CANBERRA_CACHE_CONTROL, "permanent");
    klingt = true;
    const int r = ca_context_play_full(c, 0, p, fertig, nullptr);
    ca_proplist_destroy(p);
    if (r != CA_SUCCESS) {
        klingt = false;
        geht = false;
        return false;
    }
    return true;
}
#endif

} // namespace

void MessageBeep(int) {
    ++zaehler.verlangt;
    static QElapsedTimer seit;
    // A sound whose end was never reported counts as over after a while.
    if (seit.isValid() && ((klingt && seit.elapsed() < laengsteDauerMs) ||
                           (!klingt && seit.elapsed() < ersatzDauerMs))) {
        return;
    }
    ++zaehler.begonnen;
    seit.start();
#ifdef TG_MIT_CANBERRA
    if (klangSpielen()) {
        return;
    }
#endif
    klingt = false;
    QApplication::beep();
}

Piepzaehler piepzaehler() {
    return zaehler;
}
