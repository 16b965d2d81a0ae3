/*
 * Computes two pieces of control geometry as plain functions: a palette colour from a point in the
 * picker, and the corner of a panel's toggle square from the panel's size and docking.
 */
#include "controls/core/paleta.h"

namespace Kolor {

TColor daj_kolor(int x, int y, int szer, int wys)
{
    const int h = wys / 2;
    if (szer < 7 || h < 1 || x < 0 || y < 0)
        return 0;
    // x picks one of seven columns; x at or past szer gives column 7 or more, and so black.
    const int kolumna = x * 7 / szer;
    int m, o;
    if (y < h) {
        // The top half raises m from 20 towards 235 with o fixed at 20: with h = 50, y = 25 gives
        // m = 127. The bottom half holds m at 235 and raises o the same way.
        m = y * 215 / h + 20;
        o = 20;
    } else {
        m = 235;
        o = (y - h) * 215 / h + 20;
    }
    // Past the bottom edge the value would run beyond a byte.
    if (o > 255)
        o = 255;
    int r = 0, g = 0, b = 0;
    switch (kolumna) {
    case 0:
        r = m;
        g = o;
        b = o;
        break;
    case 1:
        r = m;
        g = o;
        b = m;
        break;
    case 2:
        r = m;
        g = m;
        b = o;
        break;
    case 3:
        r = m;
        g = m;
        b = m;
        break;
    case 4:
        r = o;
        g = m;
        b = o;
        break;
    case 5:
        r = o;
        g = m;
        b = m;
        break;
    case 6:
        r = o;
        g = o;
        b = m;
        break;
    default: return 0;
    }
    // Red goes in the low byte, then green, then blue.
    return static_cast<TColor>(r | (g << 8) | (b << 16));
}

}  // namespace Kolor

namespace APanel {

TPunkt daj_wspolrzedne(int W, int H, int R, int M, bool rozwiniety, bool boczny, bool daleki)
{
    TPunkt p;
    if (rozwiniety) {
        if (boczny) {
            p.x = W - M - R;
            p.y = daleki ? H - M - R : M;
        } else {
            p.x = daleki ? W - M - R : M;
            p.y = H - M - R;
        }
    } else {
        if (boczny) {
            p.x = M;
            p.y = daleki ? H - M - R : M;
        } else {
            p.x = daleki ? W - M - R : M;
            p.y = M;
        }
    }
    return p;
}

}  // namespace APanel
