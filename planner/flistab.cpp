#include "planner/flistab.h"

#include "controls/apanel.h"
#include "controls/celledi.h"
#include "engine/listawariantow.h"
#include "engine/plan.h"
#include "gui/fpomoc.h"
#include "gui/polozenie.h"
#include "gui/przynaleznosc.h"
#include "planner/core/listywariantow.h"
#include "planner/flistac.h"
#include "planner/legenda.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Celledi;

Tfflistab* fflistab = nullptr;

namespace {

constexpr int kKontekstPomocy = 650;

}  // namespace

Tfflistab::Tfflistab(TSesja& sesja, QWidget* parent)
    : QDialog(parent), TOknoSiatki(sesja, *this, kOknoListaB), jedyne_(fflistab, this)
{
    setObjectName(QStringLiteral("fflistab"));
    setWindowTitle(QString::fromUtf8("Lista wariantów dozwolonych i zabronionych."));
    UstawKontekstPomocy(this, kKontekstPomocy);
    setModal(true);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(2, 2, 2, 2);
    Panel1 = new TAPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* legenda = new QGridLayout(Panel1);
    legenda->setContentsMargins(14, 4, 4, 4);
    Label7 = new QLabel(QString::fromUtf8("Uwagi na temat wariantu wątpliwego"), Panel1);
    Label7->setObjectName(QStringLiteral("Label7"));
    legenda->addWidget(Label7, 0, 0, 1, 4);
    const TStanListyB domyslny;
    for (int i = 0; i < 7; ++i) {
        auto* k = new TKsztaltLegendy(domyslny.Kolory[static_cast<std::size_t>(i)], Panel1);
        k->setObjectName(QStringLiteral("Shape%1").arg(i + 1));
        // the legend speaks as the variants' notes do
        auto* l = new QLabel(QString::fromUtf8(TekstFlagiUtf8(1 << i)), Panel1);
        l->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        legenda->addWidget(k, 1 + i / 2, (i % 2) * 2);
        legenda->addWidget(l, 1 + i / 2, (i % 2) * 2 + 1);
        Ksztalty[static_cast<std::size_t>(i)] = k;
    }
    uklad->addWidget(Panel1);

    auto* przyciski = new QHBoxLayout;
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setToolTip(QStringLiteral("Dodaj wpis"));
    SpeedButton1->setText(QStringLiteral("+"));
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setToolTip(QStringLiteral("Zamknij"));
    SpeedButton2->setText(QStringLiteral("X"));
    SpeedButton2->setFocusPolicy(Qt::NoFocus);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { Dodaj(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { Anuluj(); });
    przyciski->addWidget(SpeedButton1);
    przyciski->addWidget(SpeedButton2);
    przyciski->addStretch(1);
    uklad->addLayout(przyciski);

    uklad->addWidget(CellEdi1, 1);
    // the columns come with the base, as the form sets them; the window is as wide as they are
    TCellEdi& g = *CellEdi1;
    int szer = 51 + g.SzerInfo();
    for (int i = 0; i < kKolumnWariantow; ++i)
        szer += g.SzerIo(i);
    g.UstawOptions(kDomyslneOpcje & ~goRangeSelect);
    PodgladajKlawisze();

    Celledi::Podlacz(g, *this);
    // the corner: the appearance dialog, sizes in percent; the look is
    // no change of the plan
    WygladZRogu({.Procentowo = true}, false);

    resize(szer, 360);
    sesja_.Plan.Wybor = this;
}

void Tfflistab::OnTopInfo(TCellEdiModel*, int poz, TTekstOczka& a)
{
    a.UstawTekst(0, QString::fromUtf8(NaglowekWariantow(poz)));
}

void Tfflistab::OnLeftInfo(TCellEdiModel*, int, TTekstOczka&) {}

void Tfflistab::OnOczko(TCellEdiModel*, int x, int y, TTekstOczka& a)
{
    if (lista_ && y >= 0 && y < lista_->Ile())
        OczkoWariantu(sesja_.Model, sesja_.Plan, (*lista_)[y], x, a);
}

void Tfflistab::OnGrafOczko(TCellEdiModel*, int x, int y, int x0, int y0)
{
    if (!lista_)
        return;
    if (y == -1 && x >= 0 && x == lista_->TrybWariantow)
        CellEdi1->RysujZnaczniki(TrojkatSortowania(x0, y0, CellEdi1->SzerIo(x), CellEdi1->WysInfo()));
    else if (x == 5 && y >= 0 && y < lista_->Ile())
        CellEdi1->RysujZnaczniki(
            KropkiWariantu((*lista_)[y], Kolory(), x0, y0, CellEdi1->SzerIo(x), CellEdi1->WysIo(y)));
}

void Tfflistab::OnZmianaKomorki(TCellEdiModel*, int, int)
{
    if (!isVisible() || !lista_)
        return;
    lista_->KursorWariantow = CellEdi1->Kury();
    PokazNauczyciela();
    PokazSale();
    CellEdi1->setFocus();
}

void Tfflistab::OnTopInfoAkcja(TCellEdiModel*, int poz, int, TShiftState)
{
    // a refused mode is still asked for at the next opening
    tryb_ = poz;
    if (lista_ && lista_->SortujWarianty(poz, false)) {
        CellEdi1->OdswiezAll();
        PokazSale();
    }
}

void Tfflistab::OnAkcja(TCellEdiModel*, int, int, std::uint16_t&, int przycisk, TShiftState)
{
    if (przycisk != 0)
        Dodaj();
}

Tfflistab::~Tfflistab()
{
    if (sesja_.Plan.Wybor == this)
        sesja_.Plan.Wybor = nullptr;
    // The room list lives beside this window, not in it.
    if (fflistac && fflistac->parent() == this)
        fflistac->setParent(nullptr);
}

std::array<TColor, 7> Tfflistab::Kolory() const
{
    std::array<TColor, 7> k{};
    for (std::size_t i = 0; i < k.size(); ++i)
        k[i] = Ksztalty[i]->Kolor();
    return k;
}

std::optional<TWierszeWyboru> Tfflistab::Wybierz(TListaWariantow& lista)
{
    lista_ = &lista;
    CellEdi1->UstawIlx(kKolumnWariantow);
    CellEdi1->UstawIly(std::max(1, lista.Ile()));
    CellEdi1->UstawKursor(0, 0);
    lista.SortujWarianty(tryb_, true);
    lista.KursorWariantow = 0;
    lista.KursorSal = -1;
    CellEdi1->OdswiezAll();
    wiersze_ = {};
    // the engine asks for the choice in the middle of an operation that the
    // editor, the cell's entries or the automat began: the list comes over
    // the window whose command it is. Only the engine driven with no window
    // (tests) leaves it to the active one.
    if (const QWidget* okno = sesja_.OknoPolecenia())
        PokazModalnie(*this, *okno);
    else
        PokazModalnieNadAktywnym(*this);
    if (fflistac)
        fflistac->Schowaj();
    lista_ = nullptr;
    if (lista.Anulowany)
        return std::nullopt;
    return wiersze_;
}

bool Tfflistab::MoznaZamknac()
{
    if (!lista_ || lista_->Anulowany)
        return true;
    lista_->KursorWariantow = CellEdi1->Kury();
    return lista_->CzyDozwolony(-1, -1);
}

void Tfflistab::Dodaj()
{
    if (MoznaZamknac())
        accept();
}

void Tfflistab::Anuluj()
{
    if (lista_)
        lista_->Anulowany = 1;
    reject();
}

void Tfflistab::ZamknijZWyborem() { done(QDialog::Accepted); }

void Tfflistab::done(int r)
{
    if (!MoznaZamknac())
        return;
    // the rows chosen are read while both windows still show them: hiding
    // the room list forgets its variant
    wiersze_.Wariant = CellEdi1->Kury();
    wiersze_.Sala = fflistac && fflistac->Wariant() >= 0 ? fflistac->Kursor() : -1;
    if (fflistac)
        fflistac->Schowaj();
    QDialog::done(r);
}

void Tfflistab::PokazNauczyciela()
{
    const int y = CellEdi1->Kury();
    if (!PoZmianieWariantu || !lista_ || y < 0 || y >= lista_->Ile())
        return;
    const TPozycjaMenuPrzedm& w = (*lista_)[y];
    const TModel& m = sesja_.Model;
    if (w.Grupa < 0 || w.Grupa >= m.Oddzialy.Ile() || w.Przedmiot < 0 || w.Przedmiot >= m.Przedmioty.Ile())
        return;
    TInt16Wektor nauczyciele;
    sesja_.Plan.NauczycieleZespolu(w.Przedmiot, sesja_.Plan.GrupyZespolu(w.Grupa, w.Przedmiot), nauczyciele, true);
    if (nauczyciele.empty())
        return;
    const bool wTygodniu = w.Moment >= 0 && w.Moment < m.Dni.IleMomentow;
    PoZmianieWariantu(nauczyciele[0], wTygodniu ? w.Moment : 0);
}

void Tfflistab::PokazSale()
{
    if (fflistac && lista_)
        fflistac->Pokaz(*lista_, CellEdi1->Kury());
}

void Tfflistab::showEvent(QShowEvent* e)
{
    // the waiting record was applied as the window showed
    QDialog::showEvent(e);
    PokazSale();
    CellEdi1->setFocus();
}

void Tfflistab::closeEvent(QCloseEvent* e) { QDialog::closeEvent(e); }

bool Tfflistab::KlawiszOkna(QKeyEvent& k)
{
    // The window takes every typed character before the grid: Esc cancels,
    // anything else chooses.
    if (k.key() == Qt::Key_Escape) {
        Anuluj();
        return true;
    }
    if (!k.text().isEmpty() && k.key() != Qt::Key_Tab && k.key() != Qt::Key_Backtab) {
        Dodaj();
        return true;
    }
    return false;
}

void Tfflistab::ZapiszPola(TStanOkien& st) { st.ListaB.Kolory = Kolory(); }

void Tfflistab::PrzyjmijPola(const TStanOkien& st)
{
    if (st.ListaB.KoloryOdczytane)
        for (std::size_t i = 0; i < Ksztalty.size(); ++i)
            Ksztalty[i]->UstawKolor(st.ListaB.Kolory[i]);
}

void Tfflistab::PoZastosowaniu(bool uklad)
{
    // the record's counts belong to the list it was saved with
    if (uklad) {
        CellEdi1->UstawIlx(kKolumnWariantow);
        CellEdi1->UstawIly(std::max(1, lista_ ? lista_->Ile() : 1));
    }
}
