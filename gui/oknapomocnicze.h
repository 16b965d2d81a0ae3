#pragma once
// A companion window of the plan editor: one of the ten windows that follow
// the grid cursor while their toggle button is down. The window that
// implements it registers with the editor (Tffplan::UstawOknoPomocnicze);
// until then the button and its menu item stay disabled. The viewer's main
// window hosts five of them by the same kinds (2, 3, 4, 7, 8;
// Tfvmenu::UstawOknoPomocnicze).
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

#include "model/stale.h"

#include <array>
#include <cstddef>

// The cursor cell a companion window is shown for.
struct TKursorPomocniczych {
    int Grupa = kBrakIndeksu;       // the cursor column's group
    int Moment = 0;                 // absolute slot
    int Nauczyciel = kBrakIndeksu;  // teacher of the cell, kBrakIndeksu for none
    int Sala = kBrakIndeksu;        // room of the cell's first entry, kBrakIndeksu for none
};

class IOknoPomocnicze {
public:
    virtual ~IOknoPomocnicze() = default;
    virtual void Pokaz(const TKursorPomocniczych& k) = 0;
    virtual void Zamknij() = 0;
};

inline constexpr int kOkienPomocniczych = 10;

// The kinds by name; the value is the kind's number above.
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

constexpr int NumerPomocniczego(TRodzajPomocniczego r) { return static_cast<int>(r); }

// The companion windows registered by kind; null for a kind without one.
class TRejestrPomocniczych {
public:
    void Ustaw(TRodzajPomocniczego r, IOknoPomocnicze* okno) { okna_[Indeks(r)] = okno; }
    IOknoPomocnicze* operator[](TRodzajPomocniczego r) const { return okna_[Indeks(r)]; }

private:
    static std::size_t Indeks(TRodzajPomocniczego r) { return static_cast<std::size_t>(NumerPomocniczego(r) - 1); }
    std::array<IOknoPomocnicze*, kOkienPomocniczych> okna_{};
};
