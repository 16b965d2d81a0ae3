#pragma once
// The curriculum matrices without their windows: student groups in columns,
// subjects in rows. What the three matrices share (the headers and the frame
// that joins the cells of groups taught a subject together), the weekly hours
// with their bounds and the copy of the previous column, and the realisation
// mode: six block lengths per cell, picked by where the cell is clicked.
//
// Every value lives in the curriculum (TProg); its setters spread a change of
// one group's cell over the groups taught with it.

#include "model/minedi.h"
#include "model/tekstoczka.h"
#include "model/wektor.h"

#include <cstdint>
#include <vector>

struct TModel;

// Bounds of the weekly hours of one cell as typed or clicked.
inline constexpr int kMaksGodzinTygodniowo = 200;
// Block lengths of one cell, shown side by side.
inline constexpr int kBlokowOczka = 6;
// The frame round the cells of a team, one pixel wide.
inline constexpr TColor kKolorRamkiZespolu = 0x00FF0000;

// Row header of subject s: "12. Nazwa", in the subject's colour unless that
// is the subjects table's own cell colour `kolorTabeli`.
void NaglowekPrzedmiotu(const TModel& m, int s, TColor kolorTabeli, TTekstOczka& a);
// Column header of group g: its name, then on a second line its weekly hours
// over all subjects and " [", its entries placed in the whole week, "]"; in
// the group's colour unless that is the groups table's cell colour.
void NaglowekGrupy(const TModel& m, int g, TColor kolorTabeli, TTekstOczka& a);

// The groups framed together in the row under the mouse: the group under it
// and the others of the first team of that subject that holds it.
class TPodswietlenieZespolu {
public:
    // The mouse entered data cell (g, s). `doOdswiezenia` gets the rows to
    // repaint: the old row when its frame goes, row s when it gets one.
    void Ruch(const TModel& m, int g, int s, std::vector<int>& doOdswiezenia);
    // Sides of the frame of cell (g, s) (1 top, 2 right, 4 bottom, 8 left);
    // a side shared with a neighbour of the same team is left out, so that
    // neighbouring members read as one block. 0 outside the framed row.
    std::uint8_t Boki(int g, int s) const;
    // Puts the frame into the cell's content (nothing when it has none).
    void Obramuj(int g, int s, TTekstOczka& a) const;

    int WierszMyszy() const { return wierszMyszy_; }
    const TInt16Wektor& Razem() const { return razem_; }

private:
    bool Zawiera(int g) const;

    int wierszMyszy_ = 0;
    TInt16Wektor razem_;  // empty when fewer than two groups
};

// ---- weekly hours ----

// "%i" of the cell's hours ("0" too).
void OpiszGodziny(const TModel& m, int g, int s, TTekstOczka& a);
// The fewest hours the cell may be given: the lessons of the subject already
// placed for the group, or for any group taught with it, since the hours
// are set for all of them.
int NajmniejGodzin(const TModel& m, int g, int s);
// A key or a click on the cursor cell (button 1 adds an hour, 2 takes one
// away, 0 uses the key) through the one-key editor, within NajmniejGodzin
// and kMaksGodzinTygodniowo. True when the editor accepted it: the hours are
// then set over the group's team.
bool EdytujGodziny(TModel& m, TMiniEdi& edi, const void* siatka, int g, int s, TKlawisz& klawisz, int przycisk);
// "Kopiuj z poprzedniej kolumny": every subject of column c takes the hours
// of column c - 1, but never fewer than NajmniejGodzin. False (nothing done)
// when c is not a group after the first.
bool KopiujGodzinyZPoprzedniej(TModel& m, int c);

// ---- realisation mode ----

// Empty below 2 weekly hours; else six sub-cells side by side, each showing
// its block length when above 1.
void OpiszBloki(const TModel& m, int g, int s, TTekstOczka& a);
// Which of the six blocks a click `xm` pixels into a cell `szerokosc` wide
// hits; a click on the cell's last pixel or its border still hits the last.
int BlokWPunkcie(int xm, int szerokosc);
// A click on block i of cell (g, s): the left button lengthens it by one, the
// right shortens it (the setter keeps it between 1 and the hours still
// free). True when the click fell on a cell of the matrix: a click of any
// button there counts as a change of the realisation mode.
bool KliknijBlok(TModel& m, int g, int s, int i, int przycisk);
// "Kopiuj z poprzedniej kolumny": the six blocks of every subject of column
// c as in column c - 1, each fitted by the setter. False when c is not a
// group after the first.
bool KopiujBlokiZPoprzedniej(TModel& m, int c);
