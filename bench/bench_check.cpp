// The data check over large placed plans: the capacities' institution placed
// by the engine in a week of 70 slots, and the same counts over the longest
// week (390 days of 25 hours) filled by a plain placer. Each is reported
// against the rebuild of the working model on the same plan, which the check
// itself starts with.

#include "bench/generator.h"
#include "dataentry/kontrola.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

TParametryInstytucji Capacities(int dni, int godzin)
{
    TParametryInstytucji p;
    p.Ziarno = 4113;
    p.Grup = Pojemnosc::kOddzialow;
    p.Nauczycieli = Pojemnosc::kNauczycieli;
    p.Przedmiotow = Pojemnosc::kPrzedmiotow;
    p.Sal = Pojemnosc::kSal;
    p.Dni = dni;
    p.Godzin = godzin;
    return p;
}

// Every lesson of every group into the group's first free slots, with the
// cell's teacher and a room derived from the group; teachers' and rooms'
// clashes are of no concern to the timing.
void UlozProsto(TModel& m)
{
    const int N = m.Dni.IleMomentow;
    for (int g = 0; g < m.Oddzialy.Ile(); ++g) {
        TOddz& o = m.Oddzialy[g];
        int x = 0;
        for (int s = 0; s < m.Przedmioty.Ile() && x < N; ++s) {
            const TOczkoProg& c = m.Przedmioty[s].Program.Oczko(g);
            for (int h = 0; h < c.Godziny && x < N; ++h, ++x) {
                const short r = static_cast<short>(g % m.Sale.Ile());
                o.Przedmioty.DodajWpis(x, static_cast<short>(s));
                o.Sale.DodajWpis(x, r);
                o.Przedmioty.UstawZnacznik(x, 0);
                if (c.Nauczyciel >= 0 && c.Nauczyciel < m.Nauczyciele.Ile()) {
                    m.Nauczyciele[c.Nauczyciel].Dysp.DodajWpis(x, static_cast<short>(g));
                    m.Nauczyciele[c.Nauczyciel].Dysp.UstawZnacznik(x, 0);
                }
                m.Sale[r].Dysp.DodajWpis(x, static_cast<short>(g));
                m.Sale[r].Dysp.UstawZnacznik(x, 0);
            }
        }
    }
}

double Sekundy(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_KontrolaDanych(benchmark::State& state)
{
    const bool dlugi = state.range(0) != 0;
    auto st = std::make_unique<TStanowisko>();
    if (dlugi) {
        TParametryInstytucji p = Capacities(390, 25);
        p.Obciazenie = 0.05;  // a term of weekend studies: few lessons in a long week
        GenerujInstytucje(st->m, p);
        UlozProsto(st->m);
        st->plan.Przelicz();
    } else {
        GenerujInstytucje(st->m, Capacities(5, 14));
        st->Przygotuj(true);
        st->plan.WpiszWsad(kPozycjaPoOstatnim);
    }
    TKontrola k(st->m, st->plan);
    k.Sprawdz();  // a first run mends what the plain placer left
    double kontrola = 0, przebudowa = 0;
    int przebiegow = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(k.Sprawdz());
        const auto t1 = std::chrono::steady_clock::now();
        st->plan.Przelicz();
        const auto t2 = std::chrono::steady_clock::now();
        kontrola += Sekundy(t1 - t0);
        przebudowa += Sekundy(t2 - t1);
        ++przebiegow;
    }
    state.counters["check_ms"] = 1000.0 * kontrola / przebiegow;
    state.counters["rebuild_ms"] = 1000.0 * przebudowa / przebiegow;
    state.counters["check_per_rebuild"] = przebudowa > 0 ? kontrola / przebudowa : 0;
    state.counters["placed"] = st->m.Prog.SumaZajetych(st->m, false);
    state.SetLabel(dlugi ? "400x9750 plain placer" : "400x70 engine-placed");
}
BENCHMARK(BM_KontrolaDanych)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
