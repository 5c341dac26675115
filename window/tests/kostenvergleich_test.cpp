/*
 * Drives one window through its buttons, list and duration field and compares the cost it shows
 * with amounts computed from the expectation tables. The data function makes one row per time
 * window and zone. The window is shared by the rows, so each row sets day type, list entry and
 * zone itself.
 */
#include "erwartete_kosten.h"
#include "fenster_fixture.h"

// The window prices every day type, time window and zone as the printed tables do, and so as
// the command-line program telefonkosten, which is held to the same expectations.
class KostenvergleichTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Fensteraufbau> a;

private slots:
    void initTestCase() { a = std::make_unique<Fensteraufbau>(); }
    void cleanupTestCase() { a.reset(); }

    void jedeAnfrage_data() {
        QTest::addColumn<QString>("tagesart");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<int>("zehntel");
        for (const erwartet::Fenster& f : erwartet::fenster) {
            for (int z = 0; z < 4; ++z) {
                // `zeit` counts from 1 but list rows from 0, so 1 becomes row 0.
                QTest::addRow("%s %s %s", f.tagesart, f.label,
                              qPrintable(erwartet::zonenKnoepfe[z]))
                    << QString::fromUtf8(f.knopf) << f.zeit - 1 << QString::fromUtf8(f.label)
                    << erwartet::zonenKnoepfe[z] << f.zehntel[z];
            }
        }
    }

    void jedeAnfrage() {
        QFETCH(QString, tagesart);
        QFETCH(int, zeile);
        QFETCH(QString, label);
        QFETCH(QString, zone);
        QFETCH(int, zehntel);
        a->klick(tagesart);
        QListWidget* liste = a->liste();
        // Checked first because item() gives null past the end; a failed check leaves the
        // function.
        QVERIFY(zeile < liste->count());
        QCOMPARE(liste->item(zeile)->text(), label);
        liste->setCurrentRow(zeile);
        a->klick(zone);
        for (int m : erwartet::minuten) {
            a->feld()->setText(QString::number(m));
            // Lets queued events run before the cost is read.
            QCoreApplication::processEvents();
            // Minutes become seconds here: 3 is priced as 180.
            QCOMPARE(a->fenster->kostenText(),
                     erwartet::betrag(erwartet::pfennig(m * 60, zehntel)) + " DM");
        }
    }
};

QTEST_MAIN(KostenvergleichTest)
#include "kostenvergleich_test.moc"
