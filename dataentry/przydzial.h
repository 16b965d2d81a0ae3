#pragma once
// The activity assignment without its window: what a cell of the matrix
// shows (teacher, room, the days the lessons may lie between), the rules by
// which a start or an end day is entered, and the teachers who may take a
// cell over. Every value is stored through the curriculum's setters, which
// apply it to the group's whole team.

#include "model/tekstoczka.h"

#include <vector>

struct TModel;

// The text of a cell whose teacher is missing.
inline constexpr const char* kBrakNauczyciela = "???";

// Teacher (or "???" on white), then the room and the "Od:" / "Do:" days on
// lines of their own; empty when the cell has no weekly hours. The cell
// takes the teacher's colour.
void OpiszPrzydzial(const TModel& m, int g, int s, TTekstOczka& a);
// Whether the cell gets the green mark: a valid room or day limits.
bool MaSaleLubTermin(const TModel& m, int g, int s);

// The day limits of one cell: a day index of the week, or -1 for none.
struct TTermin {
    int Od = -1;
    int Do = -1;
    bool operator==(const TTermin&) const = default;
};
// The limits after start day d was entered: the start changes only when it
// stays before the end day; a start on the first day is no limit (-1).
TTermin ZPoczatkiem(TTermin t, int d);
// The limits after end day d was entered: the end changes only when it stays
// after the start day; an end on the first day is stored as no limit (-1),
// since lessons cannot lie before the first day and an end of 0 would only
// keep every start day from being entered.
TTermin ZKoncem(TTermin t, int d);
// The cell's stored limits.
TTermin Termin(const TModel& m, int g, int s);

// Every teacher but the cell's own for whom TProg::SprawdzNauczyciela
// holds: free at every slot where the cell's lessons (of the whole team) are
// placed. The placed slots are found once, not once per teacher.
std::vector<int> KandydaciNauczyciela(const TModel& m, int g, int s);

// ---- the commands on one cell (the window calls them per cell) ----

// Gives the cell (and its team) teacher `n`, moving the placed lessons to
// him; the caller offered only KandydaciNauczyciela. False (nothing done) for
// a cell without weekly hours.
bool WpiszNauczyciela(TModel& m, int g, int s, int n);
// "Powtórz nauczyciela": what repeating the last teacher came to.
enum class TPowtorzenie { Nic, Wpisano, Odmowa };
// The remembered teacher `n` again: nothing when n names no teacher or the
// cell has no weekly hours (a teacher on a cell without lessons would not
// survive the next reading of the plan); refused with message 16 when the
// teacher is busy where the cell's lessons lie.
TPowtorzenie PowtorzNauczyciela(TModel& m, int g, int s, int n);
// "Usuń nauczyciela": teacher, room and day limits go, when no lesson of the
// cell is placed (a placed lesson needs its teacher). True when done.
bool UsunNauczyciela(TModel& m, int g, int s);
