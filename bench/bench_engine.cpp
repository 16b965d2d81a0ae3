// Placement engine: a whole timetable placed in one batch with "Auto", the
// rebuild of the working model, and the generation of one cell's variants.

#include "bench/generator.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

// Cases 0 and 1 set only the group count and the week; every other parameter keeps what a
// default-constructed TParametryInstytucji holds.
TParametryInstytucji Wielkosc(int rodzaj)
{
    TParametryInstytucji p;
    switch (rodzaj) {
    case 0:  // 50 groups x 50 slots
        p.Grup = 50;
        p.Dni = 5;
        p.Godzin = 10;
        break;
    case 1:  // 200 groups x 60 slots
        p.Grup = 200;
        p.Dni = 5;
        p.Godzin = 12;
        break;
    default:  // the capacities: 400 groups, 600 teachers, 999 subjects, 250 rooms, 70 slots
        p.Grup = Pojemnosc::kOddzialow;
        p.Nauczycieli = Pojemnosc::kNauczycieli;
        p.Przedmiotow = Pojemnosc::kPrzedmiotow;
        p.Sal = Pojemnosc::kSal;
        p.Dni = 5;
        p.Godzin = 14;
        break;
    }
    // Each size gets its own fixed seed (size 2 gives 20242), so every run generates the same
    // institution and the hashes can be compared.
    p.Ziarno = 20240 + static_cast<std::uint64_t>(rodzaj);
    return p;
}

// Indexed by the size argument, so its order must match the cases of Wielkosc.
const char* kNazwy[] = {"50x50", "200x60", "400x70"};

// Only the batch insertion is timed. Generation, preparation and the measuring of the result run
// while the timer is paused.
void BM_WpiszWsadAuto(benchmark::State& state)
{
    const int rodzaj = static_cast<int>(state.range(0));
    const bool sale = state.range(1) != 0;
    TParametryInstytucji p = Wielkosc(rodzaj);
    p.ZSalami = sale;
    auto st = std::make_unique<TStanowisko>();
    double udzial = 0, komorek = 0;
    std::uint64_t hash = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GenerujInstytucje(st->m, p);
        st->kontrolki.UstawAuto(false);
        st->Przygotuj(true);
        // Groups times slots, for example 50 x 50 = 2,500 cells for size 0.
        komorek = static_cast<double>(st->m.Oddzialy.Ile()) * st->m.Dni.IleMomentow;
        state.ResumeTiming();
        st->plan.WpiszWsad(kPozycjaPoOstatnim);
        state.PauseTiming();
        const int suma = st->plan.SumaGodzin();
        // Share of hours placed: a total of 100 with 10 left gives 0.9. A zero total gives 0
        // instead of dividing by zero.
        udzial = suma > 0 ? static_cast<double>(suma - st->plan.PozostaleGodziny()) / suma : 0;
        hash = HashPlanu(st->m);
        state.ResumeTiming();
    }
    state.counters["placed_share"] = udzial;
    // Iteration-invariant rate: the cell count is multiplied by the iterations and divided by the
    // elapsed time.
    state.counters["cells_per_s"] = benchmark::Counter(komorek, benchmark::Counter::kIsIterationInvariantRate);
    char tekst[64];
    std::snprintf(tekst, sizeof tekst, "%s rooms=%d hash=%016llx", kNazwy[rodzaj], sale ? 1 : 0,
                  static_cast<unsigned long long>(hash));
    state.SetLabel(tekst);
}
BENCHMARK(BM_WpiszWsadAuto)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({2, 0})
    ->Args({2, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Setup and one placement run once, outside the loop, so only Przelicz over an already placed plan
// is timed.
void BM_Przelicz(benchmark::State& state)
{
    const int rodzaj = static_cast<int>(state.range(0));
    auto st = std::make_unique<TStanowisko>();
    GenerujInstytucje(st->m, Wielkosc(rodzaj));
    st->Przygotuj(true);
    st->plan.WpiszWsad(kPozycjaPoOstatnim);
    for (auto _ : state)
        st->plan.Przelicz();
    state.SetLabel(kNazwy[rodzaj]);
}
BENCHMARK(BM_Przelicz)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Generations of one cell's variants over a half-placed plan, without "Auto".
void BM_GenerujWarianty(benchmark::State& state)
{
    const int rodzaj = static_cast<int>(state.range(0));
    TParametryInstytucji p = Wielkosc(rodzaj);
    p.Obciazenie = 0.35;
    auto st = std::make_unique<TStanowisko>();
    GenerujInstytucje(st->m, p);
    st->Przygotuj(true);
    st->plan.WpiszWsad(kPozycjaPoOstatnim);
    // Doubles every nonzero hour count so that hours remain unplaced. 3 becomes 6, and 200 is
    // capped at 255 to fit the uint8_t.
    for (int s = 0; s < st->m.Przedmioty.Ile(); ++s)  // hours left to place
        for (int g = 0; g < st->m.Oddzialy.Ile(); ++g) {
            auto& c = st->m.Przedmioty[s].Program.OczkoDoZmiany(g);
            if (c.Godziny > 0)
                c.Godziny = static_cast<std::uint8_t>(std::min(255, c.Godziny * 2));
        }
    // Runs again after the hours change, and the mask is built before the first generation.
    st->Przygotuj(true);
    st->wsad.BudujMaske();
    const int G = st->m.Oddzialy.Ile(), N = st->m.Dni.IleMomentow;
    long long n = 0;
    for (auto _ : state) {
        // Walks the cells slot first, then group. With N = 50, n = 51 gives x = 1 and g = 1.
        const int x = static_cast<int>(n % N), g = static_cast<int>((n / N) % G);
        st->plan.Auto = 1;
        // The list is emptied before each generation, so every iteration starts from the same
        // state.
        st->lista.Zeruj(true, false);
        st->plan.GenerujWarianty(x, g, kPozycjaPoOstatnim);
        benchmark::DoNotOptimize(st->lista.Ile());
        ++n;
    }
    state.counters["generations_per_s"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsRate);
    state.SetLabel(kNazwy[rodzaj]);
}
BENCHMARK(BM_GenerujWarianty)->DenseRange(0, 2);

}  // namespace
