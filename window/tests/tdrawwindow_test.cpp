/*
 * Drives a window that prices a request made of day type, time window, zone and minutes, and
 * checks it through synthetic clicks and keys, its text accessors and pixels of its screenshots.
 * QtTest runs the private slots one by one; a slot with a partner ending in _data runs once per
 * row of that table. The slots share the one fixture pointer, which is rebuilt before each run, so
 * no state passes from one run to the next. Dialogs are modal, so a handler is registered before
 * the click that opens them. Expected figures rest on one recurring request: Werktage, first time
 * window, Region 200, 30 minutes, 16,68 DM.
 */
#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "fenster_fixture.h"
#include "lesezeile.h"
#include "meldeleiste.h"
#include "piep.h"
#include "radiogruppe.h"
#include "textzeile.h"
#include "tradiobutton.h"
#include "zugang.h"

namespace {

// Info and no welcome dialog.
const Dialogelement infoElemente[] = {{Dialogelement::Art::OkKnopf, 1, 20, 20, 40, 14, "OK"}};
// A bare dialog with a single OK button, enough to open something modal without the content of a
// full dialog.
const Dialogvorlage infoVorlage{"Info", 0, 0, 80, 40, infoElemente};
// Resource 1 gives the dialog above and any other id gives null, so the caller has to cope with
// dialogs that do not exist.
const Dialogvorlage* nurInfo(int resId) {
    return resId == 1 ? &infoVorlage : nullptr;
}

} // namespace

// Holds the fixture and small helpers that act as the user does. The helpers use the result of
// qobject_cast unchecked, so they rely on the fixture's field being a QLineEdit and its list a
// QListWidget.
class TDrawWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Fensteraufbau> a;

    // Empties the field, then sends the text key by key, so the window sees the intermediate
    // values as well: "30" passes through "3". An empty text sends no key and leaves the field
    // empty, which the minusPlus rows use.
    void eingeben(const QString& text) {
        auto* e = qobject_cast<QLineEdit*>(a->feld());
        e->clear();
        QTest::keyClicks(e, text);
    }
    QString feld() const { return qobject_cast<QLineEdit*>(a->feld())->text(); }
    QListWidget* liste() const { return qobject_cast<QListWidget*>(a->liste()); }
    // Clicks the middle of a row. The click goes to the viewport because visualItemRect gives
    // viewport coordinates. The row must exist and be in view, since nothing here scrolls to it.
    void zeitfensterWaehlen(int zeile) {
        QListWidget* l = liste();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                          l->visualItemRect(l->item(zeile)).center());
    }
