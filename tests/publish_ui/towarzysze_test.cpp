// The cell entries, free rooms, progress and info panel windows on screen.
#include "publish/ui/fdyspuniwer.h"
#include "publish/ui/finfopanel.h"
#include "publish/ui/flupa.h"
#include "publish/ui/fwolsale.h"
#include "publish/ui/fzaawans.h"
#include "tests/publish_ui/okna.h"
#include "tests/support/zdarzenia.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

namespace {

// One day of four periods, groups G0 and G1, teachers T0..T2 with S0..S2 for
// G0, two rooms; G0 has S0 (R0), S1 and S2 (R1) at slot 0.
struct Oczko : Sesja {
    std::vector<std::pair<int, int>> odswiezone;
    Oczko()
        : Sesja([] {
              Instytucja in(1, 4, 2, 3, 3, 2);
              in.Lekcja(0, 0, 2, 0);
              in.Lekcja(0, 1, 2, 1);
              in.Lekcja(0, 2, 2, 2);
              in.m.Opcje.ImiePrzedNazwiskiem = 0;
              return in;
          }())
    {
        Wpisz(0, 0, 0, 0);
        Wpisz(0, 0, 1);
        Wpisz(0, 0, 2, 1);
        s.Plan.Przelicz();
        // the group's cells (group, slot) that changed come with the session's notice
        s.Obserwuj([this](const TZakresZmiany& z) {
            if (z.Rodzaj == TZakresZmiany::Grupy)
                for (const auto& o : z.Oczka)
                    odswiezone.emplace_back(o.Encja, o.Moment);
            else if (z.Rodzaj == TZakresZmiany::Plan)
                odswiezone.emplace_back(-1, -1);
        });
        m().Prog.Zmieniony = false;
    }
    std::vector<short> Przedmioty() const
    {
        const auto w = s.Model.Oddzialy[0].Przedmioty.Wpisy(0);
        return {w.begin(), w.end()};
    }
};

std::vector<QString> Kolumna0(Celledi::TCellEdi& g)
{
    std::vector<QString> w;
    for (int y = 0; y < g.Ily(); ++y)
        w.push_back(TekstOczka(g, 0, y));
    return w;
}

}  // namespace

TEST(LupaOkno, DeleteRenumbersTheRestADragSwapsAndAnEmptySubCellGoesIn)
{
    Oczko o;
    Tfflupa l(o.s, o.tow);
    l.Pokaz({0, 0, 0, 0});
    ASSERT_TRUE(l.isVisible());
    EXPECT_EQ(Kolumna0(*l.CellEdi1), (std::vector<QString>{"S0", "S1", "S2"}));

    // the first of three goes through the engine; the other two move up
    l.CellEdi1->UstawKursor(1, 0);
    QTest::keyClick(l.CellEdi1, Qt::Key_Delete);
    EXPECT_EQ(o.Przedmioty(), (std::vector<short>{1, 2}));
    EXPECT_EQ(Kolumna0(*l.CellEdi1), (std::vector<QString>{"S1", "S2"}));
    EXPECT_EQ(TekstOczka(*l.CellEdi1, 2, 1), QStringLiteral("R1"));
    EXPECT_TRUE(o.s.Zmieniony());
    ASSERT_FALSE(o.odswiezone.empty());
    EXPECT_EQ(o.odswiezone.back(), std::make_pair(0, 0));

    // a drag of the margin swaps two rows and their entries
    l.CellEdi1->OnPrzeniesionoRow(l.CellEdi1, 0, 1);
    EXPECT_EQ(o.Przedmioty(), (std::vector<short>{2, 1}));
    EXPECT_EQ(Kolumna0(*l.CellEdi1), (std::vector<QString>{"S2", "S1"}));

    // "Dodaj wpis pusty" before the cursor row: an empty sub-cell there
    l.CellEdi1->UstawKursor(0, 1);
    l.SpeedButton3->click();
    EXPECT_EQ(Kolumna0(*l.CellEdi1), (std::vector<QString>{"S2", "", "S1"}));
    bool retusz = false;
    EXPECT_EQ(o.m().Oddzialy[0].FormatOczka(0, retusz).size(), 3u);

    l.close();
    EXPECT_EQ(o.zwolnione, std::vector{TRodzajPomocniczego::Oczko});
}

TEST(LupaOkno, AnEmptyCellShowsDotsAndTakesAnEmptySubCell)
{
    Oczko o;
    Tfflupa l(o.s, o.tow);
    l.Pokaz({.Grupa = 1, .Moment = 1});
    ASSERT_EQ(l.CellEdi1->Ily(), 1);
    EXPECT_EQ(TekstOczka(*l.CellEdi1, 0, 0), QStringLiteral("....."));
    l.SpeedButton3->click();
    EXPECT_EQ(TekstOczka(*l.CellEdi1, 0, 0), QString());
    bool retusz = false;
    EXPECT_EQ(o.m().Oddzialy[1].FormatOczka(1, retusz).size(), 1u);
    // deleting the empty sub-cell changes only the format
    l.CellEdi1->UstawKursor(0, 0);
    l.SpeedButton2->click();
    EXPECT_EQ(o.m().Oddzialy[1].FormatOczka(1, retusz).size(), 0u);
    EXPECT_EQ(o.m().Oddzialy[1].Przedmioty.IleWpisow(1), 0);
}

