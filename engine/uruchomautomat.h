#pragma once
// The automat: saved batch runs replayed one after another, unattended, and
// the edits of its list that its window makes (adding runs up to the limit,
// the clipboard texts of its cells). The window is thin over these.

#include "model/automat.h"

#include <functional>
#include <string>

class TPlan;

// The automat holds at most this many runs; "Dodaj" adds none beyond.
inline constexpr int kMaksPrzebiegow = 100;
// Longest name a run's cell takes by typing.
inline constexpr int kMaksNazwyPrzebiegu = 20;

// What the window does around each row of a run.
struct TZdarzeniaAutomatu {
    // Before row `wiersz` is loaded (the window moves its cursor there).
    std::function<void(int wiersz)> PrzedWierszem;
    // The row's insertion has changed the plan (the plan is marked modified).
    std::function<void(int wiersz)> PoWpisaniu;
    // The row asks for a save: writes the plan file under the save name,
    // without the plan cursor; a failure is reported by the writer and the
    // run goes on.
    std::function<bool()> Zapisz;
    // After the row (repaints).
    std::function<void(int wiersz)> PoWierszu;
};

// Runs rows `od` .. last: each run's batch is loaded into the plan's batch,
// placed by the greedy batch insertion (appending) with the "Auto" box
// ticked, the count stored in the run, and the plan saved when the run asks
// for it. The box is ticked for the whole run and given back at its end,
// also when the run is left by a failure; the options follow it. Returns the
// number of rows run (0 for a row outside the list).
int UruchomAutomat(TPlan& plan, TAutomat& automat, int od, const TZdarzeniaAutomatu& z = {});

// "Dodaj": `ile` default runs, the i-th inserted before row `kursor` + i,
// never beyond kMaksPrzebiegow runs in all. Returns the number added.
int DodajPrzebiegi(TAutomat& automat, int kursor, int ile);

// The clipboard text of cell (kolumna, wiersz): the name, the row's own
// number, nothing, "Tak" / "Nie". Empty for a row without a run.
std::string TekstDoSchowka(const TAutomat& automat, int kolumna, int wiersz);

// One paste over the automat's cells. The runs are taken as they stood when
// the paste began, so rows pasted from overlapping rows copy the originals.
class TWklejanieAutomatu {
public:
    explicit TWklejanieAutomatu(TAutomat& automat) : automat_(automat), zrodla_(automat.Przebiegi) {}
    // The pasted Windows-1250 text into cell (kolumna, wiersz) of a row that
    // holds a run: a name; a row number whose run is copied whole (anything
    // else changes nothing); nothing; "TAK" or "Tak" sets the save flag and
    // anything else clears it. True when the run changed.
    bool Wklej(int kolumna, int wiersz, const std::string& tekst);

private:
    TAutomat& automat_;
    std::vector<TAuto> zrodla_;
};
