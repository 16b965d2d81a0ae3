// The curriculum windows at the capacities: 400 groups by 999 subjects, 600
// teachers, 250 rooms, placed by the engine. Scrolling the weekly-hours and
// the assignment matrices paints a new page of cells per frame; an edit sets
// one cell's hours, closes the dependent windows and repaints its column; the
// summary and a teacher's assignment view build their rows. A frame must stay
// under 16 ms and a build under 100 ms. The same work over a faculty of 12
// groups is the baseline.

#include "bench/generator.h"
#include "bench/okienka.h"
#include "controls/celledi.h"
#include "dataentry/mprzydz.h"
#include "dataentry/ui/fprog.h"
#include "dataentry/ui/fprzydz.h"
#include "gui/sesja.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <map>
#include <memory>

namespace {

// One placed institution per size, shared by the benchmarks.
TSesja& Sesja(int grup)
{
    static std::map<int, std::unique_ptr<TSesja>> sesje;
    auto& s = sesje[grup];
    if (s)
        return *s;
    s = std::make_unique<TSesja>();
    TParametryInstytucji p;
    p.Grup = grup;
    if (grup >= 400) {
        p.Nauczycieli = 600;
        p.Przedmiotow = 999;
        p.Sal = 250;
    }
    p.Dni = 5;
    p.Godzin = 10;
    GenerujInstytucje(s->Model, p);
    TKontrolkiProste auto_(&s->Model.Opcje);
    auto_.UstawAuto(true);
    s->Plan.Kontrolki = &auto_;
    s->PoZastapieniuPlanu();
    s->Wsad.ZaznaczObszar(0, 0, s->Model.Oddzialy.Ile() - 1, s->Model.Dni.IleMomentow - 1);
    s->Plan.WpiszWsad(kPozycjaPoOstatnim);
    s->Plan.Kontrolki = nullptr;
    auto_.UstawAuto(false);
    return *s;
}

// Scrolls a matrix by a page per frame and paints what is in view.
template <class TOkno>
void Przewijaj(benchmark::State& state)
{
    TSesja& sesja = Sesja(static_cast<int>(state.range(0)));
    TOkno okno(sesja);
    okno.resize(1920, 1080);
    okno.Pokaz();
    QApplication::processEvents();
    Celledi::TCellEdi& g = *okno.CellEdi1;
    QImage obraz(g.viewport()->size(), QImage::Format_RGB32);
    int krok = 0;
    for (auto _ : state) {
        g.UstawTopRow(1 + (krok * 7) % std::max(1, g.MaksTopRow()));
        g.UstawLeftCol(1 + (krok * 13) % std::max(1, g.MaksLeftCol()));
        ++krok;
        g.viewport()->render(&obraz);
        benchmark::DoNotOptimize(obraz.constBits());
    }
    state.counters["oczek"] = static_cast<double>(g.Ilx()) * g.Ily();
}

void PrzewijajProgram(benchmark::State& state) { Przewijaj<Tffprog>(state); }
void PrzewijajPrzydzial(benchmark::State& state) { Przewijaj<Tffprzydz>(state); }

// A click on a cell with hours in the middle of the matrix: the hours of
// the cell's team go up or down by one, and the frame is painted.
void EdytujGodziny(benchmark::State& state)
{
    TSesja& sesja = Sesja(static_cast<int>(state.range(0)));
    TModel& m = sesja.Model;
    Tffprog okno(sesja);
    okno.resize(1920, 1080);
    okno.Pokaz();
    QApplication::processEvents();
    Celledi::TCellEdi& g = *okno.CellEdi1;
    int x = m.Oddzialy.Ile() / 2, y = 0;
    while (y < m.Przedmioty.Ile() - 1 && m.Prog.Godziny(m, x, y) == 0)
        ++y;
    g.UstawKursor(x, y);
    g.PokazKomorke(x + 1, y + 1);
    QImage obraz(g.viewport()->size(), QImage::Format_RGB32);
    int krok = 0;
    for (auto _ : state) {
        std::uint16_t k = 0;
        // up, then down: the plan stays as it was
        okno.CellEdi1AkcjaEdit(x, y, k, krok++ % 2 == 0 ? 1 : 2);
        g.viewport()->render(&obraz);
        benchmark::DoNotOptimize(obraz.constBits());
    }
    sesja.Model.Prog.Zmieniony = false;
}

// The summary of every teacher: the working model rebuilt, then the rows
// (what "Podsumowanie - nauczyciele" does before it shows).
void Podsumowanie(benchmark::State& state)
{
    TSesja& sesja = Sesja(static_cast<int>(state.range(0)));
    TPodsumowaniePrzydzialu p;
    p.Rodzaj = static_cast<int>(state.range(1));
    for (auto _ : state) {
        sesja.Plan.Przelicz();
        benchmark::DoNotOptimize(p.Zbuduj(sesja.Model));
    }
    state.counters["wierszy"] = static_cast<double>(p.Wiersze.size());
}

// The rows alone, as a filter change builds them.
void WierszePodsumowania(benchmark::State& state)
{
    TSesja& sesja = Sesja(static_cast<int>(state.range(0)));
    TPodsumowaniePrzydzialu p;
    p.Rodzaj = static_cast<int>(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(p.Zbuduj(sesja.Model));
}

// The assignment view of one teacher after another, teams once.
void WidokNauczyciela(benchmark::State& state)
{
    TSesja& sesja = Sesja(static_cast<int>(state.range(0)));
    TMikroprzydzial v(TMikroprzydzial::kNauczyciela);
    int n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(v.Zbuduj(sesja.Model, &sesja.Plan, n, true));
        n = (n + 37) % sesja.Model.Nauczyciele.Ile();
    }
}

}  // namespace

BENCHMARK(PrzewijajProgram)->Arg(400)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(PrzewijajPrzydzial)->Arg(400)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(EdytujGodziny)->Arg(400)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(Podsumowanie)->Args({400, 0})->Args({400, 1})->Args({12, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(WierszePodsumowania)->Args({400, 0})->Args({400, 1})->Args({12, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(WidokNauczyciela)->Arg(400)->Arg(12)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    EkranBenchmarku();
    QApplication app(argc, argv);
    UruchomBenchmarki(argc, argv);
    return 0;
}
