#pragma once
// The whole plan file: the directory, the version byte, the week, teachers,
// groups, rooms and subjects sections, the options block, the automat block
// and the blocks of 33 windows, in that order; undo snapshots add the plan
// editor's cursor at the end.
//
// Reading parses into a fresh model (the defaults of a new plan) and a copy of
// the window states, and replaces both only when the whole file was read, so
// a refused or damaged file leaves the open plan exactly as it was.
//
// Failures show their numbered message through the message sink: 4 and then
// 1 for a version this program does not read, 1 for anything else.
//
// This is the reading half only. The writer (whole plans and undo snapshots)
// is a library of its own, zapis/zapisplanu.h, which the viewer does not link.

#include "model/model.h"
#include "plan/stanokien.h"

#include <QString>

#include <cstdint>
#include <string>

// The plan editor's grid cursor, kept in snapshot files.
struct TKursorPlanu {
    std::int32_t Kolumna = 0;
    std::int32_t Wiersz = 0;
    bool operator==(const TKursorPlanu&) const = default;
};

// Why a plan file was refused. The user sees the numbered message alone;
// the reason travels with the failure for tools and for whoever reports it.
struct TPowodOdmowy {
    int Kod = 0;                     // the last numbered message shown (1 on reading)
    std::string Tekst;               // the reader's own words
    std::string Czesc;               // the part of the file being read, empty when none
    std::int64_t Przesuniecie = -1;  // offset in the file where reading failed, -1 when none

    // "Tekst (Czesc, offset N)", with what is known.
    std::string Opis() const;
};

// Whether a plan file of version byte `wersja` (read as a signed byte) is
// one this program reads: 56 to 57 and 60 to 104.
bool WersjaCzytelna(int wersja);

// Reads plan file `nazwa`. `rodzaj` is 1 or 2 (both a plan file, read alike).
// With `kursor`, the file is a snapshot and its last eight bytes are the
// cursor. On success the model's version is the file's, the modified flag is
// clear, and the start-up parameters and the undo hook of the plan document
// stay as they were.
// Only a regular file is read: a pipe, a device or a folder is refused at
// once with message 1, as is a file larger than a plan file can be. On a
// refusal `powod`, when given, says why.
bool CzytajPlan(TModel& m, TStanOkien& okna, const QString& nazwa, int rodzaj = kPlikPlanisty,
                TKursorPlanu* kursor = nullptr, TPowodOdmowy* powod = nullptr);
// The same over the bytes of a whole file.
bool CzytajPlanZBajtow(TModel& m, TStanOkien& okna, std::string dane, int rodzaj = kPlikPlanisty,
                       TKursorPlanu* kursor = nullptr, TPowodOdmowy* powod = nullptr);

// Undo snapshots: read with the cursor, the modified flag afterwards as it
// was before.
bool WczytajStan(TModel& m, TStanOkien& okna, const QString& nazwa, TKursorPlanu& kursor);

// The viewer's reading: the directory, the version byte, the data sections
// present and the options, nothing after them (no saved runs, no window
// blocks, no cursor). Versions, refusals, messages and the fresh model
// swapped in only on success are as for CzytajPlan; the model's saved runs
// come out empty, as a new plan has them.
bool CzytajDanePlanu(TModel& m, const QString& nazwa, int rodzaj = kPlikPrzegladarki, TPowodOdmowy* powod = nullptr);
bool CzytajDanePlanuZBajtow(TModel& m, std::string dane, int rodzaj = kPlikPrzegladarki, TPowodOdmowy* powod = nullptr);

// The parsing itself, for tools that want the exception: reads the whole
// file into `m`, `okna` and `kursor` as they are given (pass fresh ones) and
// throws EStrumien (naming the part of the file and the offset) or
// EOrsamError. A file without its week gets the week of a new plan, rebuilt
// as reading any week leaves it, so that it reads alike before and after a
// rewrite.
void ParsujPlan(std::string dane, int rodzaj, TModel& m, TStanOkien& okna, TKursorPlanu* kursor);
// The same up to the end of the options block (CzytajDanePlanu).
void ParsujDanePlanu(std::string dane, int rodzaj, TModel& m);
