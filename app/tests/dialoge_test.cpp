/*
 * Opens each dialog template for real and compares the widgets with tables of expected texts,
 * positions and results. Every check of an open dialog goes through one helper, which arms a
 * callback, runs the dialog modally and returns its result. The expected values are in dialog
 * units and pass through the conversion functions before they are compared with pixels. Widgets
 * are found by their rank in the template, so a reordered template fails here even if it looks the
 * same.
 */
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "dialogvorlagen.h"
#include "fenster_fixture.h"
#include "tdialog.h"
#include "textzeile.h"

// The three dialogs as built from their templates.
class DialogeTest : public QObject {
    Q_OBJECT

    // Opens template `resId`, hands the open dialog to `pruefen`, closes it with Escape.
    static int oeffnen(int resId, std::function<void(QDialog*)> pruefen) {
        // This must be armed before Execute(), which blocks in its own event loop: a timer running
        // inside that loop finds the dialog and calls back.
        beimNaechstenModalen([pruefen](QWidget* m) {
            auto* d = qobject_cast<QDialog*>(m);
            QVERIFY(d);
            pruefen(d);
            // A failed comparison in `pruefen` leaves only that function, so the dialog is still
            // closed here and the run goes on. If the check has closed the dialog itself, no
            // further key is sent.
            if (d->isVisible()) {
                QTest::keyClick(d, Qt::Key_Escape);
            }
        });
        // Execute() returns only after the callback has run, so checks may capture the caller's
        // locals by reference.
        TInfoDialog dialog(nullptr, dialogvorlagen::vorlage(resId));
        return dialog.Execute();
    }

    // Only direct children count, since widgets nested inside an element would shift the ranks.
    // Entry `nr` of a template, counted from 1, is at index nr - 1: the information's symbol,
    // entry 20, is at 19.
    static QList<QWidget*> elemente(QDialog* d) {
        return d->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    }

private slots:
    // The number of elements covers button, texts and symbols: 1 + 18 + 1 = 20 for the
    // information, 1 + 5 + 2 = 8 for the welcome, 1 + 13 + 1 = 15 for the terms.
    void vorlagen_data() {
        QTest::addColumn<int>("resId");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QPoint>("ok");
        QTest::newRow("Information")
            << 1 << "Information" << QSize(258, 226) << 20 << QPoint(80, 192);
        QTest::newRow("Willkommen")
            << 3 << "Telefontarife ab 1. Juli 1996" << QSize(194, 206) << 8 << QPoint(12, 176);
        QTest::newRow("Begriffe") << 4 << "Begriffe" << QSize(271, 204) << 15 << QPoint(96, 168);
    }
    void vorlagen() {
        QFETCH(int, resId);
        QFETCH(QString, titel);
        QFETCH(QSize, groesse);
        QFETCH(int, anzahl);
        QFETCH(QPoint, ok);
        oeffnen(resId, [&](QDialog* d) {
            QCOMPARE(d->windowTitle(), titel);
            QCOMPARE(d->size(), dialoggroesse(groesse.width(), groesse.height()));
            // Compared before first() is called: a wrong count leaves the lambda, so an empty list
            // is never accessed.
            QCOMPARE(elemente(d).size(), anzahl);
            auto* knopf = qobject_cast<QPushButton*>(elemente(d).first());
            QCOMPARE(knopf->text(), QString("OK"));
            // Being the default button is what lets Return close the dialog with OK, as
            // schliessen() tries out.
            QVERIFY(knopf->isDefault());
            QCOMPARE(knopf->pos(), dialogpunkt(ok.x(), ok.y()));
            QCOMPARE(d->focusWidget(), knopf);
        });
    }

