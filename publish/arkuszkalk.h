#pragma once
// The spreadsheet hand-off: a tab-separated description of one plan grid,
// cell by cell with its place on the sheet, its size, colours, font and
// alignment, which the workbook "PlanDoExcela.xls" reads from the clipboard
// and draws. Nothing is written to disk; the wizard hands the text to the
// clipboard as it is.
//
// The text (every line ends with a tab and CR, no LF):
//   style\t\r
//   columns\trows\t\r
//   width\twidth\t...\t\r      a CR after the value of index 250, 500, ...
//   height\theight\t...\t\r    (counted from 0) unless it is the last one
//   day records, then cell records, 18 fields each, each field followed
//   by a tab, the record by CR:
//     text, first column, first row, last column, last row (sheet cells,
//     counted from 1), left, top, width, height (pixels), red, green, blue,
//     font face, font size, horizontal (1 left, 2 centre, 3 right) and
//     vertical (1 top, 2 centre, 3 bottom) alignment, kind (1 a cell, 2 a
//     day band), border (0 or 1)
//   KONIEC
// A text holds no TAB and no CR: a TAB becomes a blank, a line break LF, and
// a text that had line breaks stands in quotation marks ('"' inside a text
// becomes an apostrophe). A micro-plan's title spans its block's own
// columns, from its first to the last column of the block's last cell.
//
// Sheet column 1 is the left margin, row 1 the top margin; gap columns and
// rows (when the gaps are above 0) stand before every grid column and row
// and after the last one; each grid column takes as many sheet columns as
// its most divided cell has sub-cell columns, likewise rows.

#include "cells/oczkoplanu.h"
#include "plan/stanokien.h"

#include <QString>

namespace Celledi {
class TCellEdiModel;
}
struct TModel;
class TPlan;
class TDni;

// "Plany dla" of the wizard.
enum TZrodloExcela : int {
    kExcelNauczyciele,       // the teachers' sheet
    kExcelGrupy,             // the plan editor's grid
    kExcelSale,              // the rooms' sheet
    kExcelMikroNauczycieli,  // the micro-plans of every teacher, stacked
    kExcelMikroGrup,
    kExcelMikroSal,
    kZrodelExcela
};
inline constexpr int kStyliExcela = 4;  // "Klasyczny" .. "Z efektem 3d nad siatką"

// Ranges of the wizard's spin boxes, in pixels.
inline constexpr int kMaksMarginesuExcela = 999;
inline constexpr int kMaksOdstepuExcela = 99;

// The settings clamped to the wizard's controls (a damaged plan file).
TStanExcela UstawieniaExcela(const TStanExcela& st);

// The rule every text of a record goes through.
QString TekstDlaArkusza(const QString& tekst);

// The description of a grid as it paints: every data cell asked from the
// grid's owner. With `dni` (the plan's week; a sheet or the plan editor,
// whose rows are the shown slots) and "Eksponuj dni", the day bands and the
// hour labels in the first column; without it, none.
QString OpisSiatki(Celledi::TCellEdiModel& g, const TStanExcela& u, const TDni* dni);

// What "Kopiuj do Schowka" puts on the clipboard, for the source of
// `u.Zrodlo`. `siatka` is the grid of that source on screen when the caller
// has one (the plan editor's, a sheet's); without it the source's grid is
// built as its window would build it, with the layout `okna` keeps. The
// micro-plans are bound through the exporters' binding, whatever a window's
// lock says. `w` is the plan editor's "&Co widać?".
QString OpisDlaArkusza(TModel& m, const TPlan& p, const TWidokPlanu& w, const TStanOkien& okna, const TStanExcela& u,
                       Celledi::TCellEdiModel* siatka = nullptr);
