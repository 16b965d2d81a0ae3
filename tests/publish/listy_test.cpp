/*
 * Tests the publishing panels over a small school: free rooms at a slot, progress of entering
 * hours per teacher and group, the info panel's lines and placement, and the editor of one cell's
 * entries. Each test builds a Szkola whose curriculum comes from Lekcja and whose timetable
 * entries come from Wpisz, then a panel over its model. Pokaz, Buduj or UstawWiersze sizes a
 * TCellEdiModel grid, and cells are read back through Oczko into a TTekstOczka. The editing panel
 * changes the model's entry lists directly, and the tests read those lists back.
 */
#include "cells/oczkoplanu.h"
#include "publish/infopanel.h"
#include "publish/wolnesale.h"
#include "publish/wpisyoczka.h"
#include "publish/zaawansowanie.h"
#include "tests/publish/szkola.h"

#include <gtest/gtest.h>

using namespace Publikacja;
using Celledi::TCellEdiModel;

namespace {

// The cell starts with colour 0xABCDEF, so a test can tell whether Oczko set a colour or left the
// grid's.
QString Tekst(const TWolneSale& w, int x, int y, TColor* kolor = nullptr)
{
    TTekstOczka a(0xABCDEF, 0, 0);
    w.Oczko(x, y, a);
    if (kolor)
        *kolor = a.Podoczka[0].Kolor;
    return a.DajTekst(0);
}

}  // namespace

// ---- free rooms -----------------------------------------------------------------------------

TEST(WolneSale, WhatEveryRoomDoesAtTheSlot)
{
    Szkola s(1, 2, 2, 3, 3, 4);
    s.m.Dni.Dni[0].Godziny[0].Etykieta = "8.00";
    // Lekcja takes group, subject, hours and teacher: here G0 has S0 for one hour with T2.
    s.Lekcja(0, 0, 1, 2);
    s.Lekcja(0, 2, 1, 1);
    s.Lekcja(1, 1, 1, 0);
    s.Wpisz(0, 0, 2, 1);  // G0 has two lessons: S2 in R1, S0 in R0
    s.Wpisz(0, 0, 0, 0);
    s.Wpisz(0, 1, 1, 3);  // G1: S1 in R3
    // Bans R2 at slot 0, as its "Zakaz" row below shows.
    s.m.Sale[2].Dysp.UstawZnacznik(0, 1);
    TWolneSale w(s.m);
    TCellEdiModel g;
    w.UstawDomyslne(g);
    w.Pokaz(g, 0);
    // One row per room, R0 to R3.
    EXPECT_EQ(g.Ily(), 4);
    EXPECT_EQ(w.IleWolnych(), 0);
    // No room is free: R0 and R1 hold G0, R3 holds G1 and R2 is banned, and none free gives the
    // red panel.
    EXPECT_EQ(w.Podpis(), "Pon, 8.00, wolnych: 0");
    EXPECT_EQ(w.KolorPanelu(), kKolorCzerwony);

    // The row of R0 names the subject whose room entry is R0, and its teacher.
    TColor kolor = 0;
    EXPECT_EQ(Tekst(w, 0, 0), "R0");
    EXPECT_EQ(Tekst(w, 1, 0, &kolor), "G0");
    // The occupied group cell gets 0x000000FF, red in TColor's byte order.
    EXPECT_EQ(kolor, 0x000000FFu);
    EXPECT_EQ(Tekst(w, 2, 0), "T2");
    EXPECT_EQ(Tekst(w, 3, 0), "S0");
    EXPECT_EQ(Tekst(w, 3, 1), "S2");
    // A banned room without entries: "Zakaz", fuchsia, not free.
    EXPECT_EQ(Tekst(w, 1, 2, &kolor), "Zakaz");
    EXPECT_EQ(kolor, 0x00FF00FFu);
    EXPECT_EQ(Tekst(w, 2, 2), ".....");
    EXPECT_EQ(Tekst(w, 3, 2), ".....");

    // Free R3 at slot 1: the grid's colour, dotted cells, the panel blue.
    s.m.Sale[2].Dysp.UstawZnacznik(1, 1);
    w.Pokaz(g, 1);
    // Nothing is entered at slot 1, so R0, R1 and R3 are free, while R2, now banned at slot 1, is
    // not.
    EXPECT_EQ(w.IleWolnych(), 3);
    EXPECT_EQ(w.KolorPanelu(), kKolorNiebieski);
    EXPECT_EQ(Tekst(w, 1, 0, &kolor), ".....");
    EXPECT_EQ(kolor, 0xABCDEFu);
    // A column past the last gives empty text.
    EXPECT_EQ(Tekst(w, 9, 0), "");
    TTekstOczka h;
    w.Naglowek(1, h);
    EXPECT_EQ(h.DajTekst(0), "Grupa studencka");
}

