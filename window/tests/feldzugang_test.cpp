/*
 * Drives the duration field through its accessibility interface and through the ordinary ways of
 * input, and compares the text, caret, selection and minutes that result. Each function ending in
 * _data fills a table whose rows the function of the same name fetches one by one. Every row
 * starts with a fresh window from init, so nothing a row does to the field or its length limit
 * reaches the next; only the clipboard is shared, and the rows that depend on it set it first.
 */
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QtTest>
#include <climits>
#include <memory>

#include "fenster_fixture.h"

// The duration field's text changed by assistive technology, at any offsets it sends.
class FeldZugangTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Fensteraufbau> a;
    // Belongs to the window set up in `a`, so init looks it up anew for each row.
    QLineEdit* feld = nullptr;

    QAccessibleInterface* zugang() const { return QAccessible::queryAccessibleInterface(feld); }

private slots:
    void init() {
        a = std::make_unique<Fensteraufbau>();
        feld = qobject_cast<QLineEdit*>(a->feld());
    }
    void cleanup() { a.reset(); }

    // `von` is the first offset touched and `bis` the one after the last. An insertion has no use
    // for `bis` and carries 0 there.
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
        // An offset past the text counts as its end: INT_MAX becomes 2 here, and the 3 is
        // appended.
        QTest::newRow("einfuegen weit hinter dem Ende")
            << "12" << 0 << "einfuegen" << INT_MAX << 0 << "3"
            << "123";
        QTest::newRow("einfuegen knapp hinter dem Ende")
            << "12" << 0 << "einfuegen" << 3 << 0 << "3"
            << "123";
        // A negative offset counts as 0 for a change, so the 3 goes in front.
        QTest::newRow("einfuegen vor dem Anfang") << "12" << 0 << "einfuegen" << INT_MIN << 0 << "3"
                                                  << "312";
        // With a limit of 3 and two characters present there is room for one: of "345" only the 3
        // goes in at offset 1, between 1 and 2.
        QTest::newRow("einfuegen bis zur Grenze") << "12" << 3 << "einfuegen" << 1 << 0 << "345"
                                                  << "132";
        // The field is full, so nothing of the new text goes in and nothing of the old is pushed
        // out.
        QTest::newRow("einfuegen an der Grenze") << "123" << 3 << "einfuegen" << INT_MAX << 0 << "5"
                                                 << "123";
        QTest::newRow("loeschen ueber das Ende hinaus")
            << "123" << 0 << "loeschen" << 1 << INT_MAX << ""
            << "1";
        // INT_MIN counts as 0: the characters at 0 and 1 go, and the 3 stays.
        QTest::newRow("loeschen vom Anfang her") << "123" << 0 << "loeschen" << INT_MIN << 2 << ""
                                                 << "3";
        // A start behind the end is an empty range and deletes nothing. Were the two swapped, the
        // 2 would go and "13" remain.
        QTest::newRow("loeschen verkehrt herum") << "123" << 0 << "loeschen" << 2 << 1 << ""
                                                 << "123";
        // Both offsets come down to 2, which leaves an empty range at the end, so the replacement
        // becomes an appending.
        QTest::newRow("ersetzen hinter dem Ende")
            << "12" << 0 << "ersetzen" << INT_MAX - 1 << INT_MAX << "3"
            << "123";
        // The room is counted after the old text is gone: without the 2 there are two characters,
        // so the 0 fits at offset 1 and the 9 is dropped.
        QTest::newRow("ersetzen bis zur Grenze") << "123" << 3 << "ersetzen" << 1 << 2 << "09"
                                                 << "103";
        // Tab, line feed and DEL are dropped and the digits around them close up. The literal is
        // split after \x7f because a hex escape takes in every hex digit that follows, the 5
        // included.
        QTest::newRow("ersetzen ohne Steuerzeichen") << "12" << 0 << "ersetzen" << 0 << 2
                                                     << QString("3\t4\n\x7f"
                                                                "5")
                                                     << "345";
        // Text that is not the clipboard's, as the bridge pads a client's text to the length it
        // names with the memory behind it.
        QTest::newRow("fremder Text eingefuegt") << "12" << 0 << "fremd einfuegen" << 1 << 0 << "3"
                                                 << "12";
        // The insertion is refused as a whole: not even the leading 1, a digit the field would
        // take, gets in.
        QTest::newRow("aufgefuellter Text eingefuegt")
            << "12" << 0 << "fremd einfuegen" << 2 << 0 << QString("1") + QString(99, QChar(0xBEBE))
            << "12";
        // This text is on the clipboard with its control characters, so it is accepted and only
        // then stripped of them.
        QTest::newRow("eingefuegt ohne Steuerzeichen")
            << "1" << 0 << "einfuegen" << 1 << 0 << QString("2\r\x1b") << "12";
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
        // Only "einfuegen" finds its own text on the clipboard. For the other kinds something else
        // is there, which makes "fremd einfuegen" a foreign text and shows that deleting and
        // replacing do not depend on the clipboard.
        QGuiApplication::clipboard()->setText(art == "einfuegen" ? text : QString("anderes"));
        // The ending matches both "einfuegen" and "fremd einfuegen"; they differ only in what the
        // clipboard holds.
        if (art.endsWith("einfuegen")) {
            e->insertText(von, text);
        } else if (art == "loeschen") {
            e->deleteText(von, bis);
        } else {
            e->replaceText(von, bis, text);
        }
        QCOMPARE(feld->text(), nachher);
    }

    // Text that shows nothing never reaches the field, and a blank of any width is a blank: the
    // field holds what it shows and counts the minutes a reader sees, however the text comes in.
    void wasEsZeigt_data() {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("gehalten");
        QTest::addColumn<int>("minuten");
        // `gehalten` is the text the field keeps, `minuten` the number read from its front: a
        // leading blank is skipped and reading stops at the first character that is no digit. So "
        // 30" counts 30, "1 2" counts 1, "12abc" counts 12 and "abc" counts 0.
        const struct {
            const char* name;
            QString text, gehalten;
            int minuten;
        } faelle[] = {
            {"Nullbreite zwischen Ziffern", QString::fromUtf8("1\u200B2"), "12", 12},
            {"Rechts-nach-links davor", QString::fromUtf8("\u202E03"), "03", 3},
            {"Bytefolgemarke davor", QString::fromUtf8("\uFEFF30"), "30", 30},
            {"geschuetztes Leerzeichen davor", QString::fromUtf8("\u00A030"), " 30", 30},
            {"schmales Leerzeichen davor", QString::fromUtf8("\u200945"), " 45", 45},
            {"weiches Trennzeichen", QString::fromUtf8("3\u00AD0"), "30", 30},
            {"Verbinder und Wortverbinder", QString::fromUtf8("4\u200D\u20605"), "45", 45},
            {"Isolierung um die Zahl", QString::fromUtf8("\u206712\u2069"), "12", 12},
            {"Leerzeichen zwischen Ziffern", QString::fromUtf8("1\u00A02"), "1 2", 1},
            {"Buchstaben nach der Zahl", "12abc", "12abc", 12},
            {"nur Buchstaben", "abc", "abc", 0},
        };
        // Each way in is crossed with each case, 6 times 11 rows, so that a way that bypasses the
        // filter shows up by name.
        for (const char* weg :
             {"getippt", "Strg+V", "mittlere Taste", "abgelegt", "SetTextContents", "InsertText"}) {
            for (const auto& f : faelle) {
                QTest::addRow("%s, %s", weg, f.name) << weg << f.text << f.gehalten << f.minuten;
            }
        }
    }
    void wasEsZeigt() {
        QFETCH(QString, weg);
        QFETCH(QString, text);
        QFETCH(QString, gehalten);
        QFETCH(int, minuten);
        // The field must be empty from here on: most of the ways insert at the caret rather than
        // replace, and text left over would stand beside `gehalten`.
        a->anfrage("Region 200", "");
        feld->setFocus();
        QClipboard* ablage = QGuiApplication::clipboard();
        if (weg == "getippt") {
            // One event for each character, with key code 0 and only the text set, so characters
            // that have no key of their own, such as U+200B, can be typed too.
            for (QChar c : text) {
                QKeyEvent taste(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                QCoreApplication::sendEvent(feld, &taste);
            }
        } else if (weg == "Strg+V") {
            ablage->setText(text);
            QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
        } else if (weg == "mittlere Taste") {
            // Without a primary selection, the middle button has nothing to paste; the row is then
            // skipped, not failed.
            if (!ablage->supportsSelection()) {
                QSKIP("this platform has no selection to paste");
            }
            ablage->setText(text, QClipboard::Selection);
            QTest::mouseClick(feld, Qt::MiddleButton, {}, feld->rect().center());
        } else if (weg == "abgelegt") {
            // The data can live on the stack because sendEvent returns only after the event is
            // handled. The enter event goes before the drop, as in a real drag.
            QMimeData daten;
            daten.setText(text);
            const QPoint mitte = feld->rect().center();
            QDragEnterEvent herein(mitte, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(feld, &herein);
            QDropEvent ablegen(QPointF(mitte), Qt::CopyAction, &daten, Qt::LeftButton,
                               Qt::NoModifier);
            QCoreApplication::sendEvent(feld, &ablegen);
        } else if (weg == "SetTextContents") {
            // As Qt's bridge passes it on.
            zugang()->editableTextInterface()->replaceText(0, feld->text().size(), text);
        } else {
            // The clipboard has to hold the text first, since an insertion of anything else is
            // refused, as the "fremd einfuegen" rows show.
            ablage->setText(text);
            zugang()->editableTextInterface()->insertText(0, text);
        }
        QCOMPARE(feld->text(), gehalten);
        // The caret stands behind what was kept, not behind what was sent: of the three characters
        // "1", U+200B, "2" two remain, and the caret is at 2.
        QCOMPARE(feld->cursorPosition(), int(gehalten.size()));
        // Read from the window's last recalculation, so the new text must have reached the
        // calculation as well as the field.
        QCOMPARE(int(a->fenster->anzeige().dauer), minuten);
    }

    // A screen reader asks for the character, word, sentence or line before, at or after an
    // offset, -1 (the end) and -2 (the caret) among them; each is answered at once.
    void grenzen_data() {
        // `marke` is where the caret is put, `frage` the direction asked. An answer covers `von`
        // up to but not including `bis`; an empty text with -1 and -1 means there is none.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("marke");
        QTest::addColumn<QString>("frage");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("grenze");
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("bis");
        using Q = QAccessible;
        // Offset 3 is behind the last character, yet it still belongs to the word that ends there.
        // Sentence and line behave alike.
        QTest::newRow("Wort am Ende")
            << "123" << 3 << "an" << 3 << int(Q::WordBoundary) << "123" << 0 << 3;
        QTest::newRow("Wort am Ende, -1")
            << "123" << 3 << "an" << -1 << int(Q::WordBoundary) << "123" << 0 << 3;
        QTest::newRow("Wort an der Marke am Ende")
            << "123" << 3 << "an" << -2 << int(Q::WordBoundary) << "123" << 0 << 3;
        QTest::newRow("Satz am Ende")
            << "123" << 3 << "an" << 3 << int(Q::SentenceBoundary) << "123" << 0 << 3;
        QTest::newRow("Zeile am Ende")
            << "123" << 3 << "an" << -1 << int(Q::LineBoundary) << "123" << 0 << 3;
        // Unlike a word, a character has to start at the offset, and none starts at 3.
        QTest::newRow("Zeichen am Ende")
            << "123" << 3 << "an" << 3 << int(Q::CharBoundary) << "" << -1 << -1;
        // -2 stands for the caret at 1, whose character is the 2, from 1 to 2.
        QTest::newRow("Zeichen an der Marke")
            << "123" << 1 << "an" << -2 << int(Q::CharBoundary) << "2" << 1 << 2;
        // Reading does not pull an offset back to the end as the changes in `aendern` do: 4 is
        // beyond the three characters and gets no answer.
        QTest::newRow("Wort hinter dem Ende")
            << "123" << 3 << "an" << 4 << int(Q::WordBoundary) << "" << -1 << -1;
        QTest::newRow("Wort weit hinter dem Ende")
            << "123" << 3 << "an" << INT_MAX << int(Q::WordBoundary) << "" << -1 << -1;
        // -3 is the first negative offset without a meaning of its own.
        QTest::newRow("Wort vor dem Anfang")
            << "123" << 3 << "an" << -3 << int(Q::WordBoundary) << "" << -1 << -1;
        QTest::newRow("Wort ganz vor dem Anfang")
            << "123" << 3 << "an" << INT_MIN << int(Q::WordBoundary) << "" << -1 << -1;
        QTest::newRow("Wort im leeren Feld")
            << "" << 0 << "an" << -2 << int(Q::WordBoundary) << "" << -1 << -1;
        // -1 stands for the end, 4 here. The word before it is the one that ends there, "3" from 3
        // to 4, not the "12" further back.
        QTest::newRow("Wort vor dem Ende")
            << "12 3" << 4 << "vor" << -1 << int(Q::WordBoundary) << "3" << 3 << 4;
        QTest::newRow("Wort vor dem Ende, Marke")
            << "123" << 3 << "vor" << -2 << int(Q::WordBoundary) << "123" << 0 << 3;
        QTest::newRow("Zeichen vor dem Ende")
            << "123" << 3 << "vor" << -1 << int(Q::CharBoundary) << "3" << 2 << 3;
        QTest::newRow("Wort vor hinter dem Ende")
            << "123" << 3 << "vor" << 4 << int(Q::WordBoundary) << "" << -1 << -1;
        QTest::newRow("Wort vor dem Anfang, davor")
            << "123" << 3 << "vor" << INT_MIN << int(Q::WordBoundary) << "" << -1 << -1;
        QTest::newRow("Wort nach dem Ende")
            << "123" << 3 << "nach" << -1 << int(Q::WordBoundary) << "" << -1 << -1;
        QTest::newRow("Wort nach der Marke am Ende")
            << "123" << 3 << "nach" << -2 << int(Q::WordBoundary) << "" << -1 << -1;
        QTest::newRow("Wort nach hinter dem Ende")
            << "123" << 3 << "nach" << INT_MAX << int(Q::WordBoundary) << "" << -1 << -1;
        QTest::newRow("Wort nach vor dem Anfang")
            << "123" << 3 << "nach" << -3 << int(Q::WordBoundary) << "" << -1 << -1;
        // The character after the offset, not the one at it: with the caret at 0 the answer is the
        // 2, from 1 to 2.
        QTest::newRow("Zeichen nach der Marke")
            << "123" << 0 << "nach" << -2 << int(Q::CharBoundary) << "2" << 1 << 2;
    }
    void grenzen() {
        QFETCH(QString, text);
        QFETCH(int, marke);
        QFETCH(QString, frage);
        QFETCH(int, offset);
        QFETCH(int, grenze);
        QFETCH(QString, antwort);
        QFETCH(int, von);
        QFETCH(int, bis);
        feld->setText(text);
        // Set after the text, because setText moves the caret to the end.
        feld->setCursorPosition(marke);
        QAccessibleTextInterface* t = zugang()->textInterface();
        QVERIFY(t);
        const auto g = QAccessible::TextBoundaryType(grenze);
        // These take the answer's start and end, and `a` hides the member of that name within this
        // function. They start at 0, so a row that expects -1 passes only if the interface really
        // writes it.
        int a = 0, b = 0;
        QString s;
        if (frage == "vor") {
            s = t->textBeforeOffset(offset, g, &a, &b);
        } else if (frage == "an") {
            s = t->textAtOffset(offset, g, &a, &b);
        } else {
            s = t->textAfterOffset(offset, g, &a, &b);
        }
        QCOMPARE(s, antwort);
        QCOMPARE(a, von);
        QCOMPARE(b, bis);
    }

    // Caret and selection at offsets outside the text stay within it; reading past it reads
    // nothing.
    void lesenUndWaehlen() {
        feld->setText("123");
        QAccessibleTextInterface* t = zugang()->textInterface();
        QVERIFY(t);
        QCOMPARE(t->characterCount(), 3);
        // The end is cut to the length 3, and in the next check the start is raised to 0.
        QCOMPARE(t->text(1, INT_MAX), QString("23"));
        QCOMPARE(t->text(INT_MIN, 1), QString("1"));
        // With both offsets beyond the text nothing is left to read.
        QCOMPARE(t->text(INT_MAX - 1, INT_MAX), QString());
        t->setCursorPosition(INT_MAX);
        QCOMPARE(t->cursorPosition(), 3);
        t->setSelection(0, 1, INT_MAX);
        // Preset to -1, which no check below expects, so an output left unwritten fails.
        int von = -1, bis = -1;
        t->selection(0, &von, &bis);
        QCOMPARE(von, 1);
        QCOMPARE(bis, 3);
        QCOMPARE(feld->selectedText(), QString("23"));
        // Together with the next check: a character past the end has no area while the first one
        // has, so an interface that gave empty rectangles throughout would not pass.
        QVERIFY(t->characterRect(INT_MAX).isEmpty());
        QVERIFY(!t->characterRect(0).isEmpty());
        QCOMPARE(zugang()->text(QAccessible::Value), QString("123"));
        QCOMPARE(zugang()->text(QAccessible::Name), QString("Dauer in Minuten"));
        QVERIFY(zugang()->state().editable);
    }
};

// The class is defined in a .cpp file, so the code moc generates for it is included below, where
// the full definition is visible.
QTEST_MAIN(FeldZugangTest)
#include "feldzugang_test.moc"
