// The days and hours editor as a window: '+' over selected hours, a full
// day refused while the walk goes on, the last day deleted from every table,
// labels typed, and the dependent windows closed when the window is left.

#include "tests/planner/fdaneuniwer_pomoc.h"

using namespace Celledi;

namespace {

std::vector<std::string> Etykiety(const TModel& m, int d)
{
    std::vector<std::string> e;
    for (const auto& g : m.Dni.Dni[static_cast<std::size_t>(d)].Godziny)
        e.push_back(g.Etykieta);
    return e;
}

// Every slot table of the model has one position per slot of the week.
void TabeleWKroku(const TModel& m)
{
    const int n = m.Dni.IleMomentow;
    for (const auto& t : m.Nauczyciele.Lista)
        EXPECT_EQ(t.Dysp.Ile(), n);
    for (const auto& g : m.Oddzialy.Lista) {
        EXPECT_EQ(g.Przedmioty.Ile(), n);
        EXPECT_EQ(g.Sale.Ile(), n);
        EXPECT_EQ(static_cast<int>(g.Blokady.size()), n);
    }
    for (const auto& r : m.Sale.Lista)
        EXPECT_EQ(r.Dysp.Ile(), n);
}

}  // namespace

TEST(OknoDni, PlusOnSelectedHoursInsertsThemAndAFullDayIsRefusedWhileTheWalkGoesOn)
{
    TPlanistaUczelni p;
    p.Tydzien(2, 3);
    while (p.M().Dni.IleGodzinDnia(0) < Pojemnosc::kGodzinDnia)
        DodajGodzine(p.M(), 0, 0, false);
    p.M().Nauczyciele.Dodaj(p.M(), 0);
    p.M().Oddzialy.Dodaj(p.M(), 0);
    p.M().Sale.Dodaj(p.M(), 0);
    for (int h = 0; h < 3; ++h)
        p.M().Dni.Dni[1].Godziny[static_cast<std::size_t>(h)].Etykieta = std::to_string(h);
    Tffdni& w = *p.U().Dni;
    w.Pokaz();
    EXPECT_EQ(w.CellEdi1->Ilx(), 2);
    EXPECT_EQ(w.CellEdi1->Ily(), 25);
    p.M().Prog.Zmieniony = false;

    // days 0 (full) and 1, hours 1 and 2: the walk goes column by column
    Zaznacz(*w.CellEdi1, 0, 1, 1, 2);
    QTest::keyClicks(w.CellEdi1, QStringLiteral("+"));
    EXPECT_EQ(ZarejestrowaneBledy(), (std::vector<int>{6, 6}));
    EXPECT_EQ(Etykiety(p.M(), 1), (std::vector<std::string>{"0", "", "", "1", "2"}));
    EXPECT_EQ(p.M().Dni.IleMomentow, 30);
    TabeleWKroku(p.M());
    EXPECT_TRUE(p.Sesja.Zmieniony());
    EXPECT_EQ(p.Sesja.Wsad.Momenty, TUCharWektor(30, '1'));

    // below the day's last hour: appended
    WyczyscRejestrBledow();
    Zaznacz(*w.CellEdi1, 1, 12);
    w.SpeedButton2->click();
    EXPECT_EQ(p.M().Dni.IleGodzinDnia(1), 6);
    EXPECT_TRUE(ZarejestrowaneBledy().empty());

    // a label typed in place stops at 20 characters
    Zaznacz(*w.CellEdi1, 1, 1);
    QTest::keyClicks(w.CellEdi1, QStringLiteral("8:00-9:30 sala gimnastyczna"));
    EXPECT_EQ(Etykiety(p.M(), 1)[1], "8:00-9:30 sala gimna");
    // "Skasuj godzinę" at the cursor
    w.SpeedButton4->click();
    EXPECT_EQ(p.M().Dni.IleGodzinDnia(1), 5);
    TabeleWKroku(p.M());
}

TEST(OknoDni, TheLastDayIsDeletedFromEveryTable)
{
    TPlanistaUczelni p;
    p.Tydzien(3, 2);
    p.M().Nauczyciele.Dodaj(p.M(), 0);
    p.M().Oddzialy.Dodaj(p.M(), 0);
    p.M().Sale.Dodaj(p.M(), 0);
    p.M().Nauczyciele[0].Dysp.DodajWpis(1, 0);  // day 0
    p.M().Nauczyciele[0].Dysp.DodajWpis(5, 0);  // day 2, the last
    p.M().Sale[0].Dysp.UstawZnacznik(4, 1);
    Tffdni& w = *p.U().Dni;
    w.Pokaz();
    w.CellEdi1->UstawKursor(0, 0);  // whatever the cursor
    w.SpeedButton3->click();
    EXPECT_EQ(p.M().Dni.IleDni(), 2);
    EXPECT_EQ(w.CellEdi1->Ilx(), 2);
    EXPECT_EQ(p.M().Dni.IleMomentow, 4);
    TabeleWKroku(p.M());
    EXPECT_TRUE(p.M().Nauczyciele[0].Dysp.Zawiera(1, 0));
    EXPECT_EQ(p.M().Sale[0].Dysp.IleZablokowanych(), 0);
    EXPECT_EQ(w.CellEdi1->Ilx(), 2);

    w.SpeedButton3->click();
    w.SpeedButton3->click();
    EXPECT_EQ(p.M().Dni.IleDni(), 0);
    EXPECT_EQ(w.CellEdi1->Ilx(), 1);
    w.SpeedButton3->click();
    EXPECT_EQ(ZarejestrowaneBledy(), std::vector<int>{10});
    w.SpeedButton1->click();
    w.SpeedButton1->click();
    EXPECT_EQ(w.CellEdi1->Ilx(), 2);
    // copying the previous day's hours
    DodajGodzine(p.M(), 0, 0, false);
    p.M().Dni.Dni[0].Godziny[0].Etykieta = "8:00";
    w.CellEdi1->UstawKursor(1, 0);
    w.SpeedButton5->click();
    EXPECT_EQ(Etykiety(p.M(), 1), std::vector<std::string>{"8:00"});
}

TEST(OknoDni, ColouringAndLeavingTheWindow)
{
    TPlanistaUczelni p;
    p.Tydzien(4, 1);
    Tffdni& w = *p.U().Dni;
    w.Pokaz();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.CellEdi1->UstawKursor(1, 0);
    w.CellEdi1->UstawSelection({2, 1, 4, 1});
    w.Kolor1Akcja(0x00123456);
    for (int d = 0; d < 4; ++d)
        EXPECT_EQ(p.M().Dni.Dni[static_cast<std::size_t>(d)].Kolor == 0x00123456u, d >= 1 && d <= 3) << d;

    QWidget plan;
    plan.setObjectName(QStringLiteral("ffplan"));
    plan.show();
    QWidget inne;
    inne.show();
    inne.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&inne));
    EXPECT_FALSE(plan.isVisible());
}
