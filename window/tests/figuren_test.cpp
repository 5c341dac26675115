#include <QListWidget>
#include <cmath>

#include "fenster_fixture.h"
#include "geldanzeige.h"
#include "glyphenleser.h"
#include "kosten.h"

namespace {

// Amounts as units of 12 Pfennig, and how they read.
struct Betrag {
    long einheiten;
    const char* liest;
};
const Betrag betraege[] = {
    {0, "0,00 DM"},      {1, "0,12 DM"},       {83, "9,96 DM"},         {139, "16,68 DM"},
    {8333, "999,96 DM"}, {8334, "1000,08 DM"}, {163840, "19660,80 DM"}, {432000, "51840,00 DM"},
};

} // namespace

// The figures the window paints, read back from its pixels as a user reads them.
class FigurenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Fensteraufbau> a;
    std::unique_ptr<Glyphenleser> leser;

    qreal verhaeltnis() const { return a->flaeche().bildDaten().devicePixelRatio(); }
    // The row at `y` from `links` up to `rechts` (exclusive), as it reads.
    Glyphenleser::Gelesen lesen(int links, int rechts, int y) const {
        return leser->lesen(a->flaeche().bildDaten(),
                            QRect(links, y, rechts - links, schrift().zellhoehe));
    }
    static const schriften::Schrift& schrift() {
        return schriften::nachZellhoehe("Times New Roman", 20);
    }
    int breite() const { return a->flaeche().groesse().width(); }
    QString kosten() const { return lesen(geldanzeige::stoppuhrzeile.links, breite(), 380).text; }
    QString zeit() const { return lesen(geldanzeige::stoppuhrzeile.links, breite(), 405).text; }
    QListWidget* liste() const { return qobject_cast<QListWidget*>(a->mitId(115)); }
    // Weekdays, "1) 9-12 Uhr", Fern: 12 s a unit; the longest duration, which no test reaches.
    void stoppuhrBereit() {
        a->klick(103);
        a->klick(114);
        liste()->setCurrentRow(0);
        qobject_cast<QLineEdit*>(a->mitId(110))->setText("545");
        a->klick(109);
    }
    // The stopwatch as if started `sekunden` ago, and one step drawn.
    void gelaufen(long sekunden) {
        auto& z = a->fenster->kern().zustand();
        z.start_zeit = static_cast<std::int32_t>(a->fenster->uhr() - sekunden);
        z.start_zeit2 = z.start_zeit;
        a->fenster->Berechnung();
    }
    // The time line as the stopwatch's own figures say it should read.
    QString zeitNachZustand() const {
        const auto& z = a->fenster->kern().zustand();
        return QString("%1 M. %2 S.")
            .arg(static_cast<qint64>(z.gzeit / 60))
            .arg(static_cast<qint64>(z.sekzeit));
    }

