/*
 * Cuts the costs out of the four tariff pictures, passes all the cuttings to kostenlesen::lies in
 * one call and compares the texts that come back with the expected costs. initTestCase takes the
 * scale factor that kosten then uses both to draw and to cut. Since the cuttings are made once per
 * digit height, a cost gets several readings. Index i stands for the same cost in alle, in the
 * lists of cuttings and in lesungen.
 */
#include <QtTest>

#include "kostenlesen.h"
#include "tarifbild.h"

// Every cost of the four tables, drawn for the ratio of QT_SCALE_FACTOR, reads by optical
// character recognition as the cost the tariff gives.
class TarifbildLesenTest : public QObject {
    Q_OBJECT

    qreal verhaeltnis = 1;

private slots:
    // QtTest runs no test function when this one fails, so kosten can rely on the program and the
    // ratio.
    void initTestCase() {
        if (QStandardPaths::findExecutable("tesseract").isEmpty()) {
            QFAIL("tesseract is missing (scripts/setup.sh installs it)");
        }
        bool gut = false;
        verhaeltnis = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble(&gut);
        QVERIFY(gut);
    }

    void kosten() {
        std::vector<kostenlesen::Kostenstelle> alle;
        std::vector<QImage> bilder;
        for (int nr = 1; nr <= 4; ++nr) {
            const QImage b = tarifbild(nr, verhaeltnis);
            // tarifbild keeps the ratio between 1 and 4. A factor outside that stops here, before
            // cuttings are taken at a ratio the picture does not have.
            QCOMPARE(b.devicePixelRatio(), verhaeltnis);
            for (const auto& s : kostenlesen::stellen(nr)) {
                alle.push_back(s);
            }
            bilder.push_back(b);
        }
        QCOMPARE(alle.size(), std::size_t{520});
        std::vector<std::vector<QImage>> listen;
        for (int hoehe : kostenlesen::ziffernhoehen) {
            auto& ausschnitte = listen.emplace_back();
            for (const auto& s : alle) {
                // s.bild counts from 1: a cost of table 3 is cut from bilder[2].
                ausschnitte.push_back(kostenlesen::ausschnitt(
                    bilder[static_cast<std::size_t>(s.bild - 1)], verhaeltnis, s.kasten, hoehe));
            }
        }
        QString fehler;
        const auto gelesen = kostenlesen::lies(listen, fehler);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        std::vector<QStringList> lesungen(alle.size());
        for (const QStringList& g : gelesen) {
            for (std::size_t i = 0; i < alle.size(); ++i) {
                // QChar(32) is the blank: "1 6,68" becomes "16,68" before it is compared.
                lesungen[i] << QString(g[static_cast<qsizetype>(i)]).remove(QChar(32));
            }
        }
        QStringList falsch;
        int mitKomma = 0;
        for (std::size_t i = 0; i < alle.size(); ++i) {
            const auto& s = alle[i];
            mitKomma += std::any_of(lesungen[i].begin(), lesungen[i].end(),
                                    [&s](const QString& l) { return l == s.soll; })
                            ? 1
                            : 0;
            if (!kostenlesen::gelesen(lesungen[i], s.soll)) {
                falsch << QString("table %1 band %2 zone %3 column %4: %5 read as %6")
                              .arg(s.bild)
                              .arg(s.band + 1)
                              .arg(s.zone + 1)
                              .arg(s.spalte + 1)
                              .arg(s.soll, lesungen[i].join(" / "));
            }
        }
        QVERIFY2(falsch.isEmpty(), qPrintable(QString("%1 of 520 misread:\n").arg(falsch.size()) +
                                              falsch.join('\n')));
        // The comma is seen too: all but a few costs are read with it, exactly as printed.
        QVERIFY2(mitKomma >= 515,
                 qPrintable(QString("%1 of 520 read with the comma").arg(mitKomma)));
    }
};

QTEST_GUILESS_MAIN(TarifbildLesenTest)
#include "tarifbild_lesen_test.moc"
