// The teams editor's sheet: loading and storing a subject's teams, the groups
// a slot may take, the cells, and subjects whose teams do not fit the sheet.

#include "dataentry/fzesprdzen.h"
#include "tests/support/instytucja.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::vector<short>> Zespoly(const TModel& m, int s)
{
    // Each team's groups are copied out as a plain vector for comparison.
    std::vector<std::vector<short>> w;
    for (const auto& z : m.Przedmioty[s].Zespoly.Zespoly)
        w.emplace_back(z.Grupy.begin(), z.Grupy.end());
    return w;
}

}  // namespace

TEST(ArkuszZespolow, StoringDropsRowsOfAtMostOneGroupAndClosesGaps)
{
    Instytucja in(1, 5, 8, 0, 1);
    TArkuszZespolow a(in.m);
    a.UstawPrzedmiot(0);
    // UstawPrzedmiot must come first; WczytajZespoly fills the sheet from that subject's stored
    // teams.
    a.WczytajZespoly();
    // UstawGrupe(slot, row, group), so this is slot 4 of row 0.
    a.UstawGrupe(4, 0, 3);  // a row of group 3 alone
    a.UstawNazwe(0, "sam");
    a.UstawGrupe(10, 2, 1);
    a.UstawGrupe(20, 2, 5);  // groups 1 and 5 in slots 10 and 20
    a.UstawNazwe(2, "Wykład");
    // A named row with no group is dropped on storing, as is row 0 with its single group.
    a.UstawNazwe(5, "bez grup");
    a.UstawGrupe(0, 7, 6);
    a.UstawGrupe(1, 7, 7);
    // Rows 2 and 7 survive in row order, each as its list of groups with the empty slots closed
    // up.
    a.ZapiszZespoly();
    EXPECT_EQ(Zespoly(in.m, 0), (std::vector<std::vector<short>>{{1, 5}, {6, 7}}));
    EXPECT_EQ(in.m.Przedmioty[0].Zespoly[0].Nazwa, "Wykład");

    // loaded again: the teams lie in rows 0 and 1 from slot 0 on, with sizes
    a.WczytajZespoly();
    EXPECT_EQ(a.Grupa(0, 0), 1);
    EXPECT_EQ(a.Grupa(1, 0), 5);
    EXPECT_EQ(a.Grupa(0, 1), 6);
    EXPECT_EQ(a.Grupa(10, 2), kBrakIndeksu);
    // Row 0, holding groups 1 and 5, reads a size of 40.
    EXPECT_EQ(a.Liczebnosc(0), 40);
    TTekstOczka c;
    // The cell at kPierwszaKolumnaGrup + 1 is slot 1 of row 0, here "G5"; slot 2 is empty and
    // shows dots.
    a.Oczko(kPierwszaKolumnaGrup + 1, 0, c);
    EXPECT_EQ(c.DajTekst(0), QStringLiteral("G5"));
    TTekstOczka d;
    a.Oczko(kPierwszaKolumnaGrup + 2, 0, d);
    EXPECT_EQ(d.DajTekst(0), QStringLiteral("....."));
    EXPECT_EQ(TArkuszZespolow::NaglowekKolumny(2), QStringLiteral("Grupa 1"));
    // Column 1 copies the row's size as text.
    EXPECT_EQ(a.Kopiuj(1, 0), "40");
}

TEST(ArkuszZespolow, AGroupOnTheSheetIsNotOfferedAgain)
{
    Instytucja in(1, 5, 4, 0, 1);
    // Subject 0 gets one team of groups 0 and 2.
    in.Zespol(0, {0, 2});
    TArkuszZespolow a(in.m);
    a.UstawPrzedmiot(0);
    a.WczytajZespoly();
    // WolnaGrupa(g) gives g back when g is not on the sheet, else -1.
    EXPECT_EQ(a.WolnaGrupa(2), -1);
    EXPECT_EQ(a.WolnaGrupa(1), 1);
    std::vector<int> ids;
    // Only groups absent from the sheet, 1 and 3 here, are candidates.
    for (const auto& p : a.KandydaciGrupy())
        ids.push_back(p.Id);
    EXPECT_EQ(ids, (std::vector<int>{1, 3}));
    // Clearing slot 1 of row 0 takes group 2 off the sheet, so it is free again.
    a.UstawGrupe(1, 0, kBrakIndeksu);
    EXPECT_EQ(a.WolnaGrupa(2), 2);
}

