/*
 * Tests the curriculum row TProgWiersz on its own, then the plan object m.Prog over small models.
 * The row tests cover the binary form, older file layouts, damaged input, column changes, reads
 * past the end, flag-driven bulk changes and renumbering of room and teacher indices. The model
 * tests build a week with Zbuduj, add teams with Zespol and lessons with Poloz, call m.Prog's
 * setters and queries, and check the result against cells read straight through Cell. Each test
 * builds its own row or model, so no state carries from one test to the next.
 */
#include "model/prog.h"

#include <gtest/gtest.h>

namespace {

// Writes the row into a fresh write stream and returns its bytes, so tests can compare exact
// layouts and check that a row read back writes the same bytes again.
std::string Zapisany(const TProgWiersz& w)
{
    TStrumienZapisu z;
    w.Zapisz(z);
    return z.Dane();
}

// The version is set before any read because the cell record length depends on it; tests of older
// layouts pass their version, all others read the newest form.
TStrumienOdczytu Odczyt(std::string dane, int wersja = kNajnowszaWersja)
{
    TStrumienOdczytu s(std::move(dane));
    s.UstawWersje(wersja);
    return s;
}

// Narrowing casts put the test's ints into the cell's byte and short fields; day limits default to
// -1, the value a cleared cell holds later in this file, and Bloki is left as the cell's default.
TOczkoProg Oczko(int godziny, int sala, int nauczyciel, int pierwszy = -1, int koniec = -1)
{
    TOczkoProg o;
    o.Godziny = static_cast<std::uint8_t>(godziny);
    o.Sala = static_cast<short>(sala);
    o.Nauczyciel = static_cast<short>(nauczyciel);
    o.PierwszyDzien = static_cast<short>(pierwszy);
    o.KoniecDnia = static_cast<short>(koniec);
    return o;
}

}  // namespace

TEST(ProgWiersz, CellTakesFifteenBytesAndRoundTrips)
{
    // Cell 1 is left untouched so that a default cell must round-trip as well.
    TProgWiersz w(3);
    w.Oczka[0] = Oczko(4, 7, 2, 1, 3);
    w.Oczka[0].Bloki = {2, 2, 1, 1, 1, 3};
    // Teacher 599 and kBrakIndeksu both need more than one byte, so this cell exercises the 16-bit
    // index fields.
    w.Oczka[2] = Oczko(1, kBrakIndeksu, 599);
    const std::string raz = Zapisany(w);
    // A 4-byte count plus 15 bytes per cell: 4 + 3 * 15 = 49.
    EXPECT_EQ(raz.size(), 4u + 3 * 15);
    // the count, then per cell: hours, six blocks, room, teacher, first day,
    // end day, little-endian (1000 = no room)
    const std::string pierwsze("\x03\0\0\0"
                               "\x04\x02\x02\x01\x01\x01\x03\x07\0\x02\0\x01\0\x03\0",
                               19);
    const std::string trzecie("\x01\x01\x01\x01\x01\x01\x01\xE8\x03\x57\x02\xFF\xFF\xFF\xFF", 15);
    // The first 19 bytes are the count followed by the whole first cell.
    EXPECT_EQ(raz.substr(0, 19), pierwsze);
    // The third cell starts after the count and two cells, at 4 + 2 * 15 = 34, and runs to the
    // end.
    EXPECT_EQ(raz.substr(4 + 2 * 15), trzecie);

    TProgWiersz b;
    auto s = Odczyt(raz);
    b.Odczytaj(s, kPlikPlanisty);
    // Koniec must hold after the read, so the reader consumes exactly the bytes written and leaves
    // nothing behind.
    EXPECT_TRUE(s.Koniec());
    EXPECT_EQ(b, w);
    // Writing the read-back row must reproduce the bytes exactly, so no field is dropped or
    // changed by the round trip.
    EXPECT_EQ(Zapisany(b), raz);
}

// Each case writes a count of 1 followed by a single record in an older layout, reads it at that
// version with kPlikPrzegladarki, and compares the cell that comes out.
TEST(ProgWiersz, OlderCellLayouts)
{
    // hours, six blocks, room, teacher[, first day, end day]
    struct Przypadek {
        int wersja;
        std::vector<std::uint8_t> bajty;
        TOczkoProg oczekiwane;
    };
    // Every case uses the block bytes 2, 1, 1, 1, 1, 1, so each expected cell gets the same
    // blocks.
    auto zBlokami = [](TOczkoProg o) {
        o.Bloki = {2, 1, 1, 1, 1, 1};
        return o;
    };
    const std::vector<Przypadek> przypadki = {
        // 80: single-byte indices, no day limits (they keep the defaults)
        {80, {3, 2, 1, 1, 1, 1, 1, 5, kBrakIndeksuBajtowego}, zBlokami(Oczko(3, 5, kBrakIndeksu))},
        // 81: single-byte indices with day limits
        {81, {3, 2, 1, 1, 1, 1, 1, kBrakIndeksuBajtowego, 6, 2, 0, 4, 0}, zBlokami(Oczko(3, kBrakIndeksu, 6, 2, 4))},
        // 82: 16-bit indices; 251 is a real index there
        {82, {3, 2, 1, 1, 1, 1, 1, 251, 0, 6, 0, 0xFF, 0xFF, 4, 0}, zBlokami(Oczko(3, 251, 6, -1, 4))},
        // no hours: the teacher is dropped
        {104, {0, 2, 1, 1, 1, 1, 1, 1, 0, 6, 0, 0xFF, 0xFF, 0xFF, 0xFF}, zBlokami(Oczko(0, 1, kBrakIndeksu))},
    };
    for (const auto& p : przypadki) {
        TStrumienZapisu z;
        z.PiszInt32(1);
        z.Pisz(p.bajty.data(), p.bajty.size());
        TProgWiersz w;
        auto s = Odczyt(z.Dane(), p.wersja);
        w.Odczytaj(s, kPlikPrzegladarki);
        EXPECT_TRUE(s.Koniec()) << p.wersja;
        ASSERT_EQ(w.Ile(), 1);
        EXPECT_EQ(w.Oczka[0], p.oczekiwane) << p.wersja;
        // DlugoscRekordu for the version must equal the case's byte count: 9 bytes at 80, 13 at
        // 81, 15 at 82 and 104.
        EXPECT_EQ(TOczkoProg::DlugoscRekordu(p.wersja), static_cast<int>(p.bajty.size()));
    }
}

