#include <QListWidget>
#include <QScrollBar>
#include <cmath>

#include "dialogvorlage.h"
#include "fenster_fixture.h"
#include "programmsymbol.h"
#include "tarifbild.h"
#include "tdialog.h"

namespace {

// The device pixel where an area from logical coordinate `k` on begins: Qt rounds the edge,
// a half up.
int ab(qreal k, qreal r) {
    return static_cast<int>(std::floor(k * r + 0.5));
}

QImage ohneVerhaeltnis(QImage b) {
    b = b.convertToFormat(QImage::Format_RGB32);
    b.setDevicePixelRatio(1);
    return b;
}

const Dialogelement symbolElemente[] = {{Dialogelement::Art::Symbol, -1, 4, 4, 18, 20, "", 3}};
const Dialogvorlage symbolVorlage{"Symbol", 0, 0, 60, 40, symbolElemente};

} // namespace

// The window at the pixel ratio of QT_SCALE_FACTOR, pixel for pixel as it shows.
class DichteTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Fensteraufbau> a;
    qreal r = 1;

private slots:
    void init() {
        a = std::make_unique<Fensteraufbau>();
        r = a->fenster->devicePixelRatioF();
    }
    void cleanup() { a.reset(); }

    void verhaeltnis() {
        bool gut = false;
        QCOMPARE(r, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble(&gut));
        QVERIFY(gut);
    }

    // The tariff table shows as it is drawn for this ratio, each of its pixels one device
    // pixel, from its corner on as far as the window shows it.
    void tafelPixelgenau() {
        const QImage bild = ohneVerhaeltnis(tarifbild(1, r));
        const QImage fenster = ohneVerhaeltnis(a->fenster->grab().toImage());
        const QRect sichtbar = anordnung::sichtbaresBild();
        const int sichtbarBreite = ab(sichtbar.width(), r) - 2;
        const int sichtbarHoehe = ab(sichtbar.height(), r) - 2;
        QString gefunden;
        int wenigste = INT_MAX;
        const qreal ecke = anordnung::bildEcke.x() * r;
        for (int o : {static_cast<int>(std::floor(ecke)), static_cast<int>(std::ceil(ecke))}) {
            int abweichend = 0;
            for (int y = 0; y < sichtbarHoehe; ++y) {
                for (int x = 0; x < sichtbarBreite; ++x) {
                    abweichend += fenster.pixel(x, y) != bild.pixel(x - o, y - o) ? 1 : 0;
                }
            }
            wenigste = std::min(wenigste, abweichend);
        }
        QVERIFY2(wenigste == 0, qPrintable(QString("%1 pixels differ").arg(wenigste)));
    }

    // The time-window list's border is whole on its four sides: as wide as a pixel rounded
    // to whole device pixels, of one colour along each side's whole length.
    void listenrandGanz() {
        QWidget* liste = a->liste();
        const QRect g = liste->geometry();
        const auto zeile =
            std::find_if(anordnung::steuerelemente.begin(), anordnung::steuerelemente.end(),
                         [](const auto& s) { return s.art == anordnung::Art::Liste; });
        QCOMPARE(g, zeile->rechteck);
        a->klick("Werktage");
        QTest::qWait(20);
        const QImage fenster = ohneVerhaeltnis(a->fenster->grab().toImage());
        const int w = std::max(1, static_cast<int>(std::lround(r)));
        const int links = ab(g.left(), r), rechts = ab(g.right() + 1, r) - 1;
        const int oben = ab(g.top(), r), unten = ab(g.bottom() + 1, r) - 1;
        const QRgb farbe = fenster.pixel(links, oben);
        QVERIFY(farbe != qRgb(255, 255, 255));
        for (int i = 0; i < w; ++i) {
            for (int x = links; x <= rechts; ++x) {
                QVERIFY2(fenster.pixel(x, oben + i) == farbe,
                         qPrintable(QString("top at %1").arg(x)));
                QVERIFY2(fenster.pixel(x, unten - i) == farbe,
                         qPrintable(QString("bottom at %1").arg(x)));
            }
            for (int y = oben; y <= unten; ++y) {
                QVERIFY2(fenster.pixel(links + i, y) == farbe,
                         qPrintable(QString("left at %1").arg(y)));
                QVERIFY2(fenster.pixel(rechts - i, y) == farbe,
                         qPrintable(QString("right at %1").arg(y)));
            }
        }
        // Inside it the list's white, not the border again.
        QVERIFY(fenster.pixel(links + w, oben + w + 2) == qRgb(255, 255, 255));
        QVERIFY(fenster.pixel(links + w + 2, unten - w) == qRgb(255, 255, 255));
    }

    // The dialog's icon and the frame's are drawn for the ratio, each pixel one device pixel.
    void symbol() {
        const QImage soll = ohneVerhaeltnis(programmsymbol(3, r).toImage());
        const int n = static_cast<int>(std::lround(32 * r));
        QCOMPARE(soll.size(), QSize(n, n));
        QImage gezeigt;
        beimNaechstenModalen([&](QWidget* d) {
            auto* s = d->findChild<Symbolbild*>();
            QVERIFY(s);
            gezeigt = ohneVerhaeltnis(s->grab().toImage());
            QTest::keyClick(d, Qt::Key_Escape);
        });
        TDialog(a->fenster, &symbolVorlage).Execute();
        QVERIFY(gezeigt.width() >= n && gezeigt.height() >= n);
        QCOMPARE(gezeigt.copy(0, 0, n, n), soll);
        QVERIFY(a->rahmen->SetIcon(3));
        QCOMPARE(ohneVerhaeltnis(a->rahmen->windowIcon().pixmap(QSize(32, 32), r).toImage()), soll);
    }

    // Whole rows: of six time windows three show, and nothing of the fourth.
    void ganzeZeilen() {
        auto* liste = static_cast<QListWidget*>(a->liste());
        a->klick("Werktage");
        QTest::qWait(20);
        QCOMPARE(liste->count(), 6);
        const QRect sicht = liste->viewport()->geometry().translated(liste->pos());
        const int vierte = liste->visualItemRect(liste->item(3)).top();
        QVERIFY(vierte < sicht.height());
        const QImage fenster = ohneVerhaeltnis(a->fenster->grab().toImage());
        const int w = std::max(1, static_cast<int>(std::lround(r)));
        const int unten = ab(liste->geometry().bottom() + 1, r) - 1 - w;
        for (int y = ab(sicht.top() + vierte, r); y <= unten; ++y) {
            for (int x = ab(sicht.left(), r) + 1; x < ab(sicht.right() + 1, r) - 1; ++x) {
                QVERIFY2(fenster.pixel(x, y) == qRgb(255, 255, 255),
                         qPrintable(QString("the fourth row shows at %1, %2").arg(x).arg(y)));
            }
        }
        // The three above it are there, text and all.
        int tinte = 0;
        for (int y = ab(sicht.top(), r); y < ab(sicht.top() + vierte, r); ++y) {
            for (int x = ab(sicht.left(), r); x < ab(sicht.right(), r); ++x) {
                tinte += qGray(fenster.pixel(x, y)) < 128 ? 1 : 0;
            }
        }
        QVERIFY2(tinte > 100 * r * r, qPrintable(QString::number(tinte)));
    }
};

QTEST_MAIN(DichteTest)
#include "dichte_test.moc"