TEST(WolneSale, SortingByIndicesWithNoneFirstAndTiesByRoom)
{
    Szkola s(1, 1, 2, 3, 2, 4);
    s.Lekcja(0, 0, 1, 2);
    s.Lekcja(1, 1, 1, 0);
    s.Wpisz(0, 0, 0, 0);  // R0: G0, T2
    s.Wpisz(0, 1, 1, 1);  // R1: G1, T0
    s.m.Sale[3].Dysp.UstawZnacznik(0, 1);
    TWolneSale w(s.m);
    TCellEdiModel g;
    w.Pokaz(g, 0);
    auto sale = [&] {
        std::vector<short> v;
        for (const auto& r : w.Wiersze())
            v.push_back(r.Sala);
        return v;
    };
    // Before any sorting the rows follow room order.
    EXPECT_EQ(sale(), (std::vector<short>{0, 1, 2, 3}));
    for (int i = 0; i < 2; ++i) {  // the same result when clicked twice
        w.Sortuj(2);
        // By teacher, rooms with none come first, R2 then R3 by room, followed by T0's R1 and T2's
        // R0; a second click does not reverse the order.
        EXPECT_EQ(sale(), (std::vector<short>{2, 3, 1, 0}));
    }
    w.Pokaz(g, 0);  // the column stays for the next showing
    EXPECT_EQ(w.KolumnaSortowania(), 2);
    EXPECT_EQ(sale(), (std::vector<short>{2, 3, 1, 0}));
    w.Sortuj(1);
    // By group: no group first, then G0 in R0 and G1 in R1.
    EXPECT_EQ(sale(), (std::vector<short>{2, 3, 0, 1}));
    ASSERT_NE(w.Wiersz(2), nullptr);
    // Wiersz counts rows in shown order: row 2 is now R0, taught by T2, and row 4 is past the four
    // rooms.
    EXPECT_EQ(w.Wiersz(2)->Nauczyciel, 2);
    EXPECT_EQ(w.Wiersz(4), nullptr);
}

TEST(WolneSale, NoRoomsOrNoSuchSlotMeansNoFreeRoom)
{
    Szkola bezSal(1, 2, 1, 1, 1, 0);
    TWolneSale w(bezSal.m);
    TCellEdiModel g;
    w.Pokaz(g, 0);
    // With no rooms the caption still counts zero and the panel is red.
    EXPECT_TRUE(w.Podpis().endsWith(", wolnych: 0"));
    EXPECT_EQ(w.KolorPanelu(), kKolorCzerwony);
    EXPECT_EQ(Tekst(w, 0, 0), "");

    Szkola pusty(0, 0, 1, 1, 1, 2);
    TWolneSale v(pusty.m);
    v.Pokaz(g, 0);
    // With no days the caption drops the day and label for "Wolne sale".
    EXPECT_EQ(v.Podpis(), "Wolne sale, wolnych: 0");
    Szkola s(1, 2, 1, 1, 1, 2);
    TWolneSale u(s.m);
    // Slot 7 is past the two slots: the same fallback caption and no rows.
    u.Pokaz(g, 7);
    EXPECT_EQ(u.Podpis(), "Wolne sale, wolnych: 0");
    EXPECT_TRUE(u.Wiersze().empty());
}

// ---- progress of work ---------------------------------------------------------------------

