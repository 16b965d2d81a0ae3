#include "listawariantow.h"

#include "kontrolki.h"
#include "model.h"
#include "plan.h"

#include <algorithm>

namespace {

constexpr int kPrzelacznikSal = 2;  // "Po przedmiocie wpisz salę"

// Options of a variant: ties by score descending.
bool SalaPrzed(const TPozycjaMenuSal& a, const TPozycjaMenuSal& b, int tryb)
{
    switch (tryb) {
    case 0:
        if (a.Sala != b.Sala)
            return a.Sala < b.Sala;
        break;
    case 1:
        if (a.Ocena != b.Ocena)
            return a.Ocena < b.Ocena;
        break;
    case 2:
        if (a.Ocena != b.Ocena)
            return a.Ocena > b.Ocena;
        if (a.Sala != b.Sala)
            return a.Sala < b.Sala;
        break;
    default:
        break;
    }
    return a.Ocena > b.Ocena;
}

void PosortujSale(std::vector<TPozycjaMenuSal>& sale, int tryb)
{
    std::stable_sort(sale.begin(), sale.end(),
                     [tryb](const TPozycjaMenuSal& a, const TPozycjaMenuSal& b) { return SalaPrzed(a, b, tryb); });
}

}  // namespace

bool TListaWariantow::SaleWlaczone() const
{
    return plan_ != nullptr && plan_->Model().Opcje.PrzelacznikiPlanowania[kPrzelacznikSal] != 0;
}

bool TListaWariantow::AutoZaznaczone() const
{
    return plan_ != nullptr && plan_->Kontrolki != nullptr && plan_->Kontrolki->AutoZaznaczone();
}

bool TListaWariantow::Sygnal(int powod) const
{
    if (powod < 0 || powod >= TOpcje::kSygnalow)
        return false;
    // Without a plan every signal counts as on, as in fresh options.
    return plan_ == nullptr || plan_->Model().Opcje.Sygnaly[static_cast<std::size_t>(powod)] != 0;
}

void TListaWariantow::Zeruj(bool autoWybor, bool stopNaPierwszym)
{
    Auto = autoWybor ? 1 : 0;
    StopNaPierwszym = stopNaPierwszym ? 1 : 0;
    Znaleziony = 0;
    warianty_.clear();
    saleDoPosortowania_ = false;
}

bool TListaWariantow::DodajWariant(int ocena, int moment, int grupa, int przedmiot, int dlugosc, int powod,
                                   int flagi, int wstawien, int usuniec)
{
    if (flagi != 0 && Auto)
        return false;
    if (StopNaPierwszym && Znaleziony)
        return false;
    TPozycjaMenuPrzedm w;
    w.Moment = moment;
    w.Grupa = static_cast<std::int16_t>(grupa);
    w.Przedmiot = static_cast<std::int16_t>(przedmiot);
    w.Dlugosc = static_cast<std::uint8_t>(dlugosc);
    w.Flagi = static_cast<std::uint8_t>(flagi);
    w.Powod = powod;
    w.Wstawienia = wstawien;
    w.Usuniecia = usuniec;
    if (powod == 100 && ocena >= 0) {
        // A flagged variant scores exactly 0, a clean one at least 1.
        if (flagi != 0)
            ocena = 0;
        else if (ocena == 0)
            ocena = 1;
        w.Ocena = ocena;
        if (!SaleWlaczone()) {
            Znaleziony = 1;
            w.Kompletny = 1;
        }
        warianty_.push_back(std::move(w));
        return true;
    }
    if (AutoZaznaczone() || !Sygnal(powod))
        return false;
    w.Ocena = ocena;
    warianty_.push_back(std::move(w));
    return true;
}

