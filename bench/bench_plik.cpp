// Whole-plan read and write of a large plan, each against handling the same
// bytes raw in the same run: the counter "x_surowo" is the plan operation's
// time over the raw one's (reading: the file into memory; writing: the same
// bytes through the temporary file and rename).
#include "bench/czas.h"
#include "bench/generator.h"
#include "model/pliki.h"
#include "plan/plik.h"
#include "plan/zapis/zapisplanu.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>
#include <random>

namespace {

// A generated institution of 400 groups with about two thirds of the slots of
// every group placed, and the teachers' and rooms' tables filled to match.
struct TDuzyPlan {
    std::unique_ptr<TModel> m = std::make_unique<TModel>();
    TStanOkien okna;
    std::string bajty;
    QTemporaryDir katalog;

    TDuzyPlan()
    {
        TParametryInstytucji p;
        p.Grup = 400;
        p.Dni = 6;
        p.Godzin = 14;
        GenerujInstytucje(*m, p);
        std::mt19937 los(11);
        const int momentow = m->Dni.IleMomentow;
        for (int g = 0; g < m->Oddzialy.Ile(); ++g) {
            for (int k = 0; k < momentow; ++k) {
                if (los() % 3 == 0)
                    continue;
                const auto przedmiot = static_cast<short>(los() % static_cast<unsigned>(m->Przedmioty.Ile()));
                const auto sala = static_cast<short>(los() % static_cast<unsigned>(m->Sale.Ile()));
                const auto n = static_cast<int>(los() % static_cast<unsigned>(m->Nauczyciele.Ile()));
                m->Oddzialy[g].Przedmioty.DodajWpis(k, przedmiot);
                m->Oddzialy[g].Sale.DodajWpis(k, sala);
                m->Nauczyciele[n].Dysp.DodajWpis(k, static_cast<short>(g));
                m->Sale[sala].Dysp.DodajWpis(k, static_cast<short>(g));
            }
        }
        bajty = BajtyPlanu(*m, okna);
    }
    QString Plik(const char* n) const { return katalog.filePath(QString::fromLatin1(n)); }
};

TDuzyPlan& Plan()
{
    static TDuzyPlan p;
    return p;
}

void BM_OdczytPlanu(benchmark::State& st)
{
    TDuzyPlan& p = Plan();
    const QString nazwa = p.Plik("odczyt.pln");
    ZapiszPlikBezpiecznie(nazwa, p.bajty);
    double plan = 0, surowo = 0;
    for (auto _ : st) {
        surowo += Czas([&] { benchmark::DoNotOptimize(WczytajPlik(nazwa)); });
        plan += Czas([&] {
            auto m = std::make_unique<TModel>();
            TStanOkien okna;
            if (!CzytajPlan(*m, okna, nazwa))
                st.SkipWithError("the plan did not read");
            benchmark::DoNotOptimize(m.get());
        });
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * static_cast<int64_t>(p.bajty.size()));
    st.counters["x_surowo"] = surowo > 0 ? plan / surowo : 0;
    st.counters["MB"] = static_cast<double>(p.bajty.size()) / 1e6;
}

void BM_ZapisPlanu(benchmark::State& st)
{
    TDuzyPlan& p = Plan();
    const QString nazwa = p.Plik("zapis.pln");
    const QString surowy = p.Plik("surowy.pln");
    double plan = 0, surowo = 0;
    for (auto _ : st) {
        surowo += Czas([&] { ZapiszPlikBezpiecznie(surowy, p.bajty); });
        plan += Czas([&] {
            if (!ZapiszPlan(*p.m, p.okna, nazwa))
                st.SkipWithError("the plan did not write");
        });
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * static_cast<int64_t>(p.bajty.size()));
    st.counters["x_surowo"] = surowo > 0 ? plan / surowo : 0;
    st.counters["MB"] = static_cast<double>(p.bajty.size()) / 1e6;
}

}  // namespace

BENCHMARK(BM_OdczytPlanu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZapisPlanu)->Unit(benchmark::kMillisecond);
