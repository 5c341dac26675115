#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "dialogvorlagen.h"
#include "fenster_fixture.h"
#include "tariftabelle.h"

// The whole program by the keyboard alone: keys go to whichever widget has the focus.
class TastaturTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Fensteraufbau> a;

    static void taste(Qt::Key k, Qt::KeyboardModifiers m = {}) {
        QWidget* f = QApplication::focusWidget();
        QVERIFY(f);
        QTest::keyClick(f, k, m);
    }
    // The identifier of the control with the focus; 0 when none of them has it.
    int fokus() const {
        for (int id : {102, 118, 108, 103, 104, 105, 106, 110, 119, 120, 111, 112, 113, 114, 109,
                       116, 115}) {
            if (a->mitId(id) == QApplication::focusWidget()) {
                return id;
            }
        }
        return 0;
    }
    bool gewaehlt(int id) const { return qobject_cast<QRadioButton*>(a->mitId(id))->isChecked(); }

private slots:
    void init() {
        // The welcome dialog goes with Escape.
        beimNaechstenModalen([](QWidget* m) { QTest::keyClick(m, Qt::Key_Escape); });
        a = std::make_unique<Fensteraufbau>(dialogvorlagen::vorlage);
        QWidget* rahmen = a->rahmen;
        rahmen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(rahmen));
    }
    void cleanup() { a.reset(); }

    void ganzeAnfrage() {
        QCOMPARE(fokus(), 102);
        for (int id : {118, 108, 103}) {
            taste(Qt::Key_Tab);
            QCOMPARE(fokus(), id);
        }
        taste(Qt::Key_Space);
        QVERIFY(gewaehlt(103));
        QCOMPARE(a->fenster->kern().zustand().bild, std::int16_t{1});
        // The day types are one stop: the next is the duration field.
        taste(Qt::Key_Tab);
        QCOMPARE(fokus(), 110);
        QTest::keyClicks(QApplication::focusWidget(), "30");
        for (int id : {119, 120, 111}) {
            taste(Qt::Key_Tab);
            QCOMPARE(fokus(), id);
        }
        taste(Qt::Key_Down);
        taste(Qt::Key_Down);
        QCOMPARE(fokus(), 113);
        taste(Qt::Key_Space);
        QVERIFY(gewaehlt(113));
        for (int id : {109, 116, 115}) {
            taste(Qt::Key_Tab);
            QCOMPARE(fokus(), id);
        }
        auto* liste = qobject_cast<QListWidget*>(a->mitId(115));
        taste(Qt::Key_Down);
        taste(Qt::Key_Up);
        QCOMPARE(liste->currentItem()->text(), QString("1) 9-12 Uhr"));
        QCOMPARE(a->fenster->auswahlIndex(), std::int16_t{0});
        QCOMPARE(a->fenster->kostenText(), QString("16,68 DM"));
        QTRY_COMPARE_WITH_TIMEOUT(a->text(anordnung::kosten), QString("16,68 DM"), 2000);
        QCOMPARE(a->fenster->kern().zustand().zone2, std::int16_t{3});
        // Round to the first control again.
        taste(Qt::Key_Tab);
        QCOMPARE(fokus(), 102);
    }

    void pfeileInDerGruppe() {
        for (int i = 0; i < 3; ++i) {
            taste(Qt::Key_Tab);
        }
        QCOMPARE(fokus(), 103);
        taste(Qt::Key_Space);
        // The check mark goes along with the arrow keys, and each step is the command.
        taste(Qt::Key_Right);
        QCOMPARE(fokus(), 104);
        QVERIFY(gewaehlt(104) && !gewaehlt(103));
        QCOMPARE(a->fenster->kern().zustand().bild, std::int16_t{2});
        QCOMPARE(static_cast<std::size_t>(qobject_cast<QListWidget*>(a->mitId(115))->count()),
                 tarif::zeitfenster(2).size());
        // Back into the group with Shift+Tab lands on the button last chosen.
        taste(Qt::Key_Tab);
        QCOMPARE(fokus(), 110);
        taste(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(fokus(), 104);
        // The zones lie under one another.
        for (int i = 0; i < 4; ++i) {
            taste(Qt::Key_Tab);
        }
        QCOMPARE(fokus(), 111);
        taste(Qt::Key_Space);
        taste(Qt::Key_Down);
        QVERIFY(gewaehlt(112) && !gewaehlt(111));
        QCOMPARE(a->fenster->kern().zustand().zone2, std::int16_t{2});
        // The day types keep their own mark.
        QVERIFY(gewaehlt(104));
    }

    void knoepfe_data() {
        QTest::addColumn<int>("taste");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Enter am Ziffernblock") << int(Qt::Key_Enter);
        QTest::newRow("Leertaste") << int(Qt::Key_Space);
    }
    void knoepfe() {
        QFETCH(int, taste);
        QCOMPARE(fokus(), 102);
        QString titel;
        bool nochOffen = true;
        beimNaechstenModalen([&](QWidget* m) {
            titel = m->windowTitle();
            QTest::keyClick(m, Qt::Key_Escape);
            nochOffen = m->isVisible();
        });
        TastaturTest::taste(static_cast<Qt::Key>(taste));
        QCOMPARE(titel, QString("Information"));
        QVERIFY(!nochOffen);
        // The main window, active again, has kept the focus on "Info".
        a->rahmen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(a->rahmen));
        QCOMPARE(fokus(), 102);
        // "+" by the same key.
        for (int i = 0; i < 6; ++i) {
            TastaturTest::taste(Qt::Key_Tab);
        }
        QCOMPARE(fokus(), 120);
        TastaturTest::taste(static_cast<Qt::Key>(taste));
        QCOMPARE(qobject_cast<QLineEdit*>(a->mitId(110))->text(), QString("1"));
    }
};

QTEST_MAIN(TastaturTest)
#include "tastatur_test.moc"
