#include <QAccessible>
#include <QLineEdit>
#include <QtTest>
#include <climits>
#include <memory>

#include "fenster_fixture.h"

// The duration field's text changed by assistive technology, at any offsets it sends.
class FeldZugangTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Fensteraufbau> a;
    QLineEdit* feld = nullptr;

    QAccessibleInterface* zugang() const { return QAccessible::queryAccessibleInterface(feld); }

private slots:
    void init() {
        a = std::make_unique<Fensteraufbau>();
        feld = qobject_cast<QLineEdit*>(a->mitId(110));
    }
    void cleanup() { a.reset(); }

    void aendern_data() {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<int>("grenze"); // the field's length limit, 0 for its own
        QTest::addColumn<QString>("art");
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("bis");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("nachher");
        QTest::newRow("einfuegen in der Mitte") << "12" << 0 << "einfuegen" << 1 << 0 << "3"
                                                << "132";
        QTest::newRow("einfuegen am Ende") << "12" << 0 << "einfuegen" << 2 << 0 << "3"
                                           << "123";
        QTest::newRow("einfuegen weit hinter dem Ende")
            << "12" << 0 << "einfuegen" << INT_MAX << 0 << "3"
            << "123";
        QTest::newRow("einfuegen knapp hinter dem Ende")
            << "12" << 0 << "einfuegen" << 3 << 0 << "3"
            << "123";
        QTest::newRow("einfuegen vor dem Anfang") << "12" << 0 << "einfuegen" << INT_MIN << 0 << "3"
                                                  << "312";
        QTest::newRow("einfuegen bis zur Grenze") << "12" << 3 << "einfuegen" << 1 << 0 << "345"
                                                  << "132";
        QTest::newRow("einfuegen an der Grenze") << "123" << 3 << "einfuegen" << INT_MAX << 0 << "5"
                                                 << "123";
        QTest::newRow("loeschen ueber das Ende hinaus")
            << "123" << 0 << "loeschen" << 1 << INT_MAX << ""
            << "1";
        QTest::newRow("loeschen vom Anfang her") << "123" << 0 << "loeschen" << INT_MIN << 2 << ""
                                                 << "3";
        QTest::newRow("loeschen verkehrt herum") << "123" << 0 << "loeschen" << 2 << 1 << ""
                                                 << "123";
        QTest::newRow("ersetzen hinter dem Ende")
            << "12" << 0 << "ersetzen" << INT_MAX - 1 << INT_MAX << "3"
            << "123";
        QTest::newRow("ersetzen bis zur Grenze") << "123" << 3 << "ersetzen" << 1 << 2 << "09"
                                                 << "103";
    }
    void aendern() {
        QFETCH(QString, vorher);
        QFETCH(int, grenze);
        QFETCH(QString, art);
        QFETCH(int, von);
        QFETCH(int, bis);
        QFETCH(QString, text);
        QFETCH(QString, nachher);
        feld->setText(vorher);
        if (grenze > 0) {
            feld->setMaxLength(grenze);
        }
        QAccessibleEditableTextInterface* e = zugang()->editableTextInterface();
        QVERIFY(e);
        if (art == "einfuegen") {
            e->insertText(von, text);
        } else if (art == "loeschen") {
            e->deleteText(von, bis);
        } else {
            e->replaceText(von, bis, text);
        }
        QCOMPARE(feld->text(), nachher);
    }

    // Caret and selection at offsets outside the text stay within it; reading past it reads
    // nothing.
    void lesenUndWaehlen() {
        feld->setText("123");
        QAccessibleTextInterface* t = zugang()->textInterface();
        QVERIFY(t);
        QCOMPARE(t->characterCount(), 3);
        QCOMPARE(t->text(1, INT_MAX), QString("23"));
        QCOMPARE(t->text(INT_MIN, 1), QString("1"));
        QCOMPARE(t->text(INT_MAX - 1, INT_MAX), QString());
        t->setCursorPosition(INT_MAX);
        QCOMPARE(t->cursorPosition(), 3);
        t->setSelection(0, 1, INT_MAX);
        int von = -1, bis = -1;
        t->selection(0, &von, &bis);
        QCOMPARE(von, 1);
        QCOMPARE(bis, 3);
        QCOMPARE(feld->selectedText(), QString("23"));
        QVERIFY(t->characterRect(INT_MAX).isEmpty());
        QVERIFY(!t->characterRect(0).isEmpty());
        QCOMPARE(zugang()->text(QAccessible::Value), QString("123"));
        QCOMPARE(zugang()->text(QAccessible::Name), QString("Dauer in Minuten"));
        QVERIFY(zugang()->state().editable);
    }
};

QTEST_MAIN(FeldZugangTest)
#include "feldzugang_test.moc"
