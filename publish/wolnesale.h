#pragma once
// "Wolne sale" without its window: what every room does at one time slot
// (free, banned, or which group, teacher and subject it holds), sorted by a
// column, with the number of free rooms for the caption.

#include "publish/wspolne.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace Publikacja {

// One room at the slot; kBrakIndeksu = none.
struct TPozycja {
    std::uint8_t Zakaz = 0;
    short Sala = kBrakIndeksu;
    short Grupa = kBrakIndeksu;
    short Nauczyciel = kBrakIndeksu;
    short Przedmiot = kBrakIndeksu;
    bool Wolna() const { return Zakaz == 0 && Grupa == kBrakIndeksu; }
    bool operator==(const TPozycja&) const = default;
};

class TWolneSale : public Celledi::IZrodloSiatki {
public:
    explicit TWolneSale(const TModel& m);

    // The form's grid: four columns of 80, a row header of 30, no range selection.
    void UstawDomyslne(Celledi::TCellEdiModel& g) const;
    // Cells, headers, and sorting by a click on a header.
    void Podlacz(Celledi::TCellEdiModel& g) { Celledi::Podlacz(g, *this); }
    // The grid's events (the grid is the Sender).
    void OnTopInfo(Celledi::TCellEdiModel* g, int x, TTekstOczka& a) override { Naglowek(x, a); }
    void OnOczko(Celledi::TCellEdiModel* g, int x, int y, TTekstOczka& a) override { Oczko(x, y, a); }
    void OnTopInfoAkcja(Celledi::TCellEdiModel* g, int x, int, Celledi::TShiftState) override;

    // Fills one row per room for the slot and sorts them by the current
    // column; a slot the week does not have leaves no rows.
    void Pokaz(Celledi::TCellEdiModel& g, int moment);
    // Sorts by column 0 room, 1 group, 2 teacher, 3 subject (their indices,
    // none first, ties by room) and keeps that column for later showings.
    void Sortuj(int kolumna);
    int KolumnaSortowania() const { return sortowanie_; }

    int Moment() const { return moment_; }
    int IleWolnych() const { return wolnych_; }
    // "Pon, 8.00, wolnych: 3"
    QString Podpis() const;
    // Colour of "Co Robi Sala? ": blue while a room is free, else red.
    TColor KolorPanelu() const;
    const std::vector<TPozycja>& Wiersze() const { return wiersze_; }
    // The row under the cursor, null outside the rows.
    const TPozycja* Wiersz(int y) const;

    void Naglowek(int x, TTekstOczka& a) const;
    void Oczko(int x, int y, TTekstOczka& a) const;

private:
    void Wypelnij();

    const TModel& m_;
    int moment_ = -1;
    std::vector<TPozycja> wiersze_;
    int wolnych_ = 0;
    int sortowanie_ = 0;
};

}  // namespace Publikacja
