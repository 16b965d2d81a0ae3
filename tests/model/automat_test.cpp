/*
 * Tests TAutomat, a list of runs each holding a name, index lists of groups, slots, teachers,
 * subjects and rooms, a result, a save flag and a colour. The first tests push rows through the
 * stream: the newest form round-trips byte for byte, the version 81 form reads one byte per index,
 * 150 runs are read, and damaged input throws EStrumien without touching the list already held.
 * The rest cover the cell text and colour of a run, inserting and deleting runs, and renumbering
 * the index lists when a teacher, group, subject, room or slot is inserted or removed, also
 * through a TModel.
 */
#include "model/automat.h"

#include <gtest/gtest.h>

namespace {

// Builds a run from literal lists; each initializer_list<short> is assigned to the matching index
// list.
TAuto Przebieg(std::string nazwa, std::initializer_list<short> grupy, std::initializer_list<short> momenty,
               std::initializer_list<short> nauczyciele, std::initializer_list<short> przedmioty,
               std::initializer_list<short> sale)
{
    TAuto a;
    a.Nazwa = std::move(nazwa);
    a.Grupy = grupy;
    a.Momenty = momenty;
    a.Nauczyciele = nauczyciele;
    a.Przedmioty = przedmioty;
    a.Sale = sale;
    return a;
}

std::string Zapisany(const TAutomat& a)
{
    TStrumienZapisu z;
    a.Zapisz(z);
    return z.Dane();
}

// Sets the version on the read stream before reading, since the version decides which layout
// Odczytaj expects; the default is the newest.
TStrumienOdczytu Odczyt(std::string dane, int wersja = kNajnowszaWersja)
{
    TStrumienOdczytu s(std::move(dane));
    s.UstawWersje(wersja);
    return s;
}

}  // namespace

// Indices 300 and 998 need more than a byte and the result is negative, so equal bytes show the
// newest form keeps them; Koniec shows that reading took every byte, and a default run survives
// unchanged as the second row.
TEST(Automat, WriteReadWriteGivesTheSameBytes)
{
    TAutomat a;
    a.Przebiegi.push_back(Przebieg("Rano", {0, 1, 2}, {0, 5, 300}, {7}, {0, 998}, {249}));
    a.Przebiegi.push_back(TAuto{});
    a[0].Wynik = -17;
    a[0].Zapisuj = 1;
    a[0].Kolor = 0x00112233;

    const std::string raz = Zapisany(a);
    TAutomat b;
    auto s = Odczyt(raz);
    b.Odczytaj(s, kPlikPlanisty);
    EXPECT_TRUE(s.Koniec());
    ASSERT_EQ(b.Ile(), 2);
    EXPECT_EQ(b[0], a[0]);
    EXPECT_EQ(b[1], TAuto{});
    EXPECT_EQ(Zapisany(b), raz);
}

TEST(Automat, OldFileReadsByteListsWith251AsNone)
{
    // Version 81: every index list is an int32 count and one byte a value.
    TStrumienZapisu z;
    // Run count 1, then the name, five lists of an int32 count and one byte per value, then int32
    // Wynik, one byte Zapisuj and uint32 Kolor.
    z.PiszInt32(1);
    ZapiszNapis(z, "x");
    const std::vector<std::vector<std::uint8_t>> listy = {
        {0, 3}, {kBrakIndeksuBajtowego, 4}, {kBrakIndeksuBajtowego}, {2}, {}};
    for (const auto& l : listy) {
        z.PiszInt32(static_cast<std::int32_t>(l.size()));
        for (auto b : l)
            z.PiszBajt(b);
    }
    z.PiszInt32(12);
    z.PiszBajt(1);
    z.PiszUInt32(0x0000FF00);

    TAutomat a;
    auto s = Odczyt(z.Dane(), 81);
    a.Odczytaj(s, kPlikPlanisty);
    ASSERT_EQ(a.Ile(), 1);
    EXPECT_EQ(a[0].Grupy, (TInt16Wektor{0, 3}));
    EXPECT_EQ(a[0].Momenty, (TInt16Wektor{kBrakIndeksu, 4}));
    EXPECT_EQ(a[0].Nauczyciele, (TInt16Wektor{kBrakIndeksu}));
    EXPECT_EQ(a[0].Przedmioty, (TInt16Wektor{2}));
    EXPECT_TRUE(a[0].Sale.empty());
    EXPECT_EQ(a[0].Wynik, 12);
    EXPECT_EQ(a[0].Zapisuj, 1);
    EXPECT_EQ(a[0].Kolor, 0x0000FF00u);
    // Written back in the newest form.
    TAutomat b;
    // Written back in the newest form and read again, the run equals the one read from version 81,
    // with the byte marker still kBrakIndeksu.
    auto s2 = Odczyt(Zapisany(a));
    b.Odczytaj(s2, kPlikPlanisty);
    EXPECT_EQ(b[0], a[0]);
}

