// An editing key of the plan editor at the capacities (400 groups, 600
// teachers, 999 subjects, 250 rooms, 10 days of 10 periods, the week placed by
// the engine): Delete and Insert in turn on a cell, each one undo step, with
// the undo store as the planner sets it up (interval 3, depth 5). Every third
// key writes the whole plan as a snapshot into the user's snapshot folder.
//
// Each key is timed from the command to the end of its repaint; the counters
// give the mean of the keys that wrote a snapshot ("z_migawka_ms"), of those
// that did not ("bez_migawki_ms") and their difference ("roznica_ms").
//
// BM_CzesciMigawki splits the snapshot itself: the bytes built in memory, the
// same bytes written through a temporary file renamed over the target
// without and with waiting for the disk, and the whole snapshot write.

#include "bench/czas.h"
#include "bench/generator.h"
#include "bench/okienka.h"
#include "engine/orundo.h"
#include "gui/sesja.h"
#include "model/pliki.h"
#include "plan/zapis/zapisplanu.h"
#include "planner/pllosa.h"
#include "planner/ufplan.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace {

template <class F>
double Ms(F&& f)
{
    return 1000 * Czas(std::forward<F>(f));
}

// The capacities' institution, placed by the engine with "Auto", in an
// editor shown on a 1920 x 1080 screen.
struct TStol {
    TSesja sesja;
    std::unique_ptr<Tffplan> plan;
    std::unique_ptr<Tffpllosa> pllosa;
    QTemporaryDir temp;
    std::filesystem::path folder;
    // The cells that hold a lesson once the week is placed (cursor column, row).
    std::vector<TKursorPlanu> zajete;

    TStol()
    {
        GenerujInstytucje(sesja.Model, ParametryPelne(36, 10, 10));
        plan = std::make_unique<Tffplan>(sesja);
        pllosa = std::make_unique<Tffpllosa>(sesja);
        plan->UstawAuto(true);
        sesja.PoZastapieniuPlanu();
        sesja.Wsad.ZaznaczObszar(0, 0, sesja.Model.Oddzialy.Ile() - 1, sesja.Model.Dni.IleMomentow - 1);
        sesja.Plan.WpiszWsad(kPozycjaPoOstatnim);
        plan->resize(1920, 1080);
        plan->Pokaz();
        QApplication::processEvents();
        const TModel& m = sesja.Model;
        for (int g = 0; g < m.Oddzialy.Ile(); ++g)
            for (int k = 0; k < m.Dni.IleMomentow; ++k)
                if (m.Oddzialy[g].Przedmioty.IleWpisow(k) > 0)
                    zajete.push_back({1 + g, 1 + k});
        // spread over the plan, the same order every run
        std::mt19937 los(36);
        std::shuffle(zajete.begin(), zajete.end(), los);
        folder = FolderMigawek(temp.path().toStdString()).value_or(std::filesystem::path());
    }
};

// Made at the first benchmark, gone before the application object.
std::unique_ptr<TStol> stol;

TStol& Stol()
{
    if (!stol)
        stol = std::make_unique<TStol>();
    return *stol;
}

void BM_KlawiszZMigawka(benchmark::State& st)
{
    TStol& s = Stol();
    Tforundo& cofanie = s.sesja.Cofanie;
    cofanie.Inicjuj(3, 5, s.folder, "", "pln", true, s.pllosa.get());
    double zMigawka = 0, bez = 0;
    int ileZ = 0, ileBez = 0;
    int klawisz = 0, zmienily = 0;
    for (auto _ : st) {
        // Delete, then Insert on the same cell; then the next cell.
        const int komorka = klawisz / 2;
        const bool wpisz = klawisz % 2 != 0;
        ++klawisz;
        if (!wpisz)
            s.plan->UstawKursorPlanu(s.zajete[static_cast<std::size_t>(komorka) % s.zajete.size()]);
        const bool migawka = cofanie.Licznik() == cofanie.Odstep();
        const int przed = s.sesja.Plan.PozostaleGodziny();
        const double ms = Ms([&] {
            if (wpisz)
                s.plan->WpiszWZaznaczenie();
            else
                s.plan->UsunWpisy();
            QApplication::processEvents();
        });
        zmienily += s.sesja.Plan.PozostaleGodziny() != przed;
        (migawka ? zMigawka : bez) += ms;
        (migawka ? ileZ : ileBez) += 1;
    }
    if (cofanie.Ile() == 0)
        st.SkipWithError("no snapshot was written");
    const double z = ileZ ? zMigawka / ileZ : 0, b = ileBez ? bez / ileBez : 0;
    st.counters["z_migawka_ms"] = z;
    st.counters["bez_migawki_ms"] = b;
    st.counters["roznica_ms"] = z - b;
    // keys that placed or removed a lesson
    st.counters["zmienily"] = zmienily;
    st.counters["wpisy"] = s.sesja.Plan.SumaGodzin() - s.sesja.Plan.PozostaleGodziny();
}

void BM_CzesciMigawki(benchmark::State& st)
{
    TStol& s = Stol();
    const QString plik = QString::fromStdString((s.folder / "czesci.pln").string());
    const TKursorPlanu kursor = s.sesja.KursorPlanu();
    double bajty = 0, zapis = 0, zapisDysk = 0, migawka = 0;
    std::size_t rozmiar = 0;
    for (auto _ : st) {
        std::string b;
        bajty += Ms([&] { b = BajtyPlanu(s.sesja.Model, s.sesja.Okna, &kursor); });
        rozmiar = b.size();
        zapis += Ms([&] {
            TZapisBezpieczny z(plik);
            z.Otworz();
            z.Pisz(b.data(), b.size());
            z.Zatwierdz(false);
        });
        zapisDysk += Ms([&] { ZapiszPlikBezpiecznie(plik, b); });
        migawka += Ms([&] {
            if (!s.pllosa->ZapiszStan(plik.toStdString()))
                st.SkipWithError("the snapshot did not write");
        });
    }
    const auto n = static_cast<double>(st.iterations());
    st.counters["bajty_ms"] = bajty / n;
    st.counters["zapis_ms"] = zapis / n;
    st.counters["zapis_fsync_ms"] = zapisDysk / n;
    st.counters["migawka_ms"] = migawka / n;
    st.counters["MB"] = static_cast<double>(rozmiar) / 1e6;
}

}  // namespace

BENCHMARK(BM_KlawiszZMigawka)->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CzesciMigawki)->Iterations(10)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    EkranBenchmarku();
    QApplication app(argc, argv);
    UruchomBenchmarki(argc, argv);
    stol.reset();
    return 0;
}
