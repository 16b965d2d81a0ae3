#include "model/cp1250.h"
#include "publish/arkusz.h"
#include "tests/publish/szkola.h"

#include <gtest/gtest.h>

using namespace Publikacja;
using Celledi::TCellEdiModel;

namespace {

// g0: S0 2 h and S2 1 h; g1: S1 1 h. T0 teaches S0 to g0 and S1 to g1, T1
// teaches S2 to g0. At slot 1 g0 has S2 and then S0 in R0, g1 has S1.
struct Arkusze : Szkola {
    Arkusze()
    {
        Lekcja(0, 0, 2, 0);
        Lekcja(1, 1, 1, 0);
        Lekcja(0, 2, 1, 1);
        Wpisz(1, 0, 2);
        Wpisz(1, 0, 0, 0);
        Wpisz(1, 1, 1);
        m.Opcje.ImiePrzedNazwiskiem = 0;
    }
    TTekstOczka Nauczyciel(int t, int x, const TWidokPlanu& w = {})
    {
        TTekstOczka a(0xABCDEF, 1, 1);
        WypelnijOczkoNauczyciela(m, p, w, a, t, x);
        return a;
    }
    TTekstOczka Sala(int r, int x, const TWidokPlanu& w = {})
    {
        TTekstOczka a(0xABCDEF, 1, 1);
        WypelnijOczkoSali(m, p, w, a, r, x);
        return a;
    }
};

bool Ma(const std::vector<TKsztalt>& z, TColor pedzel)
{
    for (const auto& k : z)
        if (k.wypelniony && k.pedzel == pedzel)
            return true;
    return false;
}

}  // namespace

TEST(ArkuszOczko, ATeacherOfTwoGroupsGetsTwoSubCellsEachWithItsOwnSubject)
{
    Arkusze a;
    const TTekstOczka t0 = a.Nauczyciel(0, 1);
    ASSERT_EQ(t0.Ilx, 2);
    // g0's S2 belongs to T1: T0's sub-cell shows S0, the first of its own.
    EXPECT_EQ(t0.DajTekst(0), "G0\r\nS0\r\nR0");
    EXPECT_EQ(t0.DajTekst(1), "G1\r\nS1");
    EXPECT_EQ(t0.Podoczka[1].Just, 1);
    EXPECT_EQ(a.Nauczyciel(1, 1).DajTekst(0), "G0\r\nS2");
    EXPECT_EQ(a.Sala(0, 1).DajTekst(0), "G0\r\nS0\r\nT0");

    // An empty slot leaves the cell as it came.
    TTekstOczka pusta(0x123456, 2, 0);
    pusta.UstawTekst(0, "x");
    EXPECT_FALSE(WypelnijOczkoNauczyciela(a.m, a.p, {}, pusta, 0, 2));
    EXPECT_EQ(pusta.DajTekst(0), "x");

    // Condensed: the groups, subjects and rooms joined once.
    TWidokPlanu w;
    w.Skondensowana = true;
    const TTekstOczka c = a.Nauczyciel(0, 1, w);
    ASSERT_EQ(c.IlePodoczek(), 1);
    EXPECT_EQ(c.DajTekst(0), "G0+G1\r\nS0+S1\r\nR0");
    EXPECT_EQ(a.Sala(0, 1, w).DajTekst(0), "G0\r\nS0\r\nT0");
}

