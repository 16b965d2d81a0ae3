// The three batch operations of the working model: place lessons, give rooms
// and delete entries over the cells of the batch mask, one greedy decision
// per cell, ending with one undo step.

#include "engine/kontrolki.h"
#include "engine/listawariantow.h"
#include "model/model.h"
#include "engine/plan.h"
#include "engine/planiterator.h"
#include "engine/wsad.h"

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

TWybor TPlan::Wybierz()
{
    const bool reczny = !AutoZaznaczone();
    const TWybor w = Lista->WybierzWariant();
    if (reczny || !AutoZaznaczone())
        indeksSal_.Uniewaznij();
    return w;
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
        const TWybor w = Wybierz();
        // Cancelling ends the batch; what it placed stays and is one undo step.
        if (w.Wynik == TWynikWyboru::Anulowany)
            break;
        if (!w.Wybrany())
            continue;
        TPlanIterator it(*this, TTypIteratora::WstawBlok, w.Moment, w.Grupa, w.Przedmiot, w.Sala, w.Dlugosc, pozycja);
        wpisane += it.WykonajWpis();
        m_.Prog.ZerujBlok(m_, w.Dlugosc, w.Grupa, w.Przedmiot);
        Wsad->ZwolnijOczka(w.Moment, GrupyZespolu(w.Grupa, w.Przedmiot), w.Dlugosc);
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
        int s = kBrakIndeksu;
        int salaWpisu = kBrakIndeksu;
        DajWpis(x, g, pozycja, s, salaWpisu);
        // No entry there, or one whose subject the model does not have.
        if (s < 0 || s >= IlePrzedmiotow())
            continue;
        if (!Lista->DodajWariant({.Ocena = 0, .Moment = x, .Grupa = g, .Przedmiot = s, .Dlugosc = 1}))
            continue;
        TPlanIterator it(*this, TTypIteratora::DajSale, x, g, s, kBrakIndeksu, 1, pozycja);
        if (Blokady(it, s) == kZatrzymany)
            continue;
        OcenySal(it, x, g, s, 1, pozycja, true);
        const TWybor w = Wybierz();
        if (w.Wynik == TWynikWyboru::Anulowany)
            break;
        if (!w.Wybrany())
            continue;
        TPlanIterator zmiana(*this, TTypIteratora::DajSale, w.Moment, w.Grupa, w.Przedmiot, w.Sala, w.Dlugosc, pozycja);
        wpisane += zmiana.WykonajSale();
        Wsad->ZwolnijOczka(w.Moment, GrupyZespolu(w.Grupa, w.Przedmiot), w.Dlugosc);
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
        TPlanIterator it(*this, TTypIteratora::Usun, x, g, kBrakIndeksu, kBrakIndeksu, 1, pozycja);
        // A locked cell: shown to a user who chooses by hand, then passed over.
        if (Blokady(it, kBrakIndeksu) == kZatrzymany) {
            Lista->WybierzWariant();
            continue;
        }
        int flagiOkienek = 0;
        if (Okienka(it, x, g, kBrakIndeksu, 1, flagiOkienek) == kZatrzymany) {
            if (Lista->WybierzWariant().Wynik == TWynikWyboru::Anulowany)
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