TEST(ArkuszZespolow, NamesTypedIntoSeveralRowsAndPasted)
{
    Instytucja in(1, 5, 2, 0, 1);
    TArkuszZespolow a(in.m);
    a.UstawPrzedmiot(0);
    a.WczytajZespoly();
    a.UstawNazwe(3, "Wy");
    TKlawisz k = 'k';
    // The cursor row's text plus the key, "Wy" + 'k', goes to every selected row: 2, 3 and 4.
    EXPECT_TRUE(a.EdytujNazwe(3, k, {2, 3, 4}));
    EXPECT_EQ(a.Nazwa(2), "Wyk");
    EXPECT_EQ(a.Nazwa(4), "Wyk");
    EXPECT_EQ(a.Nazwa(5), "");
    // Row 29 is the last that takes a name, and an 80-character paste is kept whole.
    EXPECT_TRUE(a.Wklej(0, 29, std::string(80, 'n')));
    EXPECT_EQ(a.Nazwa(29).size(), 80u);
    // The size column refuses paste, and row 30 lies past the sheet.
    EXPECT_FALSE(a.Wklej(1, 0, "12"));
    EXPECT_FALSE(a.Wklej(0, 30, "x"));
}

TEST(ArkuszZespolow, RowHeaderRedWhenTheStoredTeamDisagreesOnHours)
{
    Instytucja in(1, 5, 2, 1, 1);
    in.Zespol(0, {0, 1});
    in.Lekcja(0, 0, 2, 0);
    TArkuszZespolow a(in.m);
    a.UstawPrzedmiot(0);
    // It starts true so the call has to clear it.
    bool czerwony = true;
    EXPECT_EQ(a.NaglowekWiersza(0, czerwony), QStringLiteral("Zespół 1"));
    EXPECT_FALSE(czerwony);
    // Group 1's hours change alone, so stored team 0 now disagrees.
    in.m.Przedmioty[0].Program.OczkoDoZmiany(1).Godziny = 3;
    a.NaglowekWiersza(0, czerwony);
    EXPECT_TRUE(czerwony);
    // Row 1 holds no stored team and stays uncoloured.
    a.NaglowekWiersza(1, czerwony);
    EXPECT_FALSE(czerwony);
}

TEST(ArkuszZespolow, RewritingAgreesWithTheModelsOwnNormalisation)
{
    // subjects that fit go through the sheet, the others are normalised in
    // place: deleting a group leaves the same teams either way
    Instytucja in(1, 5, 45, 0, 3);
    in.Zespol(0, {0, 1});
    in.Zespol(0, {1, 2, 3});
    in.m.Przedmioty[0].Zespoly.UstawNazweOstatniego("drugi");
    in.Zespol(0, {4});
    // 35 teams, more than the sheet has rows.
    for (int i = 0; i < 35; ++i)  // more teams than the sheet has rows
        in.Zespol(1, {static_cast<short>(i), static_cast<short>(i + 1)});
    std::vector<short> wszystkie;
    for (short g = 0; g < 45; ++g)
        wszystkie.push_back(g);
    in.m.Przedmioty[2].Zespoly.DodajZespol();
    // One team of 45 groups, more than the sheet's 40 slots.
    for (short g : wszystkie)  // a team larger than the sheet's 40 slots
        in.m.Przedmioty[2].Zespoly.DodajDoOstatniego(g);

    EXPECT_TRUE(ZespolyMieszczaSie(in.m, 0));
    EXPECT_FALSE(ZespolyMieszczaSie(in.m, 1));
    EXPECT_FALSE(ZespolyMieszczaSie(in.m, 2));

    // przez is rewritten through the sheet, model by Normalizuj; both start equal.
    TModel przez = in.m;
    TModel model = in.m;
    TArkuszZespolow a(przez);
    for (int s = 0; s < 3; ++s) {
        przez.Przedmioty[s].Zespoly.UsunGrupe(0, 45);
        a.Przepisz(s);
        model.Przedmioty[s].Zespoly.UsunGrupe(0, 45);
        model.Przedmioty[s].Zespoly.Normalizuj();
        EXPECT_EQ(przez.Przedmioty[s].Zespoly, model.Przedmioty[s].Zespoly) << s;
    }
    // Removing group 0 leaves {1} (one group, dropped), {0, 1, 2} from {1, 2, 3}, and a single
    // group from {4}, also dropped; the name "drugi" stays with its team.
    EXPECT_EQ(Zespoly(przez, 0), (std::vector<std::vector<short>>{{0, 1, 2}}));
    EXPECT_EQ(przez.Przedmioty[0].Zespoly[0].Nazwa, "drugi");
    // Of the 35 teams, the first drops to one group and goes, leaving 34.
    EXPECT_EQ(przez.Przedmioty[1].Zespoly.Ile(), 34);
    // The big team loses group 0: 45 becomes 44.
    EXPECT_EQ(przez.Przedmioty[2].Zespoly[0].Grupy.size(), 44u);
}
