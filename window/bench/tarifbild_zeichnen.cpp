// How long a tariff table takes to draw for a ratio and how much its drawing holds, beside
// decoding the plain bitmap: medians of interleaved rounds, in milliseconds.
#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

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
    std::vector<double> schlicht;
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
    for (std::size_t i = 0; i < std::size(verhaeltnisse); ++i) {
        std::printf("drawn at %.2f: %.2f ms, %lld bytes held (%.0f KiB)\n", verhaeltnisse[i],
                    median(fein[i]), static_cast<long long>(bytes[i]), bytes[i] / 1024.0);
    }
    return 0;
}
