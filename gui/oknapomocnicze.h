#pragma once
// A companion window of the plan editor: one of the ten windows that follow
// the grid cursor while their toggle button is down. The window that
// implements it registers with the editor (Tffplan::UstawOknoPomocnicze);
// until then the button and its menu item stay disabled. The viewer's main
// window hosts five of them by the same kinds (2, 3, 4, 7, 8;
// Tfvmenu::UstawOknoPomocnicze).
//
// What Pokaz gets, by kind:
//   1 free rooms            (slot, -)
//   2 group micro-plan      (group, slot)
//   3 teacher micro-plan    (teacher of the cursor cell or 1000, slot)
//   4 room micro-plan       (room of the cell's first entry or 1000, slot)
//   5 cell entries          (slot, group)
//   6 finishing tool        (group, slot)
//   7 teachers' sheet       (slot, teacher), (0, 0) without a teacher
//   8 rooms' sheet          (slot, room), (0, 0) for an empty cell
//   9 group assignment      (group, -)
//  10 teacher assignment    (teacher of the cursor cell, -)

class IOknoPomocnicze {
public:
    virtual ~IOknoPomocnicze() = default;
    virtual void Pokaz(int a, int b) = 0;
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