// Three inputs must be refused: a valid row missing its last two bytes, a count made of four 0xFF
// bytes, and a count of 401 followed by 401 complete zero cells, which throws although every cell
// byte is there.
TEST(ProgWiersz, DamagedRowLeavesTheRowAlone)
{
    TProgWiersz w(2);
    w.Oczka[1].Godziny = 3;
    const std::string dobry = Zapisany(w);
    TStrumienZapisu duzo;
    duzo.PiszInt32(401);
    duzo.Pisz(std::string(401 * 15, '\0').data(), 401 * 15);
    const std::vector<std::string> zle = {dobry.substr(0, dobry.size() - 2), std::string("\xFF\xFF\xFF\xFF", 4),
                                          duzo.Dane()};
    for (const auto& bajty : zle) {
        // The target row starts with one cell of 9 hours; after every throw it must still hold
        // exactly that cell, so a failed read leaves the row unchanged.
        TProgWiersz b(1);
        b.Oczka[0].Godziny = 9;
        auto s = Odczyt(bajty);
        EXPECT_THROW(b.Odczytaj(s, kPlikPlanisty), EStrumien);
        ASSERT_EQ(b.Ile(), 1);
        EXPECT_EQ(b.Oczka[0].Godziny, 9);
    }
}

TEST(ProgWiersz, Columns)
{
    TProgWiersz w(2);
    w.Oczka[0].Godziny = 1;
    w.Oczka[1].Godziny = 2;
    // Inserting at 1 puts an empty cell before the 2-hour cell: [1, empty, 2].
    EXPECT_TRUE(w.WstawKolumne(1));
    // An index past the end still succeeds and appends an empty cell, giving 4 cells.
    EXPECT_TRUE(w.WstawKolumne(99));
    ASSERT_EQ(w.Ile(), 4);
    EXPECT_EQ(w.Oczka[1], TOczkoProg{});
    EXPECT_EQ(w.Oczka[2].Godziny, 2);
    // Removing column 0 shifts everything left, so the 2-hour cell moves from index 2 to index 1.
    EXPECT_TRUE(w.UsunKolumne(0));
    EXPECT_EQ(w.Oczka[1].Godziny, 2);
    // Index 3 is past the last of the 3 remaining cells, so the call fails and the count stays 3.
    EXPECT_FALSE(w.UsunKolumne(3));  // nothing there
    EXPECT_EQ(w.Ile(), 3);

    // The only cell of a row stays, emptied: a deleted only group leaves no
    // hours or teacher behind.
    TProgWiersz jeden(1);
    jeden.Oczka[0] = Oczko(5, 2, 3);
    // Deleting the only cell returns false but resets it to the empty cell, so UsunKolumne never
    // leaves a row with no cells.
    EXPECT_FALSE(jeden.UsunKolumne(0));
    ASSERT_EQ(jeden.Ile(), 1);
    EXPECT_EQ(jeden.Oczka[0], TOczkoProg{});
}

TEST(ProgWiersz, CellsBeyondTheRowReadAsEmpty)
{
    TProgWiersz w(1);
    w.Oczka[0].Godziny = 2;
    // Oczko with an index past the end or below zero returns an empty cell instead of failing.
    EXPECT_EQ(w.Oczko(5), TOczkoProg{});
    EXPECT_EQ(w.Oczko(-1), TOczkoProg{});
    // OczkoDoZmiany grows the row up to the index, here from 1 to 4 cells, and the gap at index 2
    // reads as empty.
    w.OczkoDoZmiany(3).Godziny = 4;
    ASSERT_EQ(w.Ile(), 4);
    EXPECT_EQ(w.Oczko(2), TOczkoProg{});
    EXPECT_EQ(w.Oczko(3).Godziny, 4);
}

TEST(ProgWiersz, BulkChangeByFlags)
{
    TOczkoProg pelne = Oczko(4, 2, 3, 1, 2);
    pelne.Bloki = {2, 2, 1, 1, 1, 1};
    // All eight flag combinations: bit 1 clears hours, bit 2 sets every block to 1, bit 4 clears
    // room and teacher; for f = 5 hours, room and teacher are cleared while blocks and day limits
    // stay.
    for (int f = 0; f < 8; ++f) {
        TProgWiersz w(1);
        w.Oczka[0] = pelne;
        w.Przeksztalc(f & 1, f & 2, f & 4);
        TOczkoProg o = pelne;
        if (f & 1)
            o.Godziny = 0;
        if (f & 2)
            o.Bloki.fill(1);
        if (f & 4)
            o.Sala = o.Nauczyciel = kBrakIndeksu;
        EXPECT_EQ(w.Oczka[0], o) << f;
    }
}

