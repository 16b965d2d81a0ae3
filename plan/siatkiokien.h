#pragma once
// The grids of the windows as their forms set them up when a window is built:
// counts, fixed columns and rows, sizes, fonts and colours. The windows build
// their grids through UstawSiatkeOkna, and the window-state store starts from
// UkladOkna, so a plan written without any window on screen (the developer
// tool, the sample plan) carries in each block what the planner writes for a
// window the user has not changed.

#include "plan/stanokien.h"

#include <array>

namespace Celledi {
class TCellEdiModel;
}

// Columns of the variant list and of the room list of a variant, and their
// widths (the grid adds 1 to each).
inline constexpr int kKolumnWariantow = 8;
inline constexpr int kKolumnSal = 3;
inline constexpr std::array<int, kKolumnWariantow> kSzerokosciWariantow{50, 80, 55, 55, 25, 180, 25, 30};
inline constexpr std::array<int, kKolumnSal> kSzerokosciSal{45, 180, 25};

// Sets up the grid of the window of block `b` (TBlokOkna) as its form does;
// a block without a grid leaves `g` as it is.
void UstawSiatkeOkna(int b, Celledi::TCellEdiModel& g);
// The layout record of a fresh grid set up so; for a block without a grid,
// the record of a fresh grid.
TUkladSiatki UkladOkna(int b);

// The viewer's main grid as its form sets it up, and the record of such a
// fresh grid (the viewer keeps it in its own settings file, not in a plan).
void UstawSiatkePrzegladarki(Celledi::TCellEdiModel& g);
TUkladSiatki UkladPrzegladarki();

struct TModel;

// The plan editor's grid sized for the plan: a column per group and a row
// per shown slot after the headers, the fixed columns and rows kept within
// the grid (`stalychKolumn`, `stalychWierszy`: what the form or the applied
// record gave, at least 1).
void RozmiaryEdytora(Celledi::TCellEdiModel& g, const TModel& m, int stalychKolumn, int stalychWierszy);
// The editor's layout record for the plan as the editor saves it once shown:
// the record `zapisany` applied when a file brought one (rok != 0), else the
// form's, then sized for the plan.
TUkladSiatki UkladEdytora(const TModel& m, const TUkladSiatki& zapisany);
