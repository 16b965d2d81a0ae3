// Plan iterator: what one insertion, room or deletion touches, and applying it.

#include "engine/plan.h"
#include "model/dysp.h"
#include "tests/support/instytucja.h"

#include <gtest/gtest.h>

namespace {

using Poz = TPlanIteratorPoz;

std::vector<short> Wpisy(const TDysp& d, int x)
{
    const auto w = d.Wpisy(x);
    return {w.begin(), w.end()};
}

// Three groups, teams {0, 1} in subject 0; subject 1 is subject 2's partner.
struct Uklad {
    Instytucja in{1, 4, 3, 4, 4, 3};
    TPlan plan{in.m};
    Uklad(bool laczTylkoDzielone)
    {
        in.m.Opcje.PrzelacznikiPlanowania[TOpcje::kLaczTylkoDzielone] = laczTylkoDzielone;
        in.Zespol(0, {0, 1});
        in.m.Przedmioty[1].Partner = 2;
        in.m.Przedmioty[2].Partner = 1;
        in.Lekcja(0, 0, 3, 0);  // team lesson, teacher 0
        in.Lekcja(0, 1, 3, 1);
        in.Lekcja(0, 2, 3, 2);
        in.Lekcja(1, 1, 3, 1);
        in.Lekcja(1, 2, 3, 3);
        in.Lekcja(2, 3, 3, 0);  // teacher 0 also teaches group 2
        in.Lekcja(2, 1, 3, 1);
        plan.Przelicz();
    }
    void Wstaw(int x, int g, int s, int r = kBrakIndeksu)
    {
        plan.WstawWpis(x, plan.Nauczyciel(g, s), g, s, r, kPozycjaPoOstatnim);
    }
};

}  // namespace

TEST(PlanIterator, AppendingWithoutClearing)
{
    Uklad u(false);
    u.Wstaw(0, 0, 2);
    u.Wstaw(0, 1, 1);
    u.Wstaw(0, 2, 3);  // teacher 0 busy with group 2 at slot 0
    TPlanIterator it(u.plan, TTypIteratora::WstawBlok, 0, 0, 0, kBrakIndeksu, 1, kPozycjaPoOstatnim);
    EXPECT_EQ(it.Wstawienia(), (std::vector<Poz>{{0, 1, 0}, {1, 1, 0}}));
    EXPECT_EQ(it.Usuniecia(), (std::vector<Poz>{{2, 0, 0}}));
    EXPECT_EQ(it.WykonajWpis(), 3);
    EXPECT_EQ(Wpisy(u.in.m.Oddzialy[0].Przedmioty, 0), (std::vector<short>{2, 0}));
    EXPECT_EQ(Wpisy(u.in.m.Oddzialy[1].Przedmioty, 0), (std::vector<short>{1, 0}));
    EXPECT_FALSE(u.in.m.Oddzialy[2].Przedmioty.Zajety(0));
    EXPECT_EQ(Wpisy(u.in.m.Nauczyciele[0].Dysp, 0), (std::vector<short>{0, 1}));
}

TEST(PlanIterator, LastClearsTheTeamsCells)
{
    Uklad u(false);
    u.Wstaw(1, 0, 2);
    u.Wstaw(1, 0, 1);
    u.Wstaw(1, 1, 2);
    TPlanIterator it(u.plan, TTypIteratora::WstawBlok, 1, 0, 0, kBrakIndeksu, 1, kPozycjaOstatni);
    // Every entry of both team cells goes; the new entry goes in at 0.
    EXPECT_EQ(it.IleUsuniec(), 3);
    for (const auto& p : it.Wstawienia())
        EXPECT_EQ(p.Wpis, 0);
    it.WykonajWpis();
    EXPECT_EQ(Wpisy(u.in.m.Oddzialy[0].Przedmioty, 1), (std::vector<short>{0}));
    EXPECT_EQ(Wpisy(u.in.m.Oddzialy[1].Przedmioty, 1), (std::vector<short>{0}));
    EXPECT_FALSE(u.in.m.Nauczyciele[2].Dysp.Zajety(1));
    EXPECT_FALSE(u.in.m.Nauczyciele[3].Dysp.Zajety(1));
}