// Both renumberings touch only indices below the count ile: insertion at 1 turns 1, 3, 7 into 2,
// 3, 7, and deleting index 0 turns 0, 2, 5 into kBrakIndeksu, 1, 5.
TEST(ProgWiersz, TeachersAndRoomsAreRenumbered)
{
    struct Przypadek {
        bool wstaw;
        int rodzaj, indeks, ile;
        std::vector<short> przed, po;
    };
    const std::vector<Przypadek> przypadki = {
        // insertion at 0 into three teachers: 0, 2, 1000 -> 1, 3, 1000
        {true, kIndeksNauczyciela, 0, 3, {0, 2, kBrakIndeksu}, {1, 3, kBrakIndeksu}},
        // deleting teacher 1 of three: 0, 1, 2 -> 0, 1000, 1
        {false, kIndeksNauczyciela, 1, 3, {0, 1, 2}, {0, kBrakIndeksu, 1}},
        // a stale index at or beyond the count is left alone
        {true, kIndeksSali, 1, 3, {1, 3, 7}, {2, 3, 7}},
        {false, kIndeksSali, 0, 3, {0, 2, 5}, {kBrakIndeksu, 1, 5}},
    };
    for (const auto& p : przypadki) {
        TProgWiersz w(static_cast<int>(p.przed.size()));
        for (std::size_t i = 0; i < p.przed.size(); ++i) {
            // Only the field under test is filled in; the other index field keeps its default,
            // which the check at the end expects to still be kBrakIndeksu.
            w.Oczka[i].Godziny = 1;
            (p.rodzaj == kIndeksSali ? w.Oczka[i].Sala : w.Oczka[i].Nauczyciel) = p.przed[i];
        }
        if (p.wstaw)
            w.PrzesunIndeksy(p.rodzaj, p.indeks, p.ile);
        else
            w.UsunIndeks(p.rodzaj, p.indeks, p.ile);
        for (std::size_t i = 0; i < p.po.size(); ++i) {
            const auto& o = w.Oczka[i];
            EXPECT_EQ(p.rodzaj == kIndeksSali ? o.Sala : o.Nauczyciel, p.po[i]) << i;
            EXPECT_EQ(p.rodzaj == kIndeksSali ? o.Nauczyciel : o.Sala, kBrakIndeksu) << "the other field stays";
        }
    }
}

// ---- the plan document over a model ------------------------------------------

#include "model/model.h"

#include <random>

namespace {

// A week of `dni` days with `godzin` periods each, and the given numbers of
// teachers, groups, subjects and rooms, all empty.
void Zbuduj(TModel& m, int dni, int godzin, int nauczycieli, int grup, int przedmiotow, int sal)
{
    // Each day is given godzin periods before Przelicz recomputes IleMomentow; teachers, groups
    // and rooms are then sized by that slot count.
    m.Dni.Dni.assign(static_cast<std::size_t>(dni), TDzien{});
    for (auto& d : m.Dni.Dni)
        d.Godziny.resize(static_cast<std::size_t>(godzin));
    m.Dni.Przelicz();
    const int n = m.Dni.IleMomentow;
    for (int i = 0; i < nauczycieli; ++i) {
        m.Nauczyciele.Lista.emplace_back(n);
        m.Nauczyciele.Lista.back().Nazwisko = "N" + std::to_string(i);
    }
    for (int i = 0; i < grup; ++i) {
        m.Oddzialy.Lista.emplace_back(n);
        m.Oddzialy.Lista.back().Nazwa = "G" + std::to_string(i);
    }
    for (int i = 0; i < przedmiotow; ++i) {
        // Subjects are sized by the group count, giving one curriculum cell per group, which is
        // what Cell relies on.
        m.Przedmioty.Lista.emplace_back(grup);
        m.Przedmioty.Lista.back().Nazwa = "P" + std::to_string(i);
    }
    for (int i = 0; i < sal; ++i) {
        m.Sale.Lista.emplace_back(n);
        m.Sale.Lista.back().Nazwa = "S" + std::to_string(i);
    }
}

void Zespol(TModel& m, int p, std::initializer_list<short> grupy)
{
    // Teams are appended in call order, and several tests depend on that order.
    m.Przedmioty[p].Zespoly.Zespoly.emplace_back(TInt16Wektor(grupy));
}

// Places a lesson of subject p for group g with teacher n at slot s.
void Poloz(TModel& m, int g, int p, int n, int s, short sala = kBrakIndeksu)
{
    // The group's subject and room entries at slot s are always added together, while the teacher
    // entry is added only when n names a teacher, so lessons can be placed without one.
    m.Oddzialy[g].Przedmioty.DodajWpis(s, static_cast<short>(p));
    m.Oddzialy[g].Sale.DodajWpis(s, sala);
    if (n != kBrakIndeksu)
        m.Nauczyciele[n].Dysp.DodajWpis(s, static_cast<short>(g));
}

// Indexes Oczka directly by group, bypassing m.Prog, so g must be below the row length; Zbuduj
// guarantees this.
TOczkoProg& Cell(TModel& m, int g, int p) { return m.Przedmioty[p].Program.Oczka[static_cast<std::size_t>(g)]; }

}  // namespace

TEST(Prog, SettingHoursCoversTheTeam)
{
    TModel m;
    Zbuduj(m, 5, 4, 3, 6, 3, 2);
    Zespol(m, 2, {1, 4});
    Zespol(m, 2, {3, 5});
    // Teams of subject 2 are {1,4}, {3,5} and {3,4}; setting hours for group 3 reaches 5 through
    // the first team that holds 3, but not 4.
    Zespol(m, 2, {3, 4});  // a later team holding 3 does not count
    m.Prog.UstawGodziny(m, 3, 2, 4);
    EXPECT_EQ(m.Prog.Godziny(m, 3, 2), 4);
    EXPECT_EQ(m.Prog.Godziny(m, 5, 2), 4);
    EXPECT_EQ(m.Prog.Godziny(m, 4, 2), 0);
    EXPECT_EQ(m.Prog.Godziny(m, 3, 1), 0);
    // IleRazem is true for group 5, which sits in a team, and false for group 0, which sits in
    // none.
    EXPECT_TRUE(m.Prog.IleRazem(m, 5, 2));
    EXPECT_FALSE(m.Prog.IleRazem(m, 0, 2));
}

