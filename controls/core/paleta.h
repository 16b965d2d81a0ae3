#pragma once
// The geometry of the small controls, kept apart from their widgets: the
// colour picker's palette and the position of a panel's toggle square.

#include "model/tekstoczka.h"

namespace Kolor {

// The palette colour at a point of a picker's client area (szer x wys):
// seven hue columns, dark at the top through the pure hue at the middle to
// pale at the bottom. A picker too small to divide gives black.
TColor daj_kolor(int x, int y, int szer, int wys);

}  // namespace Kolor

namespace APanel {

struct TPunkt {
    int x = 0, y = 0;
    bool operator==(const TPunkt&) const = default;
};

// Top-left corner of the toggle square of side R at margin M in a panel of
// W x H. `boczny`: the panel is docked to the left or right edge; `daleki`:
// the square sits at the far end of the edge.
TPunkt daj_wspolrzedne(int W, int H, int R, int M, bool rozwiniety, bool boczny, bool daleki);

}  // namespace APanel