    // Texts start at number 2 because the OK button is 1. The numbers left out at the end of each
    // template, such as 7 and 8 of the welcome, are symbols and are checked by symbole().
    void texte_data() {
        QTest::addColumn<int>("resId");
        QTest::addColumn<int>("nr");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("rechteck");
        // Names each row after template and entry, such as "1/02", so that a failure points at one
        // line of one dialog.
        const auto z = [](int resId, int nr, const char* text, int x, int y, int cx, int cy) {
            QTest::addRow("%d/%02d", resId, nr)
                << resId << nr << QString::fromUtf8(text) << QRect(x, y, cx, cy);
        };
        z(1, 2, "In der Tabelle sehen Sie jeweils eine Übersicht, wie teuer ein Gespräch zu ", 4, 8,
          252, 8);
        z(1, 3, "einer bestimmten Tageszeit in den verschiedene Regionen ist.", 4, 16, 228, 8);
        z(1, 4, "Mit Hilfe der 4 Knöpfe unterhalb der Tabelle können Sie bestimmen, an wel-", 4, 32,
          248, 8);
        z(1, 5, "chen Wochentagen Sie telefonieren wollen. Klicken Sie auf das Eingabefeld,", 4, 40,
          252, 8);
        z(1, 6,
          "daß sich neben \"Eingabe in Min.\" befindet, um dort die Gesprächsdauer in Minuten", 4,
          48, 252, 8);
        z(1, 7, "Minuten einzugeben. Jetzt wählen Sie die Region aus (siehe Begriffe-Schalter)", 4,
          56, 256, 8);
        z(1, 8, "und danach die Uhrzeit, zu der Sie telefonieren wollen. Der Preis wird dann unter",
          4, 64, 252, 8);
        z(1, 9, "unter Kosten ausgegeben.", 4, 72, 124, 8);
        z(1, 10, "Die Stoppuhr hat folgende Bedeutung:", 5, 88, 152, 8);
        z(1, 11,
          "Sie berechnet nach Drücken des Start-Schalters die anfallenden Gebühren in "
          "Abhängigkeit von d",
          4, 104, 252, 8);
        z(1, 12,
          "Abhängigkeit von der Länge der Zeit. Haben Sie beispielsweise 12 Minuten mit einem", 4,
          112, 248, 8);
        z(1, 13,
          "telefoniert und das Programm im Hintergrund laufen lassen, sehen Sie jetzt die "
          "Gesprächs-",
          4, 120, 252, 8);
        z(1, 14, "die Gesprächkosten und die Gesprächslänge.", 4, 128, 216, 8);
        z(1, 15, "Wollen Sie aber nicht länger, als eine gewisse Zeit telefonieren, geben Sie die",
          4, 136, 252, 8);
        z(1, 16, "die maximale Länge ihres Gesprächs wieder im Eingabefeld ein. Nach Überschreiten",
          4, 144, 248, 8);
        z(1, 17, "Überschreiten diese Limits, werden einige Warntöne ausgegeben. ", 5, 152, 244, 8);
        z(1, 18, "WICHTIG ist jedoch, daß bei diesen Aktionen das Programm STÄNDIG IM", 4, 160, 244,
          8);
        z(1, 19, "HINTERGRUND MITLÄUFT.", 5, 168, 248, 8);
        z(4, 2, "Was bedeutet eigentlich?", 20, 8, 95, 9);
        z(4, 3, "City", 18, 35, 20, 8);
        z(4, 4, "Hiermit ist der Ortsnetzbereich und Nahbereich bis 20 km,", 68, 35, 190, 8);
        z(4, 5, "im Grenz- und Küstenbereich bis 30 km gemeint.", 68, 45, 160, 8);
        z(4, 6, "Region 50", 18, 65, 40, 8);
        z(4, 7, "Das ist der Ortsnetzbereich in einem Umkreis von 50 km.", 68, 65, 190, 8);
        z(4, 8, "Region 200", 18, 85, 40, 8);
        z(4, 9, "Dazu zählen Ortznetzbereiche in einem Umkreis von 200", 68, 85, 190, 8);
        z(4, 10, "km. Verbindungen zwischen Berlin und Bonn zählen ", 68, 95, 170, 8);
        z(4, 11, "ebenfalls zu diesem Tarifbereich.", 68, 105, 130, 10);
        z(4, 12, "Fern", 18, 125, 16, 8);
        z(4, 13, "Hiermit sind die Ortsnetzbereiche, die mehr als 200 km", 68, 125, 180, 8);
        z(4, 14, "entfernt sind, gemeint.", 68, 135, 95, 8);
        z(3, 2, "Sie haben mit der Maus an der richtigen Stelle geklickt", 4, 28, 180, 8);
        z(3, 3, "und haben nun dieses wundervolle Programm gestartet.", 4, 36, 188, 8);
        z(3, 4, "Sie werden von diesem Programm wahrlich begeistert", 4, 44, 180, 8);
        z(3, 5, "sein. Es bringt Übersicht ins Tarifchaos der Telekom.", 4, 52, 184, 8);
        z(3, 6, "!!! Herzlichen Glückwunsch !!!", 44, 7, 102, 8);
    }
    void texte() {
        QFETCH(int, resId);
        QFETCH(int, nr);
        QFETCH(QString, text);
        QFETCH(QRect, rechteck);
        oeffnen(resId, [&](QDialog* d) {
            // The row's number counts from 1, the list from 0: row "4/14" reads index 13.
            auto* t = dynamic_cast<Textzeile*>(elemente(d).at(nr - 1));
            QVERIFY(t);
            QCOMPARE(t->text(), text);
            QCOMPARE(t->geometry(), QRect(dialogpunkt(rechteck.x(), rechteck.y()),
                                          dialoggroesse(rechteck.width(), rechteck.height())));
            // One line shows: the words from the start that fit the width.
            const QStringList zeilen = t->sichtbareZeilen();
            // text() keeps the whole string even where the box shows less of it, so the visible
            // part is checked separately: it must be one line and a beginning of the text.
            QCOMPARE(zeilen.size(), 1);
            QVERIFY(text.startsWith(zeilen.first()));
            // A first word wider than the box has no space to break at, so a line without a space
            // may exceed the width.
            QVERIFY(QFontMetrics(t->font()).horizontalAdvance(zeilen.first()) <= t->width() ||
                    !zeilen.first().contains(' '));
        });
    }

