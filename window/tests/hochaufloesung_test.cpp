#include <QDialog>
#include <QScreen>
#include <QWindow>

#include "dialogvorlage.h"
#include "fenster_fixture.h"
#include "programmsymbol.h"
#include "tarifbild.h"
#include "tdialog.h"

namespace {

// True when `gross` is `klein` with every pixel an n x n block.
bool inBloecken(const QImage& gross, const QImage& klein, int n) {
    if (gross.size() != klein.size() * n) {
        return false;
    }
    for (int y = 0; y < gross.height(); ++y) {
        for (int x = 0; x < gross.width(); ++x) {
            if (gross.pixel(x, y) != klein.pixel(x / n, y / n)) {
                return false;
            }
        }
    }
    return true;
}

// The cost line 0,00 DM as the window draws it at `verhaeltnis` device pixels per pixel.
QImage kostenzeile(qreal verhaeltnis) {
    const auto& s = schriften::nachZellhoehe("Times New Roman", 20);
    Zeichenflaeche f;
    f.neu(QSize(640, 480), verhaeltnis);
    f.text({420, 386}, "0,", s);
    f.text({434, 386}, "0", s);
    f.text({443, 386}, "0 DM", s);
    return f.bildDaten().copy(QRect(QPoint(384, 386) * verhaeltnis, QSize(120, 20) * verhaeltnis));
}

const Dialogelement symbolElemente[] = {{Dialogelement::Art::Symbol, -1, 4, 4, 18, 20, "", 3}};
const Dialogvorlage symbolVorlage{"Symbol", 0, 0, 60, 40, symbolElemente};

} // namespace

// The window on a screen of twice the density (QT_SCALE_FACTOR=2): the same layout in
// logical pixels, drawn at the device's resolution, the icon in clean 2 x 2 blocks.
class HochaufloesungTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Fensteraufbau> a;

