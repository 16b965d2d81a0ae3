// The days and hours editor without its window: headers and cells, labels
// typed and pasted, and the commands over the week.

#include "dataentry/fdnirdzen.h"
#include "model/blad.h"
#include "model/zmianydni.h"
#include "tests/support/instytucja.h"

#include <gtest/gtest.h>

namespace {

class EdytorDni : public ::testing::Test {
protected:
    void SetUp() override { WyczyscRejestrBledow(); }
};

std::vector<std::string> Etykiety(const TModel& m, int d)
{
    // Labels of day d in hour order; d must name an existing day, as it indexes Dni directly.
    std::vector<std::string> e;
    for (const auto& g : m.Dni.Dni[static_cast<std::size_t>(d)].Godziny)
        e.push_back(g.Etykieta);
    return e;
}

}  // namespace

TEST_F(EdytorDni, HeadersAndCellsFollowTheWeek)
{
    Instytucja in(2, 3, 0, 0, 0);
    TModel& m = in.m;
    // Day 1 is cut to one hour, and Przelicz then brings the moment count up to date for the
    // shorter week.
    m.Dni.Dni[1].Godziny.resize(1);
    m.Dni.Dni[1].Kolor = 0x112233;
    m.Dni.Dni[0].Godziny[2].Etykieta = "10:00";
    m.Dni.Przelicz();
    EXPECT_EQ(NaglowekDnia(m.Dni, 0), QStringLiteral("Poniedziałek"));
    // Only days 0 and 1 exist, so day 2's header is dots.
    EXPECT_EQ(NaglowekDnia(m.Dni, 2), QStringLiteral("....."));
    TTekstOczka a, b, c;
    OczkoDnia(m.Dni, 0, 2, a);
    EXPECT_EQ(a.DajTekst(0), QStringLiteral("10:00"));
    OczkoDnia(m.Dni, 1, 1, b);
    // Hour 1 of the one-hour day 1 shows dots but still takes the day's colour.
    EXPECT_EQ(b.DajTekst(0), QStringLiteral("....."));
    EXPECT_EQ(b.Podoczko(0, 0).Kolor, 0x112233u);
    // A day past the week also shows dots.
    OczkoDnia(m.Dni, 5, 0, c);
    EXPECT_EQ(c.DajTekst(0), QStringLiteral("....."));
}

TEST_F(EdytorDni, LabelsStopAtTwentyTypedButPastedStayWhole)
{
    Instytucja in(1, 2, 0, 0, 0);
    TModel& m = in.m;
    // 25 keys are typed, but the label stops at 20 characters.
    for (int i = 0; i < 25; ++i) {
        TKlawisz k = 'a';
        EdytujEtykiete(m, 0, 0, k);
    }
    EXPECT_EQ(m.Dni.Dni[0].Godziny[0].Etykieta, std::string(20, 'a'));
    TKlawisz k = 'b';
    // Hour 5 is past the day's 2 hours.
    EXPECT_FALSE(EdytujEtykiete(m, 0, 5, k));  // no such hour
    const std::string dluga(30, 'x');
    // A pasted label keeps all 30 characters.
    EXPECT_TRUE(WklejEtykiete(m, 0, 1, dluga));
    EXPECT_EQ(KopiujEtykiete(m.Dni, 0, 1), dluga);
    EXPECT_FALSE(WklejEtykiete(m, 0, 2, "y"));
    EXPECT_EQ(KopiujEtykiete(m.Dni, 0, 2), "");
}

TEST_F(EdytorDni, AddHoursOverTheSelectionGoesOnPastAFullDay)
{
    Instytucja in(2, 4, 1, 1, 0, 1);
    TModel& m = in.m;
    // Day 1 is filled to kGodzinDnia so that its additions below are refused.
    while (m.Dni.IleGodzinDnia(1) < Pojemnosc::kGodzinDnia)
        DodajGodzine(m, 1, Pojemnosc::kGodzinDnia, false);
    for (int h = 0; h < 4; ++h)
        m.Dni.Dni[0].Godziny[static_cast<std::size_t>(h)].Etykieta = std::to_string(h);
    const int przed = m.Dni.IleMomentow;
    // column by column: day 0 hours 2..4 (4 is below the last: appended), then day 1
    const auto dni = DodajGodziny(m, {{0, 2}, {0, 3}, {0, 9}, {1, 0}, {1, 1}});
    // Only the days that actually changed are returned.
    EXPECT_EQ(dni, std::vector<int>{0});
    EXPECT_EQ(Etykiety(m, 0), (std::vector<std::string>{"0", "1", "", "", "2", "3", ""}));
    EXPECT_EQ(m.Dni.IleMomentow, przed + 3);
    EXPECT_EQ(ZarejestrowaneBledy(), (std::vector<int>{6, 6}));
    // Teachers' tables grow with the week, staying as long as IleMomentow.
    EXPECT_EQ(m.Nauczyciele[0].Dysp.Ile(), m.Dni.IleMomentow);
}

TEST_F(EdytorDni, DayCommands)
{
    Instytucja in(5, 2, 0, 0, 0);
    TModel& m = in.m;
    m.Dni.Dni[4].Godziny[0].Etykieta = "piąty";
    // "Skasuj dzień" removes the last day, whatever the cursor
    EXPECT_TRUE(UsunDzienTygodnia(m));
    // 5 days of 2 hours lose the last day, leaving 4 × 2 = 8 moments.
    EXPECT_EQ(m.Dni.IleDni(), 4);
    EXPECT_EQ(m.Dni.IleMomentow, 8);
    // copying into column 0 does nothing; into day 1 gives day 0's hours
    m.Dni.Dni[0].Godziny.resize(3);
    m.Dni.Dni[0].Godziny[2].Etykieta = "c";
    m.Dni.Przelicz();
    // Column 0 has no previous day to copy from.
    EXPECT_FALSE(KopiujZPoprzedniej(m, 0));
    EXPECT_TRUE(KopiujZPoprzedniej(m, 1));
    EXPECT_EQ(Etykiety(m, 1), (std::vector<std::string>{"", "", "c"}));
    EXPECT_TRUE(UsunGodzineTygodnia(m, 1, 0));
    // Day 1 has no hour 7.
    EXPECT_FALSE(UsunGodzineTygodnia(m, 1, 7));
    // Day 9 does not exist and is left out of the returned days.
    EXPECT_EQ(KolorujDni(m, {1, 3, 9}, 0xABCDEF), (std::vector<int>{1, 3}));
    EXPECT_EQ(m.Dni.Dni[1].Kolor, 0xABCDEFu);
    EXPECT_NE(m.Dni.Dni[2].Kolor, 0xABCDEFu);
    while (m.Dni.IleDni() > 0)
        EXPECT_TRUE(UsunDzienTygodnia(m));
    // With no days left, removing another fails; the failure and a later step register the two
    // codes in order.
    EXPECT_FALSE(UsunDzienTygodnia(m));
    EXPECT_TRUE(DodajDzienTygodnia(m));
    EXPECT_EQ(ZarejestrowaneBledy(), (std::vector<int>{7, 10}));
}
