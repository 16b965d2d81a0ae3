/*
 * Tests the group list TOddzialy and a single group TOddz. The cases cover how a slot's cell
 * layout merges stored empty places with entries, and how storing a layout reorders the subject
 * and room tables together. They also check how inserting or deleting a group renumbers group
 * references in teachers, rooms, teams, room owners, curriculum and Automat. Slots, blocked bytes,
 * bulk change and the file section are tested too. As in the teacher tests, refusals are checked
 * by error code and by comparing the saved sections before and after.
 */
#include "model/blad.h"
#include "model/oddzialy.h"
#include "tests/support/zasoby_wspolne.h"

#include <gtest/gtest.h>

using namespace zasoby;

namespace {

// Marks an empty place in a layout.
constexpr unsigned char E = kPustePodoczko;

// Returns the code of the EOrsamError that f throws, or -1 when f returns normally.
int KodBledu(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EOrsamError& e) {
        return e.Kod();
    }
    return -1;
}

}  // namespace

TEST(TOddz, CellLayout)
{
    struct Przypadek {
        int wpisow;
        bool retusz;
        std::vector<unsigned char> miejsca;
        std::vector<unsigned char> uklad;
    };
    // miejsca holds the positions of empty cells in the final layout, and entries fill the
    // remaining positions in order. With 3 entries and {0,4}, the layout is E,0,1,2,E. A retouch
    // counts as one entry 0 in place of all entries and sets the flag.
    const Przypadek przypadki[] = {
        {3, false, {1}, {0, E, 1, 2}},
        {3, false, {5}, {0, 1, 2, E}},
        {3, false, {0, 4}, {E, 0, 1, 2, E}},
        {3, false, {}, {0, 1, 2}},
        {3, true, {}, {0}},
        {3, true, {0}, {E, 0}},
        {0, false, {}, {}},
    };
    for (const auto& p : przypadki) {
        TOddz o(4);
        for (int i = 0; i < p.wpisow; ++i)
            o.Przedmioty.DodajWpis(2, static_cast<short>(i));
        if (p.retusz)
            o.Retusz.Ustaw("r", kKolorRetuszu, 2);
        TUCharWektor m;
        m.Elementy() = p.miejsca;
        o.Format.Ustaw(m, 2);
        // Starts opposite to the expected value, so the check proves FormatOczka sets the flag
        // either way.
        bool retusz = !p.retusz;
        EXPECT_EQ(o.FormatOczka(2, retusz).Elementy(), p.uklad);
        EXPECT_EQ(retusz, p.retusz);
    }
}

TEST(TOddz, StoringALayoutReordersBothTables)
{
    TOddz o(4);
    o.Przedmioty.UstawWpisy(1, std::vector<short>{10, 11});
    o.Sale.UstawWpisy(1, std::vector<short>{20, 21});
    // The layout {1,E,0} puts entry 1 first, then an empty place, then entry 0. Format keeps only
    // the empty position {1}, and FormatOczka rebuilds {0,E,1} over the reordered entries.
    o.SortujOczko(TUCharWektor{1, E, 0}, false, 1);
    TUCharWektor f;
    ASSERT_TRUE(o.Format.Daj(1, f));
    EXPECT_EQ(f, (TUCharWektor{1}));
    EXPECT_EQ(Lista(o.Przedmioty.Wpisy(1)), (std::vector<short>{11, 10}));
    EXPECT_EQ(Lista(o.Sale.Wpisy(1)), (std::vector<short>{21, 20}));
    bool retusz = false;
    EXPECT_EQ(o.FormatOczka(1, retusz), (TUCharWektor{0, E, 1}));

    // Three entries: the entry at place i is the former entry order[i].
    o.Przedmioty.UstawWpisy(2, std::vector<short>{10, 11, 12});
    o.Sale.UstawWpisy(2, std::vector<short>{20, 21, 22});
    o.SortujOczko(TUCharWektor{1, 2, 0}, false, 2);
    EXPECT_EQ(Lista(o.Przedmioty.Wpisy(2)), (std::vector<short>{11, 12, 10}));
    EXPECT_EQ(Lista(o.Sale.Wpisy(2)), (std::vector<short>{21, 22, 20}));
    // A layout with no empty places leaves no Format entry for the slot.
    EXPECT_FALSE(o.Format.Daj(2, f));

    // A layout naming only some entries keeps the others, in their order.
    o.SortujOczko(TUCharWektor{2}, false, 2);
    // Entry 2, value 10, moves to the front; 11 and 12 follow in their previous order.
    EXPECT_EQ(Lista(o.Przedmioty.Wpisy(2)), (std::vector<short>{10, 11, 12}));
}

