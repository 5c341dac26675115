// Draws the cost line "16,68 DM" as the program's window paints it, black on white cells set
// by the figure layout, into the PNG file named by the first argument: the reference for the
// end-to-end tests' screenshots. Two more arguments give other figures, DM and Pfennig: the
// tests draw a line with one wrong digit to see that their comparison tells it apart. At the
// screen's pixel ratio, as the window paints on that screen; as large as the client area. Prints
// the family that the font of the figures resolved to.
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>

#include "anordnung.h"
#include "figuren.h"

int main(int argc, char* argv[]) {
    QGuiApplication qt(argc, argv);
    if (argc != 2 && argc != 4) {
        return 2;
    }
    const geldanzeige::Betrag betrag =
        argc == 4
            ? geldanzeige::Betrag{std::atoi(argv[2]), static_cast<std::int16_t>(std::atoi(argv[3]))}
            : geldanzeige::Betrag{16, 68};
    const auto& s = schriften::nachZellhoehe(figurenSchrift, figurenGroesse);
    Figurensatz satz(s);
    const qreal verhaeltnis = qGuiApp->devicePixelRatio();
    QImage bild(anordnung::aussenGroesse * verhaeltnis, QImage::Format_RGB32);
    bild.setDevicePixelRatio(verhaeltnis);
    bild.fill(Qt::white);
    {
        QPainter p(&bild);
        p.setFont(s.font);
        p.setPen(Qt::black);
        for (const Stueck& st : satz.geld(betrag, anordnung::kosten)) {
            p.fillRect(st.zelle, Qt::white);
            p.drawText(QPoint(st.zelle.x(), st.zelle.y() + s.oberlaenge), st.text);
        }
    }
    std::printf("%s\n", qPrintable(QFontInfo(s.font).family()));
    return bild.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
