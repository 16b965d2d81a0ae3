/*
 * Tests the micro-plan window of one teacher, group or room, and the finishing view, against a
 * small three-day school. The tests cover how Pokaz lays days out as grid columns and maps cells
 * back to slots, what Oczko and the headers print, and how the lock, bans, retouches and jumps act
 * on the shared model. Each test builds a fresh Tydzien and constructs a TMikroplan on its model
 * and plan. Most tests then call Pokaz on a TCellEdiModel before querying cells, because that call
 * binds the window to an entity and lays out the grid.
 */
#include "publish/mikroplan.h"
#include "tests/publish/szkola.h"

#include <gtest/gtest.h>

using namespace Publikacja;
using Celledi::TCellEdiModel;
using TR = TMikroplan::TRodzaj;

namespace {

// Three days of 4, 2 and 3 periods; g0 has S0 (T0) at slot 1 in R0 and S1
// (T1) at slot 4.
struct Tydzien : Szkola {
    // The days are reshaped first, and Przelicz runs before the per-slot arrays of groups,
    // teachers and rooms are resized to the new slot count. Lessons are placed only after that
    // resize. Slots run day after day: day 0 is slots 0..3, day 1 is slots 4..5 and day 2 is slots
    // 6..8.
    Tydzien()
    {
        m.Dni.Dni[1].Godziny.resize(2);
        m.Dni.Dni[2].Godziny.resize(3);
        m.Dni.Dni[0].Godziny[0].Etykieta = "8.00";
        m.Dni.Dni[1].Godziny[1].Etykieta = "9.00";
        m.Dni.Przelicz();
        for (auto& o : m.Oddzialy.Lista) {
            o.Przedmioty.UstawRozmiar(m.Dni.IleMomentow);
            o.Sale.UstawRozmiar(m.Dni.IleMomentow);
        }
        for (auto& n : m.Nauczyciele.Lista)
            n.Dysp.UstawRozmiar(m.Dni.IleMomentow);
        for (auto& r : m.Sale.Lista)
            r.Dysp.UstawRozmiar(m.Dni.IleMomentow);
        Lekcja(0, 0, 2, 0);
        Lekcja(0, 1, 1, 1);
        Wpisz(1, 0, 0, 0);
        Wpisz(4, 0, 1);
        m.Opcje.ImiePrzedNazwiskiem = 0;
    }
};

// True when some filled shape in z uses the given brush; an outline of the same colour does not
// count.
bool Ma(const std::vector<TKsztalt>& z, TColor pedzel)
{
    for (const auto& k : z)
        if (k.wypelniony && k.pedzel == pedzel)
            return true;
    return false;
}

// Reads cell (x, y) through Oczko and returns only the first sub-cell's text, so multi-line
// contents come back joined by "\r\n".
QString Tekst(const TMikroplan& mp, int x, int y)
{
    TTekstOczka a;
    mp.Oczko(x, y, a);
    return a.DajTekst(0);
}

}  // namespace

TEST(Mikroplan, OwnHoursPerDayGiveLabelAndPlanColumnsPerDay)
{
    Tydzien t;
    t.m.Dni.WlasneGodzinyDnia = true;
    // With own hours per day, each day takes two columns, its labels and then its plan, so 3 days
    // give Ilx 6. The rows are the longest day's 4 periods, and slot 4 (day 1, period 0) puts the
    // cursor at column 3, row 0.
    TMikroplan mp(t.m, t.p, TR::Grupa);
    TCellEdiModel g;
    mp.UstawDomyslne(g);
    mp.Pokaz(g, 0, 4);  // slot 4: day 1, period 0
    EXPECT_EQ(g.Ilx(), 6);
    EXPECT_EQ(g.Ily(), 4);
    EXPECT_EQ(g.Kurx(), 3);
    EXPECT_EQ(g.Kury(), 0);
    EXPECT_EQ(g.SzerIo(0), 70);
    EXPECT_EQ(g.WysIo(0), 13);

    EXPECT_EQ(Tekst(mp, 2, 1), "9.00");  // label column of day 1
    EXPECT_EQ(Tekst(mp, 3, 0), "S1\r\nT1");
    EXPECT_EQ(Tekst(mp, 2, 2), ".....");  // day 1 has no third period
    EXPECT_EQ(Tekst(mp, 3, 2), ".....");
    EXPECT_EQ(Tekst(mp, 1, 1), "S0\r\nT0\r\nR0");
    // Column 2 is day 1's label column, so it maps to no slot (-1). Column 5 row 2 is day 2 period
    // 2, which is 4 + 2 + 2 = slot 8.
    EXPECT_EQ(mp.Moment(2, 0), -1);
    EXPECT_EQ(mp.Moment(5, 2), 8);

    TTekstOczka n;
    mp.NaglowekKolumny(3, n);
    EXPECT_EQ(n.DajTekst(0), "Wtorek");
    TTekstOczka l;
    mp.NaglowekKolumny(2, l);
    EXPECT_TRUE(l.DajTekst(0).isEmpty());
    EXPECT_EQ(l.Podoczka[0].Kolor, t.m.Dni.Dni[1].Kolor);
    TTekstOczka w;
    mp.NaglowekWiersza(1, w);
    EXPECT_EQ(w.DajTekst(0), "2");

    // One column per day otherwise, the longest day's labels in the row headers.
    t.m.Dni.WlasneGodzinyDnia = false;
    // The layout is recomputed only by this call: after the flag changes, Ilx falls to 3 and slot
    // 4 moves the cursor to column 1.
    mp.Pokaz(g, 0, 4);
    EXPECT_EQ(g.Ilx(), 3);
    EXPECT_EQ(g.Kurx(), 1);
    TTekstOczka w2;
    mp.NaglowekWiersza(0, w2);
    EXPECT_EQ(w2.DajTekst(0), "1.\r\n8.00");
    EXPECT_EQ(Tekst(mp, 1, 3), ".....");
    // A slot the week does not have leaves the cursor.
    mp.Pokaz(g, 0, 10000);
    // Slot 10000 is past the week's last slot, so Kurx stays where the previous Pokaz put it.
    EXPECT_EQ(g.Kurx(), 1);
}

