#include <QGuiApplication>
#include <QtTest>

#include "figurenlage.h"

// The figures' font, Times New Roman with a cell of 20 pixels, sets every digit 9 pixels wide,
// the comma 5 and " DM" 34 (each piece's cell rounded up to whole pixels), on every platform;
// the advances of " M." and " S." differ by a fraction between platforms, which their cells
// round apart, so of the time only the columns are typed here. The rows: the cost from 384 to 505
// at y 386, its comma five digits right of 384; the stopwatch's cost from 510 to 650 at y 380, its
// comma one digit right of 530, and its time at y 405 with the minutes at 515 and the seconds at
// 595.

namespace {

Figurensatz figurensatz() {
    return Figurensatz(schriften::nachZellhoehe(figurenSchrift, figurenGroesse));
}

// The cost `kosten` and, when `stoppuhr`, the stopwatch at 2 M. 5 S. costing `uhrKosten`.
Anzeige anzeige(geldanzeige::Betrag kosten, bool stoppuhr = false,
                geldanzeige::Betrag uhrKosten = {}, std::int32_t minuten = 2,
                std::int16_t sekunden = 5) {
    Anzeige a;
    a.kosten = kosten;
    a.stoppuhr = stoppuhr;
    a.stoppuhrKosten = uhrKosten;
    a.minuten = minuten;
    a.sekunden = sekunden;
    return a;
}

// The pieces as "text@x,y,w,h", one after another; without `breite` as "text@x,y,h".
QStringList gelegt(const std::vector<Stueck>& stuecke, bool breite = true) {
    QStringList l;
    for (const Stueck& s : stuecke) {
        const QRect& z = s.zelle;
        const QString w = breite ? QString::number(z.width()) + ',' : QString();
        l << QString("%1@%2,%3,%4%5").arg(s.text).arg(z.x()).arg(z.y()).arg(w).arg(z.height());
    }
    return l;
}

const QRect kostenFlaeche(384, 386, 121, 20);
const QRect uhrKostenFlaeche(510, 380, 140, 20);
const QRect uhrZeitFlaeche(510, 405, 140, 20);
const QRect bildFlaeche(-5, -5, 509, 328);

} // namespace

Q_DECLARE_METATYPE(geldanzeige::Betrag)
Q_DECLARE_METATYPE(Anzeige)

class FigurenlageTest : public QObject {
    Q_OBJECT

private slots:
    void betraege_data() {
        QTest::addColumn<geldanzeige::Betrag>("betrag");
        QTest::addColumn<QStringList>("kosten");
        QTest::addColumn<QStringList>("stoppuhr");
        QTest::newRow("0,00 DM") << geldanzeige::Betrag{0, 0}
                                 << QStringList{"0,@420,386,14,20", "0@434,386,9,20",
                                                "0 DM@443,386,43,20"}
                                 << QStringList{"0,@530,380,14,20", "0@544,380,9,20",
                                                "0 DM@553,380,43,20"};
        QTest::newRow("1,08 DM") << geldanzeige::Betrag{1, 8}
                                 << QStringList{"1,@420,386,14,20", "0@434,386,9,20",
                                                "8 DM@443,386,43,20"}
                                 << QStringList{"1,@530,380,14,20", "0@544,380,9,20",
                                                "8 DM@553,380,43,20"};
        QTest::newRow("16,68 DM") << geldanzeige::Betrag{16, 68}
                                  << QStringList{"16,@411,386,23,20", "68 DM@434,386,52,20"}
                                  << QStringList{"16,@521,380,23,20", "68 DM@544,380,52,20"};
        QTest::newRow("327,00 DM")
            << geldanzeige::Betrag{327, 0}
            << QStringList{"327,@402,386,32,20", "0@434,386,9,20", "0 DM@443,386,43,20"}
            << QStringList{"327,@512,380,32,20", "0@544,380,9,20", "0 DM@553,380,43,20"};
        // Four digits: the stopwatch's comma moves right, to keep the figure in its row.
        QTest::newRow("1000,08 DM")
            << geldanzeige::Betrag{1000, 8}
            << QStringList{"1000,@393,386,41,20", "0@434,386,9,20", "8 DM@443,386,43,20"}
            << QStringList{"1000,@510,380,41,20", "0@551,380,9,20", "8 DM@560,380,43,20"};
        QTest::newRow("51840,10 DM") << geldanzeige::Betrag{51840, 10}
                                     << QStringList{"51840,@384,386,50,20", "10 DM@434,386,52,20"}
                                     << QStringList{"51840,@510,380,50,20", "10 DM@560,380,52,20"};
        // Six digits push the cost's comma right too.
        QTest::newRow("123456,78 DM")
            << geldanzeige::Betrag{123456, 78}
            << QStringList{"123456,@384,386,59,20", "78 DM@443,386,52,20"}
            << QStringList{"123456,@510,380,59,20", "78 DM@569,380,52,20"};
    }
    // Each amount in both of its rows, the DM figure ending at the comma's column.
    void betraege() {
        QFETCH(geldanzeige::Betrag, betrag);
        QFETCH(QStringList, kosten);
        QFETCH(QStringList, stoppuhr);
        Figurensatz figuren = figurensatz();
        const Figurenlage lage(figuren, anzeige(betrag, true, betrag));
        QCOMPARE(gelegt(lage.reihen()[0].stuecke), kosten);
        QCOMPARE(gelegt(lage.reihen()[1].stuecke), stoppuhr);
        QCOMPARE(lage.reihen()[0].flaeche, kostenFlaeche);
        QCOMPARE(lage.reihen()[1].flaeche, uhrKostenFlaeche);
    }

