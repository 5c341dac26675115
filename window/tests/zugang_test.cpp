/*
 * Checks the window as assistive technology meets it through Qt's accessibility interfaces. A
 * fresh window is built before every test and every data row, driven with clicks, keys or
 * accessibility actions, and then read back through the accessible tree, the screen picture and
 * the program's own state. Tests that listen for announcements switch accessibility on and install
 * an update handler, which sorts incoming events into three lists shared by the whole program;
 * these must be emptied between tests. The lines' text can lag behind the input, so most readings
 * poll with a time limit instead of comparing at once.
 */
#include <QAccessible>
#include <QButtonGroup>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "ansage.h"
#include "fenster_fixture.h"
#include "geldanzeige.h"
#include "lesezeile.h"
#include "tariftabelle.h"
#include "zugang.h"

#ifdef TG_MIT_QPA
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

namespace {

// The names announced for the painted lines, in order, while a test listens; the messages the
// notification spoke; what was reported of the duration field.
QStringList angesagt;
QStringList gesagt;
QList<QAccessible::Event> feldEreignisse;

// Sorts each update event by kind and sender: a changed name of a painted line, the showing of the
// notification, or anything that concerns a line edit. Events of other kinds fall through
// unrecorded, so a test's lists hold only what it compares.
void mithoeren(QAccessibleEvent* e) {
    if (e->type() == QAccessible::NameChanged && dynamic_cast<Lesezeile*>(e->object())) {
        // Description and name are joined so that one string tells which line changed and to what,
        // as in "Kosten: 16,68 DM".
        angesagt << e->accessibleInterface()->text(QAccessible::Description) + ": " +
                        e->accessibleInterface()->text(QAccessible::Name);
    }
    if (e->type() == QAccessible::ObjectShow && dynamic_cast<Ansage*>(e->object())) {
        // The roles are checked at the moment of speaking, so every test that listens also checks
        // that the message comes from a notification inside a status bar.
        QCOMPARE(int(e->accessibleInterface()->role()), int(QAccessible::Notification));
        QCOMPARE(int(e->accessibleInterface()->parent()->role()), int(QAccessible::StatusBar));
        gesagt << e->accessibleInterface()->text(QAccessible::Name);
    }
    // Every event type of the field is kept in order of arrival, because the focus tests depend on
    // which one comes first.
    if (qobject_cast<QLineEdit*>(e->object())) {
        feldEreignisse << e->type();
    }
}

} // namespace