TEST(Zaawansowanie, TeamsCountedOnceOrPerGroupAndFiltersMapRowsToPeople)
{
    Szkola s(1, 6, 3, 2, 2, 0);
    // Groups 0, 1 and 2 share subject 0 as a team, so T1's two hours for it serve all three at
    // once.
    s.in.Zespol(0, {0, 1, 2});
    s.Lekcja(0, 0, 2, 1);  // the team of three: T1, 2 h each
    s.Lekcja(0, 1, 1, 0);  // G0 S1: T0, 1 h
    s.Wpisz(0, 0, 1);      // T0 complete
    for (int g = 0; g < 3; ++g)
        s.Wpisz(1, g, 0);  // one of the team's two hours
    s.m.Dni.PierwszyWidocznyDzien = 0;
    s.m.Dni.OstatniWidocznyDzien = 0;
    s.m.Dni.Przelicz();

    TZaawansowanie z(s.m);
    z.Buduj();
    ASSERT_EQ(z.Wiersze(true).size(), 2u);
    // A row holds the person, hours due, hours entered and hours entered in the period; counted as
    // a team, T1 owes 2 and has 1.
    EXPECT_EQ(z.Wiersze(true)[1], (TOpis{1, 2, 1, 1}));
    EXPECT_EQ(z.Wiersze(true)[0], (TOpis{0, 1, 1, 1}));
    EXPECT_EQ(z.Wiersze(false)[0], (TOpis{0, 3, 2, 2}));
    const auto etykiety = z.Etykiety();
    // The labels sum the groups: 3 for G0 and 2 each for G1 and G2 make 7; 2 + 1 + 1 entered make
    // 4; 7 - 4 = 3 are left.
    EXPECT_EQ(etykiety[0], "Razem: 7");
    EXPECT_EQ(etykiety[1], "Wpisano: 4");
    EXPECT_EQ(etykiety[2], "W okresie edycyjnym: 4");
    EXPECT_EQ(etykiety[3], "Do wpisania: 3");

    z.Zespolowo = false;
    z.Buduj();
    // Per group, T1 owes 2 for each of the three groups, 6, with 3 entered.
    EXPECT_EQ(z.Wiersze(true)[1], (TOpis{1, 6, 3, 3}));
    EXPECT_EQ(z.Wiersze(false)[0], (TOpis{0, 3, 2, 2}));

    // "Z brakami": the only row is teacher 1.
    z.Filtr = TZaawansowanie::kZBrakami;
    // T0 is complete, so only T1 has gaps; Osoba past the rows gives -1.
    z.Buduj();
    ASSERT_EQ(z.Wiersze(true).size(), 1u);
    EXPECT_EQ(z.Osoba(true, 0), 1);
    EXPECT_EQ(z.Osoba(true, 1), -1);
    z.Filtr = TZaawansowanie::kZrealizowani;
    z.Buduj();
    EXPECT_EQ(z.Osoba(true, 0), 0);
    // No group has all its hours: G0 has 2 of 3, G1 and G2 1 of 2.
    EXPECT_TRUE(z.Wiersze(false).empty());
    TCellEdiModel g;
    z.UstawWiersze(g, false);
    // An empty list still gives the grid one row, whose cells show the placeholder.
    EXPECT_EQ(g.Ily(), 1);
    TTekstOczka pusta;
    z.Oczko(false, 2, 0, pusta);
    EXPECT_EQ(pusta.DajTekst(0), ".....");
}

TEST(Zaawansowanie, CellsNumbersAndTheColourOfCompleteRows)
{
    Szkola s(1, 4, 1, 1, 1, 0);
    s.Lekcja(0, 0, 1, 0);
    s.Wpisz(0, 0, 0);
    s.m.Opcje.ImiePrzedNazwiskiem = 0;
    TZaawansowanie z(s.m);
    z.Buduj();
    struct Przypadek {
        int x;
        const char* tekst;
    } przypadki[] = {{0, "T0"}, {1, "1"}, {2, "1"}, {3, "1"}, {4, ""}};
    // Column 0 is the name, 1 to 3 the hours due, entered and in the period, 4 is past the last;
    // every cell of a complete row gets 0x00FFFF00.
    for (const auto& c : przypadki) {
        TTekstOczka a;
        z.Oczko(true, c.x, 0, a);
        EXPECT_EQ(a.DajTekst(0), c.tekst) << c.x;
        EXPECT_EQ(a.Podoczka[0].Kolor, 0x00FFFF00u);
    }
    EXPECT_EQ(z.Schowek(false, 0, 0), "G0");
    TTekstOczka n;
    z.Naglowek(false, 3, n);
    // A header's two lines are joined by a lone "\r".
    EXPECT_EQ(n.DajTekst(0), "W okresie\redycyjnym");
    z.Naglowek(true, 0, n);
    EXPECT_EQ(n.DajTekst(0), "Nauczyciel");
}

