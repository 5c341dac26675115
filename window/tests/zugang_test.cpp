#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>

#include "fenster_fixture.h"
#include "lesezeile.h"

#ifdef TG_MIT_QPA
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

namespace {

// The names announced for the painted lines, in order, while a test listens.
QStringList angesagt;

void mithoeren(QAccessibleEvent* e) {
    if (e->type() == QAccessible::NameChanged && dynamic_cast<Lesezeile*>(e->object())) {
        angesagt << e->accessibleInterface()->text(QAccessible::Description) + ": " +
                        e->accessibleInterface()->text(QAccessible::Name);
    }
}

} // namespace

// What a screen reader learns of the window: the controls' names and the painted lines.
class ZugangTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Fensteraufbau> a;

    QAccessibleInterface* fenster() const {
        return QAccessible::queryAccessibleInterface(a->fenster);
    }
    // The painted line described as `beschreibung`, found among the window's children.
    QAccessibleInterface* zeile(const QString& beschreibung) const {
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
    bool liest(const QString& beschreibung, const QString& text) const {
        return QTest::qWaitFor([&] { return zeile(beschreibung)->text(QAccessible::Name) == text; },
                               2000);
    }

private slots:
    void init() {
        a = std::make_unique<Fensteraufbau>();
        angesagt.clear();
    }
    void cleanup() {
        QAccessible::installUpdateHandler(nullptr);
#ifdef TG_MIT_QPA
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
#endif
        a.reset();
    }

    void namen_data() {
        QTest::addColumn<int>("nr");
        QTest::addColumn<int>("rolle");
        QTest::addColumn<QString>("name");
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
        QWidget* w = a->kind(static_cast<std::size_t>(nr - 1));
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        QVERIFY(i);
        QCOMPARE(int(i->role()), rolle);
        QCOMPARE(i->text(QAccessible::Name), name);
        // Reached from the window, as a screen reader walks it.
        QCOMPARE(i->parent()->object(), a->fenster);
        QVERIFY(fenster()->indexOfChild(i) >= 0);
    }

    void beschriftungIstVerbunden() {
        QAccessibleInterface* feld = QAccessible::queryAccessibleInterface(a->mitId(110));
        const auto paare = feld->relations(QAccessible::Label);
        QCOMPARE(paare.size(), 1);
        QCOMPARE(paare.first().first->object(), a->kind(7));
    }

    void zeilen_data() {
        QTest::addColumn<int>("y");
        QTest::addColumn<QStringList>("texte");
        QTest::addColumn<QList<int>>("spalten");
        QTest::addColumn<QString>("beschreibung");
        QTest::addColumn<QString>("gelesen");
        const QString leer23(23, ' ');
        QTest::newRow("Kosten ab 10 DM")
            << 386 << QStringList{leer23, "16,", "68 DM"} << QList<int>{384, 410, 440} << "Kosten"
            << "16,68 DM";
        QTest::newRow("Kosten mit Null") << 386 << QStringList{leer23, "1,", "0", "8 DM"}
                                         << QList<int>{384, 420, 440, 450} << "Kosten"
                                         << "1,08 DM";
        QTest::newRow("Kosten ab 100 DM")
            << 386 << QStringList{leer23, "123,", "45 DM"} << QList<int>{384, 400, 440} << "Kosten"
            << "123,45 DM";
        QTest::newRow("Kosten geloescht")
            << 386 << QStringList{leer23} << QList<int>{384} << "Kosten"
            << "";
        QTest::newRow("Stoppuhr Kosten") << 380 << QStringList{leer23, "0,", "0", "0 DM"}
                                         << QList<int>{510, 530, 550, 560} << "Stoppuhr, Kosten"
                                         << "0,00 DM";
        QTest::newRow("Stoppuhr Zeit") << 405 << QStringList{leer23, "2 M.", "5 S."}
                                       << QList<int>{510, 515, 595} << "Stoppuhr, Zeit"
                                       << "2 M. 5 S.";
        QTest::newRow("Stoppuhr volle Minute") << 405 << QStringList{"1 M.", "59 S.", "        "}
                                               << QList<int>{515, 595, 595} << "Stoppuhr, Zeit"
                                               << "1 M.";
        QTest::newRow("Stoppuhr ab 100 M.")
            << 405 << QStringList{"545 M.", "0 S."} << QList<int>{515, 595} << "Stoppuhr, Zeit"
            << "545 M. 0 S.";
    }
    void zeilen() {
        QFETCH(int, y);
        QFETCH(QStringList, texte);
        QFETCH(QList<int>, spalten);
        QFETCH(QString, beschreibung);
        QFETCH(QString, gelesen);
        QVERIFY(liest("Kosten", "0,00 DM"));
        for (qsizetype i = 0; i < texte.size(); ++i) {
            a->fenster->Text(texte[i].toUtf8().constData(), "Times New Roman", 20,
                             static_cast<std::int16_t>(spalten[i]), static_cast<std::int16_t>(y));
        }
        QVERIFY(liest(beschreibung, gelesen));
        QAccessibleInterface* z = zeile(beschreibung);
        QCOMPARE(z->parent()->object(), a->fenster);
        QCOMPARE(z->parent()->indexOfChild(z) >= 0, true);
        for (qsizetype i = 0; i < texte.size(); ++i) {
            // The line's rectangle takes in every figure standing on it.
            const QPoint oben = a->fenster->mapToGlobal(QPoint(spalten[i] + 1, y + 1));
            if (a->flaeche().textBei({spalten[i], y}).trimmed().size() > 0) {
                QVERIFY(z->rect().contains(oben));
            }
        }
    }

    void ansageNurBeiAenderung() {
        QVERIFY(liest("Kosten", "0,00 DM"));
#ifdef TG_MIT_QPA
        // As a screen reader's arrival does it.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
#else
        QSKIP("Qt's platform interface is not installed");
#endif
        QAccessible::installUpdateHandler(mithoeren);
        a->klick(103);
        QListWidget* l = qobject_cast<QListWidget*>(a->mitId(115));
        l->setCurrentRow(0);
        a->klick(113);
        QTest::qWait(50);
        QCOMPARE(angesagt, QStringList());
        // One change of the figures, drawn in three pieces, is one announcement.
        qobject_cast<QLineEdit*>(a->mitId(110))->setText("30");
        QVERIFY(liest("Kosten", "16,68 DM"));
        QCOMPARE(angesagt, QStringList{"Kosten: 16,68 DM"});
        // Ticks that draw the same again say nothing.
        QTest::qWait(100);
        QCOMPARE(angesagt, QStringList{"Kosten: 16,68 DM"});
        // The stopwatch's lines appear with their first step.
        a->klick(109);
        QVERIFY(liest("Stoppuhr, Zeit", "0 M. 0 S.") || liest("Stoppuhr, Zeit", "0 M. 1 S."));
        QVERIFY(angesagt.contains("Stoppuhr, Kosten: 0,00 DM"));
    }

    void neuMalenLiestNeu() {
        a->fenster->Text("1 M.", "Times New Roman", 20, 515, 405);
        QVERIFY(liest("Stoppuhr, Zeit", "1 M."));
        // A repaint leaves the stopwatch lines white until the next step.
        a->fenster->neuMalen();
        QVERIFY(liest("Stoppuhr, Zeit", ""));
        QCOMPARE(zeile("Kosten")->text(QAccessible::Name), QString("0,00 DM"));
    }
};

QTEST_MAIN(ZugangTest)
#include "zugang_test.moc"
