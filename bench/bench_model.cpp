// The data model at its capacities: 600 teachers, 400 groups, 999 subjects and
// 250 rooms over a week of 390 days x 25 periods (9,750 slots), that is
// 1,650 slot tables and some sixteen million positions. Reports the memory a
// position costs and the time of the renumbering an insertion brings.
#include "model/model.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

constexpr int kDni = Pojemnosc::kDni;
constexpr int kGodzin = Pojemnosc::kGodzinDnia;
constexpr int kNauczycieli = Pojemnosc::kNauczycieli - 1;
constexpr int kOddzialow = Pojemnosc::kOddzialow - 1;

// A plan one teacher and one group below the capacities (so that the
// insertions measured fill them) with about a third of every group's slots placed;
// one slot in twenty is a lecture of four groups, whose lists spill into the
// tables' pools.
TModel& PelnyPlan()
{
    static std::unique_ptr<TModel> m = [] {
        auto p = std::make_unique<TModel>();
        TModel& m = *p;
        m.Dni.Dni.assign(kDni, TDzien{});
        for (auto& d : m.Dni.Dni)
            d.Godziny.resize(kGodzin);
        m.Dni.Przelicz();
        for (int i = 0; i < kNauczycieli; ++i)
            m.Nauczyciele.Dodaj(m, i);
        for (int i = 0; i < kOddzialow; ++i)
            m.Oddzialy.Dodaj(m, i);
        for (int i = 0; i < Pojemnosc::kPrzedmiotow; ++i)
            m.Przedmioty.Dodaj(m, i);
        for (int i = 0; i < Pojemnosc::kSal; ++i)
            m.Sale.Dodaj(m, i);
        std::mt19937 los(7);
        const int momentow = m.Dni.IleMomentow;
        for (int g = 0; g < kOddzialow; ++g) {
            for (int s = 0; s < momentow; ++s) {
                if (los() % 3 != 0)
                    continue;
                const bool wyklad = los() % 20 == 0;
                const int n = static_cast<int>(los() % kNauczycieli);
                const int sala = static_cast<int>(los() % Pojemnosc::kSal);
                const short p = static_cast<short>(los() % Pojemnosc::kPrzedmiotow);
                for (int k = 0; k < (wyklad ? 4 : 1); ++k) {
                    const short gg = static_cast<short>((g + k) % kOddzialow);
                    m.Oddzialy[gg].Przedmioty.DodajWpis(s, p);
                    m.Oddzialy[gg].Sale.DodajWpis(s, static_cast<short>(sala));
                    m.Nauczyciele[n].Dysp.DodajWpis(s, gg);
                    m.Sale[sala].Dysp.DodajWpis(s, gg);
                }
            }
        }
        for (int p = 0; p < Pojemnosc::kPrzedmiotow; ++p)
            for (int g = 0; g < kOddzialow; g += 7) {
                auto& o = m.Przedmioty[p].Program.OczkoDoZmiany(g);
                o.Godziny = 2;
                o.Nauczyciel = static_cast<short>((p + g) % kNauczycieli);
                o.Sala = static_cast<short>((p * 3 + g) % Pojemnosc::kSal);
            }
        return p;
    }();
    return *m;
}

template <class F>
void KazdaTabela(const TModel& m, F f)
{
    for (const auto& n : m.Nauczyciele.Lista)
        f(n.Dysp);
    for (const auto& o : m.Oddzialy.Lista) {
        f(o.Przedmioty);
        f(o.Sale);
    }
    for (const auto& s : m.Sale.Lista)
        f(s.Dysp);
}

// Memory of every slot table, per position; the baseline is a position held
// as its own object (two bytes and a growable vector with a cursor).
void BM_PamiecPozycji(benchmark::State& st)
{
    const TModel& m = PelnyPlan();
    std::size_t pozycji = 0, bajtow = 0;
    for (auto _ : st) {
        pozycji = bajtow = 0;
        KazdaTabela(m, [&](const TDysp& t) {
            pozycji += static_cast<std::size_t>(t.Ile());
            bajtow += t.ZajetaPamiec();
        });
        benchmark::DoNotOptimize(bajtow);
    }
    st.counters["pozycji"] = static_cast<double>(pozycji);
    st.counters["MB"] = static_cast<double>(bajtow) / 1e6;
    st.counters["bajtow_na_pozycje"] = static_cast<double>(bajtow) / static_cast<double>(pozycji);
    st.counters["bajtow_na_pozycje_obiekt"] = static_cast<double>(sizeof(TPozycjaDysp));
}

// Baseline for the renumbering: one plain pass over the same positions.
void BM_PrzejscieTabel(benchmark::State& st)
{
    const TModel& m = PelnyPlan();
    for (auto _ : st) {
        long long suma = 0;
        for (const auto& n : m.Nauczyciele.Lista)
            for (int s = 0; s < n.Dysp.Ile(); ++s)
                suma += n.Dysp.IleWpisow(s);
        for (const auto& r : m.Sale.Lista)
            for (int s = 0; s < r.Dysp.Ile(); ++s)
                suma += r.Dysp.IleWpisow(s);
        benchmark::DoNotOptimize(suma);
    }
}

void BM_WstawNauczyciela(benchmark::State& st)
{
    TModel& m = PelnyPlan();
    for (auto _ : st) {
        m.Nauczyciele.Dodaj(m, 0);
        st.PauseTiming();
        m.Nauczyciele.Usun(m, 0);
        st.ResumeTiming();
    }
}

// Shifts every group index held by 849 teachers' and rooms' tables, the
// teams and 999 curriculum rows.
void BM_WstawOddzial(benchmark::State& st)
{
    TModel& m = PelnyPlan();
    for (auto _ : st) {
        m.Oddzialy.Dodaj(m, 0);
        st.PauseTiming();
        m.Oddzialy.Usun(m, 0);
        st.ResumeTiming();
    }
}

void BM_ZapiszSekcje(benchmark::State& st)
{
    const TModel& m = PelnyPlan();
    std::size_t bajtow = 0;
    for (auto _ : st) {
        TStrumienZapisu s;
        m.Nauczyciele.Zapisz(s);
        m.Oddzialy.Zapisz(s);
        m.Sale.Zapisz(s);
        m.Przedmioty.Zapisz(s);
        bajtow = s.Dane().size();
        benchmark::DoNotOptimize(s.Dane().data());
    }
    st.counters["MB"] = static_cast<double>(bajtow) / 1e6;
}

void BM_OdczytajSekcje(benchmark::State& st)
{
    const TModel& m = PelnyPlan();
    TStrumienZapisu z;
    m.Nauczyciele.Zapisz(z);
    m.Oddzialy.Zapisz(z);
    m.Sale.Zapisz(z);
    m.Przedmioty.Zapisz(z);
    const std::string bajty = z.Dane();
    for (auto _ : st) {
        TModel t;
        TStrumienOdczytu s(bajty);
        t.Nauczyciele.Odczytaj(s, kPlikPlanisty, m.Dni.IleMomentow);
        t.Oddzialy.Odczytaj(s, kPlikPlanisty, m.Dni.IleMomentow);
        t.Sale.Odczytaj(s, kPlikPlanisty, m.Dni.IleMomentow);
        t.Przedmioty.Odczytaj(s, kPlikPlanisty);
        benchmark::DoNotOptimize(t.Nauczyciele.Ile());
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * static_cast<int64_t>(bajty.size()));
}

}  // namespace

BENCHMARK(BM_PamiecPozycji)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrzejscieTabel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WstawNauczyciela)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WstawOddzial)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZapiszSekcje)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OdczytajSekcje)->Unit(benchmark::kMillisecond);
