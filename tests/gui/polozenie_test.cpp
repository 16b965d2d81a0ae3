// A frame moved onto the screen's free area: wholly inside it comes back as
// it was; past an edge it is moved in with its size; larger than the area it
// is cut to the area.
#include "gui/polozenie.h"

#include <gtest/gtest.h>

TEST(NaObszar, MovesAFrameOntoTheAreaAndCutsOneLargerThanIt)
{
    const TPolozenie obszar{0, 0, 1680, 1050};
    struct {
        const char* opis;
        TPolozenie ramka, oczekiwana;
    } const przypadki[] = {
        {"inside", {100, 50, 400, 350}, {100, 50, 400, 350}},
        {"touching every edge", {0, 0, 1680, 1050}, {0, 0, 1680, 1050}},
        {"past the bottom", {780, 425, 1682, 1090}, {778, 385, 1680, 1050}},
        {"past the right", {1500, 100, 1800, 300}, {1380, 100, 1680, 300}},
        {"before the top left", {-30, -20, 270, 180}, {0, 0, 300, 200}},
        {"wider than the area", {-100, 10, 1900, 300}, {0, 10, 1680, 300}},
        {"larger both ways", {200, 200, 2200, 1500}, {0, 0, 1680, 1050}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(NaObszar(p.ramka, obszar), p.oczekiwana) << p.opis;
    // an area that is no area (no screen) leaves the frame alone
    EXPECT_EQ(NaObszar({5, 5, 50, 50}, TPolozenie{}), (TPolozenie{5, 5, 50, 50}));
    // an area that does not start at the origin (a second monitor)
    EXPECT_EQ(NaObszar({1600, 900, 2000, 1300}, {1680, 0, 3600, 1200}), (TPolozenie{1680, 800, 2080, 1200}));
}
