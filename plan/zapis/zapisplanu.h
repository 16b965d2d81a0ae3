#pragma once
// The whole-plan writer: plan files and undo snapshots in the newest layout.
// A library of its own (tabulon_plan_zapis) that the planner and the tools
// link and the viewer does not: a program that must never write a plan file
// cannot call it by mistake.
//
// Writing goes to a temporary file that replaces the target only when
// complete; a failure shows message 3 and leaves the old file as it was.

#include "plan/plik.h"

#include <QString>

#include <string>

// Writes plan file `nazwa` in the newest layout; with `kursor` a snapshot.
// The modified flag is the session's: a save of the plan clears it after
// success, a snapshot never touches it. A name that exists and is not a
// regular file (a pipe, a device, a folder) is refused with message 3 and
// left as it is.
bool ZapiszPlan(const TModel& m, const TStanOkien& okna, const QString& nazwa, const TKursorPlanu* kursor = nullptr);
// The bytes a write produces; throws EStrumien.
std::string BajtyPlanu(const TModel& m, const TStanOkien& okna, const TKursorPlanu* kursor = nullptr);

// Undo snapshots: written with the cursor.
bool ZapiszStan(const TModel& m, const TStanOkien& okna, const QString& nazwa, const TKursorPlanu& kursor);

// Writes all 33 window blocks in the newest layout (2005 records stamped 104).
void ZapiszBlokiOkien(TStrumienZapisu& s, const TStanOkien& st);
