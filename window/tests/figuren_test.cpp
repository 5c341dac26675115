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
    {0, "0,00 DM"},       {1, "0,12 DM"},          {83, "9,96 DM"},
    {85, "10,20 DM"},     {139, "16,68 DM"},       {8333, "999,96 DM"},
    {8334, "1000,08 DM"}, {163840, "19660,80 DM"}, {432000, "51840,00 DM"},
};

// Requests on weekdays, "1) 9-12 Uhr", and the cost they read: the cost of the entered
// duration reaches three DM digits at most.
struct Anfrage {
    const char* zone;
    const char* minuten;
    const char* liest;
};
const Anfrage anfragen[] = {
    {"Region 200", "0", "0,00 DM"},   {"City", "1", "0,12 DM"},     {"Fern", "5", "3,00 DM"},
    {"Region 200", "30", "16,68 DM"}, {"Fern", "545", "327,00 DM"},
};

} // namespace

// The figures the window paints, read back from its pixels on screen as a user reads them.
class FigurenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Fensteraufbau> a;

    qreal verhaeltnis() const { return a->fenster->devicePixelRatioF(); }
    // From the frame line on the stopwatch's left to the window's right edge.
    QRect rechtsDerLinie(const anordnung::Zeile& z) const {
        const int x = anordnung::linien[0].von.x() + 1;
        return QRect(x, z.y, a->fenster->width() - x, Fensteraufbau::figurenschrift().zellhoehe);
    }
    QString kosten() const { return a->text(anordnung::stoppuhrKosten); }
    QString zeit() const { return a->text(anordnung::stoppuhrZeit); }
    // Weekdays, "1) 9-12 Uhr", Fern: 12 s a unit; the longest duration, which no test reaches.
    void stoppuhrBereit() {
        a->anfrage("Fern", "545");
        a->klick("Start");
        // What Start shows comes with the next frame.
        QCoreApplication::processEvents();
    }
    // The time line as the stopwatch's own figures say it should read.
    QString zeitNachAnzeige() const {
        const auto& z = a->fenster->anzeige();
        return QString("%1 M. %2 S.").arg(z.minuten).arg(z.sekunden);
    }

