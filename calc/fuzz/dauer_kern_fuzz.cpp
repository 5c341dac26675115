// libFuzzer target: any bytes as the duration field's text, through the recalculation tick of
// the core to the minutes, the field and the drawn cost line, checked against the model. The
// request is fixed: Werktage, "1) 9-12 Uhr", Region 200 (13 s a unit).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "dauermodell.h"
#include "rechenkern.h"

namespace {

// A window whose field holds the fuzzed text, with the cost line's texts as drawn.
class Modellfenster : public Fensterdienste {
public:
    static constexpr int zeichenbreite = 9;
    std::string feld;
    int geleert = 0;
    // The texts of row 386 in the order they were drawn, with their column.
    std::vector<std::pair<int, std::string>> kostentexte;

    void Text(const char* a, const char*, std::int16_t, std::int16_t x, std::int16_t y) override {
        merken(x, y, a);
    }
    void Text2(std::int32_t a, const char*, std::int16_t, std::int16_t x, std::int16_t y) override {
        merken(x, y, std::to_string(a) + ",");
    }
    void Text3(std::int16_t a, const char*, std::int16_t, std::int16_t x, std::int16_t y) override {
        merken(x, y, std::to_string(a) + " DM");
    }
    void Text4(std::int32_t, const char*, std::int16_t, std::int16_t, std::int16_t) override {
        fehler("stopwatch minutes drawn without the stopwatch");
    }
    void Text5(std::int16_t, const char*, std::int16_t, std::int16_t, std::int16_t) override {
        fehler("stopwatch seconds drawn without the stopwatch");
    }
    // Every character as wide as a digit.
    std::int16_t Breite(const char* a, const char*, std::int16_t) override {
        return static_cast<std::int16_t>(zeichenbreite * std::string(a ? a : "").size());
    }
    void Weiss(std::int16_t links, std::int16_t rechts, const char*, std::int16_t,
               std::int16_t y) override {
        if (y != 386 || links < 384 || rechts > 505 || links >= rechts) {
            fehler("white at " + std::to_string(links) + ".." + std::to_string(rechts) + ", row " +
                   std::to_string(y));
        }
    }
    void eingabeLesen(std::string& str) override { str = feld; }
    void eingabeLeeren() override {
        feld.clear();
        ++geleert;
    }
    std::int16_t auswahlIndex() override { return 0; }
    void startAktivieren(bool) override {}
    void stopAktivieren(bool) override {}
    std::int32_t uhr() override { return 1000; }
    void piep() override { fehler("a beep without the stopwatch"); }

    [[noreturn]] static void fehler(const std::string& was) {
        std::fprintf(stderr, "model mismatch: %s\n", was.c_str());
        std::abort();
    }

private:
    void merken(int x, int y, std::string text) {
        if (y != 386) {
            fehler("text drawn at row " + std::to_string(y));
        }
        kostentexte.emplace_back(x, std::move(text));
    }
};

void pruefen(bool bedingung, const std::string& was) {
    if (!bedingung) {
        Modellfenster::fehler(was);
    }
}

const std::string leerzeile(23, ' ');

// One tick with `text` in the field; `vorher` is the cost line the tick before drew.
std::string tick(Rechenkern& kern, Modellfenster& f, const std::string& text,
                 const std::string& vorher) {
    f.feld = text;
    f.geleert = 0;
    f.kostentexte.clear();
    kern.Berechnung();

    const auto erwartet = dauermodell::minuten(text);
    pruefen(f.geleert == (erwartet ? 0 : 1), "field emptied wrongly");
    pruefen(f.feld == (erwartet ? text : std::string()), "field changed");
    const int minuten = erwartet.value_or(0);
    pruefen(kern.zustand().eingabe_in_zahl == minuten,
            "counts " + std::to_string(kern.zustand().eingabe_in_zahl) + " minutes, not " +
                std::to_string(minuten));
    const auto& z = kern.zustand();
    pruefen(z.bild == 1 && z.zone2 == 3 && z.tarifzeit == 0 && z.stoppen == 0,
            "the request changed");

    // A changed cost first clears the line; then the DM figure, ending where five digits from
    // the line's left edge end, at the comma's column.
    const std::string zeile = dauermodell::kostenzeile(minuten, 13);
    auto t = f.kostentexte.begin();
    if (zeile != vorher) {
        pruefen(t != f.kostentexte.end() && *t == std::pair(384, leerzeile), "line not cleared");
        ++t;
    }
    std::string gezeigt;
    const int stellen = static_cast<int>(zeile.find(','));
    const int komma = 384 + 5 * Modellfenster::zeichenbreite;
    pruefen(t != f.kostentexte.end() && t->first == komma - Modellfenster::zeichenbreite * stellen,
            "DM figure misplaced");
    for (int spalte = -1; t != f.kostentexte.end(); ++t) {
        pruefen(t->first > spalte, "texts out of order");
        spalte = t->first;
        gezeigt += t->second;
    }
    pruefen(gezeigt == zeile, "shows \"" + gezeigt + "\", not \"" + zeile + "\"");
    return zeile;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string text(reinterpret_cast<const char*>(daten), groesse);
    Modellfenster f;
    Rechenkern kern(f);
    kern.zustand().bild = 1;
    kern.zustand().zone2 = 3;
    // The first tick sees the text; the second what the first left in the field.
    const std::string erste = tick(kern, f, text, "0,00 DM");
    const std::string danach = f.feld;
    tick(kern, f, danach, erste);
    return 0;
}
