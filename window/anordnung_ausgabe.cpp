// Prints where a control or a row of figures stands in the client area, for the scripts that
// drive the program: `anordnung NAME...` prints "X Y W H" for each, a control by its text
// ("Region 200", "Start") or "Uhrzeit-Liste" and "Dauer" for the list and the field, a row by
// "kosten", "stoppuhr-kosten" or "stoppuhr-zeit" (its box, one character cell high),
// "stoppuhr" for both of the stopwatch's rows, "innenraum" for the least client area, "bild"
// for the part of the tariff table inside it and "tarifbild" for the whole picture where it
// stands.
#include <QGuiApplication>
#include <cstdio>
#include <cstring>

#include "anordnung.h"
#include "figuren.h"
#include "schriften.h"

namespace {

bool ausgeben(const QRect& r) {
    std::printf("%d %d %d %d\n", r.x(), r.y(), r.width(), r.height());
    return true;
}

bool steuerelement(const char* name) {
    int id = 0;
    if (std::strcmp(name, "Uhrzeit-Liste") == 0) {
        id = anordnung::kennung::zeitfenster;
    } else if (std::strcmp(name, "Dauer") == 0) {
        id = anordnung::kennung::dauer;
    }
    const anordnung::Steuerelement* s = id ? anordnung::mitId(id) : anordnung::mitText(name);
    return s && ausgeben(s->rechteck);
}

} // namespace

int main(int argc, char* argv[]) {
    // The rows' height comes from the figures' font.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nothing here depends on the locale; a UTF-8 one keeps Qt from remarking on the build
    // machine's (LANG unset, say).
    qputenv("LC_ALL", "C.UTF-8");
    QGuiApplication qt(argc, argv);
    Figurensatz figuren(schriften::nachZellhoehe(figurenSchrift, figurenGroesse));
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        const char* name = argv[i];
        bool gefunden = false;
        if (std::strcmp(name, "kosten") == 0) {
            gefunden = ausgeben(figuren.zeilenflaeche(anordnung::kosten));
        } else if (std::strcmp(name, "stoppuhr-kosten") == 0) {
            gefunden = ausgeben(figuren.zeilenflaeche(anordnung::stoppuhrKosten));
        } else if (std::strcmp(name, "stoppuhr-zeit") == 0) {
            gefunden = ausgeben(figuren.zeilenflaeche(anordnung::stoppuhrZeit));
        } else if (std::strcmp(name, "stoppuhr") == 0) {
            gefunden = ausgeben(figuren.zeilenflaeche(anordnung::stoppuhrKosten) |
                                figuren.zeilenflaeche(anordnung::stoppuhrZeit));
        } else if (std::strcmp(name, "innenraum") == 0) {
            gefunden = ausgeben(QRect(QPoint(0, 0), anordnung::kleinsterInnenraum));
        } else if (std::strcmp(name, "bild") == 0) {
            gefunden = ausgeben(anordnung::sichtbaresBild());
        } else if (std::strcmp(name, "tarifbild") == 0) {
            gefunden = ausgeben(QRect(anordnung::bildEcke, anordnung::bildGroesse));
        } else {
            gefunden = steuerelement(name);
        }
        if (!gefunden) {
            std::fprintf(stderr, "anordnung: no control or row named \"%s\"\n", name);
            status = 1;
        }
    }
    return status;
}
