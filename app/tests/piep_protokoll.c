/* A stand-in for the sound library and for Qt's platform beep, preloaded into the real program
 * by the end-to-end tests: every beep started through the sound library is a line "klang MS",
 * every platform beep a line "glocke MS", in the file TG_PIEP_PROTOKOLL, MS being the
 * milliseconds of CLOCK_BOOTTIME, the clock of the program's stopwatch. */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

struct ca_context {
    int offen;
};
struct ca_proplist {
    int n;
};
typedef struct ca_context ca_context;
typedef struct ca_proplist ca_proplist;
typedef void (*ca_finish_callback_t)(ca_context*, uint32_t, int, void*);

static void notieren(const char* was) {
    const char* pfad = getenv("TG_PIEP_PROTOKOLL");
    if (!pfad) {
        return;
    }
    struct timespec t;
    clock_gettime(CLOCK_BOOTTIME, &t);
    char zeile[64];
    const int n = snprintf(zeile, sizeof zeile, "%s %lld\n", was,
                           (long long)t.tv_sec * 1000 + t.tv_nsec / 1000000);
    const int fd = open(pfad, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) {
        if (write(fd, zeile, (size_t)n) != n) {
            /* nothing more to do about it */
        }
        close(fd);
    }
}

int ca_context_create(ca_context** c) {
    *c = calloc(1, sizeof **c);
    return *c ? 0 : -1;
}
int ca_context_change_props(ca_context* c, ...) {
    (void)c;
    return 0;
}
/* With TG_PIEP_OHNE_KLANG set, no sound system answers. */
int ca_context_open(ca_context* c) {
    if (getenv("TG_PIEP_OHNE_KLANG")) {
        return -1;
    }
    c->offen = 1;
    return 0;
}
int ca_context_destroy(ca_context* c) {
    free(c);
    return 0;
}
int ca_proplist_create(ca_proplist** p) {
    *p = calloc(1, sizeof **p);
    return *p ? 0 : -1;
}
int ca_proplist_destroy(ca_proplist* p) {
    free(p);
    return 0;
}
int ca_proplist_sets(ca_proplist* p, const char* k, const char* v) {
    (void)k;
    (void)v;
    ++p->n;
    return 0;
}
int ca_context_play_full(ca_context* c, uint32_t id, ca_proplist* p, ca_finish_callback_t fertig,
                         void* daten) {
    (void)p;
    notieren("klang");
    if (fertig) {
        fertig(c, id, 0, daten);
    }
    return 0;
}
int ca_context_cancel(ca_context* c, uint32_t id) {
    (void)c;
    (void)id;
    return 0;
}

/* QApplication::beep() */
void _ZN12QApplication4beepEv(void) {
    notieren("glocke");
}