TEST(Mikroplan, TheLockKeepsTheResourceAsEachWindowAllows)
{
    Tydzien t;
    TCellEdiModel g;
    struct Przypadek {
        TR rodzaj;
        int pierwszy, potem;
        bool zablokuj;
        int wynik;
    } przypadki[] = {
        {TR::Nauczyciel, 1, 2, false, 2},
        {TR::Nauczyciel, 1, 2, true, 1},
        {TR::Nauczyciel, 1, kBrakIndeksu, true, 1},  // kept even when asked for none
        {TR::Nauczyciel, 1, kBrakIndeksu, false, kBrakIndeksu},
        {TR::Sala, 0, kBrakIndeksu, true, 0},
        {TR::Grupa, 0, 2, true, 0},
        {TR::Grupa, 0, 7, true, kBrakIndeksu},  // no such group: let go
        {TR::Grupa, 0, 2, false, 2},
    };
    // Each case shows entity pierwszy, sets the lock, then asks for potem. Unlocked, the window
    // follows the request, even to kBrakIndeksu. Locked, it keeps the first entity, except when
    // the requested group does not exist (7), where it unbinds.
    for (const auto& c : przypadki) {
        TMikroplan mp(t.m, t.p, c.rodzaj);
        mp.Pokaz(g, c.pierwszy, 0);
        mp.Zablokuj = c.zablokuj;
        mp.Pokaz(g, c.potem, 0);
        EXPECT_EQ(mp.Encja(), c.wynik) << static_cast<int>(c.rodzaj) << " " << c.potem << " " << c.zablokuj;
        // Exporters bind whatever the lock says.
        mp.Zwiaz(0);
        // Zwiaz binds entity 0 whatever the lock says.
        EXPECT_EQ(mp.Encja(), 0);
    }
}

TEST(Mikroplan, CaptionsAndPrintTitles)
{
    Tydzien t;
    t.m.Nauczyciele[0].Imie = "Anna";
    TMikroplan n(t.m, t.p, TR::Nauczyciel);
    TMikroplan o(t.m, t.p, TR::Grupa);
    TMikroplan s(t.m, t.p, TR::Sala);
    EXPECT_EQ(n.Podpis(true), "Bez nauczyciela");
    EXPECT_EQ(o.Podpis(true), U("Bez oddziału"));
    EXPECT_EQ(s.Podpis(true), "Bez sali");
    // An unbound teacher window still has a print title.
    EXPECT_EQ(n.TytulWydruku(), "Orsam 05");
    n.Zwiaz(0);
    o.Zwiaz(0);
    s.Zwiaz(0);
    // Bound captions carry two counts in parentheses; the teacher caption has two spaces before
    // them, the group caption one.
    EXPECT_EQ(n.Podpis(false), "T0  (2 : 1)");
    EXPECT_EQ(n.TytulWydruku(), "Anna T0");
    EXPECT_EQ(o.Podpis(false), "G0 (3 : 2)");
    // With the editor open the numbers are the working model's.
    t.m.Oddzialy[0].Przedmioty.DodajWpis(8, 2);
    // After an entry is added to the group's subjects in the model, Podpis(false) moves from 3 : 2
    // to 3 : 3 while Podpis(true) still says 3 : 2, so the flag picks whose counts are read.
    EXPECT_EQ(o.Podpis(false), "G0 (3 : 3)");
    EXPECT_EQ(o.Podpis(true), "G0 (3 : 2)");
    EXPECT_EQ(s.Podpis(true), "R0");
    EXPECT_EQ(s.TytulWydruku(), "R0");

    // the viewer's captions: the name alone, the unbound ones as before
    for (TMikroplan* mp : {&n, &o, &s})
        mp->SamaNazwa = true;
    EXPECT_EQ(n.Podpis(false), "T0");
    EXPECT_EQ(o.Podpis(true), "G0");
    EXPECT_EQ(s.Podpis(true), "R0");
    n.Zwiaz(kBrakIndeksu);
    // SamaNazwa drops the counts, but unbinding still brings back the "without" text.
    EXPECT_EQ(n.Podpis(false), "Bez nauczyciela");
}

