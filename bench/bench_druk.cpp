// Printing the plan editor of a placed plan of 400 groups: pagination and
// every page drawn through the print dialog onto a PDF printer, against the
// same pages painted onto a page-sized image in the same run (what the
// drawing itself costs without the PDF writer). Reported in pages per second.

#include "bench/generator.h"
#include "bench/okienka.h"
#include "controls/celledi.h"
#include "gui/fdruk.h"
#include "gui/sesja.h"
#include "planner/ufplan.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QSpinBox>
#include <QTemporaryDir>

namespace {

constexpr int kGrup = 400;
constexpr int kDpi = 300;
constexpr double kCaliNaMetr = 39.37007874;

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
}

struct TStanowiskoDruku {
    TSesja sesja;
    std::unique_ptr<Tffplan> plan;
    QTemporaryDir folder;
    QPrinter drukarka{QPrinter::HighResolution};

    TStanowiskoDruku()
    {
        Przygotuj(sesja, kGrup);
        plan = std::make_unique<Tffplan>(sesja);
        plan->Pokaz();
        QApplication::processEvents();
        drukarka.setOutputFormat(QPrinter::PdfFormat);
        drukarka.setResolution(kDpi);
        drukarka.setPageSize(QPageSize(QPageSize::A4));
        drukarka.setOutputFileName(folder.filePath("plan.pdf"));
    }
    // Built once for both benchmarks; freed before the application goes.
    static std::unique_ptr<TStanowiskoDruku>& Wspolne()
    {
        static std::unique_ptr<TStanowiskoDruku> s;
        return s;
    }
    static TStanowiskoDruku& Jedno()
    {
        if (!Wspolne())
            Wspolne() = std::make_unique<TStanowiskoDruku>();
        return *Wspolne();
    }
    // The editor's grid, found by its name as a user's tool would.
    Celledi::TCellEdi& Siatka() const
    {
        return *plan->centralWidget()->findChild<Celledi::TCellEdi*>(QStringLiteral("CellEdi1"),
                                                                     Qt::FindDirectChildrenOnly);
    }
};

void DrukujPlanDoPdf(benchmark::State& state)
{
    TStanowiskoDruku& s = TStanowiskoDruku::Jedno();
    Tffdruk d(s.drukarka);
    int stron = 0;
    for (auto _ : state) {
        d.Przygotuj(s.Siatka(), QStringLiteral("Orsam"));
        stron = d.IleStron();
        if (!d.DrukujStrony())
            state.SkipWithError("the print failed");
    }
    state.counters["stron"] = stron;
    state.counters["stron/s"] =
        benchmark::Counter(static_cast<double>(stron) * state.iterations(), benchmark::Counter::kIsRate);
}

void RysujPlanNaObrazie(benchmark::State& state)
{
    TStanowiskoDruku& s = TStanowiskoDruku::Jedno();
    Celledi::TCellEdi& g = s.Siatka();
    // a page of the printer's size and resolution, so that the pages are the same
    QImage kartka(s.drukarka.width(), s.drukarka.height(), QImage::Format_RGB32);
    kartka.setDotsPerMeterX(static_cast<int>(kDpi * kCaliNaMetr + 0.5));
    kartka.setDotsPerMeterY(static_cast<int>(kDpi * kCaliNaMetr + 0.5));
    int stron = 0;
    for (auto _ : state) {
        stron = g.IniStrony(kartka, 400, 566, 0, 1.0f, false, 0, 0, 0, 0, true, true, 0);
        for (int i = 0; i < stron; ++i) {
            kartka.fill(Qt::white);
            QPainter p(&kartka);
            int y = 0;
            g.DrukujStrone(p, i, y, QStringLiteral("Orsam"), false, false);
        }
        benchmark::DoNotOptimize(kartka.constBits());
    }
    state.counters["stron"] = stron;
    state.counters["stron/s"] =
        benchmark::Counter(static_cast<double>(stron) * state.iterations(), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(DrukujPlanDoPdf)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(RysujPlanNaObrazie)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv)
{
    EkranBenchmarku();
    QApplication app(argc, argv);
    UruchomBenchmarki(argc, argv);
    TStanowiskoDruku::Wspolne().reset();
    return 0;
}