// ---- info panel ---------------------------------------------------------------------------

TEST(InfoPanel, TheCellsSlotGroupSubjectsAndTeachers)
{
    Szkola s(1, 4, 1, 2, 3, 1);
    s.m.Dni.Dni[0].Godziny[1].Etykieta = "9.00";
    s.m.Opcje.ImiePrzedNazwiskiem = 0;
    s.Lekcja(0, 0, 2, 1);
    s.Lekcja(0, 1, 1, 1);
    s.Lekcja(0, 2, 3, 0);
    // Subjects S0, S0, S1, S2 taught by T1, T1, T1, T0: S0 once; T1 goes
    // with S0, where it first appears, T0 with S2.
    s.Wpisz(1, 0, 0);
    s.Wpisz(1, 0, 0);
    s.Wpisz(1, 0, 1, 0);
    s.Wpisz(1, 0, 2);
    s.Wpisz(3, 0, 2);
    // For G0 at slot 1: the slot counted from 1 with day and label, then the group, its subjects
    // and its teachers, each with hours due and, in brackets, hours entered; G0 owes 2 + 1 + 3 = 6
    // and has 4 entries here plus 1 at slot 3.
    const QStringList l = TekstInfoPanelu(s.m, 0, 1);
    const QStringList oczekiwane{"2. Pon, 9.00", "G0, 6 (5)", "S0, 2 (2)", "S1, 1 (1)",
                                 "S2, 3 (2)",    "T1, 2 (2)", "T0, 3 (2)"};
    EXPECT_EQ(l, oczekiwane);
    // Group 3 does not exist and slot 40 is past the four, so both give no lines; an empty slot
    // gives only the slot line and the group line.
    EXPECT_TRUE(TekstInfoPanelu(s.m, 3, 1).isEmpty());
    EXPECT_TRUE(TekstInfoPanelu(s.m, 0, 40).isEmpty());
    EXPECT_EQ(TekstInfoPanelu(s.m, 0, 0).size(), 2);
}

TEST(InfoPanel, PlacementAndTheStoredRetouch)
{
    // Panel 208 by 127 over the grid: its bottom-right lands at 299,399, one pixel above and left
    // of the point 300,400; a panel whose left edge, 700, is right of the grid's right edge, 600,
    // keeps its place.
    const Celledi::TProstokat siatka{100, 100, 600, 500};
    // Over the grid: bottom-right corner just above and left of the cell.
    EXPECT_EQ(PolozenieInfoPanelu({150, 150, 358, 277}, siatka, {300, 400}), (TPunkt{91, 272}));
    // Away from the grid: stays.
    EXPECT_EQ(PolozenieInfoPanelu({700, 10, 908, 137}, siatka, {300, 400}), (TPunkt{700, 10}));

    Szkola s;
    s.m.Oddzialy[1].Retusz.Ustaw("Praktyki", 0x123456, 2);
    std::string t = "S0";
    TColor k = kKolorRetuszu;
    // The group's retouch at slot 2 fills both text and colour and returns true.
    EXPECT_TRUE(RetuszDoEdycji(s.m, kGrupa, 1, 2, t, k));
    EXPECT_EQ(t, "Praktyki");
    EXPECT_EQ(k, 0x123456u);
    t = "S0";
    // No retouch for teacher 1, and room 9 does not exist: both give false and leave the text as
    // it was.
    EXPECT_FALSE(RetuszDoEdycji(s.m, kNauczyciel, 1, 2, t, k));
    EXPECT_FALSE(RetuszDoEdycji(s.m, kSala, 9, 2, t, k));
    EXPECT_EQ(t, "S0");
}

// ---- cell entries -------------------------------------------------------------------------

