// The three batch operations of the working model: place lessons, give rooms
// and delete entries over the cells of the batch mask, one greedy decision
// per cell, ending with one undo step.

#include "kontrolki.h"
#include "listawariantow.h"
#include "model.h"
#include "plan.h"
#include "planiterator.h"
#include "wsad.h"

namespace {

constexpr int kPrzelacznikSal = 2;  // "Po przedmiocie wpisz salę"

// The generator writes into the list for the whole operation; whatever
// received its records before gets them back afterwards.
class OdbiorcaListy {
public:
    explicit OdbiorcaListy(TPlan& p) : plan_(p), poprzedni_(p.Odbiorca) { p.Odbiorca = p.Lista; }
    ~OdbiorcaListy() { plan_.Odbiorca = poprzedni_; }
    OdbiorcaListy(const OdbiorcaListy&) = delete;
    OdbiorcaListy& operator=(const OdbiorcaListy&) = delete;

private:
    TPlan& plan_;
    IOdbiorcaWariantow* poprzedni_;
};

// Rooms are chosen with the subject while the rooms batch runs; the option
// is given back at every exit.
class SaleWlaczone {
public:
    explicit SaleWlaczone(TModel& m)
        : przelacznik_(m.Opcje.PrzelacznikiPlanowania[kPrzelacznikSal]), stary_(przelacznik_)
    {
        przelacznik_ = 1;
    }
    ~SaleWlaczone() { przelacznik_ = stary_; }
    SaleWlaczone(const SaleWlaczone&) = delete;
    SaleWlaczone& operator=(const SaleWlaczone&) = delete;

private:
    std::uint8_t& przelacznik_;
    std::uint8_t stary_;
};

// A cell the batch names but the model no longer has (the batch was not
// resized after a change) is passed over.
bool OczkoIstnieje(const TPlan& p, int moment, int grupa)
{
    return grupa >= 0 && grupa < p.Model().Oddzialy.Ile() && grupa < p.IleGrup() && moment >= 0 &&
           moment < p.Model().Dni.IleMomentow;
}

}  // namespace

TPlan::TOperacja::TOperacja(TPlan& plan) : plan_(plan), otwarta_(plan.wOperacji_)
{
    if (!otwarta_)
        plan_.indeksSal_.Uniewaznij();
    plan_.wOperacji_ = true;
}

TPlan::TOperacja::~TOperacja()
{
    if (!otwarta_)
        plan_.indeksSal_.Uniewaznij();
    plan_.wOperacji_ = otwarta_;
}

int TPlan::Wybierz(int& moment, int& grupa, int& przedmiot, int& sala, int& dlugosc, int& flagi)
{
    const bool reczny = !AutoZaznaczone();
    const int r = Lista->WybierzWariant(moment, grupa, przedmiot, sala, dlugosc, flagi);
    if (reczny || !AutoZaznaczone())
        indeksSal_.Uniewaznij();
    return r;
}

int TPlan::WpiszWsad(int pozycja)
{
    if (Wsad == nullptr || Lista == nullptr)
        return 0;
    OdbiorcaListy odbiorca(*this);
    TOperacja operacja(*this);
    int wpisane = 0;
    Wsad->BudujMaske();
    int x = 0;
    int g = 0;
    while (Wsad->NastepneOczko(x, g)) {
        if (!OczkoIstnieje(*this, x, g))
            continue;
        Auto = AutoZaznaczone() ? 1 : 0;
        Lista->Zeruj(Auto != 0, false);
        GenerujWarianty(x, g, pozycja);
        int moment = 0, grupa = 0, przedmiot = 0, sala = 0, dlugosc = 0, flagi = 0;
        const int r = Wybierz(moment, grupa, przedmiot, sala, dlugosc, flagi);
        // Cancelling ends the batch; what it placed stays and is one undo step.
        if (r == -2)
            break;
        if (r < 0)
            continue;
        TPlanIterator it(*this, 0, moment, grupa, przedmiot, sala, dlugosc, pozycja);
        wpisane += it.WykonajWpis();
        m_.Prog.ZerujBlok(m_, dlugosc, grupa, przedmiot);
        Wsad->ZwolnijOczka(moment, GrupyZespolu(grupa, przedmiot), dlugosc);
        if (Postep != nullptr)
            Postep->UstawPostep(SumaGodzin(), PozostaleGodziny());
    }
    if (Cofanie != nullptr)
        Cofanie->Zapamietaj();
    return wpisane;
}

int TPlan::WpiszSale(int pozycja)
{
    if (Wsad == nullptr || Lista == nullptr)
        return 0;
    OdbiorcaListy odbiorca(*this);
    SaleWlaczone sale(m_);
    TOperacja operacja(*this);
    int wpisane = 0;
    Wsad->BudujMaske();
    int x = 0;
    int g = 0;
    while (Wsad->NastepneOczko(x, g)) {
        if (!OczkoIstnieje(*this, x, g))
            continue;
        Auto = 0;
        Lista->Zeruj(false, false);
        int s = 1000;
        int salaWpisu = 1000;
        DajWpis(x, g, pozycja, s, salaWpisu);
        // No entry there, or one whose subject the model does not have.
        if (s < 0 || s >= IlePrzedmiotow())
            continue;
        if (!Lista->DodajWariant(0, x, g, s, 1, kPowodDozwolony, 0, 0, 0))
            continue;
        TPlanIterator it(*this, 1, x, g, s, 1000, 1, pozycja);
        if (Blokady(it, s) == -2)
            continue;
        OcenySal(it, x, g, s, 1, pozycja, true);
        int moment = 0, grupa = 0, przedmiot = 0, sala = 0, dlugosc = 0, flagi = 0;
        const int r = Wybierz(moment, grupa, przedmiot, sala, dlugosc, flagi);
        if (r == -2)
            break;
        if (r < 0)
            continue;
        TPlanIterator zmiana(*this, 1, moment, grupa, przedmiot, sala, dlugosc, pozycja);
        wpisane += zmiana.WykonajSale();
        Wsad->ZwolnijOczka(moment, GrupyZespolu(grupa, przedmiot), dlugosc);
    }
    if (Cofanie != nullptr)
        Cofanie->Zapamietaj();
    return wpisane;
}

int TPlan::UsunWsad(int pozycja)
{
    if (Wsad == nullptr || Lista == nullptr)
        return 0;
    OdbiorcaListy odbiorca(*this);
    int usuniete = 0;
    Wsad->BudujMaske();
    int x = 0;
    int g = 0;
    while (Wsad->NastepneOczko(x, g)) {
        if (!OczkoIstnieje(*this, x, g))
            continue;
        Auto = 0;
        Lista->Zeruj(false, false);
        TPlanIterator it(*this, 2, x, g, 1000, 1000, 1, pozycja);
        int moment = 0, grupa = 0, przedmiot = 0, sala = 0, dlugosc = 0, flagi = 0;
        // A locked cell: shown to a user who chooses by hand, then passed over.
        if (Blokady(it, 1000) == -2) {
            Lista->WybierzWariant(moment, grupa, przedmiot, sala, dlugosc, flagi);
            continue;
        }
        int flagiOkienek = 0;
        if (Okienka(it, x, g, 1000, 1, flagiOkienek) == -2) {
            if (Lista->WybierzWariant(moment, grupa, przedmiot, sala, dlugosc, flagi) == -2)
                break;
            continue;
        }
        usuniete += it.WykonajUsuniecia();
        if (Postep != nullptr)
            Postep->UstawPostep(SumaGodzin(), PozostaleGodziny());
    }
    if (Cofanie != nullptr)
        Cofanie->Zapamietaj();
    return usuniete;
}
