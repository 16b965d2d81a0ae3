#pragma once
// Where a window with no place of its own (a plan that stores no bounds for
// it) opens. A work window (the plan editor, a data window opened from the
// main window) opens at the top left of the screen's free area, leaving the
// rest to the windows that open beside it. Any other window opens beside
// the work window it serves: where it covers no window when a place fits it
// whole, else where it covers least of the work window and never its cursor
// cell, then least of the others. Either way every title bar stays in sight
// (the new window's and those of the windows it lies above) and no two
// windows start at one point, as far as the screen allows. Only rectangles
// here; the windows themselves are gui/polozenie.h's.

#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

// A window on the screen as the placement sees it.
struct TOknoNaEkranie {
    QRect Ramka;              // the frame, title bar and borders included
    int Tytul = 0;            // the height of its title bar
    bool NaWierzchu = false;  // it stays on top of the others
};

// What is to be placed: its frame's size, its title bar, whether it stays
// on top, and whether it is a work window others open beside.
struct TNoweOkno {
    QSize Rozmiar;
    int Tytul = 0;
    bool NaWierzchu = false;
    bool Roboczy = false;
};

// The screen as the new window finds it.
struct TEkranOkien {
    QRect Obszar;                      // the screen's free area (no panels)
    std::vector<TOknoNaEkranie> Okna;  // the program's windows on it, bottom to top
    std::optional<QRect> Praca;        // the work window the new one opens beside
    std::optional<QRect> Kursor;       // that window's cursor cell, on the screen
};

// The frame for `nowe`. A window larger than the free area is cut to it.
// The new window goes on top of the windows of its kind: above every
// window when it stays on top, else above those that do not.
QRect MiejsceNowego(const TNoweOkno& nowe, const TEkranOkien& ekran);

// The frame for a window whose stored frame had to be moved onto a screen
// too small for it, `dopasowana` being that frame moved (and cut) onto the
// free area: there, unless it hides a title bar that shows now (or its
// own lies under a window that stays on top); then the nearest place that
// hides none, else the fewest. The windows of `ekran` are those on the
// screen; its work window and cursor play no part.
QRect MiejscePrzeniesionego(const TNoweOkno& nowe, const TEkranOkien& ekran, const QRect& dopasowana);