TEST(PlanIterator, SharedSubjectsOnlyKeepThePartner)
{
    Uklad u(true);
    // Inserting subject 2 into group 0 at 251: group 0 holds partner 1
    // (teacher 1, not teacher 2): kept. Subject 1 at group 2 inserted over
    // subject 3 (unrelated): cleared.
    u.Wstaw(0, 0, 1);
    TPlanIterator it(u.plan, TTypIteratora::WstawBlok, 0, 0, 2, kBrakIndeksu, 1, kPozycjaPoOstatnim);
    EXPECT_EQ(it.IleUsuniec(), 0);
    EXPECT_EQ(it.Wstawienia(), (std::vector<Poz>{{0, 1, 0}}));

    u.Wstaw(2, 2, 3);
    TPlanIterator it2(u.plan, TTypIteratora::WstawBlok, 2, 2, 1, kBrakIndeksu, 1, kPozycjaPoOstatnim);
    EXPECT_EQ(it2.Usuniecia(), (std::vector<Poz>{{2, 0, 0}}));
    EXPECT_EQ(it2.Wstawienia(), (std::vector<Poz>{{2, 0, 0}}));
}

TEST(PlanIterator, TeamLessonIsDeletedOnce)
{
    Uklad u(false);
    u.Wstaw(2, 0, 0);
    u.Wstaw(2, 1, 0);
    // Teacher 0 is needed by group 2 at slot 2: the team lesson goes from
    // both members, each entry once.
    TPlanIterator it(u.plan, TTypIteratora::WstawBlok, 2, 2, 3, kBrakIndeksu, 1, kPozycjaPoOstatnim);
    EXPECT_EQ(it.IleUsuniec(), 2);
    it.WykonajWpis();
    EXPECT_FALSE(u.in.m.Oddzialy[0].Przedmioty.Zajety(2));
    EXPECT_FALSE(u.in.m.Oddzialy[1].Przedmioty.Zajety(2));
    EXPECT_EQ(Wpisy(u.in.m.Nauczyciele[0].Dysp, 2), (std::vector<short>{2}));
}

TEST(PlanIterator, DeletingFromTheHighestEntry)
{
    Uklad u(false);
    u.Wstaw(3, 2, 1);
    u.Wstaw(3, 2, 3);
    u.Wstaw(3, 2, 1);
    TPlanIterator it(u.plan, TTypIteratora::WstawBlok, 3, 2, 1, kBrakIndeksu, 1, 0);  // clears the cell
    ASSERT_EQ(it.IleUsuniec(), 3);
    EXPECT_EQ(it.Usuniecia()[0].Wpis, 2);
    EXPECT_EQ(it.Usuniecia()[2].Wpis, 0);
    it.WykonajWpis();
    EXPECT_EQ(Wpisy(u.in.m.Oddzialy[2].Przedmioty, 3), (std::vector<short>{1}));
}

TEST(PlanIterator, ClearingCollectsNothing)
{
    Uklad u(false);
    TPlanIterator pusta(u.plan, TTypIteratora::Usun, 0, 2, kBrakIndeksu, kBrakIndeksu, 1, kPozycjaOstatni);
    EXPECT_EQ(pusta.IleUsuniec(), 0);
    u.Wstaw(0, 2, 3);
    TPlanIterator koniec(u.plan, TTypIteratora::Usun, 0, 2, kBrakIndeksu, kBrakIndeksu, 1, kPozycjaPoOstatnim);
    EXPECT_EQ(koniec.IleUsuniec(), 0);
    EXPECT_EQ(koniec.WykonajUsuniecia(), 0);
    TPlanIterator ostatni(u.plan, TTypIteratora::Usun, 0, 2, kBrakIndeksu, kBrakIndeksu, 1, kPozycjaOstatni);
    EXPECT_EQ(ostatni.WykonajUsuniecia(), 1);
    EXPECT_FALSE(u.in.m.Oddzialy[2].Przedmioty.Zajety(0));
}

