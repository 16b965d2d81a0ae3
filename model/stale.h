#pragma once
// The numbers the whole program agrees on: the capacities of the data model,
// the values that mean "none" for an index or a slot, the sections of a plan
// file and the kinds of file a reader is told it reads. Readers refuse
// anything beyond a capacity; the windows stop at the same limits.

#include <cstdint>

namespace Pojemnosc {
constexpr int kNauczycieli = 600;
constexpr int kOddzialow = 400;
constexpr int kPrzedmiotow = 999;
constexpr int kSal = 250;
constexpr int kDni = 390;
constexpr int kGodzinDnia = 25;
constexpr int kMomentow = kDni * kGodzinDnia;  // 9750
// Saved batch runs the automat window lets the user add (files may hold more).
constexpr int kWierszyAutomatu = 100;
// What the teams editor shows of one subject; the model itself sets no limit.
constexpr int kZespolowEdytora = 30;
constexpr int kGrupZespoluEdytora = 40;
// Entries of one plan cell: a cell holding this many takes no further one.
constexpr int kWpisowOczka = 250;
constexpr int kNazwyCzcionki = 99;
constexpr int kRozmiaruSiatki = 50000;
}  // namespace Pojemnosc

// Whether index i names one of n elements. "None" (1000), negative indices
// and stale ones that a valid file may hold answer false; every access through
// a stored index asks this (or one of the model's Jest... built on it) first.
constexpr bool IndeksWZakresie(int i, int n) { return i >= 0 && i < n; }

// "None" for a teacher, group, subject or room index.
constexpr short kBrakIndeksu = 1000;
// The same in the byte-wide indices of files before version 82.
constexpr std::uint8_t kBrakIndeksuBajtowego = 251;

// The two "no slot" values, each in its own domain:
// a slot the week does not have (what the week's queries answer),
constexpr int kBrakMomentu = 10000;
// and the slot of a record that is about no slot at all (a variant or reason
// record about a whole subject): one past the last slot a week can hold.
constexpr int kZadenMoment = Pojemnosc::kMomentow;

// Directory slots of a plan file's data sections; everything after the
// subjects is read in sequence.
enum TSekcjaPlanu : int {
    kSekcjaTygodnia = 0,
    kSekcjaNauczycieli = 1,
    kSekcjaOddzialow = 2,
    kSekcjaSal = 3,
    kSekcjaPrzedmiotow = 4,
};

// The kind of file a reader is told it reads: both are a plan file, read alike.
enum TRodzajPliku : int {
    kPlikPrzegladarki = 1,
    kPlikPlanisty = 2,
};
