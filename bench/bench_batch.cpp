// Batch operations over a whole week: placing the timetable in one batch with
// "Auto", giving rooms to every placed entry, deleting everything. Each is
// also reported against the rebuild of the working model measured in the
// same run on the same plan (the ratio survives a noisy machine).

#include "bench/generator.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

struct Wielkosc {
    const char* nazwa;
    int grup, dni, godzin, nauczycieli, przedmiotow, sal;
};
constexpr Wielkosc kWielkosci[] = {
    {"50x50", 50, 5, 10, 0, 0, 0},
    {"200x60", 200, 5, 12, 0, 0, 0},
    {"400x70", 400, 5, 14, 600, 999, 250},
};

TParametryInstytucji Parametry(int rodzaj, bool sale)
{
    const Wielkosc& w = kWielkosci[rodzaj];
    TParametryInstytucji p;
    p.Ziarno = 7100 + static_cast<std::uint64_t>(rodzaj);
    p.Grup = w.grup;
    p.Dni = w.dni;
    p.Godzin = w.godzin;
    p.Nauczycieli = w.nauczycieli;
    p.Przedmiotow = w.przedmiotow;
    p.Sal = w.sal;
    p.ZSalami = sale;
    return p;
}

double Sekundy(std::chrono::steady_clock::time_point od)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - od).count();
}

// The rebuild of the working model on the plan as it stands.
double CzasPrzeliczenia(TStanowisko& st)
{
    const auto t = std::chrono::steady_clock::now();
    st.plan.Przelicz();
    return Sekundy(t);
}

void Etykieta(benchmark::State& state, int rodzaj, bool sale, std::uint64_t hash)
{
    char tekst[96];
    std::snprintf(tekst, sizeof tekst, "%s rooms=%d hash=%016llx", kWielkosci[rodzaj].nazwa, sale ? 1 : 0,
                  static_cast<unsigned long long>(hash));
    state.SetLabel(tekst);
}

double Udzial(const TStanowisko& st)
{
    const int suma = st.plan.SumaGodzin();
    return suma > 0 ? static_cast<double>(suma - st.plan.PozostaleGodziny()) / suma : 0;
}

