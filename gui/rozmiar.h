#pragma once
// The size a window opens at. A window whose form sets no size of its own
// gets its layout's natural size as it is shown, as the library gives it on
// a large screen, where the free area of its screen holds it with its frame;
// the library's own cut of such a window to two thirds of the screen does
// not apply. Where the area does not hold it, the window opens wider where
// that makes its wrapped texts take fewer lines and it then fits, else as
// wide and as short as the area and its rows allow. No row of its layout is
// ever squeezed: the least height a window may take keeps every row whole,
// the rows whose height depends on the width (wrapped texts) included, which
// the library's own least height leaves out.
//
// A window the form, a stored record or the user sized keeps that size: only
// a showing the library would have sized is sized here, at every showing as
// the library does.

#include <QSize>

#include <functional>

class QApplication;
class QWidget;

// What a window's layout asks for.
struct TPotrzebyOkna {
    QSize Naturalny;    // the natural size
    QSize Najmniejszy;  // the least size the window may take
    QSize Najwiekszy;   // the largest
    // The natural height at a width, and the least that keeps every row
    // whole: they depend on the width where the layout holds wrapped texts
    // (none: the natural and the least height hold at every width).
    std::function<int(int)> WysokoscDla;
    std::function<int(int)> NajmniejszaDla;
};

// The client size a window opens at, and the least it may take then.
struct TRozmiarOkna {
    QSize Rozmiar;
    QSize Najmniejszy;
};

// The size of a window with these needs in an area of `obszar` (its
// screen's free area less the window's frame).
TRozmiarOkna RozmiarNaObszarze(const TPotrzebyOkna& p, const QSize& obszar);

// What the window's layout asks for now.
TPotrzebyOkna PotrzebyOkna(const QWidget& okno);

// Sizes, from now on, every window of the program that is shown without a
// size of its own, as above.
void PilnujRozmiaruOkien(QApplication& aplikacja);
