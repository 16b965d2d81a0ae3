#include "controls/core/celledimodel.h"

#include <gtest/gtest.h>

using namespace Celledi;

namespace {

const TParametryDruku kA4{600, 600, 4800, 6800, 96, 96};

// Info column 50 wide and `ile` data columns of `szer` pixels.
void Kolumny(TCellEdiModel& g, int info, int ile, int szer)
{
    g.UstawIlx(ile);
    g.UstawSzerInfo(info);
    for (int i = 0; i < ile; ++i)
        g.UstawSzerIo(i, szer);
}

int Strony(TCellEdiModel& g, float zoom, bool lewe = true, bool gorne = true, int y0 = 0)
{
    return g.IniStrony(kA4, 400, 400, y0, zoom, false, 10, 10, 10, 10, lewe, gorne, 1);
}

}  // namespace

TEST(Strony, MarginsAndTitleBand)
{
    TCellEdiModel g;
    EXPECT_EQ(Strony(g, 1.0f), 1);  // everything fits on one sheet
    EXPECT_EQ(g.StanDruku().L, 236);
    EXPECT_EQ(g.StanDruku().T, 236);
    EXPECT_EQ(g.StanDruku().D, 236);
    EXPECT_EQ(g.StanDruku().pierwszaGora, 472);
    EXPECT_EQ(g.StanDruku().kolumny, (std::vector<int>{1, 6}));
}

TEST(Strony, BreaksFallOnlyBetweenRangeColumns)
{
    struct Przypadek {
        int info, ile, szer;
        float zoom;
        std::vector<int> kolumny;
    };
    const std::vector<Przypadek> przypadki = {
        // Each wide column on a page of its own, none left empty.
        {50, 3, 700, 1.0f, {1, 2, 3, 4}},
        // A fixed column wider than a page never makes a page of its own.
        {300, 2, 100, 4.0f, {1, 2, 3}},
        // Narrow columns: 4564 - 236 - 50 x 6.25 leave room for 3 of 200.
        {50, 7, 200, 1.0f, {1, 4, 7, 8}},
    };
    for (const auto& p : przypadki) {
        TCellEdiModel g;
        Kolumny(g, p.info, p.ile, p.szer);
        Strony(g, p.zoom);
        EXPECT_EQ(g.StanDruku().kolumny, p.kolumny) << p.ile << " x " << p.szer;
    }
}

TEST(Strony, PagesRunDownAColumnStripFirst)
{
    TCellEdiModel g;
    Kolumny(g, 50, 3, 700);
    g.UstawIly(2);
    g.UstawWysIo(0, 500);
    g.UstawWysIo(1, 500);
    ASSERT_EQ(Strony(g, 1.0f, true, false), 6);
    EXPECT_EQ(g.StanDruku().wiersze, (std::vector<int>{1, 2, 3}));
    const TOpisStrony o = g.OpisStrony(3);
    EXPECT_EQ(o.p, 1);
    EXPECT_EQ(o.q, 1);
    EXPECT_EQ(o.kolumna1, 2);
    EXPECT_EQ(o.kolumna2, 2);
    EXPECT_EQ(o.wiersz1, 2);
    EXPECT_EQ(o.y0, 472);
    EXPECT_FALSE(o.staleKolumny);

    TUkladStrony u;
    ASSERT_TRUE(g.UkladStrony(3, "Plan", false, false, u));
    EXPECT_EQ(u.tytul, " [x=2 : y=2]");
    ASSERT_TRUE(g.UkladStrony(3, "Plan", false, true, u));
    EXPECT_EQ(u.tytul, "Plan");
    // The fixed columns only on the first column strip.
    ASSERT_TRUE(g.UkladStrony(0, "Plan", false, false, u));
    EXPECT_EQ(u.tytul, "Plan");
    EXPECT_EQ(u.kolumny, (std::vector<int>{0, 1}));
    EXPECT_EQ(u.xKrawedzie, (std::vector<int>{236, 548, 4923}));
    EXPECT_EQ(u.wiersze, (std::vector<int>{1}));
    EXPECT_EQ(u.dol, 472 + 3125);
    ASSERT_TRUE(g.UkladStrony(2, "Plan", false, false, u));
    EXPECT_EQ(u.kolumny, (std::vector<int>{2}));
    EXPECT_FALSE(g.UkladStrony(6, "Plan", false, false, u));
    EXPECT_FALSE(g.UkladStrony(-1, "Plan", false, false, u));
}

TEST(Strony, TableThatDoesNotFitStartsOnANewSheetAfterThePreview)
{
    TCellEdiModel g;
    // Row 1 is 87 printer pixels; below 6564 - 87 there is no room for it.
    EXPECT_EQ(Strony(g, 1.0f, false, false, 6000), 2);  // the rest goes on a second sheet
    EXPECT_FALSE(g.StanDruku().niePasuje);
    EXPECT_EQ(g.StanDruku().pierwszaGora, 6236);
    Strony(g, 1.0f, false, false, 6300);
    EXPECT_TRUE(g.StanDruku().niePasuje);
    TUkladStrony u;
    // The preview shows the page at the top of the new sheet and leaves the
    // flag for the printing pass.
    ASSERT_TRUE(g.UkladStrony(0, "T", true, false, u));
    EXPECT_TRUE(g.StanDruku().niePasuje);
    EXPECT_FALSE(g.UkladStrony(0, "T", false, false, u));
    EXPECT_EQ(u.dol, 0);
    ASSERT_TRUE(g.UkladStrony(0, "T", false, false, u));
    EXPECT_EQ(u.yOrigin, 472);
}

TEST(Strony, PageTablesGrowBeyondFiveHundred)
{
    TCellEdiModel g;
    g.UstawIly(9750);
    g.UstawDefaultWysIo(39);
    const int n = g.IniStrony(kA4, 400, 400, 0, 2.0f, false, 10, 10, 10, 10, true, true, 1);
    EXPECT_GT(g.StanDruku().StronWierszy(), 500);
    EXPECT_EQ(n, g.StanDruku().StronKolumn() * g.StanDruku().StronWierszy());
    EXPECT_EQ(g.StanDruku().wiersze.back(), 9751);
}
