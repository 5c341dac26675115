// Draws the four tariff tables and the program icon, also at twice and three times the
// density as the program draws them there, and writes them, the icon's renderings for the icon
// theme and a C++ source that embeds the plain files and the faces' outlines into the program:
//   bildgenerator <output directory> <icon theme directory>
#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "dateiformate.h"
#include "einbettung.h"
#include "feindateien.h"
#include "feinleinwand.h"
#include "schriftdateien.h"
#include "symbolzeichnung.h"
#include "tafelzeichnung.h"

namespace fs = std::filesystem;
using namespace bilder;

namespace {

// Creates the folders as needed. An error there is not reported by itself: opening the file then
// fails, and the check at the end catches it.
bool schreibe(const fs::path& pfad, const Bytes& inhalt) {
    std::error_code fehler;
    fs::create_directories(pfad.parent_path(), fehler);
    std::ofstream datei(pfad, std::ios::binary);
    datei.write(reinterpret_cast<const char*>(inhalt.data()),
                static_cast<std::streamsize>(inhalt.size()));
    // Closing writes out what is still buffered, so the check after it also sees a disk that ran
    // full.
    datei.close();
    if (!datei) {
        std::fprintf(stderr, "bildgenerator: cannot write %s\n", pfad.string().c_str());
        return false;
    }
    return true;
}

// Tests the texts of all four tables against the faces named here. It goes on after a failure, so
// one run lists every text with a missing glyph.
bool texteVollstaendig() {
    bool gut = true;
    const auto pruefe = [&gut](const Schrift& s, std::string_view text) {
        if (!s.kann(text)) {
            // A string_view need not end in a zero byte, hence the explicit length.
            std::fprintf(stderr, "bildgenerator: no glyph for part of \"%.*s\"\n",
                         static_cast<int>(text.size()), text.data());
            gut = false;
        }
    };
    for (int bild = 1; bild <= 4; ++bild) {
        // The pointer is used unchecked: `tafel` must know every number from 1 to 4.
        const Tafel& t = *tafel(bild);
        pruefe(fettschrift(), t.unterschrift);
        for (const Band& b : t.baender) {
            for (std::string_view zeile : b.beschriftung) {
                pruefe(*t.beschriftungsschrift, zeile);
            }
            for (std::string_view name : zonennamen(b)) {
                pruefe(antiqua(), name);
            }
        }
    }
    return gut;
}

} // namespace

int main(int argc, char** argv) {
    // The faces are read from their files; no screen is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nothing here depends on the locale; a UTF-8 one keeps Qt from remarking on the build
    // machine's (LANG unset, say).
    qputenv("LC_ALL", "C.UTF-8");
    QGuiApplication qt(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bildgenerator <output directory> <icon theme directory>\n");
        return 2;
    }
    if (!texteVollstaendig()) {
        return 1;
    }
    QString fehler;
    const Umrisse umrisse = umrisseAusDateien(fehler);
    if (!fehler.isEmpty()) {
        std::fprintf(stderr, "bildgenerator: %s", qPrintable(fehler));
        return 1;
    }
    const fs::path ziel = argv[1];
    const fs::path thema = argv[2];
    Einbettung einbettung;
    bool gut = true;
    for (int bild = 1; bild <= 4; ++bild) {
        const Tafel& t = *tafel(bild);
        const Bytes datei = bmpDatei(zeichne(t), t.bitsProPixel);
        gut = schreibe(ziel / (std::to_string(bild) + ".bmp"), datei) && gut;
        einbettung.bilder.push_back(bmpDateiRle(zeichne(t), t.bitsProPixel));
        for (int faktor : {2, 3}) {
            const Bytes fein = pngDatei(tafelbild(t, faktor, umrisse));
            const std::string name = std::to_string(bild) + "@" + std::to_string(faktor) + "x.png";
            gut = !fein.empty() && schreibe(ziel / name, fein) && gut;
        }
    }
    const Raster symbol = zeichneSymbol();
    einbettung.symbol = icoDatei(symbol);
    gut = schreibe(ziel / "programm.ico", einbettung.symbol) && gut;
    const Bytes symbol2x = pngDatei(symbolbild(2, umrisse));
    const Bytes symbol3x = pngDatei(symbolbild(3, umrisse));
    gut = !symbol2x.empty() && !symbol3x.empty() && schreibe(ziel / "programm@2x.png", symbol2x) &&
          schreibe(ziel / "programm@3x.png", symbol3x) && gut;
    // The theme's folder for screens of twice the density, and the drawing at any size.
    gut = schreibe(thema / "32x32@2" / "apps" / "telefongebuehren.png", symbol2x) && gut;
    gut = schreibe(thema / "scalable" / "apps" / "telefongebuehren.svg", symbolSvg(umrisse)) && gut;
    for (int n : symbolPngGroessen) {
        const std::string groesse = std::to_string(n) + "x" + std::to_string(n);
        gut = schreibe(thema / groesse / "apps" / "telefongebuehren.png", pngDatei(symbol, n, n)) &&
              gut;
    }
    for (Stil stil : {Stil::grotesk, Stil::antiqua, Stil::fett}) {
        const Umrisse::Schnitt& s = umrisse.schnitt(stil);
        einbettung.versalhoehen[static_cast<std::size_t>(stil)] = static_cast<float>(s.versalhoehe);
        for (const auto& [zeichen, pfad] : s.glyphen) {
            einbettung.umrisse.push_back({static_cast<int>(stil), zeichen, flach(pfad)});
        }
    }
    gut = schreibe(ziel / "ressourcen_daten.cpp", quelltext(einbettung)) && gut;
    return gut ? 0 : 1;
}