TEST(Automat, MoreThanAHundredRunsAreRead)
{
    TAutomat a;
    // Dodaj at the current count appends, giving runs 0 to 149.
    for (int i = 0; i < 150; ++i)
        a.Dodaj(a.Ile());
    a[149].Nazwa = "ostatni";
    TAutomat b;
    auto s = Odczyt(Zapisany(a));
    b.Odczytaj(s, kPlikPlanisty);
    ASSERT_EQ(b.Ile(), 150);
    EXPECT_EQ(b[149].Nazwa, "ostatni");
}

// Each damaged stream must throw, and the run "stary" set up beforehand must still be the only row
// afterwards, so a failed read replaces nothing.
TEST(Automat, DamagedBlockLeavesTheListAlone)
{
    TAutomat a;
    a.Przebiegi.push_back(Przebieg("A", {1}, {2}, {3}, {4}, {5}));
    const std::string dobry = Zapisany(a);

    auto zLicznikiem = [](std::int32_t n) {
        TStrumienZapisu z;
        z.PiszInt32(n);
        return z.Dane();
    };
    // One run, a zero byte where its name goes, then a group list of 401 entries; the 64 trailing
    // zero bytes make sure the refusal comes from the count and not from running out of bytes.
    std::string zaDlugaLista = zLicznikiem(1) + std::string(1, '\0');
    {
        TStrumienZapisu z;
        z.PiszInt32(401);  // more groups than a plan can have
        for (int i = 0; i < 401; ++i)
            z.PiszInt16(0);
        zaDlugaLista += z.Dane() + std::string(64, '\0');
    }
    const std::vector<std::string> zle = {
        dobry.substr(0, dobry.size() - 1),  // cut short
        zLicznikiem(-1),
        zLicznikiem(1000000),  // more runs than bytes
        zaDlugaLista,
    };
    for (const auto& bajty : zle) {
        TAutomat b;
        b.Przebiegi.push_back(Przebieg("stary", {9}, {}, {}, {}, {}));
        auto s = Odczyt(bajty);
        EXPECT_THROW(b.Odczytaj(s, kPlikPlanisty), EStrumien);
        ASSERT_EQ(b.Ile(), 1);
        EXPECT_EQ(b[0].Nazwa, "stary");
    }
}

// WpiszDoOczka writes the sizes of the five lists, joined by \r\n, and picks the first subcell's
// colour. Lists matching the totals 2, 3, 1, 4, 1 give 0x0000FF00; a second teacher in the totals
// keeps the caller's colour, while the text still shows the list size 1. An empty run, and a run
// with no room against a room total of zero, both get 0x000000FF.
TEST(Automat, CellOfARun)
{
    const TColor kWolajacego = 0x00ABCDEF;
    struct Przypadek {
        TAuto a;
        int grup, momentow, nauczycieli, przedmiotow, sal;
        TColor kolor;
        const char* tekst;
    };
    const TAuto pelny = Przebieg("", {0, 1}, {0, 1, 2}, {0}, {0, 1, 2, 3}, {0});
    const std::vector<Przypadek> przypadki = {
        {pelny, 2, 3, 1, 4, 1, 0x0000FF00, "2\r\n3\r\n1\r\n4\r\n1"},
        // a teacher added since: the row loses its green
        {pelny, 2, 3, 2, 4, 1, kWolajacego, "2\r\n3\r\n1\r\n4\r\n1"},
        {TAuto{}, 0, 0, 0, 0, 0, 0x000000FF, "0\r\n0\r\n0\r\n0\r\n0"},
        {Przebieg("", {0}, {0}, {0}, {0}, {}), 1, 1, 1, 1, 0, 0x000000FF, "1\r\n1\r\n1\r\n1\r\n0"},
    };
    for (const auto& p : przypadki) {
        TTekstOczka o(kWolajacego, 0, 0);
        p.a.WpiszDoOczka(o, p.grup, p.momentow, p.nauczycieli, p.przedmiotow, p.sal);
        EXPECT_EQ(o.Podoczka[0].Kolor, p.kolor) << p.tekst;
        EXPECT_EQ(o.DajTekst(0), QString::fromLatin1(p.tekst));
    }
}

// Dodaj(5) on a one-row list appends as row 1; Dodaj(1) then inserts an empty run before "c";
// Usun(7) past the end removes nothing, leaving two rows.
TEST(Automat, AddAndDeleteRows)
{
    TAutomat a;
    a.Dodaj(0);
    a[0].Nazwa = "a";
    a.Dodaj(5);  // beyond the end appends
    a[1].Nazwa = "c";
    a.Dodaj(1);
    EXPECT_EQ(a[1].Nazwa, "");
    EXPECT_EQ(a[2].Nazwa, "c");
    a.Usun(0);
    a.Usun(7);  // nothing there
    ASSERT_EQ(a.Ile(), 2);
    EXPECT_EQ(a[1].Nazwa, "c");
}