private slots:
    void init() {
        a = std::make_unique<Fensteraufbau>();
        leser = std::make_unique<Glyphenleser>(schrift(), verhaeltnis());
    }
    void cleanup() {
        leser.reset();
        a.reset();
    }

    void betraegeAusDenPixeln_data() {
        QTest::addColumn<int>("zeile");
        QTest::newRow("Kosten") << 0;
        QTest::newRow("Stoppuhr") << 1;
    }
    // Every amount up to five DM digits reads as itself, its comma in one column, the DM
    // digits ending where the comma begins and the Pfennig right after it; drawn upwards and
    // then downwards over each other, so an earlier, longer figure leaves nothing behind.
    void betraegeAusDenPixeln() {
        QFETCH(int, zeile);
        const geldanzeige::Zeile z = zeile ? geldanzeige::stoppuhrzeile : geldanzeige::kostenzeile;
        const int rechts = std::min<int>(z.rechts, breite());
        std::vector<const Betrag*> folge;
        for (const auto& b : betraege) {
            folge.push_back(&b);
        }
        for (auto it = std::rbegin(betraege) + 1; it != std::rend(betraege); ++it) {
            folge.push_back(&*it);
        }
        qreal kommaSpalte = -1, abstand = -1;
        for (const Betrag* b : folge) {
            float P = 0;
            long double R = 0;
            geldanzeige::berechnen(tarif::kostenDM(b->einheiten), P, R);
            geldanzeige::zeichnen(*a->fenster, P, R, z);
            const auto g = lesen(z.links, rechts, z.y);
            QCOMPARE(g.text, QString(b->liest));
            const auto komma = std::find_if(g.zeichen.begin(), g.zeichen.end(),
                                            [](const auto& c) { return c.c == ','; });
            QVERIFY(komma != g.zeichen.begin() && komma + 1 != g.zeichen.end());
            const auto& vorher = *(komma - 1);
            const auto& nachher = *(komma + 1);
            if (kommaSpalte < 0) {
                kommaSpalte = komma->x;
                abstand = nachher.x - komma->x;
            }
            QCOMPARE(komma->x, kommaSpalte);
            QCOMPARE(nachher.x - komma->x, abstand);
            // The last DM digit's advance ends at the comma; the Pfennig start within a
            // device pixel of the comma's end.
            QCOMPARE(vorher.x + leser->vorschub(vorher.c), komma->x);
            const qreal luecke = nachher.x - (komma->x + leser->vorschub(','));
            QVERIFY2(luecke >= 0 && luecke <= std::ceil(verhaeltnis()), qPrintable(b->liest));
            // Within its box.
            QVERIFY(g.inkLinks >= z.links * verhaeltnis());
            QVERIFY(g.inkRechts < rechts * verhaeltnis());
        }
    }

    void stoppuhrNachWochen_data() {
        QTest::addColumn<long>("sekunden");
        QTest::addColumn<QString>("kosten");
        QTest::addColumn<QString>("zeit");
        QTest::newRow("32768 minutes") << 32768L * 60 << "19660,80 DM"
                                       << "32768 M. 0 S.";
        QTest::newRow("60 days") << 60L * 24 * 3600 << "51840,00 DM"
                                 << "86400 M. 0 S.";
    }
    // Past 32 767 minutes the figures still count, and fit inside the stopwatch's frame.
    void stoppuhrNachWochen() {
        QFETCH(long, sekunden);
        QFETCH(QString, kosten);
        QFETCH(QString, zeit);
        stoppuhrBereit();
        // A second may pass between setting the start and the step: try again then.
        QVERIFY(QTest::qWaitFor(
            [&] {
                gelaufen(sekunden);
                return this->zeit() == zeit;
            },
            5000));
        QCOMPARE(this->kosten(), kosten);
        for (int y : {380, 405}) {
            const auto g = lesen(506, breite(), y);
            QVERIFY(g.inkLinks >= 510 * verhaeltnis());
        }
    }

    // A pause in the stopwatch's steps (no time window chosen) across a minute's end once left
    // the tail of "16 S." beside "6 S.".
    void keineResteNachPause() {
        stoppuhrBereit();
        gelaufen(16);
        QCOMPARE(zeit(), zeitNachZustand());
        liste()->clearSelection();
        auto& z = a->fenster->kern().zustand();
        z.start_zeit -= 50;
        z.start_zeit2 -= 50;
        a->fenster->Berechnung();
        liste()->setCurrentRow(0);
        a->fenster->Berechnung();
        QCOMPARE(zeit(), zeitNachZustand());
        QVERIFY(zeit().startsWith("1 M. "));
    }

    // Start clears both of the stopwatch's lines, the whole seconds figure too, even when no
    // step follows to draw anew.
    void startLeertBeideZeilen() {
        stoppuhrBereit();
        gelaufen(59);
        QCOMPARE(zeit(), zeitNachZustand());
        QVERIFY(!kosten().isEmpty());
        a->klick(116);
        liste()->clearSelection();
        a->klick(109);
        QCOMPARE(kosten(), QString());
        QCOMPARE(zeit(), QString());
        QCOMPARE(lesen(510, breite(), 405).inkLinks, -1);
    }

    // The cost line read from the pixels after the same steps a user takes.
    void kostenzeileNachAnfrage() {
        a->klick(103);
        a->klick(113);
        liste()->setCurrentRow(0);
        qobject_cast<QLineEdit*>(a->mitId(110))->setText("30");
        a->fenster->Berechnung();
        QCOMPARE(lesen(geldanzeige::kostenzeile.links, 505, 386).text, QString("16,68 DM"));
        qobject_cast<QLineEdit*>(a->mitId(110))->setText("1");
        a->fenster->Berechnung();
        QCOMPARE(lesen(geldanzeige::kostenzeile.links, 505, 386).text, QString("0,60 DM"));
    }
};

QTEST_MAIN(FigurenTest)
#include "figuren_test.moc"
