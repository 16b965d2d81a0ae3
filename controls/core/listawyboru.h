#pragma once
// The pick list without its window: candidates with a sort key, the id a
// choice returns and the index of the resource shown; the rows shown in key
// order and narrowed by the first letters typed (at most three, compared in
// the Polish upper case). The window `Tfflistaa` shows it and passes keys.
//
// Texts are Windows-1250 as the model holds them. The candidates' texts
// are taken from the model once, when the list is prepared (Przygotuj);
// the model must not change while the list is shown.

#include "model/model.h"

#include <cstdint>
#include <string>
#include <vector>

// One candidate.
struct TPozycjaMenu {
    std::int32_t Klucz = 0;   // sort key, ascending
    std::int32_t Id = 0;      // what a choice of this row returns
    std::int32_t Indeks = 0;  // the resource shown, in the list of the kind
    bool operator==(const TPozycjaMenu&) const = default;
};

// What a list holds: teachers, student groups, subjects, rooms, days.
enum TRodzajListy : int {
    kListaNauczycieli = 0,
    kListaOddzialow = 1,
    kListaPrzedmiotow = 2,
    kListaSal = 3,
    kListaDni = 4,
};

// The longest filter typed.
inline constexpr int kDlugoscFiltra = 3;

class TListaWyboru {
public:
    // Starts a list of that kind: the filter becomes the character `znak`
    // (Windows-1250) unless it is 0 or Enter; the candidates go.
    void NowaLista(int rodzaj, char znak);
    void DodajPozycje(std::int32_t klucz, std::int32_t id, std::int32_t indeks);

    // Sorts the candidates by key (equal keys keep their order), takes
    // their texts and colours from the model and filters. False when there
    // is nothing to show: no candidate, or none passes the filter.
    bool Przygotuj(TModel& m);

    // A key of the grid's OnAkcjaEdit: Backspace drops the last character of
    // the filter, Delete (126) empties it (both consumed: the key becomes
    // 0); any other character (Windows-1250, not 0, Enter or Esc) joins a
    // filter shorter than three and is not consumed. True when the filter
    // was run again (the rows may have changed).
    bool Klawisz(std::uint16_t& klawisz, char znak);

    int Rodzaj() const { return rodzaj_; }
    const std::vector<TPozycjaMenu>& Pozycje() const { return pozycje_; }
    const std::string& Filtr() const { return filtr_; }
    // Rows shown.
    int Widocznych() const { return static_cast<int>(widoczne_.size()); }
    // Text and colour of shown row `wiersz` (data row); "" and white outside.
    const std::string& TekstWiersza(int wiersz) const;
    TColor KolorWiersza(int wiersz) const;
    // The id of shown row `wiersz`, -1 outside the rows shown.
    int IdWiersza(int wiersz) const;
    // The column header of the kind (Windows-1250).
    std::string Naglowek() const;

    // The text and colour a candidate of this kind shows for resource
    // `indeks`; "" and white for an index the model does not hold.
    static std::string TekstZasobu(TModel& m, int rodzaj, int indeks);

private:
    void Filtruj();

    int rodzaj_ = 0;
    std::string filtr_;
    std::vector<TPozycjaMenu> pozycje_;
    std::vector<std::string> teksty_;   // per candidate, after Przygotuj
    std::vector<std::string> wielkie_;  // the same in upper case
    std::vector<TColor> kolory_;
    std::vector<int> widoczne_;  // candidate positions, shown order
};
