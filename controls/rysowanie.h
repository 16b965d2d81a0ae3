#pragma once
// Painting a grid's cells and printed pages with a QPainter, on any paint
// device: the widget's viewport, a QImage (the print preview), a QPrinter.

#include "controls/core/celledimodel.h"
#include "model/znacznik.h"

#include <QColor>
#include <QFont>
#include <QRect>

#include <vector>

class QPainter;
class QPaintDevice;

namespace Celledi {

// A stored colour for display; system colours get their classic values.
QColor NaQColor(TColor c);
// A stored font for display (point size, never pixels).
// The faces the stored font records name mapped to installed faces with the
// same metrics; done once, before the first record becomes a QFont.
void UstawZastepstwaCzcionek();
QFont NaQFont(const TCzcionka& f);
// The font of a cell's text at `rozmiar` points in a row `wysokosc` pixels
// high on `urzadzenie` (the screen when null). The faces the records name
// are drawn through taller substitutes, which would cut the ogonki and the
// descenders of rows sized for the old faces: while the font's ascent plus
// descent fit inside the row's 1-pixel inset it is the record's as it is,
// else the largest pixel size that fits.
const QFont& CzcionkaOczka(const TCzcionka& f, int rozmiar, int wysokosc, const QPaintDevice* urzadzenie);

// Draws one cell (grid coordinates) into `rect`: asks the owner for the
// content, fills the sub-cells, writes their texts, draws the separator
// lines, fires OnGrafOczko (not when printing), the frame and the corner
// squares. Shared by the screen, the hover highlight and the printer.
void kresl_oczko(TCellEdiModel& g, QPainter& canvas, bool drukowanie, int col, int row, const QRect& rect,
                 TGridDrawState state, int tryb_koloru, double zoom);
// The same for a cell whose content the owner has already given
// (PrzygotujOczko of this cell, just before).
void RysujOczko(TCellEdiModel& g, QPainter& canvas, bool drukowanie, int col, int row, const QRect& rect,
                TGridDrawState state, int tryb_koloru, double zoom, const TTekstOczka& a, TRodzajCzcionki rodzaj);

// Pagination for a real printer (or any paint device) and the screen
// resolution `sx` x `sy` of the grid.
int IniStrony(TCellEdiModel& g, const QPaintDevice& drukarka, int sx, int sy, int szer, int wys, int y0, float zoom,
              bool zaznaczenie, double lewy, double prawy, double gorny, double dolny, bool leweNaglowki,
              bool gorneNaglowki, int trybKoloru);

// Draws page `strona` (after IniStrony). False when it is no page, or when
// the table does not fit on the current sheet (then y = 0 and the caller
// starts a new sheet and draws the page again). y gets the lowest drawn edge.
bool DrukujStrone(TCellEdiModel& g, QPainter& canvas, int strona, int& y, const QString& tytul, bool podglad,
                  bool powtorz_tytul);

// Draws marker shapes (see znacznik.h).
void RysujKsztalty(QPainter& canvas, const std::vector<TKsztalt>& ksztalty);

}  // namespace Celledi
