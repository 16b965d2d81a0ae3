/*
 * Holds a batch selection as five strings of '0'/'1' characters (groups, moments, teachers,
 * subjects, rooms), plus a mask with one row per moment and one column per group. The strings are
 * sized to a model or to themselves, set from ranges or an automation record, and written back as
 * index lists. BudujMaske marks cells whose moment and group are both selected as waiting and
 * resets a cursor. NastepneOczko walks waiting cells row by row, ZwolnijOczka marks cells done,
 * and PoliczOczka counts waiting cells under a block for the planner's scores.
 */
#include "engine/wsad.h"

#include "model/automat.h"
#include "model/model.h"

#include <algorithm>

TRozmiaryWsadu RozmiaryModelu(const TModel& m)
{
    TRozmiaryWsadu r;
    r.Grup = m.Oddzialy.Ile();
    r.Momentow = m.Dni.IleMomentow;
    r.Nauczycieli = m.Nauczyciele.Ile();
    r.Przedmiotow = m.Przedmioty.Ile();
    r.Sal = m.Sale.Ile();
    return r;
}

TRozmiaryWsadu TWsad::Rozmiary() const
{
    // With no model, the current string lengths are reported as the sizes.
    if (model_ == nullptr)
        return TRozmiaryWsadu{static_cast<int>(Grupy.size()), static_cast<int>(Momenty.size()),
                              static_cast<int>(Nauczyciele.size()), static_cast<int>(Przedmioty.size()),
                              static_cast<int>(Sale.size())};
    return RozmiaryModelu(*model_);
}

void TWsad::DopasujRozmiary(char tryb) { DopasujRozmiary(Rozmiary(), tryb); }

namespace {

// Modes '0' and '1' refill the whole string with that character. Any other mode keeps existing
// characters and pads with '0': "101" resized to 5 becomes "10100", and resized to 2 becomes "10".
void Dopasuj(TUCharWektor& w, int n, char tryb)
{
    // A negative size is treated as 0.
    const std::size_t rozmiar = static_cast<std::size_t>(std::max(n, 0));
    if (tryb == '0' || tryb == '1') {
        w.Wypelnij(rozmiar, static_cast<unsigned char>(tryb));
        return;
    }
    const std::size_t stary = w.size();
    w.UstawRozmiar(rozmiar);
    for (std::size_t i = stary; i < rozmiar; ++i)
        w[i] = '0';
}

}  // namespace

void TWsad::DopasujRozmiary(const TRozmiaryWsadu& r, char tryb)
{
    Dopasuj(Grupy, r.Grup, tryb);
    Dopasuj(Momenty, r.Momentow, tryb);
    Dopasuj(Nauczyciele, r.Nauczycieli, tryb);
    Dopasuj(Przedmioty, r.Przedmiotow, tryb);
    Dopasuj(Sale, r.Sal, tryb);
    // The mask is only resized here. Its cells get their values in BudujMaske.
    Maska.UstawRozmiar(std::max(r.Grup, 0), std::max(r.Momentow, 0));
}

// Both ranges are inclusive. Teachers, subjects and rooms stay all '1' after the refill.
void TWsad::ZaznaczObszar(int pierwszaGrupa, int pierwszyMoment, int ostatniaGrupa, int ostatniMoment)
{
    DopasujRozmiary('1');
    for (std::size_t g = 0; g < Grupy.size(); ++g) {
        const int i = static_cast<int>(g);
        Grupy[g] = (i >= pierwszaGrupa && i <= ostatniaGrupa) ? '1' : '0';
    }
    for (std::size_t x = 0; x < Momenty.size(); ++x) {
        const int i = static_cast<int>(x);
        Momenty[x] = (i >= pierwszyMoment && i <= ostatniMoment) ? '1' : '0';
    }
}

void TWsad::ZaznaczGrupePrzedmiot(int grupa, int przedmiot)
{
    // Every string except groups and subjects stays all '1'.
    DopasujRozmiary('1');
    for (std::size_t g = 0; g < Grupy.size(); ++g)
        Grupy[g] = static_cast<int>(g) == grupa ? '1' : '0';
    for (std::size_t s = 0; s < Przedmioty.size(); ++s)
        Przedmioty[s] = static_cast<int>(s) == przedmiot ? '1' : '0';
}

void TWsad::WczytajZAuto(const TAuto& a)
{
    // Everything starts unselected. Out-of-range indices in the record are ignored.
    DopasujRozmiary('0');
    auto wczytaj = [](TUCharWektor& w, const TInt16Wektor& lista) {
        for (short i : lista)
            if (i >= 0 && static_cast<std::size_t>(i) < w.size())
                w[static_cast<std::size_t>(i)] = '1';
    };
    wczytaj(Grupy, a.Grupy);
    wczytaj(Momenty, a.Momenty);
    wczytaj(Nauczyciele, a.Nauczyciele);
    wczytaj(Przedmioty, a.Przedmioty);
    wczytaj(Sale, a.Sale);
}

