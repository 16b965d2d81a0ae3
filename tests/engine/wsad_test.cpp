/*
 * Exercises TWsad, which holds five '0'/'1' strings (groups, slots, teachers, subjects, rooms)
 * fitted to a model by Podlacz or DopasujRozmiary. The strings are filled by area selection,
 * toggling or a saved TAuto. BudujMaske turns them into a mask with one row per slot, each row as
 * wide as the group count. NastepneOczko walks the mask, and PoliczOczka and ZwolnijOczka count
 * and release team blocks in it. The mask must be rebuilt before each new walk.
 */
#include "engine/wsad.h"
#include "model/automat.h"
#include "tests/support/instytucja.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Copies the characters as they are, so each test compares a whole string like "101" at once.
std::string Tekst(const TUCharWektor& w) { return std::string(w.begin(), w.end()); }

// Collects each (slot, group) cell the walk reports, starting from (0, 0), until NastepneOczko
// returns false. The walk marks what it passes, so a second call on the same mask returns nothing.
std::vector<std::pair<int, int>> Przejscie(TWsad& w)
{
    std::vector<std::pair<int, int>> wynik;
    int x = 0;
    int g = 0;
    while (w.NastepneOczko(x, g))
        wynik.emplace_back(x, g);
    return wynik;
}

TEST(Wsad, ResizingKeepsOrFillsTheStrings)
{
    TWsad w;
    // The sizes are ordered groups, slots, teachers, subjects, rooms, and mode '1' fills every
    // position with '1'.
    w.DopasujRozmiary(TRozmiaryWsadu{2, 3, 1, 2, 1}, '1');
    EXPECT_EQ(Tekst(w.Grupy) + "|" + Tekst(w.Momenty) + "|" + Tekst(w.Nauczyciele) + "|" + Tekst(w.Przedmioty) + "|" +
                  Tekst(w.Sale),
              "11|111|1|11|1");
    w.Momenty[1] = '0';
    // A teacher added: mode '2' keeps, new positions '0'.
    w.DopasujRozmiary(TRozmiaryWsadu{2, 3, 2, 2, 1}, '2');
    EXPECT_EQ(Tekst(w.Momenty), "101");
    EXPECT_EQ(Tekst(w.Nauczyciele), "10");
    // The data windows resize with '1': everything selected, one longer.
    w.DopasujRozmiary(TRozmiaryWsadu{2, 3, 3, 2, 1}, '1');
    EXPECT_EQ(Tekst(w.Nauczyciele), "111");
    EXPECT_EQ(Tekst(w.Momenty), "111");
    // One mask row per slot (3), each row the width of the groups (2).
    EXPECT_EQ(w.Maska.Wiersze(), 3);
    EXPECT_EQ(w.Maska.Wiersz(0).size(), 2u);
}

TEST(Wsad, AreaSelection)
{
    Instytucja in(2, 3, 4, 2, 3, 2);
    TWsad w;
    w.Podlacz(&in.m);
    struct Przypadek {
        int g1, x1, g2, x2;
        const char* grupy;
        const char* momenty;
    };
    // Groups run g1..g2 and slots x1..x2, each clipped to the model. For example, the last case
    // clips groups -5..9 to 0..3 and slots 4..99 to 4..5, giving "000011".
    const Przypadek przypadki[] = {
        {1, 2, 2, 4, "0110", "001110"},
        {0, 0, 3, 5, "1111", "111111"},
        {2, 0, 1, 0, "0000", "100000"},  // first group above the last: none
        {-5, 4, 9, 99, "1111", "000011"},
    };
    for (const auto& p : przypadki) {
        w.ZaznaczObszar(p.g1, p.x1, p.g2, p.x2);
        EXPECT_EQ(Tekst(w.Grupy), p.grupy);
        EXPECT_EQ(Tekst(w.Momenty), p.momenty);
        EXPECT_EQ(Tekst(w.Nauczyciele), "11");
        EXPECT_EQ(Tekst(w.Przedmioty), "111");
        EXPECT_EQ(Tekst(w.Sale), "11");
    }
    // The group range 2..1 is empty, so the mask has no cells and the walk finds none.
    w.ZaznaczObszar(2, 0, 1, 5);
    w.BudujMaske();
    EXPECT_TRUE(Przejscie(w).empty());

    w.ZaznaczGrupePrzedmiot(3, 1);
    EXPECT_EQ(Tekst(w.Grupy), "0001");
    EXPECT_EQ(Tekst(w.Przedmioty), "010");
    EXPECT_EQ(Tekst(w.Momenty), "111111");
}

