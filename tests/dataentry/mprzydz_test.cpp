// The assignment views and the summary without windows: rows of one teacher
// or group, teams once or per group, the sorts by column, complete rows in
// green, the summary's headings, folding and filters, and counts that agree
// with the curriculum's own totals.
#include "bench/generator.h"
#include "dataentry/mprzydz.h"
#include "engine/plan.h"
#include "tests/support/instytucja.h"

#include <gtest/gtest.h>

namespace {

// Two days of five hours, five groups, three teachers, three subjects.
// Teacher 0 teaches subject 1 to the team {1a, 1b, 1c} (groups 0, 1, 2) and
// subject 0 to group 3; teacher 1 teaches subject 2 to groups 3 and 4.
struct Wydzial : Instytucja {
    TPlan plan{m};
    Wydzial() : Instytucja(2, 5, 5, 3, 3)
    {
        const char* nazwy[] = {"1a", "1b", "1c", "2a", "2b"};
        for (int g = 0; g < 5; ++g)
            m.Oddzialy[g].Nazwa = nazwy[g];
        Zespol(1, {0, 1, 2});
        Lekcja(0, 1, 2, 0);
        Lekcja(3, 0, 3, 0);
        Lekcja(3, 2, 1, 1);
        Lekcja(4, 2, 2, 1);
        plan.Przelicz();
    }
    void Poloz(int moment, int g, int s)
    {
        plan.WstawWpis(moment, m.Prog.Nauczyciel(m, g, s), g, s, kBrakIndeksu, kPozycjaPoOstatnim);
    }
};

QString Tekst(const TMikroprzydzial& v, const TModel& m, const TPlan* p, int x, int y)
{
    TTekstOczka a;
    v.Oczko(m, p, x, y, a);
    return a.DajTekst(0);
}

}  // namespace

TEST(Mikroprzydzial, ATeamOfThreeIsOneRowWithTeamsOnceAndThreeRowsWithout)
{
    Wydzial w;
    TMikroprzydzial v(TMikroprzydzial::kNauczyciela);
    ASSERT_EQ(v.Zbuduj(w.m, nullptr, 0, true), 2);
    // sorted by column 1 (the group index): the team's row is the first
    EXPECT_EQ(Tekst(v, w.m, nullptr, 1, 0), QStringLiteral("1a+1b+1c"));
    EXPECT_EQ(Tekst(v, w.m, nullptr, 0, 0), QStringLiteral("S1"));
    EXPECT_EQ(Tekst(v, w.m, nullptr, 1, 1), QStringLiteral("2a"));
    // the caption counts each team once: 2 + 3 hours
    EXPECT_EQ(v.Tytul, w.m.Nauczyciele[0].Opis(false) + "  (5 : 0)");
    // the working model's team list while the editor shows it
    EXPECT_EQ(Tekst(v, w.m, &w.plan, 1, 0), QStringLiteral("1a+1b+1c"));

    ASSERT_EQ(v.Zbuduj(w.m, nullptr, 0, false), 4);
    for (int y = 0; y < 3; ++y)
        EXPECT_EQ(Tekst(v, w.m, nullptr, 1, y), QString::fromLatin1(w.m.Oddzialy[y].Nazwa.c_str())) << y;
    EXPECT_EQ(v.Tytul, w.m.Nauczyciele[0].Opis(false) + "  (9 : 0)");

    // no such teacher: no rows, the caption says so, the person goes
    EXPECT_EQ(v.Zbuduj(w.m, nullptr, 7, true), 0);
    EXPECT_EQ(v.Tytul, "Bez nauczyciela");
    EXPECT_EQ(v.Osoba, kBrakIndeksu);
    EXPECT_EQ(Tekst(v, w.m, nullptr, 3, 0), QStringLiteral("....."));
}

