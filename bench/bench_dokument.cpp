// The plan document's totals over a large institution: the placed hours of
// every group and subject, and the hours of every teacher, asked cell by cell
// (each call rescans a week or a subject's groups) against one pass over the
// tables. Also a lesson hour inserted into and removed from the middle of a
// day of that plan, with the gap check and the ripple through every table.
#include "bench/generator.h"
#include "model/model.h"
#include "model/zmianydni.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

TModel& DuzyPlan()
{
    static std::unique_ptr<TModel> m = [] {
        auto p = std::make_unique<TModel>();
        TParametryInstytucji par;
        par.Ziarno = 3;
        par.Dni = 5;
        par.Godzin = 12;
        par.Grup = Pojemnosc::kOddzialow;
        par.Nauczycieli = Pojemnosc::kNauczycieli;
        par.Przedmiotow = Pojemnosc::kPrzedmiotow;
        par.Sal = Pojemnosc::kSal;
        GenerujInstytucje(*p, par);
        // Place about half of every group's slots so the tables are not empty.
        TModel& mm = *p;
        for (int g = 0; g < mm.Oddzialy.Ile(); ++g)
            for (int s = g % 2; s < mm.Dni.IleMomentow; s += 2)
                mm.Oddzialy[g].Przedmioty.DodajWpis(s, static_cast<short>((g * 7 + s) % mm.Przedmioty.Ile()));
        return p;
    }();
    return *m;
}

// Baseline: the group x subject matrix asked cell by cell.
void BM_UlozonePoKomorce(benchmark::State& st)
{
    TModel& m = DuzyPlan();
    for (auto _ : st) {
        long long suma = 0;
        for (int g = 0; g < m.Oddzialy.Ile(); ++g)
            for (int p = 0; p < m.Przedmioty.Ile(); ++p)
                suma += m.Prog.Ulozone(m, g, p, false);
        benchmark::DoNotOptimize(suma);
    }
}

void BM_UlozoneJednymPrzebiegiem(benchmark::State& st)
{
    TModel& m = DuzyPlan();
    for (auto _ : st) {
        const TUlozone u = TProg::PoliczUlozone(m, false);
        long long suma = 0;
        for (int g = 0; g < m.Oddzialy.Ile(); ++g)
            for (int p = 0; p < m.Przedmioty.Ile(); ++p)
                suma += u.Ile(g, p);
        benchmark::DoNotOptimize(suma);
    }
}

// Baseline: every teacher's hours asked one teacher at a time.
void BM_GodzinyNauczycieliPoKolei(benchmark::State& st)
{
    TModel& m = DuzyPlan();
    for (auto _ : st) {
        long long suma = 0;
        for (int n = 0; n < m.Nauczyciele.Ile(); ++n)
            suma += m.Prog.GodzinyNauczyciela(m, n, true);
        benchmark::DoNotOptimize(suma);
    }
}

void BM_GodzinyNauczycieliJednymPrzebiegiem(benchmark::State& st)
{
    TModel& m = DuzyPlan();
    for (auto _ : st)
        benchmark::DoNotOptimize(m.Prog.GodzinyNauczycieli(m, true));
}

void BM_WstawIUsunGodzine(benchmark::State& st)
{
    TModel& m = DuzyPlan();
    for (auto& n : m.Nauczyciele.Lista)
        n.LimitOkienek = 1000;
    for (auto _ : st) {
        DodajGodzine(m, 2, 5, false);
        UsunGodzine(m, 2, 5);
    }
}

}  // namespace

BENCHMARK(BM_UlozonePoKomorce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UlozoneJednymPrzebiegiem)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GodzinyNauczycieliPoKolei)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GodzinyNauczycieliJednymPrzebiegiem)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WstawIUsunGodzine)->Unit(benchmark::kMillisecond);
