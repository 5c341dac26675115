#include <QtTest>

#include <algorithm>
#include <climits>

#include "dateiformate.h"
#include "dibleser.h"
#include "feindateien.h"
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
    void feineDateien_data();
    void feineDateien();
    void andereKennungen_data();
    void andereKennungen();
    void andereFaktoren();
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

void EinbettungTest::feineDateien_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("faktor");
    QTest::addColumn<QString>("datei");
    for (int f : {2, 3}) {
        for (int id = 1; id <= 4; ++id) {
            QTest::addRow("bitmap %d at %dx", id, f)
                << id << f << QString("%1@%2x.png").arg(id).arg(f);
        }
        QTest::addRow("icon 3 at %dx", f) << 0 << f << QString("programm@%1x.png").arg(f);
    }
    QTest::newRow("scalable icon") << 0 << 0 << "";
}

// The pictures at a higher density built into the program are the stored files, and drawing
// them again, texts and all, gives the same bytes.
void EinbettungTest::feineDateien() {
    QFETCH(int, id);
    QFETCH(int, faktor);
    QFETCH(QString, datei);
    const bilder::QtFeinsatz satz;
    QCOMPARE(satz.fehler(), QString());
    if (faktor == 0) {
        const auto svg = dibleser::lies(std::filesystem::path(TG_SYMBOL_THEMA) / "scalable" /
                                        "apps" / "telefongebuehren.svg");
        QVERIFY(!svg.empty());
        QVERIFY(bilder::symbolSvg(satz) == svg);
        return;
    }
    const auto gespeichert =
        dibleser::lies(std::filesystem::path(TG_RESSOURCEN_DIR) / datei.toStdString());
    QVERIFY(!gespeichert.empty());
    const auto eingebaut = id == 0 ? ressourcen::icon(3, faktor) : ressourcen::bitmap(id, faktor);
    QVERIFY(std::equal(eingebaut.begin(), eingebaut.end(), gespeichert.begin(), gespeichert.end()));
    const auto neu =
        bilder::pngMitPalette(id == 0 ? bilder::programmsymbol(faktor, satz)
                                      : bilder::zeichne(*bilder::tafel(id), faktor, satz));
    QVERIFY(neu == gespeichert);
}

void EinbettungTest::andereFaktoren() {
    for (int f : {INT_MIN, -1, 0, 4, 5, INT_MAX}) {
        QVERIFY(ressourcen::bitmap(1, f).empty());
        QVERIFY(ressourcen::icon(3, f).empty());
    }
    for (int f : {1, 2, 3}) {
        QVERIFY(ressourcen::bitmap(0, f).empty());
        QVERIFY(ressourcen::bitmap(5, f).empty());
        QVERIFY(ressourcen::icon(2, f).empty());
    }
    QVERIFY(ressourcen::bitmap(2, 1).data() == ressourcen::bitmap(2).data());
    QVERIFY(ressourcen::icon(3, 1).data() == ressourcen::icon(3).data());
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

QTEST_MAIN(EinbettungTest)
#include "einbettung_test.moc"
