/*
 * Checks two pure layout functions. Kolor::daj_kolor maps a point in a seven-column picker to a
 * colour, with red in the low byte, and APanel::daj_wspolrzedne places a square of the given size
 * inside a panel.
 */
#include "controls/core/paleta.h"

#include <gtest/gtest.h>

TEST(Paleta, PickerColours)
{
    // 7 columns of 14 pixels, 100 high (half 50).
    EXPECT_EQ(Kolor::daj_kolor(0, 0, 98, 100), 0x141414u);   // (20, 20, 20)
    // Row 50 starts the lower half; here the red byte rises to 235.
    EXPECT_EQ(Kolor::daj_kolor(0, 50, 98, 100), 0x1414EBu);  // (235, 20, 20)
    // In the lower half of column 3 (x = 47) all three bytes are equal, giving grey.
    for (int y = 50; y < 100; ++y) {
        const TColor c = Kolor::daj_kolor(3 * 14 + 5, y, 98, 100);
        EXPECT_EQ(c & 0xFF, (c >> 8) & 0xFF);
        EXPECT_EQ(c & 0xFF, (c >> 16) & 0xFF);
    }
    EXPECT_EQ(Kolor::daj_kolor(6 * 14, 25, 98, 100), 0x00000000u | (127u << 16) | (20u << 8) | 20u);
    // Too small to divide: black, no division by zero.
    EXPECT_EQ(Kolor::daj_kolor(3, 3, 6, 50), 0u);
    EXPECT_EQ(Kolor::daj_kolor(3, 0, 70, 1), 0u);
}

// A margin of 5 puts x at 5 or 200 - 5 - 8 = 187, and y at 5 or 100 - 5 - 8 = 87.
TEST(Paleta, PanelSquarePosition)
{
    using APanel::daj_wspolrzedne;
    using APanel::TPunkt;
    // Top-docked panel 200 x 100, square 8 at margin 5.
    EXPECT_EQ(daj_wspolrzedne(200, 100, 8, 5, true, false, false), (TPunkt{5, 87}));
    EXPECT_EQ(daj_wspolrzedne(200, 100, 8, 5, true, false, true), (TPunkt{187, 87}));
    EXPECT_EQ(daj_wspolrzedne(200, 18, 8, 5, false, false, false), (TPunkt{5, 5}));
    EXPECT_EQ(daj_wspolrzedne(200, 100, 8, 5, true, true, false), (TPunkt{187, 5}));
    EXPECT_EQ(daj_wspolrzedne(18, 100, 8, 5, false, true, true), (TPunkt{5, 87}));
}