TEST(Mikroprzydzial, CompleteRowsAreGreenAndANegativeRemainderReadsApartAndSortsLast)
{
    Wydzial w;
    // group 3: subject 0 complete (3 of 3), subject 2 over-filled (2 of 1)
    for (int x : {0, 1, 5})
        w.Poloz(x, 3, 0);
    for (int x : {2, 6})
        w.Poloz(x, 3, 2);
    // the editing period is the first day only
    w.m.Dni.PierwszyWidocznyDzien = 0;
    w.m.Dni.OstatniWidocznyDzien = 0;
    w.m.Dni.Przelicz();
    TMikroprzydzial v(TMikroprzydzial::kOddzialu);
    ASSERT_EQ(v.Zbuduj(w.m, nullptr, 3, true), 2);
    EXPECT_EQ(v.Tytul, "2a (4 : 5)");
    // by teacher index: subject 0 (teacher 0) first
    ASSERT_EQ(v.Wiersze[0], (TMprzydzWiersz{0, 0, 3, 3, 2}));
    ASSERT_EQ(v.Wiersze[1], (TMprzydzWiersz{2, 1, 1, 2, 1}));
    for (int x = 0; x < kKolumnPrzydzialu; ++x) {
        TTekstOczka a;
        v.Oczko(w.m, nullptr, x, 0, a);
        EXPECT_EQ(a.Podoczka[0].Kolor, kKolorZrealizowany) << x;
        TTekstOczka b;
        v.Oczko(w.m, nullptr, x, 1, b);
        EXPECT_NE(b.Podoczka[0].Kolor, kKolorZrealizowany) << x;
    }
    EXPECT_EQ(Tekst(v, w.m, nullptr, 5, 0), QString());  // 0 shows nothing
    EXPECT_EQ(Tekst(v, w.m, nullptr, 5, 1), QStringLiteral("-1"));
    EXPECT_EQ(Tekst(v, w.m, nullptr, 1, 1), QString::fromStdString(w.m.Nauczyciele[1].Opis(false)));
    EXPECT_EQ(LiczbaPrzydzialu(-123), QStringLiteral("- 123"));
    EXPECT_EQ(LiczbaPrzydzialu(1234567), QStringLiteral("1 234 567"));

    // by the remainder: the negative one after every other
    EXPECT_TRUE(v.Sortuj(5));
    EXPECT_EQ(v.Wiersze[0].Klucz1, 0);
    EXPECT_EQ(v.Wiersze[1].Klucz1, 2);
    // a second click on the same header sorts nothing
    std::swap(v.Wiersze[0], v.Wiersze[1]);
    EXPECT_FALSE(v.Sortuj(5));
    EXPECT_EQ(v.Wiersze[0].Klucz1, 2);
    EXPECT_TRUE(v.Sortuj(0));
    EXPECT_EQ(v.Wiersze[0].Klucz1, 0);
    // the next build keeps the sort column
    v.Zbuduj(w.m, nullptr, 3, true);
    EXPECT_EQ(v.KolumnaSortu, 0);

    EXPECT_EQ(v.ZnajdzWiersz(2, 1), 1);
    EXPECT_EQ(v.ZnajdzWiersz(2, 0), 2);
    // a group without hours: the caption changes, no rows
    w.m.Oddzialy.Dodaj(w.m, 5);
    w.m.Oddzialy[5].Nazwa = "3a";
    EXPECT_EQ(v.Zbuduj(w.m, nullptr, 5, true), 0);
    EXPECT_EQ(v.Tytul, "3a (0 : 0)");
    EXPECT_EQ(v.ZnajdzWiersz(2, 1), 0);
}