    void zeit_data() {
        QTest::addColumn<int>("minuten");
        QTest::addColumn<int>("sekunden");
        QTest::addColumn<QStringList>("zeit");
        QTest::newRow("0 M. 0 S.") << 0 << 0 << QStringList{"0 M.@515,405,20", "0 S.@595,405,20"};
        QTest::newRow("2 M. 5 S.") << 2 << 5 << QStringList{"2 M.@515,405,20", "5 S.@595,405,20"};
        QTest::newRow("545 M. 59 S.")
            << 545 << 59 << QStringList{"545 M.@515,405,20", "59 S.@595,405,20"};
    }
    // The minutes and the seconds in their own columns.
    void zeit() {
        QFETCH(int, minuten);
        QFETCH(int, sekunden);
        QFETCH(QStringList, zeit);
        Figurensatz figuren = figurensatz();
        const Figurenlage lage(
            figuren, anzeige({0, 0}, true, {0, 0}, minuten, static_cast<std::int16_t>(sekunden)));
        QCOMPARE(gelegt(lage.reihen()[2].stuecke, false), zeit);
        QCOMPARE(lage.reihen()[2].flaeche, uhrZeitFlaeche);
    }

    // Before the stopwatch's first step its rows hold nothing, read nothing and copy nothing;
    // their boxes stand all the same.
    void ohneStoppuhr() {
        Figurensatz figuren = figurensatz();
        const Figurenlage lage(figuren, anzeige({16, 68}));
        QVERIFY(lage.reihen()[1].stuecke.empty());
        QVERIFY(lage.reihen()[2].stuecke.empty());
        QCOMPARE(lage.stoppuhrBereich(), QRect(510, 380, 140, 45));
        QCOMPARE(lage.stoppuhrText(), QString());
        const Zugang::Zeilen z = lage.lesezeilen();
        QCOMPARE(z.kosten.text, QString("16,68 DM"));
        QCOMPARE(z.kosten.rechteck, QRect(411, 386, 75, 20));
        QCOMPARE(z.stoppuhrKosten.text, QString());
        QCOMPARE(z.stoppuhrKosten.rechteck, QRect());
        QCOMPARE(z.stoppuhrZeit.text, QString());
        QVERIFY(!lage.bei(QPoint(600, 390)));
    }

    // The rows as they read, each where its figures stand.
    void lesezeilen() {
        Figurensatz figuren = figurensatz();
        const Figurenlage lage(figuren, anzeige({16, 68}, true, {1, 8}));
        const Zugang::Zeilen z = lage.lesezeilen();
        QCOMPARE(z.kosten.text, QString("16,68 DM"));
        QCOMPARE(z.kosten.rechteck, QRect(411, 386, 75, 20));
        QCOMPARE(z.stoppuhrKosten.text, QString("1,08 DM"));
        QCOMPARE(z.stoppuhrKosten.rechteck, QRect(530, 380, 66, 20));
        QCOMPARE(z.stoppuhrZeit.text, QString("2 M. 5 S."));
        // From the minutes' column to the end of the seconds' cell.
        const QRect sekunden = lage.reihen()[2].stuecke.back().zelle;
        QCOMPARE(z.stoppuhrZeit.rechteck, QRect(QPoint(515, 405), sekunden.bottomRight()));
        QCOMPARE(lage.kostenText(), QString("16,68 DM"));
        QCOMPARE(lage.stoppuhrText(), QString("2 M. 5 S., 1,08 DM"));
    }

