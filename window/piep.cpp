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
#include <dlfcn.h>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#endif

namespace {

void ersatz() {
    QApplication::beep();
}

#ifdef TG_MIT_CANBERRA
// How long the sound system may take to start a beep.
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

// The sound library's calls. It is loaded at the first beep, not with the program: most runs
// never beep, and the library with its codecs takes a third of a megabyte.
struct Klangbibliothek {
    decltype(&ca_context_create) create;
    decltype(&ca_context_change_props) change_props;
    decltype(&ca_context_open) open;
    decltype(&ca_context_destroy) destroy;
    decltype(&ca_context_play_full) play_full;
    decltype(&ca_context_cancel) cancel;
    decltype(&ca_proplist_create) proplist_create;
    decltype(&ca_proplist_destroy) proplist_destroy;
    decltype(&ca_proplist_sets) proplist_sets;
};

// Each call as the dynamic linker would bind it had the program been linked with the library:
// a library preloaded in front of it takes precedence, for the program and for the library's
// calls of its own functions alike.
template <typename F> bool holen(F& f, const char* name) {
    f = reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
    return f != nullptr;
}

// Null where the library is not installed. Loaded once and never unloaded: a thread still
// waiting on a hung server may be inside it when the program ends.
const Klangbibliothek* klangbibliothek() {
    static const Klangbibliothek* const k = []() -> const Klangbibliothek* {
        if (!dlopen("libcanberra.so.0", RTLD_NOW | RTLD_GLOBAL)) {
            return nullptr;
        }
        auto* e = new Klangbibliothek;
        if (holen(e->create, "ca_context_create") &&
            holen(e->change_props, "ca_context_change_props") &&
            holen(e->open, "ca_context_open") && holen(e->destroy, "ca_context_destroy") &&
            holen(e->play_full, "ca_context_play_full") && holen(e->cancel, "ca_context_cancel") &&
            holen(e->proplist_create, "ca_proplist_create") &&
            holen(e->proplist_destroy, "ca_proplist_destroy") &&
            holen(e->proplist_sets, "ca_proplist_sets")) {
            return e;
        }
        delete e;
        return nullptr;
    }();
    return k;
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
    const Klangbibliothek* k = klangMoeglich() ? klangbibliothek() : nullptr;
    ca_context* c = nullptr;
    if (!k || k->create(&c) != CA_SUCCESS) {
        return nullptr;
    }
    k->change_props(c, CA_PROP_APPLICATION_NAME, "Telefongebuehren", nullptr);
    if (k->open(c) != CA_SUCCESS) {
        k->destroy(c);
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
    klangbibliothek()->destroy(c);
}

// On the sound thread: every call here may block for as long as a hung server holds it.
void spielen(const std::shared_ptr<Auftrag>& a) {
    ca_context* c = nehmen();
    // A context exists only where the library is loaded.
    const Klangbibliothek* k = c ? klangbibliothek() : nullptr;
    ca_proplist* p = nullptr;
    if (!c || k->proplist_create(&p) != CA_SUCCESS) {
        if (c) {
            zuruecklegen(c);
        }
        int erwartet = wartet;
        a->stand.compare_exchange_strong(erwartet, gescheitert);
        return;
    }
    k->proplist_sets(p, CA_PROP_EVENT_ID, "bell-window-system");
    k->proplist_sets(p, CA_PROP_EVENT_DESCRIPTION, "Limit erreicht");
    k->proplist_sets(p, CA_PROP_CANBERRA_CACHE_CONTROL, "permanent");
    const int r = k->play_full(c, a->nummer, p, nullptr, nullptr);
    k->proplist_destroy(p);
    if (r != CA_SUCCESS) {
        // A fresh connection at the next beep, in case this one is what failed.
        k->destroy(c);
        int erwartet = wartet;
        a->stand.compare_exchange_strong(erwartet, gescheitert);
        return;
    }
    int erwartet = wartet;
    if (!a->stand.compare_exchange_strong(erwartet, klingt)) {
        // Too late: the platform's beep has sounded in its place.
        k->cancel(c, a->nummer);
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
};

Letzter& letzter() {
    static Letzter l;
    return l;
}

void anstossen() {
    static std::uint32_t nummern = 0;
    auto a = std::make_shared<Auftrag>();
    a->nummer = ++nummern;
    letzter() = {a};
    QElapsedTimer seit;
    seit.start();
    // Detached: neither the window nor the end of the program waits for a hung sound server.
    try {
        std::thread([a] { spielen(a); }).detach();
    } catch (const std::system_error&) {
        a->stand = gescheitert;
    }
    QTimer::singleShot(nachsehenMs, qApp, [a, seit] { nachsehen(a, seit); });
}
#endif

} // namespace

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