TEST(Wsad, SavedRunsRoundTripAndIgnoreWhatIsGone)
{
    Instytucja in(1, 4, 3, 3, 2, 2);
    TWsad w;
    w.Podlacz(&in.m);
    TAuto a;
    a.Grupy = {0, 2};
    // Indices outside the model are dropped on loading. Only slots 1 and 3 survive, giving "0101".
    a.Momenty = {1, 3, 4, -1};  // slot 4 is beyond the week, -1 names nothing
    a.Nauczyciele = {2, 600, -32768};
    a.Przedmioty = {1};
    a.Sale = {1, 2};  // room 2 no longer exists
    w.WczytajZAuto(a);
    EXPECT_EQ(Tekst(w.Grupy), "101");
    EXPECT_EQ(Tekst(w.Momenty), "0101");
    EXPECT_EQ(Tekst(w.Nauczyciele), "001");
    EXPECT_EQ(Tekst(w.Przedmioty), "01");
    EXPECT_EQ(Tekst(w.Sale), "01");

    TAuto b;
    b.Grupy = {1};
    // The {1} already in b.Grupy is replaced, not merged.
    w.ZapiszDoAuto(b);
    EXPECT_EQ(b.Grupy, (TInt16Wektor{0, 2}));
    EXPECT_EQ(b.Momenty, (TInt16Wektor{1, 3}));
    EXPECT_EQ(b.Sale, (TInt16Wektor{1}));
    TWsad w2;
    w2.Podlacz(&in.m);
    w2.WczytajZAuto(b);
    for (auto p : {&TWsad::Grupy, &TWsad::Momenty, &TWsad::Nauczyciele, &TWsad::Przedmioty, &TWsad::Sale})
        EXPECT_EQ(Tekst(w2.*p), Tekst(w.*p));
}

TEST(Wsad, MaskWalkIsSlotMajorAndSkipsReleasedCells)
{
    Instytucja in(1, 4, 3, 1, 1);
    TWsad w;
    w.Podlacz(&in.m);
    w.ZaznaczObszar(0, 1, 2, 2);
    w.Grupy[1] = '0';
    w.BudujMaske();
    // Unselected cells hold 0, while released cells hold '0'.
    EXPECT_EQ(w.WartoscMaski(1, 1), 0);
    EXPECT_EQ(w.WartoscMaski(0, 0), 0);
    int x = -1;
    int g = -1;
    ASSERT_TRUE(w.NastepneOczko(x, g));
    EXPECT_EQ(std::make_pair(x, g), std::make_pair(1, 0));
    // A two-slot block of groups 0 and 2 placed from here: both rows done.
    const short zespol[] = {0, 2};
    // The arguments are start slot, block length and team. Slots 1..2 times groups 0 and 2 give 4
    // cells.
    EXPECT_EQ(w.PoliczOczka(1, 2, zespol), 4);  // (0,1) counts too: the walk does not mark it
    // Here the argument order is start slot, team, length.
    w.ZwolnijOczka(1, zespol, 2);
    EXPECT_EQ(w.PoliczOczka(1, 2, zespol), 0);
    EXPECT_EQ(w.WartoscMaski(2, 2), '0');
    EXPECT_FALSE(w.NastepneOczko(x, g));
    // A second pass over the same mask sees nothing until it is rebuilt.
    EXPECT_TRUE(Przejscie(w).empty());
    w.BudujMaske();
    EXPECT_EQ(Przejscie(w), (std::vector<std::pair<int, int>>{{1, 0}, {1, 2}, {2, 0}, {2, 2}}));
}

TEST(Wsad, CountingATeamBlock)
{
    Instytucja in(1, 4, 3, 1, 1);
    TWsad w;
    w.Podlacz(&in.m);
    w.DopasujRozmiary('1');
    w.BudujMaske();
    const short zespol[] = {0, 1, 2};
    // Three groups over slots 2..3 give 6 cells.
    EXPECT_EQ(w.PoliczOczka(2, 2, zespol), 6);
    w.ZwolnijOczka(2, zespol, 2);
    EXPECT_EQ(w.PoliczOczka(2, 2, zespol), 0);
    // Outside the mask nothing counts and nothing is written.
    const short obce[] = {-1, 7};
    // Groups -1 and 7 lie outside the mask, as do slots 4..6.
    EXPECT_EQ(w.PoliczOczka(3, 4, obce), 0);
    w.ZwolnijOczka(-2, obce, 20);
    // Slots 0..1 were not released, so all 6 of their cells still count.
    EXPECT_EQ(w.PoliczOczka(0, 2, zespol), 6);
}

TEST(Wsad, SelectAllAndNothing)
{
    Instytucja in(1, 2, 2, 2, 2, 2);
    TWsad w;
    w.Podlacz(&in.m);
    w.DopasujRozmiary('0');
    w.UstawWszystkie('1');
    EXPECT_EQ(TWsad::IleZaznaczonych(w.Momenty), 2);
    w.UstawWszystkie('0');
    EXPECT_EQ(TWsad::IleZaznaczonych(w.Sale), 0);
    EXPECT_FALSE(w.WSalach(0));
    // The choosing list toggles a row: '0' becomes '1', anything else '0'.
    w.Sale[1] = 'x';
    TWsad::Przelacz(w.Sale, 0);
    TWsad::Przelacz(w.Sale, 1);
    // Row 7 is past the end and is left alone.
    TWsad::Przelacz(w.Sale, 7);
    EXPECT_EQ(Tekst(w.Sale), "10");
    EXPECT_FALSE(w.WGrupach(-1));
    EXPECT_FALSE(w.WGrupach(5));
}

}  // namespace
