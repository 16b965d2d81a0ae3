#pragma once
// "Edycja jednego oczka" without its window: the entries of one group's cell
// as rows in the order of the cell's layout (entries, and kPustePodoczko for
// an empty sub-cell), with the edits that reorder them, insert empty
// sub-cells, add or delete an entry and change an entry's room. Every edit
// writes the layout back into the group's tables and format, so the plan
// editor shows the entries side by side in the chosen order.

#include "model/wektor.h"
#include "publish/wspolne.h"

#include <QString>

#include <string>
#include <vector>

class TPlan;

namespace Publikacja {

// The engine's answer to an edit: the plan positions it wrote, or -1 when it
// did not run. Fewer than 2: repaint the editor's cell, else its whole grid.
inline constexpr int kBezSilnika = -1;

class TWpisyOczka : public TZrodloZeZnacznikami {
public:
    TWpisyOczka(TModel& m, TPlan& p);

    // The form's grid: four columns (info column 50, columns 100), rows 14,
    // rows dragged by their margin.
    void UstawDomyslne(Celledi::TCellEdiModel& g) const;
    // Headers, cells and markers (through `rysuj`).
    void Podlacz(Celledi::TCellEdiModel& g, TRysujZnaczniki rysuj = {});
    // The grid's events (the grid is the Sender).
    void OnTopInfo(Celledi::TCellEdiModel* g, int x, TTekstOczka& a) override { Naglowek(x, a); }
    void OnOczko(Celledi::TCellEdiModel* g, int x, int y, TTekstOczka& a) override { Oczko(x, y, a); }

    // Shows group g's cell at the absolute slot.
    void Pokaz(Celledi::TCellEdiModel& g, int moment, int grupa);
    // Reads the cell's layout again; one row per byte, at least one.
    void Odswiez(Celledi::TCellEdiModel& g);
    void Odswiez();

    int Grupa() const { return grupa_; }
    int Moment() const { return moment_; }
    const TUCharWektor& Uklad() const { return uklad_; }
    bool Retusz() const { return retusz_; }
    // "Pon, 8.00, G1"
    QString Podpis() const;

    void Naglowek(int x, TTekstOczka& a) const;
    void Oczko(int x, int y, TTekstOczka& a) const;
    std::vector<TKsztalt> Znaczniki(int x, int y, int left, int top, int szer, int wys) const override;
    // The entry of a row (not an empty sub-cell): its subject, room and teacher.
    bool WpisWiersza(int y, int& przedmiot, int& sala, int& nauczyciel) const;

    // ---- edits; the window marks the plan modified when one changed something ----
    // A row dragged from a onto b: the two swap.
    bool Przeciagnij(int a, int b);
    // "Dodaj wpis pusty": an empty sub-cell before the row (after the last
    // row when the row lies beyond them).
    void DodajPuste(int wiersz);
    // "Dodaj wpis na końcu listy": the engine places one more entry here.
    int DodajNaKoncu();
    // "Skasuj": the row's entry goes through the engine (the entries after it
    // move up); an empty sub-cell just goes.
    int Skasuj(int wiersz);
    // A click on the room of a row: the engine gives its entry a room.
    int ZmienSale(int wiersz);

private:
    int Wpisow() const;
    void Zapisz();
    void ZaznaczOczko();

    TModel& m_;
    TPlan& p_;
    int grupa_ = kBrakIndeksu;
    int moment_ = -1;
    TUCharWektor uklad_;
    bool retusz_ = false;
};

}  // namespace Publikacja
