/*
 * Shows the room options of one variant of a variant list in a tool window kept on top, beside the
 * modal variant list. Pokaz binds the list and the variant index, sizes the grid to that variant's
 * options and sorts them. The grid events then reach the variant through PozycjaWariantu, which
 * gives null whenever nothing valid is bound. Moving the cursor stores it in the list's KursorSal
 * and reports the room and slot through PoZmianieSali. Closing goes through ZamknijOba: a visible
 * variant list closes itself with the choice, otherwise Schowaj unbinds this window.
 */
#include "planner/flistac.h"

#include "controls/apanel.h"
#include "controls/celledi.h"
#include "engine/listawariantow.h"
#include "engine/plan.h"
#include "gui/fpomoc.h"
#include "gui/polozenie.h"
#include "planner/core/listywariantow.h"
#include "planner/flistab.h"
#include "planner/legenda.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

using namespace Celledi;

Tfflistac* fflistac = nullptr;

namespace {

constexpr int kKontekstPomocy = 650;
// Index into the planning switches; with this switch off, Pokaz returns at once and the window
// never shows.
constexpr int kPrzelacznikSal = 2;  // "Po przedmiocie wpisz salę"
// The same gap is kept on either side of the variant list and subtracted from each side's free
// room.
constexpr int kOdstep = 4;          // between the two windows' frames

}  // namespace

Tfflistac::Tfflistac(TSesja& sesja, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), TOknoSiatki(sesja, *this, kOknoListaC),
      jedyne_(fflistac, this)
{
    setObjectName(QStringLiteral("fflistac"));
    setWindowTitle(QStringLiteral("Sale do wariantu"));
    UstawKontekstPomocy(this, kKontekstPomocy);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(2, 2, 2, 2);
    Panel1 = new TAPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* legenda = new QGridLayout(Panel1);
    legenda->setContentsMargins(14, 4, 4, 4);
    Label7 = new QLabel(QString::fromUtf8("Uwagi na temat wariantu wątpliwego"), Panel1);
    Label7->setObjectName(QStringLiteral("Label7"));
    legenda->addWidget(Label7, 0, 0, 1, 2);
    // A fresh state supplies the starting legend colours; PrzyjmijPola replaces each one the
    // record actually read.
    const TStanListyC domyslny;
    Shape1 = new TKsztaltLegendy(domyslny.Kolor1, Panel1);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape2 = new TKsztaltLegendy(domyslny.Kolor2, Panel1);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    legenda->addWidget(Shape1, 1, 0);
    // The labels use the room flag texts for bits 1 and 2, beside Shape1 and Shape2, whose colours
    // KropkiSali draws in column 1.
    legenda->addWidget(new QLabel(QString::fromUtf8(TekstFlagiSaliUtf8(1)), Panel1), 1, 1);
    legenda->addWidget(Shape2, 2, 0);
    legenda->addWidget(new QLabel(QString::fromUtf8(TekstFlagiSaliUtf8(2)), Panel1), 2, 1);
    uklad->addWidget(Panel1);

    uklad->addWidget(CellEdi1, 1);
    // the columns come with the base, as the form sets them; the window is as wide as they are
    TCellEdi& g = *CellEdi1;
    // Width is 51 plus the info column plus every room column; for example an info column of 40
    // and three columns of 60 give 271.
    int szer = 51 + g.SzerInfo();
    for (int i = 0; i < kKolumnSal; ++i)
        szer += g.SzerIo(i);
    // Range selection is turned off: a choice reads only the cursor row.
    g.UstawOptions(kDomyslneOpcje & ~goRangeSelect);

    Celledi::Podlacz(g, *this);
    // the corner: the appearance dialog, sizes in percent; the look is
    // no change of the plan
    WygladZRogu({.Procentowo = true}, false);

    resize(szer, 240);
    PodgladajKlawisze();
}

TPozycjaMenuPrzedm* Tfflistac::PozycjaWariantu()
{
    // Null when no list is bound, when the index is -1 (as Schowaj leaves it) or when it lies
    // beyond the list.
    if (!lista_ || wariant_ < 0 || wariant_ >= lista_->Ile())
        return nullptr;
    return &(*lista_)[wariant_];
}

void Tfflistac::OnTopInfo(TCellEdiModel*, int poz, TTekstOczka& a)
{
    a.UstawTekst(0, QString::fromUtf8(NaglowekSal(poz)));
}

void Tfflistac::OnLeftInfo(TCellEdiModel*, int, TTekstOczka&) {}