TEST(Mikroplan, BanToggleSetsEverySelectedFreeSlotAgainstTheCursorSlot)
{
    Tydzien t;
    TMikroplan mp(t.m, t.p, TR::Grupa);
    TCellEdiModel g;
    mp.Pokaz(g, 0, 0);
    TDysp& d = t.m.Oddzialy[0].Przedmioty;
    d.UstawZnacznik(0, 1);
    d.UstawZnacznik(1, 1);  // a slot with a lesson keeps its mark
    // Cursor on slot 0 (mark 1), selection: day 0 periods 0..3.
    const auto z = mp.PrzelaczZakazy(0, 0, Zaznaczenie(0, 0, 0, 3));
    EXPECT_EQ(z.size(), 3u);
    for (int x : {0, 2, 3})
        EXPECT_EQ(d.Znacznik(x), 0) << x;
    EXPECT_EQ(d.Znacznik(1), 1);
    // Cell (0, 1) is slot 1, still marked, and draws a filled red shape.
    EXPECT_TRUE(Ma(mp.Znaczniki(0, 1, 0, 0, 70, 13), kKolorCzerwony));
    // Missing periods are skipped; an unbound window does nothing.
    EXPECT_TRUE(mp.PrzelaczZakazy(1, 3, Zaznaczenie(1, 3, 1, 3)).empty());
    // This room window never ran Pokaz, so it is unbound and toggles nothing. The bound finishing
    // window toggles nothing either.
    TMikroplan wolny(t.m, t.p, TR::Sala);
    EXPECT_TRUE(wolny.PrzelaczZakazy(0, 0, Zaznaczenie(0, 0, 0, 0)).empty());
    TMikroplan dogr(t.m, t.p, TR::Dogrywka);
    dogr.Zwiaz(0);
    EXPECT_TRUE(dogr.PrzelaczZakazy(0, 2, Zaznaczenie(0, 2, 0, 2)).empty());
}

TEST(Mikroplan, RetouchGoesToEverySelectedSlotOfTheResource)
{
    Tydzien t;
    TMikroplan mp(t.m, t.p, TR::Nauczyciel);
    TCellEdiModel g;
    mp.Pokaz(g, 0, 0);
    int x = -1;
    std::string tekst;
    TColor kolor = 0;
    // For cell (0, 1), the proposal is slot 1, with the lesson's group, subject and room as text
    // and the default retouch colour.
    ASSERT_TRUE(mp.PropozycjaRetuszu(0, 1, x, tekst, kolor));
    EXPECT_EQ(x, 1);
    EXPECT_EQ(tekst, "G0\r\nS0\r\nR0");
    EXPECT_EQ(kolor, kKolorRetuszu);
    t.m.Prog.Zmieniony = false;
    // The selection spans columns 0..1 and rows 1..3. Day 0 gives slots 1..3; day 1 gives only row
    // 1 (slot 5), because it has 2 periods. That makes 4 slots.
    EXPECT_EQ(mp.UstawRetusze(Zaznaczenie(0, 1, 1, 3), "Konsultacje", 0x00FF00).size(), 4u);  // day 1 has 2 periods
    // The changed flag was cleared just before and stays false, so UstawRetusze does not set
    // Prog.Zmieniony itself.
    EXPECT_FALSE(t.m.Prog.Zmieniony);  // the window marks the plan
    EXPECT_TRUE(t.m.Nauczyciele[0].Retusz.Daj(5));
    // The retouch text replaces the lesson's text in the cell, and the cell now draws a blue mark.
    EXPECT_EQ(Tekst(mp, 0, 1), "Konsultacje");
    EXPECT_TRUE(Ma(mp.Znaczniki(0, 1, 0, 0, 70, 13), kKolorNiebieski));
    TMikroplan dogr(t.m, t.p, TR::Dogrywka);
    dogr.Zwiaz(0);
    EXPECT_FALSE(dogr.PropozycjaRetuszu(0, 1, x, tekst, kolor));
}

