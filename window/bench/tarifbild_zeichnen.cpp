// How long a tariff table takes to draw for a ratio and how much its drawing holds, beside
// decoding the plain bitmap and painting the plain picture whole into a window's backing store,
// row by row from the bytes and from a decoded copy: medians of interleaved rounds, in
// milliseconds.
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "anordnung.h"
#include "feinleinwand.h"
#include "ressourcen.h"
#include "tarifbild.h"

namespace {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

template <typename F> double ms(F&& f) {
    const auto anfang = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - anfang)
        .count();
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const qreal verhaeltnisse[] = {1.25, 1.5, 2.0, 3.0};
    std::vector<double> schlicht, zeilen, kopie;
    // As the window's backing store on the usual screens.
    QImage ziel(640, 480, QImage::Format_RGB32);
    const QRect ganz = ziel.rect();
    std::vector<std::vector<double>> fein(std::size(verhaeltnisse));
    std::vector<qsizetype> bytes(std::size(verhaeltnisse));
    for (int runde = 0; runde < 21; ++runde) {
        for (int bild = 1; bild <= 4; ++bild) {
            schlicht.push_back(ms([bild] {
                const auto d = ressourcen::bitmap(bild);
                volatile bool leer =
                    QImage::fromData(d.data(), static_cast<int>(d.size()), "BMP").isNull();
                (void)leer;
            }));
            zeilen.push_back(ms([&] {
                QPainter maler(&ziel);
                tarifbildMalen(maler, anordnung::bildEcke, bild, 1, ganz);
            }));
            const auto d = ressourcen::bitmap(bild);
            const QImage decodiert = QImage::fromData(d.data(), static_cast<int>(d.size()), "BMP");
            kopie.push_back(ms([&] {
                QPainter maler(&ziel);
                maler.drawImage(anordnung::bildEcke, decodiert);
            }));
            for (std::size_t i = 0; i < std::size(verhaeltnisse); ++i) {
                QImage b;
                fein[i].push_back(ms([&] {
                    b = bilder::tafelbild(*bilder::tafel(bild), verhaeltnisse[i],
                                          eingebauteUmrisse());
                }));
                bytes[i] = std::max(bytes[i], b.sizeInBytes());
            }
        }
    }
    std::printf("plain bitmap decoded: %.2f ms\n", median(schlicht));
    std::printf("plain picture painted whole, row by row from the bytes: %.3f ms\n",
                median(zeilen));
    std::printf("plain picture painted whole from a decoded copy (%lld bytes held): %.3f ms\n",
                static_cast<long long>(bmpBild(ressourcen::bitmap(1)).sizeInBytes()),
                median(kopie));
    for (std::size_t i = 0; i < std::size(verhaeltnisse); ++i) {
        std::printf("drawn at %.2f: %.2f ms, %lld bytes held (%.0f KiB)\n", verhaeltnisse[i],
                    median(fein[i]), static_cast<long long>(bytes[i]), bytes[i] / 1024.0);
    }
    return 0;
}
