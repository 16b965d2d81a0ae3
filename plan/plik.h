#pragma once
// The whole plan file: the directory, the version byte, the week, teachers,
// groups, rooms and subjects sections, the options block, the automat block
// and the blocks of 33 windows, in that order; undo snapshots add the plan
// editor's cursor at the end.
//
// Reading parses into a fresh model (the defaults of a new plan) and a copy of
// the window states, and replaces both only when the whole file was read, so
// a refused or damaged file leaves the open plan exactly as it was. Writing
// goes to a temporary file that replaces the target only when complete.
//
// Failures show their numbered message through the message sink: 4 and then
// 1 for a version this program does not read, 1 for anything else on
// reading, 3 on writing.

#include "model.h"
#include "stanokien.h"

#include <QString>
#include <cstdint>
#include <string>

// The plan editor's grid cursor, kept in snapshot files.
struct TKursorPlanu {
    std::int32_t Kolumna = 0;
    std::int32_t Wiersz = 0;
    bool operator==(const TKursorPlanu&) const = default;
};

// Whether a plan file of version byte `wersja` (read as a signed byte) is
// one this program reads: 56 to 57 and 60 to 104.
bool WersjaCzytelna(int wersja);

// Reads plan file `nazwa`. `rodzaj` is 1 or 2 (both a plan file, read alike).
// With `kursor`, the file is a snapshot and its last eight bytes are the
// cursor. On success the model's version is the file's, the modified flag is
// clear, and the start-up parameters and the undo hook of the plan document
// stay as they were.
bool CzytajPlan(TModel& m, TStanOkien& okna, const QString& nazwa, int rodzaj = kPlikPlanisty,
                TKursorPlanu* kursor = nullptr);
// The same over the bytes of a whole file.
bool CzytajPlanZBajtow(TModel& m, TStanOkien& okna, std::string dane, int rodzaj = kPlikPlanisty,
                       TKursorPlanu* kursor = nullptr);

// Writes plan file `nazwa` in the newest layout; with `kursor` a snapshot.
// Clears the modified flag only on success.
bool ZapiszPlan(TModel& m, const TStanOkien& okna, const QString& nazwa, const TKursorPlanu* kursor = nullptr);
// The bytes a write produces; throws EStrumien.
std::string BajtyPlanu(const TModel& m, const TStanOkien& okna, const TKursorPlanu* kursor = nullptr);

// Undo snapshots: read with the cursor, the modified flag afterwards as it
// was before; written with the cursor.
bool WczytajStan(TModel& m, TStanOkien& okna, const QString& nazwa, TKursorPlanu& kursor);
bool ZapiszStan(TModel& m, const TStanOkien& okna, const QString& nazwa, const TKursorPlanu& kursor);

// The parsing itself, for tools that want the exception: reads the whole
// file into `m`, `okna` and `kursor` as they are given (pass fresh ones) and
// throws EStrumien or EOrsamError.
void ParsujPlan(std::string dane, int rodzaj, TModel& m, TStanOkien& okna, TKursorPlanu* kursor);
