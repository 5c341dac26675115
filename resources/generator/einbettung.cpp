#include "einbettung.h"

#include <string>

namespace bilder {

namespace {

void feld(std::string& q, const std::string& name, const Bytes& daten) {
    q += "alignas(4) const unsigned char " + name + "[] = {";
    for (std::size_t i = 0; i < daten.size(); ++i) {
        q += (i % 24 == 0 ? "\n" : "");
        q += std::to_string(daten[i]) + ",";
    }
    q += "\n};\n";
}

} // namespace

Bytes quelltext(const Einbettung& e) {
    std::string q = "// Written by bildgenerator at build time.\n"
                    "#include \"eingebettet.h\"\n\n"
                    "namespace ressourcen::eingebettet {\n\nnamespace {\n\n";
    for (std::size_t i = 0; i < e.bilder.size(); ++i) {
        feld(q, "bild" + std::to_string(i + 1), e.bilder[i]);
    }
    feld(q, "programmsymbol", e.symbol);
    q += "\n} // namespace\n\nconst std::span<const unsigned char> bilder[] = {";
    for (std::size_t i = 0; i < e.bilder.size(); ++i) {
        q += "bild" + std::to_string(i + 1) + ", ";
    }
    q += "};\nconst std::size_t bilderAnzahl = std::size(bilder);\n"
         "const std::span<const unsigned char> symbol = programmsymbol;\n\n"
         "} // namespace ressourcen::eingebettet\n";
    return Bytes(q.begin(), q.end());
}

} // namespace bilder