TEST(TOddzialy, InsertionRenumbersEveryGroupReference)
{
    TModel m = MalyModel();
    Uloz(m, 1, 0, 0, 0, 1);
    Uloz(m, 3, 1, 0, 0, 1);
    m.Nauczyciele[1].Dysp.DodajWpis(2, kBrakIndeksu);
    m.Przedmioty[2].Zespoly.Zespoly = {TZesp({1, 3})};
    m.Sale[2].Wlasciciel[0] = 2;
    m.Sale[2].RodzajWlasciciela[0] = kIndeksOddzialu;
    m.Przedmioty[0].Program.OczkoDoZmiany(3).Godziny = 4;
    m.Automat.Dodaj(0);
    m.Automat[0].Grupy = {0, 3};

    // Inserting at 1 moves every group index of 1 or more up by one, so 1 becomes 2 and 3 becomes
    // 4, while 0 and kBrakIndeksu stay. This holds for teacher and room entries, teams, group-kind
    // room owners and Automat groups. Each subject's curriculum also gains a cell, so the hours at
    // cell 3 move to cell 4.
    m.Oddzialy.Dodaj(m, 1);
    EXPECT_EQ(m.Oddzialy.Ile(), 5);
    // The new group's blocked table has the week's length.
    EXPECT_EQ(m.Oddzialy[1].Blokady.Rozmiar(), m.Dni.IleMomentow);
    EXPECT_EQ(Lista(m.Nauczyciele[0].Dysp.Wpisy(0)), (std::vector<short>{2, 4}));
    EXPECT_EQ(Lista(m.Nauczyciele[1].Dysp.Wpisy(2)), (std::vector<short>{kBrakIndeksu}));
    EXPECT_EQ(Lista(m.Sale[1].Dysp.Wpisy(0)), (std::vector<short>{2, 4}));
    EXPECT_EQ(m.Przedmioty[2].Zespoly[0].Grupy.Elementy(), (std::vector<short>{2, 4}));
    EXPECT_EQ(m.Sale[2].Wlasciciel[0], 3);
    EXPECT_EQ(m.Przedmioty[0].Program.Ile(), 5);
    EXPECT_EQ(m.Przedmioty[0].Program.Oczko(4).Godziny, 4);
    EXPECT_EQ(m.Automat[0].Grupy.Elementy(), (std::vector<short>{0, 4}));
}

TEST(TOddzialy, DeletionNormalisesTeams)
{
    TModel m = MalyModel();
    m.Przedmioty[0].Program.OczkoDoZmiany(2).Godziny = 3;
    m.Przedmioty[0].Program.OczkoDoZmiany(3).Godziny = 5;
    auto& z = m.Przedmioty[1].Zespoly.Zespoly;
    z = {TZesp({0, 2}), TZesp({1, 2, 3}), TZesp({3, 0})};
    z[0].Nazwa = "a";
    z[1].Nazwa = "b";
    z[2].Nazwa = "c";
    m.Nauczyciele[0].Dysp.UstawWpisy(1, std::vector<short>{2, 3, 1});
    m.Sale[0].Dysp.UstawWpisy(1, std::vector<short>{3});
    m.Sale[0].Wlasciciel = {2, 3, 2};
    m.Sale[0].RodzajWlasciciela = {kIndeksOddzialu, kIndeksOddzialu, kIndeksNauczyciela};

    // Deleting group 2 removes references to 2 and lowers higher ones: teacher entries {2,3,1}
    // become {2,1}. Team {0,2} keeps one group and is dropped, {1,2,3} becomes {1,2} and {3,0}
    // becomes {2,0}. The curriculum loses cell 2, so the 5 hours at cell 3 move to cell 2.
    m.Oddzialy.Usun(m, 2);
    ASSERT_EQ(m.Przedmioty[1].Zespoly.Ile(), 2);  // team "a" kept one group and went
    EXPECT_EQ(m.Przedmioty[1].Zespoly[0].Nazwa, "b");
    EXPECT_EQ(m.Przedmioty[1].Zespoly[0].Grupy.Elementy(), (std::vector<short>{1, 2}));
    EXPECT_EQ(m.Przedmioty[1].Zespoly[1].Nazwa, "c");
    EXPECT_EQ(m.Przedmioty[1].Zespoly[1].Grupy.Elementy(), (std::vector<short>{2, 0}));
    EXPECT_EQ(Lista(m.Nauczyciele[0].Dysp.Wpisy(1)), (std::vector<short>{2, 1}));
    EXPECT_EQ(Lista(m.Sale[0].Dysp.Wpisy(1)), (std::vector<short>{2}));
    EXPECT_EQ(m.Sale[0].Wlasciciel[0], kBrakIndeksu);
    EXPECT_EQ(m.Sale[0].RodzajWlasciciela[0], kBrakWlasciciela);
    EXPECT_EQ(m.Sale[0].Wlasciciel[1], 2);
    EXPECT_EQ(m.Sale[0].Wlasciciel[2], 2);  // a teacher owner is another kind
    EXPECT_EQ(m.Przedmioty[0].Program.Ile(), 3);
    EXPECT_EQ(m.Przedmioty[0].Program.Oczko(2).Godziny, 5);

    // The only group left: its curriculum cells do not outlive it.
    m.Oddzialy.Usun(m, 0);
    m.Oddzialy.Usun(m, 0);
    m.Przedmioty[0].Program.OczkoDoZmiany(0).Godziny = 2;
    // Deleting the only remaining group also leaves no hours in curriculum cell 0, though 2 were
    // set just before.
    m.Oddzialy.Usun(m, 0);
    EXPECT_EQ(m.Oddzialy.Ile(), 0);
    EXPECT_EQ(m.Przedmioty[0].Program.Oczko(0).Godziny, 0);
}