void TListaWariantow::DodajSale(int ocena, int sala, int powod, int flagi)
{
    if (warianty_.empty())
        return;
    if ((flagi != 0 && Auto) || (StopNaPierwszym && Znaleziony))
        return;
    PosortujZaleglosc();
    TPozycjaMenuSal s;
    s.Sala = static_cast<std::int16_t>(sala);
    s.Flagi = static_cast<std::uint8_t>(flagi);
    s.Powod = powod;
    s.Ocena = ocena;
    TPozycjaMenuPrzedm& ostatni = warianty_.back();
    if (powod == 100 && ocena >= 0) {
        ostatni.Sale.push_back(s);
        const int v = static_cast<int>(warianty_.size()) - 1;
        const int r = static_cast<int>(ostatni.Sale.size()) - 1;
        if (!Znaleziony && CzyDozwolony(v, r))
            Znaleziony = 1;
        ostatni.Kompletny = 1;
        return;
    }
    if (AutoZaznaczone() || !Sygnal(powod))
        return;
    ostatni.Sale.push_back(s);
}

void TListaWariantow::ZapowiedzSale(int ile)
{
    if (!warianty_.empty() && ile > 0)
        warianty_.back().Sale.reserve(warianty_.back().Sale.size() + static_cast<std::size_t>(ile));
}

bool TListaWariantow::SortujWarianty(int tryb, bool wymus)
{
    if (!wymus && (tryb == TrybWariantow || tryb == 5 || tryb == 7))
        return false;
    TrybWariantow = tryb;
    const TModel* m = plan_ != nullptr ? &plan_->Model() : nullptr;
    auto klucz = [&](const TPozycjaMenuPrzedm& w) -> long long {
        switch (tryb) {
        case 0: {
            int dzien = -1;
            int godzina = -1;
            if (m != nullptr)
                m->Dni.DzienIGodzina(w.Moment, dzien, godzina);
            return dzien;
        }
        case 1:
            return w.Grupa;
        case 2:
            return w.Przedmiot;
        case 3:
            if (m == nullptr || w.Grupa < 0 || w.Grupa >= m->Oddzialy.Ile() || w.Przedmiot < 0 ||
                w.Przedmiot >= m->Przedmioty.Ile())
                return 1000;
            return m->Prog.Nauczyciel(*m, w.Grupa, w.Przedmiot);
        case 4:
            return w.Dlugosc;
        case 5:
            return w.Ocena;
        case 6:
            return -static_cast<long long>(w.Ocena);
        default:
            return 0;
        }
    };
    std::vector<long long> klucze;
    klucze.reserve(warianty_.size());
    std::vector<std::size_t> porzadek(warianty_.size());
    for (std::size_t i = 0; i < warianty_.size(); ++i) {
        klucze.push_back(klucz(warianty_[i]));
        porzadek[i] = i;
    }
    std::stable_sort(porzadek.begin(), porzadek.end(), [&](std::size_t a, std::size_t b) {
        if (klucze[a] != klucze[b])
            return klucze[a] < klucze[b];
        return warianty_[a].Ocena > warianty_[b].Ocena;
    });
    std::vector<TPozycjaMenuPrzedm> posortowane;
    posortowane.reserve(warianty_.size());
    for (std::size_t i : porzadek)
        posortowane.push_back(std::move(warianty_[i]));
    warianty_ = std::move(posortowane);
    return true;
}

bool TListaWariantow::SortujSale(int tryb, bool wymus)
{
    if (!wymus && (tryb == TrybSal || tryb == 1))
        return false;
    TrybSal = tryb;
    // Stable sorts build on the order left by the one still owed.
    PosortujZaleglosc();
    for (auto& w : warianty_)
        PosortujSale(w.Sale, tryb);
    return true;
}

void TListaWariantow::PosortujZaleglosc()
{
    if (!saleDoPosortowania_)
        return;
    saleDoPosortowania_ = false;
    for (auto& w : warianty_)
        PosortujSale(w.Sale, 2);
}

const std::vector<TPozycjaMenuPrzedm>& TListaWariantow::Warianty()
{
    PosortujZaleglosc();
    return warianty_;
}

TPozycjaMenuPrzedm& TListaWariantow::operator[](int i)
{
    PosortujZaleglosc();
    return warianty_[static_cast<std::size_t>(i)];
}