    void aenderung_data() {
        QTest::addColumn<Anzeige>("vorher");
        QTest::addColumn<Anzeige>("jetzt");
        QTest::addColumn<QRegion>("bereich");
        QTest::addColumn<bool>("zeilen");
        const Anzeige laeuft = anzeige({16, 68}, true, {1, 8});
        Anzeige bild2 = laeuft;
        bild2.bild = 2;
        Anzeige andereDauer = laeuft;
        andereDauer.dauer = 12;
        andereDauer.laeuft = true;
        QTest::newRow("nothing") << laeuft << laeuft << QRegion() << false;
        QTest::newRow("duration and state alone") << laeuft << andereDauer << QRegion() << false;
        QTest::newRow("day type") << laeuft << bild2 << QRegion(bildFlaeche) << false;
        QTest::newRow("cost") << laeuft << anzeige({2, 40}, true, {1, 8}) << QRegion(kostenFlaeche)
                              << true;
        QTest::newRow("first step")
            << anzeige({16, 68}) << laeuft << (QRegion(uhrKostenFlaeche) + uhrZeitFlaeche) << true;
        QTest::newRow("Start empties")
            << laeuft << anzeige({16, 68}) << (QRegion(uhrKostenFlaeche) + uhrZeitFlaeche) << true;
        QTest::newRow("a second") << laeuft << anzeige({16, 68}, true, {1, 8}, 2, 6)
                                  << QRegion(uhrZeitFlaeche) << true;
        QTest::newRow("a minute") << laeuft << anzeige({16, 68}, true, {1, 8}, 3, 5)
                                  << QRegion(uhrZeitFlaeche) << true;
        QTest::newRow("stopwatch's cost")
            << laeuft << anzeige({16, 68}, true, {1, 20}) << QRegion(uhrKostenFlaeche) << true;
        QTest::newRow("day type and cost") << laeuft <<
            [&] {
                Anzeige a = bild2;
                a.kosten = {9, 60};
                return a;
            }() << (QRegion(bildFlaeche) + kostenFlaeche)
                                           << true;
    }
    // Only the rows whose figures changed are painted again, each whole, and a new day type's
    // picture; the rows read again only when their figures changed.
    void aenderung() {
        QFETCH(Anzeige, vorher);
        QFETCH(Anzeige, jetzt);
        QFETCH(QRegion, bereich);
        QFETCH(bool, zeilen);
        Figurensatz figuren = figurensatz();
        const Figurenlage v(figuren, vorher), j(figuren, jetzt);
        const Figurenlage::Aenderung a = j.aenderungSeit(v);
        QCOMPARE(a.bereich, bereich);
        QCOMPARE(a.zeilen, zeilen);
    }

    void bei_data() {
        QTest::addColumn<QPoint>("punkt");
        QTest::addColumn<bool>("stoppuhr");
        QTest::addColumn<QString>("text"); // empty where nothing is found
        QTest::addColumn<bool>("istUhr");
        QTest::newRow("cost") << QPoint(420, 390) << false << "16,68 DM" << false;
        QTest::newRow("cost's left edge") << QPoint(384, 386) << false << "16,68 DM" << false;
        QTest::newRow("cost's last pixel") << QPoint(504, 405) << false << "16,68 DM" << false;
        QTest::newRow("left of the cost") << QPoint(383, 390) << false << "" << false;
        QTest::newRow("on the frame line") << QPoint(505, 390) << false << "" << false;
        QTest::newRow("below the cost") << QPoint(420, 406) << false << "" << false;
        QTest::newRow("stopwatch not run") << QPoint(600, 390) << false << "" << false;
        QTest::newRow("stopwatch's cost")
            << QPoint(600, 390) << true << "2 M. 5 S., 1,08 DM" << true;
        QTest::newRow("stopwatch's time")
            << QPoint(520, 424) << true << "2 M. 5 S., 1,08 DM" << true;
        QTest::newRow("below the stopwatch") << QPoint(520, 425) << true << "" << false;
    }
    // What a double click or the context menu copies where it is.
    void bei() {
        QFETCH(QPoint, punkt);
        QFETCH(bool, stoppuhr);
        QFETCH(QString, text);
        QFETCH(bool, istUhr);
        Figurensatz figuren = figurensatz();
        const Figurenlage lage(figuren, anzeige({16, 68}, stoppuhr, {1, 8}));
        const auto fund = lage.bei(punkt);
        QCOMPARE(fund.has_value(), !text.isEmpty());
        if (fund) {
            QCOMPARE(fund->text, text);
            QCOMPARE(fund->stoppuhr, istUhr);
        }
    }

    // A piece is found by its text and its corner, as it is painted.
    void stueck() {
        Figurensatz figuren = figurensatz();
        const Figurenlage lage(figuren, anzeige({16, 68}, true, {1, 8}));
        const Stueck* s = lage.stueck("68 DM", QPoint(434, 386));
        QVERIFY(s);
        QCOMPARE(s->zelle, QRect(434, 386, 52, 20));
        QCOMPARE(lage.stueck("8 DM", QPoint(553, 380))->zelle, QRect(553, 380, 43, 20));
        QVERIFY(!lage.stueck("68 DM", QPoint(435, 386)));
        QVERIFY(!lage.stueck("69 DM", QPoint(434, 386)));
    }
};

int main(int argc, char* argv[]) {
    // The layout measures text with fonts, without a widget.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication qt(argc, argv);
    FigurenlageTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "figurenlage_test.moc"