TEST(TOddzialy, RefusalsChangeNothing)
{
    TModel m = MalyModel();
    Uloz(m, 2, 1, 3, 0, 0);
    m.Oddzialy[1].Blokady[0] = 1;  // blocked slots and bans do not refuse
    m.Oddzialy[1].Przedmioty.UstawZnacznik(0, 1);
    const std::string przed = Sekcje(m);
    // After Uloz, deleting group 2 is refused with code 20; -1 and 4 lie outside the four groups
    // and give code 19.
    EXPECT_EQ(KodBledu([&] { m.Oddzialy.Usun(m, 2); }), 20);
    EXPECT_EQ(KodBledu([&] { m.Oddzialy.Usun(m, -1); }), 19);
    EXPECT_EQ(KodBledu([&] { m.Oddzialy.Usun(m, 4); }), 19);
    EXPECT_EQ(Sekcje(m), przed);
    // Group 1 holds only blocked slots and bans, so its deletion goes through.
    m.Oddzialy.Usun(m, 1);
    EXPECT_EQ(m.Oddzialy.Ile(), 3);

    // Fill to Pojemnosc::kOddzialow; one more insertion is refused with code 18 and the sections
    // stay the same.
    while (m.Oddzialy.Ile() < Pojemnosc::kOddzialow)
        m.Oddzialy.Dodaj(m, 0);
    const std::string pelny = Sekcje(m);
    EXPECT_EQ(KodBledu([&] { m.Oddzialy.Dodaj(m, 0); }), 18);
    EXPECT_EQ(Sekcje(m), pelny);
}

TEST(TOddzialy, SlotsAndBlockedBytes)
{
    TModel m = MalyModel();
    // A reference into the list, so the list-wide slot calls below show through o.
    TOddz& o = m.Oddzialy[0];
    o.Przedmioty.DodajWpis(2, 1);
    o.Sale.DodajWpis(2, 0);
    o.Retusz.Ustaw("r", 0, 2);
    o.Format.Ustaw(TUCharWektor{0}, 2);
    o.Blokady[2] = 1;
    // WstawOczko shifts the slot tables, retouches and Format, and WstawBajt shifts the blocked
    // bytes. Both are needed for slot 2 to land at 3 everywhere and for Blokady to grow to 7.
    m.Oddzialy.WstawOczko(0);
    m.Oddzialy.WstawBajt(0);
    EXPECT_TRUE(o.Przedmioty.Zajety(3));
    EXPECT_TRUE(o.Sale.Zajety(3));
    EXPECT_TRUE(o.Retusz.Daj(3));
    EXPECT_TRUE(o.Format.Jest(3));
    EXPECT_EQ(o.Blokady[3], 1);
    EXPECT_EQ(o.Blokady.Rozmiar(), 7);
    // Removing slot 3 drops what was moved there, leaving no entries, no Format, and six zero
    // blocked bytes.
    m.Oddzialy.UsunOczko(3);
    m.Oddzialy.UsunBajt(3);
    EXPECT_FALSE(o.Przedmioty.MaWpisy());
    EXPECT_EQ(o.Format.Ile(), 0);
    EXPECT_EQ(o.Blokady, TUCharWektor(6, 0));

    // The last slot of the week: reset, not left behind.
    TOddzialy jeden;
    jeden.Lista.assign(1, TOddz(1));
    jeden[0].Blokady[0] = 1;
    jeden[0].Przedmioty.DodajWpis(0, 1);
    // With the only slot removed, the tables keep length 1 and are zeroed and emptied.
    jeden.UsunOczko(0);
    jeden.UsunBajt(0);
    EXPECT_EQ(jeden[0].Blokady, TUCharWektor(1, 0));
    EXPECT_FALSE(jeden[0].Przedmioty.MaWpisy());
}