void TWsad::ZapiszDoAuto(TAuto& a) const
{
    // The lists come out in ascending index order, holding only '1' positions.
    auto zapisz = [](const TUCharWektor& w, TInt16Wektor& lista) {
        lista.clear();
        for (std::size_t i = 0; i < w.size(); ++i)
            if (w[i] == '1')
                lista.Dodaj(static_cast<short>(i));
    };
    zapisz(Grupy, a.Grupy);
    zapisz(Momenty, a.Momenty);
    zapisz(Nauczyciele, a.Nauczyciele);
    zapisz(Przedmioty, a.Przedmioty);
    zapisz(Sale, a.Sale);
}

void TWsad::UstawWszystkie(unsigned char c)
{
    // Lengths are kept and the mask is not touched.
    for (TUCharWektor* w : {&Grupy, &Momenty, &Nauczyciele, &Przedmioty, &Sale})
        w->Wypelnij(c);
}

int TWsad::IleZaznaczonych(const TUCharWektor& w)
{
    return static_cast<int>(std::count(w.begin(), w.end(), static_cast<unsigned char>('1')));
}

void TWsad::Przelacz(TUCharWektor& w, int i)
{
    if (i < 0 || static_cast<std::size_t>(i) >= w.size())
        return;
    unsigned char& c = w[static_cast<std::size_t>(i)];
    // Any value other than '0', not just '1', toggles to '0'.
    c = c == '0' ? '1' : '0';
}

void TWsad::BudujMaske()
{
    // The mask covers what the strings cover, whatever was resized since.
    const int grup = static_cast<int>(Grupy.size());
    const int momentow = static_cast<int>(Momenty.size());
    // Sized from the strings, so a differently sized mask from DopasujRozmiary is overridden.
    Maska.UstawRozmiar(grup, momentow);
    for (int x = 0; x < momentow; ++x) {
        TUCharWektor& wiersz = Maska.Wiersz(x);
        const bool moment = Momenty[static_cast<std::size_t>(x)] == '1';
        for (int g = 0; g < grup; ++g)
            wiersz[static_cast<std::size_t>(g)] = (moment && Grupy[static_cast<std::size_t>(g)] == '1') ? kWaiting : 0;
    }
    // Cursor reset: NastepneOczko starts from moment 0, group 0.
    wiersz_ = 0;
    kolumna_ = 0;
}

// The cursor persists between calls. The column is advanced past the returned cell, so the next
// call resumes after it. Once past the last row it keeps returning false until BudujMaske runs
// again.
bool TWsad::NastepneOczko(int& moment, int& grupa)
{
    const int wierszy = Maska.Wiersze();
    while (wiersz_ < wierszy) {
        const TUCharWektor& w = Maska.Wiersz(wiersz_);
        const int n = static_cast<int>(w.size());
        while (kolumna_ < n) {
            const int g = kolumna_++;
            if (w[static_cast<std::size_t>(g)] == kWaiting) {
                moment = wiersz_;
                grupa = g;
                return true;
            }
        }
        ++wiersz_;
        kolumna_ = 0;
    }
    return false;
}

unsigned char TWsad::WartoscMaski(int grupa, int moment) const
{
    // Out-of-range coordinates read as 0, never as waiting.
    if (moment < 0 || moment >= Maska.Wiersze())
        return 0;
    const TUCharWektor& w = Maska.Wiersz(moment);
    if (grupa < 0 || static_cast<std::size_t>(grupa) >= w.size())
        return 0;
    return w[static_cast<std::size_t>(grupa)];
}

void TWsad::ZwolnijOczka(int moment, std::span<const short> grupy, int dlugosc)
{
    for (int x = moment; x < moment + dlugosc; ++x) {
        // Cells outside the mask are skipped, so a block hanging off the end marks only its
        // in-range part.
        if (x < 0 || x >= Maska.Wiersze())
            continue;
        TUCharWektor& w = Maska.Wiersz(x);
        for (short h : grupy)
            if (h >= 0 && static_cast<std::size_t>(h) < w.size())
                w[static_cast<std::size_t>(h)] = kDone;
    }
}

int TWsad::PoliczOczka(int moment, int dlugosc, std::span<const short> grupy) const
{
    int n = 0;
    // Counted cell by cell, so a group listed twice in grupy is counted twice.
    for (int x = moment; x < moment + dlugosc; ++x)
        for (short h : grupy)
            if (WartoscMaski(h, x) == kWaiting)
                ++n;
    return n;
}