bool TListaWariantow::CzyDozwolony(int wariant, int sala)
{
    if (wariant == -1)
        wariant = KursorWariantow;
    if (sala == -1)
        sala = KursorSal;
    if (wariant < 0 || wariant >= Ile())
        return false;
    PosortujZaleglosc();
    const TPozycjaMenuPrzedm& w = warianty_[static_cast<std::size_t>(wariant)];
    if (w.Ocena < 0)
        return false;
    if (!SaleWlaczone())
        return true;
    if (sala < 0 || sala >= static_cast<int>(w.Sale.size()))
        return false;
    return w.Sale[static_cast<std::size_t>(sala)].Ocena >= 0;
}

int TListaWariantow::WybierzWariant(int& moment, int& grupa, int& przedmiot, int& sala, int& dlugosc, int& flagi)
{
    if (warianty_.empty())
        return -1;
    TrybWariantow = 7;
    TrybSal = 2;
    Anulowany = 0;
    const bool zSalami = SaleWlaczone();
    int wybrany = -1;
    int wybranaSala = -1;
    if (AutoZaznaczone()) {
        // Each variant's first room after sorting by score descending, then
        // room ascending, is the same as its best room found by a scan.
        PosortujZaleglosc();
        long long najlepszy = -1;
        for (std::size_t i = 0; i < warianty_.size(); ++i) {
            const TPozycjaMenuPrzedm& w = warianty_[i];
            if (w.Ocena < 0)
                continue;
            long long suma = w.Ocena;
            int salaWariantu = -1;
            if (zSalami) {
                for (std::size_t j = 0; j < w.Sale.size(); ++j) {
                    if (salaWariantu < 0 || SalaPrzed(w.Sale[j], w.Sale[static_cast<std::size_t>(salaWariantu)], 2))
                        salaWariantu = static_cast<int>(j);
                }
                if (salaWariantu < 0 || w.Sale[static_cast<std::size_t>(salaWariantu)].Ocena < 0)
                    continue;
                suma += w.Sale[static_cast<std::size_t>(salaWariantu)].Ocena;
            }
            if (suma > najlepszy) {
                najlepszy = suma;
                wybrany = static_cast<int>(i);
                wybranaSala = salaWariantu;
            }
        }
        if (zSalami)
            saleDoPosortowania_ = true;
        if (wybrany < 0)
            return -1;
        const TPozycjaMenuPrzedm& w = warianty_[static_cast<std::size_t>(wybrany)];
        moment = w.Moment;
        grupa = w.Grupa;
        przedmiot = w.Przedmiot;
        dlugosc = w.Dlugosc;
        flagi = w.Flagi;
        sala = zSalami ? w.Sale[static_cast<std::size_t>(wybranaSala)].Sala : 1000;
        return w.Ocena;
    }

    PosortujZaleglosc();
    for (auto& w : warianty_)
        if (!w.Kompletny)
            w.Ocena = -1;
    IWyborWariantu* wybor = plan_ != nullptr ? plan_->Wybor : nullptr;
    // Without a window nobody can choose.
    if (wybor == nullptr)
        return -1;
    int v = -1;
    int r = -1;
    if (!wybor->Wybierz(*this, v, r)) {
        Anulowany = 1;
        return -2;
    }
    KursorWariantow = v;
    KursorSal = r;
    // The window closes only on a choosable variant; anything else chooses nothing.
    if (v < 0 || v >= Ile() || warianty_[static_cast<std::size_t>(v)].Ocena < 0)
        return -1;
    const TPozycjaMenuPrzedm& w = warianty_[static_cast<std::size_t>(v)];
    int opcja = -1;
    if (zSalami) {
        // No valid room under the room window's cursor: the first option.
        opcja = CzyDozwolony(v, r) ? r : 0;
        if (opcja >= static_cast<int>(w.Sale.size()) || w.Sale[static_cast<std::size_t>(opcja)].Ocena < 0)
            return -1;
    }
    moment = w.Moment;
    grupa = w.Grupa;
    przedmiot = w.Przedmiot;
    dlugosc = w.Dlugosc;
    flagi = w.Flagi;
    sala = zSalami ? w.Sale[static_cast<std::size_t>(opcja)].Sala : 1000;
    return w.Ocena;
}
