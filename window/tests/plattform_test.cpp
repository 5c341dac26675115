#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "plattform.h"
#include "tdialog.h"

// The desktop's modal windows: each runs its own event loop, and what follows it runs once,
// with its result, before the call returns.
class PlattformTest : public QObject {
    Q_OBJECT

    using Schliessen = std::function<void(QDialog&)>;

private slots:
    void modalOeffnen_data() {
        QTest::addColumn<Schliessen>("schliessen");
        QTest::addColumn<bool>("geht");
        QTest::addColumn<int>("ergebnis");
        const Schliessen ok = [](QDialog& d) { d.accept(); };
        const Schliessen abbrechen = [](QDialog& d) { d.reject(); };
        const Schliessen fuenf = [](QDialog& d) { d.done(5); };
        const Schliessen esc = [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); };
        QTest::newRow("angenommen") << ok << false << int(QDialog::Accepted);
        QTest::newRow("abgelehnt") << abbrechen << false << int(QDialog::Rejected);
        QTest::newRow("eigenes Ergebnis") << fuenf << false << 5;
        QTest::newRow("Escape") << esc << false << int(QDialog::Rejected);
        QTest::newRow("geht beim Schliessen") << ok << true << int(QDialog::Accepted);
    }
    void modalOeffnen() {
        QFETCH(Schliessen, schliessen);
        QFETCH(bool, geht);
        QFETCH(int, ergebnis);
        auto* d = new QDialog;
        d->setAttribute(Qt::WA_DeleteOnClose, geht);
        const QPointer<QDialog> dialog(d);
        bool warModal = false;
        QTimer::singleShot(0, d, [&, d] {
            warModal = QApplication::activeModalWidget() == d;
            schliessen(*d);
        });
        QList<int> gesagt;
        plattform::modalOeffnen(*d, [&](int r) {
            gesagt << r;
            QVERIFY(!dialog || !dialog->isVisible());
        });
        QVERIFY(warModal);
        QCOMPARE(gesagt, QList<int>{ergebnis});
        QCOMPARE(dialog.isNull(), geht);
        delete dialog.data();
        QCoreApplication::processEvents();
        QCOMPARE(gesagt.size(), 1);
    }

    // A dialog without a template is not shown, and says so at once.
    void ohneVorlage_data() {
        QTest::addColumn<bool>("geht");
        QTest::newRow("bleibt") << false;
        QTest::newRow("geht beim Schliessen") << true;
    }
    void ohneVorlage() {
        QFETCH(bool, geht);
        auto* d = new TDialog(nullptr, nullptr);
        d->setAttribute(Qt::WA_DeleteOnClose, geht);
        const QPointer<TDialog> dialog(d);
        QList<int> gesagt;
        plattform::modalOeffnen(*d, [&](int r) { gesagt << r; });
        QCOMPARE(gesagt, QList<int>{-1});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(dialog.isNull(), geht);
        QVERIFY(!dialog || !dialog->isVisible());
        delete dialog.data();
    }

    // After the modal dialog that is open, or at once without one; not at all once the one it
    // was for has gone.
    void nachDemModalen() {
        QObject kontext;
        int gerufen = 0;
        plattform::nachDemModalen(&kontext, [&] { ++gerufen; });
        QCOMPARE(gerufen, 1);

        QDialog d;
        d.setModal(true);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(QApplication::activeModalWidget(), &d);
        plattform::nachDemModalen(&kontext, [&] { ++gerufen; });
        {
            QObject kurz;
            plattform::nachDemModalen(&kurz, [&] { gerufen += 100; });
        }
        QCOMPARE(gerufen, 1);
        d.accept();
        QCOMPARE(gerufen, 2);
        // Once: the next close of that dialog is its own.
        d.show();
        d.accept();
        QCOMPARE(gerufen, 2);
    }

    // The menu runs modally and goes when it has closed, after the action chosen in it.
    void menueOeffnen() {
        QWidget fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        auto* menue = new QMenu(&fenster);
        const QPointer<QMenu> m(menue);
        int gewaehlt = 0;
        QAction* kopieren = menue->addAction("Kosten kopieren", &fenster, [&] { ++gewaehlt; });
        QTimer::singleShot(0, menue, [menue, kopieren] {
            QVERIFY(menue->isVisible());
            kopieren->trigger();
            menue->close();
        });
        plattform::menueOeffnen(menue, fenster.mapToGlobal(QPoint(10, 10)));
        QCOMPARE(gewaehlt, 1);
        QVERIFY(m.isNull());
    }
};

QTEST_MAIN(PlattformTest)
#include "plattform_test.moc"
