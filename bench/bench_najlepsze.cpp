// The best variants of a whole 400-group plan and an automat of ten rows at
// the capacities, each against one whole batch insertion of the same plan
// measured in the same run (the ratio survives a noisy machine).

#include "bench/generator.h"
#include "engine/najlepsze.h"
#include "engine/uruchomautomat.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

constexpr int kWierszyAutomatu = 10;

// 400 groups, 600 teachers, 999 subjects, 250 rooms, a week of 5 x 14.
TParametryInstytucji Pojemnosci()
{
    TParametryInstytucji p;
    p.Ziarno = 7300;
    p.Grup = 400;
    p.Dni = 5;
    p.Godzin = 14;
    p.Nauczycieli = 600;
    p.Przedmiotow = 999;
    p.Sal = 250;
    p.ZSalami = true;
    return p;
}

double Sekundy(std::chrono::steady_clock::time_point od)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - od).count();
}

// One whole batch insertion of the generated plan, "Auto" ticked.
double CzasWsadu(const TParametryInstytucji& p)
{
    auto st = std::make_unique<TStanowisko>();
    GenerujInstytucje(st->m, p);
    st->Przygotuj(true);
    const auto t = std::chrono::steady_clock::now();
    st->plan.WpiszWsad(kPozycjaPoOstatnim);
    const double czas = Sekundy(t);
    st->kontrolki.UstawAuto(false);
    return czas;
}

struct TKroki : IKrokCofania {
    int krokow = 0;
    bool Zapamietaj() override { return ++krokow > 0; }
};
struct TPostep : IPostep {
    int wywolan = 0;
    void UstawPostep(int, int) override { ++wywolan; }
};

// Every cell of the week of every group, nothing placed yet.
void BM_NajlepszeCalyPlan(benchmark::State& state)
{
    const TParametryInstytucji p = Pojemnosci();
    auto st = std::make_unique<TStanowisko>();
    double czas = 0;
    int wariantow = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GenerujInstytucje(st->m, p);
        st->Przygotuj(false);
        const auto t = std::chrono::steady_clock::now();
        state.ResumeTiming();
        wariantow = SzukajNajlepszych(st->plan);
        state.PauseTiming();
        czas = Sekundy(t);
        state.ResumeTiming();
    }
    state.counters["variants"] = wariantow;
    state.counters["x_batch"] = czas / CzasWsadu(p);
}
BENCHMARK(BM_NajlepszeCalyPlan)->Unit(benchmark::kMillisecond)->Iterations(1);

// Ten saved runs of seven slots each over every group: the whole week in ten
// rows, each with its own undo step and progress.
void BM_AutomatDziesiecWierszy(benchmark::State& state)
{
    const TParametryInstytucji p = Pojemnosci();
    auto st = std::make_unique<TStanowisko>();
    TKroki kroki;
    TPostep postep;
    st->plan.Cofanie = &kroki;
    st->plan.Postep = &postep;
    double czas = 0;
    long long wpisanych = 0;
    std::uint64_t hash = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GenerujInstytucje(st->m, p);
        st->Przygotuj(false);
        TAutomat& a = st->m.Automat;
        a.Przebiegi.clear();
        const int momentow = st->m.Dni.IleMomentow;
        const int naWiersz = (momentow + kWierszyAutomatu - 1) / kWierszyAutomatu;
        for (int w = 0; w < kWierszyAutomatu; ++w) {
            TAuto r;
            for (int g = 0; g < st->m.Oddzialy.Ile(); ++g)
                r.Grupy.Dodaj(static_cast<short>(g));
            for (int x = w * naWiersz; x < std::min(momentow, (w + 1) * naWiersz); ++x)
                r.Momenty.Dodaj(static_cast<short>(x));
            for (int t = 0; t < st->m.Nauczyciele.Ile(); ++t)
                r.Nauczyciele.Dodaj(static_cast<short>(t));
            for (int s = 0; s < st->m.Przedmioty.Ile(); ++s)
                r.Przedmioty.Dodaj(static_cast<short>(s));
            for (int s = 0; s < st->m.Sale.Ile(); ++s)
                r.Sale.Dodaj(static_cast<short>(s));
            a.Przebiegi.push_back(r);
        }
        kroki.krokow = 0;
        postep.wywolan = 0;
        const auto t = std::chrono::steady_clock::now();
        state.ResumeTiming();
        UruchomAutomat(st->plan, a, 0);
        state.PauseTiming();
        czas = Sekundy(t);
        wpisanych = 0;
        for (const TAuto& r : a.Przebiegi)
            wpisanych += r.Wynik;
        hash = HashPlanu(st->m);
        state.ResumeTiming();
    }
    state.counters["positions"] = static_cast<double>(wpisanych);
    state.counters["undo_steps"] = kroki.krokow;
    state.counters["progress_calls"] = postep.wywolan;
    state.counters["x_batch"] = czas / CzasWsadu(p);
    char tekst[48];
    std::snprintf(tekst, sizeof tekst, "hash=%016llx", static_cast<unsigned long long>(hash));
    state.SetLabel(tekst);
}
BENCHMARK(BM_AutomatDziesiecWierszy)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
