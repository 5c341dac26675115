#include "piep.h"

#include <QApplication>
#include <QElapsedTimer>

#ifdef TG_MIT_CANBERRA
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <atomic>
#include <canberra.h>
#include <cstdint>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#endif

namespace {

// The platform's beep gives no end signal; take it as over after this long.
constexpr qint64 ersatzDauerMs = 250;

QElapsedTimer& ersatzSeit() {
    static QElapsedTimer t;
    return t;
}

bool ersatzKlingt() {
    return ersatzSeit().isValid() && ersatzSeit().elapsed() < ersatzDauerMs;
}

void ersatz() {
    ersatzSeit().start();
    QApplication::beep();
}

#ifdef TG_MIT_CANBERRA
// How long the sound system may take to start a beep, and how long a started one is taken to
// sound at most when its end is never reported.
constexpr qint64 laengsteDauerMs = 2000;
// How often the window looks whether the sound system has started the beep.
constexpr int nachsehenMs = 20;

enum Stand : int { wartet, klingt, gescheitert, ersetzt };

// One beep, shared by the window and the thread that asks the sound system. Either side may be
// first to leave; the thread touches nothing else of the window.
struct Auftrag {
    std::uint32_t nummer = 0;
    std::atomic<int> stand{wartet};
};

// The highest number of a beep whose end the sound system reported; the end of an earlier beep,
// cut short, may come after that of a later one.
std::atomic<std::uint32_t> beendet{0};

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

void fertig(ca_context*, std::uint32_t, int, void* daten) {
    const auto nummer = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(daten));
    std::uint32_t bisher = beendet.load();
    while (bisher < nummer && !beendet.compare_exchange_weak(bisher, nummer)) {
    }
}

// An open sound context that the last beep left, so that each beep does not connect anew. Made
// once and never freed: a thread still waiting on a hung server may reach it after the exit has
// begun.
struct Vorrat {
    std::mutex sperre;
    ca_context* frei = nullptr;
};
Vorrat& vorrat() {
    static auto* v = new Vorrat;
    return *v;
}

ca_context* nehmen() {
    {
        const std::lock_guard g(vorrat().sperre);
        if (ca_context* c = std::exchange(vorrat().frei, nullptr)) {
            return c;
        }
    }
    if (!klangMoeglich()) {
        return nullptr;
    }
    ca_context* c = nullptr;
    if (ca_context_create(&c) != CA_SUCCESS) {
        return nullptr;
    }
    ca_context_change_props(c, CA_PROP_APPLICATION_NAME, "Telefongebuehren", nullptr);
    if (ca_context_open(c) != CA_SUCCESS) {
        ca_context_destroy(c);
        return nullptr;
    }
    return c;
}

void zuruecklegen(ca_context* c) {
    {
        const std::lock_guard g(vorrat().sperre);
        if (!vorrat().frei) {
            vorrat().frei = c;
            return;
        }
    }
    ca_context_destroy(c);
}

// On the sound thread: every call here may block for as long as a hung server holds it.
void spielen(const std::shared_ptr<Auftrag>& a) {
    ca_context* c = nehmen();
    ca_proplist* p = nullptr;
    if (!c || ca_proplist_create(&p) != CA_SUCCESS) {
        if (c) {
            zuruecklegen(c);
        }
        int erwartet = wartet;
        a->stand.compare_exchange_strong(erwartet, gescheitert);
        return;
    }
    ca_proplist_sets(p, CA_PROP_EVENT_ID, "bell-window-system");
    ca_proplist_sets(p, CA_PROP_EVENT_DESCRIPTION, "Limit erreicht");
    ca_proplist_sets(p, CA_PROP_CANBERRA_CACHE_CONTROL, "permanent");
    const int r = ca_context_play_full(c, a->nummer, p, fertig,
                                       reinterpret_cast<void*>(std::uintptr_t{a->nummer}));
    ca_proplist_destroy(p);
    if (r != CA_SUCCESS) {
        // A fresh connection at the next beep, in case this one is what failed.
        ca_context_destroy(c);
        int erwartet = wartet;
        a->stand.compare_exchange_strong(erwartet, gescheitert);
        return;
    }
    int erwartet = wartet;
    if (!a->stand.compare_exchange_strong(erwartet, klingt)) {
        // Too late: the platform's beep has sounded in its place.
        ca_context_cancel(c, a->nummer);
    }
    zuruecklegen(c);
}

// On the window's thread, until the sound thread has started the beep or the wait is over.
void nachsehen(std::shared_ptr<Auftrag> a, QElapsedTimer seit) {
    const int s = a->stand.load();
    if (s == gescheitert) {
        int erwartet = gescheitert;
        if (a->stand.compare_exchange_strong(erwartet, ersetzt)) {
            ersatz();
        }
        return;
    }
    if (s != wartet) {
        return;
    }
    if (seit.elapsed() >= laengsteDauerMs) {
        int erwartet = wartet;
        if (a->stand.compare_exchange_strong(erwartet, ersetzt) || erwartet == gescheitert) {
            ersatz();
        }
        return;
    }
    QTimer::singleShot(nachsehenMs, qApp, [a = std::move(a), seit] { nachsehen(a, seit); });
}

struct Letzter {
    std::shared_ptr<Auftrag> auftrag;
    QElapsedTimer seit;
};

// True while the last beep waits to be started or sounds.
bool laeuft(const Letzter& l) {
    if (!l.auftrag || l.seit.elapsed() >= laengsteDauerMs) {
        return false;
    }
    const int s = l.auftrag->stand.load();
    return s == wartet || (s == klingt && beendet.load() < l.auftrag->nummer);
}
Letzter& letzter() {
    static Letzter l;
    return l;
}

void anstossen() {
    static std::uint32_t nummern = 0;
    auto a = std::make_shared<Auftrag>();
    a->nummer = ++nummern;
    Letzter& l = letzter();
    l = {a, {}};
    l.seit.start();
    // Detached: neither the window nor the end of the program waits for a hung sound server.
    try {
        std::thread([a] { spielen(a); }).detach();
    } catch (const std::system_error&) {
        a->stand = gescheitert;
    }
    QTimer::singleShot(nachsehenMs, qApp, [a, seit = l.seit] { nachsehen(a, seit); });
}
#endif

} // namespace

void MessageBeep(int) {
#ifdef TG_MIT_CANBERRA
    if (laeuft(letzter()) || ersatzKlingt() || !qApp) {
        return;
    }
    anstossen();
#else
    if (!ersatzKlingt()) {
        ersatz();
    }
#endif
}

namespace piep {

void ton() {
#ifdef TG_MIT_CANBERRA
    if (qApp) {
        anstossen();
    }
#else
    ersatz();
#endif
}

void glocke() {
    ersatz();
}

Ausgang letzterTon() {
#ifdef TG_MIT_CANBERRA
    const Letzter& l = letzter();
    if (!l.auftrag) {
        return Ausgang::klingt;
    }
    // On the window's thread, as the look that replaces a failed tone: of the two, only one
    // takes it.
    int erwartet = wartet;
    if (l.auftrag->stand.compare_exchange_strong(erwartet, ersetzt)) {
        return Ausgang::aufgegeben;
    }
    if (erwartet == gescheitert && l.auftrag->stand.compare_exchange_strong(erwartet, ersetzt)) {
        return Ausgang::aufgegeben;
    }
    return erwartet == ersetzt ? Ausgang::ersetzt : Ausgang::klingt;
#else
    return Ausgang::klingt;
#endif
}

} // namespace piep
