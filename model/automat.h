#pragma once
// Saved batch runs: each TAuto is one batch selection of the placement engine
// stored under a name, with the result of its last run; TAutomat is the list
// the automat replays. Stored in the plan file right after the options.

#include "model/indeks.h"
#include "model/strumien.h"
#include "model/tekstoczka.h"
#include "model/wektor.h"

#include <cstdint>
#include <string>
#include <vector>

struct TModel;

class TAuto {
public:
    std::string Nazwa;         // Windows-1250
    TInt16Wektor Grupy;        // selected student groups, ascending
    TInt16Wektor Momenty;      // selected time slots
    TInt16Wektor Nauczyciele;  // selected teachers
    TInt16Wektor Przedmioty;   // selected subjects
    TInt16Wektor Sale;         // selected rooms
    std::int32_t Wynik = 0;    // what the batch returned at the last run
    std::uint8_t Zapisuj = 0;  // 1: write the plan file after the run
    TColor Kolor = 0x00A0F0F0;

    // The run's row in the automat window: five count lines; green when every
    // list selects everything of the current data, red when one is empty.
    void WpiszDoOczka(TTekstOczka& oczko, const TModel& m) const;
    void WpiszDoOczka(TTekstOczka& oczko, int grup, int momentow, int nauczycieli, int przedmiotow, int sal) const;

    // The list of teachers, groups, subjects or rooms (TRodzajIndeksu).
    TInt16Wektor& Lista(int rodzaj);
    const TInt16Wektor& Lista(int rodzaj) const;

    void Odczytaj(TStrumienOdczytu& s, int rodzaj);
    void Zapisz(TStrumienZapisu& s) const;

    bool operator==(const TAuto& o) const;
};

class TAutomat {
public:
    int Ile() const { return static_cast<int>(Przebiegi.size()); }
    // Inserts a default run before `pozycja` (appends at or beyond the end).
    void Dodaj(int pozycja);
    // Removes the run at `pozycja`; nothing when there is none.
    void Usun(int pozycja);

    TAuto& operator[](int i) { return Przebiegi[static_cast<std::size_t>(i)]; }
    const TAuto& operator[](int i) const { return Przebiegi[static_cast<std::size_t>(i)]; }

    // Renumbering after a teacher, group, subject or room was inserted at p
    // (indices p <= i < 1000 grow by one) or index d was deleted (d leaves
    // every list, larger indices below 1000 shrink by one).
    void PrzesunIndeksy(int rodzaj, int p);
    void UsunIndeks(int rodzaj, int d);
    // The week gained a slot before `moment` or lost slot `moment`: the slot
    // lists follow, a removed slot leaving them.
    void WstawMoment(int moment);
    void UsunMoment(int moment);

    // The automat block: a count, then every run. Reading parses everything
    // first and replaces the list only when the whole block is sound.
    void Odczytaj(TStrumienOdczytu& s, int rodzaj);
    void Zapisz(TStrumienZapisu& s) const;

    std::vector<TAuto> Przebiegi;
};