TEST(PodsumowaniePrzydzialu, FoldingGivesAHeadingAndOneSummedRowAndFiltersKeepHeadingsOverTheirRows)
{
    Wydzial w;
    w.Poloz(0, 0, 1);
    w.Poloz(1, 0, 1);  // the team's 2 hours are placed for 1a only
    TPodsumowaniePrzydzialu p;
    p.Rodzaj = 0;
    p.Zespolowo = false;
    ASSERT_EQ(p.Zbuduj(w.m), 8);
    // teacher 0: a heading, three rows of subject 0's team, then group 3
    EXPECT_EQ(p.Wiersze[0], (TMprzydzWiersz{kBrakIndeksu, 0, 0, 0, 0}));
    EXPECT_EQ(p.Wiersze[1], (TMprzydzWiersz{0, 3, 3, 0, 0}));
    EXPECT_EQ(p.Wiersze[2], (TMprzydzWiersz{1, 0, 2, 2, 2}));
    EXPECT_EQ(p.Wiersze[4].Klucz2, 2);
    EXPECT_EQ(p.Wiersze[5], (TMprzydzWiersz{kBrakIndeksu, 1, 0, 0, 0}));

    p.Zwin = true;
    ASSERT_EQ(p.Zbuduj(w.m), 5);
    EXPECT_EQ(p.Wiersze[2], (TMprzydzWiersz{1, kBrakIndeksu, 6, 2, 2}));
    TTekstOczka a;
    p.Oczko(w.m, nullptr, 1, 2, a);
    EXPECT_TRUE(a.DajTekst(0).isEmpty());
    // the heading: the name in the person's colour with a blue top line
    TTekstOczka n;
    w.m.Nauczyciele[0].Kolor = 0x00112233;
    p.Oczko(w.m, nullptr, 0, 0, n);
    EXPECT_EQ(n.DajTekst(0), QString::fromStdString(w.m.Nauczyciele[0].Opis(false)));
    EXPECT_EQ(n.Podoczka[0].Kolor, 0x00112233u);
    EXPECT_EQ(n.Ramka, 1);
    EXPECT_EQ(n.GruboscRamki, 2);
    EXPECT_EQ(n.KolorRamki, 0x00FF0000u);
    TTekstOczka pusta;
    p.Oczko(w.m, nullptr, 3, 0, pusta);
    EXPECT_EQ(pusta.DajTekst(0), QStringLiteral(" "));

    // "Zrealizowani": only group 0's row of the unfolded list is complete
    p.Zwin = false;
    p.Filtr = TPodsumowaniePrzydzialu::kZrealizowani;
    ASSERT_EQ(p.Zbuduj(w.m), 2);
    EXPECT_EQ(p.Wiersze[0].Klucz1, kBrakIndeksu);
    EXPECT_EQ(p.Wiersze[1], (TMprzydzWiersz{1, 0, 2, 2, 2}));
    EXPECT_EQ(p.ZnajdzOsobe(0), 0);
    EXPECT_EQ(p.ZnajdzOsobe(1), 2);  // no heading: the row count

    // groups: "Z brakami" on a complete plan leaves nothing, one dotted row
    p.Rodzaj = 1;
    p.Filtr = TPodsumowaniePrzydzialu::kWszyscy;
    ASSERT_EQ(p.Zbuduj(w.m), 11);
    EXPECT_EQ(p.Wiersze[0], (TMprzydzWiersz{kBrakIndeksu, 0, 0, 0, 0}));
    EXPECT_EQ(p.Wiersze[1], (TMprzydzWiersz{1, 0, 2, 2, 2}));
    for (int g = 0; g < 5; ++g)
        for (int s = 0; s < 3; ++s)
            w.m.Prog.UstawGodziny(w.m, g, s, w.m.Prog.Ulozone(w.m, g, s, false));
    p.Filtr = TPodsumowaniePrzydzialu::kZBrakami;
    EXPECT_EQ(p.Zbuduj(w.m), 0);
    TTekstOczka kropki;
    p.Oczko(w.m, nullptr, 0, 0, kropki);
    EXPECT_EQ(kropki.DajTekst(0), QStringLiteral("....."));
}

TEST(PodsumowaniePrzydzialu, EveryRowAgreesWithTheCurriculumsOwnTotalsOnAGeneratedPlan)
{
    TParametryInstytucji par;
    par.Ziarno = 5;
    par.Grup = 24;
    TStanowisko st;
    GenerujInstytucje(st.m, par);
    st.Przygotuj(true);
    st.plan.WpiszWsad(kPozycjaPoOstatnim);
    TModel& m = st.m;
    ASSERT_GT(m.Prog.SumaZajetych(m, false), 0);
    for (bool zespolowo : {true, false}) {
        TPodsumowaniePrzydzialu p;
        p.Rodzaj = 0;
        p.Zespolowo = zespolowo;
        p.Zbuduj(m);
        std::vector<long long> godziny(static_cast<std::size_t>(m.Nauczyciele.Ile())), ulozone(godziny);
        int osoba = -1;
        for (const TMprzydzWiersz& w : p.Wiersze) {
            if (w.Klucz1 == kBrakIndeksu) {
                osoba = w.Klucz2;
                continue;
            }
            godziny[static_cast<std::size_t>(osoba)] += w.Godziny;
            ulozone[static_cast<std::size_t>(osoba)] += w.Wpisano;
            ASSERT_EQ(w.Wpisano, m.Prog.Ulozone(m, w.Klucz2, w.Klucz1, false));
            ASSERT_EQ(w.WOkresie, m.Prog.Ulozone(m, w.Klucz2, w.Klucz1, true));
        }
        for (int n = 0; n < m.Nauczyciele.Ile(); ++n) {
            ASSERT_EQ(godziny[static_cast<std::size_t>(n)], m.Prog.GodzinyNauczyciela(m, n, zespolowo)) << n;
            ASSERT_EQ(ulozone[static_cast<std::size_t>(n)], m.Prog.UlozoneNauczyciela(m, n, zespolowo, false)) << n;
            // a teacher's view holds the same rows as the summary's
            TMikroprzydzial v(TMikroprzydzial::kNauczyciela);
            v.Zbuduj(m, nullptr, n, zespolowo);
            const int od = p.ZnajdzOsobe(n);
            int ile = 0;
            for (std::size_t i = static_cast<std::size_t>(od) + 1;
                 i < p.Wiersze.size() && p.Wiersze[i].Klucz1 != kBrakIndeksu; ++i)
                ++ile;
            ASSERT_EQ(static_cast<int>(v.Wiersze.size()), ile) << n;
        }
    }
}
