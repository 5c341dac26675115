#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <cmath>
#include <map>

#include "fenster_fixture.h"
#include "textzeile.h"

// The client area under the desktop's theme, dark ones included (the environment picks it):
// every text on the white surface stands out from it by at least 4.5 : 1, measured from the
// screen's pixels.
class KontrastTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Fensteraufbau> a;
    QImage bildschirm;

    // The relative luminance of a colour, as the contrast ratio of WCAG 2 takes it.
    static double leuchtdichte(QRgb c) {
        const auto kanal = [](int wert) {
            const double v = wert / 255.0;
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * kanal(qRed(c)) + 0.7152 * kanal(qGreen(c)) + 0.0722 * kanal(qBlue(c));
    }
    static double kontrast(QRgb a, QRgb b) {
        const double la = leuchtdichte(a), lb = leuchtdichte(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    }
    // The window's rectangle `r` of widget `w` in the screenshot's pixels.
    QRect aufDemSchirm(const QWidget* w, QRect r) const {
        const qreal dichte = bildschirm.devicePixelRatio();
        const QPoint o = w->mapToGlobal(r.topLeft());
        return QRect(QPointF(o * dichte).toPoint(), (r.size() * dichte))
            .intersected(bildschirm.rect());
    }

private slots:
    void initTestCase() {
        // A theme that is dark, or the test measures nothing it is meant for.
        const QColor flaeche = QApplication::palette().color(QPalette::Window);
        const QColor schrift = QApplication::palette().color(QPalette::WindowText);
        qInfo("style %s, theme window %s, text %s", qPrintable(QApplication::style()->name()),
              qPrintable(flaeche.name()), qPrintable(schrift.name()));
        QVERIFY2(flaeche.lightnessF() < 0.4 && schrift.lightnessF() > 0.6,
                 "the theme is not dark: adwaita-qt6 or qt6-gtk-platformtheme is missing");
        a = std::make_unique<Fensteraufbau>();
        a->klick("Werktage");
        a->klick("Region 200");
        qobject_cast<QLineEdit*>(a->feld())->setText("30");
        qobject_cast<QListWidget*>(a->liste())->setCurrentRow(0);
        a->knopf("Werktage v. 27.12-30.12")->setFocus();
        QTest::qWait(300);
        bildschirm = a->rahmen->screen()->grabWindow(0).toImage();
        QVERIFY(!bildschirm.isNull());
    }
    void cleanupTestCase() { a.reset(); }

    void texte_data() {
        // Every control but the push buttons, whose colours are the theme's.
        QTest::addColumn<int>("nr");
        int nr = 0;
        for (const auto& s : anordnung::steuerelemente) {
            ++nr;
            if (s.art != anordnung::Art::Knopf) {
                QTest::addRow("%02d %s", nr, s.text ? s.text : "") << nr;
            }
        }
    }
    void texte() {
        QFETCH(int, nr);
        QWidget* w = a->zuZeile(anordnung::steuerelemente[static_cast<std::size_t>(nr - 1)]);
        QVERIFY(w);
        // Where the text stands in the control.
        QList<QRect> teile;
        if (auto* t = dynamic_cast<Textzeile*>(w)) {
            const QFontMetrics m(t->font());
            int y = 0;
            for (const QString& zeile : t->sichtbareZeilen()) {
                teile << QRect(0, y, m.horizontalAdvance(zeile), m.height()).intersected(t->rect());
                y += m.height();
            }
        } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
            QStyleOptionButton o;
            o.initFrom(r);
            o.text = r->text();
            // Right of the indicator, which some styles let reach into the contents.
            QRect text = r->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, r);
            const QRect knopf = r->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &o, r);
            text.setLeft(std::max(text.left(), knopf.right() + 2));
            teile << text;
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            teile << e->rect().adjusted(4, 4, -4, -4);
        } else if (auto* l = qobject_cast<QListWidget*>(w)) {
            // An item not chosen; the chosen one has the theme's selection colours.
            const QRect zeile = l->visualItemRect(l->item(1));
            teile << QRect(l->viewport()->mapTo(l, zeile.topLeft()), zeile.size());
        }
        QVERIFY(!teile.isEmpty());
        // The other controls are not this text: the field overlaps the label beside it.
        QList<QRect> andere;
        for (const auto& s : anordnung::steuerelemente) {
            QWidget* k = a->zuZeile(s);
            if (k != w && !dynamic_cast<Textzeile*>(k)) {
                andere << aufDemSchirm(k, k->rect());
            }
        }
        std::map<QRgb, int> haeufigkeit;
        QList<QRgb> pixel;
        for (const QRect& teil : teile) {
            const QRect s = aufDemSchirm(w, teil);
            for (int y = s.top(); y <= s.bottom(); ++y) {
                for (int x = s.left(); x <= s.right(); ++x) {
                    const QPoint p(x, y);
                    if (std::none_of(andere.begin(), andere.end(),
                                     [&](const QRect& r) { return r.contains(p); })) {
                        const QRgb c = bildschirm.pixel(p) | 0xff000000u;
                        pixel << c;
                        ++haeufigkeit[c];
                    }
                }
            }
        }
        QVERIFY(pixel.size() > 20);
        // The background is the colour of most pixels, the strongest glyph pixel the one
        // furthest from it.
        const QRgb grund =
            std::max_element(haeufigkeit.begin(), haeufigkeit.end(),
                             [](const auto& x, const auto& y) { return x.second < y.second; })
                ->first;
        double staerkster = 1.0;
        for (QRgb c : pixel) {
            staerkster = std::max(staerkster, kontrast(c, grund));
        }
        qInfo("%02d %-28s background %s, contrast %.2f : 1", nr,
              qPrintable(w->property("text").toString()), qPrintable(QColor(grund).name()),
              staerkster);
        QVERIFY2(staerkster >= 4.5, qPrintable(QString("contrast %1 : 1").arg(staerkster)));
    }
};

QTEST_MAIN(KontrastTest)
#include "kontrast_test.moc"
