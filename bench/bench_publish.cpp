// The sheets, micro-plans, free rooms and progress over an institution at the
// capacities (600 teachers, 400 groups, 999 subjects, 250 rooms) placed by
// the engine in a week of 70 slots. Each is timed together with a rebuild of
// the working model on the same plan, in the same loop, and reported against
// it.

#include "bench/generator.h"
#include "controls/core/celledimodel.h"
#include "publish/arkusz.h"
#include "publish/mikroplan.h"
#include "publish/wolnesale.h"
#include "publish/zaawansowanie.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>

namespace {

using namespace Publikacja;

// Builds the institution and its plan once, on the first call, and hands that same one to every
// benchmark below. An option that one of them sets therefore stays set for those that run after
// it.
TStanowisko& Stanowisko()
{
    static std::unique_ptr<TStanowisko> st = [] {
        auto s = std::make_unique<TStanowisko>();
        GenerujInstytucje(s->m, ParametryPelne(4113, 5, 14));
        s->Przygotuj(true);
        // The batch is written in after the last position and the working model is rebuilt, so
        // every measurement starts from a placed plan.
        s->plan.WpiszWsad(kPozycjaPoOstatnim);
        s->plan.Przelicz();
        return s;
    }();
    return *st;
}

// Seconds as a double: for example, 2,500,000 ns gives 0.0025.
double Sekundy(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Runs `praca` and a rebuild of the working model in every iteration and
// reports both and their ratio.
void Zmierz(benchmark::State& state, const std::function<void()>& praca)
{
    TStanowisko& st = Stanowisko();
    double czas = 0, przebudowa = 0;
    int przebiegow = 0;
    for (auto _ : state) {
        // Both the work and the rebuild fall inside the library's own timing; the three time
        // points split them so the counters can report each one apart.
        const auto t0 = std::chrono::steady_clock::now();
        praca();
        const auto t1 = std::chrono::steady_clock::now();
        st.plan.Przelicz();
        const auto t2 = std::chrono::steady_clock::now();
        czas += Sekundy(t1 - t0);
        przebudowa += Sekundy(t2 - t1);
        ++przebiegow;
    }
    // Per-run averages in milliseconds: for 10 runs with 0.3 s of work and 0.2 s of rebuild,
    // build_ms is 30, rebuild_ms is 20 and build_per_rebuild is 1.5. A zero rebuild time gives a
    // ratio of 0.
    state.counters["build_ms"] = 1000.0 * czas / przebiegow;
    state.counters["rebuild_ms"] = 1000.0 * przebudowa / przebiegow;
    state.counters["build_per_rebuild"] = przebudowa > 0 ? czas / przebudowa : 0;
}

// Every cell of a grid as a window or an export asks for it.
std::size_t WszystkieOczka(const Celledi::TCellEdiModel& g, const std::function<void(int, int, TTekstOczka&)>& oczko)
{
    std::size_t znakow = 0;
    for (int y = 0; y < g.Ily(); ++y)
        for (int x = 0; x < g.Ilx(); ++x) {
            // Each cell gets a fresh cell text, so nothing carries over from the previous one.
            // Summing the lengths of its first text makes the result depend on every cell.
            TTekstOczka a;
            oczko(x, y, a);
            znakow += static_cast<std::size_t>(a.DajTekst(0).size());
        }
    return znakow;
}

void BM_ArkuszNauczycieli(benchmark::State& state)
{
    TStanowisko& st = Stanowisko();
    TArkusz ark(st.m, st.plan, TArkusz::TRodzaj::Nauczyciele);
    ark.Ukryj = state.range(0) != 0;
    // Set on the shared model before the loop and left that way after it.
    st.m.Opcje.EksponujOstatnie = 1;
    Celledi::TCellEdiModel g;
    // The grid's defaults are set once, outside the loop; each run then calls Pokaz and reads
    // every cell.
    ark.UstawDomyslne(g);
    Zmierz(state, [&] {
        ark.Pokaz(g, 0, 0);
        benchmark::DoNotOptimize(WszystkieOczka(g, [&](int x, int y, TTekstOczka& a) { ark.Oczko(x, y, a); }));
    });
    state.counters["cells"] = static_cast<double>(g.Ilx()) * g.Ily();
    state.counters["placed"] = st.m.Prog.SumaZajetych(st.m, false);
    state.SetLabel(ark.Ukryj ? "600 teachers x 70 slots, idle hidden" : "600 teachers x 70 slots");
}
BENCHMARK(BM_ArkuszNauczycieli)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Mikroplan(benchmark::State& state)
{
    TStanowisko& st = Stanowisko();
    const auto rodzaj = static_cast<TMikroplan::TRodzaj>(state.range(0));
    TMikroplan mp(st.m, st.plan, rodzaj);
    st.m.Opcje.EksponujOstatnie = 1;
    Celledi::TCellEdiModel g;
    mp.UstawDomyslne(g);
    int encja = 0;
    Zmierz(state, [&] {
        mp.Pokaz(g, encja, 0);
        benchmark::DoNotOptimize(mp.Podpis(true));
        benchmark::DoNotOptimize(WszystkieOczka(g, [&](int x, int y, TTekstOczka& a) { mp.Oczko(x, y, a); }));
        // Steps through entities by 37 modulo 250. Since 37 and 250 share no factor, all 250
        // values come up before any repeats (0, 37, ..., 222, 9, ...).
        encja = (encja + 37) % 250;
    });
    // Indexed by the same argument as the kind, 0 to 2.
    static const char* const kNazwy[] = {"teacher", "group", "room"};
    state.SetLabel(kNazwy[state.range(0)]);
}
BENCHMARK(BM_Mikroplan)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_WolneSale(benchmark::State& state)
{
    TStanowisko& st = Stanowisko();
    TWolneSale w(st.m);
    Celledi::TCellEdiModel g;
    w.UstawDomyslne(g);
    int moment = 0;
    Zmierz(state, [&] {
        w.Pokaz(g, moment);
        benchmark::DoNotOptimize(w.Podpis());
        benchmark::DoNotOptimize(WszystkieOczka(g, [&](int x, int y, TTekstOczka& a) { w.Oczko(x, y, a); }));
        // The slot moves by 11 modulo the week's slots; with 70 slots, every one is visited before
        // a repeat.
        moment = (moment + 11) % st.m.Dni.IleMomentow;
    });
    state.SetLabel("250 rooms");
}
BENCHMARK(BM_WolneSale)->Unit(benchmark::kMillisecond);

void BM_Zaawansowanie(benchmark::State& state)
{
    TStanowisko& st = Stanowisko();
    TZaawansowanie z(st.m);
    z.Zespolowo = state.range(0) != 0;
    Celledi::TCellEdiModel lewa, prawa;
    Zmierz(state, [&] {
        benchmark::DoNotOptimize(z.Etykiety());
        z.Buduj();
        z.UstawWiersze(lewa, true);
        z.UstawWiersze(prawa, false);
        benchmark::DoNotOptimize(WszystkieOczka(lewa, [&](int x, int y, TTekstOczka& a) { z.Oczko(true, x, y, a); }) +
                                 WszystkieOczka(prawa, [&](int x, int y, TTekstOczka& a) { z.Oczko(false, x, y, a); }));
    });
    state.SetLabel(z.Zespolowo ? "teams once" : "teams per group");
}
BENCHMARK(BM_Zaawansowanie)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