private slots:
    // QtTest calls init before and cleanup after each test function and each of its data rows, so
    // a row never sees the stopwatch, list or field left by another.
    void init() { a = std::make_unique<Fensteraufbau>(); }
    void cleanup() { a.reset(); }

    // All rows start from 30 minutes at 16,68 DM. The expected costs are multiples of 0,12 DM, so
    // they do not grow evenly with the minutes: one minute more adds 0,60 DM, ten more add 5,52 DM
    // and not 6,00 DM.
    void eineRechnungJeHandlung_data() {
        QTest::addColumn<QString>("handlung");
        QTest::addColumn<QString>("kosten"); // the cost afterwards
        QTest::addColumn<QString>("dauer");  // the field afterwards
        // The digit 5 is typed behind the 30, hence 305 minutes.
        QTest::newRow("Ziffer") << "Ziffer"
                                << "168,96 DM"
                                << "305";
        QTest::newRow("+") << "+"
                           << "17,28 DM"
                           << "31";
        QTest::newRow("-") << "-"
                           << "16,08 DM"
                           << "29";
        // The page keys move the field by ten minutes, while the arrow key further down moves it
        // by one, like the "+" button.
        QTest::newRow("Bild auf") << "PageUp"
                                  << "22,20 DM"
                                  << "40";
        QTest::newRow("Bild ab") << "PageDown"
                                 << "11,16 DM"
                                 << "20";
        QTest::newRow("Pfeil auf") << "Up"
                                   << "17,28 DM"
                                   << "31";
        // A day type refills the list and leaves no time window chosen, yet the cost on show stays
        // at 16,68 DM. The calculation still has to run once.
        QTest::newRow("Tagesart") << "Sa./So."
                                  << "16,68 DM"
                                  << "30";
        // Clicking the day type that is already checked counts as an input too and must not be
        // skipped.
        QTest::newRow("Tagesart schon gewählt") << "Werktage"
                                                << "16,68 DM"
                                                << "30";
        QTest::newRow("Tagesart mit Pfeiltaste") << "Right"
                                                 << "16,68 DM"
                                                 << "30";
        QTest::newRow("Zone") << "City"
                              << "2,40 DM"
                              << "30";
        // Chooses the zone through the accessibility interface, the way a screen reader does,
        // without a mouse or key event.
        QTest::newRow("Zone durch Zugang") << "Fern toggle"
                                           << "18,00 DM"
                                           << "30";
        // Picks the second time window of the same day type, so 16,68 DM becomes 15,48 DM with
        // zone and minutes unchanged.
        QTest::newRow("Listenwahl") << "Liste"
                                    << "15,48 DM"
                                    << "30";
        QTest::newRow("Start") << "Start"
                               << "16,68 DM"
                               << "30";
        QTest::newRow("Stop") << "Stop"
                              << "16,68 DM"
                              << "30";
        QTest::newRow("Sekunde der Stoppuhr") << "Sekunde"
                                              << "16,68 DM"
                                              << "30";
    }
    // Each input a user makes and each second of the stopwatch runs the calculation once, at
    // one reading of the clock, however many controls it changes on its way: the field that
    // "+" writes, the list a day type fills, the buttons of the stopwatch.
    void eineRechnungJeHandlung() {
        QFETCH(QString, handlung);
        QFETCH(QString, kosten);
        QFETCH(QString, dauer);
        // The common starting point. The comparison after it makes sure that a later difference
        // comes from the input under test and not from the setup.
        a->anfrage("Region 200", "30");
        QCOMPARE(a->fenster->kostenText(), QString("16,68 DM"));
        // These two rows need a running stopwatch. It is started before the counters are reset, so
        // that the calculation of this Start is not counted.
        if (handlung == "Stop" || handlung == "Sekunde") {
            a->klick("Start");
        }
        auto* e = qobject_cast<QLineEdit*>(a->feld());
        // Both counters go back to zero only here, after the request and the possible Start, which
        // have run calculations of their own.
        a->fenster->uhrGelesen = 0;
        a->fenster->kernGerufen = 0;
        if (handlung == "Sekunde") {
            a->gelaufen(1);
        } else if (handlung == "Ziffer") {
            e->setFocus();
            // Puts the cursor behind the 30 with nothing selected, so the digit is appended.
            // Elsewhere it could give 530, and over a selection just 5.
            e->end(false);
            QTest::keyClick(e, Qt::Key_5);
        } else if (handlung == "PageUp" || handlung == "PageDown" || handlung == "Up") {
            const auto taste = handlung == "Up"       ? Qt::Key_Up
                               : handlung == "PageUp" ? Qt::Key_PageUp
                                                      : Qt::Key_PageDown;
            QTest::keyClick(e, taste);
        } else if (handlung == "Right") {
            // The arrow key moves the choice inside the radio group, from the focused Werktage to
            // its neighbour Sa./So. The check after it proves that the key did choose and the
            // count below is not that of an idle key.
            a->knopf("Werktage")->setFocus();
            QTest::keyClick(a->knopf("Werktage"), Qt::Key_Right);
            QVERIFY(a->knopf("Sa./So.")->isChecked());
        } else if (handlung == "Fern toggle") {
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(a->knopf("Fern"));
            i->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        } else if (handlung == "Liste") {
            zeitfensterWaehlen(1);
        } else {
            // The remaining names are the texts of the buttons themselves, so the row's name
            // doubles as the button to click.
            a->klick(handlung);
        }
        // Exactly one: zero would mean the input was ignored, two that a control changed on the
        // way set off a calculation of its own.
        QCOMPARE(a->fenster->kernGerufen, 1);
        QCOMPARE(a->fenster->uhrGelesen, 1);
        QCOMPARE(feld(), dauer);
        QCOMPARE(a->fenster->kostenText(), kosten);
    }

    void steuerelemente_data() {
        QTest::addColumn<int>("nr");
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("rechteck");
        // Indexed by the numeric value of the row's kind, so the order of these names must follow
        // the order of that enumeration.
        const char* klassen[] = {"TButton", "TRadioButton", "TStatic", "TEdit", "TListBox"};
        int nr = 0;
        for (const auto& s : anordnung::steuerelemente) {
            ++nr;
            // A row may have a null text, which becomes an empty string here. The running number
            // in the row name keeps such rows apart.
            const QString text = QString::fromUtf8(s.text ? s.text : "");
            QTest::addRow("%02d %s", nr, s.text ? s.text : "")
                << nr << klassen[static_cast<int>(s.art)] << text << s.rechteck;
        }
    }
    // Each row of the table of positions is a control of its kind, text and place.
    void steuerelemente() {
        QFETCH(int, nr);
        QFETCH(QString, klasse);
        QFETCH(QString, text);
        QFETCH(QRect, rechteck);
        // The controls stand in the window, the radio buttons in their group's panel there.
        const auto imFenster = [this](const QWidget* k) {
            const QWidget* e = k->parentWidget();
            return e == a->fenster ||
                   (dynamic_cast<const Radiogruppe*>(e) && e->parentWidget() == a->fenster);
        };
        // findChildren descends through all levels, so it also returns inner parts such as the
        // list's viewport. The imFenster test drops these, as their parent is neither the window
        // nor a group panel.
        const auto kinder = a->fenster->findChildren<QWidget*>();
        // The count must match the table exactly, so a control added to the window without a row
        // fails here. The three excluded types are widgets of the window that have no row in the
        // table.
        QCOMPARE(std::count_if(kinder.begin(), kinder.end(),
                               [&](QWidget* k) {
                                   return imFenster(k) && !dynamic_cast<Lesezeile*>(k) &&
                                          !dynamic_cast<Meldeleiste*>(k) &&
                                          !dynamic_cast<Radiogruppe*>(k);
                               }),
                 qsizetype(anordnung::steuerelemente.size()));
        // The control by what a user sees of it: its text, or its kind for the field and list.
        QWidget* w = nullptr;
        // Field and list are matched by type alone, which works as long as the window has one of
        // each; with several matches the last one would win.
        for (QWidget* k : kinder) {
            const bool gleich =
                klasse == "TEdit"      ? qobject_cast<QLineEdit*>(k) != nullptr
                : klasse == "TListBox" ? qobject_cast<QListWidget*>(k) != nullptr
                : klasse == "TStatic"
                    ? dynamic_cast<TStatic*>(k) && static_cast<TStatic*>(k)->text() == text
                    : qobject_cast<QAbstractButton*>(k) &&
                          qobject_cast<QAbstractButton*>(k)->text() == text;
            if (gleich && imFenster(k)) {
                w = k;
            }
        }
        QVERIFY(w);
        // Holds in both directions: a radio button must sit in a panel, and any other control
        // directly in the window.
        QCOMPARE(klasse == "TRadioButton", w->parentWidget() != a->fenster);
        // A radio button's own position is relative to its panel, so it is mapped to the window
        // before it is compared with the table.
        QCOMPARE(QRect(w->mapTo(a->fenster, QPoint(0, 0)), w->size()), rechteck);
        // The row that scripts find it by.
        const anordnung::Steuerelement& s =
            anordnung::steuerelemente[static_cast<std::size_t>(nr - 1)];
        // Compares addresses, not contents: the lookup must return this very row. Two rows with
        // the same text would therefore fail for one of them.
        if (!text.isEmpty()) {
            QCOMPARE(anordnung::mitText(text.toStdString()), &s);
        }
        QVERIFY(w->isVisible());
        const QFontMetrics m(w->font());
        if (klasse == "TButton") {
            QVERIFY(dynamic_cast<TButton*>(w));
            auto* b = qobject_cast<QPushButton*>(w);
            QCOMPARE(b->text(), text);
            // With either flag set, Enter could press the button in a dialog.
            QVERIFY(!b->isDefault() && !b->autoDefault());
            QVERIFY2(m.horizontalAdvance(text) <= rechteck.width() - 4, "text does not fit");
        } else if (klasse == "TRadioButton") {
            QVERIFY(dynamic_cast<TRadioButton*>(w));
            auto* r = qobject_cast<QRadioButton*>(w);
            QCOMPARE(r->text(), text);
            QVERIFY(!r->isChecked());
            // The size hint covers the round mark and its gap as well as the text, so no margin is
            // subtracted as for the push buttons.
            QVERIFY2(r->sizeHint().width() <= rechteck.width(), "text does not fit");
        } else if (klasse == "TStatic") {
            QVERIFY(dynamic_cast<TStatic*>(w));
            auto* t = dynamic_cast<Textzeile*>(w);
            QCOMPARE(t->text(), text);
            // Every word of the labels shows.
            QCOMPARE(t->sichtbareZeilen().join(' '), text.trimmed());
        } else if (klasse == "TEdit") {
            QVERIFY(dynamic_cast<TEdit*>(w));
            QCOMPARE(qobject_cast<QLineEdit*>(w)->text(), text);
        } else {
            QVERIFY(dynamic_cast<TListBox*>(w));
            auto* l = qobject_cast<QListWidget*>(w);
            QCOMPARE(l->count(), 0);
            QCOMPARE(l->selectionMode(), QAbstractItemView::SingleSelection);
            // The scroll bar of an empty list is shown but disabled, so it takes its room from the
            // start.
            QVERIFY(l->verticalScrollBar()->isVisible());
            QVERIFY(!l->verticalScrollBar()->isEnabled());
        }
    }

    void tabFolgtDerReihe() {
        // The request as it is read, then the stopwatch and the other buttons; round again.
        QList<QWidget*> reihe;
        // Werktage stands at both ends, so the last comparison checks that the step after Ende
        // leads back to the beginning.
        for (const char* name :
             {"Werktage", "Sa./So.", "Feiertage, 24.12-26.12, 1.1", "Werktage v. 27.12-30.12",
              "Dauer in Minuten", "-", "+", "City", "Region 50", "Region 200", "Fern", "Uhrzeit",
              "Start", "Stop", "Info", "Begriffe", "Ende", "Werktage"}) {
            reihe << a->steuer(name);
        }
        for (qsizetype i = 0; i + 1 < reihe.size(); ++i) {
            QWidget* n = reihe[i]->nextInFocusChain();
            // Qt's focus chain is a ring of all widgets in the window, including panels and others
            // not named here, so those are skipped. The loop ends because the starting widget
            // itself is in the list.
            while (!reihe.contains(n)) {
                n = n->nextInFocusChain();
            }
            QCOMPARE(n, reihe[i + 1]);
        }
    }

    // The frame lines: black from their start up to their end point, which is left out unless
    // another line takes it in.
    void amAnfang() {
        QCOMPARE(a->text(anordnung::kosten), QString("0,00 DM"));
        QCOMPARE(a->fenster->kostenText(), QString("0,00 DM"));
        QVERIFY(a->knopf("Start")->isEnabled());
        QVERIFY(a->knopf("Stop")->isEnabled());
        const QImage b = a->schirm();
        // The pixel checks below use window coordinates directly as image coordinates, which is
        // right only at a scale of one.
        QCOMPARE(b.devicePixelRatio(), 1.0);
        QVERIFY(a->zeigtBild(b, 1, QRect(anordnung::bildEcke, anordnung::bildGroesse) & b.rect()));
        // Tells whether a line paints a point. The line's own end is excluded, so a line never
        // counts as covering its own end point in the search below.
        const auto aufLinie = [](QPoint p, const anordnung::Strecke& l) {
            const QRect r = QRect(l.von, l.bis).normalized();
            return r.contains(p) && p != l.bis;
        };
        int schwarz = 0;
        for (const auto& l : anordnung::linien) {
            // The sign of each difference gives a step of -1, 0 or 1: from (5,9) to (5,2) it is
            // (0,-1). The loop stops only on hitting the end exactly, so lines must be horizontal,
            // vertical or at 45 degrees.
            const QPoint schritt((l.bis.x() > l.von.x()) - (l.bis.x() < l.von.x()),
                                 (l.bis.y() > l.von.y()) - (l.bis.y() < l.von.y()));
            for (QPoint p = l.von; p != l.bis; p += schritt) {
                if (b.rect().contains(p)) {
                    QCOMPARE(b.pixel(p), qRgb(0, 0, 0));
                    ++schwarz;
                }
            }
            const bool andere = std::any_of(anordnung::linien.begin(), anordnung::linien.end(),
                                            [&](const auto& m) { return aufLinie(l.bis, m); });
            if (b.rect().contains(l.bis) && !andere) {
                QCOMPARE(b.pixel(l.bis), qRgb(255, 255, 255));
            }
        }
        // Points outside the screenshot are skipped above, so without this the test could pass
        // having looked at no pixel.
        QVERIFY(schwarz > 100);
    }

    // Werktage, "1) 9-12 Uhr", Region 200 and 30 minutes as a user gives them: the figures on
    // screen, with nothing left of the 0,00 DM before.
    void typischeAnfrage() {
        // The day type comes first because it fills the list from which the time window is then
        // picked.
        a->klick("Werktage");
        zeitfensterWaehlen(0);
        a->klick("Region 200");
        eingeben("30");
        QCOMPARE(a->fenster->kostenText(), QString("16,68 DM"));
        QCOMPARE(a->text(anordnung::kosten), QString("16,68 DM"));
        const QImage b = a->schirm();
        const QImage neu = a->neuGemalt();
        // Compares the cost area as it came about step by step with a fresh painting. Remains of
        // the earlier figure would show as a difference.
        QCOMPARE(a->ausschnitt(b, a->fenster->kostenBereich()),
                 a->ausschnitt(neu, a->fenster->kostenBereich()));
        const auto& z = a->fenster->anzeige();
        // Day types and zones are numbered from 1 in the order of their buttons: Werktage is 1,
        // Region 200 is the third zone after City and Region 50.
        QCOMPARE(z.bild, std::int16_t{1});
        QCOMPARE(z.zone, std::int16_t{3});
        QCOMPARE(z.dauer, std::int16_t{30});
    }

    // The two radio groups are independent: a choice replaces the earlier one in its own group and
    // leaves the other group alone.
    void zweiGruppen() {
        a->klick("Werktage");
        a->klick("City");
        QVERIFY(a->gewaehlt("Werktage") && a->gewaehlt("City"));
        a->klick("Sa./So.");
        a->klick("Fern");
        QVERIFY(!a->gewaehlt("Werktage") && a->gewaehlt("Sa./So."));
        QVERIFY(!a->gewaehlt("City") && a->gewaehlt("Fern"));
        QCOMPARE(a->fenster->anzeige().bild, std::int16_t{2});
        QCOMPARE(a->fenster->anzeige().zone, std::int16_t{4});
    }

    // The buttons keep the field between 0 and 545: "-" at 0 and "+" at 545 change nothing. An
    // empty field stays empty under "-" but becomes 1 under "+", and "+" on -5 also gives 1.
    void minusPlus_data() {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("nachher");
        QTest::newRow("minus leer") << ""
                                    << "-"
                                    << "";
        QTest::newRow("minus 0") << "0"
                                 << "-"
                                 << "0";
        QTest::newRow("minus 1") << "1"
                                 << "-"
                                 << "0";
        QTest::newRow("minus 545") << "545"
                                   << "-"
                                   << "544";
        QTest::newRow("plus leer") << ""
                                   << "+"
                                   << "1";
        QTest::newRow("plus 17") << "17"
                                 << "+"
                                 << "18";
        QTest::newRow("plus 99") << "99"
                                 << "+"
                                 << "100";
        QTest::newRow("plus 544") << "544"
                                  << "+"
                                  << "545";
        QTest::newRow("plus 545") << "545"
                                  << "+"
                                  << "545";
        QTest::newRow("plus -5") << "-5"
                                 << "+"
                                 << "1";
    }
    void minusPlus() {
        QFETCH(QString, vorher);
        QFETCH(QString, knopf);
        QFETCH(QString, nachher);
        eingeben(vorher);
        a->klick(knopf);
        QCOMPARE(feld(), nachher);
    }

    void sortierteListe() {
        a->klick("Werktage v. 27.12-30.12");
        QListWidget* l = liste();
        QStringList gezeigt;
        for (int i = 0; i < l->count(); ++i) {
            gezeigt << l->item(i)->text();
        }
        QCOMPARE(gezeigt, QStringList({"1) 5-9 Uhr", "2) 9-18 Uhr", "3) 18-21 Uhr", "4) 21-2 Uhr",
                                       "5) 2-5 Uhr"}));
        zeitfensterWaehlen(1);
        QCOMPARE(a->fenster->auswahlIndex(), std::int16_t{1});
        // A day type again empties the list and its selection.
        a->klick("Werktage");
        QCOMPARE(l->count(), 6);
        QCOMPARE(a->fenster->auswahlIndex(), std::int16_t{-1});

        auto* box = dynamic_cast<TListBox*>(a->liste());
        box->ClearList();
        // Added out of order and in mixed case. The expected a, b, B2, C shows sorting without
        // regard to case; by character code it would be B2, C, a, b.
        for (const char* s : {"b", "C", "a", "B2"}) {
            box->AddString(s);
        }
        QCOMPARE(box->item(0)->text(), QString("a"));
        QCOMPARE(box->item(1)->text(), QString("b"));
        QCOMPARE(box->item(2)->text(), QString("B2"));
        QCOMPARE(box->item(3)->text(), QString("C"));
        QCOMPARE(l->item(3)->text(), QString("C"));
        // An item sorted in above the selection moves the selected index with it.
        zeitfensterWaehlen(1);
        // Row 1 is "b". Adding "0" puts it in front of "a", so "b" moves to row 2 and the index
        // has to follow the item.
        QCOMPARE(box->GetSelIndex(), 1);
        box->AddString("0");
        QCOMPARE(box->GetSelIndex(), 2);
        QCOMPARE(l->item(2)->text(), QString("b"));
    }

    // Whatever was scrolled to and chosen in the old list, the new one shows "1)" at the top
    // and nothing chosen.
    void neueListeZeigtDenAnfang() {
        QListWidget* l = liste();
        a->klick("Werktage");
        // The sequence mixes lists of different lengths and ends with the same day type twice, so
        // a refill with identical entries is covered too.
        for (const char* tag :
             {"Werktage v. 27.12-30.12", "Werktage", "Feiertage, 24.12-26.12, 1.1", "Werktage",
              "Sa./So.", "Werktage v. 27.12-30.12", "Werktage v. 27.12-30.12"}) {
            // Lets pending layout work run first, so that scrolling to the bottom uses the range
            // of the current list.
            QCoreApplication::processEvents();
            l->scrollToBottom();
            zeitfensterWaehlen(l->count() - 1);
            // Lists longer than three entries scroll.
            QCOMPARE(l->itemAt(QPoint(2, 2))->text().startsWith("1)"), l->count() <= 3);
            a->klick(tag);
            QCoreApplication::processEvents();
            // The item at the top left corner of the viewport is the first one visible, whatever
            // its row number.
            const QListWidgetItem* oben = l->itemAt(QPoint(2, 2));
            QVERIFY(oben);
            QVERIFY2(oben->text().startsWith("1)"), qPrintable(oben->text()));
            // The window's own index and the current row of the view must both be cleared.
            QCOMPARE(a->fenster->auswahlIndex(), std::int16_t{-1});
            QCOMPARE(l->currentRow(), -1);
        }
    }

    // A list scrolled down and refilled by a day type shows its first row again, where a
    // click picks the first time window.
    void neuGefuellteListeZeigtDenAnfang() {
        a->klick("Werktage");
        QListWidget* l = liste();
        // Waits until the list is laid out and can really scroll. With a maximum of 0 the check
        // for value 0 below would prove nothing.
        QTRY_VERIFY(l->verticalScrollBar()->maximum() > 0);
        l->verticalScrollBar()->setValue(l->verticalScrollBar()->maximum());
        a->klick("Werktage");
        QTest::qWait(50);
        QCOMPARE(l->verticalScrollBar()->value(), 0);
        // Clicks a fixed spot near the top instead of asking for the row's rectangle, so the test
        // covers what the user sees there and not what the list reports.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(28, 8));
        QCOMPARE(a->fenster->auswahlIndex(), std::int16_t{0});
    }

    // The stopped stopwatch's figures are the result of the timed call: they stay through
    // whatever makes the window paint itself anew, until the next Start.
    void stoppuhrBleibtBeimNeuMalen_data() {
        QTest::addColumn<QString>("anlass");
        QTest::newRow("aus dem Symbol") << "wiederhergestellt";
        QTest::newRow("verdeckt") << "verdeckt";
        QTest::newRow("neu gezeigt") << "gezeigt";
        QTest::newRow("vergroessert") << "vergroessert";
    }
    void stoppuhrBleibtBeimNeuMalen() {
        QFETCH(QString, anlass);
        a->anfrage("Region 200", "30");
        a->klick("Start");
        // 125 seconds are 2 times 60 plus 5, hence "2 M. 5 S." below. The stopwatch has its own
        // cost of 1,20 DM beside the 16,68 DM for the typed 30 minutes.
        a->gelaufen(125);
        a->klick("Stop");
        QCOMPARE(a->fenster->stoppuhrText(), QString("2 M. 5 S., 1,20 DM"));
        const QImage vorher = a->schirm();
        std::vector<QRect> kaesten;
        // The order matters for the indexes used below: 0 is the cost, 1 the stopwatch's cost, 2
        // its time.
        for (const auto* zeile :
             {&anordnung::kosten, &anordnung::stoppuhrKosten, &anordnung::stoppuhrZeit}) {
            kaesten.push_back(a->kasten(*zeile));
        }
        QCOMPARE(a->lesen(vorher, a->kasten(anordnung::stoppuhrZeit)).text, QString("2 M. 5 S."));
        QCOMPARE(a->lesen(vorher, a->kasten(anordnung::stoppuhrKosten)).text, QString("1,20 DM"));
        QWidget* rahmen = a->rahmen;
        if (anlass == "wiederhergestellt") {
            rahmen->setWindowState(Qt::WindowMinimized);
            QCoreApplication::processEvents();
            rahmen->setWindowState(Qt::WindowNoState);
        } else if (anlass == "verdeckt") {
            // The covering widget lives only in this branch. Its destruction at the closing brace
            // uncovers the window again.
            QWidget davor;
            davor.setGeometry(rahmen->geometry());
            davor.show();
            QVERIFY(QTest::qWaitForWindowExposed(&davor));
        } else if (anlass == "gezeigt") {
            // As an unmap and map do, on a switch of desktops.
            rahmen->hide();
            QCoreApplication::processEvents();
            rahmen->show();
            QVERIFY(QTest::qWaitForWindowExposed(rahmen));
        } else {
            // The frame keeps its size; its client grows.
            a->fenster->resize(a->fenster->width() + 40, a->fenster->height() + 30);
        }
        a->fenster->repaint();
        // Checks both what is on screen and a complete new painting, as either could lose the
        // figures while the other keeps them.
        for (const QImage& b : {a->schirm(), a->neuGemalt()}) {
            for (const QRect& r : kaesten) {
                QCOMPARE(a->ausschnitt(b, r), a->ausschnitt(vorher, r));
            }
            // Clipped to the size of the earlier screenshot, because in the enlarged case the new
            // one shows more of the window.
            QVERIFY(a->zeigtBild(
                b, 1, QRect(anordnung::bildEcke, anordnung::bildGroesse) & vorher.rect()));
        }
        const QImage b = a->schirm();
        QCOMPARE(a->lesen(b, kaesten[0]).text, QString("16,68 DM"));
        QCOMPARE(a->lesen(b, kaesten[2]).text, QString("2 M. 5 S."));
        QVERIFY(!a->wecker().isActive());
        // The window keeps one font for all its figures.
        QCOMPARE(a->fenster->findChildren<TFont*>().size(), 1);
        // Start begins anew: without a time window no step follows, and the rows stay empty.
        a->liste()->clearSelection();
        a->klick("Start");
        const QImage danach = a->schirm();
        QVERIFY(!a->bemalt(danach, kaesten[1]));
        QVERIFY(!a->bemalt(danach, kaesten[2]));
        QCOMPARE(a->fenster->stoppuhrText(), QString());
    }

    // The stopwatch's three states: before the first Start or Stop both buttons are enabled;
    // while it runs only "Stop" is, and the timer wakes the window; stopped, only "Start".
    void stoppuhrKnoepfe_data() {
        QTest::addColumn<QStringList>("klicks");
        QTest::addColumn<bool>("start");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<bool>("laeuft");
        QTest::newRow("am Anfang") << QStringList{} << true << true << false;
        QTest::newRow("Stop am Anfang") << QStringList{"Stop"} << true << false << false;
        QTest::newRow("Start") << QStringList{"Start"} << false << true << true;
        QTest::newRow("Start, Stop") << QStringList{"Start", "Stop"} << true << false << false;
        QTest::newRow("Stop, Start") << QStringList{"Stop", "Start"} << false << true << true;
        // A disabled button sends no command.
        QTest::newRow("Start, Start") << QStringList{"Start", "Start"} << false << true << true;
        QTest::newRow("Start, Stop, Stop")
            << QStringList{"Start", "Stop", "Stop"} << true << false << false;
    }
    void stoppuhrKnoepfe() {
        QFETCH(QStringList, klicks);
        QFETCH(bool, start);
        QFETCH(bool, stop);
        QFETCH(bool, laeuft);
        // A complete request, so that a Start really sets the stopwatch going; without a time
        // window it would not tick.
        a->anfrage("City", "1");
        for (const QString& k : klicks) {
            a->klick(k);
        }
        QCOMPARE(a->knopf("Start")->isEnabled(), start);
        QCOMPARE(a->knopf("Stop")->isEnabled(), stop);
        // The window's state and the timer must agree with each other and with the buttons.
        QCOMPARE(a->fenster->anzeige().laeuft, laeuft);
        QCOMPARE(a->wecker().isActive(), laeuft);
    }

    // Both ways out, the button Ende and closing the frame, are combined with both answers, since
    // each has to ask the same question.
    void schliessen_data() {
        QTest::addColumn<bool>("ueberEnde");
        QTest::addColumn<bool>("ja");
        QTest::newRow("Ende, Nein") << true << false;
        QTest::newRow("Ende, Ja") << true << true;
        QTest::newRow("Rahmen, Nein") << false << false;
        QTest::newRow("Rahmen, Ja") << false << true;
    }
    void schliessen() {
        QFETCH(bool, ueberEnde);
        QFETCH(bool, ja);
        eingeben("7");
        QString frage;
        bool tickLief = false;
        // Registered before the close is set off, because that call returns only once the question
        // is answered. The handler runs inside it and notes its findings in the two variables
        // outside.
        beimNaechstenModalen([&](QWidget* m) {
            auto* box = qobject_cast<QMessageBox*>(m);
            QVERIFY(box);
            frage = box->text();
            QCOMPARE(box->icon(), QMessageBox::Question);
            QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
            // The tick goes on under the question.
            qobject_cast<QLineEdit*>(a->feld())->setText("8");
            // The field held 7, so a duration of 8 can only come from a calculation made while the
            // question is open. The wait keeps handling events and gives up after two seconds.
            tickLief = QTest::qWaitFor([&] { return a->fenster->anzeige().dauer == 8; }, 2000);
            box->button(ja ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        if (ueberEnde) {
            a->klick("Ende");
        } else {
            a->rahmen->close();
        }
        // The text stays empty if no question appeared, so this also proves that the handler ran.
        QCOMPARE(frage, QString("Programm beenden"));
        QVERIFY(tickLief);
        // Yes closes the frame and No keeps it. The field can be read either way, since closing
        // here does not destroy the widgets.
        QCOMPARE(a->rahmen->isVisible(), !ja);
        QCOMPARE(feld(), QString("8"));
    }

    // Behind Info a click on a radio button that gets there all the same (the test's reaches it
    // past the modality that stops the mouse) chooses nothing, on a button checked or not: the
    // marks, the chosen time window and the cost stay, and nothing is chosen once Info closes.
    void auswahlHinterInfo_data() {
        QTest::addColumn<QString>("knopf");
        QTest::newRow("andere Zone") << "City";
        QTest::newRow("gewählte Zone") << "Region 200";
        QTest::newRow("andere Tagesart") << "Feiertage, 24.12-26.12, 1.1";
        QTest::newRow("gewählte Tagesart") << "Werktage";
    }
    void auswahlHinterInfo() {
        QFETCH(QString, knopf);
        // Destroys the window built by init before making one with the Info dialog. Assignment
        // alone would build the second while the first still exists.
        a.reset();
        a = std::make_unique<Fensteraufbau>(nurInfo);
        a->anfrage("Region 200", "30");
        QCOMPARE(a->fenster->kostenText(), QString("16,68 DM"));
        QString offen;
        // The handler clicks behind the open dialog and then closes it with Escape, without which
        // the click on Info would not return.
        beimNaechstenModalen([&](QWidget* info) {
            offen = info->windowTitle();
            a->klick(knopf);
            QCOMPARE(a->fenster->kostenText(), QString("16,68 DM"));
            QTest::keyClick(info, Qt::Key_Escape);
        });
        a->klick("Info");
        QCOMPARE(offen, QString("Info"));
        // Gives a choice that was merely put off until the dialog closed the chance to take
        // effect, so that the checks below would catch it.
        QCoreApplication::processEvents();
        // Goes through the radio buttons of both groups: the two of the original request must be
        // checked and the others not.
        for (auto* r : a->fenster->findChildren<QRadioButton*>()) {
            QCOMPARE(r->isChecked(), r->text() == "Werktage" || r->text() == "Region 200");
        }
        QCOMPARE(liste()->currentRow(), 0);
        QVERIFY(liste()->item(0)->isSelected());
        QCOMPARE(a->fenster->kostenText(), QString("16,68 DM"));
    }
};

// Generates the main function that runs the class above. The moc include after it is needed
// because a class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TDrawWindowTest)
#include "tdrawwindow_test.moc"
