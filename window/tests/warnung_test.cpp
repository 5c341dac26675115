#include <QAccessible>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>
#include <memory>

#include "fenster_fixture.h"
#include "zugang.h"

#ifdef TG_MIT_QPA
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

namespace {

// The messages the notification spoke while a test listens.
QStringList gesagt;

void mithoeren(QAccessibleEvent* e) {
    if (e->type() == QAccessible::ObjectShow && dynamic_cast<Ansage*>(e->object())) {
        gesagt << e->accessibleInterface()->text(QAccessible::Name);
    }
}

} // namespace

// The warning at the limit reaches the user whatever is in front when it comes.
class WarnungTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Fensteraufbau> a;

    void aktivieren(QWidget* w) {
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    // Werktage, "1) 9-12 Uhr", Region 200 and `minuten`.
    void anfrage(const QString& minuten) {
        a->klick(103);
        qobject_cast<QListWidget*>(a->mitId(115))->setCurrentRow(0);
        a->klick(113);
        qobject_cast<QLineEdit*>(a->mitId(110))->setText(minuten);
    }

private slots:
    void init() {
#ifdef TG_MIT_QPA
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
#else
        QSKIP("Qt's platform interface is not installed");
#endif
        a = std::make_unique<Fensteraufbau>();
        gesagt.clear();
        QAccessible::installUpdateHandler(mithoeren);
    }
    void cleanup() {
        QAccessible::installUpdateHandler(nullptr);
#ifdef TG_MIT_QPA
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
#endif
        a.reset();
    }

    // What happens behind another window is said when the window is active again, once; what
    // happens in front is said at once.
    void gesagtWennAktiv_data() {
        QTest::addColumn<bool>("start");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("Grenze hinter einem anderen Fenster")
            << false << QStringList{"Dauer von 1 Minute erreicht"};
        QTest::newRow("Start und Grenze dahinter")
            << true << QStringList{"Stoppuhr gestartet. Dauer von 1 Minute erreicht"};
    }
    void gesagtWennAktiv() {
        QFETCH(bool, start);
        QFETCH(QStringList, erwartet);
        aktivieren(a->rahmen);
        anfrage("1");
        // The cost is spoken after the drawing; it is not what this test listens for.
        QTest::qWait(200);
        gesagt.clear();
        if (!start) {
            a->klick(109);
            QCOMPARE(gesagt, QStringList{"Stoppuhr gestartet"});
            gesagt.clear();
        }
        // Another program's window in front.
        QDialog davor;
        davor.show();
        aktivieren(&davor);
        QVERIFY(!a->fenster->isActiveWindow());
        if (start) {
            a->klick(109);
        }
        a->fenster->kern().zustand().eingabe_in_zahl = 1;
        a->fenster->piep();
        QTest::qWait(100);
        QCOMPARE(gesagt, QStringList());
        davor.hide();
        aktivieren(a->rahmen);
        QVERIFY(QTest::qWaitFor([&] { return !gesagt.isEmpty(); }, 2000));
        QCOMPARE(gesagt, erwartet);
        // Not again at the next activation.
        davor.show();
        aktivieren(&davor);
        davor.hide();
        aktivieren(a->rahmen);
        QTest::qWait(100);
        QCOMPARE(gesagt, erwartet);
        // In front, Stop is said at once.
        a->klick(116);
        QCOMPARE(gesagt.size(), erwartet.size() + 1);
        QVERIFY(gesagt.last().startsWith("Stoppuhr angehalten"));
    }
};

QTEST_MAIN(WarnungTest)
#include "warnung_test.moc"