TEST(WolneSaleOkno, CaptionPanelAndSteeringTheOpenMicroPlans)
{
    Oczko o;
    Tffdyspsala sala(o.s, o.tow);
    Tffdyspoddz oddz(o.s, o.tow);
    o.tow.DyspSala = &sala;
    o.tow.DyspOddz = &oddz;
    Tffwolnesale w(o.s, o.tow);
    w.Pokaz({.Moment = 0});
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral(", wolnych: 0")));
    EXPECT_EQ(w.CellEdi1->Ily(), 2);
    w.Pokaz({.Moment = 1});
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral(", wolnych: 2")));
    EXPECT_EQ(w.Label1->palette().color(QPalette::WindowText), QColor(Qt::blue));

    // a banned room without entries says "Zakaz" and is not free
    o.m().Sale[1].Dysp.UstawZnacznik(1, 1);
    w.Pokaz({.Moment = 1});
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral(", wolnych: 1")));
    EXPECT_EQ(TekstOczka(*w.CellEdi1, 1, 1), QStringLiteral("Zakaz"));

    // with the room and group micro-plans open, the cursor row steers them
    w.Pokaz({.Moment = 0});
    sala.Pokaz({.Moment = 0, .Sala = kBrakIndeksu});
    oddz.Pokaz({.Grupa = 1, .Moment = 0});
    w.CellEdi1->UstawKursor(0, 1);
    w.CellEdi1->UstawKursor(0, 0);
    EXPECT_EQ(sala.Encja(), 0);
    EXPECT_EQ(oddz.Encja(), 0);
    w.close();
    EXPECT_EQ(o.zwolnione, std::vector{TRodzajPomocniczego::WolneSale});
}

TEST(WolneSaleOkno, APlanWithoutRoomsOrAnEmptyWeekHasNoFreeRoom)
{
    for (auto [dni, sal] : {std::pair{1, 0}, std::pair{0, 2}}) {
        Sesja s(Instytucja(dni, 2, 1, 1, 1, sal));
        Tffwolnesale w(s.s, s.tow);
        w.Pokaz({.Moment = 0});
        EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral(", wolnych: 0"))) << w.windowTitle().toStdString();
        // the grid keeps a row of its own, which shows nothing
        EXPECT_TRUE(w.Sale().Wiersze().empty());
        EXPECT_EQ(TekstOczka(*w.CellEdi1, 0, 0), QString());
        EXPECT_EQ(w.Label1->palette().color(QPalette::WindowText), QColor(Qt::red));
        w.CellEdi1->OdswiezAll();
        zdarzenia::Dokoncz();
    }
}

TEST(ZaawansowanieOkno, ClosingClosesOnlyTheWindowsItOpened)
{
    Oczko o;
    Tffdyspnaucz naucz(o.s, o.tow);
    Tffdyspoddz oddz(o.s, o.tow);
    o.tow.DyspNaucz = &naucz;
    o.tow.DyspOddz = &oddz;
    int mprzydzial = -1, zamkniete = 0;
    o.tow.MprzydzNaucz = {[&](int p, bool) { mprzydzial = p; }, [&] { ++zamkniete; }, [] { return true; }};
    oddz.Pokaz({.Grupa = 1, .Moment = 0});  // open before, not clicked from the window

    Tffzaawans z(o.s, o.tow);
    z.show();
    EXPECT_EQ(z.Label3->text(), QStringLiteral("Razem: 6"));
    EXPECT_EQ(z.Label6->text(), QStringLiteral("Do wpisania: 3"));
    // "Z brakami": a row names its person, not its number
    z.UstawFiltr(1);
    EXPECT_TRUE(o.s.Zmieniony());
    ASSERT_EQ(z.CellEdi1->Ily(), 3);
    z.Klik(true, 2, 1);
    EXPECT_EQ(naucz.Encja(), 2);
    EXPECT_TRUE(naucz.isVisible());
    z.Klik(true, 1, 2);
    EXPECT_EQ(mprzydzial, 1);
    EXPECT_EQ(TekstOczka(*z.CellEdi1, 3, -1), QStringLiteral("W okresie\r\nedycyjnym"));

    QTest::keyClick(&z, Qt::Key_Escape);
    EXPECT_FALSE(z.isVisible());
    EXPECT_FALSE(naucz.isVisible());
    EXPECT_TRUE(oddz.isVisible());
    EXPECT_EQ(zamkniete, 1);
}

TEST(InfoPanelOkno, FillsForTheHoveredCellAndMovesBesideItOnlyOverTheGrid)
{
    Oczko o;
    Tffinfopanel p(o.s);
    p.move(2000, 2000);
    const QRect siatka(0, 0, 600, 400);
    p.Pokaz(0, 0, QRect(300, 200, 100, 39), siatka);
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.frameGeometry().topLeft(), QPoint(2000, 2000));
    const QStringList linie = p.Memo1->toPlainText().split(QChar('\n'));
    ASSERT_GE(linie.size(), 3);
    EXPECT_TRUE(linie[1].startsWith(QStringLiteral("G0, 6 (3)")));

    p.move(10, 10);
    p.Pokaz(0, 0, QRect(300, 200, 100, 39), siatka);
    EXPECT_EQ(p.frameGeometry().bottomRight() + QPoint(1, 1), QPoint(299, 199));

    // "Przezroczyste" and its check mark go together; "Zamknij" asks the
    // editor to untick its item
    bool zamknieto = false;
    p.Zamknieto = [&] { zamknieto = true; };
    p.Przezroczyste->trigger();
    EXPECT_TRUE(p.Przezroczysty());
    EXPECT_TRUE(p.Przezroczyste->isChecked());
    p.findChild<QAction*>(QStringLiteral("Zamknij1"))->trigger();
    EXPECT_TRUE(zamknieto);
    EXPECT_FALSE(p.isVisible());
}
