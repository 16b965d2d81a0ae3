/*
 * Tests TZnacznik over a cell at (10, 20) that is 31 by 15 pixels. It checks the anchor positions
 * computed from a code and a radius, and the shapes each marker call appends, in call order, with
 * their points and colours.
 */
#include "model/znacznik.h"

#include <gtest/gtest.h>

namespace {

using R = TKsztalt::Rodzaj;
using P = TKsztalt::Punkt;

// The brush is compared only for filled shapes, so lines pass whatever brush value they carry.
void Sprawdz(const TKsztalt& k, R rodzaj, std::vector<P> punkty, TColor pioro, TColor pedzel)
{
    EXPECT_EQ(k.rodzaj, rodzaj);
    EXPECT_EQ(k.punkty, punkty);
    EXPECT_EQ(k.pioro, pioro);
    if (k.wypelniony) {
        EXPECT_EQ(k.pedzel, pedzel);
    }
}

}  // namespace

// A cell at (10, 20), 31 x 15 pixels.
TEST(TZnacznik, Anchors)
{
    const TZnacznik z(10, 20, 31, 15);
    struct Przypadek {
        int kod, r, x, y;
    };
    const Przypadek tabela[] = {
        {0, 6, 17, 27}, {2, 6, 34, 28}, {1, 6, 25, 27}, {5, 6, 25, 27}, {0, 0, 11, 21}, {2, 0, 40, 34},
    };
    // The table fits x + r + 1 and y + r + 1 for code 0, and x + 30 - r and y + 14 - r for code 2.
    // With r 6 that gives (17, 27) and (34, 28); with r 0 it gives (11, 21) and (40, 34).
    for (const auto& p : tabela) {
        EXPECT_EQ(z.PozycjaX(p.kod, p.r), p.x) << p.kod << "," << p.r;
        EXPECT_EQ(z.PozycjaY(p.kod, p.r), p.y) << p.kod << "," << p.r;
    }
}

TEST(TZnacznik, ShapesOfEachMarker)
{
    TZnacznik z(10, 20, 31, 15);

    z.KoloCzerwone(1, 1, 6);      // centre (25, 27)
    z.KoloZielone(2, 2, 6);       // centre (34, 28)
    z.KwadratNiebieski(2, 0, 6);  // centre (34, 27)
    z.KrzyzSzary();
    z.Trojkat(1, 1, true, 0x00FF00);  // anchor (25, 27)
    z.Trojkat(1, 1, false, 0x00FF00);
    z.Kolo(2, 1, 7, 0xFF00FF, kKolorBialy);  // centre (33, 27)
    z.KoloOdsuniete(5, 6, 3, 0x00FF00, kKolorBialy);

    const auto& k = z.Ksztalty();
    // The eight calls give 13 shapes: two for each of the first two circles, three for the blue
    // square, two lines for the cross, and one for each remaining call.
    ASSERT_EQ(k.size(), 13u);
    // The red circle of radius 6 about (25, 27) spans 19 to 31 across and 21 to 33 down.
    Sprawdz(k[0], R::Elipsa, {{19, 21}, {31, 33}}, kKolorCzerwony, kKolorCzerwony);
    Sprawdz(k[1], R::Prostokat, {{20, 24}, {30, 30}}, kKolorBialy, kKolorBialy);
    Sprawdz(k[2], R::Elipsa, {{28, 22}, {40, 34}}, kKolorZielony, kKolorZielony);
    Sprawdz(k[3], R::Prostokat, {{31, 23}, {37, 33}}, kKolorBialy, kKolorBialy);
    Sprawdz(k[4], R::Prostokat, {{28, 21}, {40, 33}}, kKolorBialy, kKolorNiebieski);
    Sprawdz(k[5], R::Linia, {{28, 21}, {40, 33}}, kKolorBialy, 0);
    Sprawdz(k[6], R::Linia, {{28, 33}, {40, 21}}, kKolorBialy, 0);
    Sprawdz(k[7], R::Linia, {{10, 20}, {40, 34}}, kKolorSzary, 0);
    Sprawdz(k[8], R::Linia, {{10, 34}, {40, 20}}, kKolorSzary, 0);
    Sprawdz(k[9], R::Wielokat, {{18, 30}, {32, 30}, {25, 23}}, 0x00FF00, 0x00FF00);
    Sprawdz(k[10], R::Wielokat, {{18, 23}, {32, 23}, {25, 30}}, 0x00FF00, 0x00FF00);
    Sprawdz(k[11], R::Elipsa, {{26, 20}, {40, 34}}, kKolorBialy, 0xFF00FF);
    Sprawdz(k[12], R::Elipsa, {{12, 23}, {18, 29}}, kKolorBialy, 0x00FF00);
}
