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

void felder(std::string& q, const std::string& name, const std::vector<Bytes>& alle) {
    for (std::size_t i = 0; i < alle.size(); ++i) {
        feld(q, name + std::to_string(i + 1), alle[i]);
    }
}

// The list `name` of the arrays `feldname`1 to `feldname``anzahl`.
void liste(std::string& q, const std::string& name, const std::string& feldname,
           std::size_t anzahl) {
    q += "const std::span<const unsigned char> " + name + "[] = {";
    for (std::size_t i = 0; i < anzahl; ++i) {
        q += feldname + std::to_string(i + 1) + ", ";
    }
    q += "};\n";
}

} // namespace

Bytes quelltext(const Einbettung& e) {
    std::string q = "// Written by bildgenerator at build time.\n"
                    "#include \"eingebettet.h\"\n\n"
                    "namespace ressourcen::eingebettet {\n\nnamespace {\n\n";
    felder(q, "bild", e.bilder);
    felder(q, "bild2x", e.bilder2x);
    felder(q, "bild3x", e.bilder3x);
    feld(q, "programmsymbol", e.symbol);
    feld(q, "programmsymbol2x", e.symbol2x);
    feld(q, "programmsymbol3x", e.symbol3x);
    q += "\n} // namespace\n\n";
    liste(q, "bilder", "bild", e.bilder.size());
    liste(q, "bilder2x", "bild2x", e.bilder2x.size());
    liste(q, "bilder3x", "bild3x", e.bilder3x.size());
    q += "const std::size_t bilderAnzahl = std::size(bilder);\n"
         "const std::span<const unsigned char> symbol = programmsymbol;\n"
         "const std::span<const unsigned char> symbol2x = programmsymbol2x;\n"
         "const std::span<const unsigned char> symbol3x = programmsymbol3x;\n\n"
         "} // namespace ressourcen::eingebettet\n";
    return Bytes(q.begin(), q.end());
}

} // namespace bilder