TEST(TOddzialy, BulkChangeKeepsRoomsPairedWithSubjects)
{
    TModel m = MalyModel();
    Uloz(m, 0, 1, 2, 0, 1);
    m.Oddzialy[0].Sale.DodajWpis(4, 2);  // a room left without a subject stays alone
    m.Oddzialy[0].Retusz.Ustaw("r", 0, 1);
    m.Oddzialy[0].Format.Ustaw(TUCharWektor{0}, 1);
    // First flag only: subject entries become bans, so slot 2 is marked. The room entry paired
    // with slot 2 is removed without a mark.
    m.Oddzialy.Przeksztalc(true, false, false, false, false);
    EXPECT_EQ(m.Oddzialy[0].Przedmioty.Znacznik(2), 1);
    EXPECT_FALSE(m.Oddzialy[0].Przedmioty.MaWpisy());
    EXPECT_FALSE(m.Oddzialy[0].Sale.Zajety(2));
    EXPECT_EQ(m.Oddzialy[0].Sale.Znacznik(2), 0);
    EXPECT_TRUE(m.Oddzialy[0].Sale.Zajety(4));
    // The other flags clear the bans and remove room entries, retouches and Format.
    m.Oddzialy.Przeksztalc(false, true, true, true, true);
    EXPECT_EQ(m.Oddzialy[0].Przedmioty.IleZablokowanych(), 0);
    EXPECT_FALSE(m.Oddzialy[0].Sale.MaWpisy());
    EXPECT_EQ(m.Oddzialy[0].Retusz.Ile(), 0);
    EXPECT_EQ(m.Oddzialy[0].Format.Ile(), 0);
}

TEST(TOddzialy, FileForms)
{
    TModel m = MalyModel();
    m.Oddzialy[0].Liczebnosc = 30;
    m.Oddzialy[1].Format.Ustaw(TUCharWektor{1}, 2);
    m.Oddzialy[2].Blokady[5] = 1;
    Uloz(m, 3, 2, 4, 1, 2);
    // Written, read back over an empty list and written again; equal bytes show the section
    // round-trips.
    const std::string b = Zapisane([&](TStrumienZapisu& s) { m.Oddzialy.Zapisz(s); });
    TOddzialy t;
    auto s = Odczyt(b);
    // 6 is the week length of MalyModel.
    t.Odczytaj(s, kPlikPlanisty, 6);
    EXPECT_TRUE(s.Koniec());
    EXPECT_EQ(Zapisane([&](TStrumienZapisu& z) { t.Zapisz(z); }), b);

    // Version 97 lacks the size, 73 the formats. An older file never takes a
    // value from the list it is read over.
    const auto stary = TBajty()
                           .i32(1)
                           .str("G")
                           .i32(1)
                           .u8(0)
                           .i32(1)
                           .u8(3)  // subjects table (one slot, mark, entry 3)
                           .i32(1)
                           .u8(0)
                           .i32(1)
                           .u8(kBrakIndeksuBajtowego)  // rooms table: no room
                           .i32(1)
                           .u8(0)            // blocked bytes
                           .i32(0)           // retouches
                           .i32(0x00ABCDEF)  // colour
                           .b;
    // Read as version 73, so neither size nor formats are expected in the bytes.
    auto s73 = Odczyt(stary, 73);
    t.Odczytaj(s73, kPlikPlanisty, 1);
    EXPECT_TRUE(s73.Koniec());
    ASSERT_EQ(t.Ile(), 1);
    EXPECT_EQ(t[0].Liczebnosc, 0);
    EXPECT_EQ(t[0].Format.Ile(), 0);
    EXPECT_EQ(t[0].Kolor, 0x00ABCDEFu);
    // The byte kBrakIndeksuBajtowego reads back as kBrakIndeksu.
    EXPECT_EQ(Lista(t[0].Sale.Wpisy(0)), (std::vector<short>{kBrakIndeksu}));

    // A blocked list shorter than the week is refused.
    const auto krotkieBlokady = TBajty()
                                    .i32(1)
                                    .str("G")
                                    .i32(2)
                                    .u8(0)
                                    .i32(0)
                                    .u8(0)
                                    .i32(0)
                                    .i32(2)
                                    .u8(0)
                                    .i32(0)
                                    .u8(0)
                                    .i32(0)
                                    .i32(1)
                                    .u8(0)
                                    .i32(0)
                                    .i32(0)
                                    .b;
    // Each table has two slots, but the blocked list has one byte.
    auto krotki = Odczyt(krotkieBlokady, 73);
    const std::string przed = Zapisane([&](TStrumienZapisu& z) { t.Zapisz(z); });
    TOddzialy u = t;
    EXPECT_THROW(u.Odczytaj(krotki, 2, kPlikPlanisty), EStrumien);
    // The refused read leaves u as it was.
    EXPECT_EQ(Zapisane([&](TStrumienZapisu& z) { u.Zapisz(z); }), przed);
}