namespace {

// G0 at slot 0: S0, S1, S2 (teachers T0, T1, T2) in R0, -, R1, with an
// empty sub-cell after the first entry.
struct Oczko : Szkola {
    Oczko() : Szkola(1, 4, 2, 3, 3, 2)
    {
        // Groups 0 and 1 share subject 2 as a team, shown as "G0+G1".
        in.Zespol(2, {0, 1});
        Lekcja(0, 0, 2, 0);
        Lekcja(0, 1, 2, 1);
        Lekcja(0, 2, 2, 2);
        Wpisz(0, 0, 0, 0);
        Wpisz(0, 0, 1);
        Wpisz(0, 0, 2, 1);
        // The layout vector puts an empty sub-cell after the first entry.
        m.Oddzialy[0].Format.Ustaw(TUCharWektor{1}, 0);
        m.Opcje.ImiePrzedNazwiskiem = 0;
    }
    std::vector<short> Przedmioty() const
    {
        const auto w = m.Oddzialy[0].Przedmioty.Wpisy(0);
        return {w.begin(), w.end()};
    }
    std::vector<short> Sale() const
    {
        const auto w = m.Oddzialy[0].Sale.Wpisy(0);
        return {w.begin(), w.end()};
    }
};

std::vector<int> Uklad(const TWpisyOczka& w) { return {w.Uklad().begin(), w.Uklad().end()}; }

QString Tekst(const TWpisyOczka& w, int x, int y)
{
    TTekstOczka a;
    w.Oczko(x, y, a);
    return a.DajTekst(0);
}

}  // namespace

TEST(WpisyOczka, RowsFollowTheLayoutWithTeachersRoomsAndTeams)
{
    Oczko o;
    TWpisyOczka w(o.m, o.p);
    TCellEdiModel g;
    w.UstawDomyslne(g);
    w.Pokaz(g, 0, 0);
    // The layout lists entry indices in shown order, with 251 where the empty sub-cell stands.
    EXPECT_EQ(Uklad(w), (std::vector<int>{0, 251, 1, 2}));
    EXPECT_EQ(g.Ily(), 4);
    // The slot has no label, hence nothing between the two commas.
    EXPECT_EQ(w.Podpis(), "Pon, , G0");
    EXPECT_EQ(Tekst(w, 0, 0), "S0");
    EXPECT_EQ(Tekst(w, 1, 0), "T0");
    EXPECT_EQ(Tekst(w, 2, 0), "R0");
    // Columns are subject, teacher, room and team; S0 has no team and S1 no room, so those cells
    // are empty.
    EXPECT_EQ(Tekst(w, 3, 0), "");
    EXPECT_EQ(Tekst(w, 0, 1), "");
    EXPECT_EQ(Tekst(w, 2, 2), "");
    EXPECT_EQ(Tekst(w, 3, 3), "G0+G1");
    // No retouch, so the first row has no markers.
    EXPECT_TRUE(w.Znaczniki(0, 0, 0, 0, 100, 14).empty());
    TTekstOczka h;
    w.Naglowek(3, h);
    EXPECT_EQ(h.DajTekst(0), U("Zespół"));

    // An empty cell: one dotted row; an empty sub-cell added to it shows in
    // the editor's cell.
    w.Pokaz(g, 2, 0);
    EXPECT_EQ(g.Ily(), 1);
    EXPECT_EQ(Tekst(w, 2, 0), ".....");
    w.DodajPuste(0);
    EXPECT_EQ(Uklad(w), std::vector<int>{251});
    TTekstOczka a(0xABCDEF, 0, 0);
    a.UstawTekst(0, "x");
    // WypelnijOczko fills G0's cell at slot 2 afresh: the "x" is replaced by one sub-cell with
    // empty text.
    WypelnijOczko(o.m, o.p, {}, a, 0, 2);
    EXPECT_EQ(a.IlePodoczek(), 1);
    EXPECT_TRUE(a.DajTekst(0).isEmpty());
}

