#include <QtTest>

#include <algorithm>
#include <climits>

#include "dateiformate.h"
#include "dibleser.h"
#include "programmsymbol.h"
#include "ressourcen.h"
#include "tariftafel.h"

// The bytes built into the program are those of the stored files, and drawing again gives the
// same bytes.
class EinbettungTest : public QObject {
    Q_OBJECT

private slots:
    void dateien_data();
    void dateien();
    void andereKennungen_data();
    void andereKennungen();
};

void EinbettungTest::dateien_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("datei");
    QTest::newRow("bitmap 1") << 1 << "1.bmp";
    QTest::newRow("bitmap 2") << 2 << "2.bmp";
    QTest::newRow("bitmap 3") << 3 << "3.bmp";
    QTest::newRow("bitmap 4") << 4 << "4.bmp";
    QTest::newRow("icon 3") << 0 << "programm.ico";
}

void EinbettungTest::dateien() {
    QFETCH(int, id);
    QFETCH(QString, datei);
    const auto gespeichert =
        dibleser::lies(std::filesystem::path(TG_RESSOURCEN_DIR) / datei.toStdString());
    QVERIFY(!gespeichert.empty());
    const auto eingebaut = id == 0 ? ressourcen::icon(3) : ressourcen::bitmap(id);
    QVERIFY(std::equal(eingebaut.begin(), eingebaut.end(), gespeichert.begin(), gespeichert.end()));
    const auto neu = id == 0 ? bilder::icoDatei(bilder::programmsymbol())
                             : bilder::bmpDatei(bilder::zeichne(*bilder::tafel(id)),
                                                bilder::tafel(id)->bitsProPixel);
    QVERIFY(neu == gespeichert);
}

void EinbettungTest::andereKennungen_data() {
    QTest::addColumn<int>("id");
    for (int id : {INT_MIN, -1, 0, 5, 6, 101, INT_MAX}) {
        QTest::addRow("%d", id) << id;
    }
}

void EinbettungTest::andereKennungen() {
    QFETCH(int, id);
    QVERIFY(ressourcen::bitmap(id).empty());
    QVERIFY(ressourcen::icon(id).empty());
    QVERIFY(ressourcen::icon(id == 0 ? 1 : 4).empty());
    QVERIFY(bilder::tafel(id) == nullptr);
}

QTEST_APPLESS_MAIN(EinbettungTest)
#include "einbettung_test.moc"
