// Scrolling the plan editor over a placed plan of 400 groups: each frame puts
// another page of cells in view and paints it, every cell built from the plan
// (subject, teacher and room lines, the star of last lessons, markers). A
// frame must stay well under 16 ms. The same viewport over a plan of a few
// groups is the baseline.
//
// An arrow key in the editor with its ten companion windows open (keys 1 to 9
// and A) over the largest plan (400 groups, 600 teachers, 999 subjects, 250
// rooms, 10 days), from the key to the last repaint of every window: each
// companion follows the cursor and the finishing window tries its variants
// again. A key should stay under 16 ms, and nearly every key under 33 ms.

#include "bench/generator.h"
#include "bench/okienka.h"
#include "controls/celledi.h"
#include "gui/sesja.h"
#include "model/blad.h"
#include "plan/zapis/zapisplanu.h"
#include "planner/menu.h"
#include "planner/oknaplanisty.h"
#include "planner/pllosa.h"
#include "planner/ufplan.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace {

// The editor's grid, found by its name as a user's tool would.
Celledi::TCellEdi& Siatka(const Tffplan& e)
{
    return *e.centralWidget()->findChild<Celledi::TCellEdi*>(QStringLiteral("CellEdi1"), Qt::FindDirectChildrenOnly);
}

// A generated institution placed by the engine with "Auto".
void Umiesc(TSesja& sesja, const TParametryInstytucji& p)
{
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

void Przygotuj(TSesja& sesja, int grup)
{
    TParametryInstytucji p;
    p.Grup = grup;
    p.Dni = 5;
    p.Godzin = 10;
    Umiesc(sesja, p);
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
    Celledi::TCellEdi& g = Siatka(plan);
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

// The largest plan, placed by the engine with "Auto", saved as a plan file
// and opened in the planner's windows with the editor shown and its ten
// companions opened by their keys.
struct TPlanistaXL {
    QTemporaryDir folder;
    TSesja sesja;
    std::unique_ptr<TOknaPlanisty> okna;

    TPlanistaXL()
    {
        const QString f = folder.path() + QLatin1Char('/');
        sesja.Model.Prog.Parametry.UstawFoldery(f, f, f);
        {
            TSesja s;
            Umiesc(s, ParametryPelne(9104, 10, 10));
            if (!ZapiszPlan(s.Model, TStanOkien(), f + QStringLiteral("xl.pln")))
                std::abort();
        }
        okna = std::make_unique<TOknaPlanisty>(sesja);
        if (!okna->Pllosa->CzytajPlan(f + QStringLiteral("xl.pln"), 2, false))
            std::abort();
        okna->Menu->MenuPlanClick();
        Tffplan& e = *okna->Edytor;
        e.resize(1280, 900);
        e.UstawKursorPlanu({1, 1});
        for (Qt::Key k : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6, Qt::Key_7, Qt::Key_8,
                          Qt::Key_9, Qt::Key_A})
            Klawisz(k);
        for (int i = 0; i < 5; ++i)
            Dokoncz();
    }
    ~TPlanistaXL()
    {
        sesja.Model.Prog.Zmieniony = false;
        okna.reset();
    }
    // Everything the key asked for done and painted.
    static void Dokoncz()
    {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
    void Klawisz(Qt::Key k)
    {
        QWidget* g = &Siatka(*okna->Edytor);
        QKeyEvent wdol(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(g, &wdol);
        QKeyEvent wgore(QEvent::KeyRelease, k, Qt::NoModifier);
        QApplication::sendEvent(g, &wgore);
        Dokoncz();
    }
};

// The arrows walk down a column of groups' slots and up the next one, so the
// cursor meets full and empty cells and the view scrolls now and then.
Qt::Key Strzalka(int krok)
{
    constexpr int kWDol = 24;
    const int w = krok % (2 * kWDol + 2);
    if (w < kWDol)
        return Qt::Key_Down;
    if (w == kWDol || w == 2 * kWDol + 1)
        return Qt::Key_Right;
    return Qt::Key_Up;
}

std::unique_ptr<TPlanistaXL> planista;

void KlawiszZTowarzyszami(benchmark::State& state)
{
    if (!planista)
        planista = std::make_unique<TPlanistaXL>();
    TPlanistaXL& p = *planista;
    using Zegar = std::chrono::steady_clock;
    std::vector<double> czasy;
    int krok = 0;
    for (auto _ : state) {
        const auto t0 = Zegar::now();
        p.Klawisz(Strzalka(krok++));
        czasy.push_back(std::chrono::duration<double, std::milli>(Zegar::now() - t0).count());
    }
    std::sort(czasy.begin(), czasy.end());
    auto centyl = [&](double q) {
        return czasy[std::min(czasy.size() - 1, static_cast<std::size_t>(q * static_cast<double>(czasy.size())))];
    };
    state.counters["med_ms"] = centyl(0.5);
    state.counters["p90_ms"] = centyl(0.9);
    state.counters["p99_ms"] = centyl(0.99);
    state.counters["max_ms"] = czasy.back();
    int okien = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        okien += w->isVisible() && w != p.okna->Edytor.get();
    state.counters["okien"] = okien;
    state.counters["wpisy"] = p.sesja.Plan.SumaGodzin() - p.sesja.Plan.PozostaleGodziny();
}

}  // namespace

BENCHMARK(PrzewijajPlan)->Arg(400)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(KlawiszZTowarzyszami)->Iterations(500)->Unit(benchmark::kMillisecond);

// With TABULON_ZRZUTY=folder: no benchmark; after 60 keys every window of
// the planner as the screen shows it (its backing store), one PNG each, the
// windows' captions in tytuly.txt and the plan as the planner saves it with
// those windows open (plan.pln), to compare two builds. The folder is made
// when it is not there, its parents included.
static bool Zapisz(const QString& folder)
{
    auto nie = [](const QString& plik, const char* powod) {
        std::fprintf(stderr, "tabulon_bench_editor: cannot write %s: %s\n", qPrintable(plik), powod);
        return false;
    };
    // and their captions, one a line
    QFile tytuly(folder + QStringLiteral("/tytuly.txt"));
    if (!tytuly.open(QIODevice::WriteOnly | QIODevice::Text))
        return nie(tytuly.fileName(), qPrintable(tytuly.errorString()));
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->objectName().isEmpty())
            tytuly.write((w->objectName() + QLatin1Char('\t') + w->windowTitle() + QLatin1Char('\n')).toUtf8());
    if (!tytuly.flush())
        return nie(tytuly.fileName(), qPrintable(tytuly.errorString()));
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->objectName().isEmpty()) {
            const QString png = folder + QLatin1Char('/') + w->objectName() + QStringLiteral(".png");
            if (!w->screen()->grabWindow(w->winId()).save(png))
                return nie(png, "the picture was not saved");
        }
    const QString plan = folder + QStringLiteral("/plan.pln");
    // a failed save is told here: the planner's message window would wait
    // for a user that a benchmark does not have
    IUjscieBledow* ujscie = UstawUjscieBledow(nullptr);
    const bool zapisany = planista->okna->Pllosa->ZapiszPlan(plan, false);
    UstawUjscieBledow(ujscie);
    if (!zapisany)
        return nie(plan, "the planner's save failed");
    return true;
}

static int Zrzuty(const QString& folder)
{
    std::error_code blad;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder).toStdString()), blad);
    if (blad) {
        std::fprintf(stderr, "tabulon_bench_editor: cannot create the folder %s: %s\n", qPrintable(folder),
                     blad.message().c_str());
        return 1;
    }
    planista = std::make_unique<TPlanistaXL>();
    for (int krok = 0; krok < 60; ++krok)
        planista->Klawisz(Strzalka(krok));
    const bool zapisane = Zapisz(folder);
    // the windows go while the application they belong to is still there
    planista.reset();
    return zapisane ? 0 : 1;
}

int main(int argc, char** argv)
{
    EkranBenchmarku();
    QApplication app(argc, argv);
    if (!qEnvironmentVariableIsEmpty("TABULON_ZRZUTY"))
        return Zrzuty(qEnvironmentVariable("TABULON_ZRZUTY"));
    UruchomBenchmarki(argc, argv);
    planista.reset();
    return 0;
}