TEST(Prog, ZeroHoursClearTheCellAndTakeTheLessonsFromTheTeacher)
{
    TModel m;
    Zbuduj(m, 5, 4, 2, 2, 2, 2);
    TOczkoProg& o = Cell(m, 1, 0);
    // Field order: hours, blocks, room, teacher, first day, end day.
    o = TOczkoProg{3, {2, 1, 1, 1, 1, 1}, 1, 0, 1, 4};
    Poloz(m, 1, 0, 0, 2);
    Poloz(m, 1, 0, 0, 3);
    Poloz(m, 1, 1, 0, 7);  // another subject of the same teacher stays
    // Zero hours reset the whole cell and remove this subject's lessons at slots 2 and 3 from
    // teacher 0; the lesson of subject 1 at slot 7 stays.
    m.Prog.UstawGodziny(m, 1, 0, 0);
    EXPECT_EQ(o.Godziny, 0);
    EXPECT_EQ(o.Nauczyciel, kBrakIndeksu);
    EXPECT_EQ(o.Sala, kBrakIndeksu);
    EXPECT_EQ(o.PierwszyDzien, -1);
    EXPECT_EQ(o.KoniecDnia, -1);
    EXPECT_EQ(o.Bloki, (std::array<std::uint8_t, 6>{1, 1, 1, 1, 1, 1}));
    const TDysp& d = m.Nauczyciele[0].Dysp;
    EXPECT_FALSE(d.Zajety(2));
    EXPECT_FALSE(d.Zajety(3));
    EXPECT_TRUE(d.Zawiera(7, 1));
}

TEST(Prog, BlockIsClampedToWhatRemains)
{
    struct Przypadek {
        int godziny, ulozonych;
        std::array<std::uint8_t, 6> bloki;
        int pozycja, dlugosc, oczekiwana;
    };
    // Each case gives the hours, the lessons already placed, the blocks, and the position and
    // length requested; the comments beside the cases trace the remainder, the request is cut to
    // that remainder, and the result is never below 1.
    const std::vector<Przypadek> przypadki = {
        {5, 2, {2, 1, 1, 1, 1, 1}, 1, 4, 1},  // rest = 5 - 2 - 2 = 1
        {5, 0, {2, 1, 1, 1, 1, 1}, 1, 4, 3},  // rest = 5 - 0 - 2 = 3
        {5, 0, {2, 1, 1, 1, 1, 1}, 1, 0, 1},  // length 0 gives 1
        {5, 0, {2, 1, 1, 1, 1, 1}, 0, 2, 2},  // its own position does not count
        {0, 0, {1, 1, 1, 1, 1, 1}, 2, 3, 1},
    };
    for (const auto& p : przypadki) {
        TModel m;
        Zbuduj(m, 5, 4, 1, 1, 1, 0);
        Cell(m, 0, 0).Godziny = static_cast<std::uint8_t>(p.godziny);
        Cell(m, 0, 0).Bloki = p.bloki;
        for (int i = 0; i < p.ulozonych; ++i)
            Poloz(m, 0, 0, kBrakIndeksu, i);
        m.Prog.UstawBlok(m, 0, 0, p.pozycja, p.dlugosc);
        EXPECT_EQ(m.Prog.Blok(m, 0, 0, p.pozycja), p.oczekiwana) << p.godziny << " " << p.ulozonych << " " << p.dlugosc;
    }
}

TEST(Prog, BlockInATeamTakesTheSmallestRemainder)
{
    TModel m;
    Zbuduj(m, 5, 4, 1, 3, 1, 0);
    Zespol(m, 0, {0, 2});
    Cell(m, 0, 0).Godziny = 6;
    Cell(m, 2, 0).Godziny = 6;
    // Group 2 has 3 of its 6 hours placed, so its remainder is smaller than group 0's, and the
    // request of 5 is cut to 3 for both team members.
    Poloz(m, 2, 0, kBrakIndeksu, 0);
    Poloz(m, 2, 0, kBrakIndeksu, 1);
    Poloz(m, 2, 0, kBrakIndeksu, 2);
    m.Prog.UstawBlok(m, 0, 0, 0, 5);
    EXPECT_EQ(m.Prog.Blok(m, 0, 0, 0), 3);
    EXPECT_EQ(m.Prog.Blok(m, 2, 0, 0), 3);
    m.Prog.ZerujBlok(m, 3, 2, 0);
    // After ZerujBlok, group 0's block at position 0 is back to 1.
    EXPECT_EQ(m.Prog.Blok(m, 0, 0, 0), 1);
}

TEST(Prog, RoomAndDayLimitsForMembersWithoutHours)
{
    TModel m;
    Zbuduj(m, 5, 4, 1, 2, 1, 3);
    Zespol(m, 0, {0, 1});
    Cell(m, 0, 0).Godziny = 2;  // group 1 has no hours
    // Setting room and days skips group 1, the team member without hours.
    m.Prog.UstawSale(m, 0, 0, 2);
    m.Prog.UstawTermin(m, 0, 0, 1, 3);
    EXPECT_EQ(Cell(m, 0, 0).Sala, 2);
    EXPECT_EQ(Cell(m, 1, 0).Sala, kBrakIndeksu);
    EXPECT_EQ(Cell(m, 0, 0).PierwszyDzien, 1);
    EXPECT_EQ(Cell(m, 1, 0).PierwszyDzien, -1);
    Cell(m, 1, 0).Sala = 1;
    Cell(m, 1, 0).KoniecDnia = 4;
    // Clearing the room, and days with end -1, does reach group 1: its manual room 1 and end day 4
    // are cleared.
    m.Prog.UstawSale(m, 0, 0, kBrakIndeksu);
    m.Prog.UstawTermin(m, 0, 0, 2, -1);
    EXPECT_EQ(Cell(m, 1, 0).Sala, kBrakIndeksu);
    EXPECT_EQ(Cell(m, 1, 0).KoniecDnia, -1);
    EXPECT_EQ(Cell(m, 1, 0).PierwszyDzien, -1);
    EXPECT_EQ(Cell(m, 0, 0).PierwszyDzien, 2);
}

