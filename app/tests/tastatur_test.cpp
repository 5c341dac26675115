#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>

#include "dialogvorlagen.h"
#include "fenster_fixture.h"
#include "tariftabelle.h"
#include "uebersetzung.h"

// The whole program by the keyboard alone: keys go to whichever widget has the focus.
class TastaturTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Fensteraufbau> a;

    static void taste(Qt::Key k, Qt::KeyboardModifiers m = {}) {
        QWidget* f = QApplication::focusWidget();
        QVERIFY(f);
        QTest::keyClick(f, k, m);
    }
    // The name of the control with the focus, as a screen reader reads it out.
    static QString fokus() { return vorgelesen(QApplication::focusWidget()); }
    bool gewaehlt(const QString& name) const { return a->gewaehlt(name); }
    QListWidget* liste() const { return qobject_cast<QListWidget*>(a->liste()); }
    QLineEdit* feld() const { return qobject_cast<QLineEdit*>(a->feld()); }
    const Anzeige& anzeige() const { return a->fenster->anzeige(); }
    bool kostet(const QString& text) const {
        return QTest::qWaitFor([&] { return a->fenster->kostenText() == text; }, 2000);
    }
    // The request Werktage, "1) 9-12 Uhr", Region 200, 30 minutes, by clicks.
    void anfrage() const {
        a->klick("Werktage");
        a->klick("Region 200");
        feld()->setText("30");
        liste()->setCurrentRow(0);
    }

    // The free area between the cost line and the frame's bottom line.
    QPoint unterDenKosten() const {
        const QRect k = a->fenster->kostenBereich();
        return {k.center().x(), (k.bottom() + anordnung::linien[3].von.y()) / 2};
    }
    // The middle of the cost line, of the stopwatch's, of the visible tariff table, or a point
    // under the cost line.
    QPoint ort(const QString& wo) const {
        return wo == "Kosten"       ? a->fenster->kostenBereich().center()
               : wo == "Stoppuhr"   ? a->fenster->stoppuhrBereich().center()
               : wo == "Tariftafel" ? anordnung::sichtbaresBild().center()
                                    : unterDenKosten();
    }

