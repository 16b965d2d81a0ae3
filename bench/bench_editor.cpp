// Scrolling the plan editor over a placed plan of 400 groups: each frame puts
// another page of cells in view and paints it, every cell built from the plan
// (subject, teacher and room lines, the star of last lessons, markers). A
// frame must stay well under 16 ms. The same viewport over a plan of a few
// groups is the baseline.

#include "bench/generator.h"
#include "gui/sesja.h"
#include "planner/ufplan.h"

#include "controls/celledi.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

// A generated institution placed by the engine with "Auto".
void Przygotuj(TSesja& sesja, int grup)
{
    TParametryInstytucji p;
    p.Grup = grup;
    p.Dni = 5;
    p.Godzin = 10;
    GenerujInstytucje(sesja.Model, p);
    TKontrolkiProste auto_(&sesja.Model.Opcje);
    auto_.UstawAuto(true);
    sesja.Plan.Kontrolki = &auto_;
    sesja.PoZastapieniuPlanu();
    sesja.Wsad.ZaznaczObszar(0, 0, sesja.Model.Oddzialy.Ile() - 1, sesja.Model.Dni.IleMomentow - 1);
    sesja.Plan.WpiszWsad(kPozycjaPoOstatnim);
    sesja.Plan.Kontrolki = nullptr;
    auto_.UstawAuto(false);
    // The star test walks the rest of the week for every entry shown.
    sesja.Model.Opcje.EksponujOstatnie = 1;
}

void PrzewijajPlan(benchmark::State& state)
{
    TSesja sesja;
    Przygotuj(sesja, static_cast<int>(state.range(0)));
    Tffplan plan(sesja);
    plan.resize(1920, 1080);
    plan.Pokaz();
    QApplication::processEvents();
    Celledi::TCellEdi& g = *plan.CellEdi1;
    QImage obraz(g.viewport()->size(), QImage::Format_RGB32);
    int krok = 0;
    for (auto _ : state) {
        g.UstawTopRow(g.FixedRows() + (krok * 7) % std::max(1, g.MaksTopRow() - g.FixedRows() + 1));
        g.UstawLeftCol(g.FixedCols() + (krok * 13) % std::max(1, g.MaksLeftCol() - g.FixedCols() + 1));
        ++krok;
        g.viewport()->render(&obraz);
        benchmark::DoNotOptimize(obraz.constBits());
    }
    state.counters["wpisy"] = sesja.Plan.SumaGodzin() - sesja.Plan.PozostaleGodziny();
}

}  // namespace

BENCHMARK(PrzewijajPlan)->Arg(400)->Arg(12)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
