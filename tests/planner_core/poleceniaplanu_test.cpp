#include "planner/core/poleceniaplanu.h"
#include "tests/support/instytucja.h"

#include <gtest/gtest.h>

namespace {

using Celledi::TGridRect;

// Two days of three hours, three groups; grid coordinates count the info
// column and row: group g is grid column g + 2, shown slot i grid row i + 2.
struct Plan {
    Instytucja in{2, 3, 3, 1, 1, 0};
    TModel& m = in.m;
};

TEST(ObszarZaznaczenia, SelectionToArea)
{
    Plan p;
    struct Przypadek {
        TGridRect sel;
        bool niepusty;
        TObszarPlanu obszar;
    } przypadki[] = {
        {{2, 2, 2, 2}, true, {0, 0, 0, 0}},
        {{3, 3, 4, 7}, true, {1, 1, 2, 5}},
        // From the headers: clamped to the first group and the first slot.
        {{0, 0, 3, 4}, true, {0, 0, 1, 2}},
        {{1, 1, 2, 2}, true, {0, 0, 0, 0}},
        // Only the label column or only the header row: nothing.
        {{1, 2, 1, 7}, false, {}},
        {{2, 1, 4, 1}, false, {}},
    };
    for (const auto& c : przypadki) {
        TObszarPlanu o;
        EXPECT_EQ(ObszarZaznaczenia(p.m, c.sel, o), c.niepusty) << c.sel.Left << "," << c.sel.Top;
        if (c.niepusty)
            EXPECT_EQ(o, c.obszar) << c.sel.Left << "," << c.sel.Top;
    }
    // Shown range: the second day only.
    p.m.Dni.PierwszyWidocznyDzien = 1;
    p.m.Dni.OstatniWidocznyDzien = 1;
    p.m.Dni.Przelicz();
    TObszarPlanu o;
    ASSERT_TRUE(ObszarZaznaczenia(p.m, {2, 0, 2, 9}, o));
    EXPECT_EQ(o, (TObszarPlanu{0, 3, 0, 5}));
}

TEST(PrzelaczBlokady, TheCursorCellDecidesForTheSelection)
{
    Plan p;
    auto& b0 = p.m.Oddzialy[0].Blokady;
    auto& b1 = p.m.Oddzialy[1].Blokady;
    b1[0] = 1;
    // Cursor on an unblocked cell: every selected cell gets blocked.
    auto z = PrzelaczBlokady(p.m, 1, 1, {2, 2, 3, 3});
    EXPECT_EQ(z.size(), 4u);
    EXPECT_EQ(b0[0], 1);
    EXPECT_EQ(b0[1], 1);
    EXPECT_EQ(b1[0], 1);
    EXPECT_EQ(b1[1], 1);
    EXPECT_FALSE(p.m.Prog.Zmieniony);  // the editor marks the plan
    // Cursor on a blocked cell: all unblocked, whatever their state.
    b0[1] = 0;
    PrzelaczBlokady(p.m, 2, 1, {2, 2, 3, 3});
    EXPECT_EQ(b0[0] + b0[1] + b1[0] + b1[1], 0);
    // An invalid cursor does nothing.
    p.m.Prog.Zmieniony = false;
    EXPECT_TRUE(PrzelaczBlokady(p.m, 0, 1, {2, 2, 3, 3}).empty());
    EXPECT_TRUE(PrzelaczBlokady(p.m, 9, 1, {2, 2, 3, 3}).empty());
    EXPECT_FALSE(p.m.Prog.Zmieniony);
}

TEST(PrzelaczZakazy, CellsWithEntriesKeepTheirMarks)
{
    Plan p;
    auto& d0 = p.m.Oddzialy[0].Przedmioty;
    auto& d1 = p.m.Oddzialy[1].Przedmioty;
    d1.DodajWpis(0, 0);
    // The cursor on a cell with an entry: nothing.
    EXPECT_TRUE(PrzelaczZakazy(p.m, 2, 1, {2, 2, 3, 3}).empty());
    // Otherwise free cells are banned, the occupied one is skipped.
    EXPECT_EQ(PrzelaczZakazy(p.m, 1, 1, {2, 2, 3, 3}).size(), 3u);
    EXPECT_EQ(d0.Znacznik(0), 1);
    EXPECT_EQ(d0.Znacznik(1), 1);
    EXPECT_EQ(d1.Znacznik(0), 0);
    EXPECT_EQ(d1.Znacznik(1), 1);
    // A banned cursor cell lifts the bans.
    PrzelaczZakazy(p.m, 1, 2, {2, 2, 3, 3});
    EXPECT_EQ(d0.Znacznik(0) + d0.Znacznik(1) + d1.Znacznik(1), 0);
}

TEST(OdblokujWszystkie, OnlyTheShownRange)
{
    Plan p;
    for (auto& o : p.m.Oddzialy.Lista)
        o.Blokady.Wypelnij(1);
    p.m.Dni.PierwszyWidocznyDzien = 0;
    p.m.Dni.OstatniWidocznyDzien = 0;
    p.m.Dni.Przelicz();
    OdblokujWszystkie(p.m);
    for (const auto& o : p.m.Oddzialy.Lista)
        for (int s = 0; s < 6; ++s)
            EXPECT_EQ(o.Blokady[static_cast<std::size_t>(s)], s < 3 ? 0 : 1) << s;
}

TEST(Zoom, Steps)
{
    struct Przypadek {
        int rozmiar, mniejszy, wiekszy;
    } przypadki[] = {{9, 9, 10}, {5, 5, 6}, {10, 9, 11}, {100, 90, 110}, {39, 36, 42}, {0, 0, 1}};
    for (const auto& c : przypadki) {
        EXPECT_EQ(Pomniejszony(c.rozmiar), c.mniejszy) << c.rozmiar;
        EXPECT_EQ(Powiekszony(c.rozmiar), c.wiekszy) << c.rozmiar;
    }
}

}  // namespace
