// The data check's run: rows, severities, colours, the order of its callbacks,
// and the outcome over an empty plan, a clean placed plan and the sample
// faculty imported from its CSV files.

#include "dataentry/csvimport.h"
#include "tests/support/kontrola_wspolne.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>
#include <vector>

namespace {

// Rows whose failure is only an awkwardness: the weight check below expects 0 for these and 1 for
// every other row.
bool Niezrecznosc(int i)
{
    return (i >= 0 && i <= 5) || (i >= 11 && i <= 15) || i == 25 || i == 26 || i == 38 || i == 39;
}

}  // namespace

TEST(Kontrola, TitlesAndAFreshShowing)
{
    // Tytul gives the title in CP1250 and TytulUtf8 in UTF-8; index 40, one past the last row,
    // yields an empty title rather than failing.
    EXPECT_STREQ(TKontrola::TytulUtf8(0), " Nie zdefiniowano żadnej godziny lekcyjnej");
    EXPECT_STREQ(TKontrola::TytulUtf8(39), " Formaty");
    EXPECT_EQ(Cp1250NaUtf8(TKontrola::Tytul(25)), " Kłopot z rozłożeniem przedmiotu w tygodniu nauki");
    EXPECT_EQ(TKontrola::Tytul(40), "");

    CzystyPlan u;
    // Zeruj puts every row back to "?" in the critical colour, as before any run.
    u.k.Zeruj();
    for (int i = 0; i < kRegulKontroli; ++i) {
        EXPECT_EQ(u.k.Wynik[static_cast<std::size_t>(i)], "?");
        EXPECT_EQ(u.k.Kolor(i), kKolorKrytycznej) << i;
    }
}

TEST(Kontrola, EmptyPlan)
{
    TModel m;
    // The day tables are computed first, so the check sees a week with zero slots.
    m.Dni.Przelicz();
    TPlan plan(m);
    TKontrola k(m, plan);
    EXPECT_FALSE(k.Uruchom());
    EXPECT_FALSE(m.Prog.Zmieniony);
    // With no hours defined, rows 0 to 5 stay unanswered but are shown in the awkwardness colour,
    // not as critical.
    for (int i = 0; i <= 5; ++i) {
        EXPECT_EQ(k.Wynik[static_cast<std::size_t>(i)], "?") << i;
        EXPECT_EQ(k.Kolor(i), kKolorNiezrecznosci) << i;
    }
    for (int i = 6; i <= 37; ++i) {
        EXPECT_EQ(k.Wynik[static_cast<std::size_t>(i)], "OK") << i;
        EXPECT_EQ(k.Kolor(i), kKolorZaliczonej) << i;
    }
    // Results are stored in CP1250, so they are converted before being compared with UTF-8
    // literals.
    EXPECT_EQ(Cp1250NaUtf8(k.Wynik[38]), "Oddziały - 0, Nauczyciele - 0, Sale - 0");
    EXPECT_EQ(Cp1250NaUtf8(k.Wynik[39]), "Wszystkie - 0, usunięto pustych - 0");
    EXPECT_EQ(k.Kolor(38), kKolorZaliczonej);
    EXPECT_EQ(k.Kolor(39), kKolorZaliczonej);
}

TEST(Kontrola, CleanPlanPassesEveryRuleAndStaysAsItWas)
{
    CzystyPlan u;
    // The table hash taken before the runs shows that neither run repairs anything.
    const std::uint64_t przed = SkrotTabel(u.m);
    for (int run = 0; run < 2; ++run) {
        EXPECT_FALSE(u.k.Uruchom());
        EXPECT_EQ(u.Oblane(), std::vector<int>{}) << "run " << run;
        EXPECT_EQ(SkrotTabel(u.m), przed);
        EXPECT_FALSE(u.m.Prog.Zmieniony);
    }
    const char* liczby[] = {"OK (20)", "OK (3)", "OK (3)", "OK (4)", "OK (3)", "OK (11)"};
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(u.Wynik(i), liczby[i]);
    EXPECT_EQ(u.Wynik(17), "OK");
    // The clean plan carries one teacher retouch, which row 38 counts.
    EXPECT_EQ(u.Wynik(38), "Oddziały - 0, Nauczyciele - 1, Sale - 0");
    for (int i = 0; i < kRegulKontroli; ++i) {
        EXPECT_EQ(u.k.Waga[static_cast<std::size_t>(i)], Niezrecznosc(i) ? 0 : 1) << i;
        EXPECT_EQ(u.k.Kolor(i), kKolorZaliczonej) << i;
    }
}

