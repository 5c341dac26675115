/* A weston module for the end-to-end test under the headless backend, which has no input
 * devices: it adds a seat with a keyboard and a pointer and takes commands, one a line, from
 * the FIFO named by TG_WESTON_BEFEHLE. Each command answers in the file TG_WESTON_ANTWORTEN
 * with lines that end with one line ".". Fields are separated by tabs.
 *   fenster                    one line a window: title, app_id, x, y, width, height
 *   taste CODE                 presses and releases the evdev key CODE
 *   klick TITLE X Y            a left click at (X, Y) of the window whose title begins so
 *   bild TITLE FILE            the window's own pixels as a PPM file
 * Answers "ok" or "fehler: why". */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <libweston/libweston.h>
#include <libweston/version.h>
/* libweston 12 took libweston-desktop in and gave positions their own types. */
#if WESTON_VERSION_MAJOR >= 12
#include <libweston/desktop.h>
#else
#include <libweston-desktop/libweston-desktop.h>
#endif

/* Exported by libweston for its backends, but declared only in its private headers. */
void weston_seat_init(struct weston_seat* seat, struct weston_compositor* ec,
                      const char* seat_name);
int weston_seat_init_pointer(struct weston_seat* seat);
int weston_seat_init_keyboard(struct weston_seat* seat, struct xkb_keymap* keymap);
#if WESTON_VERSION_MAJOR >= 12
void notify_motion_absolute(struct weston_seat* seat, const struct timespec* time,
                            struct weston_coord_global pos);
#else
void notify_motion_absolute(struct weston_seat* seat, const struct timespec* time, double x,
                            double y);
#endif
void notify_button(struct weston_seat* seat, const struct timespec* time, int32_t button,
                   enum wl_pointer_button_state state);
void notify_pointer_frame(struct weston_seat* seat);
void notify_key(struct weston_seat* seat, const struct timespec* time, uint32_t key,
                enum wl_keyboard_key_state state, enum weston_key_state_update update_state);

#define LINKE_TASTE 0x110 /* BTN_LEFT */

struct steuerung {
    struct weston_compositor* compositor;
    struct weston_seat sitz;
    int befehle;
    FILE* antworten;
    char zeile[4096];
    size_t laenge;
};

static struct weston_view* fenster_mit_titel(struct steuerung* s, const char* anfang) {
    struct weston_view* view;
    wl_list_for_each(view, &s->compositor->view_list, link) {
        if (!weston_surface_is_desktop_surface(view->surface))
            continue;
        const char* titel =
            weston_desktop_surface_get_title(weston_surface_get_desktop_surface(view->surface));
        if (titel && strncmp(titel, anfang, strlen(anfang)) == 0)
            return view;
    }
    return NULL;
}

/* The window's top-left corner on the screen: its geometry leaves out shadows. */
static void ecke(struct weston_view* view, float* x, float* y) {
    struct weston_geometry g =
        weston_desktop_surface_get_geometry(weston_surface_get_desktop_surface(view->surface));
#if WESTON_VERSION_MAJOR >= 12
    const struct weston_coord_global c =
        weston_coord_surface_to_global(view, weston_coord_surface(g.x, g.y, view->surface));
    *x = (float)c.c.x;
    *y = (float)c.c.y;
#else
    weston_view_to_global_float(view, (float)g.x, (float)g.y, x, y);
#endif
}

static void liste(struct steuerung* s) {
    struct weston_view* view;
    wl_list_for_each(view, &s->compositor->view_list, link) {
        if (!weston_surface_is_desktop_surface(view->surface))
            continue;
        struct weston_desktop_surface* d = weston_surface_get_desktop_surface(view->surface);
        struct weston_geometry g = weston_desktop_surface_get_geometry(d);
        const char* titel = weston_desktop_surface_get_title(d);
        const char* app_id = weston_desktop_surface_get_app_id(d);
        float x, y;
        ecke(view, &x, &y);
        fprintf(s->antworten, "%s\t%s\t%d\t%d\t%d\t%d\n", titel ? titel : "", app_id ? app_id : "",
                (int)x, (int)y, g.width, g.height);
    }
}

static void taste(struct steuerung* s, uint32_t code) {
    struct timespec zeit;
    weston_compositor_get_time(&zeit);
    notify_key(&s->sitz, &zeit, code, WL_KEYBOARD_KEY_STATE_PRESSED, STATE_UPDATE_AUTOMATIC);
    notify_key(&s->sitz, &zeit, code, WL_KEYBOARD_KEY_STATE_RELEASED, STATE_UPDATE_AUTOMATIC);
}

static void klick(struct steuerung* s, struct weston_view* view, int x, int y) {
    struct timespec zeit;
    float gx, gy;
    ecke(view, &gx, &gy);
    weston_compositor_get_time(&zeit);
#if WESTON_VERSION_MAJOR >= 12
    const struct weston_coord_global ziel = {{gx + x + 0.5, gy + y + 0.5}};
    notify_motion_absolute(&s->sitz, &zeit, ziel);
#else
    notify_motion_absolute(&s->sitz, &zeit, gx + (float)x + 0.5f, gy + (float)y + 0.5f);
#endif
    notify_pointer_frame(&s->sitz);
    notify_button(&s->sitz, &zeit, LINKE_TASTE, WL_POINTER_BUTTON_STATE_PRESSED);
    notify_pointer_frame(&s->sitz);
    notify_button(&s->sitz, &zeit, LINKE_TASTE, WL_POINTER_BUTTON_STATE_RELEASED);
    notify_pointer_frame(&s->sitz);
}

