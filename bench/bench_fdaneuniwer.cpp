// The record tables at the capacities (600 teachers, 400 groups, 999 subjects,
// 250 rooms): a keystroke typed into the text box with every row selected
// rewrites all of them and repaints the view; a frame scrolls the table to
// another page and paints it. Both must stay well under 16 ms. The same
// keystroke with one row selected is the baseline.

#include "bench/generator.h"
#include "bench/okienka.h"
#include "controls/celledi.h"
#include "dataentry/ui/fdaneuniwer.h"
#include "dataentry/ui/fnaucz.h"
#include "dataentry/ui/foddz.h"
#include "dataentry/ui/fprzedm.h"
#include "dataentry/ui/fsale.h"
#include "gui/sesja.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>

#include <memory>

namespace {

// An institution at the capacities over a week of `dni` days of `godzin` hours.
void Przygotuj(TSesja& sesja, int dni, int godzin)
{
    TParametryInstytucji p;
    p.Grup = Pojemnosc::kOddzialow;
    p.Nauczycieli = Pojemnosc::kNauczycieli;
    p.Przedmiotow = Pojemnosc::kPrzedmiotow;
    p.Sal = Pojemnosc::kSal;
    p.Dni = dni;
    p.Godzin = godzin;
    GenerujInstytucje(sesja.Model, p);
}

std::unique_ptr<Tffdaneuniwer> Okno(TSesja& sesja, int tabela)
{
    switch (tabela) {
    case 0: return std::make_unique<Tffnaucz>(sesja);
    case 1: return std::make_unique<Tffoddz>(sesja);
    case 2: return std::make_unique<Tffprzedm>(sesja);
    default: return std::make_unique<Tffsale>(sesja);
    }
}

void Klawisz(QWidget* w, int klawisz, const QString& tekst)
{
    QKeyEvent wcisniety(QEvent::KeyPress, klawisz, Qt::NoModifier, tekst);
    QApplication::sendEvent(w, &wcisniety);
}

struct TTabela {
    TSesja sesja;
    std::unique_ptr<Tffdaneuniwer> w;
    QImage obraz;

    TTabela(int tabela, int dni, int godzin)
    {
        Przygotuj(sesja, dni, godzin);
        w = Okno(sesja, tabela);
        w->resize(900, 1000);
        w->Pokaz();
        QApplication::processEvents();
        obraz = QImage(w->CellEdi1->viewport()->size(), QImage::Format_RGB32);
    }
    void Maluj()
    {
        w->CellEdi1->viewport()->render(&obraz);
        benchmark::DoNotOptimize(obraz.constBits());
    }
};

// range(0): the table (0 teachers, 1 groups, 2 subjects, 3 rooms);
// range(1): 1 = every row selected, 0 = the cursor row only.
void KlawiszWTabeli(benchmark::State& state)
{
    TTabela t(static_cast<int>(state.range(0)), 5, 10);
    Celledi::TCellEdi& g = *t.w->CellEdi1;
    const int wierszy = t.w->Tabela().Ile();
    g.UstawKursor(0, 0);
    if (state.range(1) != 0)
        g.UstawSelection({1, 1, 1, wierszy});
    t.w->KomorkaDoMemo();
    t.w->MemoAktywne = true;  // as when the box has the focus
    bool dopisz = true;
    for (auto _ : state) {
        // a letter, then Backspace: the names stay as long as they were
        if (dopisz)
            Klawisz(t.w->Memo1, Qt::Key_A, QStringLiteral("a"));
        else
            Klawisz(t.w->Memo1, Qt::Key_Backspace, QString());
        dopisz = !dopisz;
        t.Maluj();
    }
    state.counters["wierszy"] = state.range(1) != 0 ? wierszy : 1;
}

// A frame: another page of the table in view, painted. range(0) as above,
// range(1) the days of a week of 25 hours (the teachers' gap column counts
// the gaps of every shown teacher over the whole week).
void KlatkaTabeli(benchmark::State& state)
{
    TTabela t(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 25);
    Celledi::TCellEdi& g = *t.w->CellEdi1;
    int krok = 0;
    for (auto _ : state) {
        g.UstawTopRow(g.FixedRows() + (krok * 37) % std::max(1, g.MaksTopRow() - g.FixedRows() + 1));
        ++krok;
        t.Maluj();
    }
    state.counters["momentow"] = t.sesja.Model.Dni.IleMomentow;
}

}  // namespace

BENCHMARK(KlawiszWTabeli)
    ->ArgsProduct({{0, 1, 2, 3}, {1, 0}})
    ->ArgNames({"tabela", "wszystkie"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(KlatkaTabeli)
    ->ArgsProduct({{0, 1, 2, 3}, {5}})
    ->Args({0, 390})
    ->ArgNames({"tabela", "dni"})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    EkranBenchmarku();
    QApplication app(argc, argv);
    UruchomBenchmarki(argc, argv);
    return 0;
}
