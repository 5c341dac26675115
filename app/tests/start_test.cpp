/*
 * Runs the application object through its start and through one whole session, with real key
 * presses and clicks. A modal dialog holds up the call that opens it, so each test arms
 * beimNaechstenModalen first; the handler then runs inside the dialog's own event loop, notes what
 * it sees in captured locals and closes the dialog. The checks on those locals follow once the
 * blocking call has returned. The static helpers find the visible windows, read the stopwatch's
 * figures from painted pixels and click a control by its name.
 */
#include <QDialog>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>

#include "anordnung.h"
#include "dialogvorlagen.h"
#include "fenster_fixture.h"
#include "tdrawapp.h"

// Start-up, the frame, a run of the event loop and its end.
class StartTest : public QObject {
    Q_OBJECT

    static QList<QWidget*> sichtbareFenster() {
        // Qt also lists top-level widgets that are hidden, and these must not count as open
        // windows.
        QList<QWidget*> sichtbar;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible()) {
                sichtbar << w;
            }
        }
        return sichtbar;
    }

    // The stopwatch's time as it reads on screen, in the backing store of the window's frame.
    static QString zeitAmSchirm(TDrawWindow* f) {
        // Child widgets paint into the backing store of their top-level window, so the picture is
        // the frame's and not the client area's.
        QWidget* rahmen = f->window();
        QPaintDevice* d = rahmen->backingStore()->paintDevice();
        // Only a raster image can be read. Otherwise the text is empty, which never ends in " S.",
        // so the wait in laufBisZumEnde runs out instead of passing.
        if (!d || d->devType() != QInternal::Image) {
            return {};
        }
        const auto* bild = static_cast<const QImage*>(d);
        const auto& s = schriften::nachZellhoehe(figurenSchrift, figurenGroesse);
        // The row's box is in client coordinates, the picture in the frame's: the box is moved by
        // the client's offset.
        const QRect kasten =
            Figurensatz(s).zeilenflaeche(anordnung::stoppuhrZeit).translated(f->mapTo(rahmen, QPoint()));
        return Glyphenleser(s, bild->devicePixelRatio()).lesen(*bild, kasten).text;
    }

    // A click near the left edge of the control named `name`: on a radio button's mark.
    static void klick(TDrawWindow* f, const QString& name) {
        QWidget* w = bedienelement(f, name);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    }

