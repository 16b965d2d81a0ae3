// Opening a capacity plan in the viewer: from the file name to a shown grid
// (read-only reading of the data and the options, the engine's working model
// rebuilt, the grid sized and its visible cells painted) against reading the
// same file's bytes alone in the same run. The counter "x_surowo" is the
// viewer's time over the raw read's.
#include "bench/czas.h"
#include "bench/generator.h"
#include "bench/okienka.h"
#include "controls/celledi.h"
#include "gui/sesja.h"
#include "model/pliki.h"
#include "plan/zapis/zapisplanu.h"
#include "viewer/vlosa.h"
#include "viewer/vmenu.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <random>

namespace {

// 400 groups, 600 teachers, 999 subjects and 250 rooms over six days of 14
// periods, two thirds of every group's slots placed.
QString PlanPojemnosci(const QTemporaryDir& katalog, std::size_t& bajtow)
{
    auto m = std::make_unique<TModel>();
    GenerujInstytucje(*m, ParametryPelne(1, 6, 14));
    std::mt19937 los(11);
    for (int g = 0; g < m->Oddzialy.Ile(); ++g)
        for (int k = 0; k < m->Dni.IleMomentow; ++k) {
            if (los() % 3 == 0)
                continue;
            const auto przedmiot = static_cast<short>(los() % static_cast<unsigned>(m->Przedmioty.Ile()));
            const auto sala = static_cast<short>(los() % static_cast<unsigned>(m->Sale.Ile()));
            m->Oddzialy[g].Przedmioty.DodajWpis(k, przedmiot);
            m->Oddzialy[g].Sale.DodajWpis(k, sala);
            m->Sale[sala].Dysp.DodajWpis(k, static_cast<short>(g));
        }
    const std::string b = BajtyPlanu(*m, TStanOkien());
    bajtow = b.size();
    const QString nazwa = katalog.filePath(QStringLiteral("pojemnosc.pln"));
    ZapiszPlikBezpiecznie(nazwa, b);
    return nazwa;
}

void BM_OtwarciePrzegladarki(benchmark::State& st)
{
    QTemporaryDir katalog;
    std::size_t bajtow = 0;
    const QString nazwa = PlanPojemnosci(katalog, bajtow);
    TSesja sesja;
    Tfvmenu menu(sesja);
    Tfvlosa losa(sesja);
    menu.UstawLosa(&losa);
    losa.Menu = &menu;
    menu.resize(1920, 1080);
    menu.show();
    QApplication::processEvents();
    Celledi::TCellEdi& g = *menu.CellEdi1;
    QImage obraz(g.viewport()->size(), QImage::Format_RGB32);
    double przegladarka = 0, surowo = 0;
    for (auto _ : st) {
        surowo += Czas([&] { benchmark::DoNotOptimize(WczytajPlik(nazwa)); });
        przegladarka += Czas([&] {
            if (!losa.odczytaj_plan(nazwa))
                st.SkipWithError("the plan did not read");
            losa.NazwaPliku = nazwa;
            menu.pokaz_plan();
            g.viewport()->render(&obraz);
            benchmark::DoNotOptimize(obraz.constBits());
        });
    }
    menu.UstawLosa(nullptr);
    st.counters["x_surowo"] = surowo > 0 ? przegladarka / surowo : 0;
    st.counters["ms_surowo"] = st.iterations() ? 1000 * surowo / static_cast<double>(st.iterations()) : 0;
    st.counters["MB"] = static_cast<double>(bajtow) / 1e6;
    st.counters["grup"] = sesja.Model.Oddzialy.Ile();
}

}  // namespace

BENCHMARK(BM_OtwarciePrzegladarki)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    EkranBenchmarku();
    QApplication app(argc, argv);
    UruchomBenchmarki(argc, argv);
    return 0;
}
