#pragma once
// Hand-built plans and plan files for the tests of the whole plan file.

#include "model/model.h"
#include "plan/stanokien.h"

#include <string>
#include <vector>

// A small plan that uses every part of the file: a week with dates and
// labels, teachers, groups and rooms with entries, bans, retouches, formats
// and blocked slots, subjects with curriculum cells and named teams, options
// off their defaults, saved runs.
void WypelnijModelBogaty(TModel& m);
// Window states off their defaults in every block.
TStanOkien StanOkienBogaty();
// Sets the flags (and the generation of every layout record) a read of a
// file of version `v` leaves behind.
void OznaczJakPoOdczycie(TStanOkien& st, int v);
// The frame (bounds and grid layout) of every window whose record has one,
// in the order of the blocks; the variant list B keeps only a layout.
std::vector<TRamkaOkna*> RamkiOkien(TStanOkien& st);

// A large plan of `nauczycieli` teachers, `grup` groups, `przedmiotow`
// subjects and `sal` rooms over a week of `dni` days of `godzin` periods,
// filled from a fixed seed.
void WypelnijModelDuzy(TModel& m, int nauczycieli, int grup, int przedmiotow, int sal, int dni, int godzin);

// ---- plan files of older layouts, put together byte by byte ----

// What goes into a hand-made file of an older version: a week of two days
// in the layout of that version (section 0; the other sections are absent),
// the options block (from 75 on), an empty automat block and the window
// blocks in the layout of that version.
struct TStaryPlik {
    int Wersja = 104;
    TStanOkien Okna;
    // planning switches 0..4 carried by the old options block (below 75)
    std::array<std::uint8_t, 5> StarePrzelaczniki{0, 1, 0, 1, 0};
};
std::string ZbudujStaryPlik(const TStaryPlik& p);

// A streamed component (signature, a form with a few properties of every
// value type and a nested child), as old files carry in the HTML block.
std::string KomponentPrzykladowy(int wariant);
