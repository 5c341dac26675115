// libFuzzer target: any bytes as the duration field's text, through the recalculation tick of
// the core to the minutes, the field and the cost it shows, checked against the model. The
// request is fixed: Werktage, "1) 9-12 Uhr", Region 200 (13 s a unit).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "dauermodell.h"
#include "rechenkern.h"

namespace {

[[noreturn]] void fehler(const std::string& was) {
    std::fprintf(stderr, "model mismatch: %s\n", was.c_str());
    std::abort();
}

void pruefen(bool bedingung, const std::string& was) {
    if (!bedingung) {
        fehler(was);
    }
}

// One tick with `text` in the field; the field as the window leaves it afterwards.
std::string tick(Rechenkern& kern, const std::string& text) {
    const Anzeige a = kern.Berechnung({text, 0, 1000});
    const Schritt& s = a.schritt;

    const auto erwartet = dauermodell::minuten(text);
    pruefen(s.feldLeeren == !erwartet, "field emptied wrongly");
    pruefen(!s.piepen, "a beep without the stopwatch");
    const int minuten = erwartet.value_or(0);
    pruefen(kern.zustand().eingabe_in_zahl == minuten,
            "counts " + std::to_string(kern.zustand().eingabe_in_zahl) + " minutes, not " +
                std::to_string(minuten));
    const auto& z = kern.zustand();
    pruefen(z.bild == 1 && z.zone2 == 3 && z.tarifzeit == 0 && z.stoppen == 0,
            "the request changed");
    pruefen(!a.stoppuhr, "stopwatch figures without the stopwatch");
    const std::string gezeigt = geldanzeige::text(a.kosten);
    const std::string zeile = dauermodell::kostenzeile(minuten, 13);
    pruefen(gezeigt == zeile, "shows \"" + gezeigt + "\", not \"" + zeile + "\"");
    return s.feldLeeren ? std::string() : text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string text(reinterpret_cast<const char*>(daten), groesse);
    Rechenkern kern;
    kern.tagesart(1);
    kern.zone(3);
    // The first tick sees the text; the second what the first left in the field.
    tick(kern, tick(kern, text));
    return 0;
}