TEST(Prog, GroupWalkTakesTheTeamMemberWithTheMostHours)
{
    TModel m;
    Zbuduj(m, 1, 1, 0, 6, 1, 0);
    Zespol(m, 0, {1, 2});
    Zespol(m, 0, {4});
    Cell(m, 1, 0).Godziny = 2;
    Cell(m, 2, 0).Godziny = 3;
    auto lista = [&](bool zespolowo) {
        std::vector<int> w;
        // StartGrup returns how many groups the walk will visit: 6 one by one, or 5 when teams are
        // merged.
        EXPECT_EQ(m.Prog.StartGrup(m, 0, zespolowo), zespolowo ? 5 : 6);
        // NastepnaGrupa overwrites g and returns false when no group is left.
        for (int g = 0; m.Prog.NastepnaGrupa(g);)
            w.push_back(g);
        return w;
    };
    // In team mode, groups outside every team come first (0, 3, 5), then one group per team; group
    // 2, with 3 hours, stands for the team {1,2} over group 1 with 2.
    EXPECT_EQ(lista(true), (std::vector<int>{0, 3, 5, 2, 4}));
    EXPECT_EQ(lista(false), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // equal hours: the first member stays the representative
    Cell(m, 2, 0).Godziny = 2;
    EXPECT_EQ(lista(true), (std::vector<int>{0, 3, 5, 1, 4}));
    // a member naming no group (a damaged file) takes no part
    m.Przedmioty[0].Zespoly.Zespoly[1].Grupy = {4, 77};
    // The team {4, 77} still yields group 4; 77 is not a group and is ignored.
    EXPECT_EQ(lista(true), (std::vector<int>{0, 3, 5, 1, 4}));
}

TEST(Prog, DayLimits)
{
    struct Przypadek {
        int pierwszy, koniec;
        bool wynik;
    };
    const std::vector<Przypadek> przypadki = {{-1, 3, true}, {-1, 5, false}, {-1, -1, false},
                                              {1, -1, true}, {0, 0, false},  {0, 4, true}};
    TModel m;
    Zbuduj(m, 5, 1, 0, 1, 1, 0);
    for (const auto& p : przypadki) {
        Cell(m, 0, 0).PierwszyDzien = static_cast<short>(p.pierwszy);
        Cell(m, 0, 0).KoniecDnia = static_cast<short>(p.koniec);
        int a = 0, b = 0;
        // Both out-values always equal the stored limits; the result is true for (-1,3), (1,-1)
        // and (0,4), and false for (-1,-1), (-1,5) and (0,0).
        EXPECT_EQ(m.Prog.DajTermin(m, 0, 0, a, b), p.wynik) << p.pierwszy << " " << p.koniec;
        EXPECT_EQ(a, p.pierwszy);
        EXPECT_EQ(b, p.koniec);
    }
}

TEST(Prog, ListAndTeamCaptions)
{
    TModel m;
    Zbuduj(m, 1, 1, 9, 3, 1, 2);
    m.Nauczyciele[7].Imie = "dr";
    m.Nauczyciele[7].Nazwisko = "Nowak";
    m.Nauczyciele[8].Nazwisko = "Kowal";
    m.Opcje.ImiePrzedNazwiskiem = 1;
    // List kind 0 is teachers; the first name appears only with ImiePrzedNazwiskiem set, and here
    // only for a single name, since two teachers give surnames alone.
    EXPECT_EQ(m.Prog.OpisListy(m, {7}, 0, ", "), "dr Nowak");
    EXPECT_EQ(m.Prog.OpisListy(m, {7, 8}, 0, ", "), "Nowak, Kowal");
    m.Opcje.ImiePrzedNazwiskiem = 0;
    EXPECT_EQ(m.Prog.OpisListy(m, {7}, 0, ", "), "Nowak");
    EXPECT_EQ(m.Prog.OpisListy(m, {0, 2}, 1, "+"), "G0+G2");
    EXPECT_EQ(m.Prog.OpisListy(m, {0}, 2, "/"), "P0");
    // Kind 3 is rooms: kBrakIndeksu prints as "---" and a room beyond the list as " ? "; an
    // unknown kind prints the raw numbers.
    EXPECT_EQ(m.Prog.OpisListy(m, {1, kBrakIndeksu, 5}, 3, ","), "S1,---, ? ");
    EXPECT_EQ(m.Prog.OpisListy(m, {-3, 12}, 4, " "), "-3 12");

    Zespol(m, 0, {0, 2});
    EXPECT_EQ(m.Prog.OpisZespolu(m, {0, 2}, 0), "G0+G2");
    m.Przedmioty[0].Zespoly.Zespoly[0].Nazwa = "Wyklad";
    // OpisZespolu matches the groups regardless of their order, so {2, 0} finds the team {0, 2}
    // and shows its name.
    EXPECT_EQ(m.Prog.OpisZespolu(m, {2, 0}, 0), "Wyklad");
    // A group in no team is captioned by its own name.
    EXPECT_EQ(m.Prog.OpisZespolu(m, {1}, 0), "G1");
}

TEST(Prog, ChangingTheTeacherMovesPlacedLessons)
{
    TModel m;
    Zbuduj(m, 2, 3, 3, 2, 2, 0);
    Zespol(m, 0, {0, 1});
    for (int g = 0; g < 2; ++g) {
        Cell(m, g, 0).Godziny = 2;
        Cell(m, g, 0).Nauczyciel = 0;
    }
    Poloz(m, 0, 0, 0, 1);
    Poloz(m, 1, 0, 0, 1);
    Poloz(m, 0, 1, 0, 4);  // group 0 with teacher 0 in another subject
    // Teacher 2 gets a mark at slot 1, where the team's lessons sit, so it is rejected below.
    m.Nauczyciele[2].Dysp.UstawZnacznik(1, 1);

    EXPECT_TRUE(m.Prog.SprawdzNauczyciela(m, 1, 0, 0));
    EXPECT_FALSE(m.Prog.SprawdzNauczyciela(m, 2, 0, 0));  // banned there
    EXPECT_FALSE(m.Prog.SprawdzNauczyciela(m, kBrakIndeksu, 0, 0));
    EXPECT_FALSE(m.Prog.SprawdzNauczyciela(m, 55, 0, 0));  // names nobody
    EXPECT_TRUE(m.Prog.SprawdzNauczyciela(m, 0, 0, 0));    // the same teacher

    // The new teacher goes to both team members, and the lessons at slot 1 move from teacher 0 to
    // teacher 1, each with its group entry.
    m.Prog.UstawNauczyciela(m, 1, 0, 1);
    EXPECT_EQ(Cell(m, 0, 0).Nauczyciel, 1);
    EXPECT_EQ(Cell(m, 1, 0).Nauczyciel, 1);
    const TDysp& stary = m.Nauczyciele[0].Dysp;
    const TDysp& nowy = m.Nauczyciele[1].Dysp;
    EXPECT_FALSE(stary.Zajety(1));
    EXPECT_TRUE(stary.Zawiera(4, 0));
    ASSERT_EQ(nowy.IleWpisow(1), 2);
    EXPECT_TRUE(nowy.Zawiera(1, 0));
    EXPECT_TRUE(nowy.Zawiera(1, 1));

    // Giving the same teacher again returns at once and changes nothing.
    m.Prog.UstawNauczyciela(m, 0, 0, 1);
    EXPECT_EQ(nowy.IleWpisow(1), 2);
    // A stale teacher index in a cell is skipped, not indexed.
    Cell(m, 0, 1).Nauczyciel = 500;
    Cell(m, 0, 1).Godziny = 1;
    m.Prog.UstawNauczyciela(m, 0, 1, 2);
    EXPECT_EQ(Cell(m, 0, 1).Nauczyciel, 2);
}

TEST(Prog, CellTeacherGuardsItsIndices)
{
    TModel m;
    Zbuduj(m, 1, 3, 2, 1, 2, 0);
    Cell(m, 0, 1).Nauczyciel = 1;
    Cell(m, 0, 1).Godziny = 1;
    m.Oddzialy[0].Przedmioty.DodajWpis(0, 1);
    m.Oddzialy[0].Przedmioty.DodajWpis(1, kBrakIndeksu);
    m.Oddzialy[0].Przedmioty.DodajWpis(2, 40);  // a stale subject
    // NauczycielOczka takes the subject placed at a slot and returns the teacher in that subject's
    // cell; an empty slot, stale subject 40, slot 99 and group 1 of a one-group model all give
    // kBrakIndeksu.
    EXPECT_EQ(m.Prog.NauczycielOczka(m, 0, 0), 1);
    EXPECT_EQ(m.Prog.NauczycielOczka(m, 0, 1), kBrakIndeksu);
    EXPECT_EQ(m.Prog.NauczycielOczka(m, 0, 2), kBrakIndeksu);
    EXPECT_EQ(m.Prog.NauczycielOczka(m, 0, 99), kBrakIndeksu);
    EXPECT_EQ(m.Prog.NauczycielOczka(m, 1, 0), kBrakIndeksu);
}

TEST(Prog, TeamAgreementByMode)
{
    TModel m;
    Zbuduj(m, 1, 1, 2, 3, 1, 0);
    Zespol(m, 0, {0, 1, 2});
    Zespol(m, 0, {2});
    for (int g = 0; g < 3; ++g) {
        Cell(m, g, 0).Godziny = 2;
        Cell(m, g, 0).Nauczyciel = 1;
    }
    // With all members equal in hours, teacher and blocks, every mode from 0 to 3 agrees.
    for (int tryb = 0; tryb < 4; ++tryb)
        EXPECT_TRUE(m.Prog.ZgodnyZespol(m, 0, 0, tryb)) << tryb;
    EXPECT_TRUE(m.Prog.ZgodnyZespol(m, 0, 1, 0));  // one member
    EXPECT_TRUE(m.Prog.ZgodnyZespol(m, 0, 7, 0));  // no such team
    Cell(m, 2, 0).Bloki[3] = 2;
    // A differing block makes mode 1 fail.
    EXPECT_FALSE(m.Prog.ZgodnyZespol(m, 0, 0, 1));
    Cell(m, 1, 0).Nauczyciel = 0;
    // A differing teacher makes mode 2 fail, yet ZgodneZespoly still holds.
    EXPECT_FALSE(m.Prog.ZgodnyZespol(m, 0, 0, 2));
    EXPECT_TRUE(m.Prog.ZgodneZespoly(m, 0));
    Cell(m, 0, 0).Godziny = 0;  // the reference itself is checked in mode 3
    EXPECT_FALSE(m.Prog.ZgodnyZespol(m, 0, 0, 3));
    EXPECT_FALSE(m.Prog.ZgodnyZespol(m, 0, 0, 0));
    // Zero hours in the reference cell make modes 3 and 0 fail, and ZgodneZespoly fail as well.
    EXPECT_FALSE(m.Prog.ZgodneZespoly(m, 0));
}

TEST(Prog, CurriculumWalk)
{
    TModel m;
    Zbuduj(m, 1, 1, 3, 3, 2, 0);
    Cell(m, 2, 0) = TOczkoProg{1, {1, 1, 1, 1, 1, 1}, kBrakIndeksu, 2, -1, -1};
    Cell(m, 0, 1) = TOczkoProg{2, {1, 1, 1, 1, 1, 1}, kBrakIndeksu, 0, -1, -1};
    Cell(m, 1, 1) = TOczkoProg{1, {1, 1, 1, 1, 1, 1}, kBrakIndeksu, kBrakIndeksu, -1, -1};
    m.Prog.Start();
    std::vector<std::array<int, 3>> w;
    // Start must come before the walk; Nastepny fills teacher, group and subject and returns false
    // at the end.
    for (int n = 0, g = 0, p = 0; m.Prog.Nastepny(m, n, g, p);)
        w.push_back({n, g, p});
    // Only cells with hours come out, subject by subject and group by group; a cell without a
    // teacher yields kBrakIndeksu.
    EXPECT_EQ(w, (std::vector<std::array<int, 3>>{{2, 2, 0}, {0, 0, 1}, {kBrakIndeksu, 1, 1}}));
}

TEST(Prog, SumsAndOnePassCountsGiveTheSameResults)
{
    TModel m;
    Zbuduj(m, 5, 6, 7, 9, 6, 4);
    // A fixed seed makes the random model the same on every run.
    std::mt19937 los(7);
    auto r = [&](int n) { return static_cast<int>(los() % static_cast<unsigned>(n)); };
    for (int p = 0; p < 6; ++p) {
        for (int g = 0; g < 9; ++g) {
            // Roughly a third of cells are left empty; one teacher draw in eight is kBrakIndeksu.
            if (r(3) == 0)
                continue;
            Cell(m, g, p).Godziny = static_cast<std::uint8_t>(1 + r(5));
            Cell(m, g, p).Nauczyciel = static_cast<short>(r(8) == 0 ? kBrakIndeksu : r(7));
        }
        if (p % 2)
            Zespol(m, p, {static_cast<short>(r(9)), static_cast<short>(r(9)), static_cast<short>(r(9))});
    }
    for (int i = 0; i < 200; ++i) {
        const int g = r(9), s = r(m.Dni.IleMomentow);
        // One placement in seven carries kBrakIndeksu as its subject.
        const int p = r(7) == 0 ? kBrakIndeksu : r(6);
        m.Oddzialy[g].Przedmioty.DodajWpis(s, static_cast<short>(p));
    }
    // the shown range: days 1 to 3 of the list
    m.Dni.PierwszyWidocznyDzien = 1;
    m.Dni.OstatniWidocznyDzien = 3;
    // Przelicz must run after the visible range changes so that counts limited to visible days use
    // days 1 to 3.
    m.Dni.Przelicz();

    for (bool widoczne : {false, true}) {
        // PoliczUlozone counts every cell in one pass; each cell must match the per-cell Ulozone
        // for the same flag.
        const TUlozone u = TProg::PoliczUlozone(m, widoczne);
        int zajete = 0;
        for (int g = 0; g < 9; ++g) {
            zajete += m.Prog.ZajeteGrupy(m, g, widoczne);
            for (int p = 0; p < 6; ++p)
                ASSERT_EQ(u.Ile(g, p), m.Prog.Ulozone(m, g, p, widoczne)) << g << " " << p;
        }
        EXPECT_EQ(zajete, m.Prog.SumaZajetych(m, widoczne));
        for (bool zespolowo : {false, true}) {
            const auto godziny = m.Prog.GodzinyNauczycieli(m, zespolowo);
            const auto ulozone = m.Prog.UlozoneNauczycieli(m, zespolowo, u);
            ASSERT_EQ(godziny.size(), 7u);
            for (int n = 0; n < 7; ++n) {
                EXPECT_EQ(godziny[static_cast<std::size_t>(n)], m.Prog.GodzinyNauczyciela(m, n, zespolowo));
                EXPECT_EQ(ulozone[static_cast<std::size_t>(n)], m.Prog.UlozoneNauczyciela(m, n, zespolowo, widoczne));
                // The overload taking the counted TUlozone must agree with the one that recounts.
                EXPECT_EQ(m.Prog.UlozoneNauczyciela(m, n, zespolowo, u),
                          m.Prog.UlozoneNauczyciela(m, n, zespolowo, widoczne));
            }
        }
    }
    int suma = 0, wszystkie = 0;
    for (int g = 0; g < 9; ++g)
        suma += m.Prog.GodzinyGrupy(m, g);
    for (int n = 0; n < 7; ++n)
        wszystkie += m.Prog.WszystkieGodzinyNauczyciela(m, n);
    EXPECT_EQ(suma, m.Prog.SumaGodzin(m));
    EXPECT_LE(wszystkie, suma);  // cells without a teacher are not counted
}

TEST(Prog, LessonsOfADay)
{
    TModel m;
    // Zbuduj gives zero periods here; the days then get 3, 0 and 4 periods, so slots 0-2 fall on
    // day 0, none on day 1, and slots 3-6 on day 2.
    Zbuduj(m, 3, 0, 0, 1, 2, 0);
    m.Dni.Dni[0].Godziny.resize(3);
    m.Dni.Dni[2].Godziny.resize(4);
    m.Dni.Przelicz();
    for (auto& o : m.Oddzialy.Lista) {
        // The group timelines were sized by the old slot count of zero, so they must be resized
        // before lessons can be placed.
        o.Przedmioty.UstawRozmiar(m.Dni.IleMomentow);
        o.Sale.UstawRozmiar(m.Dni.IleMomentow);
    }
    Poloz(m, 0, 1, kBrakIndeksu, 0);
    Poloz(m, 0, 1, kBrakIndeksu, 3);
    Poloz(m, 0, 1, kBrakIndeksu, 3);
    Poloz(m, 0, 0, kBrakIndeksu, 6);
    EXPECT_EQ(m.Prog.IleWDniu(m, 0, 1, 0), 1);
    EXPECT_EQ(m.Prog.IleWDniu(m, 0, 1, 1), 0);
    // Two lessons sit at slot 3, both on day 2, so the count is 2; day 3 does not exist and gives
    // 0.
    EXPECT_EQ(m.Prog.IleWDniu(m, 0, 1, 2), 2);
    EXPECT_EQ(m.Prog.IleWDniu(m, 0, 0, 2), 1);
    EXPECT_EQ(m.Prog.IleWDniu(m, 0, 1, 3), 0);
    EXPECT_EQ(m.Prog.IleBlokow(m, 0, 0), 0);
}

TEST(Prog, ClearingThePlanTakesAnUndoStep)
{
    TModel m;
    Zbuduj(m, 1, 2, 1, 1, 1, 1);
    auto napelnij = [&] {
        Poloz(m, 0, 0, 0, 0, 0);
        m.Sale[0].Dysp.DodajWpis(0, 0);
        m.Nauczyciele[0].Dysp.UstawZnacznik(1, 1);
        m.Nauczyciele[0].Retusz.Ustaw("x", 0x00112233u, 1);
        m.Oddzialy[0].Retusz.Ustaw("y", 0x00112233u, 1);
        m.Sale[0].Retusz.Ustaw("z", 0x00112233u, 1);
        TUCharWektor miejsca{0};
        m.Oddzialy[0].Format.Ustaw(miejsca, 0);
    };
    int krokow = 0;
    napelnij();
    // With no KrokCofania hook set, the call still clears placed lessons from every timeline,
    // while marks, Retusz entries and Format stay.
    m.Prog.KasujPlan(m, true, false, false);  // no hook: nothing recorded, no failure
    EXPECT_FALSE(m.Oddzialy[0].Przedmioty.Zajety(0));
    EXPECT_FALSE(m.Oddzialy[0].Sale.Zajety(0));
    EXPECT_FALSE(m.Nauczyciele[0].Dysp.Zajety(0));
    EXPECT_FALSE(m.Sale[0].Dysp.Zajety(0));
    EXPECT_EQ(m.Nauczyciele[0].Dysp.Znacznik(1), 1);  // bans stay
    EXPECT_EQ(m.Nauczyciele[0].Retusz.Ile(), 1);
    EXPECT_EQ(m.Oddzialy[0].Format.Ile(), 1);

    m.Prog.KrokCofania = [&] { ++krokow; };
    // Once the hook is set, each call invokes it once; this call clears the Retusz entries of
    // teachers, groups and rooms.
    m.Prog.KasujPlan(m, false, true, false);
    EXPECT_EQ(krokow, 1);
    EXPECT_EQ(m.Nauczyciele[0].Retusz.Ile() + m.Oddzialy[0].Retusz.Ile() + m.Sale[0].Retusz.Ile(), 0);
    EXPECT_EQ(m.Oddzialy[0].Format.Ile(), 1);
    m.Prog.KasujPlan(m, false, false, true);
    EXPECT_EQ(m.Oddzialy[0].Format.Ile(), 0);
    EXPECT_EQ(krokow, 2);
}

TEST(Prog, SettingMarks)
{
    TModel m;
    Zbuduj(m, 1, 3, 1, 1, 1, 1);
    m.Opcje.WersjaWpisu = 7;
    // Every slot of every timeline is stamped with Opcje.WersjaWpisu.
    m.Prog.UstawZnaczniki(m);
    EXPECT_FALSE(m.Prog.Zmieniony);  // the options window marks the plan
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(m.Nauczyciele[0].Dysp.Wersja(s), 7);
        EXPECT_EQ(m.Oddzialy[0].Przedmioty.Wersja(s), 7);
        EXPECT_EQ(m.Oddzialy[0].Sale.Wersja(s), 7);
        EXPECT_EQ(m.Sale[0].Dysp.Wersja(s), 7);
    }
}

