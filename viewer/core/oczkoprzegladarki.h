#pragma once
// What the viewer's main grid shows, without the grid: the grid's info
// column carries the slot labels and its info row the group headers, so data
// column x is student group x and data row y is shown slot y (no offset as in
// the plan editor). The body cells follow the editor's builder rule for rule
// except: no "*" for a subject's last lesson, a blocked slot white, and the
// markers of the body only (no header circle, no full-rooms mark).
//
// Also the choice of what the companion windows show for the cursor cell.

#include "cells/oczkoplanu.h"
#include "model/stale.h"
#include "model/tekstoczka.h"
#include "model/znacznik.h"

#include <vector>

struct TModel;
class TPlan;

inline constexpr TColor kKolorZablokowanego = 0x00FFFFFF;

// Grid counts: groups and shown slots, each at least 1.
int IlxPrzegladarki(const TModel& m);
int IlyPrzegladarki(const TModel& m);

// `tekst_oczka`: the cell of group g at absolute slot s as the editor's
// builder makes it, without the star. Returns whether it shows a retouch.
bool TekstOczka(const TModel& m, const TPlan& p, const TWidokPlanu& w, TTekstOczka& a, int g, int s);

// A body cell (data coordinates): the builder, a blocked slot white, the
// day separator. Returns whether it shows a retouch; false and the cell as
// it came outside the shown range or beyond the last group.
bool OczkoPrzegladarki(const TModel& m, const TPlan& p, const TWidokPlanu& w, int x, int y, TTekstOczka& a);
// The label of shown slot y in the info column, in its day's own colour.
void EtykietaMomentu(const TModel& m, int y, TTekstOczka& a);
// The header of group x in the info row: the name alone, the group's colour.
void NaglowekGrupy(const TModel& m, int x, TTekstOczka& a);

// The markers over body cell (x, y) whose rectangle is (left, top, width,
// height); `bylRetusz` is what building the same cell returned.
std::vector<TKsztalt> ZnacznikiPrzegladarki(const TModel& m, int x, int y, int left, int top, int width, int height,
                                            bool bylRetusz);

// What the companion windows get for the cursor cell (x, y): nothing (Jest
// false) outside the shown range or beyond the last group; else the slot,
// the group, the curriculum teacher of the first entry and its room, each
// kBrakIndeksu when the slot is empty.
struct TKursorPrzegladarki {
    bool Jest = false;
    int Moment = 0;
    int Grupa = 0;
    int Nauczyciel = kBrakIndeksu;
    int Sala = kBrakIndeksu;
};
TKursorPrzegladarki KursorPrzegladarki(const TModel& m, int x, int y);
