/*
 * Times one recalculation for a 30-minute request, with and without a running stopwatch. Both
 * cases share one setup, and the core keeps its state from one iteration to the next.
 */
#include <benchmark/benchmark.h>

#include "../tests/testeingaben.h"

namespace {

void einrichten(Rechenkern& kern, Testeingaben& fenster, bool stoppuhr) {
    kern.tagesart(1);
    kern.zone(3);
    fenster.auswahl = 0;
    fenster.feld = "30";
    if (stoppuhr) {
        kern.CmStart(fenster.zeit);
    }
}

// One recalculation and the values the window would show.
void tick(benchmark::State& state, bool stoppuhr) {
    Testeingaben fenster;
    Rechenkern kern;
    einrichten(kern, fenster, stoppuhr);
    for (auto _ : state) {
        ++fenster.zeit;
        // DoNotOptimize keeps the compiler from dropping the unused result.
        benchmark::DoNotOptimize(kern.Berechnung(fenster()));
    }
}

void BM_Tick(benchmark::State& state) {
    tick(state, false);
}
void BM_TickMitStoppuhr(benchmark::State& state) {
    tick(state, true);
}

} // namespace

BENCHMARK(BM_Tick);
BENCHMARK(BM_TickMitStoppuhr);
BENCHMARK_MAIN();
