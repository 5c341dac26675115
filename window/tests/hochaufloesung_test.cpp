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

    void schirmMitDemVerhaeltnis() {
        QWidget* w = a->fenster;
        QCOMPARE(w->devicePixelRatioF(), 2.0);
        QCOMPARE(a->fenster->size(), a->rahmen->size());
        QVERIFY(a->fenster->width() >= anordnung::kleinsterInnenraum.width());
        QVERIFY(a->fenster->height() >= anordnung::kleinsterInnenraum.height());
        QCOMPARE(a->knopf("Info")->geometry(), anordnung::mitText("Info")->rechteck);
        const auto& zeilen = anordnung::steuerelemente;
        QCOMPARE(a->liste()->geometry(),
                 std::find_if(zeilen.begin(), zeilen.end(), [](const auto& s) {
                     return s.art == anordnung::Art::Liste;
                 })->rechteck);
        const QImage b = a->schirm();
        QCOMPARE(b.devicePixelRatio(), 2.0);
        QCOMPARE(b.size(), a->fenster->size() * 2);
        // Still so after a repaint from scratch, which paints what was there.
        a->fenster->repaint();
        const QImage neu = a->schirm();
        QCOMPARE(neu.devicePixelRatio(), 2.0);
        QCOMPARE(neu, b);
    }

    // The tariff table is the one drawn at twice the density, not the plain one in blocks.
    void bildInVollerAufloesung() {
        const auto lies = [](int faktor) {
            QImage b = tarifbild(1, faktor).convertToFormat(QImage::Format_RGB32);
            b.setDevicePixelRatio(1);
            return b;
        };
        // What shows of the picture: from its corner outside the window on.
        const QRect sichtbar = QRect(anordnung::bildEcke, anordnung::bildGroesse) &
                               QRect(QPoint(0, 0), anordnung::bildGroesse);
        const QPoint versatz = -anordnung::bildEcke;
        const QImage soll = lies(2).copy(QRect(versatz * 2, sichtbar.size() * 2));
        const QImage schlicht = lies(1).copy(QRect(versatz, sichtbar.size()));
        QImage gezeigt = a->ausschnitt(a->schirm(), sichtbar);
        gezeigt.setDevicePixelRatio(1);
        QCOMPARE(gezeigt, soll);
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

    // The figures are drawn at the device's resolution, not as the coarse row of a plain
    // screen enlarged.
    void textInVollerAufloesung() {
        const QRect r = a->fenster->kostenBereich();
        const QImage b = a->schirm();
        QCOMPARE(a->lesen(b, r).text, QString("0,00 DM"));
        QImage schlicht(a->fenster->size(), QImage::Format_RGB32);
        schlicht.setDevicePixelRatio(1);
        a->fenster->render(&schlicht);
        QImage gezeigt = a->ausschnitt(b, r);
        gezeigt.setDevicePixelRatio(1);
        const QImage klein = a->ausschnitt(schlicht, r);
        QCOMPARE(a->lesen(schlicht, r).text, QString("0,00 DM"));
        QVERIFY(!inBloecken(gezeigt, klein, 2));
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

    // Moved to a screen of another density, the window paints everything anew at that
    // density: the stopped stopwatch's figures too.
    void andererBildschirm() {
        const auto bildschirme = QGuiApplication::screens();
        if (bildschirme.size() < 2) {
            QSKIP("one screen only");
        }
        a->anfrage("Region 200", "30");
        a->klick("Start");
        a->gelaufen(125);
        a->klick("Stop");
        QWidget* rahmen = a->rahmen;
        for (QScreen* s : bildschirme) {
            rahmen->windowHandle()->setScreen(s);
            rahmen->move(s->geometry().topLeft());
            QTRY_COMPARE(a->fenster->devicePixelRatioF(), s->devicePixelRatio());
            // The offscreen platform keeps its backing store at the density the window was
            // first shown at; painted whole, the window gives what a screen of the new one
            // gets.
            const QImage b = a->neuGemalt();
            QCOMPARE(b.devicePixelRatio(), s->devicePixelRatio());
            QCOMPARE(a->lesen(b, a->kasten(anordnung::kosten)).text, QString("16,68 DM"));
            QCOMPARE(a->lesen(b, a->kasten(anordnung::stoppuhrZeit)).text, QString("2 M. 5 S."));
            QCOMPARE(a->lesen(b, a->kasten(anordnung::stoppuhrKosten)).text, QString("1,20 DM"));
            // The table drawn for this screen's ratio, pixel for pixel.
            const qreal r = s->devicePixelRatio();
            QImage bild = tarifbild(1, r).convertToFormat(QImage::Format_RGB32);
            QImage fenster = b.convertToFormat(QImage::Format_RGB32);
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