private slots:
    void init() {
        // The welcome dialog goes with Escape.
        beimNaechstenModalen([](QWidget* m) { QTest::keyClick(m, Qt::Key_Escape); });
        a = std::make_unique<Fensteraufbau>(dialogvorlagen::vorlage);
        QWidget* rahmen = a->rahmen;
        rahmen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(rahmen));
        QGuiApplication::clipboard()->clear();
    }
    void cleanup() { a.reset(); }

    void ganzeAnfrage() {
        // The request in the order it is read, from the day types, which have the focus.
        QCOMPARE(fokus(), QString("Werktage"));
        taste(Qt::Key_Space);
        QVERIFY(gewaehlt("Werktage"));
        QCOMPARE(anzeige().bild, std::int16_t{1});
        // The day types are one stop: the next is the duration field.
        taste(Qt::Key_Tab);
        QCOMPARE(fokus(), QString("Dauer in Minuten"));
        QTest::keyClicks(QApplication::focusWidget(), "30");
        for (const char* name : {"-", "+", "City"}) {
            taste(Qt::Key_Tab);
            QCOMPARE(fokus(), QString(name));
        }
        // With no zone chosen yet, each arrow chooses the button it lands on.
        taste(Qt::Key_Down);
        QVERIFY(gewaehlt("Region 50"));
        taste(Qt::Key_Down);
        QCOMPARE(fokus(), QString("Region 200"));
        QVERIFY(gewaehlt("Region 200"));
        QCOMPARE(anzeige().zone, std::int16_t{3});
        taste(Qt::Key_Tab);
        QCOMPARE(fokus(), QString("Uhrzeit"));
        // The first Down chooses the first time window.
        taste(Qt::Key_Down);
        QCOMPARE(liste()->currentItem()->text(), QString("1) 9-12 Uhr"));
        QCOMPARE(a->fenster->auswahlIndex(), std::int16_t{0});
        QVERIFY(kostet("16,68 DM"));
        // As the screen shows it.
        QTRY_COMPARE_WITH_TIMEOUT(a->text(anordnung::kosten), QString("16,68 DM"), 2000);
        // Space, Space starts and stops the stopwatch.
        taste(Qt::Key_Tab);
        QCOMPARE(fokus(), QString("Start"));
        taste(Qt::Key_Space);
        QVERIFY(anzeige().laeuft);
        QCOMPARE(fokus(), QString("Stop"));
        taste(Qt::Key_Space);
        QVERIFY(!anzeige().laeuft);
        QCOMPARE(fokus(), QString("Start"));
        // "Stop" is disabled and no stop: then the other buttons, and round to the day types.
        for (const char* name : {"Info", "Begriffe", "Ende", "Werktage"}) {
            taste(Qt::Key_Tab);
            QCOMPARE(fokus(), QString(name));
        }
        // Backwards the same way.
        for (const char* name :
             {"Ende", "Begriffe", "Info", "Start", "Uhrzeit", "Region 200", "+"}) {
            taste(Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(fokus(), QString(name));
        }
    }

    void startUndStop_data() {
        QTest::addColumn<int>("taste");
        QTest::newRow("Leertaste") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Enter am Ziffernblock") << int(Qt::Key_Enter);
    }
    void startUndStop() {
        QFETCH(int, taste);
        anfrage();
        QVERIFY(kostet("16,68 DM"));
        // Stop first, while both are enabled, then Start and Stop twice.
        a->knopf("Stop")->setFocus();
        for (int runde = 0; runde < 5; ++runde) {
            const bool warStart = fokus() == "Start";
            QVERIFY(warStart || fokus() == "Stop");
            TastaturTest::taste(static_cast<Qt::Key>(taste));
            QCOMPARE(anzeige().laeuft, warStart);
            QCOMPARE(fokus(), QString(warStart ? "Stop" : "Start"));
            QVERIFY(!QApplication::focusWidget()->isHidden());
            QVERIFY(QApplication::focusWidget()->isEnabled());
        }
    }

    // The arrow keys choose, whether or not a button of the group was chosen before; the
    // other group keeps its choice.
    void pfeileWaehlen_data() {
        QTest::addColumn<QString>("vorher"); // empty for none
        QTest::addColumn<QString>("von");
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("nach");
        const int rechts = Qt::Key_Right, links = Qt::Key_Left, ab = Qt::Key_Down, auf = Qt::Key_Up;
        QTest::newRow("Tagesart, keine gewählt, rechts") << ""
                                                         << "Werktage" << rechts << "Sa./So.";
        QTest::newRow("Tagesart, gewählt, rechts") << "Werktage"
                                                   << "Werktage" << rechts << "Sa./So.";
        QTest::newRow("Tagesart, keine gewählt, links")
            << ""
            << "Werktage v. 27.12-30.12" << links << "Feiertage, 24.12-26.12, 1.1";
        QTest::newRow("Zone, keine gewählt, ab") << ""
                                                 << "City" << ab << "Region 50";
        QTest::newRow("Zone, gewählt, ab") << "City"
                                           << "City" << ab << "Region 50";
        QTest::newRow("Zone, keine gewählt, auf") << ""
                                                  << "Fern" << auf << "Region 200";
        QTest::newRow("Zone, andere gewählt, auf") << "City"
                                                   << "Fern" << auf << "Region 200";
    }
    void pfeileWaehlen() {
        QFETCH(QString, vorher);
        QFETCH(QString, von);
        QFETCH(int, taste);
        QFETCH(QString, nach);
        const QStringList tagesarten = {"Werktage", "Sa./So.", "Feiertage, 24.12-26.12, 1.1",
                                        "Werktage v. 27.12-30.12"};
        const QStringList zonenNamen = {"City", "Region 50", "Region 200", "Fern"};
        const bool zonen = zonenNamen.contains(von);
        const QStringList& gruppe = zonen ? zonenNamen : tagesarten;
        // A choice in the other group, which must stay.
        const QString andere = zonen ? "Sa./So." : "Fern";
        a->klick(andere);
        if (!vorher.isEmpty()) {
            a->klick(vorher);
        }
        a->steuer(von)->setFocus(Qt::TabFocusReason);
        TastaturTest::taste(static_cast<Qt::Key>(taste));
        QCOMPARE(fokus(), nach);
        QVERIFY(gewaehlt(nach));
        QVERIFY(gewaehlt(andere));
        for (const QString& name : gruppe) {
            QCOMPARE(gewaehlt(name), name == nach);
        }
        const auto nummer = static_cast<std::int16_t>(gruppe.indexOf(nach) + 1);
        if (zonen) {
            QCOMPARE(anzeige().zone, nummer);
        } else {
            QCOMPARE(anzeige().bild, nummer);
            QCOMPARE(static_cast<std::size_t>(liste()->count()), tarif::zeitfenster(nummer).size());
        }
        // Back into the group with Shift+Tab lands on the button chosen.
        TastaturTest::taste(Qt::Key_Tab);
        TastaturTest::taste(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(fokus(), nach);
    }

    // In a list filled anew, the first arrow chooses the first time window, and so it does after
    // every refill.
    void listeVonVorn_data() {
        QTest::addColumn<int>("taste");
        QTest::newRow("ab") << int(Qt::Key_Down);
        QTest::newRow("auf") << int(Qt::Key_Up);
    }
    void listeVonVorn() {
        QFETCH(int, taste);
        for (const char* tag : {"Werktage", "Werktage v. 27.12-30.12", "Werktage"}) {
            a->klick(tag);
            QCOMPARE(a->fenster->auswahlIndex(), std::int16_t{-1});
            liste()->setFocus(Qt::TabFocusReason);
            TastaturTest::taste(static_cast<Qt::Key>(taste));
            QCOMPARE(a->fenster->auswahlIndex(), std::int16_t{0});
            QCOMPARE(liste()->currentRow(), 0);
            // Then the arrows go on as usual.
            TastaturTest::taste(Qt::Key_Down);
            QCOMPARE(a->fenster->auswahlIndex(), std::int16_t{1});
        }
    }

    // The empty list, as at start, shows that it has the focus.
    void leereListeZeigtFokus() {
        QCOMPARE(liste()->count(), 0);
        a->knopf("Werktage")->setFocus();
        QApplication::processEvents();
        const QImage ohne = liste()->grab().toImage();
        liste()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QImage mit = liste()->grab().toImage();
        int anders = 0;
        for (int y = 0; y < mit.height(); ++y) {
            for (int x = 0; x < mit.width(); ++x) {
                anders += mit.pixel(x, y) != ohne.pixel(x, y);
            }
        }
        QVERIFY2(anders >= 40, qPrintable(QString("%1 pixels changed").arg(anders)));
    }

    // Up and Down step the duration by one as "-" and "+" do, Page Up and Page Down by ten;
    // both stop at 0 and 545.
    void feldTasten_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("danach");
        const int auf = Qt::Key_Up, ab = Qt::Key_Down, bildAuf = Qt::Key_PageUp,
                  bildAb = Qt::Key_PageDown;
        QTest::newRow("leer auf") << "" << auf << "1";
        QTest::newRow("leer ab") << "" << ab << "";
        QTest::newRow("30 auf") << "30" << auf << "31";
        QTest::newRow("30 ab") << "30" << ab << "29";
        QTest::newRow("30 Bild auf") << "30" << bildAuf << "40";
        QTest::newRow("30 Bild ab") << "30" << bildAb << "20";
        QTest::newRow("1 ab") << "1" << ab << "0";
        QTest::newRow("0 ab") << "0" << ab << "0";
        QTest::newRow("7 Bild ab") << "7" << bildAb << "0";
        QTest::newRow("544 auf") << "544" << auf << "545";
        QTest::newRow("545 auf") << "545" << auf << "545";
        QTest::newRow("540 Bild auf") << "540" << bildAuf << "545";
        QTest::newRow("leer Bild auf") << "" << bildAuf << "10";
        QTest::newRow("außerhalb auf") << "600" << auf << "1";
    }
    void feldTasten() {
        QFETCH(QString, text);
        QFETCH(int, taste);
        QFETCH(QString, danach);
        a->klick("Werktage");
        a->klick("Region 200");
        liste()->setCurrentRow(0);
        feld()->setFocus();
        QTest::keyClicks(feld(), text);
        TastaturTest::taste(static_cast<Qt::Key>(taste));
        QCOMPARE(feld()->text(), danach);
        QCOMPARE(fokus(), QString("Dauer in Minuten"));
        // The cost follows at once: units of 13 s at 0,12 DM.
        const int minuten = danach.toInt();
        QCOMPARE(anzeige().dauer, minuten);
        const int pfennig = (minuten * 60 + 12) / 13 * 12;
        QCOMPARE(a->fenster->kostenText(),
                 QString("%1,%2 DM").arg(pfennig / 100).arg(pfennig % 100, 2, 10, QChar('0')));
    }

    // Ctrl+C copies the cost as shown wherever the focus is, unless text is selected in the
    // field.
    void kopieren_data() {
        QTest::addColumn<QString>("fokus");
        QTest::addColumn<bool>("auswahl");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("Feld") << "Dauer in Minuten" << false << "16,68 DM";
        QTest::newRow("Feld mit Auswahl") << "Dauer in Minuten" << true << "30";
        QTest::newRow("Liste") << "Uhrzeit" << false << "16,68 DM";
        QTest::newRow("Zone") << "Region 200" << false << "16,68 DM";
        QTest::newRow("Start") << "Start" << false << "16,68 DM";
        QTest::newRow("Ende") << "Ende" << false << "16,68 DM";
    }
    void kopieren() {
        QFETCH(QString, fokus);
        QFETCH(bool, auswahl);
        QFETCH(QString, erwartet);
        anfrage();
        QVERIFY(kostet("16,68 DM"));
        a->steuer(fokus)->setFocus();
        if (auswahl) {
            feld()->selectAll();
        } else {
            feld()->deselect();
        }
        taste(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), erwartet);
    }

    void kopierenAmAnfang() {
        QVERIFY(kostet("0,00 DM"));
        taste(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("0,00 DM"));
    }

    // The context menu on the cost line and on the stopwatch's lines; nowhere else.
    void kontextmenue() {
        anfrage();
        QVERIFY(kostet("16,68 DM"));
        // The entries of the menu at `ort`, the first of them chosen.
        const auto menue = [this](QPoint ort) {
            QStringList eintraege;
            QTimer suche;
            suche.setInterval(5);
            QObject::connect(&suche, &QTimer::timeout, [&] {
                if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                    suche.stop();
                    for (QAction* e : m->actions()) {
                        eintraege << e->text();
                    }
                    m->actions().first()->trigger();
                    m->close();
                }
            });
            suche.start();
            QContextMenuEvent e(QContextMenuEvent::Mouse, ort, a->fenster->mapToGlobal(ort));
            QApplication::sendEvent(a->fenster, &e);
            return eintraege;
        };
        QCOMPARE(menue(a->fenster->kostenBereich().center()), QStringList{"Kosten kopieren"});
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("16,68 DM"));
        QGuiApplication::clipboard()->clear();
        // The stopwatch has shown nothing yet: nothing to copy there, nor on the free area.
        QCOMPARE(menue(a->fenster->stoppuhrBereich().center()), QStringList{});
        QCOMPARE(menue(unterDenKosten()), QStringList{});
        a->klick("Start");
        QTRY_VERIFY_WITH_TIMEOUT(!a->fenster->stoppuhrText().isEmpty(), 3000);
        a->klick("Stop");
        const QString stand = a->fenster->stoppuhrText();
        QVERIFY2(QRegularExpression("^0 M\\. [0-9]+ S\\., 0,[0-9]{2} DM$").match(stand).hasMatch(),
                 qPrintable(stand));
        QCOMPARE(menue(a->fenster->stoppuhrBereich().center()), QStringList{"Stoppuhr kopieren"});
        QCOMPARE(QGuiApplication::clipboard()->text(), stand);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }

    // A double click on the figures copies them as well; elsewhere it copies nothing.
    void doppelklick_data() {
        QTest::addColumn<QString>("wo");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("Kosten") << "Kosten"
                                << "16,68 DM";
        QTest::newRow("Stoppuhr") << "Stoppuhr"
                                  << "Stoppuhr";
        QTest::newRow("Tariftafel") << "Tariftafel"
                                    << "";
        QTest::newRow("unter den Kosten") << "unter den Kosten"
                                          << "";
    }
    void doppelklick() {
        QFETCH(QString, wo);
        QFETCH(QString, erwartet);
        anfrage();
        QVERIFY(kostet("16,68 DM"));
        if (erwartet == "Stoppuhr") {
            a->klick("Start");
            QTRY_VERIFY_WITH_TIMEOUT(!a->fenster->stoppuhrText().isEmpty(), 3000);
            a->klick("Stop");
            erwartet = a->fenster->stoppuhrText();
        }
        QTest::mouseDClick(a->fenster, Qt::LeftButton, {}, ort(wo));
        QCOMPARE(QGuiApplication::clipboard()->text(), erwartet);
    }

    // A single left click does nothing, even where a double click copies: no copy, no menu or
    // dialog, the focus stays in the field and the figures stay.
    void einfacherKlick_data() {
        QTest::addColumn<QString>("wo");
        for (const char* wo : {"Kosten", "Stoppuhr", "Tariftafel", "unter den Kosten"}) {
            QTest::newRow(wo) << wo;
        }
    }
    void einfacherKlick() {
        QFETCH(QString, wo);
        anfrage();
        QVERIFY(kostet("16,68 DM"));
        a->klick("Start");
        QTRY_VERIFY_WITH_TIMEOUT(!a->fenster->stoppuhrText().isEmpty(), 3000);
        a->klick("Stop");
        feld()->setFocus(Qt::TabFocusReason);
        QGuiApplication::clipboard()->setText("vorher");
        const Anzeige vorher = anzeige();
        QTest::mouseClick(a->fenster, Qt::LeftButton, {}, ort(wo));
        QTest::qWait(50);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("vorher"));
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(feld()));
        QVERIFY(anzeige() == vorher);
        QCOMPARE(a->fenster->kostenText(), QString("16,68 DM"));
    }

    // Ctrl+Q asks the closing question as "Ende" does, F1 opens the information.
    void kurzbefehle_data() {
        QTest::addColumn<QString>("fokus");
        QTest::newRow("Feld") << "Dauer in Minuten";
        QTest::newRow("Liste") << "Uhrzeit";
        QTest::newRow("Tagesart") << "Werktage";
    }
    void kurzbefehle() {
        QFETCH(QString, fokus);
        a->steuer(fokus)->setFocus(Qt::TabFocusReason);
        QString frage;
        beimNaechstenModalen([&](QWidget* m) {
            if (auto* box = qobject_cast<QMessageBox*>(m)) {
                frage = box->text();
            }
            QTest::keyClick(m, Qt::Key_Escape);
        });
        taste(Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(frage, QString("Programm beenden"));
        // Escape answers No: the window stays.
        QVERIFY(a->rahmen->isVisible());

        QString titel;
        beimNaechstenModalen([&](QWidget* m) {
            titel = m->windowTitle();
            QTest::keyClick(m, Qt::Key_Escape);
        });
        a->rahmen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(a->rahmen));
        taste(Qt::Key_F1);
        QCOMPARE(titel, QString("Information"));
        a->rahmen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(a->rahmen));
        QCOMPARE(TastaturTest::fokus(), fokus);
    }

    // The colours of the white area under a dark theme: black on white for the texts that stand
    // on it, the buttons as the theme has them.
    void helleFlaecheUnterDunklemThema() {
        QPalette dunkel;
        for (const auto rolle : {QPalette::Window, QPalette::Base, QPalette::Button}) {
            dunkel.setColor(rolle, QColor(0x24, 0x24, 0x24));
        }
        for (const auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            dunkel.setColor(rolle, QColor(0xee, 0xee, 0xee));
        }
        const QPalette vorher = QApplication::palette();
        QApplication::setPalette(dunkel);
        a.reset();
        a = std::make_unique<Fensteraufbau>();
        QApplication::setPalette(vorher);
        for (const auto& s : anordnung::steuerelemente) {
            QWidget* w = a->zuZeile(s);
            QVERIFY(w);
            const QPalette& p = w->palette();
            if (qobject_cast<QPushButton*>(w)) {
                QCOMPARE(p.color(QPalette::ButtonText), QColor(0xee, 0xee, 0xee));
                continue;
            }
            for (const auto gruppe : {QPalette::Active, QPalette::Inactive}) {
                QCOMPARE(p.color(gruppe, QPalette::WindowText), QColor(Qt::black));
                QCOMPARE(p.color(gruppe, QPalette::Text), QColor(Qt::black));
                QCOMPARE(p.color(gruppe, QPalette::Base), QColor(Qt::white));
            }
        }
    }

    // Qt's own texts in German: the field's context menu.
    void qtAufDeutsch_() {
        if (!::qtAufDeutsch()) {
            QSKIP("Qt's German translations (qt6-translations-l10n) are not installed");
        }
        std::unique_ptr<QMenu> menue(feld()->createStandardContextMenu());
        QStringList texte;
        for (QAction* e : menue->actions()) {
            texte << e->text().section('\t', 0, 0);
        }
        QVERIFY2(texte.contains("&Rückgängig") && texte.contains("Einf&ügen"),
                 qPrintable(texte.join(" | ")));
    }
};

QTEST_MAIN(TastaturTest)
#include "tastatur_test.moc"
