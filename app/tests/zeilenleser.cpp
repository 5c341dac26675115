// Reads the cost line and the stopwatch's time line from a screenshot of the program, as the
// figures are painted: "kosten=16,68 DM" and "zeit=1 M. 0 S.", one a line. Given the client
// area's origin on the screenshot in its pixels, the two rows' rectangles in the client area
// ("X Y W H"), and the pixels to a logical pixel (1 unless given).
// Usage: zeilenleser SCREENSHOT.png X Y KOSTEN ZEIT [VERHAELTNIS]
#include <QGuiApplication>
#include <QImage>
#include <QSizeF>
#include <QStringList>
#include <QTextStream>

#include "anordnung.h"
#include "glyphenleser.h"
#include "schriften.h"

int main(int argc, char* argv[]) {
    QGuiApplication qt(argc, argv);
    if (argc < 6) {
        return 2;
    }
    const auto rechteck = [](const char* text) {
        const QStringList z = QString(text).split(' ', Qt::SkipEmptyParts);
        return z.size() == 4 ? QRect(z[0].toInt(), z[1].toInt(), z[2].toInt(), z[3].toInt())
                             : QRect();
    };
    const QImage bildschirm(QString::fromLocal8Bit(argv[1]));
    if (bildschirm.isNull()) {
        return 1;
    }
    const qreal verhaeltnis = argc > 6 ? QString(argv[6]).toDouble() : 1;
    if (!(verhaeltnis > 0)) {
        return 2;
    }
    const QImage bild =
        bildschirm.copy(QRect(QPoint(QString(argv[2]).toInt(), QString(argv[3]).toInt()),
                              (QSizeF(anordnung::aussenGroesse) * verhaeltnis).toSize()));
    const auto& s = schriften::nachZellhoehe("Times New Roman", 20);
    const Glyphenleser leser(s, verhaeltnis);
    QTextStream aus(stdout);
    aus << "kosten=" << leser.lesen(bild, rechteck(argv[4])).text << '\n';
    aus << "zeit=" << leser.lesen(bild, rechteck(argv[5])).text << '\n';
    return 0;
}
