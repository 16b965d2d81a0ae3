#pragma once
// The teachers' and rooms' plan sheets without their windows: one column
// per teacher (room), one row per shown time slot, every cell built from the
// teacher's (room's) slot table through the groups it lists to their
// subjects, rooms and teachers. The same cell builders fill the micro-plans
// of one teacher or room and the exports.
//
// Data coordinates of a sheet: column 0 holds the slot labels and column
// x >= 1 the entity of that column; row 0 holds the names and row y >= 1
// shown slot y - 1. With "Ukryj niepracujących" ("Ukryj puste sale") only
// the entities with an entry or a retouch in a shown slot get a column, and
// every action maps its column through that list.
//
// A sheet keeps references to the model and the working model for its whole
// life; their addresses never change in either program.

#include "cells/oczkoplanu.h"
#include "publish/wspolne.h"

#include <string>
#include <vector>

struct TModel;
struct TStanOkien;
class TPlan;
class TDysp;
class TNewRetusz;

namespace Publikacja {

// The cell of teacher t at absolute slot `moment`: a sub-cell per group the
// teacher has there, each with the group, the group's subject taught by t
// (with "*" on its last lesson of a fully placed week) and its room, as the
// view asks. Returns whether the cell shows a retouch. A slot without
// entries and without a retouch leaves `a` exactly as it came.
bool WypelnijOczkoNauczyciela(const TModel& m, const TPlan& p, const TWidokPlanu& w, TTekstOczka& a, int t, int moment);
// The same for room r: group, subject and teacher of each group in the room.
bool WypelnijOczkoSali(const TModel& m, const TPlan& p, const TWidokPlanu& w, TTekstOczka& a, int r, int moment);

// Default cell colours of the table windows the header colours are compared
// against: a day (entity) coloured like those cells keeps the header colour.
struct TKoloryArkusza {
    TColor OczkoDni = 0xFFD0D0;    // the days-and-hours editor's grid
    TColor OczkoEncji = 0xFFD0D0;  // the teachers' (rooms') table grid
};

// Where the plan editor's cursor goes when a cell is clicked: a group at an
// absolute slot the editor shows.
struct TSkok {
    int Grupa = kBrakIndeksu;
    int Moment = 0;
};

class TArkusz : public TZrodloZeZnacznikami {
public:
    enum class TRodzaj { Nauczyciele, Sale };

    TArkusz(TModel& m, const TPlan& p, TRodzaj rodzaj);

    TRodzaj Rodzaj() const { return rodzaj_; }
    // Kind of the retouch editor (0 teacher, 3 room) and of the publishing
    // dialogs (0 teachers, 2 rooms).
    int RodzajRetuszu() const { return rodzaj_ == TRodzaj::Sale ? kSala : kNauczyciel; }
    int RodzajPublikacji() const { return rodzaj_ == TRodzaj::Sale ? 2 : 0; }

    // ---- settings, read whenever a cell is built ----
    bool Ukryj = false;                  // "Ukryj niepracujących" / "Ukryj puste sale"
    const TWidokPlanu* Widok = nullptr;  // the editor's "&Co widać?"; null = its defaults
    TKoloryArkusza Kolory;
    // Kolory from the grids of the days window and the teachers' (rooms')
    // table window as the window states hold them.
    void UstawKolory(const TStanOkien& okna);
    // Fixed columns and rows wanted (the form's 2, or a layout record's);
    // Pokaz gives the grid as many as it can hold.
    int StaleKolumny = 2;
    int StaleWiersze = 2;

    // ---- the grid ----
    // The form's sizes: info column 30, info row 14, columns 80, rows 39.
    void UstawDomyslne(Celledi::TCellEdiModel& g) const;
    // Hands the grid its cells, markers (through `rysuj`) and clipboard texts.
    void Podlacz(Celledi::TCellEdiModel& g, TRysujZnaczniki rysuj = {});
    // The grid's events (the grid is the Sender).
    void OnOczko(Celledi::TCellEdiModel* g, int x, int y, TTekstOczka& a) override { Oczko(x, y, a); }
    void OnOczkoToClipboard(Celledi::TCellEdiModel* g, int x, int y, std::string& t, Celledi::TPamiecSchowka*) override
    {
        t = Schowek(x, y);
    }
    // Lays the sheet out for the shown slots and the entities (the working
    // ones when hiding), and puts the cursor on the entity's column and the
    // slot's row where they are shown.
    void Pokaz(Celledi::TCellEdiModel& g, int moment, int encja);
    // The check box changed: the sheet is laid out again for the slot and
    // entity under the cursor when it stands on a data cell, else for (0, 0).
    void ZmienUkryj(Celledi::TCellEdiModel& g, bool ukryj);

    // ---- what a cell means ----
    int Kolumn() const { return kolumn_; }
    // Entity of data column x, -1 for none.
    int Encja(int x) const;
    // Data column of an entity, -1 when it has none.
    int Kolumna(int encja) const;
    // Absolute slot of data row y, -1 outside the shown range.
    int Moment(int y) const;

    // ---- content ----
    void Oczko(int x, int y, TTekstOczka& a) const;
    std::vector<TKsztalt> Znaczniki(int x, int y, int left, int top, int szer, int wys) const override;
    // Windows-1250 text of a cell for the clipboard.
    std::string Schowek(int x, int y) const;

    // ---- commands (selections in grid coordinates, cursor in data ones) ----
    // "Zakaz wpisu": with the cursor on a free data cell, every free selected
    // data cell takes the opposite of the cursor cell's ban mark.
    TZmienione PrzelaczZakazy(int kurx, int kury, const Celledi::TGridRect& sel);
    // The retouch editor's starting point for the cursor cell: its entity,
    // slot, first line of text (Windows-1250) and the default retouch colour.
    bool PropozycjaRetuszu(int kurx, int kury, int& encja, int& moment, std::string& tekst, TColor& kolor) const;
    // An accepted retouch goes to every selected data cell; an empty text
    // removes it. Returns the cells written.
    TZmienione UstawRetusze(const Celledi::TGridRect& sel, const std::string& tekst, TColor kolor);
    // A click on the cursor cell: the plan editor's cell of the first group
    // the entity has there.
    bool Skok(int x, int y, TSkok& s) const;

private:
    int Ile() const;
    const TDysp* Dysp(int e) const;
    TDysp* Dysp(int e);
    TNewRetusz* Retusz(int e);
    const TNewRetusz* Retusz(int e) const;
    bool Wypelnij(TTekstOczka& a, int e, int moment) const;
    const TWidokPlanu& W() const;

    TModel& m_;
    const TPlan& p_;
    TRodzaj rodzaj_;
    int kolumn_ = 0;            // entity columns in use
    bool zWyboru_ = false;      // columns map through wybor_
    std::vector<short> wybor_;  // the working entities, in index order
};

}  // namespace Publikacja
