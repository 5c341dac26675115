// Reads the cost line and the stopwatch's time line from a screenshot of the program, as the
// figures are painted: "kosten=16,68 DM" and "zeit=1 M. 0 S.", one a line. The client area's
// origin on the screenshot is given.
// Usage: zeilenleser SCREENSHOT.png X Y
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include "glyphenleser.h"
#include "schriften.h"

int main(int argc, char* argv[]) {
    QGuiApplication qt(argc, argv);
    if (argc < 4) {
        return 2;
    }
    const QImage bildschirm(QString::fromLocal8Bit(argv[1]));
    if (bildschirm.isNull()) {
        return 1;
    }
    const QImage bild =
        bildschirm.copy(QString(argv[2]).toInt(), QString(argv[3]).toInt(), 640, 480);
    const auto& s = schriften::nachZellhoehe("Times New Roman", 20);
    const Glyphenleser leser(s, 1);
    QTextStream aus(stdout);
    aus << "kosten=" << leser.lesen(bild, QRect(384, 386, 505 - 384, s.zellhoehe)).text << '\n';
    aus << "zeit=" << leser.lesen(bild, QRect(506, 405, 640 - 506, s.zellhoehe)).text << '\n';
    return 0;
}