    // Symbols come last in each template, hence 20 and 15; the welcome has two, 7 on the left and
    // 8 on the right.
    void symbole_data() {
        QTest::addColumn<int>("resId");
        QTest::addColumn<int>("nr");
        QTest::addColumn<QPoint>("pos");
        QTest::newRow("Information") << 1 << 20 << QPoint(8, 200);
        QTest::newRow("Begriffe") << 4 << 15 << QPoint(8, 176);
        QTest::newRow("Willkommen links") << 3 << 7 << QPoint(4, 4);
        QTest::newRow("Willkommen rechts") << 3 << 8 << QPoint(172, 4);
    }
    void symbole() {
        QFETCH(int, resId);
        QFETCH(int, nr);
        QFETCH(QPoint, pos);
        oeffnen(resId, [&](QDialog* d) {
            QWidget* s = elemente(d).at(nr - 1);
            // The second cast keeps a text line from passing as a symbol, should it be a label as
            // well.
            QVERIFY(qobject_cast<QLabel*>(s) && !dynamic_cast<Textzeile*>(s));
            // Only the position is converted from dialog units. The size is 32 by 32 pixels
            // whatever the template's 18 by 20 units would give.
            QCOMPARE(s->geometry(), QRect(dialogpunkt(pos.x(), pos.y()), QSize(32, 32)));
        });
    }

    // Only the OK button and Return accept; Escape and closing the window reject, so a caller can
    // tell confirmation from dismissal.
    void schliessen_data() {
        QTest::addColumn<QString>("wie");
        QTest::addColumn<int>("ergebnis");
        QTest::newRow("OK") << "ok" << int(QDialog::Accepted);
        QTest::newRow("Eingabe") << "enter" << int(QDialog::Accepted);
        QTest::newRow("Escape") << "escape" << int(QDialog::Rejected);
        QTest::newRow("Systemmenue") << "close" << int(QDialog::Rejected);
    }
    void schliessen() {
        QFETCH(QString, wie);
        QFETCH(int, ergebnis);
        // Each way of closing is tried on all three templates, which makes 4 * 3 = 12 dialogs in
        // total.
        for (int resId : {1, 3, 4}) {
            const int r = oeffnen(resId, [&](QDialog* d) {
                if (wie == "ok") {
                    qobject_cast<QPushButton*>(elemente(d).first())->click();
                } else if (wie == "enter") {
                    // The key goes to the dialog, not to the button, so it works only through the
                    // default button.
                    QTest::keyClick(d, Qt::Key_Return);
                } else if (wie == "escape") {
                    QTest::keyClick(d, Qt::Key_Escape);
                } else {
                    // QDialog treats a close request as a rejection, so the result equals that of
                    // Escape.
                    d->close();
                }
            });
            QCOMPARE(r, ergebnis);
        }
    }

    // No callback is armed here: without a template Execute() has to return at once, as nothing
    // would close an open dialog. The -1 differs from both Rejected (0) and Accepted (1).
    void ohneVorlageKeinDialog() {
        QVERIFY(!dialogvorlagen::vorlage(99));
        TDialog d(nullptr, dialogvorlagen::vorlage(99));
        QCOMPARE(d.Execute(), -1);
    }
};

// Creates the QApplication and runs the private slots, feeding each one the rows of the slot named
// like it plus "_data". The moc file is included below because the Q_OBJECT class is defined in a
// source file.
QTEST_MAIN(DialogeTest)
#include "dialoge_test.moc"
