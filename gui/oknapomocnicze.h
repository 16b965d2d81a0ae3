#pragma once
// A companion window: one of the windows that follow the cursor of the plan
// editor (ten kinds) or of the viewer's main window (five of them) while
// their toggle buttons are down. The window implements IOknoPomocnicze and
// registers by its kind (Tffplan::UstawOknoPomocnicze,
// Tfvmenu::UstawOknoPomocnicze); until then its button and its menu item stay
// disabled. The followed window keeps them in a TRejestrPomocniczych.
//
// Each kind reads of the cursor cell what it shows:
//   1 free rooms            slot
//   2 group micro-plan      group, slot
//   3 teacher micro-plan    teacher, slot
//   4 room micro-plan       room, slot
//   5 cell entries          group, slot
//   6 finishing tool        group, slot
//   7 teachers' sheet       slot, teacher (the editor gives slot 0 and
//                           teacher 0 for a cell without a teacher)
//   8 rooms' sheet          slot, room (slot 0 and room 0 for an empty cell)
//   9 group assignment      group
//  10 teacher assignment    teacher
//
// The way back goes in the same terms: a companion moves the followed
// window's cursor to a group at a slot (TSkokPomocniczego), and its closing
// lets the button of its kind go up (TTowarzysze::Skok and Zwolnij,
// publish/ui/towarzysze.h).

#include "model/stale.h"

#include <array>
#include <cstddef>

// The kinds by name; the value is the kind's number above (the editor's
// OknoWywolujace and its companion buttons count them so).
enum class TRodzajPomocniczego {
    WolneSale = 1,
    MikroplanGrupy = 2,
    MikroplanNauczyciela = 3,
    MikroplanSali = 4,
    Oczko = 5,
    Dogrywka = 6,
    PlanNauczycieli = 7,
    PlanSal = 8,
    PrzydzialGrupy = 9,
    PrzydzialNauczyciela = 10,
};

inline constexpr int kOkienPomocniczych = 10;

constexpr int NumerPomocniczego(TRodzajPomocniczego r) { return static_cast<int>(r); }

// The cursor cell a companion window is shown for.
struct TKursorPomocniczych {
    int Grupa = kBrakIndeksu;       // the cursor column's group
    int Moment = 0;                 // absolute slot
    int Nauczyciel = kBrakIndeksu;  // teacher of the cell, kBrakIndeksu for none
    int Sala = kBrakIndeksu;        // room of the cell's first entry, kBrakIndeksu for none
};

// A companion window moves the followed window's cursor: to group `Grupa`
// at absolute slot `Moment` (a slot the followed window shows), on behalf of
// `Wywolujacy`, which the refresh that follows leaves alone.
struct TSkokPomocniczego {
    TRodzajPomocniczego Wywolujacy;
    int Grupa;
    int Moment;
};

class IOknoPomocnicze {
public:
    virtual ~IOknoPomocnicze() = default;
    // Shows the window for the cursor cell, or repaints it when shown.
    virtual void Pokaz(const TKursorPomocniczych& k) = 0;
    // The followed window closes it: its button went up, or the followed
    // window closes.
    virtual void Zamknij() = 0;
};

// The companion windows registered by kind; null for a kind without one.
class TRejestrPomocniczych {
public:
    void Ustaw(TRodzajPomocniczego r, IOknoPomocnicze* okno) { okna_[Indeks(r)] = okno; }
    IOknoPomocnicze* operator[](TRodzajPomocniczego r) const { return okna_[Indeks(r)]; }

private:
    static std::size_t Indeks(TRodzajPomocniczego r) { return static_cast<std::size_t>(NumerPomocniczego(r) - 1); }
    std::array<IOknoPomocnicze*, kOkienPomocniczych> okna_{};
};
