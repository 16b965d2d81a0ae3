#pragma once
// Small pieces every sheet, micro-plan and list builder shares: index
// checks, text conversion, the marker size of a cell, the selected cells of
// a grid rectangle and the hook a window draws markers through.

#include "controls/core/celledimodel.h"
#include "controls/core/zrodlosiatki.h"
#include "model/cp1250.h"
#include "model/model.h"
#include "model/tekstoczka.h"
#include "model/znacznik.h"

#include <QString>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct TModel;

namespace Publikacja {

// Resource kinds of the retouch editor and the builders: 0 teacher, 1 group, 3 room.
enum TRodzajZasobu : int { kNauczyciel = 0, kGrupa = 1, kSala = 3 };

inline constexpr TColor kKolorNaglowka = 0x00E0E1BB;   // names row and labels column
inline constexpr TColor kKolorLiniiDnia = 0x00FF0000;  // frame over the first period of a day
inline constexpr int kGruboscLiniiDnia = 4;
inline constexpr int kPromienZnacznika = 6;
inline constexpr const char* kTytulDomyslny = "Orsam 05";

// the validity of an index is the model's one rule
using ::JestGrupa;
using ::JestNauczyciel;
using ::JestPrzedmiot;
using ::JestSala;

inline QString Tekst(const std::string& cp1250) { return Cp1250NaQString(cp1250); }
// Sub-cell texts joined by CR LF, in the 8-bit code page: what a cell copies.
std::string TekstDoSchowka(const TTekstOczka& a);

// Radius of a marker: 6, or less for a small cell.
int PromienZnacznika(int szerokosc, int wysokosc);

// The day separator over the first period of every day after day 0.
void LiniaDnia(const TModel& m, int moment, TTekstOczka& a);

// Cells whose content a command changed, data coordinates, for repainting.
using TZmienione = std::vector<std::pair<int, int>>;

// Each data cell (x, y) of a grid selection (grid coordinates, counting
// the info column and row) with x >= odX and y >= odY.
template <class F>
void KazdaZaznaczona(const Celledi::TGridRect& sel, int odX, int odY, F f)
{
    for (int col = std::max(sel.Left, odX + 1); col <= sel.Right; ++col)
        for (int row = std::max(sel.Top, odY + 1); row <= sel.Bottom; ++row)
            f(col - 1, row - 1);
}

// How a window draws markers on its grid; builders without a window get none.
using TRysujZnaczniki = std::function<void(const std::vector<TKsztalt>&)>;

// A builder is its grid's source (zrodlosiatki.h): its Podlacz binds the grid
// to the builder, which must live as long as the grid asks for cells. This
// base draws a builder's markers through the window's hook; bound without a
// hook, the grid asks for no markers at all.
class TZrodloZeZnacznikami : public Celledi::IZrodloSiatki {
public:
    // The markers of data cell (x, y) whose top left corner is (left, top).
    virtual std::vector<TKsztalt> Znaczniki(int x, int y, int left, int top, int szer, int wys) const = 0;

    void OnGrafOczko(Celledi::TCellEdiModel* g, int x, int y, int x0, int y0) override
    {
        const auto z = Znaczniki(x, y, x0, y0, g->SzerIo(x), g->WysIo(y));
        if (rysuj_ && !z.empty())
            rysuj_(z);
    }

protected:
    ~TZrodloZeZnacznikami() = default;

    // Binds `zrodlo` (the builder, with its own type) and keeps the hook.
    template <class T>
    void PodlaczZeZnacznikami(Celledi::TCellEdiModel& g, T& zrodlo, TRysujZnaczniki rysuj)
    {
        rysuj_ = std::move(rysuj);
        Celledi::Podlacz(g, zrodlo, rysuj_ ? 0 : Celledi::Zdarzenie::OnGrafOczko);
    }

private:
    TRysujZnaczniki rysuj_;
};

}  // namespace Publikacja