private slots:
    void init() { a = std::make_unique<Fensteraufbau>(); }
    void cleanup() { a.reset(); }

    void flaecheMitDemVerhaeltnis() {
        QWidget* w = a->fenster;
        QCOMPARE(w->devicePixelRatioF(), 2.0);
        QCOMPARE(a->fenster->size(), a->rahmen->size());
        QVERIFY(a->fenster->width() >= TFrameWindow::kleinsterInnenraum.width());
        QVERIFY(a->fenster->height() >= TFrameWindow::kleinsterInnenraum.height());
        QCOMPARE(a->mitId(102)->geometry(), QRect(520, 20, 100, 60));
        QCOMPARE(a->mitId(115)->geometry(), QRect(282, 386, 100, 50));
        const QImage& b = a->flaeche().bildDaten();
        QCOMPARE(b.devicePixelRatio(), 2.0);
        QCOMPARE(b.size(), a->flaeche().groesse() * 2);
        // Still so after a repaint from scratch.
        a->fenster->neuMalen();
        QTest::qWait(50);
        QCOMPARE(a->flaeche().bildDaten().devicePixelRatio(), 2.0);
    }

    // The tariff table is the one drawn at twice the density, not the plain one in blocks.
    void bildInVollerAufloesung() {
        const auto lies = [](int faktor) {
            QImage b = tarifbild(1, faktor).convertToFormat(QImage::Format_RGB32);
            b.setDevicePixelRatio(1);
            return b;
        };
        // What shows of the picture: from (5, 5) on, 504 x 323 pixels.
        const QImage sichtbar = lies(2).copy(10, 10, 1008, 646);
        const QImage schlicht = lies(1).copy(5, 5, 504, 323);
        QImage gezeigt = a->flaeche().bildDaten().copy(0, 0, 1008, 646);
        gezeigt.setDevicePixelRatio(1);
        QCOMPARE(gezeigt, sichtbar);
        QVERIFY(!inBloecken(gezeigt, schlicht, 2));
        int gemischt = 0;
        for (int y = 0; y + 1 < gezeigt.height(); y += 2) {
            for (int x = 0; x + 1 < gezeigt.width(); x += 2) {
                const QRgb p = gezeigt.pixel(x, y);
                gemischt += gezeigt.pixel(x + 1, y) != p || gezeigt.pixel(x, y + 1) != p ||
                                    gezeigt.pixel(x + 1, y + 1) != p
                                ? 1
                                : 0;
            }
        }
        // Text edges fall inside the blocks: thousands of them across the table.
        QVERIFY2(gemischt > 2000, qPrintable(QString::number(gemischt)));
    }

    void textInVollerAufloesung() {
        QVERIFY(QTest::qWaitFor([&] { return a->flaeche().textBei({443, 386}) == "0 DM"; }, 2000));
        const QImage gezeigt = a->flaeche().bildDaten().copy(768, 772, 240, 40);
        QCOMPARE(gezeigt, kostenzeile(2.0));
        // Not the coarse line of a plain screen, enlarged.
        QVERIFY(!inBloecken(gezeigt, kostenzeile(1.0), 2));
    }

    // The icon of the frame at each size drawn for it, not enlarged in blocks; the dialog's
    // icon drawn for the screen's ratio.
    void symboleGezeichnet() {
        const QPixmap symbol = programmsymbol(3);
        QVERIFY(a->rahmen->SetIcon(3));
        const QIcon icon = a->rahmen->windowIcon();
        const auto referenz = [](int mal) {
            QImage b = QImage(QString(TG_RESSOURCEN_DIR "/programm@%1x.png").arg(mal))
                           .convertToFormat(QImage::Format_ARGB32);
            b.setDevicePixelRatio(1);
            return b;
        };
        const QImage klein = symbol.toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon.pixmap(QSize(32, 32), 1).toImage().convertToFormat(QImage::Format_ARGB32),
                 klein);
        for (int mal : {2, 3}) {
            QImage gross =
                icon.pixmap(QSize(32, 32), mal).toImage().convertToFormat(QImage::Format_ARGB32);
            gross.setDevicePixelRatio(1);
            QVERIFY(!referenz(mal).isNull());
            QCOMPARE(gross, referenz(mal));
            QVERIFY(!inBloecken(gross, klein, mal));
        }
        QCOMPARE(icon.pixmap(QSize(32, 32), 1.5).size(), QSize(48, 48));
        QImage gezeigt;
        beimNaechstenModalen([&](QWidget* d) {
            auto* s = d->findChild<Symbolbild*>();
            QVERIFY(s);
            gezeigt = s->grab(QRect(0, 0, 32, 32)).toImage();
            QTest::keyClick(d, Qt::Key_Escape);
        });
        TDialog(a->fenster, &symbolVorlage).Execute();
        QCOMPARE(gezeigt.size(), QSize(64, 64));
        gezeigt = gezeigt.convertToFormat(QImage::Format_ARGB32);
        gezeigt.setDevicePixelRatio(1);
        QCOMPARE(gezeigt, referenz(2));
    }

    void andererBildschirm() {
        const auto bildschirme = QGuiApplication::screens();
        if (bildschirme.size() < 2) {
            QSKIP("one screen only");
        }
        QWidget* rahmen = a->rahmen;
        for (QScreen* s : bildschirme) {
            rahmen->windowHandle()->setScreen(s);
            rahmen->move(s->geometry().topLeft());
            QTRY_COMPARE(a->fenster->devicePixelRatioF(), s->devicePixelRatio());
            QTRY_COMPARE(a->flaeche().bildDaten().devicePixelRatio(), s->devicePixelRatio());
            QTRY_VERIFY(a->flaeche().textBei({443, 386}) == "0 DM");
            // The table drawn for this screen's ratio, pixel for pixel.
            const qreal r = s->devicePixelRatio();
            QImage bild = tarifbild(1, r).convertToFormat(QImage::Format_RGB32);
            QImage fenster = a->fenster->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(fenster.devicePixelRatio(), r);
            const int o = static_cast<int>(std::floor(-5 * r + 0.5));
            const QRect teil(0, 0, static_cast<int>(500 * r), static_cast<int>(320 * r));
            bild.setDevicePixelRatio(1);
            fenster.setDevicePixelRatio(1);
            QCOMPARE(fenster.copy(teil), bild.copy(teil.translated(-o, -o)));
        }
    }
};

QTEST_MAIN(HochaufloesungTest)
#include "hochaufloesung_test.moc"
