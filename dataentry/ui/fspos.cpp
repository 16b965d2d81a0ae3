/*
 * The window for how a subject is delivered: a group-by-subject grid whose cells show and edit the
 * split into blocks. Cells with fewer than two hours get a red circle, and every cell a black line
 * on its right edge. A click passes the hit block to KliknijBlok. The button runs
 * KopiujBlokiZPoprzedniej for the cursor's column. After each change the change is marked and a
 * row, a cell or the whole grid repainted.
 */
#include "dataentry/ui/fspos.h"

#include "controls/celledi.h"
#include "model/model.h"
#include "model/znacznik.h"

#include <QToolButton>

using namespace Celledi;

Tffspos* ffspos = nullptr;

namespace {
constexpr int kZmianaBlokow = 6;
constexpr int kPromienZnaku = 6;
constexpr TColor kCzarny = 0x00000000;
}  // namespace

Tffspos::Tffspos(TSesja& sesja, QWidget* parent)
    : Tffproguniwer(sesja, kOknoSpos, QStringLiteral("ffspos"), QString::fromUtf8("Sposób realizacji przedmiotu"), 180,
                    parent),
      jedyne_(ffspos, this)
{
    // block lengths are not copied out of this grid
    Celledi::Podlacz(*CellEdi1, *this, Celledi::Zdarzenie::OnOczkoToClipboard);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
}

void Tffspos::OnGrafOczko(TCellEdiModel*, int x, int y, int x0, int y0) { CellEdi1GrafOczko(x, y, x0, y0); }

void Tffspos::OnMyszWOczkuAkcja(TCellEdiModel*, int x, int y, int xm, int, int przycisk)
{
    CellEdi1MyszWOczkuAkcja(x, y, xm, przycisk);
}

Tffspos::~Tffspos() = default;

void Tffspos::OpiszOczko(int g, int s, TTekstOczka& a) { OpiszBloki(sesja_.Model, g, s, a); }

void Tffspos::CellEdi1GrafOczko(int x, int y, int x0, int y0)
{
    const TModel& m = sesja_.Model;
    if (!JestGrupa(m, x) || !JestPrzedmiot(m, y))
        return;
    const int w = CellEdi1->SzerIo(x), h = CellEdi1->WysIo(y);
    TZnacznik z(x0, y0, w, h);
    // a cell of fewer than two hours has nothing to cut into blocks
    if (m.Prog.Godziny(m, x, y) < 2)
        z.KoloCzerwone(1, 1, kPromienZnaku);
    std::vector<TKsztalt> ksztalty = z.Ksztalty();
    TKsztalt linia;
    // Vertical line on the cell's last pixel column, x0+w-1, from top to bottom; for x0=100, w=40
    // it lies at x=139.
    linia.punkty = {{x0 + w - 1, y0}, {x0 + w - 1, y0 + h - 1}};
    linia.pioro = kCzarny;
    ksztalty.push_back(linia);
    CellEdi1->RysujZnaczniki(ksztalty);
}

void Tffspos::CellEdi1MyszWOczkuAkcja(int x, int y, int xm, int przycisk)
{
    TModel& m = sesja_.Model;
    // BlokWPunkcie maps the mouse x within the cell, against the column width, to a block; when
    // KliknijBlok reports no change, nothing is marked or repainted.
    if (!KliknijBlok(m, x, y, BlokWPunkcie(xm, CellEdi1->SzerIo(x)), przycisk))
        return;
    PoZmianie(kZmianaBlokow);
    // A cell sharing a team repaints its whole row, any other only itself.
    if (m.Prog.IleRazem(m, x, y))
        CellEdi1->OdswiezRow(y);
    else
        CellEdi1->OdswiezCell(x, y);
}

void Tffspos::SpeedButton1Click()
{
    if (!KopiujBlokiZPoprzedniej(sesja_.Model, CellEdi1->Kurx()))
        return;
    PoZmianie(kZmianaBlokow);
    CellEdi1->OdswiezAll();
}