// The whole timetable in one batch, "Auto" ticked.
void BM_WsadCalyTydzien(benchmark::State& state)
{
    const int rodzaj = static_cast<int>(state.range(0));
    const bool sale = state.range(1) != 0;
    auto st = std::make_unique<TStanowisko>();
    double udzial = 0, wzgledem = 0, zapisanych = 0;
    std::uint64_t hash = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GenerujInstytucje(st->m, Parametry(rodzaj, sale));
        st->kontrolki.UstawAuto(false);
        st->Przygotuj(true);
        const auto t = std::chrono::steady_clock::now();
        state.ResumeTiming();
        zapisanych = st->plan.WpiszWsad(kPozycjaPoOstatnim);
        state.PauseTiming();
        const double czas = Sekundy(t);
        udzial = Udzial(*st);
        hash = HashPlanu(st->m);
        wzgledem = czas / CzasPrzeliczenia(*st);
        state.ResumeTiming();
    }
    state.counters["placed_share"] = udzial;
    state.counters["positions"] = zapisanych;
    state.counters["x_rebuild"] = wzgledem;
    Etykieta(state, rodzaj, sale, hash);
}
BENCHMARK(BM_WsadCalyTydzien)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({2, 0})
    ->Args({2, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The variant list counting what the generator hands it: variants that can
// be placed, room options scored one by one (refused ones included), and
// room options given by a class of rooms of one score without scoring each.
class TListaLiczaca : public TListaWariantow {
public:
    bool DodajWariant(const TWariant& w) override
    {
        wariantow += w.Powod == kPowodDozwolony ? 1 : 0;
        return TListaWariantow::DodajWariant(w);
    }
    void DodajSale(int ocena, int sala, int powod, int flagi) override
    {
        ++opcjiSal;
        TListaWariantow::DodajSale(ocena, sala, powod, flagi);
    }
    void DodajOpisSal(const TSaleWariantu& opis) override
    {
        opcjiSal += static_cast<long long>(opis.Pojedyncze.size());
        opcjiKlas += opis.Ile() - static_cast<long long>(opis.Pojedyncze.size());
        TListaWariantow::DodajOpisSal(opis);
    }
    long long wariantow = 0;
    long long opcjiSal = 0;
    long long opcjiKlas = 0;
};

// What a user runs as "place with rooms": the whole week in one batch with
// "Auto" ticked and rooms chosen with each lesson, then rooms given to every
// placed entry. Times and counts are means over all iterations: the two
// passes apart and together, the variants and the room options each pass
// scores one by one, the options given by classes of rooms, the time per
// scored variant and per scored room option, and the batch against the
// rebuild of the working model on the placed plan in the same iteration.
void WsadZSalami(benchmark::State& state, const TParametryInstytucji& p)
{
    auto st = std::make_unique<TStanowisko>();
    TListaLiczaca lista;
    lista.Podlacz(&st->plan);
    st->plan.Lista = &lista;
    st->plan.Odbiorca = &lista;
    double czasWsadu = 0, czasSal = 0, czasPrzeliczen = 0, udzial = 0;
    long long wariantow = 0, opcjiWsadu = 0, opcjiSal = 0, opcjiKlas = 0;
    std::uint64_t hash = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GenerujInstytucje(st->m, p);
        st->kontrolki.UstawAuto(false);
        st->Przygotuj(true);
        lista.wariantow = 0;
        lista.opcjiSal = 0;
        lista.opcjiKlas = 0;
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        st->plan.WpiszWsad(kPozycjaPoOstatnim);
        const auto t1 = std::chrono::steady_clock::now();
        const long long opcjiPoWsadzie = lista.opcjiSal;
        st->wsad.ZaznaczObszar(0, 0, st->m.Oddzialy.Ile() - 1, st->m.Dni.IleMomentow - 1);
        st->plan.WpiszSale(kPozycjaOstatni);
        const auto t2 = std::chrono::steady_clock::now();
        state.PauseTiming();
        czasWsadu += std::chrono::duration<double>(t1 - t0).count();
        czasSal += std::chrono::duration<double>(t2 - t1).count();
        wariantow += lista.wariantow;
        opcjiWsadu += opcjiPoWsadzie;
        opcjiSal += lista.opcjiSal - opcjiPoWsadzie;
        opcjiKlas += lista.opcjiKlas;
        udzial = Udzial(*st);
        hash = HashPlanu(st->m);
        czasPrzeliczen += CzasPrzeliczenia(*st);
        state.ResumeTiming();
    }
    const auto srednia = [](double v) { return benchmark::Counter(v, benchmark::Counter::kAvgIterations); };
    const double opcji = static_cast<double>(opcjiWsadu + opcjiSal);
    state.counters["rooms"] = p.Sal;
    state.counters["placed_share"] = udzial;
    state.counters["ms_place_pass"] = srednia(1e3 * czasWsadu);
    state.counters["ms_room_pass"] = srednia(1e3 * czasSal);
    state.counters["variants"] = srednia(static_cast<double>(wariantow));
    state.counters["scored_options_place"] = srednia(static_cast<double>(opcjiWsadu));
    state.counters["scored_options_rooms"] = srednia(static_cast<double>(opcjiSal));
    state.counters["x_rebuild"] = czasPrzeliczen > 0 ? (czasWsadu + czasSal) / czasPrzeliczen : 0;
    state.counters["class_options"] = srednia(static_cast<double>(opcjiKlas));
    state.counters["us_per_variant"] = wariantow > 0 ? 1e6 * (czasWsadu + czasSal) / static_cast<double>(wariantow) : 0;
    state.counters["ns_per_scored_option"] = opcji > 0 ? 1e9 * (czasWsadu + czasSal) / opcji : 0;
    char tekst[64];
    std::snprintf(tekst, sizeof tekst, "hash=%016llx", static_cast<unsigned long long>(hash));
    state.SetLabel(tekst);
}

// Over one week of 5 x 14 slots at growing sizes, with teachers, subjects
// and rooms in proportion to the groups (250 rooms at 400) and 6 to 12
// subjects a group.
void BM_WsadSkala(benchmark::State& state) { WsadZSalami(state, ParametrySkali(static_cast<int>(state.range(0)))); }
BENCHMARK(BM_WsadSkala)->Arg(50)->Arg(100)->Arg(200)->Arg(300)->Arg(400)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same where a group has more subjects as the institution grows: 11.3 on
// average at 200 groups, 13.5 at 400, 17 at 400 over a week of 10 days. The
// working model's (group, subject) tables outgrow the caches here first.
struct Przedmiotowosc {
    int grup, dni;
    double przedmiotowGrupy;
};
constexpr Przedmiotowosc kPrzedmiotowosci[] = {{200, 5, 11.3}, {400, 5, 13.5}, {400, 10, 17}};

void BM_WsadSkalaPrzedmiotow(benchmark::State& state)
{
    const Przedmiotowosc& w = kPrzedmiotowosci[state.range(0)];
    const TParametryInstytucji p = ParametrySkali(w.grup, w.dni, w.przedmiotowGrupy);
    WsadZSalami(state, p);
    // Subjects a group has hours of, as generated.
    TModel m;
    GenerujInstytucje(m, p);
    long long komorek = 0;
    for (int s = 0; s < m.Przedmioty.Ile(); ++s)
        for (int g = 0; g < m.Oddzialy.Ile(); ++g)
            komorek += m.Prog.Godziny(m, g, s) > 0 ? 1 : 0;
    state.counters["groups"] = w.grup;
    state.counters["days"] = w.dni;
    state.counters["subjects_per_group"] = static_cast<double>(komorek) / m.Oddzialy.Ile();
}
BENCHMARK(BM_WsadSkalaPrzedmiotow)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(5);

// The growth of the batch with rooms from 200 to 400 groups whose subjects
// grow as above (11.3 a group, then 13.5): each iteration places both in
// turn, so that the load of the machine weighs on the two alike, and the
// exponent of the mean times (log2 of their ratio) comes out as a counter.
// Compare it with the exponent of the instructions the two take (valgrind's
// callgrind over TPlan::WpiszWsad and TPlan::WpiszSale).
void BM_WsadWzrost(benchmark::State& state)
{
    constexpr int kRozmiarow = 2;
    std::array<std::unique_ptr<TStanowisko>, kRozmiarow> st;
    std::array<TParametryInstytucji, kRozmiarow> p;
    std::array<double, kRozmiarow> czas{};
    std::array<std::uint64_t, kRozmiarow> hash{};
    for (int k = 0; k < kRozmiarow; ++k) {
        st[k] = std::make_unique<TStanowisko>();
        const Przedmiotowosc& w = kPrzedmiotowosci[k];
        p[k] = ParametrySkali(w.grup, w.dni, w.przedmiotowGrupy);
    }
    for (auto _ : state) {
        double razem = 0;
        for (int k = 0; k < kRozmiarow; ++k) {
            TStanowisko& s = *st[k];
            GenerujInstytucje(s.m, p[k]);
            s.kontrolki.UstawAuto(false);
            s.Przygotuj(true);
            const auto t = std::chrono::steady_clock::now();
            s.plan.WpiszWsad(kPozycjaPoOstatnim);
            s.wsad.ZaznaczObszar(0, 0, s.m.Oddzialy.Ile() - 1, s.m.Dni.IleMomentow - 1);
            s.plan.WpiszSale(kPozycjaOstatni);
            const double c = Sekundy(t);
            czas[k] += c;
            razem += c;
            hash[k] = HashPlanu(s.m);
        }
        state.SetIterationTime(razem);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ms_200"] = 1e3 * czas[0] / n;
    state.counters["ms_400"] = 1e3 * czas[1] / n;
    state.counters["exponent"] = czas[0] > 0 ? std::log2(czas[1] / czas[0]) : 0;
    char tekst[64];
    std::snprintf(tekst, sizeof tekst, "hash=%016llx,%016llx", static_cast<unsigned long long>(hash[0]),
                  static_cast<unsigned long long>(hash[1]));
    state.SetLabel(tekst);
}
BENCHMARK(BM_WsadWzrost)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// Rooms for every entry of a week placed without rooms.
void BM_SaleCalyTydzien(benchmark::State& state)
{
    const int rodzaj = static_cast<int>(state.range(0));
    auto st = std::make_unique<TStanowisko>();
    double bezSali = 0, wzgledem = 0;
    std::uint64_t hash = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GenerujInstytucje(st->m, Parametry(rodzaj, false));
        st->kontrolki.UstawAuto(false);
        st->Przygotuj(true);
        st->plan.WpiszWsad(kPozycjaPoOstatnim);
        st->wsad.ZaznaczObszar(0, 0, st->m.Oddzialy.Ile() - 1, st->m.Dni.IleMomentow - 1);
        const auto t = std::chrono::steady_clock::now();
        state.ResumeTiming();
        st->plan.WpiszSale(kPozycjaOstatni);
        state.PauseTiming();
        const double czas = Sekundy(t);
        // Share of placed entries still without a room.
        long long wpisow = 0, puste = 0;
        for (const auto& o : st->m.Oddzialy.Lista)
            for (int x = 0; x < st->m.Dni.IleMomentow; ++x)
                for (short r : o.Sale.Wpisy(x)) {
                    ++wpisow;
                    puste += r >= st->m.Sale.Ile() ? 1 : 0;
                }
        bezSali = wpisow > 0 ? static_cast<double>(puste) / static_cast<double>(wpisow) : 0;
        hash = HashPlanu(st->m);
        wzgledem = czas / CzasPrzeliczenia(*st);
        state.ResumeTiming();
    }
    state.counters["without_room"] = bezSali;
    state.counters["x_rebuild"] = wzgledem;
    Etykieta(state, rodzaj, true, hash);
}
BENCHMARK(BM_SaleCalyTydzien)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

// Deleting everything placed.
void BM_UsunCalyTydzien(benchmark::State& state)
{
    const int rodzaj = static_cast<int>(state.range(0));
    auto st = std::make_unique<TStanowisko>();
    double zostalo = 0, wzgledem = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GenerujInstytucje(st->m, Parametry(rodzaj, true));
        st->kontrolki.UstawAuto(false);
        st->Przygotuj(true);
        st->plan.WpiszWsad(kPozycjaPoOstatnim);
        st->wsad.ZaznaczObszar(0, 0, st->m.Oddzialy.Ile() - 1, st->m.Dni.IleMomentow - 1);
        const auto t = std::chrono::steady_clock::now();
        state.ResumeTiming();
        st->plan.UsunWsad(kPozycjaOstatni);
        state.PauseTiming();
        const double czas = Sekundy(t);
        zostalo = Udzial(*st);
        wzgledem = czas / CzasPrzeliczenia(*st);
        state.ResumeTiming();
    }
    state.counters["placed_share_left"] = zostalo;
    state.counters["x_rebuild"] = wzgledem;
    state.SetLabel(kWielkosci[rodzaj].nazwa);
}
BENCHMARK(BM_UsunCalyTydzien)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
