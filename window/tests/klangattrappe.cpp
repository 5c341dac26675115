/*
 * Stands in for the sound library's C functions: each open, play, cancel and destroy is counted
 * under one mutex, and `art` decides whether opening and playing succeed, return an error or block
 * until `los` is raised. An accepted beep stays in `klingend` until verklingen() calls its finish
 * callback, so the test decides when a sound ends.
 */
#include "klangattrappe.h"

namespace attrappe {

// Never destroyed: a call may still hang in them when the process ends.
std::mutex& sperre = *new std::mutex;
std::condition_variable& wecker = *new std::condition_variable;
Art art = gut;
int geoeffnet = 0, gespielt = 0, abgebrochen = 0, haengend = 0, zerstoert = 0;
bool los = false;
std::atomic<int> glocken{0};
struct Klang {
    ca_context* c;
    uint32_t id;
    ca_finish_callback_t fertig;
    void* daten;
};
QElapsedTimer uhr;
std::vector<qint64>& klaenge = *new std::vector<qint64>;
std::vector<qint64>& glockenUm = *new std::vector<qint64>;
// The beeps started whose end is not reported yet.
std::vector<Klang>& klingend = *new std::vector<Klang>;

// The caller must hold `sperre`; the wait releases it, so counters stay readable and other calls
// proceed meanwhile. With `los` already true it returns without blocking.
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
    // Swapped out first so the callbacks run unlocked: one that played the next beep would
    // otherwise deadlock on `sperre`.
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

// By reference, so the value is read only once the lock is held.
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
    // Counted before the outcome is known, so failed and hung opens count too.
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
        // Once released, the call carries on: unless `art` is now spielenScheitert, `gespielt`
        // rises late, say from 4 to 5.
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
    // Only counts; the beep stays in `klingend` and its callback still waits for verklingen().
    ++attrappe::abgebrochen;
    return CA_SUCCESS;
}
}
