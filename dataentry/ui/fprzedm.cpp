/*
 * The subjects' data-entry window: a Tffdaneuniwer table of kind Przedmioty with two hint labels.
 * The teams column of a row gets a red marker when the table reports its teams as disagreeing. A
 * partner pick writes the chosen subject back into the table. The teams column's open action goes
 * to a teams editor instead of the base window.
 */
#include "dataentry/ui/fprzedm.h"

#include "controls/celledi.h"
#include "dataentry/fprzedmrdzen.h"
#include "dataentry/ui/fzesp.h"
#include "gui/fpomoc.h"
#include "gui/uslugi.h"
#include "model/znacznik.h"

#include <QLabel>

using namespace Celledi;

// Global pointer handed to jedyne_ together with this window in the constructor.
Tffprzedm* ffprzedm = nullptr;

namespace {

constexpr int kKontekstPomocy = 140;
constexpr int kPromienZnacznika = 7;

}  // namespace

Tffprzedm::Tffprzedm(TSesja& sesja, QWidget* parent)
    : Tffdaneuniwer(sesja, kOknoPrzedm, TRodzajTabeli::Przedmioty, QStringLiteral("Przedmioty"), parent),
      jedyne_(ffprzedm, this)
{
    setObjectName(QStringLiteral("ffprzedm"));
    UstawKontekstPomocy(this, kKontekstPomocy);
    Label1->setText(QStringLiteral("W kolumnie \"dzielony z\" zaznacz podziały typu WF kobiet - WF mężczyzn."));
    Label2->setText(QStringLiteral("W kolumnie \"Zespoły\" zaznacz łączenia grup typu Wykład Fizyka: 1a + 1b + "));
    Celledi::Podlacz(*CellEdi1, *this);
}

void Tffprzedm::OnGrafOczko(TCellEdiModel*, int x, int y, int x0, int y0)
{
    auto& t = static_cast<TTabelaPrzedmiotow&>(Tabela());
    // Only the teams column of an existing row whose teams the table reports as disagreeing gets a
    // marker; every other cell is left as the grid painted it.
    if (x != TTabelaPrzedmiotow::kKolumnaZespolow || y < 0 || y >= t.Ile() || !t.NiezgodneZespoly(y))
        return;
    TZnacznik z(x0, y0, CellEdi1->SzerIo(x), CellEdi1->WysIo(y));
    // anchored at the cell's right edge and vertical middle
    z.Kolo(2, 1, kPromienZnacznika, kKolorCzerwony, kKolorBialy);
    CellEdi1->RysujZnaczniki(z.Ksztalty());
}

Tffprzedm::~Tffprzedm() = default;

bool Tffprzedm::WybierzDzielony(int wiersz)
{
    auto& t = static_cast<TTabelaPrzedmiotow&>(Tabela());
    if (wiersz < 0 || wiersz >= t.Ile())
        return false;
    // The list offers the table's partner candidates; a negative result, an index outside the
    // table or the row itself is rejected below, so a subject is never made its own partner.
    const int q = Wybierz(sesja_, *this, kListaPrzedmiotow, t.KandydaciPartnera(wiersz));
    if (q < 0 || q >= t.Ile() || q == wiersz)
        return false;
    t.UstawPartnera(wiersz, q);
    // Marks the session changed, then repaints only the partner column, the one the new value
    // shows in.
    sesja_.PoZmianie();
    CellEdi1->OdswiezCol(TTabelaPrzedmiotow::kKolumnaPartnera);
    return true;
}

void Tffprzedm::Otworz(TOknoAkcji co, int y)
{
    if (co != TOknoAkcji::Zespoly) {
        Tffdaneuniwer::Otworz(co, y);
        return;
    }
    // An editor set in Zespoly takes precedence over the global ffzesp; when both are null the
    // action does nothing.
    if (Tffzesp* z = Zespoly ? Zespoly : ffzesp)
        z->Pokaz(*this, y);
}