TEST(WpisyOczka, DeletingTheFirstOfThreeRenumbersTheRestAndKeepsTheEmptySubCell)
{
    Oczko o;
    TWpisyOczka w(o.m, o.p);
    TCellEdiModel g;
    w.Pokaz(g, 0, 0);
    o.m.Prog.Zmieniony = false;
    // Deleting entry 0 returns 1, takes its subject and room out of the lists and its teacher's
    // entry at the slot, and renumbers the layout so the empty sub-cell leads.
    EXPECT_EQ(w.Skasuj(0), 1);
    EXPECT_EQ(Uklad(w), (std::vector<int>{251, 0, 1}));
    EXPECT_EQ(o.Przedmioty(), (std::vector<short>{1, 2}));
    EXPECT_EQ(o.Sale(), (std::vector<short>{kBrakIndeksu, 1}));
    EXPECT_EQ(o.m.Nauczyciele[0].Dysp.IleWpisow(0), 0);
    // the window marks the plan; the edit leaves the flag alone
    EXPECT_FALSE(o.m.Prog.Zmieniony);
    // Deleting the empty sub-cell changes only the format.
    EXPECT_EQ(w.Skasuj(0), kBezSilnika);
    EXPECT_EQ(Uklad(w), (std::vector<int>{0, 1}));
    EXPECT_EQ(o.Przedmioty(), (std::vector<short>{1, 2}));
    // A row past the end changes nothing and also returns kBezSilnika.
    EXPECT_EQ(w.Skasuj(5), kBezSilnika);
}

TEST(WpisyOczka, ADragSwapsTwoRowsAndTheirEntries)
{
    Oczko o;
    // No empty sub-cell here, so rows and entries match one to one.
    o.m.Oddzialy[0].Format.Ustaw(TUCharWektor{}, 0);
    TWpisyOczka w(o.m, o.p);
    TCellEdiModel g;
    w.Pokaz(g, 0, 0);
    // Rows 0 and 2 swap their subjects and rooms together, and the layout stays 0, 1, 2.
    EXPECT_TRUE(w.Przeciagnij(0, 2));
    EXPECT_EQ(o.Przedmioty(), (std::vector<short>{2, 1, 0}));
    EXPECT_EQ(o.Sale(), (std::vector<short>{1, kBrakIndeksu, 0}));
    EXPECT_EQ(Uklad(w), (std::vector<int>{0, 1, 2}));
    // Row 3 does not exist, so nothing moves.
    EXPECT_FALSE(w.Przeciagnij(0, 3));
    // An empty sub-cell moves with its row.
    w.DodajPuste(9);
    // Position 9 is past the end, so the empty sub-cell is added last.
    EXPECT_EQ(Uklad(w), (std::vector<int>{0, 1, 2, 251}));
    EXPECT_TRUE(w.Przeciagnij(3, 0));
    EXPECT_EQ(Uklad(w), (std::vector<int>{251, 0, 1, 2}));
    // Swapping row 3 with row 0 gives empty, S1, S0, S2, so the entries read 1, 0, 2.
    EXPECT_EQ(o.Przedmioty(), (std::vector<short>{1, 0, 2}));
}

TEST(WpisyOczka, TheEngineAddsAnEntryOrARoomAndARetouchShowsOnEntryRows)
{
    Szkola s(1, 4, 1, 1, 1, 2);
    s.Lekcja(0, 0, 2, 0);
    TWpisyOczka v(s.m, s.p);
    TCellEdiModel g;
    v.Pokaz(g, 1, 0);
    // At the empty slot 1, adding returns 1 and puts one entry into G0's list.
    EXPECT_EQ(v.DodajNaKoncu(), 1);
    EXPECT_EQ(s.m.Oddzialy[0].Przedmioty.IleWpisow(1), 1);
    EXPECT_EQ(v.Uklad().size(), 1u);
    // Room 5 does not exist among the two rooms, and the call returns kBezSilnika.
    EXPECT_EQ(v.ZmienSale(5), kBezSilnika);

    Oczko o;
    TWpisyOczka w(o.m, o.p);

    // A retouch of G0 at slot 0.
    o.m.Oddzialy[0].Retusz.Ustaw("Zjazd", kKolorRetuszu, 0);
    w.Pokaz(g, 0, 0);
    EXPECT_TRUE(w.Retusz());
    // Row 0 holds an entry and gets retouch markers; row 1, the empty sub-cell, gets none.
    EXPECT_FALSE(w.Znaczniki(0, 0, 0, 0, 100, 14).empty());
    EXPECT_TRUE(w.Znaczniki(1, 0, 0, 0, 100, 14).empty());
}