static const char* bild(struct weston_view* view, const char* datei) {
    int breite = 0, hoehe = 0;
    weston_surface_get_content_size(view->surface, &breite, &hoehe);
    if (breite <= 0 || hoehe <= 0)
        return "the window has no content";
    const size_t groesse = (size_t)breite * (size_t)hoehe * 4;
    unsigned char* rgba = malloc(groesse);
    if (!rgba)
        return "out of memory";
    if (weston_surface_copy_content(view->surface, rgba, groesse, 0, 0, breite, hoehe) < 0) {
        free(rgba);
        return "the renderer cannot copy the window (start weston with --use-pixman)";
    }
    FILE* f = fopen(datei, "wb");
    if (!f) {
        free(rgba);
        return "cannot write the file";
    }
    fprintf(f, "P6\n%d %d\n255\n", breite, hoehe);
    for (size_t i = 0; i < groesse; i += 4)
        fwrite(rgba + i, 1, 3, f);
    free(rgba);
    return fclose(f) == 0 ? NULL : "cannot write the file";
}

static void ausfuehren(struct steuerung* s, char* befehl) {
    char* rest = befehl;
    const char* wort = strsep(&rest, "\t");
    const char* felder[3] = {NULL, NULL, NULL};
    for (int i = 0; i < 3 && rest; ++i)
        felder[i] = strsep(&rest, "\t");
    const char* fehler = NULL;

    if (strcmp(wort, "fenster") == 0) {
        liste(s);
    } else if (strcmp(wort, "taste") == 0 && felder[0]) {
        taste(s, (uint32_t)strtoul(felder[0], NULL, 10));
    } else if ((strcmp(wort, "klick") == 0 && felder[2]) ||
               (strcmp(wort, "bild") == 0 && felder[1])) {
        struct weston_view* view = fenster_mit_titel(s, felder[0]);
        if (!view)
            fehler = "no such window";
        else if (wort[0] == 'k')
            klick(s, view, atoi(felder[1]), atoi(felder[2]));
        else
            fehler = bild(view, felder[1]);
    } else {
        fehler = "unknown command";
    }
    fprintf(s->antworten, fehler ? "fehler: %s\n.\n" : "ok\n.\n", fehler);
    fflush(s->antworten);
}

static int lesen(int fd, uint32_t maske, void* daten) {
    struct steuerung* s = daten;
    (void)maske;
    for (;;) {
        const ssize_t n = read(fd, s->zeile + s->laenge, sizeof s->zeile - 1 - s->laenge);
        if (n <= 0)
            break;
        s->laenge += (size_t)n;
        char* ende;
        while ((ende = memchr(s->zeile, '\n', s->laenge))) {
            *ende = '\0';
            ausfuehren(s, s->zeile);
            const size_t verbraucht = (size_t)(ende - s->zeile) + 1;
            memmove(s->zeile, ende + 1, s->laenge - verbraucht);
            s->laenge -= verbraucht;
        }
        if (s->laenge == sizeof s->zeile - 1)
            s->laenge = 0;
    }
    return 0;
}

/* weston's entry to a module; its header comes with weston 10's development files only. */
WL_EXPORT int wet_module_init(struct weston_compositor* compositor, int* argc, char* argv[]);
WL_EXPORT int wet_module_init(struct weston_compositor* compositor, int* argc, char* argv[]) {
    (void)argc;
    (void)argv;
    const char* befehle = getenv("TG_WESTON_BEFEHLE");
    const char* antworten = getenv("TG_WESTON_ANTWORTEN");
    if (!befehle || !antworten) {
        weston_log("fernsteuerung: TG_WESTON_BEFEHLE and TG_WESTON_ANTWORTEN must be set\n");
        return -1;
    }
    struct steuerung* s = calloc(1, sizeof *s);
    if (!s)
        return -1;
    s->compositor = compositor;
    /* Read and write end both here, so that the FIFO never reports its end of file. */
    s->befehle = open(befehle, O_RDWR | O_NONBLOCK | O_CLOEXEC);
    s->antworten = fopen(antworten, "we");
    if (s->befehle < 0 || !s->antworten) {
        weston_log("fernsteuerung: cannot open %s or %s: %s\n", befehle, antworten,
                   strerror(errno));
        return -1;
    }
    weston_seat_init(&s->sitz, compositor, "fernsteuerung");
    weston_seat_init_pointer(&s->sitz);
    if (weston_seat_init_keyboard(&s->sitz, NULL) < 0) {
        weston_log("fernsteuerung: no keyboard keymap\n");
        return -1;
    }
    wl_event_loop_add_fd(wl_display_get_event_loop(compositor->wl_display), s->befehle,
                         WL_EVENT_READABLE, lesen, s);
    weston_log("fernsteuerung: reading commands from %s\n", befehle);
    return 0;
}
