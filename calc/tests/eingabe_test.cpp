/*
 * Checks how eingabe::wieAtol reads a number from raw bytes. QtTest runs wieAtol_data first, then
 * wieAtol once per row, and QFETCH finds each column by the name and type given to addColumn. The
 * rows fix the rules: leading white space and a single sign are skipped, digits count up to the
 * first other byte, text with no digit there gives 0, and values beyond 32 bits stop at the nearer
 * limit.
 */
#include <QtTest>

#include <limits>
#include <string>

#include "eingabe.h"

class EingabeTest : public QObject {
    Q_OBJECT

private slots:
    void wieAtol_data();
    void wieAtol();
};

void EingabeTest::wieAtol_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("zahl");

    // Taken from int32_t and not from long, whose width differs between platforms.
    const qint64 groesste = std::numeric_limits<std::int32_t>::max();
    const qint64 kleinste = std::numeric_limits<std::int32_t>::min();

    QTest::newRow("empty") << QByteArray("") << qint64{0};
    QTest::newRow("letters") << QByteArray("abc") << qint64{0};
    QTest::newRow("one blank") << QByteArray(" ") << qint64{0};
    QTest::newRow("plain") << QByteArray("30") << qint64{30};
    QTest::newRow("digits then letters") << QByteArray("12abc") << qint64{12};
    QTest::newRow("decimal point") << QByteArray("12.9") << qint64{12};
    QTest::newRow("leading white space") << QByteArray(" \t\n\v\f\r7") << qint64{7};
    QTest::newRow("plus sign") << QByteArray("+17") << qint64{17};
    QTest::newRow("minus sign") << QByteArray("-5") << qint64{-5};
    QTest::newRow("minus zero") << QByteArray("-0") << qint64{0};
    QTest::newRow("sign alone") << QByteArray("-") << qint64{0};
    QTest::newRow("two signs") << QByteArray("+-3") << qint64{0};
    QTest::newRow("blank after sign") << QByteArray("- 3") << qint64{0};
    QTest::newRow("leading zeros") << QByteArray("0000545") << qint64{545};
    QTest::newRow("largest long") << QByteArray("2147483647") << groesste;
    QTest::newRow("one past largest") << QByteArray("2147483648") << groesste;
    QTest::newRow("smallest long") << QByteArray("-2147483648") << kleinste;
    QTest::newRow("one past smallest") << QByteArray("-2147483649") << kleinste;
    QTest::newRow("beyond 64 bits") << QByteArray("99999999999999999999999999") << groesste;
    QTest::newRow("thousands of digits") << QByteArray(5000, '9') << groesste;
    QTest::newRow("thousands of negative digits") << ("-" + QByteArray(5000, '7')) << kleinste;
    // The literal is split because a hex escape swallows every hex digit after it, so "\xa4" and
    // "5" must not touch.
    QTest::newRow("non-ascii first") << QByteArray("\xc3\xa4"
                                                   "5")
                                     << qint64{0};
    QTest::newRow("non-ascii after digits") << QByteArray("5\xe2\x82\xac") << qint64{5};
    QTest::newRow("control characters") << QByteArray("\x01\x02"
                                                      "9")
                                        << qint64{0};
    // The explicit length 3 keeps the zero byte and the 9 in the array; without it the text would
    // end after the 4.
    QTest::newRow("embedded zero byte") << QByteArray("4\0"
                                                      "9",
                                                      3)
                                        << qint64{4};
}

void EingabeTest::wieAtol() {
    QFETCH(QByteArray, text);
    QFETCH(qint64, zahl);
    // Built from pointer and size, so bytes behind an embedded zero reach the function too.
    QCOMPARE(qint64{eingabe::wieAtol(
                 std::string_view(text.constData(), static_cast<std::size_t>(text.size())))},
             zahl);
}

QTEST_APPLESS_MAIN(EingabeTest)
#include "eingabe_test.moc"
