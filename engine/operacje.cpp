// The three batch operations of the working model: place lessons, give rooms
// and delete entries over the cells of the batch mask, one greedy decision
// per cell, ending with one undo step.

#include "engine/kontrolki.h"
#include "engine/listawariantow.h"
#include "engine/plan.h"
#include "engine/planiterator.h"
#include "engine/wsad.h"
#include "model/model.h"

namespace {

constexpr int kPrzelacznikSal = 2;  // "Po przedmiocie wpisz salę"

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

enum class TKrokWsadu { Dalej, Koniec };

// The walk the three operations share: the batch mask built afresh, each of
// its cells that the model still has given to `krok` in the batch's order
// (which counts what it did) until a step ends the walk, then one undo step
// however it ended.
template <typename F>
int PrzejdzWsad(TPlan& p, F&& krok)
{
    int ile = 0;
    p.Wsad->BudujMaske();
    int x = 0;
    int g = 0;
    while (p.Wsad->NastepneOczko(x, g))
        if (p.OczkoIstnieje(x, g) && krok(x, g, ile) == TKrokWsadu::Koniec)
            break;
    if (p.Cofanie != nullptr)
        p.Cofanie->Zapamietaj();
    return ile;
}

}  // namespace

bool TPlan::OczkoIstnieje(int moment, int grupa) const
{
    return grupa >= 0 && grupa < m_.Oddzialy.Ile() && grupa < IleGrup() && moment >= 0 && moment < m_.Dni.IleMomentow;
}

TPlan::TOdbiorcaListy::TOdbiorcaListy(TPlan& plan) : plan_(plan), poprzedni_(plan.Odbiorca)
{
    plan.Odbiorca = plan.Lista;
}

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
    TOdbiorcaListy odbiorca(*this);
    TOperacja operacja(*this);
    return PrzejdzWsad(*this, [&](int x, int g, int& wpisane) {
        Auto = AutoZaznaczone() ? 1 : 0;
        Lista->Zeruj(Auto != 0, false);
        GenerujWarianty(x, g, pozycja);
        const TWybor w = Wybierz();
        // Cancelling ends the batch; what it placed stays and is one undo step.
        if (w.Wynik == TWynikWyboru::Anulowany)
            return TKrokWsadu::Koniec;
        if (!w.Wybrany())
            return TKrokWsadu::Dalej;
        TPlanIterator it(*this, TTypIteratora::WstawBlok, w.Moment, w.Grupa, w.Przedmiot, w.Sala, w.Dlugosc, pozycja);
        wpisane += it.WykonajWpis();
        m_.Prog.ZerujBlok(m_, w.Dlugosc, w.Grupa, w.Przedmiot);
        Wsad->ZwolnijOczka(w.Moment, GrupyZespolu(w.Grupa, w.Przedmiot), w.Dlugosc);
        if (Postep != nullptr)
            Postep->UstawPostep(SumaGodzin(), PozostaleGodziny());
        return TKrokWsadu::Dalej;
    });
}

int TPlan::WpiszSale(int pozycja)
{
    if (Wsad == nullptr || Lista == nullptr)
        return 0;
    TOdbiorcaListy odbiorca(*this);
    SaleWlaczone sale(m_);
    TOperacja operacja(*this);
    return PrzejdzWsad(*this, [&](int x, int g, int& wpisane) {
        Auto = 0;
        Lista->Zeruj(false, false);
        int s = kBrakIndeksu;
        int salaWpisu = kBrakIndeksu;
        DajWpis(x, g, pozycja, s, salaWpisu);
        // No entry there, or one whose subject the model does not have.
        if (s < 0 || s >= IlePrzedmiotow())
            return TKrokWsadu::Dalej;
        if (!Lista->DodajWariant({.Ocena = 0, .Moment = x, .Grupa = g, .Przedmiot = s, .Dlugosc = 1}))
            return TKrokWsadu::Dalej;
        TPlanIterator it(*this, TTypIteratora::DajSale, x, g, s, kBrakIndeksu, 1, pozycja);
        if (Blokady(it, s) == kZatrzymany)
            return TKrokWsadu::Dalej;
        OcenySal(it, x, g, s, 1, pozycja, true);
        const TWybor w = Wybierz();
        if (w.Wynik == TWynikWyboru::Anulowany)
            return TKrokWsadu::Koniec;
        if (!w.Wybrany())
            return TKrokWsadu::Dalej;
        TPlanIterator zmiana(*this, TTypIteratora::DajSale, w.Moment, w.Grupa, w.Przedmiot, w.Sala, w.Dlugosc, pozycja);
        wpisane += zmiana.WykonajSale();
        Wsad->ZwolnijOczka(w.Moment, GrupyZespolu(w.Grupa, w.Przedmiot), w.Dlugosc);
        return TKrokWsadu::Dalej;
    });
}

int TPlan::UsunWsad(int pozycja)
{
    if (Wsad == nullptr || Lista == nullptr)
        return 0;
    TOdbiorcaListy odbiorca(*this);
    return PrzejdzWsad(*this, [&](int x, int g, int& usuniete) {
        Auto = 0;
        Lista->Zeruj(false, false);
        TPlanIterator it(*this, TTypIteratora::Usun, x, g, kBrakIndeksu, kBrakIndeksu, 1, pozycja);
        // A locked cell: shown to a user who chooses by hand, then passed over.
        if (Blokady(it, kBrakIndeksu) == kZatrzymany) {
            Lista->WybierzWariant();
            return TKrokWsadu::Dalej;
        }
        int flagiOkienek = 0;
        if (Okienka(it, x, g, kBrakIndeksu, 1, flagiOkienek) == kZatrzymany)
            return Lista->WybierzWariant().Wynik == TWynikWyboru::Anulowany ? TKrokWsadu::Koniec : TKrokWsadu::Dalej;
        usuniete += it.WykonajUsuniecia();
        if (Postep != nullptr)
            Postep->UstawPostep(SumaGodzin(), PozostaleGodziny());
        return TKrokWsadu::Dalej;
    });
}