void Tfflistac::OnOczko(TCellEdiModel*, int x, int y, TTekstOczka& a)
{
    TPozycjaMenuPrzedm* w = PozycjaWariantu();
    if (!w || y < 0)
        return;
    // A variant with no room options still fills the single row the grid always keeps, drawn with
    // no room.
    if (w->Sale.empty()) {
        if (y == 0)
            OczkoSali(sesja_.Model, *w, nullptr, x, a);
    } else if (y < static_cast<int>(w->Sale.size())) {
        OczkoSali(sesja_.Model, *w, &w->Sale[static_cast<std::size_t>(y)], x, a);
    }
}

void Tfflistac::OnGrafOczko(TCellEdiModel*, int x, int y, int x0, int y0)
{
    TPozycjaMenuPrzedm* w = PozycjaWariantu();
    if (!w)
        return;
    // The sort triangle marks the header column equal to the list's TrybSal; only column 1 of real
    // option rows gets the flag dots.
    if (y == -1 && x >= 0 && x == lista_->TrybSal)
        CellEdi1->RysujZnaczniki(TrojkatSortowania(x0, y0, CellEdi1->SzerIo(x), CellEdi1->WysInfo()));
    else if (x == 1 && y >= 0 && y < static_cast<int>(w->Sale.size()))
        CellEdi1->RysujZnaczniki(KropkiSali(w->Sale[static_cast<std::size_t>(y)], Shape1->Kolor(), Shape2->Kolor(), x0,
                                            y0, CellEdi1->SzerIo(x), CellEdi1->WysIo(y)));
}

void Tfflistac::OnZmianaKomorki(TCellEdiModel*, int, int)
{
    if (!isVisible() || !lista_)
        return;
    // The list's room cursor follows the grid before any check, so it is kept even with no
    // callback set.
    lista_->KursorSal = CellEdi1->Kury();
    TPozycjaMenuPrzedm* w = PozycjaWariantu();
    const int y = CellEdi1->Kury();
    if (!PoZmianieSali || !w || y < 0 || y >= static_cast<int>(w->Sale.size()))
        return;
    const int r = w->Sale[static_cast<std::size_t>(y)].Sala;
    const TModel& m = sesja_.Model;
    // A room outside the model's rooms is reported as kBrakIndeksu and a slot outside the week's
    // moments as 0; for example Sala -1 reports kBrakIndeksu.
    PoZmianieSali(r >= 0 && r < m.Sale.Ile() ? r : kBrakIndeksu,
                  w->Moment >= 0 && w->Moment < m.Dni.IleMomentow ? w->Moment : 0);
}

void Tfflistac::OnTopInfoAkcja(TCellEdiModel*, int poz, int, TShiftState)
{
    // The grid is repainted only when SortujSale returns true.
    if (lista_ && lista_->SortujSale(poz, false))
        CellEdi1->OdswiezAll();
}

void Tfflistac::OnAkcja(TCellEdiModel*, int, int, std::uint16_t&, int przycisk, TShiftState)
{
    // A mouse action with a button other than 0 closes both windows only when the list allows the
    // current choice.
    if (przycisk != 0 && lista_ && lista_->CzyDozwolony(-1, -1))
        ZamknijOba(false);
}

Tfflistac::~Tfflistac() = default;

void Tfflistac::Pokaz(TListaWariantow& lista, int wariant)
{
    // With the switch off the list and variant stay unbound, so Wariant() keeps its previous
    // value.
    if (!sesja_.Model.Opcje.PrzelacznikiPlanowania[kPrzelacznikSal])
        return;
    // Beside the modal variant list the window must take input: it goes
    // with that window.
    if (fflistab && parent() != fflistab)
        setParent(fflistab, windowFlags() | Qt::Tool | Qt::WindowStaysOnTopHint);
    lista_ = &lista;
    wariant_ = wariant;
    // The option count of the variant, or 0 for an index outside the list; the grid keeps at least
    // one row.
    const int n = wariant >= 0 && wariant < lista.Ile() ? static_cast<int>(lista[wariant].Sale.size()) : 0;
    CellEdi1->UstawIly(std::max(1, n));
    CellEdi1->UstawKursor(0, 0);
    // Each showing sorts the options by mode 2 and puts the list's room cursor at 0, matching the
    // grid cursor set above.
    lista.SortujSale(2, true);
    lista.KursorSal = 0;
    // An already visible window is only repainted; show() runs showEvent, which places the window
    // the first time.
    if (isVisible())
        CellEdi1->OdswiezAll();
    else
        show();
}

