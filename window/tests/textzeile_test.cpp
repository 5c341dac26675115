#include <QtTest>

#include "schriften.h"
#include "textzeile.h"

// Static text broken at blanks into lines as wide as the control, showing what fits.
class TextzeileTest : public QObject {
    Q_OBJECT

private slots:
    void umbrechen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("breite"); // a text whose width is the control's
        QTest::addColumn<QStringList>("zeilen");
        QTest::newRow("passt") << "Kosten"
                               << "Kosten" << QStringList{"Kosten"};
        QTest::newRow("Blank am Ende") << "max. 545 "
                                       << "max. 545" << QStringList{"max. 545"};
        QTest::newRow("an Blanks") << "Dauer in Minuten: "
                                   << "Dauer in" << QStringList{"Dauer in", "Minuten:"};
        QTest::newRow("nicht am Bindestrich")
            << "an wel-chen Tagen"
            << "an wel-" << QStringList{"an", "wel-chen", "Tagen"};
        QTest::newRow("zu langes Wort") << "Ortsnetzbereich ist"
                                        << "Orts" << QStringList{"Ortsnetzbereich", "ist"};
    }
    void umbrechen() {
        QFETCH(QString, text);
        QFETCH(QString, breite);
        QFETCH(QStringList, zeilen);
        const QFontMetrics m(schriften::dialogschrift().font);
        QCOMPARE(Textzeile::umbrechen(text, m, m.horizontalAdvance(breite)), zeilen);
    }

    void nurWasPasst() {
        Textzeile t("Sie berechnet nach Drücken des Start-Schalters die anfallenden Gebühren",
                    nullptr);
        t.setFont(schriften::dialogschrift().font);
        const int zeile = QFontMetrics(t.font()).height();
        t.setGeometry(0, 0, 200, zeile + zeile / 2);
        QCOMPARE(t.sichtbareZeilen().size(), 1);
        t.setGeometry(0, 0, 200, 2 * zeile);
        QCOMPARE(t.sichtbareZeilen().size(), 2);
        // A control lower than a line still shows its first line, cut off.
        t.setGeometry(0, 0, 200, 5);
        QCOMPARE(t.sichtbareZeilen().size(), 1);
    }

    void dialogschriftWieMsSansSerif() {
        // "MS Sans Serif" 8 points: a 13-pixel cell and an average width of about 6 pixels.
        const auto& s = schriften::dialogschrift();
        QCOMPARE(s.zellhoehe, 13);
        const int breite = QFontMetrics(s.font).averageCharWidth();
        QVERIFY2(breite >= 5 && breite <= 7, qPrintable(QString::number(breite)));
    }
};

QTEST_MAIN(TextzeileTest)
#include "textzeile_test.moc"