TEST(PlanIterator, RoomSwappedWithAnotherGroup)
{
    Uklad u(false);
    u.Wstaw(0, 2, 3, 2);  // group 2 holds room 2
    u.Wstaw(0, 0, 2, 1);  // group 0's entry holds room 1
    TPlanIterator it(u.plan, TTypIteratora::DajSale, 0, 0, 2, 2, 1, kPozycjaOstatni);
    EXPECT_EQ(it.ZmianySal(), (std::vector<Poz>{{2, 0, 0}}));
    EXPECT_EQ(it.WykonajSale(), 3);
    EXPECT_EQ(u.in.m.Oddzialy[0].Sale.Wpis(0, 0), 2);
    EXPECT_EQ(u.in.m.Oddzialy[2].Sale.Wpis(0, 0), 1);
    EXPECT_EQ(Wpisy(u.in.m.Sale[2].Dysp, 0), (std::vector<short>{0}));
    EXPECT_EQ(Wpisy(u.in.m.Sale[1].Dysp, 0), (std::vector<short>{2}));

    // Without a room before, the holder is left without one.
    u.Wstaw(1, 2, 3, 0);
    u.Wstaw(1, 1, 1);
    TPlanIterator it2(u.plan, TTypIteratora::DajSale, 1, 1, 1, 0, 1, 0);
    it2.WykonajSale();
    EXPECT_EQ(u.in.m.Oddzialy[1].Sale.Wpis(1, 0), 0);
    EXPECT_EQ(u.in.m.Oddzialy[2].Sale.Wpis(1, 0), kBrakIndeksu);
    EXPECT_FALSE(u.in.m.Sale[0].Dysp.Zawiera(1, 2));
}

// A team lesson whose members hold different rooms: giving one member's room
// to the lesson gives it to the whole team; it is never swapped back.
TEST(PlanIterator, TeamRoomIsNotSwappedBack)
{
    Uklad u(false);
    u.Wstaw(0, 0, 0, 1);
    u.Wstaw(0, 1, 0, 2);
    TPlanIterator it(u.plan, TTypIteratora::DajSale, 0, 0, 0, 2, 1, 0);
    EXPECT_TRUE(it.ZmianySal().empty());
    it.WykonajSale();
    EXPECT_EQ(u.in.m.Oddzialy[0].Sale.Wpis(0, 0), 2);
    EXPECT_EQ(u.in.m.Oddzialy[1].Sale.Wpis(0, 0), 2);
    EXPECT_FALSE(u.in.m.Sale[1].Dysp.Zajety(0));
    EXPECT_EQ(Wpisy(u.in.m.Sale[2].Dysp, 0), (std::vector<short>{0, 1}));
}

// An insertion with a room: its other holder is found as the cells stand
// after the removals, so a removed holder is no room move.
TEST(PlanIterator, RoomChangesAfterDeletions)
{
    Uklad u(false);
    u.Wstaw(0, 2, 1, 2);  // group 2 holds room 2 at slot 0
    u.Wstaw(0, 2, 3, 1);  // and teacher 0's lesson with room 1
    u.Wstaw(0, 1, 1, 0);
    // Subject 0 (teacher 0) into the team with room 1: group 2's lesson of
    // teacher 0 goes, and the room it held is simply free.
    TPlanIterator it(u.plan, TTypIteratora::WstawBlok, 0, 0, 0, 1, 1, kPozycjaPoOstatnim);
    EXPECT_EQ(it.ZmianySal(), (std::vector<Poz>{{2, 1, 0}}));
    it.WykonajWpis();
    EXPECT_EQ(Wpisy(u.in.m.Oddzialy[2].Przedmioty, 0), (std::vector<short>{1}));
    EXPECT_EQ(Wpisy(u.in.m.Oddzialy[2].Sale, 0), (std::vector<short>{2}));
    EXPECT_EQ(Wpisy(u.in.m.Sale[1].Dysp, 0), (std::vector<short>{0, 1}));
    EXPECT_EQ(Wpisy(u.in.m.Sale[2].Dysp, 0), (std::vector<short>{2}));
}

TEST(PlanIterator, Walks)
{
    Uklad u(false);
    u.Wstaw(1, 2, 3, 1);
    TPlanIterator it(u.plan, TTypIteratora::WstawBlok, 0, 0, 0, kBrakIndeksu, 2, kPozycjaPoOstatnim);
    int x, t, g, s, r, e;
    it.ZerujKursor();
    std::vector<std::array<int, 4>> wst;
    while (it.NastepneWstawienie(x, t, g, e))
        wst.push_back({x, t, g, e});
    EXPECT_EQ(wst, (std::vector<std::array<int, 4>>{{0, 0, 0, 0}, {0, 0, 1, 0}, {1, 0, 0, 0}, {1, 0, 1, 0}}));
    it.ZerujKursor();
    ASSERT_TRUE(it.NastepneUsuniecie(x, t, g, s, r, e));
    EXPECT_EQ((std::array<int, 6>{x, t, g, s, r, e}), (std::array<int, 6>{1, 0, 2, 3, 1, 0}));
    EXPECT_FALSE(it.NastepneUsuniecie(x, t, g, s, r, e));
}