int Tfflistac::Kursor() const { return CellEdi1->Kury(); }

void Tfflistac::Schowaj()
{
    hide();
    // Wariant() then reads -1, which the variant list's done takes as no room chosen.
    wariant_ = -1;
    lista_ = nullptr;
}

void Tfflistac::ZamknijOba(bool anuluj)
{
    if (anuluj && lista_)
        lista_->Anulowany = 1;
    // The variant list's ZamknijZWyborem reads this window's row and then hides it; a cancel sets
    // Anulowany first, so that close accepts and the choice comes back empty.
    if (fflistab && fflistab->isVisible())
        fflistab->ZamknijZWyborem();
    else
        Schowaj();
}

bool Tfflistac::KlawiszOkna(QKeyEvent& k)
{
    if (k.key() == Qt::Key_Escape) {
        ZamknijOba(true);
        return true;
    }
    // Keys without text, and Tab and Backtab, go on to the grid; every other key is consumed, even
    // when the choice is not allowed.
    if (k.text().isEmpty() || k.key() == Qt::Key_Tab || k.key() == Qt::Key_Backtab)
        return false;
    if (lista_ && lista_->CzyDozwolony(-1, -1))
        ZamknijOba(false);
    return true;
}

void Tfflistac::ZapiszPola(TStanOkien& st)
{
    st.ListaC.Kolor1 = Shape1->Kolor();
    st.ListaC.Kolor2 = Shape2->Kolor();
}

void Tfflistac::PrzyjmijPola(const TStanOkien& st)
{
    // a plan saved while the window was never shown carries the window's
    // starting place (the middle of the screen), which is no place of its own
    const TPolozenie& p = st.ListaC.Ramka.Polozenie;
    // Only a usable place that differs from the default counts as the record's own; clearing
    // polozone_ lets the next showing or PoZastosowaniu place the window again.
    zRekordu_ = PolozenieUzyteczne(p) && !(p == PolozenieDomyslne(this));
    polozone_ = false;
    if (st.ListaC.Kolor1Odczytany)
        Shape1->UstawKolor(st.ListaC.Kolor1);
    if (st.ListaC.Kolor2Odczytany)
        Shape2->UstawKolor(st.ListaC.Kolor2);
}

int Tfflistac::Wierszy() const
{
    const bool jest = lista_ && wariant_ >= 0 && wariant_ < lista_->Ile();
    // The same row count Pokaz gives the grid, never below 1.
    return std::max(1, jest ? static_cast<int>((*lista_)[wariant_].Sale.size()) : 0);
}

void Tfflistac::PoZastosowaniu(bool uklad)
{
    // the record's place, or beside the variant list when it holds none
    polozone_ = true;
    if (!zRekordu_)
        PolozObokListy();
    // the record's counts belong to the variant it was saved with
    if (uklad) {
        CellEdi1->UstawIlx(kKolumnSal);
        CellEdi1->UstawIly(Wierszy());
    }
}

void Tfflistac::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (polozone_)
        return;
    polozone_ = true;
    if (!zRekordu_)
        PolozObokListy();
}

void Tfflistac::PolozObokListy()
{
    if (!fflistab)
        return;
    const QScreen* ekran = fflistab->screen() ? fflistab->screen() : QGuiApplication::primaryScreen();
    if (!ekran)
        return;
    const QRect e = ekran->availableGeometry();
    const QRect b = fflistab->frameGeometry();
    // the frame of a window not on screen yet is taken as the variant list's
    const QSize ramka = fflistab->frameGeometry().size() - fflistab->geometry().size();
    const QSize s = isVisible() ? frameGeometry().size() : size() + ramka;
    const int prawo = e.right() - b.right() - kOdstep;
    const int lewo = b.left() - e.left() - kOdstep;
    int x;
    // The right side is tried first, then the left; for example a screen right edge at 1919, a
    // list right edge at 1500 and a width of 300 give 415 free, so x is 1505.
    if (prawo >= s.width())
        x = b.right() + 1 + kOdstep;
    else if (lewo >= s.width())
        x = b.left() - kOdstep - s.width();
    else  // no side has room: the wider side, whole on the screen
        x = prawo >= lewo ? e.right() + 1 - s.width() : e.left();
    // The top follows the variant list, clamped so the bottom stays on screen; the max keeps the
    // top on screen when the window is taller than the screen.
    const int y = std::clamp(b.top(), e.top(), std::max(e.top(), e.bottom() + 1 - s.height()));
    move(x, y);
}
