#pragma once
// The plan editor's own cell commands over the model, without the grid:
// the selection as an area of the plan, block and ban toggles, unblocking
// and the zoom steps. The placement commands are the engine's.

#include "controls/core/celledimodel.h"

#include <utility>
#include <vector>

struct TModel;

// Groups and absolute slots, both inclusive.
struct TObszarPlanu {
    int PierwszaGrupa = 0;
    int PierwszyMoment = 0;
    int OstatniaGrupa = -1;
    int OstatniMoment = -1;
    bool operator==(const TObszarPlanu&) const = default;
};

// The grid selection (grid coordinates, counting the info column and row)
// as an area of the plan, kept inside the shown slots; false when empty.
bool ObszarZaznaczenia(const TModel& m, const Celledi::TGridRect& sel, TObszarPlanu& o);

// The cursor (data coordinates) as a group and an absolute slot; false when
// the group is none (negative as a 16-bit value, or beyond the groups) or
// the slot lies outside the shown range.
bool OczkoKursora(const TModel& m, int kurx, int kury, int& g, int& s);

// Data cells changed by a command, for repainting.
using TOczkaZmienione = std::vector<std::pair<int, int>>;

// Blocks every selected cell, or unblocks them all when the cursor cell is
// blocked. Nothing without a valid cursor cell.
TOczkaZmienione PrzelaczBlokady(TModel& m, int kurx, int kury, const Celledi::TGridRect& sel);
// Bans every selected cell without entries, or lifts their bans when the
// cursor cell is banned. Nothing when the cursor cell is invalid or holds an
// entry.
TOczkaZmienione PrzelaczZakazy(TModel& m, int kurx, int kury, const Celledi::TGridRect& sel);
// Clears the block bytes of every group in the shown slots; the other slots
// keep theirs.
void OdblokujWszystkie(TModel& m);

// One zoom step of a column width or row height.
int Pomniejszony(int rozmiar);
int Powiekszony(int rozmiar);
