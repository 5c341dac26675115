/*
 * Writes the C++ source as one growing string, in the order the compiler needs it: first the
 * arrays with the data, in an unnamed namespace, then the lists and tables that refer to them by
 * name. The names are numbered when an array is written and again when it is listed, so both loops
 * must count alike.
 */
#include "einbettung.h"

#include <cstdio>
#include <string>

namespace bilder {

namespace {

// Writes the bytes as decimal numbers, 24 to a line. `daten` must not be empty, since an array
// without a stated length takes it from its values.
void feld(std::string& q, const std::string& name, const Bytes& daten) {
    q += "alignas(4) const unsigned char " + name + "[] = {";
    for (std::size_t i = 0; i < daten.size(); ++i) {
        q += (i % 24 == 0 ? "\n" : "");
        q += std::to_string(daten[i]) + ",";
    }
    q += "\n};\n";
}

// Numbers the names from 1, as `liste` does: `bild` with four entries gives bild1 to bild4.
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

// Nine significant digits give back the very float.
std::string zahl(float v) {
    // Room enough for a sign, nine digits, the point and an exponent.
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
    return text;
}

} // namespace

Bytes quelltext(const Einbettung& e) {
    std::string q = "// Written by bildgenerator at build time.\n"
                    "#include \"eingebettet.h\"\n\n"
                    "namespace ressourcen::eingebettet {\n\nnamespace {\n\n";
    felder(q, "bild", e.bilder);
    feld(q, "programmsymbol", e.symbol);
    // Unlike the pictures, the outlines are numbered from 0; the table below uses the same index.
    for (std::size_t i = 0; i < e.umrisse.size(); ++i) {
        q += "const float umriss" + std::to_string(i) + "[] = {";
        for (std::size_t j = 0; j < e.umrisse[i].zahlen.size(); ++j) {
            q += (j % 8 == 0 ? "\n" : "");
            q += zahl(e.umrisse[i].zahlen[j]) + ",";
        }
        q += "\n};\n";
    }
    q += "\n} // namespace\n\n";
    liste(q, "bilder", "bild", e.bilder.size());
    // The number of pictures is left to the compiler, so it follows the list by itself.
    q += "const std::size_t bilderAnzahl = std::size(bilder);\n"
         "const std::span<const unsigned char> symbol = programmsymbol;\n\n"
         "const Glyphenumriss glyphenumrisse[] = {\n";
    // One line per outline joins face, character code and array: a serif A at index 7 gives {1,
    // 65, umriss7}.
    for (std::size_t i = 0; i < e.umrisse.size(); ++i) {
        q += "    {" + std::to_string(e.umrisse[i].stil) + ", " +
             std::to_string(e.umrisse[i].zeichen) + ", umriss" + std::to_string(i) + "},\n";
    }
    q += "};\nconst std::span<const Glyphenumriss> umrisse = glyphenumrisse;\n"
         "const float versalhoehen[3] = {";
    for (float v : e.versalhoehen) {
        q += zahl(v) + ", ";
    }
    q += "};\n\n} // namespace ressourcen::eingebettet\n";
    return Bytes(q.begin(), q.end());
}

} // namespace bilder