TEST(Mikroplan, AJumpMovesTheEditorOnlyToAGroupInItsRows)
{
    Tydzien t;
    TMikroplan n(t.m, t.p, TR::Nauczyciel);
    TCellEdiModel g;
    n.Pokaz(g, 0, 0);
    TSkok s;
    // An empty cell gives no jump, and with the third argument false (editor closed) even a lesson
    // cell gives none.
    EXPECT_FALSE(n.Skok(0, 0, true, s));  // no lesson there
    ASSERT_TRUE(n.Skok(0, 1, true, s));
    EXPECT_EQ(s.Grupa, 0);
    EXPECT_EQ(s.Moment, t.m.Dni.NaBezwzgledny(1));
    EXPECT_FALSE(n.Skok(0, 1, false, s));  // the editor is closed

    TMikroplan o(t.m, t.p, TR::Grupa);
    o.Pokaz(g, 2, 0);
    // In group 2's window, cell (1, 1) is day 1 period 1, i.e. slot 5, and the jump carries that
    // slot as an absolute moment.
    ASSERT_TRUE(o.Skok(1, 1, true, s));
    EXPECT_EQ(s.Grupa, 2);
    EXPECT_EQ(s.Moment, t.m.Dni.NaBezwzgledny(5));
    // Slots outside the shown days are no rows of the editor.
    t.m.Dni.PierwszyWidocznyDzien = 0;
    t.m.Dni.OstatniWidocznyDzien = 0;
    t.m.Dni.Przelicz();
    // Showing only day 0 leaves one column, so the day 1 cell is no editor row and the jump fails.
    o.Pokaz(g, 2, 0);
    EXPECT_EQ(g.Ilx(), 1);
    EXPECT_FALSE(o.Skok(1, 1, true, s));
}

TEST(Mikroplan, TheFinishingToolsMarksAndNothingToEdit)
{
    Tydzien t;
    TMikroplan mp(t.m, t.p, TR::Dogrywka);
    TCellEdiModel g;
    const std::vector<std::uint8_t> znaki{0, 0, 1, 2};
    // Marks are indexed by slot. Slot 2 (mark 1) and slot 3 (mark 2) draw filled shapes of
    // different colours; a slot marked 0, or past the vector's 4 entries, draws none. The
    // finishing view offers no retouch kind (-1).
    mp.PokazDogrywke(g, 0, 2, znaki);
    EXPECT_EQ(g.Kury(), 2);
    EXPECT_EQ(mp.RodzajRetuszu(), -1);
    EXPECT_TRUE(Ma(mp.Znaczniki(0, 2, 0, 0, 70, 13), 0x00FF00FFu));
    EXPECT_TRUE(Ma(mp.Znaczniki(0, 3, 0, 0, 70, 13), 0x0000FF00u));
    EXPECT_TRUE(mp.Znaczniki(0, 0, 0, 0, 70, 13).empty());
    EXPECT_TRUE(mp.Znaczniki(2, 0, 0, 0, 70, 13).empty());  // beyond the marks
    EXPECT_EQ(Tekst(mp, 0, 1), "S0\r\nT0\r\nR0");
}

TEST(Mikroplan, AnEmptyWeekShowsNothingAndMovesNothing)
{
    // A school with no slots: every kind must return empty text, survive header calls and refuse
    // jumps and bans, even for cursor slot 3, which does not exist.
    Szkola s(0, 0, 1, 1, 1, 0);
    for (TR r : {TR::Nauczyciel, TR::Grupa, TR::Sala, TR::Dogrywka}) {
        TMikroplan mp(s.m, s.p, r);
        TCellEdiModel g;
        mp.UstawDomyslne(g);
        mp.Pokaz(g, 0, 3);
        EXPECT_EQ(Tekst(mp, 0, 0), "");
        TTekstOczka n;
        mp.NaglowekKolumny(0, n);
        mp.NaglowekWiersza(0, n);
        TSkok skok;
        EXPECT_FALSE(mp.Skok(0, 0, true, skok));
        EXPECT_TRUE(mp.PrzelaczZakazy(0, 0, Zaznaczenie(0, 0, 0, 0)).empty());
    }
}
