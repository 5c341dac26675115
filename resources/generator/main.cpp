// Draws the four tariff tables and the program icon and writes them, the icon's PNG renderings
// and a C++ source that embeds the files into the program:
//   bildgenerator <output directory> <icon theme directory>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "dateiformate.h"
#include "einbettung.h"
#include "programmsymbol.h"
#include "tariftafel.h"

namespace fs = std::filesystem;
using namespace bilder;

namespace {

bool schreibe(const fs::path& pfad, const Bytes& inhalt) {
    std::error_code fehler;
    fs::create_directories(pfad.parent_path(), fehler);
    std::ofstream datei(pfad, std::ios::binary);
    datei.write(reinterpret_cast<const char*>(inhalt.data()),
                static_cast<std::streamsize>(inhalt.size()));
    datei.close();
    if (!datei) {
        std::fprintf(stderr, "bildgenerator: cannot write %s\n", pfad.string().c_str());
        return false;
    }
    return true;
}

bool texteVollstaendig() {
    bool gut = true;
    const auto pruefe = [&gut](const Schrift& s, std::string_view text) {
        if (!s.kann(text)) {
            std::fprintf(stderr, "bildgenerator: no glyph for part of \"%.*s\"\n",
                         static_cast<int>(text.size()), text.data());
            gut = false;
        }
    };
    for (int bild = 1; bild <= 4; ++bild) {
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
    if (argc != 3) {
        std::fprintf(stderr, "usage: bildgenerator <output directory> <icon theme directory>\n");
        return 2;
    }
    if (!texteVollstaendig()) {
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
        einbettung.bilder.push_back(datei);
    }
    const Raster symbol = programmsymbol();
    einbettung.symbol = icoDatei(symbol);
    gut = schreibe(ziel / "programm.ico", einbettung.symbol) && gut;
    for (int n : symbolPngGroessen) {
        const std::string groesse = std::to_string(n) + "x" + std::to_string(n);
        gut = schreibe(thema / groesse / "apps" / "telefongebuehren.png", pngDatei(symbol, n, n)) &&
              gut;
    }
    gut = schreibe(ziel / "ressourcen_daten.cpp", quelltext(einbettung)) && gut;
    return gut ? 0 : 1;
}