// What a screen reader learns of the window: the controls' names and the painted lines.
class ZugangTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Fensteraufbau> a;

    // The interface belongs to Qt's accessibility cache, so callers must not delete it. It is
    // valid only while the window in `a` exists.
    QAccessibleInterface* fenster() const {
        return QAccessible::queryAccessibleInterface(a->fenster);
    }
    // The painted line described as `beschreibung`, found among the window's children.
    QAccessibleInterface* zeile(const QString& beschreibung) const {
        // The labels are static text as well, so the role alone does not single out a painted
        // line; the description does. A child may come back null and is passed over. With no match
        // the result is null, and the callers use the result directly, so the description has to
        // be one the window really has.
        QAccessibleInterface* f = fenster();
        for (int i = 0; i < f->childCount(); ++i) {
            QAccessibleInterface* k = f->child(i);
            if (k && k->role() == QAccessible::StaticText &&
                k->text(QAccessible::Description) == beschreibung) {
                return k;
            }
        }
        return nullptr;
    }
    // Waits up to two seconds for the line to read `text` and returns as soon as it does. The
    // waiting processes events, which lets a pending repaint bring the line up to date, and the
    // line is looked up anew on each try.
    bool liest(const QString& beschreibung, const QString& text) const {
        return QTest::qWaitFor([&] { return zeile(beschreibung)->text(QAccessible::Name) == text; },
                               2000);
    }
    // Accessibility switched on, as a screen reader's arrival does it, with this test listening.
    bool hoeren() {
#ifdef TG_MIT_QPA
        // Accessibility is activated before the handler goes in. Both are undone in cleanup(), so
        // a test that calls this has nothing to restore itself.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QAccessible::installUpdateHandler(mithoeren);
        return true;
#else
        // Without Qt's private platform headers accessibility cannot be switched on from here; the
        // caller takes false as the sign to skip.
        return false;
#endif
    }
    // Announcements depend on the window being active, so the tests wait for the activation to
    // arrive before they go on. The return type has to stay void because QVERIFY leaves with a
    // bare return.
    void aktivieren(QWidget* w) {
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    // Werktage, "1) 9-12 Uhr", Region 200 (13 s a unit) and `minuten`.
    void anfrage(const QString& minuten) {
        a->anfrage("Region 200", minuten);
    }
    // Runs the action `aktion` of the control named `name` as an assistive technology does.
    void aktion(const QString& name, const QString& aktion) {
        // The action is looked up among those the control offers before it is run, so a missing
        // action fails here by name and not later as an unexplained wrong state. The parameter
        // hides the method's own name inside this body.
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(a->steuer(name));
        QVERIFY(i->actionInterface());
        QVERIFY(i->actionInterface()->actionNames().contains(aktion));
        i->actionInterface()->doAction(aktion);
    }

private slots:
    void init() {
        // Runs before each data row too, so no row sees another's inputs. The three lists live
        // outside the test object and would otherwise carry over what the previous test heard.
        a = std::make_unique<Fensteraufbau>();
        angesagt.clear();
        gesagt.clear();
        feldEreignisse.clear();
    }
    void cleanup() {
        // The handler goes first, so that nothing the window reports while it is being destroyed
        // reaches the lists. This also runs after a skipped or failed test, which is why the tests
        // do not clean up themselves.
        QAccessible::installUpdateHandler(nullptr);
#ifdef TG_MIT_QPA
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
#endif
        a.reset();
    }

    // `nr` counts from 1 through the table of controls. The names are compared to the letter: the
    // label keeps its colon and trailing blank ("Dauer in Minuten: "), while the input field
    // beside it is called "Dauer in Minuten".
    void namen_data() {
        QTest::addColumn<int>("nr");
        QTest::addColumn<int>("rolle");
        QTest::addColumn<QString>("name");
        // The role travels as an int, matching the column's declared type. The number in the row's
        // label keeps rows apart that share a name, such as 17 and 22, both "Uhrzeit".
        const auto z = [](int nr, QAccessible::Role rolle, const char* name) {
            QTest::addRow("%02d %s", nr, name) << nr << int(rolle) << QString::fromUtf8(name);
        };
        z(1, QAccessible::Button, "Info");
        z(3, QAccessible::Button, "Ende");
        z(4, QAccessible::RadioButton, "Werktage");
        z(6, QAccessible::RadioButton, "Feiertage, 24.12-26.12, 1.1");
        z(8, QAccessible::StaticText, "Dauer in Minuten: ");
        z(9, QAccessible::StaticText, "max. 545 ");
        z(10, QAccessible::EditableText, "Dauer in Minuten");
        z(11, QAccessible::Button, "-");
        z(12, QAccessible::Button, "+");
        z(15, QAccessible::RadioButton, "Region 200");
        z(17, QAccessible::StaticText, "Uhrzeit");
        z(19, QAccessible::StaticText, "Stoppuhr");
        z(21, QAccessible::Button, "Stop");
        z(22, QAccessible::List, "Uhrzeit");
    }
    void namen() {
        QFETCH(int, nr);
        QFETCH(int, rolle);
        QFETCH(QString, name);
        // The table is indexed from 0, so row 1 is element 0.
        QWidget* w = a->zuZeile(anordnung::steuerelemente[static_cast<std::size_t>(nr - 1)]);
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        QVERIFY(i);
        QCOMPARE(int(i->role()), rolle);
        QCOMPARE(i->text(QAccessible::Name), name);
        // Reached from the window, as a screen reader walks it; a radio button through its
        // group.
        QAccessibleInterface* eltern = i->parent();
        // A radio button sits one level deeper than the other controls. After its place in the
        // group is checked, `i` moves up to the group, so that the two checks below hold for both
        // cases.
        if (rolle == QAccessible::RadioButton) {
            QCOMPARE(int(eltern->role()), int(QAccessible::Grouping));
            QVERIFY(eltern->indexOfChild(i) >= 0);
            i = eltern;
            eltern = i->parent();
        }
        QCOMPARE(eltern->object(), a->fenster);
        QVERIFY(fenster()->indexOfChild(i) >= 0);
    }

    // A screen reader finds the field's label through this relation. It must be exactly one, and
    // the label with the caption, not the neighbouring "max. 545 ".
    void beschriftungIstVerbunden() {
        QAccessibleInterface* feld = QAccessible::queryAccessibleInterface(a->feld());
        const auto paare = feld->relations(QAccessible::Label);
        QCOMPARE(paare.size(), 1);
        QCOMPARE(paare.first().first->object(),
                 a->zuZeile(*anordnung::mitText("Dauer in Minuten: ")));
    }

    // The rows read as the figures stand on screen, and their rectangles take in every
    // figure's ink.
    void zeilen_data() {
        // Kept as text because the field can also be empty, which is a case of its own below.
        QTest::addColumn<QString>("dauer");
        QTest::addColumn<int>("gelaufen"); // seconds of the stopwatch, -1 for not started
        QTest::addColumn<QString>("beschreibung");
        QTest::addColumn<QString>("gelesen");
        // 30 minutes are 1800 s; at 13 s a unit that is 138.5, so 139 begun units at 0,12 DM give
        // 16,68 DM.
        QTest::newRow("Kosten ab 10 DM") << "30" << -1 << "Kosten"
                                         << "16,68 DM";
        // 540 s make 41.5 units, charged as 42: 5,04 DM, with a zero in the middle that must not
        // be lost in the reading.
        QTest::newRow("Kosten mit Null") << "9" << -1 << "Kosten"
                                         << "5,04 DM";
        // 18000 s make 1384.6 units, charged as 1385: 166,20 DM.
        QTest::newRow("Kosten ab 100 DM") << "300" << -1 << "Kosten"
                                          << "166,20 DM";
        QTest::newRow("Kosten ohne Dauer") << "" << -1 << "Kosten"
                                           << "0,00 DM";
        QTest::newRow("Stoppuhr Kosten beim Start") << "0" << 0 << "Stoppuhr, Kosten"
                                                    << "0,00 DM";
        // 125 s make 9.6 units, charged as 10: 1,20 DM.
        QTest::newRow("Stoppuhr Kosten") << "0" << 125 << "Stoppuhr, Kosten"
                                         << "1,20 DM";
        QTest::newRow("Stoppuhr Zeit") << "0" << 125 << "Stoppuhr, Zeit"
                                       << "2 M. 5 S.";
        QTest::newRow("Stoppuhr volle Minute") << "0" << 60 << "Stoppuhr, Zeit"
                                               << "1 M. 0 S.";
        QTest::newRow("Stoppuhr ab 100 M.") << "0" << 545 * 60 << "Stoppuhr, Zeit"
                                            << "545 M. 0 S.";
        // The line exists before the first Start and reads as empty text; it is not absent from
        // the tree.
        QTest::newRow("Stoppuhr vor dem Start") << "30" << -1 << "Stoppuhr, Zeit"
                                                << "";
    }
    void zeilen() {
        QFETCH(QString, dauer);
        QFETCH(int, gelaufen);
        QFETCH(QString, beschreibung);
        QFETCH(QString, gelesen);
        // Lets the new window show its first cost, so that the readings below cannot meet a line
        // that has no text yet.
        QVERIFY(liest("Kosten", "0,00 DM"));
        anfrage(dauer);
        // -1 leaves the stopwatch untouched, whereas 0 starts it and reads it with no time passed.
        if (gelaufen >= 0) {
            a->klick("Start");
            a->gelaufen(gelaufen);
        }
        QVERIFY(liest(beschreibung, gelesen));
        QAccessibleInterface* z = zeile(beschreibung);
        QCOMPARE(z->parent()->object(), a->fenster);
        QCOMPARE(z->parent()->indexOfChild(z) >= 0, true);
        // Maps the spoken description to the layout row whose box is to be read from the picture.
        const anordnung::Zeile& reihe = beschreibung == "Kosten" ? anordnung::kosten
                                        : beschreibung == "Stoppuhr, Kosten"
                                            ? anordnung::stoppuhrKosten
                                            : anordnung::stoppuhrZeit;
        // Reads the figures back from the screen picture, so the accessible text is compared with
        // what is really drawn and not merely with the value expected of both.
        const auto g = a->lesen(a->schirm(), a->kasten(reihe));
        QCOMPARE(g.text, gelesen);
        // An empty box has no ink and so no extent to compare, as with the stopwatch before its
        // start.
        if (g.inkLinks >= 0) {
            // Accessible rectangles are in screen coordinates; the boxes are in the window's.
            const QRect r(a->fenster->mapFromGlobal(z->rect().topLeft()), z->rect().size());
            const QRect kasten = a->kasten(reihe);
            const qreal v = a->fenster->devicePixelRatioF();
            // The ink is measured in device pixels and the rectangle in logical ones, hence the
            // factor. right() is the last column inside, so the edge lies one further: at a factor
            // of 2, columns 10 to 19 take in ink from 20 to 39.
            QVERIFY(r.left() * v <= g.inkLinks && g.inkRechts < (r.right() + 1) * v);
            QVERIFY(r.top() <= kasten.top() && kasten.bottom() <= r.bottom());
        }
    }

    // The first cost is awaited before anyone listens, so it does not count as a change.
    void ansageNurBeiAenderung() {
        QVERIFY(liest("Kosten", "0,00 DM"));
#ifdef TG_MIT_QPA
        // As a screen reader's arrival does it.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
#else
        QSKIP("Qt's platform interface is not installed");
#endif
        QAccessible::installUpdateHandler(mithoeren);
        a->klick("Werktage");
        QListWidget* l = qobject_cast<QListWidget*>(a->liste());
        // Day type, time window and zone are chosen without a duration: the cost stays at 0,00 DM
        // through several recalculations, and no line may report a new name.
        l->setCurrentRow(0);
        a->klick("Region 200");
        QTest::qWait(50);
        QCOMPARE(angesagt, QStringList());
        // One change of the figures, painted in three pieces, is one announcement.
        qobject_cast<QLineEdit*>(a->feld())->setText("30");
        QVERIFY(liest("Kosten", "16,68 DM"));
        QCOMPARE(angesagt, QStringList{"Kosten: 16,68 DM"});
        // Ticks that draw the same again say nothing.
        QTest::qWait(100);
        QCOMPARE(angesagt, QStringList{"Kosten: 16,68 DM"});
        // The stopwatch's lines appear with their first step.
        a->klick("Start");
        QVERIFY(liest("Stoppuhr, Zeit", "0 M. 0 S."));
        // Only membership is checked, because the time line announces itself at the same step and
        // the order of the two does not matter here.
        QVERIFY(angesagt.contains("Stoppuhr, Kosten: 0,00 DM"));
    }

    // The stopped stopwatch's rows keep their figures through a repaint, until the next
    // Start.
    void neuMalenLiestDasSelbe() {
        anfrage("30");
        a->klick("Start");
        a->gelaufen(125);
        a->klick("Stop");
        QVERIFY(liest("Stoppuhr, Zeit", "2 M. 5 S."));
        // Hiding, showing and repainting makes the window draw everything again from its stored
        // state, which must still be that of the stopped run.
        a->rahmen->hide();
        a->rahmen->show();
        a->fenster->repaint();
        QTest::qWait(50);
        QCOMPARE(zeile("Stoppuhr, Zeit")->text(QAccessible::Name), QString("2 M. 5 S."));
        QCOMPARE(zeile("Stoppuhr, Kosten")->text(QAccessible::Name), QString("1,20 DM"));
        QCOMPARE(zeile("Kosten")->text(QAccessible::Name), QString("16,68 DM"));
        // With no time window chosen the next Start has no tariff to count by, so the old figures
        // go and both rows read as empty.
        a->liste()->clearSelection();
        a->klick("Start");
        QVERIFY(liest("Stoppuhr, Zeit", ""));
        QVERIFY(liest("Stoppuhr, Kosten", ""));
    }

    void gruppen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("knoepfe");
        QTest::newRow("Tagesart") << "Tagesart"
                                  << QStringList{"Werktage", "Sa./So.",
                                                 "Feiertage, 24.12-26.12, 1.1",
                                                 "Werktage v. 27.12-30.12"};
        QTest::newRow("Zone") << "Zone" << QStringList{"City", "Region 50", "Region 200", "Fern"};
    }
    void gruppen() {
        QFETCH(QString, name);
        QFETCH(QStringList, knoepfe);
        // The group is reached as a screen reader reaches it, from one of its buttons upwards.
        QAccessibleInterface* gruppe =
            QAccessible::queryAccessibleInterface(a->steuer(knoepfe.first()))->parent();
        QCOMPARE(int(gruppe->role()), int(QAccessible::Grouping));
        QCOMPARE(gruppe->text(QAccessible::Name), name);
        QCOMPARE(gruppe->childCount(), int(knoepfe.size()));
        for (int i = 0; i < knoepfe.size(); ++i) {
            // The order matters too: the children must come in the order listed.
            QCOMPARE(gruppe->child(i)->object(), a->steuer(knoepfe[i]));
        }
        // The panel paints nothing: neither a frame nor its title.
        auto* panel = qobject_cast<QWidget*>(gruppe->object());
        QImage gemalt(panel->size(), QImage::Format_RGB32);
        gemalt.fill(Qt::white);
        // Rendering with no flags leaves out the background and the child widgets, so whatever
        // showed on the white image would be the panel's own painting.
        panel->render(&gemalt, QPoint(), QRegion(), {});
        QVERIFY(!a->bemalt(gemalt, gemalt.rect()));
        // Otherwise Tab would stop on a panel in which there is nothing to operate.
        QCOMPARE(panel->focusPolicy(), Qt::NoFocus);
    }

    // A click, a key or an assistive technology's action: each runs the command once, and the
    // program's state follows the check mark.
    void radioBefehle_data() {
        // Each entry is a kind of input, a blank and a button's name, for example "Umschalten
        // Werktage".
        QTest::addColumn<QStringList>("vorher"); // clicks and toggles before the one counted
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("wie");
        QTest::addColumn<int>("bild");
        QTest::addColumn<int>("zone");
        // How often the list of time windows is filled anew by the one input under test.
        QTest::addColumn<int>("neuGefuellt");
        const QStringList nichts;
        QTest::newRow("Klick auf eine andere Tagesart") << nichts << "Sa./So."
                                                        << "Klick" << 2 << 0 << 1;
        // A click on the day type already chosen fills the list again, whereas toggling it, two
        // rows further down, does not.
        QTest::newRow("Klick auf die gewählte Tagesart") << nichts << "Werktage"
                                                         << "Klick" << 1 << 0 << 1;
        QTest::newRow("Umschalten der Tagesart") << nichts << "Sa./So."
                                                 << "Umschalten" << 2 << 0 << 1;
        QTest::newRow("Umschalten der gewählten Tagesart") << nichts << "Werktage"
                                                           << "Umschalten" << 1 << 0 << 0;
        // The button named is the one the arrow key is pressed on. The mark moves to its neighbour
        // "Sa./So.", hence day type 2.
        QTest::newRow("Pfeil zur nächsten Tagesart") << nichts << "Werktage"
                                                     << "Pfeil" << 2 << 0 << 1;
        // A zone changes neither the day type nor the list, so the day type stays at 1 and nothing
        // is filled.
        QTest::newRow("Umschalten der Zone") << nichts << "Fern"
                                             << "Umschalten" << 1 << 4 << 0;
        // The button that lost its mark to a click, given it back by a toggle: the next click
        // on it is a click on the chosen day type like any other.
        QTest::newRow("Klick auf die zurückgeschaltete Tagesart")
            << QStringList{"Klick Sa./So.", "Umschalten Werktage"} << "Werktage"
            << "Klick" << 1 << 0 << 1;
        QTest::newRow("Klick auf die mit der Pfeiltaste verlassene Tagesart")
            << QStringList{"Pfeil Werktage", "Umschalten Werktage"} << "Werktage"
            << "Klick" << 1 << 0 << 1;
    }
    void radioBefehle() {
        QFETCH(QStringList, vorher);
        QFETCH(QString, knopf);
        QFETCH(QString, wie);
        QFETCH(int, bild);
        QFETCH(int, zone);
        QFETCH(int, neuGefuellt);
        // Every row starts from day type 1 with no zone, which is why the rows for day types
        // expect zone 0.
        a->klick("Werktage");
        for (const QString& schritt : vorher) {
            // Takes everything after the first blank, so that button names with blanks of their
            // own stay whole.
            const QString name = schritt.section(' ', 1);
            if (schritt.startsWith("Klick ")) {
                a->klick(name);
            } else if (schritt.startsWith("Pfeil ")) {
                a->knopf(name)->setFocus();
                QTest::keyClick(a->knopf(name), Qt::Key_Right);
            } else {
                aktion(name, QAccessibleActionInterface::toggleAction());
            }
            // After a click or a toggle the named button carries the mark; after an arrow key it
            // must have lost it to the next one.
            QVERIFY(a->gewaehlt(name) == !schritt.startsWith("Pfeil "));
        }
        QListWidget* l = qobject_cast<QListWidget*>(a->liste());
        // Counting begins only here, so the fillings caused by the preparatory steps are not
        // included.
        int gefuellt = 0;
        // Counted while this test runs: the window's end empties the list too.
        QObject zaehler;
        // `zaehler` is the connection's context: when it goes out of scope the connection ends,
        // and the lambda cannot touch the counter after the test has returned.
        connect(l->model(), &QAbstractItemModel::modelReset, &zaehler, [&] { ++gefuellt; });
        auto* r = qobject_cast<QRadioButton*>(a->knopf(knopf));
        if (wie == "Klick") {
            a->klick(knopf);
        } else if (wie == "Umschalten") {
            aktion(knopf, QAccessibleActionInterface::toggleAction());
        } else {
            r->setFocus();
            QTest::keyClick(r, Qt::Key_Right);
            // The checks below concern the button that received the mark, not the one the key was
            // pressed on.
            r = qobject_cast<QRadioButton*>(a->knopf("Sa./So."));
        }
        QVERIFY(r->isChecked());
        QCOMPARE(int(a->fenster->anzeige().bild), bild);
        QCOMPARE(int(a->fenster->anzeige().zone), zone);
        QCOMPARE(gefuellt, neuGefuellt);
        // The list must also hold as many rows as the tariff table has for this day type, so a
        // filling with another day type's windows shows where their numbers differ.
        QCOMPARE(static_cast<std::size_t>(l->count()),
                 tarif::zeitfenster(static_cast<std::int16_t>(bild)).size());
    }

    void knopfAktion() {
        aktion("+", QAccessibleActionInterface::pressAction());
        // The field starts empty and one step makes it "1". The wait allows for a click that
        // arrives after doAction has returned.
        QVERIFY(QTest::qWaitFor([&] { return qobject_cast<QLineEdit*>(a->feld())->text() == "1"; },
                                2000));
    }

    // Behind a modal dialog a screen reader's press does as little as a click: the button
    // comes up again, and its command does not run, neither then nor after the dialog closes.
    void knopfHinterModalemDialog_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("aktion");
        // False leaves the zone group without any mark, so that a refused toggle has no previous
        // button to give the mark back to.
        QTest::addColumn<bool>("vorherGewaehlt");
        const QString druecken = QAccessibleActionInterface::pressAction();
        const QString umschalten = QAccessibleActionInterface::toggleAction();
        QTest::newRow("+") << "+" << druecken << true;
        QTest::newRow("Start") << "Start" << druecken << true;
        QTest::newRow("Sa./So. statt Werktage") << "Sa./So." << umschalten << true;
        QTest::newRow("Fern statt Region 200") << "Fern" << umschalten << true;
        QTest::newRow("Fern, keine Zone gewaehlt") << "Fern" << umschalten << false;
    }
    void knopfHinterModalemDialog() {
        QFETCH(QString, name);
        QFETCH(QString, aktion);
        QFETCH(bool, vorherGewaehlt);
        if (vorherGewaehlt) {
            // The duration is left empty on purpose: any text in the field later shows that "+"
            // has run.
            anfrage("");
        } else {
            a->klick("Werktage");
            a->liste()->setCurrentRow(0);
        }
        const int bild = a->fenster->anzeige().bild, zone = a->fenster->anzeige().zone;
        auto* knopf = a->knopf(name);
        // Stays null when nothing in the group is marked. It is compared only for checkable
        // buttons, so its value for "+" and "Start" does not matter.
        QAbstractButton* gewaehlt = nullptr;
        for (QRadioButton* r : a->fenster->findChildren<QRadioButton*>()) {
            if (r->isChecked() && r->group() == knopf->group()) {
                gewaehlt = r;
            }
        }
        QDialog frage(a->rahmen);
        frage.setModal(true);
        frage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frage));
        // Makes sure the dialog really blocks the window; without that the checks below would
        // prove nothing about it.
        QCOMPARE(QApplication::activeModalWidget(), &frage);
        // The fetched variable hides the method of the same name, hence `this->`.
        this->aktion(name, aktion);
        // First the button has to come up again, then there is time for a late click. The second
        // pause, after the dialog has gone, catches a command that was merely put off.
        QVERIFY(QTest::qWaitFor([&] { return !knopf->isDown(); }, 2000));
        QTest::qWait(200);
        frage.hide();
        QTest::qWait(200);
        QCOMPARE(a->feld()->text(), QString());
        QVERIFY(!a->fenster->anzeige().laeuft);
        QCOMPARE(int(a->fenster->anzeige().bild), bild);
        QCOMPARE(int(a->fenster->anzeige().zone), zone);
        // For a radio button the mark must be back where it was as well, not only the program's
        // state; with no mark before, both sides are null.
        if (knopf->isCheckable()) {
            QVERIFY(!knopf->isChecked());
            QCOMPARE(knopf->group()->checkedButton(), gewaehlt);
        }
        // Without the dialog the same command works.
        this->aktion(name, aktion);
        // The counter-check: the same action now takes effect, so its silence before was due to
        // the dialog and not to an action that does nothing.
        QVERIFY(QTest::qWaitFor(
            [&] {
                const auto jetzt = a->fenster->anzeige();
                return name == "+"         ? a->feld()->text() == "1"
                       : name == "Start"   ? jetzt.laeuft
                       : name == "Sa./So." ? jetzt.bild == 2
                                           : jetzt.zone == 4;
            },
            2000));
        // The state alone is not enough for a radio button; its mark must agree with it.
        QVERIFY(!knopf->isCheckable() || knopf->isChecked());
    }

    // Behind a modal dialog a screen reader's edits of the field do as little as typing: the
    // field and the cost stay, neither then nor after the dialog closes; without the dialog the
    // same edit goes in.
    void feldHinterModalemDialog_data() {
        // How the field is edited, and what the starting text "45" has become once the edit is let
        // through.
        QTest::addColumn<QString>("aenderung");
        QTest::addColumn<QString>("nachher");
        QTest::newRow("SetTextContents") << "SetTextContents"
                                         << "24";
        // "1" inserted at position 0 of "45".
        QTest::newRow("InsertText") << "InsertText"
                                    << "145";
        // "5" taken from the clipboard and inserted at position 2, behind the last digit.
        QTest::newRow("PasteText") << "PasteText"
                                   << "455";
        // Removes the characters from 0 up to but not including 1, leaving "5".
        QTest::newRow("DeleteText") << "DeleteText"
                                    << "5";
        QTest::newRow("Wert gesetzt") << "Wert"
                                      << "24";
    }
    void feldHinterModalemDialog() {
        QFETCH(QString, aenderung);
        QFETCH(QString, nachher);
        anfrage("45");
        auto* feld = qobject_cast<QLineEdit*>(a->feld());
        const auto kosten = a->fenster->anzeige().kosten;
        // 2700 s make 207.7 units, charged as 208: 24,96 DM. This proves that the field holds a
        // valid duration before any edit is tried.
        QCOMPARE(geldanzeige::text(kosten), std::string("24,96 DM"));
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(feld);
        // Used twice, behind the dialog and without it, so that both attempts are the very same
        // edit.
        const auto aendern = [&] {
            QAccessibleEditableTextInterface* e = zugang->editableTextInterface();
            if (aenderung == "SetTextContents") {
                e->replaceText(0, zugang->textInterface()->characterCount(), "24");
            } else if (aenderung == "InsertText") {
                QGuiApplication::clipboard()->setText("1");
                e->insertText(0, "1");
            } else if (aenderung == "PasteText") {
                QGuiApplication::clipboard()->setText("5");
                e->insertText(2, QGuiApplication::clipboard()->text());
            } else if (aenderung == "DeleteText") {
                e->deleteText(0, 1);
            } else {
                // Goes through the interface's value and not through the editable text interface,
                // a second way in that must be held back as well.
                zugang->setText(QAccessible::Value, "24");
            }
        };
        QDialog info(a->rahmen);
        info.setModal(true);
        info.show();
        QVERIFY(QTest::qWaitForWindowExposed(&info));
        aendern();
        // Compared at once and again after the dialog has closed, so neither an immediate nor a
        // postponed edit passes unnoticed.
        QCOMPARE(feld->text(), QString("45"));
        info.hide();
        QCOMPARE(feld->text(), QString("45"));
        QCOMPARE(a->fenster->anzeige().kosten, kosten);
        aendern();
        QCOMPARE(feld->text(), nachher);
        // Each row's new duration costs something else than 45 minutes do: 5 minutes, for
        // instance, are 24 units or 2,88 DM against 24,96 DM. An unchanged cost would mean that
        // the edit reached the field but not the calculation.
        QVERIFY(a->fenster->anzeige().kosten != kosten);
    }

    // Behind a modal dialog a screen reader's choice in the list does as little as a click: the
    // chosen time window and the cost stay, neither then nor after the dialog closes; without
    // the dialog the same choice goes in.
    void listeHinterModalemDialog_data() {
        // Names the way in, "Zeile" for selecting a row and "Zelle" for toggling a cell, and a
        // position counted from 1; `nachher` counts from 0.
        QTest::addColumn<QString>("wahl");
        QTest::addColumn<int>("nachher"); // the chosen row afterwards
        QTest::addColumn<QString>("kosten");
        // 30 minutes at Region 200: 18-21 Uhr and 5-9 Uhr at 22,5 s a unit, 12-18 Uhr at 14 s.
        QTest::newRow("Zeile 3 gewählt") << "Zeile 3" << 2 << "9,60 DM";
        QTest::newRow("Zeile 6 gewählt") << "Zeile 6" << 5 << "9,60 DM";
        // 1800 s at 14 s make 128.6 units, charged as 129: 15,48 DM. At 22,5 s they make exactly
        // 80 units, the 9,60 DM of the other rows.
        QTest::newRow("Zelle 2 umgeschaltet") << "Zelle 2" << 1 << "15,48 DM";
        QTest::newRow("Zelle 6 umgeschaltet") << "Zelle 6" << 5 << "9,60 DM";
    }
    void listeHinterModalemDialog() {
        QFETCH(QString, wahl);
        QFETCH(int, nachher);
        QFETCH(QString, kosten);
        // Selects the first time window, so row 0 and 16,68 DM are the state the dialog has to
        // preserve.
        anfrage("30");
        QCOMPARE(a->fenster->kostenText(), QString("16,68 DM"));
        auto* l = qobject_cast<QListWidget*>(a->liste());
        QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(l);
        const auto waehlen = [&] {
            // The last word is the position from 1; subtracting 1 gives the row, so "Zeile 3"
            // selects row 2.
            const int zeile = wahl.section(' ', -1).toInt() - 1;
            if (wahl.startsWith("Zeile")) {
                liste->tableInterface()->selectRow(zeile);
            } else {
                QAccessibleInterface* zelle = liste->tableInterface()->cellAt(zeile, 0);
                QVERIFY(zelle && zelle->actionInterface());
                zelle->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            }
        };
        // Asks the selection model and not the current row, since the two can differ; -1 stands
        // for no selection.
        const auto gewaehlt = [&] {
            const auto zeilen = l->selectionModel()->selectedRows();
            return zeilen.isEmpty() ? -1 : zeilen.first().row();
        };
        QDialog info(a->rahmen);
        info.setModal(true);
        info.show();
        QVERIFY(QTest::qWaitForWindowExposed(&info));
        waehlen();
        QCOMPARE(gewaehlt(), 0);
        QCOMPARE(a->fenster->kostenText(), QString("16,68 DM"));
        info.hide();
        // Gives a selection that was queued during the dialog its chance to run before the state
        // is compared again.
        QCoreApplication::processEvents();
        QCOMPARE(gewaehlt(), 0);
        QCOMPARE(a->fenster->kostenText(), QString("16,68 DM"));
        waehlen();
        QCOMPARE(gewaehlt(), nachher);
        QCOMPARE(a->fenster->kostenText(), kosten);
    }

    void kostenAngesagt() {
        if (!hoeren()) {
            QSKIP("Qt's platform interface is not installed");
        }
        // The cost is spoken only while the window is active.
        aktivieren(a->rahmen);
        anfrage("30");
        QVERIFY(QTest::qWaitFor([&] { return !gesagt.isEmpty(); }, 2000));
        // Choosing day type, window and zone and setting the duration are several inputs, yet only
        // the final cost is spoken, once.
        QCOMPARE(gesagt, QStringList{"16,68 DM"});
        QCOMPARE(a->fenster->findChild<Ansage*>()->text(), QString("16,68 DM"));
        // The same figure painted again, and a zone clicked again, say nothing.
        a->fenster->repaint();
        a->klick("Region 200");
        QTest::qWait(100);
        QCOMPARE(gesagt, QStringList{"16,68 DM"});
        // Another zone changes the cost, which must bring exactly one further message.
        a->klick("Region 50");
        QVERIFY(QTest::qWaitFor([&] { return gesagt.size() == 2; }, 2000));
        QVERIFY(gesagt.last().endsWith(" DM") && gesagt.last() != "16,68 DM");
    }

    void nichtsOhneAktivesFenster() {
        if (!hoeren()) {
            QSKIP("Qt's platform interface is not installed");
        }
        // The dialog is neither modal nor a child of the window: it takes the activation away but
        // still lets the clicks below through.
        QDialog davor;
        davor.show();
        aktivieren(&davor);
        anfrage("30");
        // The line is kept up to date for reading although nothing is spoken.
        QVERIFY(liest("Kosten", "16,68 DM"));
        a->klick("Start");
        QTest::qWait(100);
        QCOMPARE(gesagt, QStringList());
        // Back in the window: the start is spoken now, then a change, but not the cost that
        // changed while the window was behind.
        davor.hide();
        aktivieren(a->rahmen);
        QVERIFY(QTest::qWaitFor([&] { return !gesagt.isEmpty(); }, 2000));
        QCOMPARE(gesagt, QStringList{"Stoppuhr gestartet"});
        qobject_cast<QLineEdit*>(a->feld())->setText("3");
        QVERIFY(QTest::qWaitFor([&] { return gesagt.size() > 1; }, 2000));
        // Exactly two: the start and the new cost of 3 minutes. A third would be the 16,68 DM
        // being made up for.
        QCOMPARE(gesagt.size(), 2);
        QVERIFY(gesagt.last() != "16,68 DM" && gesagt.last().endsWith(" DM"));
    }

    void stoppuhrAngesagt() {
        if (!hoeren()) {
            QSKIP("Qt's platform interface is not installed");
        }
        aktivieren(a->rahmen);
        anfrage("0");
        QVERIFY(QTest::qWaitFor(
            [&] { return zeile("Kosten")->text(QAccessible::Name) == "0,00 DM"; }, 2000));
        // Removes whatever the preparation may have spoken, so the counts below begin with Start.
        gesagt.clear();
        a->klick("Start");
        // Compared without waiting: the message has to be spoken within the click itself.
        QCOMPARE(gesagt, QStringList{"Stoppuhr gestartet"});
        QVERIFY(liest("Stoppuhr, Zeit", "0 M. 0 S."));
        // The running figures are read, not spoken.
        a->gelaufen(125);
        QVERIFY(liest("Stoppuhr, Zeit", "2 M. 5 S."));
        QTest::qWait(100);
        QCOMPARE(gesagt.size(), 1);
        // The limit is spoken once, however often the stopwatch beeps in its second. The new
        // duration's cost is spoken first.
        a->feld()->setText("1");
        QVERIFY(QTest::qWaitFor([&] { return gesagt.size() == 2; }, 2000));
        // Drops the cost of the new duration, leaving the list to the limit alone.
        gesagt.clear();
        a->fenster->piep();
        a->fenster->piep();
        QCOMPARE(gesagt, QStringList{"Dauer von 1 Minute erreicht"});
        a->klick("Stop");
        QCOMPARE(gesagt.size(), 2);
        // The message gives time and cost at the moment of stopping: 125 s are 2 minutes 5 seconds
        // and 10 begun units, 1,20 DM.
        QCOMPARE(gesagt.last(), QString("Stoppuhr angehalten bei 2 M. 5 S., 1,20 DM"));
        // A new run may reach its limit again.
        a->klick("Start");
        a->feld()->setText("30");
        a->fenster->piep();
        // The filter leaves out the messages about start, stop and cost. The first entry comes
        // from the earlier run, the second from the new one with its raised duration.
        QCOMPARE(gesagt.filter("erreicht"),
                 (QStringList{"Dauer von 1 Minute erreicht", "Dauer von 30 Minuten erreicht"}));
    }

    // Tabbing into the field: the focus is reported before the selection of its text, which
    // still follows.
    void feldFokusVorAuswahl_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("leer") << "";
        QTest::newRow("30") << "30";
    }
    void feldFokusVorAuswahl() {
        QFETCH(QString, text);
        if (!hoeren()) {
            QSKIP("Qt's platform interface is not installed");
        }
        aktivieren(a->rahmen);
        auto* feld = qobject_cast<QLineEdit*>(a->feld());
        feld->setText(text);
        // Puts the cursor at the start with nothing selected, so a selection found later can only
        // come from tabbing in.
        feld->setCursorPosition(0);
        // This button comes directly before the field in the tab order; the focus check after the
        // key confirms it.
        a->knopf("Werktage v. 27.12-30.12")->setFocus();
        // Setting the text and the cursor was reported too and would otherwise stand before the
        // focus event.
        feldEreignisse.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), feld);
        QVERIFY(!feldEreignisse.isEmpty());
        QCOMPARE(feldEreignisse.first(), QAccessible::Focus);
        // Polled because the selection is made after the focus has been reported, not within the
        // key press.
        QTRY_COMPARE(feld->selectedText(), text);
        // Typing replaces what is selected: "30" becomes "7". Had the text not been selected, the
        // digit would have joined it.
        QTest::keyClicks(feld, "7");
        QCOMPARE(feld->text(), QString("7"));
        // Back from the field and into it again, by Shift+Tab.
        QTest::keyClick(feld, Qt::Key_Tab);
        feldEreignisse.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), feld);
        // Coming in backwards has to keep the same order as coming in with Tab.
        QCOMPARE(feldEreignisse.first(), QAccessible::Focus);
        QTRY_COMPARE(feld->selectedText(), QString("7"));
    }

    void listenteileOhneWarnung() {
        // The list's viewport and scroll bar frames are no children of the list, which would
        // warn when asked for their place.
        QListWidget* l = qobject_cast<QListWidget*>(a->liste());
        // From here on any warning Qt prints makes this test fail, so the queries below need no
        // checks of their own for it.
        QTest::failOnWarning(QRegularExpression(".*"));
        for (QWidget* teil : l->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(teil);
            QVERIFY(i);
            // Without an accessible parent these inner widgets are not placed within the list when
            // a screen reader asks about them.
            QCOMPARE(i->parent(), nullptr);
        }
        a->klick("Werktage");
        QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(l);
        // Only the time windows count as children: as many as the table has for day type 1, with
        // no viewport or scroll bar among them.
        QCOMPARE(liste->childCount(), int(tarif::zeitfenster(1).size()));
        // The way down and the way back must agree: child 2 has to report index 2.
        QCOMPARE(liste->indexOfChild(liste->child(2)), 2);
    }
};

// The tests build real widgets, which need the application object this macro creates.
QTEST_MAIN(ZugangTest)
#include "zugang_test.moc"