TEST(Prog, QueriesAboutMissingElementsGiveAnEmptyCell)
{
    TModel m;
    Zbuduj(m, 1, 1, 1, 2, 1, 0);
    // The row is cut to one cell, so group 1 has no cell and its queries must read as an empty
    // cell.
    m.Przedmioty[0].Program.Oczka.UstawRozmiar(1);  // a row shorter than the groups (valid in files)
    EXPECT_EQ(m.Prog.Godziny(m, 1, 0), 0);
    EXPECT_EQ(m.Prog.Nauczyciel(m, 1, 0), kBrakIndeksu);
    EXPECT_EQ(m.Prog.Sala(m, 0, 9), kBrakIndeksu);
    // For a subject that does not exist, Blok gives 1, the value of an empty block.
    EXPECT_EQ(m.Prog.Blok(m, 0, 9, 2), 1);
    // Setting hours for a group past the row's end grows the row to 2 cells.
    m.Prog.UstawGodziny(m, 1, 0, 3);  // the row grows to reach the group
    EXPECT_EQ(m.Prog.Godziny(m, 1, 0), 3);
    EXPECT_EQ(m.Przedmioty[0].Program.Ile(), 2);
    // A group or subject that does not exist is ignored, and the row keeps 2 cells.
    m.Prog.UstawGodziny(m, 5, 0, 3);  // no such group: nothing
    m.Prog.UstawGodziny(m, 0, 4, 3);  // no such subject: nothing
    EXPECT_EQ(m.Przedmioty[0].Program.Ile(), 2);
}
