// Painting the visible part of the plan editor's largest grid (401 groups x
// 9,751 slot rows) into an image. The cost must follow the visible cells
// only: the same viewport over a small grid is the baseline.

#include "bench/okienka.h"
#include "controls/celledi.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

using namespace Celledi;

namespace {

void Przygotuj(TCellEdi& g, int ilx, int ily)
{
    g.UstawIlx(ilx);
    g.UstawIly(ily);
    g.UstawFixedCols(2);
    g.UstawFixedRows(2);
    g.UstawDefaultWysIo(39);
    g.UstawDefaultSzerIo(100);
    // A cell like the plan editor's: subject over teacher and room.
    g.OnOczko = [](TCellEdiModel*, int x, int y, TTekstOczka& a) {
        a.UstawPodzial(2, 2);
        a.UstawTekst(0, QStringLiteral("Przedmiot %1").arg(x % 97));
        a.UstawTekst(1, QStringLiteral("s.%1").arg(y % 250));
        a.UstawTekst(2, QStringLiteral("Nauczyciel %1").arg((x * 7 + y) % 600));
        a.Podoczko(0, 0).Kolor = 0xC0FFC0;
    };
    g.OnLeftInfo = [](TCellEdiModel*, int poz, TTekstOczka& a) { a.UstawTekst(0, QString::number(poz)); };
    g.OnTopInfo = [](TCellEdiModel*, int poz, TTekstOczka& a) { a.UstawTekst(0, QStringLiteral("Grupa %1").arg(poz)); };
    g.resize(1920, 1080);
    g.show();
    QApplication::processEvents();
}

void MalujSiatke(benchmark::State& state)
{
    const int ilx = static_cast<int>(state.range(0));
    const int ily = static_cast<int>(state.range(1));
    TCellEdi g;
    Przygotuj(g, ilx, ily);
    QImage obraz(g.viewport()->size(), QImage::Format_RGB32);
    int krok = 0;
    for (auto _ : state) {
        // A different place each frame, as when the scroll thumb is dragged.
        g.UstawTopRow(g.FixedRows() + (krok * 37) % std::max(1, g.MaksTopRow() - g.FixedRows() + 1));
        g.UstawLeftCol(g.FixedCols() + (krok * 3) % std::max(1, g.MaksLeftCol() - g.FixedCols() + 1));
        ++krok;
        g.viewport()->render(&obraz);
        benchmark::DoNotOptimize(obraz.constBits());
    }
}

}  // namespace

// The large grid, then the baseline: the same viewport over a grid just
// large enough to fill it.
BENCHMARK(MalujSiatke)->Args({401, 9751})->Args({20, 30})->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    EkranBenchmarku();
    QApplication app(argc, argv);
    UruchomBenchmarki(argc, argv);
    return 0;
}
