/*
 * Turns a cell's rectangle, colours and font size into values a painter can use directly. It
 * splits a cell into sub-cell rectangles and picks the brush and text colour for the current
 * colour mode. It also builds the two ends of a gradient from one brush, scales a font size by a
 * zoom and maps system colours to fixed RGB values. All of these functions are free and keep no
 * state.
 */
#include "controls/core/rysunek.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Celledi {

TProstokat ProstokatPodoczka(const TProstokat& r, int ilx, int ily, int i, int j)
{
    // A count below 1 is treated as 1, so the divisions below never divide by zero.
    ilx = std::max(ilx, 1);
    ily = std::max(ily, 1);
    const int w = r.Szerokosc() / ilx;
    const int h = r.Wysokosc() / ily;
    TProstokat p;
    p.lewo = r.lewo + i * w;
    // The last column takes the remainder, so the strips always reach the right edge: width 100 in
    // 3 gives 33, 33 and 34.
    p.prawo = i == ilx - 1 ? r.prawo : p.lewo + w;
    p.gora = r.gora + j * h;
    p.dol = j == ily - 1 ? r.dol : p.gora + h;
    return p;
}

TBarwy BarwyPodoczka(const TCellEdiModel& g, const TPodoczko& p, bool zaznaczona, bool kursor, int trybKoloru,
                     TColor kolorCzcionki)
{
    TBarwy b;
    // A selected sub-cell ignores the colour mode; the cursor cell gets its own colour, the rest
    // of the selection another.
    if (zaznaczona) {
        b.pedzel = kursor ? g.KursorKolor() : g.ZaznaczKolor();
        b.tekst = kolorCzcionki;
        return b;
    }
    switch (trybKoloru) {
    case 0:
        b.pedzel = 0xFFFFFF;
        b.tekst = 0;
        break;
    case 1:
        b.pedzel = p.Kolor;
        b.tekst = kolorCzcionki;
        break;
    case 2:
        b.pedzel = 0xFFFFFF;
        // White brush with the cell's colour as text, except white and the cell and info default
        // colours, which would not stand out and are drawn black.
        b.tekst = (p.Kolor == 0xFFFFFF || p.Kolor == g.OczkoKolor() || p.Kolor == g.InfoKolor()) ? 0 : p.Kolor;
        break;
    case 3:
        b.pedzel = g.TurboMyszRuchKolor();
        b.tekst = kolorCzcionki;
        break;
    case 4:
        b.pedzel = g.TurboMyszDragKolor();
        b.tekst = kolorCzcionki;
        break;
    // An unknown mode behaves like mode 1.
    default:
        b.pedzel = p.Kolor;
        b.tekst = kolorCzcionki;
        break;
    }
    return b;
}

std::pair<TColor, TColor> KonceGradientu(TColor pedzel, int zmiana)
{
    // Each end moves half the change away from the brush, per channel and clamped to 0..255: red
    // 100 with change 40 gives 80 and 120.
    const int e = zmiana / 2;
    auto minus = [e](int v) { return std::max(0, v - e); };
    auto plus = [e](int v) { return std::min(255, v + e); };
    const int r = Czerwony(pedzel), g = Zielony(pedzel), b = Niebieski(pedzel);
    return {RGBNaTColor(minus(r), minus(g), minus(b)), RGBNaTColor(plus(r), plus(g), plus(b))};
}

int RozmiarCzcionki(int rozmiar, double zoom)
{
    const double v = std::trunc(static_cast<double>(rozmiar) * zoom);
    // The negated test also catches NaN; for example, 10 x 0.15 truncates to 1 and becomes 2.
    if (!(v >= 2.0))
        return 2;
    return v > 10000.0 ? 10000 : static_cast<int>(v);
}

TColor RozwiazKolor(TColor c)
{
    // A zero high byte marks a plain RGB colour, which is returned as it is.
    if ((c & 0xFF000000u) == 0)
        return c;
    // Classic values of the system colours (index = low byte), as RGB.
    static constexpr std::array<std::uint32_t, 31> kSystemowe = {
        0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000, 0x000000, 0xB4B4B4,
        0xF4F7FC, 0xABABAB, 0x3399FF, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D, 0x000000, 0x434E54, 0xFFFFFF, 0x696969,
        0xE3E3E3, 0x000000, 0xFFFFE1, 0x000000, 0x0066CC, 0xB9D1EA, 0xD7E4F2, 0x3399FF, 0xF0F0F0};
    if ((c & 0xFF000000u) == 0xFF000000u) {
        const std::uint32_t i = c & 0xFFu;
        if (i < kSystemowe.size()) {
            const std::uint32_t rgb = kSystemowe[i];
            return RGBNaTColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                               static_cast<int>(rgb & 0xFF));
        }
        // A system index beyond the table gives black.
        return 0;
    }
    // Any other high byte is dropped and the low three bytes are kept as RGB.
    return c & 0x00FFFFFFu;
}

}  // namespace Celledi