TEST(Kontrola, RowsFinishOneByOneWithPumpsBetween)
{
    CzystyPlan u;
    std::string zdarzenia;
    std::vector<int> gotowe;
    // The callback trace pins the order: a pump comes before rows 0, 6, 8, 17 and before each of
    // rows 22 to 26, and the rest run without one.
    u.k.Pompa = [&] { zdarzenia += "P "; };
    u.k.PoRegule = [&](int i) {
        zdarzenia += std::to_string(i) + ' ';
        // The row just done has its result; the next still waits.
        EXPECT_NE(u.k.Wynik[static_cast<std::size_t>(i)], "?") << i;
        if (i + 1 < kRegulKontroli) {
            EXPECT_EQ(u.k.Wynik[static_cast<std::size_t>(i + 1)], "?") << i;
        }
    };
    u.k.Sprawdz();
    EXPECT_EQ(zdarzenia, "P 0 1 2 3 4 5 P 6 7 P 8 9 10 11 12 13 14 15 16 P 17 18 19 20 21 P 22 P 23 P 24 P 25 "
                         "P 26 27 28 29 30 31 32 33 34 35 36 37 38 39 ");
}

TEST(Kontrola, AssignmentCompleteness)
{
    CzystyPlan u;
    // The outputs start at -1; on failure they receive the group and subject of the first cell
    // lacking a valid teacher.
    short g = -1, s = -1;
    EXPECT_TRUE(u.k.PrzydzialKompletny(g, s));
    // Cells without a teacher: the first in subject order, groups within.
    u.m.Przedmioty[3].Program.OczkoDoZmiany(2).Nauczyciel = kBrakIndeksu;
    // Subject 1 comes before subject 3 in the scan, so the out-of-range teacher here is found
    // first, giving g = 1 and s = 1.
    u.m.Przedmioty[1].Program.OczkoDoZmiany(1).Nauczyciel = 3;  // names no teacher
    EXPECT_FALSE(u.k.PrzydzialKompletny(g, s));
    EXPECT_EQ(g, 1);
    EXPECT_EQ(s, 1);
    u.k.Sprawdz();
    EXPECT_EQ(u.Wynik(6), "Łódź II, Ćwiczenia");
    EXPECT_EQ(u.k.Kolor(6), kKolorKrytycznej);
}

TEST(Kontrola, SampleFacultyAfterImport)
{
    TModel m;
    const TWynikImportuCsv w = ImportujFolderCsv(QStringLiteral(TABULON_TEST_DATA "/csv"), m);
    ASSERT_TRUE(w.Udany());
    // The flag is cleared after import so that any change the run makes would show.
    m.Prog.Zmieniony = false;
    TPlan plan(m);
    TKontrola k(m, plan);
    EXPECT_FALSE(k.Uruchom());
    EXPECT_FALSE(m.Prog.Zmieniony);
    const char* liczby[] = {"OK (40)", "OK (20)", "OK (12)", "OK (25)", "OK (10)", "OK (240)"};
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(k.Wynik[static_cast<std::size_t>(i)], liczby[i]);
    // Nothing is placed yet, so every room is unused; all else passes.
    for (int i = 0; i < kRegulKontroli; ++i)
        EXPECT_EQ(k.Zaliczona[static_cast<std::size_t>(i)], i == 14 ? 0 : 1) << i;
    // Room numbers in the text are 1-based; rooms added at index 3 are reported as "4" elsewhere.
    EXPECT_EQ(k.Wynik[14], "1, 2, 3, 4, 5, 6, 7, 8, 9, 10");
    EXPECT_EQ(k.Kolor(14), kKolorNiezrecznosci);
}
