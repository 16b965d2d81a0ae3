#pragma once
// The cells the load bars are written from: for each kind the builder that
// paints that kind's plan (groups: the plan editor's; teachers and rooms: the
// sheets'), so the "&Co widać?" settings shape the text exactly as on screen.
//
// The teachers' and rooms' builders here fill what the load bars read (the
// sub-cells' texts and whether the cell shows a retouch); they give way to
// the sheets' own builders as soon as those live in this library.

#include "model/tekstoczka.h"

#include <functional>

struct TModel;
class TPlan;
struct TWidokPlanu;

// Kinds in the order of "Plany dla".
inline constexpr int kRtfNauczyciele = 0;
inline constexpr int kRtfGrupy = 1;
inline constexpr int kRtfSale = 2;

// Fills the cell of entity `e` at absolute slot `s` into a fresh cell and
// returns whether it shows a retouch.
using TBudowniczyOczka = std::function<bool(int e, int s, TTekstOczka& a)>;

// The builder of a kind over the model, the working model (for the last-
// lesson star) and the view settings; the three must outlive it.
TBudowniczyOczka BudowniczyOczekRtf(int rodzaj, const TModel& m, const TPlan& p, const TWidokPlanu& w);
