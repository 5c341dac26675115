/*
 * Runs the built command-line program as a process of its own and compares the bytes it writes,
 * its error text and its exit status with expected values. `initTestCase` settles the path first;
 * each `_data` slot then fills a table, and Qt Test calls the slot of the same name once for each
 * row. Rows go through `starte`, whose `Lauf` the slot judges; only `ausgabeNichtSchreibbar` sets
 * up its own process. A list reaches the program on standard input or as a file from `datei`.
 * Prices written out by hand count 12 Pfennig for each unit begun.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "erwartete_kosten.h"

// The real program on its command line: what it writes to standard output and standard error
// and the status it ends with.
struct Lauf {
    // Kept as raw bytes, not decoded text, because the list tests compare line ends, a byte order
    // mark and Windows-1252 letters exactly.
    QByteArray aus;
    QByteArray fehler;
    // Stays or becomes -1 when the program crashed, so a crash matches neither the expected 0 nor
    // the expected 1.
    int status = -1;
};

// A run that wrote `aus` and nothing on standard error, and ended with 0. Called last.
void gelungen(const Lauf& l, const QByteArray& aus) {
    // A failing QCOMPARE returns from this helper only, not from the slot that called it, so
    // checks placed after the call would still run. Standard error is compared first, so that a
    // refusal shows the program's own message instead of just missing output.
    QCOMPARE(l.fehler, QByteArray());
    QCOMPARE(l.aus, aus);
    QCOMPARE(l.status, 0);
}

class TelefonkostenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void einAnruf_data();
    void einAnruf();
    void alleAnrufeAlsListe();
    void vorTarifbeginn_data();
    void vorTarifbeginn();
    void liste_data();
    void liste();
    void listeVonDerStandardeingabe();
    void zehntausendAnrufe();
    void falscheEingabe_data();
    void falscheEingabe();
    void hilfeUndVersion_data();
    void hilfeUndVersion();
    void ausgabeNichtSchreibbar_data();
    void ausgabeNichtSchreibbar();

private:
    Lauf starte(const QStringList& argumente, const QByteArray& eingabe = {});
    // The path of a file of the test holding `inhalt`.
    QString datei(const QByteArray& inhalt);

    // Set once in `initTestCase` and only read afterwards.
    QString programm;
    // Removed with everything in it when the test object is destroyed, so the list files need no
    // clean-up.
    QTemporaryDir ordner;
    // Counts the list files written so far and makes their names distinct across all slots and
    // rows.
    int dateien = 0;
};

// Qt Test runs this before the other slots and skips them all if it fails, so a wrong path shows
// up as one failure here rather than in every row.
void TelefonkostenTest::initTestCase() {
    // The macro has to expand to a string literal with the program's path in UTF-8; it is defined
    // outside this source.
    programm = QString::fromUtf8(TG_TELEFONKOSTEN);
    QVERIFY2(QFileInfo::exists(programm), qPrintable(programm));
    QVERIFY(ordner.isValid());
}

// Runs the program once to its end and collects what it left. Trouble with the process itself ends
// the whole test program through qFatal, so callers get a `Lauf` only from a run that started and
// finished.
Lauf TelefonkostenTest::starte(const QStringList& argumente, const QByteArray& eingabe) {
    QProcess p;
    // Under Wine, on a busy machine, the system now and then refuses to make a process at all;
    // that says nothing of the program, which is then started again.
    for (int versuch = 1;; ++versuch) {
        p.start(programm, argumente);
        if (p.waitForStarted()) {
            break;
        }
        // Only a refused start is tried again, three attempts in all. Another error, such as a
        // timeout while starting, is fatal at once, since a process might then already exist.
        if (p.error() != QProcess::FailedToStart || versuch == 3) {
            qFatal("%s does not start: %s", qPrintable(programm), qPrintable(p.errorString()));
        }
    }
    p.write(eingabe);
    // The end of input has to be signalled even when `eingabe` is empty: a program reading its
    // list from standard input would otherwise wait for more until the timeout. The bytes just
    // written are still delivered before the channel closes.
    p.closeWriteChannel();
    // One minute is the limit for a whole run, including the list of 10 000 calls. While waiting,
    // QProcess keeps taking in output, so a long list cannot block the program on a full pipe.
    if (!p.waitForFinished(60000)) {
        qFatal("%s does not end", qPrintable(programm));
    }
    // The exit code means something only after a normal end, hence the check of the exit status
    // before it is used.
    return {p.readAllStandardOutput(), p.readAllStandardError(),
            p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1};
}

QString TelefonkostenTest::datei(const QByteArray& inhalt) {
    // The counter is raised before use, giving liste1.csv, liste2.csv and so on; no earlier file
    // is overwritten.
    const QString pfad = ordner.filePath(QString("liste%1.csv").arg(++dateien));
    QFile f(pfad);
    // Opened without the Text flag, so that "\n" is not turned into "\r\n" on Windows and the
    // program reads exactly the bytes of the row. `f` closes when the function returns, before the
    // caller starts the program.
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size()) {
        qFatal("cannot write %s", qPrintable(pfad));
    }
    return pfad;
}

void TelefonkostenTest::einAnruf_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QByteArray>("kosten");

    for (const erwartet::Fenster& f : erwartet::fenster) {
        for (int z = 0; z < 4; ++z) {
            // 0 covers a call without any unit and 545 is the longest duration accepted;
            // `falscheEingabe_data` has 546 refused.
            for (int m : {0, 30, 545}) {
                const QString zeit = QString::number(f.zeit);
                // addRow formats the name from the values, so a failure names its combination. The
                // expected price is computed from m * 60 seconds with the same table entry that
                // supplies the options.
                QTest::addRow("%s %s %s %d min", f.tagesart, f.label,
                              qPrintable(erwartet::zonen[z]), m)
                    << QStringList{"--tagesart", f.tagesart,        "--zeit",
                                   zeit,         "--zone",          erwartet::zonen[z],
                                   "--minuten",  QString::number(m)}
                    << (erwartet::betrag(erwartet::pfennig(m * 60, f.zehntel[z])) + " DM\n")
                           .toUtf8();
            }
        }
    }
    // Takes the amount without its unit and appends the " DM\n" that the program prints for a
    // single call. For example, 30 minutes at 13 s are 1800 / 13 = 138.5, so 139 units begun, and
    // 139 * 12 Pfennig make 16,68.
    const auto zeile = [](const char* name, const QStringList& argumente, const char* kosten) {
        QTest::newRow(name) << argumente << QByteArray(kosten) + " DM\n";
    };
    // The zone as its button names it, the options with their values after "=".
    zeile("Region 200",
          {"--tagesart", "werktage", "--zeit", "1", "--zone", "Region 200", "--minuten", "30"},
          "16,68");
    // Upper and lower case make no difference in a zone's name. The price stands for 70 units.
    zeile("REGION 50",
          {"--tagesart", "werktage", "--zeit", "1", "--zone", "REGION 50", "--minuten", "30"},
          "8,40");
    zeile("mit =", {"--tagesart=jahresende", "--zeit=4", "--zone=region50", "--minuten=30"},
          "3,60");
    zeile("andere Reihenfolge",
          {"--minuten", "30", "--zone", "fern", "--zeit", "2", "--tagesart", "feiertage"}, "6,00");

    // Seconds, as the stopwatch prices them.
    const auto sekunden = [&zeile](const char* name, const char* zeit, const char* zone,
                                   const char* s, const char* kosten) {
        zeile(name, {"--tagesart", "werktage", "--zeit", zeit, "--zone", zone, "--sekunden", s},
              kosten);
    };
    // No second means no unit begun and so no charge, while the next row shows that a single
    // second already costs a full unit.
    sekunden("0 s", "1", "city", "0", "0,00");
    sekunden("1 s", "1", "city", "1", "0,12");
    // These two rows fix the edge of a unit: 90 s fill exactly one, and second 91 begins another.
    sekunden("90 s bei 90 s", "1", "city", "90", "0,12");
    sekunden("91 s bei 90 s", "1", "city", "91", "0,24");
    sekunden("1800 s bei 13 s", "1", "region200", "1800", "16,68");
    // A unit of 22,5 s does not fit into whole seconds: 45 s are exactly two units, and 46 s begin
    // the third. Rounding the unit to 22 or 23 s would fail one of the two rows.
    sekunden("45 s bei 22,5 s", "3", "region200", "45", "0,24");
    sekunden("46 s bei 22,5 s", "3", "region200", "46", "0,36");
    // The largest count of units whose Pfennig stay exact: 1 398 101 units.
    sekunden("Grenze bei 12 s", "1", "fern", "16777212", "167772,12");
    // 1 398 101 units of 22,5 s last 31457272,5 s, so the last whole second inside them is
    // 31457272. All three limits end at the same amount, 1 398 101 * 12 Pfennig.
    sekunden("Grenze bei 22,5 s", "3", "region200", "31457272", "167772,12");
    sekunden("Grenze bei 240 s", "5", "city", "335544240", "167772,12");

    // The start instead of the day type and time window.
    const auto beginn = [&zeile](const char* name, const char* b, const char* zone,
                                 const char* minuten, const char* kosten) {
        zeile(name, {"--beginn", b, "--zone", zone, "--minuten", minuten}, kosten);
    };
    // Holidays, Freizeit at Fern: 36 s.
    beginn("ISO", "1996-12-24T10:00", "fern", "10", "2,04");
    // The same moment in other notations has to give the same price: 600 s at 36 s are 17 units
    // begun, 2,04.
    beginn("deutsch", "24.12.1996 10:00", "fern", "10", "2,04");
    beginn("ISO mit Leerzeichen", "1996-12-24 10:00", "fern", "10", "2,04");
    beginn("deutsch mit Sekunden", "24.12.1996 10:00:30", "fern", "10", "2,04");
    // 31.12. is a weekday: "1) 9-12 Uhr", Region 200 at 13 s.
    beginn("Silvester 9 Uhr", "31.12.1996 9:00", "region200", "30", "16,68");
    // 27.12.1996 is a Friday: "2) 9-18 Uhr", Region 200 at 36 s.
    beginn("zwischen den Jahren", "1996-12-27T09:00", "region200", "30", "6,00");
    // Saturday 22:00 is "2) 21-5 Uhr", Fern at 30 s.
    beginn("Samstag 22 Uhr", "1996-12-28T22:00", "fern", "30", "7,20");
    // The window at the start prices the whole call: 8:59 on a weekday is "6) 5-9 Uhr".
    beginn("Beginn vor 9 Uhr", "1996-07-01T08:59", "region200", "30", "9,60");
}

void TelefonkostenTest::einAnruf() {
    QFETCH(QStringList, argumente);
    QFETCH(QByteArray, kosten);
    const Lauf l = starte(argumente);
    gelungen(l, kosten);
}

void TelefonkostenTest::alleAnrufeAlsListe() {
    // Every day type, time window and zone at every duration, in one list.
    QByteArray liste = "tagesart;zeit;zone;minuten\n";
    // The program repeats each row as it was given and adds the column kosten, so input and
    // expectation grow from the same `zeile`.
    QByteArray erwartung = "tagesart;zeit;zone;minuten;kosten\n";
    // Added up in whole Pfennig and formatted only once at the end, so no rounding can creep into
    // the sum.
    std::int64_t summe = 0;
    for (const erwartet::Fenster& f : erwartet::fenster) {
        for (int z = 0; z < 4; ++z) {
            for (int m : erwartet::minuten) {
                // The zones are written here as the buttons name them, whereas `einAnruf_data`
                // uses the names in `erwartet::zonen`; both spellings get run over the whole
                // table.
                const QByteArray zeile = QString("%1;%2;%3;%4")
                                             .arg(f.tagesart)
                                             .arg(f.zeit)
                                             .arg(erwartet::zonenKnoepfe[z])
                                             .arg(m)
                                             .toUtf8();
                const std::int64_t pf = erwartet::pfennig(m * 60, f.zehntel[z]);
                summe += pf;
                liste += zeile + "\n";
                erwartung += zeile + ";" + erwartet::betrag(pf).toUtf8() + "\n";
            }
        }
    }
    // The sum's label goes into the first column and the amount into the last, with empty fields
    // between: four separators for five columns.
    erwartung += "summe;;;;" + erwartet::betrag(summe).toUtf8() + "\n";
    const Lauf l = starte({"--liste", datei(liste)});
    gelungen(l, erwartung);
}

void TelefonkostenTest::vorTarifbeginn_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QByteArray>("liste");
    QTest::addColumn<QByteArray>("aus");
    QTest::addColumn<QByteArray>("warnung");

    // 30.6.1996 was a Sunday: Freizeit, City at 150 s.
    QTest::newRow("ein Anruf") << QStringList{"--beginn", "30.06.1996 10:00", "--zone",
                                              "city",     "--minuten",        "3"}
                               << QByteArray() << QByteArray("0,24 DM\n")
                               << QByteArray("30.06.1996");
    QTest::newRow("Liste") << QStringList{"--liste", "-"}
                           << QByteArray("beginn;zone;minuten\n1996-07-01T10:00;city;3\n"
                                         "1995-12-31T10:00;city;3\n")
                           << QByteArray(
                                  "beginn;zone;minuten;kosten\n1996-07-01T10:00;city;3;0,24\n"
                                  "1995-12-31T10:00;city;3;0,24\nsumme;;;0,48\n")
                           << QByteArray("Zeile 3: Warnung: am 31.12.1995");
}

void TelefonkostenTest::vorTarifbeginn() {
    QFETCH(QStringList, argumente);
    QFETCH(QByteArray, liste);
    QFETCH(QByteArray, aus);
    QFETCH(QByteArray, warnung);
    const Lauf l = starte(argumente, liste);
    // `gelungen` does not fit here because it demands an empty standard error; a warning leaves
    // the price and the status 0 as they are.
    QCOMPARE(l.aus, aus);
    QCOMPARE(l.status, 0);
    // Exactly one line break, which the next check places at the end, means exactly one warning.
    QCOMPARE(l.fehler.count('\n'), 1);
    QVERIFY2(l.fehler.endsWith('\n'), l.fehler.constData());
    QVERIFY2(l.fehler.contains(warnung), l.fehler.constData());
    QVERIFY2(l.fehler.contains("1. Juli 1996"), l.fehler.constData());
}

void TelefonkostenTest::liste_data() {
    QTest::addColumn<QByteArray>("liste");
    QTest::addColumn<QStringList>("schalter");
    QTest::addColumn<QByteArray>("aus");

    const QStringList keine;
    // Columns are found by name, and unknown ones such as Notiz pass through unchanged, even when
    // empty. The sum is 16,68 + 2,04 = 18,72, and its label stands in the first column whatever
    // that column is called.
    QTest::newRow("Spalten in anderer Reihenfolge, andere bleiben")
        << QByteArray("Name;minuten;zone;Notiz;zeit;tagesart\nOma;30;Region 200;;1;werktage\n"
                      "Bank;10;fern;Rückruf;2;feiertage\n")
        << keine
        << QByteArray("Name;minuten;zone;Notiz;zeit;tagesart;kosten\n"
                      "Oma;30;Region 200;;1;werktage;16,68\n"
                      "Bank;10;fern;Rückruf;2;feiertage;2,04\nsumme;;;;;;18,72\n");
    QTest::newRow("ohne Summe") << QByteArray("zone;tagesart;zeit;minuten\nfern;feiertage;2;30\n")
                                << QStringList{"--ohne-summe"}
                                << QByteArray("zone;tagesart;zeit;minuten;kosten\n"
                                              "fern;feiertage;2;30;6,00\n");
    // The line end of the input is carried over to the added sum line as well.
    QTest::newRow("CRLF") << QByteArray("zone;tagesart;zeit;sekunden\r\nfern;feiertage;2;1800\r\n")
                          << keine
                          << QByteArray("zone;tagesart;zeit;sekunden;kosten\r\n"
                                        "fern;feiertage;2;1800;6,00\r\nsumme;;;;6,00\r\n");
    // The output ends its last call with a line break even though the input did not; otherwise the
    // sum would run into that line.
    QTest::newRow("ohne letztes Zeilenende")
        << QByteArray("zone;tagesart;zeit;minuten\nfern;feiertage;2;30") << keine
        << QByteArray("zone;tagesart;zeit;minuten;kosten\nfern;feiertage;2;30;6,00\n"
                      "summe;;;;6,00\n");
    // The byte order mark has to stay in front of the output and must not become part of the first
    // column's name.
    QTest::newRow("UTF-8 mit BOM")
        << QByteArray("\xEF\xBB\xBFNotiz;beginn;zone;minuten\nGrüße;24.12.1996 10:00;fern;10\n")
        << keine
        << QByteArray("\xEF\xBB\xBFNotiz;beginn;zone;minuten;kosten\n"
                      "Grüße;24.12.1996 10:00;fern;10;2,04\nsumme;;;;2,04\n");
    // The bytes come back in the encoding they arrived in. The e is written as \x65 because a
    // plain e after \xDF would be read as a further hex digit of that escape.
    QTest::newRow("Windows-1252")
        << QByteArray(
               "Notiz;beginn;zone;minuten\r\nGr\xFC\xDF\x65 \x80;24.12.1996 10:00;fern;10\r\n")
        << keine
        << QByteArray("Notiz;beginn;zone;minuten;kosten\r\n"
                      "Gr\xFC\xDF\x65 \x80;24.12.1996 10:00;fern;10;2,04\r\nsumme;;;;2,04\r\n");
    // Quotes come back as they were written, but count for nothing when a value is looked up:
    // "fern" in quotes is the zone fern, and blanks around Region 200 are ignored. Doubled quotes,
    // a separator and a line break inside a field must not split it.
    QTest::newRow("Anführungszeichen")
        << QByteArray("\"Notiz\";\"zone\";tagesart;zeit;minuten\n"
                      "\"sagte \"\"ja\"\"; dann\nauflegen\";\"fern\";feiertage;2;30\n"
                      "\"\";\" Region 200 \";werktage;\"1\";30\n")
        << keine
        << QByteArray("\"Notiz\";\"zone\";tagesart;zeit;minuten;kosten\n"
                      "\"sagte \"\"ja\"\"; dann\nauflegen\";\"fern\";feiertage;2;30;6,00\n"
                      "\"\";\" Region 200 \";werktage;\"1\";30;16,68\nsumme;;;;;22,68\n");
    QTest::newRow("leere Zeilen fallen weg")
        << QByteArray("zone;tagesart;zeit;minuten\n\nfern;feiertage;2;30\n\n") << keine
        << QByteArray("zone;tagesart;zeit;minuten;kosten\nfern;feiertage;2;30;6,00\n"
                      "summe;;;;6,00\n");
    // A list without calls is valid and sums to 0,00; `falscheEingabe_data` shows that a wholly
    // empty one is not.
    QTest::newRow("nur die Kopfzeile") << QByteArray("zone;beginn;sekunden\n") << keine
                                       << QByteArray("zone;beginn;sekunden;kosten\nsumme;;;0,00\n");
}

void TelefonkostenTest::liste() {
    QFETCH(QByteArray, liste);
    QFETCH(QStringList, schalter);
    QFETCH(QByteArray, aus);
    const Lauf l = starte(QStringList{"--liste", datei(liste)} + schalter);
    gelungen(l, aus);
}

void TelefonkostenTest::listeVonDerStandardeingabe() {
    const Lauf l = starte({"--liste", "-"}, "zone;tagesart;zeit;minuten\nfern;feiertage;2;30\n");
    gelungen(l, "zone;tagesart;zeit;minuten;kosten\nfern;feiertage;2;30;6,00\nsumme;;;;6,00\n");
}

void TelefonkostenTest::zehntausendAnrufe() {
    // 10 000 calls of 30 minutes, alternating 16,68 DM and 6,00 DM: 5000 of each.
    QByteArray liste = "tagesart;zeit;zone;minuten\n";
    for (int i = 0; i < 5000; ++i) {
        liste += "werktage;1;region200;30\nfeiertage;2;fern;30\n";
    }
    const Lauf l = starte({"--liste", datei(liste)});
    QCOMPARE(l.fehler, QByteArray());
    QCOMPARE(l.status, 0);
    // The header, 10 000 calls and the sum make 10 002 lines.
    QCOMPARE(l.aus.count('\n'), 10002);
    // 5000 * (1668 + 600) Pfennig are 11 340 000 Pfennig. The leading line break makes sure that
    // the sum starts a line of its own, and the amount has no thousands separator.
    QVERIFY(l.aus.endsWith("\nsumme;;;;113400,00\n"));
}

// Each `meldung` is only a part of the expected message, so wording around it may change.
// `falscheEingabe` checks the rest that all refusals share.
void TelefonkostenTest::falscheEingabe_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QByteArray>("liste");
    QTest::addColumn<QString>("meldung");

    // Together `w1`, `z` and `m` make a complete, valid call. The rows leave out, add or replace a
    // piece, so that the refusal can be put down to that one change.
    const QStringList w1 = {"--tagesart", "werktage", "--zeit", "1"};
    const QStringList z = {"--zone", "fern"};
    const QStringList m = {"--minuten", "30"};
    const auto zeile = [](const char* name, const QStringList& a, const char* meldung) {
        QTest::newRow(name) << a << QByteArray() << QString::fromUtf8(meldung);
    };
    zeile("keine Option", {}, "--beginn oder --tagesart und --zeit fehlt");
    zeile("unbekannte Option", w1 + z + m + QStringList{"--tarif", "x"}, "\"--tarif\"");
    zeile("Argument ohne Option", w1 + z + m + QStringList{"fern"}, "\"fern\"");
    zeile("Wert fehlt", w1 + z + QStringList{"--minuten"}, "--minuten fehlt ihr Wert");
    zeile("zweimal", w1 + z + m + QStringList{"--zone", "city"}, "--zone ist zweimal");
    zeile("Zone fehlt", w1 + m, "--zone fehlt");
    zeile("Dauer fehlt", w1 + z, "--minuten oder --sekunden fehlt");
    zeile("Zeit fehlt", QStringList{"--tagesart", "werktage"} + z + m, "--zeit fehlt");
    zeile("Tagesart fehlt", QStringList{"--zeit", "1"} + z + m, "--tagesart fehlt");
    zeile("beginn und tagesart", w1 + z + m + QStringList{"--beginn", "1996-12-24T10:00"},
          "--beginn und --tagesart");
    zeile("beginn und zeit", QStringList{"--beginn", "1996-12-24T10:00", "--zeit", "1"} + z + m,
          "--beginn und --zeit");
    zeile("minuten und sekunden", w1 + z + m + QStringList{"--sekunden", "60"},
          "--minuten und --sekunden");
    zeile("liste und zone", QStringList{"--liste", "-"} + z, "--liste und --zone");
    zeile("ohne-summe ohne liste", w1 + z + m + QStringList{"--ohne-summe"}, "--ohne-summe");
    zeile("unbekannte Zone", w1 + m + QStringList{"--zone", "Region 300"}, "\"Region 300\"");
    zeile("leere Zone", w1 + m + QStringList{"--zone", ""}, "--zone ist leer");
    zeile("unbekannte Tagesart", QStringList{"--tagesart", "sonntag", "--zeit", "1"} + z + m,
          "\"sonntag\"");
    // The highest window depends on the day type: 6 is valid on weekdays but refused for
    // jahresende, and 3 is refused at the weekend.
    zeile("Zeitfenster 7 an Werktagen",
          QStringList{"--tagesart", "werktage", "--zeit", "7"} + z + m, "Zeitfenster \"7\"");
    zeile("Zeitfenster 3 am Wochenende",
          QStringList{"--tagesart", "wochenende", "--zeit", "3"} + z + m, "Zeitfenster \"3\"");
    zeile("Zeitfenster 6 zwischen den Jahren",
          QStringList{"--tagesart", "jahresende", "--zeit", "6"} + z + m, "Zeitfenster \"6\"");
    zeile("Zeitfenster 0", QStringList{"--tagesart", "werktage", "--zeit", "0"} + z + m,
          "Zeitfenster \"0\"");
    zeile("546 Minuten", w1 + z + QStringList{"--minuten", "546"}, "Minuten \"546\"");
    zeile("-1 Minuten", w1 + z + QStringList{"--minuten", "-1"}, "Minuten \"-1\"");
    zeile("12,5 Minuten", w1 + z + QStringList{"--minuten", "12,5"}, "Minuten \"12,5\"");
    zeile("12abc Minuten", w1 + z + QStringList{"--minuten", "12abc"}, "Minuten \"12abc\"");
    zeile("riesige Minuten", w1 + z + QStringList{"--minuten", "99999999999999999999999"},
          "Minuten \"99999999999999999999999\"");
    // One second more than the row "Grenze bei 12 s" in `einAnruf_data` still accepts, with the
    // same window and zone.
    zeile("Sekunden über der Grenze", w1 + QStringList{"--zone", "fern", "--sekunden", "16777213"},
          "Sekunden \"16777213\"");
    zeile("riesige Sekunden", w1 + z + QStringList{"--sekunden", "99999999999999999999999"},
          "Sekunden \"99999999999999999999999\"");
    zeile("Sekunden keine Zahl", w1 + z + QStringList{"--sekunden", "1e3"}, "Sekunden \"1e3\"");
    zeile("30. Februar", QStringList{"--beginn", "1996-02-30T10:00"} + z + m,
          "\"1996-02-30T10:00\": diesen Tag gibt es nicht");
    // 29 February exists in 1996 but not in 1997, so the check of the day has to take the year
    // into account.
    zeile("29.2.1997", QStringList{"--beginn", "29.02.1997 10:00"} + z + m,
          "\"29.02.1997 10:00\": diesen Tag gibt es nicht");
    zeile("Monat 13", QStringList{"--beginn", "1996-13-01T10:00"} + z + m,
          "\"1996-13-01T10:00\": diesen Tag");
    zeile("25 Uhr", QStringList{"--beginn", "1996-12-24T25:00"} + z + m,
          "\"1996-12-24T25:00\": diese Uhrzeit gibt es nicht");
    zeile("10:60", QStringList{"--beginn", "24.12.1996 10:60"} + z + m,
          "\"24.12.1996 10:60\": diese Uhrzeit");
    zeile("keine Uhrzeit", QStringList{"--beginn", "24.12.1996"} + z + m, "\"24.12.1996\"");
    zeile("Unsinn", QStringList{"--beginn", "morgen"} + z + m, "\"morgen\"");
    zeile("Datei fehlt", QStringList{"--liste", "/gibt/es/nicht.csv"},
          "\"/gibt/es/nicht.csv\" kann nicht gelesen werden");

    // Inside this function the name hides the slot `liste`. The list goes in through standard
    // input, so no file is written for these rows.
    const auto liste = [](const char* name, const QByteArray& inhalt, const char* meldung) {
        QTest::newRow(name) << QStringList{"--liste", "-"} << inhalt << QString::fromUtf8(meldung);
    };
    liste("leere Liste", "", "Zeile 1: die Kopfzeile fehlt");
    liste("Spalte zone fehlt", "tagesart;zeit;minuten\nwerktage;1;30\n",
          "Zeile 1: Spalte zone fehlt");
    liste("Spalte Dauer fehlt", "tagesart;zeit;zone\nwerktage;1;fern\n",
          "Zeile 1: Spalte minuten oder Spalte sekunden fehlt");
    // The list ends after its header, so the conflict has to be noticed from the column names
    // alone, before any call is read.
    liste("beginn und tagesart", "beginn;tagesart;zeit;zone;minuten\n",
          "Zeile 1: Spalte beginn und Spalte tagesart");
    liste("minuten und sekunden", "tagesart;zeit;zone;minuten;sekunden\n",
          "Zeile 1: Spalte minuten und Spalte sekunden");
    liste("Spalte doppelt", "tagesart;zeit;zone;minuten;zone\n",
          "Zeile 1: die Spalte zone gibt es zweimal");
    liste("Spalte kosten", "tagesart;zeit;zone;minuten;kosten\n", "Zeile 1: die Spalte kosten");
    liste("zu wenige Felder", "tagesart;zeit;zone;minuten\nwerktage;1;fern;30\nwerktage;1;fern\n",
          "Zeile 3: 3 Felder statt 4");
    liste("zu viele Felder", "tagesart;zeit;zone;minuten\nwerktage;1;fern;30;x\n",
          "Zeile 2: 5 Felder statt 4");
    liste("leeres Feld", "tagesart;zeit;zone;minuten\nwerktage;1;;30\n",
          "Zeile 2: das Feld der Spalte zone ist leer");
    liste("unbekannte Zone", "tagesart;zeit;zone;minuten\nwerktage;1;fern;30\nwerktage;1;Mond;30\n",
          "Zeile 3: unbekannte Zone \"Mond\"");
    // The message is in UTF-8 although the list is not, so the quoted value has to be converted.
    // As above, the d is written as \x64 to end the escape before it.
    liste("Zone in Windows-1252", "tagesart;zeit;zone;minuten\nwerktage;1;S\xFC\x64;30\n",
          "Zeile 2: unbekannte Zone \"Süd\"");
    liste("Zeitfenster", "tagesart;zeit;zone;minuten\nfeiertage;3;fern;30\n",
          "Zeile 2: Zeitfenster \"3\"");
    liste("Minuten", "tagesart;zeit;zone;minuten\nwerktage;1;fern;546\n",
          "Zeile 2: Minuten \"546\"");
    liste("Sekunden", "tagesart;zeit;zone;sekunden\nwerktage;1;fern;16777213\n",
          "Zeile 2: Sekunden \"16777213\"");
    liste("Datum", "beginn;zone;minuten\n1996-02-30T10:00;fern;30\n",
          "Zeile 2: Beginn \"1996-02-30T10:00\"");
    liste("Zeile nach mehrzeiligem Feld",
          "Notiz;tagesart;zeit;zone;minuten\n\"a\nb\";werktage;1;fern;30\nx;werktage;9;fern;30\n",
          "Zeile 4: Zeitfenster \"9\"");
    // The open quote swallows everything to the end of the input; the line reported is the one
    // where it began.
    liste("Anführungszeichen offen", "tagesart;zeit;zone;minuten\n\"werktage;1;fern;30\n",
          "Zeile 2: ein Anführungszeichen wird nicht geschlossen");
    liste("Text nach Anführungszeichen", "tagesart;zeit;zone;minuten\n\"werktage\"x;1;fern;30\n",
          "Zeile 2: nach dem schließenden Anführungszeichen");
}

void TelefonkostenTest::falscheEingabe() {
    QFETCH(QStringList, argumente);
    QFETCH(QByteArray, liste);
    QFETCH(QString, meldung);
    const Lauf l = starte(argumente, liste);
    QCOMPARE(l.aus, QByteArray());
    QCOMPARE(l.status, 1);
    const QString fehler = QString::fromUtf8(l.fehler);
    QVERIFY2(fehler.startsWith("telefonkosten: "), qPrintable(fehler));
    // One message in one line, even where several things could be complained about.
    QVERIFY2(fehler.endsWith('\n') && fehler.count('\n') == 1, qPrintable(fehler));
    QVERIFY2(fehler.contains(meldung), qPrintable(fehler));
}

void TelefonkostenTest::hilfeUndVersion_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("anfang");

    // A plain literal fits the QString column because Qt Test stores it as a QString; QByteArray
    // columns need the explicit conversion seen in the other tables.
    QTest::newRow("--help") << QStringList{"--help"} << "Aufruf: telefonkosten ";
    QTest::newRow("-h") << QStringList{"-h"} << "Aufruf: telefonkosten ";
    // TG_VERSION has to be a string literal to be joined with its neighbours. The line break after
    // it ensures that nothing follows the version on that line.
    QTest::newRow("--version") << QStringList{"--version"} << "telefonkosten " TG_VERSION "\n";
    QTest::newRow("-v") << QStringList{"-v"} << "telefonkosten " TG_VERSION "\n";
}

void TelefonkostenTest::hilfeUndVersion() {
    QFETCH(QStringList, argumente);
    QFETCH(QString, anfang);
    const Lauf l = starte(argumente);
    QCOMPARE(l.fehler, QByteArray());
    QCOMPARE(l.status, 0);
    const QString aus = QString::fromUtf8(l.aus);
    QVERIFY2(aus.startsWith(anfang), qPrintable(aus));
    // Only the two help rows go on; for the version the beginning is enough.
    if (argumente.front().startsWith("-h") || argumente.front() == "--help") {
        // The help tells of every option and of the holidays that count.
        for (const char* text :
             {"--tagesart", "--zeit", "--zone", "--minuten", "--sekunden", "--beginn", "--liste",
              "--ohne-summe", "--version", "andere Feiertage werden nach ihrem Wochentag"}) {
            QVERIFY2(aus.contains(QString::fromUtf8(text)), text);
        }
    }
}

void TelefonkostenTest::ausgabeNichtSchreibbar_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::newRow("ein Anruf") << QStringList{"--tagesart", "werktage", "--zeit",    "1",
                                              "--zone",     "fern",     "--minuten", "30"};
    QTest::newRow("Liste") << QStringList{"--liste", "-"};
    QTest::newRow("Hilfe") << QStringList{"--help"};
}

void TelefonkostenTest::ausgabeNichtSchreibbar() {
#ifndef Q_OS_LINUX
    QSKIP("a full disk is made with Linux's /dev/full");
#else
    QFETCH(QStringList, argumente);
    QProcess p;
    // Writing to /dev/full fails as on a full disk. `starte` cannot be used because it collects
    // standard output itself.
    p.setStandardOutputFile("/dev/full");
    p.start(programm, argumente);
    QVERIFY(p.waitForStarted());
    // Written for all rows, though only the row "Liste" names standard input as its source.
    p.write("zone;tagesart;zeit;minuten\nfern;feiertage;2;30\n");
    p.closeWriteChannel();
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    // Output that cannot be written has to end as an error, even for the help, instead of being
    // lost with status 0.
    QCOMPARE(p.exitCode(), 1);
    const QByteArray fehler = p.readAllStandardError();
    QVERIFY2(fehler.contains("die Ausgabe kann nicht geschrieben werden"), fehler.constData());
#endif
}

// Makes a main function with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TelefonkostenTest)
#include "telefonkosten_test.moc"
