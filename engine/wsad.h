#pragma once
// The batch ("Wsad"): which groups, slots, teachers, subjects and rooms an
// engine operation may touch, as five strings of '0'/'1' (one character per
// entity; only '1' selects), and the mask of groups x slots that a batch
// operation walks: 0 outside, 1 waiting, the character '0' done. The batch
// dialog and its choosing list edit this object; it is not saved with the
// plan except through the automat's runs.

#include "model/wektor.h"

#include <span>

struct TModel;
class TAuto;

// Entity counts the strings follow.
struct TRozmiaryWsadu {
    int Grup = 0;
    int Momentow = 0;
    int Nauczycieli = 0;
    int Przedmiotow = 0;
    int Sal = 0;
};

TRozmiaryWsadu RozmiaryModelu(const TModel& m);

class TWsad {
public:
    static constexpr unsigned char kWaiting = 1;
    static constexpr unsigned char kDone = '0';

    // The model the counts come from (may be replaced when a plan is replaced).
    void Podlacz(const TModel* m) { model_ = m; }

    // Each string takes the current count of its entities, new positions '0';
    // the mask follows. Mode '0' or '1' then fills all five strings with that
    // character; '2' keeps them.
    void DopasujRozmiary(char tryb);
    void DopasujRozmiary(const TRozmiaryWsadu& r, char tryb);
    // Groups first..last and slots first..last (inclusive); every teacher,
    // subject and room.
    void ZaznaczObszar(int pierwszaGrupa, int pierwszyMoment, int ostatniaGrupa, int ostatniMoment);
    void ZaznaczGrupePrzedmiot(int grupa, int przedmiot);
    // The run's indices that name something now select it; nothing else does.
    void WczytajZAuto(const TAuto& a);
    void ZapiszDoAuto(TAuto& a) const;
    // All five strings set to '0' or '1' ("Zaznacz wszystko", "Nie zaznaczaj niczego").
    void UstawWszystkie(unsigned char c);

    void BudujMaske();
    // The next waiting cell, slot by slot, groups ascending within a slot.
    bool NastepneOczko(int& moment, int& grupa);
    // The block's cells in the given groups are done.
    void ZwolnijOczka(int moment, std::span<const short> grupy, int dlugosc);
    // Waiting cells of the block in the given groups.
    int PoliczOczka(int moment, int dlugosc, std::span<const short> grupy) const;
    unsigned char WartoscMaski(int grupa, int moment) const;

    bool WGrupach(int g) const { return Jest(Grupy, g); }
    bool WMomentach(int x) const { return Jest(Momenty, x); }
    bool WNauczycielach(int t) const { return Jest(Nauczyciele, t); }
    bool WPrzedmiotach(int s) const { return Jest(Przedmioty, s); }
    bool WSalach(int r) const { return Jest(Sale, r); }
    static int IleZaznaczonych(const TUCharWektor& w);
    // The choosing list's action on one row: '0' becomes '1', anything else '0'.
    static void Przelacz(TUCharWektor& w, int i);

    bool Zaakceptowany = false;  // the dialog's last showing ended with "Wpisz"
    TUCharTablica Maska;         // column = group, row = slot
    TUCharWektor Grupy;
    TUCharWektor Momenty;
    TUCharWektor Nauczyciele;
    TUCharWektor Przedmioty;
    TUCharWektor Sale;

private:
    static bool Jest(const TUCharWektor& w, int i)
    {
        return i >= 0 && static_cast<std::size_t>(i) < w.size() && w[static_cast<std::size_t>(i)] == '1';
    }
    TRozmiaryWsadu Rozmiary() const;

    const TModel* model_ = nullptr;
    int wiersz_ = 0;   // slot row of the walk
    int kolumna_ = 0;  // next group to look at in that row
};