private slots:
    void willkommenZuerstUndAllein_data() {
        QTest::addColumn<int>("taste");
        QTest::newRow("Eingabe") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        // 0 stands for no key: this row closes the dialog as a window.
        QTest::newRow("Schliessen") << 0;
    }
    void willkommenZuerstUndAllein() {
        QFETCH(int, taste);
        TDrawApp app;
        QList<QWidget*> waehrend;
        QString titel;
        QPoint ort;
        bool eigenstaendig = false;
        beimNaechstenModalen([&](QWidget* d) {
            waehrend = sichtbareFenster();
            // The main window does not exist yet: the dialog stands on its own.
            eigenstaendig = !d->windowHandle()->transientParent();
            titel = d->windowTitle();
            ort = d->pos();
            if (taste) {
                QTest::keyClick(d, Qt::Key(taste));
            } else {
                d->close();
            }
        });
        app.InitMainWindow();
        // The one window is the dialog itself. Had none opened, the list would still be empty and
        // fail here.
        QCOMPARE(waehrend.size(), 1);
        QVERIFY(eigenstaendig);
        QCOMPARE(titel, QString("Telefontarife ab 1. Juli 1996"));
        QCOMPARE(ort, dialogpunkt(92, 53));
        TFrameWindow* rahmen = app.GetMainWindow();
        QVERIFY(rahmen);
        QVERIFY(!rahmen->isVisible());

        rahmen->show();
        QVERIFY(QTest::qWaitForWindowExposed(rahmen));
        QWidget* w = rahmen;
        QCOMPARE(w->windowTitle(),
                 QString::fromUtf8("Telefongebühren ab 1. Juli 1996 - Alle Angaben ohne Gewähr"));
        QCOMPARE(w->frameGeometry().topLeft(), QPoint(0, 0));
        const QSize innen = anordnung::kleinsterInnenraum;
        QVERIFY(w->width() >= innen.width() && w->height() >= innen.height());
        // The frame may be wider than the layout's outer size only where the client area is
        // already at its minimum width.
        QVERIFY(w->frameGeometry().width() <= anordnung::aussenGroesse.width() ||
                w->width() == innen.width());
        QVERIFY(w->findChildren<QMenuBar*>().isEmpty());
        QWidget* client = rahmen->GetClientWindow();
        QVERIFY(dynamic_cast<TDrawWindow*>(client));
        QCOMPARE(client->geometry(), w->rect());
        // Enlarging or shrinking never makes the client area smaller than the controls need.
        w->resize(300, 200);
        QVERIFY(w->width() >= innen.width() && w->height() >= innen.height());
        // A fixed size, and so nothing to maximize.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    void laufBisZumEnde() {
        TDrawApp app;
        TDrawWindow* fenster = nullptr;
        bool dialogRichtigPlatziert = false;
        bool uhrLiefWeiter = false;
        QString frage;

        beimNaechstenModalen([](QWidget* d) { QTest::keyClick(d, Qt::Key_Return); });
        // The main window must exist when this fires, so the welcome dialog has to be gone by
        // then; its handler looks every 5 ms.
        QTimer::singleShot(100, [&] {
            fenster = dynamic_cast<TDrawWindow*>(app.GetMainWindow()->GetClientWindow());
            QVERIFY(fenster);
            // The list is empty at the start and is filled by the choice of a day type, so row 0
            // exists only after this click.
            klick(fenster, "Werktage");
            auto* liste = qobject_cast<QListWidget*>(bedienelement(fenster, "Uhrzeit"));
            liste->setCurrentRow(0);
            klick(fenster, "City");
            klick(fenster, "Start");
            QVERIFY(QTest::qWaitFor([&] { return !fenster->stoppuhrText().isEmpty(); }, 2000));

            beimNaechstenModalen([&](QWidget* d) {
                // The dialog's place counts from the client area's corner, not from the frame's.
                dialogRichtigPlatziert =
                    d->pos() == fenster->mapToGlobal(QPoint(0, 0)) + dialogpunkt(91, 19) &&
                    d->windowHandle()->transientParent() == fenster->window()->windowHandle();
                // The stopwatch goes on while the dialog is open: its time moves on the screen.
                const auto zeit = [&] { return zeitAmSchirm(fenster); };
                const QString beginn = zeit();
                uhrLiefWeiter = QTest::qWaitFor(
                    [&] {
                        // The screen row holds the time alone, the window's text the time and the
                        // cost: "0 M. 3 S." must be followed by the comma in "0 M. 3 S., 0,12 DM".
                        // Comparing both shows that the painted figures keep up with the window's
                        // state.
                        const QString jetzt = zeit();
                        return jetzt != beginn && jetzt.endsWith(" S.") &&
                               fenster->stoppuhrText().startsWith(jetzt + ",");
                    },
                    3000);
                QTest::keyClick(d, Qt::Key_Return);
            });
            klick(fenster, "Info");

            // Armed only after the information dialog has closed; an earlier search could have
            // caught that dialog instead of the closing question.
            beimNaechstenModalen([&](QWidget* d) {
                auto* box = qobject_cast<QMessageBox*>(d);
                frage = box->text();
                box->button(QMessageBox::Yes)->click();
            });
            klick(fenster, "Ende");
        });
        // Returns only after the closing question was answered with Yes, so the results below are
        // complete.
        const int status = app.Run();
        QCOMPARE(status, 0);
        QVERIFY(dialogRichtigPlatziert);
        QVERIFY(uhrLiefWeiter);
        QCOMPARE(frage, QString("Programm beenden"));
        QVERIFY(!app.GetMainWindow()->isVisible());
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
QTEST_MAIN(StartTest)
#include "start_test.moc"