private slots:
    void init() { a = std::make_unique<Fensteraufbau>(); }
    void cleanup() { a.reset(); }

    void betraegeAusDenPixeln_data() {
        QTest::addColumn<bool>("stoppuhr");
        QTest::newRow("Kosten") << false;
        QTest::newRow("Stoppuhr") << true;
    }
    // Every amount up to five DM digits reads as itself, its comma in the row's column, the DM
    // digits ending where the comma begins and the Pfennig right after it; shown upwards and
    // then downwards one after another, so an earlier, longer figure leaves nothing behind.
    // The stopwatch's amounts come from its steps, the cost's from requests.
    void betraegeAusDenPixeln() {
        QFETCH(bool, stoppuhr);
        const anordnung::Zeile& z = stoppuhr ? anordnung::stoppuhrKosten : anordnung::kosten;
        const QRect kasten = a->kasten(z);
        // Each amount: how to show it, and how it reads.
        std::vector<std::pair<std::function<void()>, QString>> folge;
        if (stoppuhr) {
            stoppuhrBereit();
            for (const auto& b : betraege) {
                folge.emplace_back([this, &b] { a->gelaufen(b.einheiten * 12); }, b.liest);
            }
        } else {
            for (const auto& r : anfragen) {
                folge.emplace_back([this, &r] { a->anfrage(r.zone, r.minuten); }, r.liest);
            }
        }
        for (auto i = folge.size() - 1; i-- > 0;) {
            folge.push_back(folge[i]);
        }
        const int ziffer = Figurensatz(Fensteraufbau::figurenschrift()).breite("0");
        const qreal kommaSpalte = (z.dmSpalte + z.dmStellen * ziffer) * verhaeltnis();
        qreal abstand = -1;
        for (const auto& [zeigen, liest] : folge) {
            zeigen();
            const auto g = a->lesen(a->schirm(), kasten);
            QCOMPARE(g.text, liest);
            const auto komma = std::find_if(g.zeichen.begin(), g.zeichen.end(),
                                            [](const auto& c) { return c.c == ','; });
            QVERIFY(komma != g.zeichen.begin() && komma + 1 != g.zeichen.end());
            const auto& vorher = *(komma - 1);
            const auto& nachher = *(komma + 1);
            if (abstand < 0) {
                abstand = nachher.x - komma->x;
            }
            QCOMPARE(nachher.x - komma->x, abstand);
            // Below 1000 DM the comma stands in the row's column; a longer figure pushes it
            // right. A figure of one digit starts one digit left of the comma: on the
            // stopwatch at the column's left.
            const int dm = liest.section(',', 0, 0).toInt();
            if (dm < 1000) {
                QCOMPARE(komma->x, kommaSpalte);
            } else {
                QVERIFY2(komma->x > kommaSpalte, qPrintable(liest));
            }
            if (dm < 10) {
                QCOMPARE(g.zeichen.front().x, kommaSpalte - ziffer * verhaeltnis());
            }
            // The last DM digit's advance ends at the comma; the Pfennig start within a
            // device pixel of the comma's end.
            const Glyphenleser& leser = a->leser(verhaeltnis());
            QCOMPARE(vorher.x + leser.vorschub(vorher.c), komma->x);
            const qreal luecke = nachher.x - (komma->x + leser.vorschub(','));
            QVERIFY2(luecke >= 0 && luecke <= std::ceil(verhaeltnis()), qPrintable(liest));
            // Within its box, and nothing of it outside.
            QVERIFY(g.inkLinks >= kasten.left() * verhaeltnis());
            QVERIFY(g.inkRechts < (kasten.right() + 1) * verhaeltnis());
            QCOMPARE(a->lesen(a->schirm(false), rechtsDerLinie(z)).text,
                     stoppuhr ? liest : QString());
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
        a->gelaufen(sekunden);
        QCOMPARE(this->zeit(), zeit);
        QCOMPARE(this->kosten(), kosten);
        QCOMPARE(a->fenster->stoppuhrText(), zeit + ", " + kosten);
        for (const auto* z : {&anordnung::stoppuhrKosten, &anordnung::stoppuhrZeit}) {
            const auto g = a->lesen(a->schirm(), rechtsDerLinie(*z));
            QVERIFY(g.inkLinks >= z->links * verhaeltnis());
        }
    }

    // A pause in the stopwatch's steps (no time window chosen) across a minute's end once left
    // the tail of "16 S." beside "6 S.".
    void keineResteNachPause() {
        stoppuhrBereit();
        a->gelaufen(16);
        QCOMPARE(zeit(), zeitNachAnzeige());
        QCOMPARE(zeit(), QString("0 M. 16 S."));
        a->liste()->clearSelection();
        a->fenster->jetzt += 50'000;
        a->liste()->setCurrentRow(0);
        QCOMPARE(zeit(), zeitNachAnzeige());
        QCOMPARE(zeit(), QString("1 M. 6 S."));
    }

    // Start clears both of the stopwatch's lines, the whole seconds figure too, even when no
    // step follows to paint anew.
    void startLeertBeideZeilen() {
        stoppuhrBereit();
        a->gelaufen(59);
        QCOMPARE(zeit(), QString("0 M. 59 S."));
        QVERIFY(!kosten().isEmpty());
        a->klick("Stop");
        a->liste()->clearSelection();
        a->klick("Start");
        QCOMPARE(kosten(), QString());
        QCOMPARE(zeit(), QString());
        QCOMPARE(a->lesen(a->schirm(), rechtsDerLinie(anordnung::stoppuhrZeit)).inkLinks, -1);
    }

    // The cost line read from the pixels after each duration a user types, longer figures
    // and shorter ones after each other (Region 200, 13 s a unit).
    void kostenzeileNachAnfrage() {
        a->anfrage("Region 200", "");
        const std::pair<const char*, const char*> folge[] = {
            {"30", "16,68 DM"},   {"545", "301,92 DM"}, {"1", "0,60 DM"},   {"9", "5,04 DM"},
            {"300", "166,20 DM"}, {"0", "0,00 DM"},     {"999", "0,00 DM"}, {"18", "10,08 DM"},
        };
        for (const auto& [dauer, liest] : folge) {
            a->feld()->selectAll();
            QTest::keyClicks(a->feld(), dauer);
            QCOMPARE(a->text(anordnung::kosten), QString(liest));
            QCOMPARE(a->fenster->kostenText(), QString(liest));
        }
    }
};

QTEST_MAIN(FigurenTest)
#include "figuren_test.moc"
