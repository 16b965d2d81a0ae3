#pragma once
// The arithmetic of drawing one cell, shared by the screen and the printer:
// sub-cell division, the colours of each colour mode, the background
// gradient and the font size under a zoom. The Qt side only paints.

#include "controls/core/celledimodel.h"

#include <utility>

namespace Celledi {

// Sub-cell (i, j) of a rectangle divided into ilx x ily; the last column and
// row take the remainder.
TProstokat ProstokatPodoczka(const TProstokat& r, int ilx, int ily, int i, int j);

// Brush and text colour of a sub-cell. `kolorCzcionki` is the colour of the
// font the cell is drawn with (FontKursor's for a selected data cell).
struct TBarwy {
    TColor pedzel = 0xFFFFFF;
    TColor tekst = 0;
};
TBarwy BarwyPodoczka(const TCellEdiModel& g, const TPodoczko& p, bool zaznaczona, bool kursor, int trybKoloru,
                     TColor kolorCzcionki);

// Start and end colours of the background gradient for a resolved RGB brush.
std::pair<TColor, TColor> KonceGradientu(TColor pedzel, int zmiana);

// trunc(size x zoom), at least 2.
int RozmiarCzcionki(int rozmiar, double zoom);

constexpr TColor RGBNaTColor(int r, int g, int b)
{
    return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int Czerwony(TColor c) { return static_cast<int>(c & 0xFF); }
constexpr int Zielony(TColor c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int Niebieski(TColor c) { return static_cast<int>((c >> 16) & 0xFF); }
// A colour with the high byte set names a system colour (its low byte is the
// index); this gives the classic value of such a colour, any other unchanged.
TColor RozwiazKolor(TColor c);

}  // namespace Celledi
