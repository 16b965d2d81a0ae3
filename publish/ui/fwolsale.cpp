/*
 * Keeps the "Wolne sale" list window. ws_ fills the grid CellEdi1 for one time slot, and Pokaz
 * either opens the window or refreshes it. A change of current row calls Steruj, which passes that
 * row's group, teacher and room, with the slot, to whichever dispatch windows in tow_ are visible.
 * Closing it, by Esc or otherwise, releases the window from tow_.
 */
#include "publish/ui/fwolsale.h"

#include "controls/celledi.h"
#include "controls/rysowanie.h"
#include "gui/fpomoc.h"
#include "model/model.h"
#include "publish/ui/fdyspuniwer.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

using namespace Celledi;

Tffwolnesale* ffwolnesale = nullptr;

namespace {

constexpr int kPomoc = 930;
constexpr int kSzerokosc = 354;
constexpr int kWysokosc = 250;
constexpr int kWysokoscPanelu = 40;
constexpr int kWielkoscNapisu = 14;  // height -19 at 96 pixels per inch

}  // namespace

Tffwolnesale::Tffwolnesale(TSesja& sesja, TTowarzysze& tow, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowStaysOnTopHint), TOknoSiatki(sesja, *this, kOknoWolneSale), tow_(tow),
      ws_(sesja.Model), jedyne_(ffwolnesale, this)
{
    setObjectName(QStringLiteral("ffwolnesale"));
    setWindowTitle(QStringLiteral("Wolne sale"));
    UstawKontekstPomocy(this, kPomoc);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(kWysokoscPanelu);
    auto* gora = new QVBoxLayout(Panel1);
    Label1 = new QLabel(QStringLiteral("Co Robi Sala? "), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont f = Label1->font();
    f.setPointSize(kWielkoscNapisu);
    f.setBold(true);
    Label1->setFont(f);
    gora->addWidget(Label1);
    uklad->addWidget(Panel1);
    uklad->addWidget(CellEdi1, 1);
    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* dol = new QVBoxLayout(Panel2);
    dol->setContentsMargins(4, 2, 4, 2);
    Label2 = new QLabel(QString::fromUtf8("Sortuj listę klikając myszką nagłówki kolumn."), Panel2);
    Label2->setObjectName(QStringLiteral("Label2"));
    dol->addWidget(Label2);
    uklad->addWidget(Panel2);

    TCellEdi& g = *CellEdi1;
    // Range selection is switched off, so one current row drives Steruj.
    g.UstawOptions(g.Options() & ~goRangeSelect);
    ws_.Podlacz(g);
    Celledi::Podlacz(g, *this);
    // the look of this list is no change of the plan
    WygladZRogu({}, false);
    PodgladajKlawisze();
    resize(kSzerokosc, kWysokosc);
}

void Tffwolnesale::OnZmianaKomorki(TCellEdiModel*, int, int staryY)
{
    // Only a change of row triggers Steruj: moving from column 1 to column 2 in the same row does
    // nothing, and neither does any change while the window is hidden.
    if (isVisible() && CellEdi1->Kury() != staryY)
        Steruj();
}

Tffwolnesale::~Tffwolnesale() = default;

void Tffwolnesale::Pokaz(const TKursorPomocniczych& k)
{
    // The list is filled before the title and the label colour are read from ws_.
    ws_.Pokaz(*CellEdi1, k.Moment);
    setWindowTitle(ws_.Podpis());
    QPalette p = Label1->palette();
    p.setColor(QPalette::WindowText, NaQColor(ws_.KolorPanelu()));
    Label1->setPalette(p);
    // A visible window is redrawn in place; a hidden one is shown.
    if (isVisible())
        CellEdi1->OdswiezAll();
    else
        show();
}

void Tffwolnesale::Steruj()
{
    const Publikacja::TPozycja* w = ws_.Wiersz(CellEdi1->Kury());
    // No position for the current row, for example in an empty list, means nothing is sent.
    if (!w)
        return;
    const int s = ws_.Moment();
    const TKursorPomocniczych k{.Grupa = w->Grupa, .Moment = s, .Nauczyciel = w->Nauczyciel, .Sala = w->Sala};
    // The room window gets only rows whose room index is below the number of rooms. Other rows
    // skip it but still reach the group and teacher windows.
    if (tow_.DyspSala && tow_.DyspSala->isVisible() && w->Sala < sesja_.Model.Sale.Ile())
        tow_.DyspSala->Pokaz(k);
    if (tow_.DyspOddz && tow_.DyspOddz->isVisible())
        tow_.DyspOddz->Pokaz(k);
    if (tow_.DyspNaucz && tow_.DyspNaucz->isVisible())
        tow_.DyspNaucz->Pokaz(k);
}

bool Tffwolnesale::KlawiszOkna(QKeyEvent& k)
{
    // Esc closes the window, the grid focused or not
    if (k.key() != Qt::Key_Escape)
        return false;
    // close goes through closeEvent, so Esc also releases the window from tow_.
    close();
    return true;
}

void Tffwolnesale::Zamknij() { ZamknijTowarzysza(*this, tow_); }

void Tffwolnesale::closeEvent(QCloseEvent* e)
{
    // The window is released from tow_ before QDialog handles the close.
    ZwolnijTowarzysza(tow_, TRodzajPomocniczego::WolneSale);
    QDialog::closeEvent(e);
}

void Tffwolnesale::PoZastosowaniu(bool uklad)
{
    // the record's rows belong to the rooms it was saved with; before the
    // first slot is shown they stay as read
    if (uklad && ws_.Moment() >= 0)
        CellEdi1->UstawIly(static_cast<int>(ws_.Wiersze().size()));
}