// A group without a name still has its line in a condensed cell: the lines
// after it follow a line break. Only a hidden group line is left out, and a
// cell of sub-cells adds a break only after text.
TEST(ArkuszOczko, ACondensedCellKeepsTheEmptyLineOfAGroupWithoutAName)
{
    Arkusze a;
    a.m.Oddzialy[0].Nazwa.clear();
    TWidokPlanu skondensowana;
    skondensowana.Skondensowana = true;
    TWidokPlanu bezGrupy = skondensowana;
    bezGrupy.PokazujGrupe = false;
    struct Przypadek {
        const char* opis;
        bool sala;
        int encja;
        TWidokPlanu widok;
        const char* tekst;
    };
    const Przypadek przypadki[] = {
        {"teacher, condensed", false, 1, skondensowana, "\r\nS2"},
        {"room, condensed", true, 0, skondensowana, "\r\nS0\r\nT0"},
        {"teacher, condensed, group line hidden", false, 1, bezGrupy, "S2"},
        {"teacher, sub-cells", false, 1, {}, "S2"},
        {"room, sub-cells", true, 0, {}, "S0\r\nT0"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const TTekstOczka c = p.sala ? a.Sala(p.encja, 1, p.widok) : a.Nauczyciel(p.encja, 1, p.widok);
        ASSERT_EQ(c.IlePodoczek(), 1);
        EXPECT_EQ(c.DajTekst(0), QString::fromLatin1(p.tekst));
    }
}

TEST(ArkuszOczko, ColourModesOfTheThingsEachSheetShows)
{
    Arkusze a;
    a.m.Oddzialy[0].Kolor = 0x010101;
    a.m.Przedmioty[0].Kolor = 0x020202;
    a.m.Sale[0].Kolor = 0x030303;
    a.m.Nauczyciele[0].Kolor = 0x040404;
    struct Przypadek {
        TKolorowanie kolor;
        TColor nauczyciel, sala;
    } przypadki[] = {
        {TKolorowanie::Brak, 0xABCDEF, 0xABCDEF},
        {TKolorowanie::Grupa, 0x010101, 0x010101},
        {TKolorowanie::Przedmiot, 0x020202, 0x020202},
        {TKolorowanie::Sala, 0x030303, 0xABCDEF},        // a room sheet keeps its cells
        {TKolorowanie::Nauczyciel, 0xABCDEF, 0x040404},  // so does a teacher sheet
    };
    for (const auto& c : przypadki) {
        TWidokPlanu w;
        w.Kolor = c.kolor;
        EXPECT_EQ(a.Nauczyciel(0, 1, w).Podoczka[0].Kolor, c.nauczyciel) << static_cast<int>(c.kolor);
        EXPECT_EQ(a.Sala(0, 1, w).Podoczka[0].Kolor, c.sala) << static_cast<int>(c.kolor);
    }
    TWidokPlanu bezGrup;
    bezGrup.PokazujGrupe = bezGrup.PokazujSale = false;
    EXPECT_EQ(a.Nauczyciel(0, 1, bezGrup).DajTekst(0), "S0");
}

TEST(ArkuszOczko, StarOnlyOnTheLastLessonOfAFullyPlacedSubjectAndNeverOnARoomSheet)
{
    Arkusze a;
    a.m.Opcje.EksponujOstatnie = 1;
    // One of S0's two hours placed: no star yet.
    EXPECT_EQ(a.Nauczyciel(0, 1).DajTekst(0), "G0\r\nS0\r\nR0");
    a.Wpisz(6, 0, 0, 0);
    EXPECT_EQ(a.Nauczyciel(0, 6).DajTekst(0), "G0\r\n*S0\r\nR0");
    EXPECT_EQ(a.Nauczyciel(0, 1).DajTekst(0), "G0\r\nS0\r\nR0");
    EXPECT_EQ(a.Sala(0, 6).DajTekst(0), "G0\r\nS0\r\nT0");
    TWidokPlanu w;
    w.Skondensowana = true;
    EXPECT_EQ(a.Nauczyciel(0, 6, w).DajTekst(0), "G0\r\n*S0\r\nR0");
    a.m.Opcje.EksponujOstatnie = 0;
    EXPECT_EQ(a.Nauczyciel(0, 6).DajTekst(0), "G0\r\nS0\r\nR0");
}

TEST(ArkuszOczko, ARetouchReplacesTheEntriesAndKeepsTheColourInTheDefaultOne)
{
    Arkusze a;
    TWidokPlanu w;
    w.Kolor = TKolorowanie::Grupa;
    a.m.Oddzialy[0].Kolor = 0x010101;
    a.m.Nauczyciele[0].Retusz.Ustaw("Wycieczka", kKolorRetuszu, 1);
    TTekstOczka c(0xABCDEF, 0, 0);
    EXPECT_TRUE(WypelnijOczkoNauczyciela(a.m, a.p, w, c, 0, 1));
    ASSERT_EQ(c.IlePodoczek(), 1);
    EXPECT_EQ(c.DajTekst(0), "Wycieczka");
    EXPECT_EQ(c.Podoczka[0].Kolor, 0x010101u);
    a.m.Sale[1].Retusz.Ustaw("Remont", 0x0000FF, 3);
    const TTekstOczka r = a.Sala(1, 3);
    EXPECT_EQ(r.DajTekst(0), "Remont");
    EXPECT_EQ(r.Podoczka[0].Kolor, 0x0000FFu);
}

TEST(Arkusz, LayoutLabelsNamesAndTheDaySeparator)
{
    Arkusze a;
    a.m.Dni.Dni[0].Godziny[1].Etykieta = "8.55";
    a.m.Nauczyciele[1].Imie = "Jan";
    a.m.Opcje.ImiePrzedNazwiskiem = 1;
    TCellEdiModel g;
    TArkusz ark(a.m, a.p, TArkusz::TRodzaj::Nauczyciele);
    ark.UstawDomyslne(g);
    ark.Pokaz(g, 5, 1);
    EXPECT_EQ(g.Ilx(), 4);
    EXPECT_EQ(g.Ily(), 13);
    EXPECT_EQ(g.FixedCols(), 2);
    EXPECT_EQ(g.Kurx(), 2);
    EXPECT_EQ(g.Kury(), 6);
    EXPECT_EQ(g.SzerIo(1), 80);
    EXPECT_EQ(g.WysIo(1), 39);

    TTekstOczka c;
    ark.Oczko(0, 2, c);
    EXPECT_EQ(c.DajTekst(0), "2. Pon\r\n8.55");
    TTekstOczka n;
    ark.Oczko(2, 0, n);
    EXPECT_EQ(n.DajTekst(0), "Jan T1");
    EXPECT_EQ(n.Podoczka[0].Kolor, a.m.Nauczyciele[1].Kolor);
    ark.Kolory.OczkoEncji = a.m.Nauczyciele[1].Kolor;
    TTekstOczka n2;
    ark.Oczko(2, 0, n2);
    EXPECT_EQ(n2.Podoczka[0].Kolor, kKolorNaglowka);
    TTekstOczka d;
    ark.Oczko(1, 5, d);  // period 0 of day 1
    EXPECT_EQ(d.Ramka, 1);
    EXPECT_EQ(d.KolorRamki, 0x00FF0000u);
    TTekstOczka d0;
    ark.Oczko(1, 1, d0);
    EXPECT_EQ(d0.Ramka, 0);

    // The clipboard: the maker's corner, the surname alone, day and label.
    EXPECT_EQ(ark.Schowek(0, 0), "Orsam 05");
    EXPECT_EQ(ark.Schowek(2, 0), "T1");
    EXPECT_EQ(ark.Schowek(0, 2), "Pon, 8.55");
    EXPECT_EQ(ark.Schowek(1, 2), "G0\r\nS0\r\nR0\r\nG1\r\nS1");
    EXPECT_EQ(ark.Schowek(0, 20), "");
    a.m.Nauczyciele[0].Nazwisko = Utf8NaCp1250("Żak");
    EXPECT_EQ(ark.Schowek(1, 0), Utf8NaCp1250("Żak"));
}

TEST(Arkusz, HidingKeepsWorkersAndEveryActionAddressesTheShownTeacher)
{
    Szkola s(3, 4, 2, 4, 2, 1);
    s.Lekcja(0, 0, 1, 0);
    s.Wpisz(0, 0, 0, 0);
    s.m.Nauczyciele[1].Retusz.Ustaw("Dyżur", kKolorRetuszu, 2);  // only a retouch: works
    s.m.Nauczyciele[2].Dysp.UstawZnacznik(3, 1);                 // only a ban: does not
    TCellEdiModel g;
    TArkusz ark(s.m, s.p, TArkusz::TRodzaj::Nauczyciele);
    ark.UstawDomyslne(g);
    ark.Pokaz(g, 0, 0);
    EXPECT_EQ(g.Ilx(), 5);

    g.UstawKursor(2, 3);
    ark.ZmienUkryj(g, true);
    EXPECT_EQ(g.Ilx(), 3);
    EXPECT_EQ(ark.Encja(1), 0);
    EXPECT_EQ(ark.Encja(2), 1);
    EXPECT_EQ(ark.Encja(3), -1);
    EXPECT_EQ(ark.Kolumna(2), -1);
    EXPECT_EQ(g.Kurx(), 2);  // the cursor stayed on teacher 1
    EXPECT_EQ(g.Kury(), 3);
    EXPECT_EQ(ark.Schowek(2, 0), "T1");

    s.m.Prog.Zmieniony = false;
    EXPECT_EQ(ark.PrzelaczZakazy(2, 4, Zaznaczenie(2, 4, 2, 4)).size(), 1u);
    EXPECT_EQ(s.m.Nauczyciele[1].Dysp.Znacznik(3), 1);
    EXPECT_EQ(s.m.Nauczyciele[2].Dysp.Znacznik(3), 1);
    EXPECT_FALSE(s.m.Prog.Zmieniony);  // the window marks the plan
    ark.UstawRetusze(Zaznaczenie(2, 5, 2, 5), "Rada", kKolorRetuszu);
    EXPECT_TRUE(s.m.Nauczyciele[1].Retusz.Daj(4));
    EXPECT_FALSE(s.m.Nauczyciele[2].Retusz.Daj(4));

    // Back to every teacher: the cursor stays on teacher 1.
    ark.ZmienUkryj(g, false);
    EXPECT_EQ(g.Ilx(), 5);
    EXPECT_EQ(g.Kurx(), 2);

    // No working room: only the label column.
    TArkusz sale(s.m, s.p, TArkusz::TRodzaj::Sale);
    TCellEdiModel h;
    sale.UstawDomyslne(h);
    sale.Ukryj = true;
    s.m.Sale[0].Dysp.WyczyscWpisy(0);
    sale.Pokaz(h, 0, 0);
    EXPECT_EQ(sale.Kolumn(), 0);
    EXPECT_EQ(h.Ilx(), 1);
    EXPECT_EQ(sale.Schowek(1, 1), "");
}

TEST(Arkusz, BanToggleFollowsTheCursorCellAndSkipsBusyCells)
{
    Arkusze a;
    TCellEdiModel g;
    TArkusz ark(a.m, a.p, TArkusz::TRodzaj::Nauczyciele);
    ark.Pokaz(g, 0, 0);
    TDysp& d = a.m.Nauczyciele[0].Dysp;
    d.UstawZnacznik(2, 1);
    d.UstawZnacznik(3, 1);
    // Cursor on banned slot 2 (row 3), selection rows 1..4 of teacher 0.
    const auto zmienione = ark.PrzelaczZakazy(1, 3, Zaznaczenie(1, 1, 1, 4));
    EXPECT_EQ(zmienione.size(), 3u);  // slot 1 holds lessons
    for (int x : {0, 2, 3})
        EXPECT_EQ(d.Znacznik(x), 0) << x;
    // Cursor on a free unbanned slot: every free selected slot is banned.
    ark.PrzelaczZakazy(1, 1, Zaznaczenie(1, 1, 1, 4));
    for (int x : {0, 2, 3})
        EXPECT_EQ(d.Znacznik(x), 1) << x;
    EXPECT_EQ(d.Znacznik(1), 0);
    // Cursor on a busy cell: nothing.
    EXPECT_TRUE(ark.PrzelaczZakazy(1, 2, Zaznaczenie(1, 1, 1, 4)).empty());
    // Headers and rows beyond the shown range are no data cells.
    EXPECT_TRUE(ark.PrzelaczZakazy(0, 1, Zaznaczenie(0, 1, 1, 1)).empty());
    EXPECT_TRUE(ark.PrzelaczZakazy(1, 40, Zaznaczenie(1, 1, 1, 1)).empty());

    const auto z = ark.Znaczniki(1, 1, 0, 0, 80, 39);
    EXPECT_TRUE(Ma(z, kKolorCzerwony));
    EXPECT_FALSE(Ma(z, kKolorNiebieski));
}

TEST(Arkusz, RetouchInASheetMarksThePlanModifiedAndShowsItsMarker)
{
    Arkusze a;
    TCellEdiModel g;
    TArkusz ark(a.m, a.p, TArkusz::TRodzaj::Sale);
    ark.Pokaz(g, 0, 0);
    int e = -1, x = -1;
    std::string tekst;
    TColor kolor = 0;
    ASSERT_TRUE(ark.PropozycjaRetuszu(1, 2, e, x, tekst, kolor));
    EXPECT_EQ(e, 0);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(tekst, "G0\r\nS0\r\nT0");
    EXPECT_EQ(kolor, 11975117u);
    EXPECT_FALSE(ark.PropozycjaRetuszu(0, 2, e, x, tekst, kolor));

    a.m.Prog.Zmieniony = false;
    EXPECT_EQ(ark.UstawRetusze(Zaznaczenie(1, 2, 2, 3), "Egzamin", kKolorRetuszu).size(), 4u);
    EXPECT_FALSE(a.m.Prog.Zmieniony);  // the window marks the plan
    EXPECT_TRUE(a.m.Sale[1].Retusz.Daj(2));
    TTekstOczka c;
    ark.Oczko(1, 2, c);
    EXPECT_EQ(c.DajTekst(0), "Egzamin");
    EXPECT_TRUE(Ma(ark.Znaczniki(1, 2, 0, 0, 80, 39), kKolorNiebieski));
    // An empty text takes the retouch away.
    ark.UstawRetusze(Zaznaczenie(1, 2, 1, 2), "", kKolorRetuszu);
    EXPECT_FALSE(a.m.Sale[0].Retusz.Daj(1));
}

TEST(Arkusz, AClickMovesTheEditorToTheFirstGroupOfTheCell)
{
    Arkusze a;
    TCellEdiModel g;
    TArkusz ark(a.m, a.p, TArkusz::TRodzaj::Nauczyciele);
    ark.Pokaz(g, 0, 0);
    TSkok s;
    ASSERT_TRUE(ark.Skok(1, 2, s));
    EXPECT_EQ(s.Grupa, 0);
    EXPECT_EQ(s.Moment, a.m.Dni.NaBezwzgledny(1));
    EXPECT_FALSE(ark.Skok(1, 3, s));   // no lesson
    EXPECT_FALSE(ark.Skok(1, 99, s));  // beyond the shown range
    EXPECT_FALSE(ark.Skok(9, 2, s));   // no teacher there
}

TEST(Arkusz, AnEmptyWeekAndAPlanWithoutRoomsGiveEmptySheets)
{
    Szkola s(0, 0, 1, 1, 1, 0);
    TCellEdiModel g;
    TArkusz n(s.m, s.p, TArkusz::TRodzaj::Nauczyciele);
    n.UstawDomyslne(g);
    n.Pokaz(g, 0, 0);
    EXPECT_EQ(g.Ily(), 1);
    TTekstOczka c;
    n.Oczko(1, 1, c);
    EXPECT_TRUE(c.DajTekst(0).isEmpty());
    EXPECT_TRUE(n.PrzelaczZakazy(1, 1, Zaznaczenie(1, 1, 1, 1)).empty());
    TCellEdiModel h;
    TArkusz r(s.m, s.p, TArkusz::TRodzaj::Sale);
    r.UstawDomyslne(h);
    r.Pokaz(h, 5, 3);
    EXPECT_EQ(r.Kolumn(), 0);
    EXPECT_EQ(r.Schowek(1, 0), "");
}