// Inserting teacher 2 raises every index from 2 up: {0,2,5} becomes {0,3,6}, and kBrakIndeksu
// stays. Removing subject 3 drops entries equal to 3 and lowers those above, so {1,3,4} becomes
// {1,3}; removing room 0 from {0,0,2} drops both zeros and leaves {1}.
TEST(Automat, ListsAreRenumbered)
{
    struct Przypadek {
        bool wstaw;
        int rodzaj, indeks;
        TInt16Wektor przed, po;
    };
    const std::vector<Przypadek> przypadki = {
        {true, kIndeksNauczyciela, 2, {0, 2, 5, kBrakIndeksu}, {0, 3, 6, kBrakIndeksu}},
        {true, kIndeksOddzialu, 0, {0, 1}, {1, 2}},
        {false, kIndeksPrzedmiotu, 3, {1, 3, 4, kBrakIndeksu}, {1, 3, kBrakIndeksu}},
        {false, kIndeksSali, 0, {0, 0, 2}, {1}},  // every occurrence leaves
        {false, kIndeksOddzialu, 9, {1, 2}, {1, 2}},
    };
    for (const auto& p : przypadki) {
        TAutomat a;
        a.Dodaj(0);
        // Every kind starts as {0,1}, so the loop below can see that only p.rodzaj changed;
        // Momenty is not among the four kinds and stays empty.
        for (int r = 0; r < 4; ++r)
            a[0].Lista(r) = {0, 1};
        a[0].Lista(p.rodzaj) = p.przed;
        if (p.wstaw)
            a.PrzesunIndeksy(p.rodzaj, p.indeks);
        else
            a.UsunIndeks(p.rodzaj, p.indeks);
        EXPECT_EQ(a[0].Lista(p.rodzaj), p.po) << p.rodzaj << " " << p.indeks;
        for (int r = 0; r < 4; ++r) {
            if (r == p.rodzaj)
                continue;
            EXPECT_EQ(a[0].Lista(r), (TInt16Wektor{0, 1})) << "other kind " << r << " untouched";
        }
        EXPECT_TRUE(a[0].Momenty.empty());
    }
}

TEST(Automat, SlotsFollowTheWeek)
{
    TAutomat a;
    a.Dodaj(0);
    a[0].Momenty = {0, 3, 4, 7};
    // Slots from 4 up move one later: {0,3,4,7} becomes {0,3,5,8}; removing slot 5 then drops it
    // and lowers 8 to 7.
    a.WstawMoment(4);
    EXPECT_EQ(a[0].Momenty, (TInt16Wektor{0, 3, 5, 8}));
    a.UsunMoment(5);
    EXPECT_EQ(a[0].Momenty, (TInt16Wektor{0, 3, 7}));
}

#include "model/model.h"

// One day of two periods gives two slots, and two of each item make every list of the run
// complete, so the row is green. Adding a teacher at 0 shifts the run's teachers to {1,2}; with
// three teachers the row takes the caller's colour again, while the text still counts two of each.
TEST(Automat, RowLosesItsGreenAfterATeacherIsAdded)
{
    TModel m;
    m.Dni.Dni.assign(1, TDzien{});
    m.Dni.Dni[0].Godziny.resize(2);
    m.Dni.Przelicz();
    for (int i = 0; i < 2; ++i) {
        m.Nauczyciele.Dodaj(m, i);
        m.Oddzialy.Dodaj(m, i);
        m.Przedmioty.Dodaj(m, i);
        m.Sale.Dodaj(m, i);
    }
    m.Automat.Dodaj(0);
    m.Automat[0] = Przebieg("", {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1});
    TTekstOczka o(0x00ABCDEF, 0, 0);
    m.Automat[0].WpiszDoOczka(o, m);
    EXPECT_EQ(o.Podoczka[0].Kolor, 0x0000FF00u);

    m.Nauczyciele.Dodaj(m, 0);
    EXPECT_EQ(m.Automat[0].Nauczyciele, (TInt16Wektor{1, 2}));
    TTekstOczka o2(0x00ABCDEF, 0, 0);
    m.Automat[0].WpiszDoOczka(o2, m);
    EXPECT_EQ(o2.Podoczka[0].Kolor, 0x00ABCDEFu);
    EXPECT_EQ(o2.DajTekst(0), QStringLiteral("2\r\n2\r\n2\r\n2\r\n2"));
}
