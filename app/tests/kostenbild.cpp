// Draws the cost line "16,68 DM" as the program's window draws it, on white, into the PNG
// file named by the first argument: the reference for the end-to-end test's screenshot. At the
// screen's pixel ratio, as the window draws on that screen. Prints the family that the font
// of the figures resolved to.
#include <QFontInfo>
#include <QGuiApplication>
#include <cstdio>

#include "schriften.h"
#include "zeichenflaeche.h"

int main(int argc, char* argv[]) {
    QGuiApplication qt(argc, argv);
    if (argc < 2) {
        return 2;
    }
    const auto& s = schriften::nachZellhoehe("Times New Roman", 20);
    Zeichenflaeche f;
    f.neu(QSize(640, 480), qGuiApp->devicePixelRatio());
    f.text({411, 386}, "16,", s);
    f.text({434, 386}, "68 DM", s);
    std::printf("%s\n", qPrintable(QFontInfo(s.font).family()));
    return f.bildDaten().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
