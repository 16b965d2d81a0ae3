#include "controls/core/celledimodel.h"
#include "controls/core/rysunek.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace Celledi;

namespace {

// Records every event the grid fires, as text, in order.
struct Dziennik {
    std::vector<std::string> wpisy;
    void Dodaj(std::string s) { wpisy.push_back(std::move(s)); }
    std::string Ostatni() const { return wpisy.empty() ? "" : wpisy.back(); }
};

std::string Tekst(const char* nazwa, std::initializer_list<int> v)
{
    std::string s = nazwa;
    for (int x : v)
        s += " " + std::to_string(x);
    return s;
}

void Podlacz(TCellEdiModel& g, Dziennik& d)
{
    g.OnZmianaKomorki = [&d](TCellEdiModel*, int x, int y) { d.Dodaj(Tekst("zmiana", {x, y})); };
    g.OnAkcja = [&d](TCellEdiModel*, int x, int y, std::uint16_t& k, int b, TShiftState) {
        d.Dodaj(Tekst("akcja", {x, y, k, b}));
    };
    g.OnAkcjaEdit = [&d](TCellEdiModel*, int x, int y, std::uint16_t& k, int b) {
        d.Dodaj(Tekst("edit", {x, y, k, b}));
    };
    g.OnMyszWOczkuAkcja = [&d](TCellEdiModel*, int x, int y, int xm, int ym, int b) {
        d.Dodaj(Tekst("mysz", {x, y, xm, ym, b}));
    };
}

}  // namespace

TEST(Siatka, CountsClampAndGrowthCopiesTheLastWidth)
{
    TCellEdiModel g;
    EXPECT_EQ(g.Ilx(), 5);
    EXPECT_EQ(g.Ily(), 5);
    EXPECT_EQ(g.SzerInfo(), 50);
    EXPECT_EQ(g.SzerIo(0), 100);
    g.UstawIlx(0);
    EXPECT_EQ(g.Ilx(), 1);
    g.UstawIlx(60000);
    EXPECT_EQ(g.Ilx(), 49999);
    g.UstawIlx(5);
    g.UstawSzerIo(4, 77);
    g.UstawIlx(8);
    EXPECT_EQ(g.SzerIo(5), 77);
    EXPECT_EQ(g.SzerIo(7), 77);
    // Writes outside the grid, negative ones included, are ignored; reads give 0.
    g.UstawSzerIo(8, 5);
    g.UstawSzerIo(-1, 5);
    EXPECT_EQ(g.SzerInfo(), 50);
    EXPECT_EQ(g.SzerIo(8), 0);
    EXPECT_EQ(g.SzerIo(-2), 0);
    // Fewer columns than fixed ones lowers the fixed count first.
    g.UstawFixedCols(4);
    g.UstawIlx(2);
    EXPECT_EQ(g.FixedCols(), 2);
    EXPECT_EQ(g.ColCount(), 3);
}

TEST(Siatka, DefaultSizeResetsColumnsFromTheFixedOnes)
{
    TCellEdiModel g;
    g.UstawFixedCols(2);
    g.UstawSzerIo(0, 30);
    g.UstawDefaultSzerIo(60);
    EXPECT_EQ(g.SzerIo(0), 30);  // a fixed data column keeps its width
    EXPECT_EQ(g.SzerIo(1), 60);
    g.zainicjuj_grid_szer(true);
    EXPECT_EQ(g.SzerIo(0), 60);
    EXPECT_EQ(g.SzerInfo(), 50);
}

TEST(Siatka, CursorClampsAndReportsOnlyRealMoves)
{
    TCellEdiModel g;
    Dziennik d;
    Podlacz(g, d);
    g.UstawKurx(g.Ilx());
    EXPECT_EQ(g.Kurx(), 4);
    EXPECT_EQ(d.Ostatni(), "zmiana 0 0");
    g.UstawKurx(-3);
    EXPECT_EQ(g.Kurx(), 0);
    EXPECT_EQ(d.Ostatni(), "zmiana 4 0");
    d.wpisy.clear();
    g.UstawKurx(0);
    g.UstawKursor(0, 0);
    EXPECT_TRUE(d.wpisy.empty());
    g.UstawKursor(2, 3);
    EXPECT_EQ(d.wpisy, std::vector<std::string>{"zmiana 0 0"});
    // With two fixed columns data column 0 is fixed: the cursor stops at 1.
    g.UstawFixedCols(2);
    g.UstawFixedRows(3);
    g.UstawKursor(-5, -5);
    EXPECT_EQ(g.Kurx(), 1);
    EXPECT_EQ(g.Kury(), 2);
}

TEST(Siatka, ArrowsReportThePreviousReportedCellAndExtensionFiresNothing)
{
    TCellEdiModel g;
    Dziennik d;
    Podlacz(g, d);
    std::uint16_t k = VK::Right;
    g.KlawiszWDol(k, 0);
    EXPECT_EQ(d.wpisy, std::vector<std::string>{"zmiana 0 0"});  // no OnAkcja for arrows
    d.wpisy.clear();
    k = VK::Down;
    g.KlawiszWDol(k, ssShift);
    k = VK::Right;
    g.KlawiszWDol(k, ssShift);
    EXPECT_TRUE(d.wpisy.empty());
    EXPECT_EQ(g.Selection(), (TGridRect{2, 1, 3, 2}));
    // The cursor stays where the extension began.
    EXPECT_EQ(g.Kurx(), 1);
    EXPECT_EQ(g.Kury(), 0);
    k = VK::Left;
    g.KlawiszWDol(k, 0);
    EXPECT_EQ(d.wpisy, std::vector<std::string>{"zmiana 1 0"});
    EXPECT_EQ(g.Selection(), (TGridRect{1, 1, 1, 1}));
}

TEST(Siatka, SelectionIteratorOrders)
{
    TCellEdiModel g;
    g.UstawSelection({2, 3, 3, 4});
    auto zbierz = [&g](int tryb) {
        std::vector<std::pair<int, int>> v;
        g.ini_sel_iterator(tryb);
        int x, y;
        while (g.sel_iterator(x, y))
            v.emplace_back(x, y);
        return v;
    };
    using P = std::vector<std::pair<int, int>>;
    EXPECT_EQ(zbierz(0), (P{{1, 2}, {1, 3}, {2, 2}, {2, 3}}));
    EXPECT_EQ(zbierz(1), (P{{1, 2}, {2, 2}}));
    EXPECT_EQ(zbierz(2), (P{{1, 2}, {1, 3}}));
    EXPECT_EQ(zbierz(3), P{});
}

TEST(Siatka, DefaultHeaderTexts)
{
    const std::vector<std::pair<int, const char*>> przypadki = {{0, " A"},  {25, " Z"},  {26, "AA"},
                                                                {27, "AB"}, {701, "ZZ"}, {702, "AAA"}};
    for (const auto& [x, t] : przypadki)
        EXPECT_EQ(NaglowekKolumny(x), QString::fromLatin1(t)) << x;

    TCellEdiModel g;
    TRodzajCzcionki f;
    EXPECT_EQ(g.PrzygotujOczko(1, 0, 0, f).DajTekst(0), " A");
    EXPECT_EQ(f, TRodzajCzcionki::FontInfo);
    const TTekstOczka w = g.PrzygotujOczko(0, 1, 0, f);
    EXPECT_EQ(w.DajTekst(0), "1");
    EXPECT_EQ(w.Podoczka[0].Just, 1);
    EXPECT_EQ(w.Podoczka[0].JustVert, 1);
    // A data cell starts with the cell colour and the default alignments.
    g.UstawDefaultJust(2);
    const TTekstOczka o = g.PrzygotujOczko(1, 1, 0, f);
    EXPECT_EQ(o.Podoczka[0].Kolor, g.OczkoKolor());
    EXPECT_EQ(o.Podoczka[0].Just, 2);
    EXPECT_EQ(o.GruboscRamki, 1);
}

TEST(Siatka, KeyRules)
{
    TCellEdiModel g;
    Dziennik d;
    Podlacz(g, d);
    // Delete reaches OnAkcja as 46, then OnAkcjaEdit as 126.
    std::uint16_t k = VK::Delete;
    g.KlawiszWDol(k, 0);
    EXPECT_EQ(d.wpisy, (std::vector<std::string>{"akcja 0 0 46 0", "edit 0 0 126 0"}));
    EXPECT_EQ(k, VK::Delete);  // left alone: back to Delete for the grid
    // An owner that sets the key to 0 consumes it; the character of that
    // key press is then not passed on, the next one is.
    g.OnAkcja = [](TCellEdiModel*, int, int, std::uint16_t& key, int, TShiftState) { key = 0; };
    d.wpisy.clear();
    k = 'A';
    const bool obsluzony = g.KlawiszWDol(k, 0);
    EXPECT_TRUE(obsluzony);
    std::uint16_t znak = 'a';
    g.KlawiszZnak(znak, obsluzony);
    EXPECT_TRUE(d.wpisy.empty());
    znak = 'b';
    g.KlawiszZnak(znak, false);
    EXPECT_EQ(d.wpisy, std::vector<std::string>{"edit 0 0 98 0"});
    // An owner consuming Delete in OnAkcjaEdit.
    g.OnAkcja = nullptr;
    g.OnAkcjaEdit = [](TCellEdiModel*, int, int, std::uint16_t& key, int) { key = 0; };
    k = VK::Delete;
    g.KlawiszWDol(k, 0);
    EXPECT_EQ(k, 0);
}

TEST(Siatka, MouseOnHeadersCornerAndCursorCell)
{
    TCellEdiModel g;
    Dziennik d;
    Podlacz(g, d);
    // Without header events: a header click selects the row or column,
    // the corner selects every data cell.
    g.MyszWDol(0, 3, 0, 0, 1, 0);
    EXPECT_EQ(g.Selection(), (TGridRect{1, 3, 5, 3}));
    g.MyszWDol(2, 0, 0, 0, 1, 0);
    EXPECT_EQ(g.Selection(), (TGridRect{2, 1, 2, 5}));
    g.MyszWDol(0, 0, 0, 0, 1, 0);
    EXPECT_EQ(g.Selection(), (TGridRect{1, 1, 5, 5}));
    EXPECT_TRUE(d.wpisy.empty());
    // With them: -1 never reaches a header event, poz is the data index.
    g.OnLeftInfoAkcja = [&d](TCellEdiModel*, int poz, int b, TShiftState) { d.Dodaj(Tekst("lewy", {poz, b})); };
    g.OnTopInfoAkcja = [&d](TCellEdiModel*, int poz, int b, TShiftState) { d.Dodaj(Tekst("gora", {poz, b})); };
    g.OnLeftTopAkcja = [&d](TCellEdiModel*, int b, TShiftState) { d.Dodaj(Tekst("rog", {b})); };
    g.MyszWDol(0, 1, 0, 0, 2, 0);
    g.MyszWDol(3, 0, 0, 0, 1, 0);
    g.MyszWDol(0, 0, 0, 0, 3, 0);
    EXPECT_EQ(d.wpisy, (std::vector<std::string>{"lewy 0 2", "gora 2 1", "rog 3"}));
    d.wpisy.clear();
    // The cursor cell gives the owner the click with the point inside the cell.
    g.UstawKursor(1, 1);
    d.wpisy.clear();
    g.MyszWDol(2, 2, 7, 4, 1, 0);
    EXPECT_EQ(d.wpisy, (std::vector<std::string>{"akcja 1 1 0 1", "edit 1 1 0 1", "mysz 1 1 7 4 1"}));
    d.wpisy.clear();
    // Another cell: the left button moves the cursor, the right one nothing.
    g.MyszWDol(4, 4, 0, 0, 2, 0);
    EXPECT_EQ(g.Kurx(), 1);
    g.MyszWDol(4, 4, 0, 0, 1, 0);
    EXPECT_EQ(g.Kurx(), 3);
    EXPECT_EQ(d.wpisy, std::vector<std::string>{"zmiana 1 1"});
    // A drag extends the selection; the cursor stays.
    g.MyszRuch(5, 5, true);
    g.MyszWGore(5, 5);
    EXPECT_EQ(g.Selection(), (TGridRect{4, 4, 5, 5}));
    EXPECT_EQ(g.Kurx(), 3);
}

TEST(Siatka, ColumnAndRowMovesFireOnlyBetweenRealIndices)
{
    TCellEdiModel g;
    g.UstawOptions(g.Options() | goColMoving | goRowMoving);
    std::vector<std::string> zdarzenia;
    g.OnPrzeniesionoCol = [&](TCellEdiModel*, int a, int b) { zdarzenia.push_back(Tekst("kol", {a, b})); };
    g.OnPrzeniesionoRow = [&](TCellEdiModel*, int a, int b) { zdarzenia.push_back(Tekst("wiersz", {a, b})); };
    g.MyszWDol(3, 0, 0, 0, 1, 0);
    EXPECT_EQ(g.MoveStartCol(), 3);
    EXPECT_EQ(g.TrybKoloruKomorki(3, 0), 1);
    g.MyszRuch(6, 0, true);
    EXPECT_EQ(g.TrybKoloruKomorki(6, 0), 4);  // the drag colour under the mouse
    g.MyszWGore(6, 0);
    EXPECT_EQ(zdarzenia, std::vector<std::string>{"kol 2 5"});
    EXPECT_EQ(g.MoveStartCol(), -1);
    EXPECT_EQ(g.TrybKoloruKomorki(6, 0), 3);
    // Released over a data cell or on the corner: no event.
    g.MyszWDol(3, 0, 0, 0, 1, 0);
    g.MyszWGore(4, 4);
    g.MyszWDol(0, 2, 0, 0, 1, 0);
    g.MyszWGore(0, 0);
    EXPECT_EQ(zdarzenia.size(), 1u);
    g.MyszWDol(0, 2, 0, 0, 1, 0);
    g.MyszWGore(0, 4);
    EXPECT_EQ(zdarzenia.back(), "wiersz 1 3");
}

TEST(Siatka, MouseMoveReportsCellsWithInfoAsMinusOne)
{
    TCellEdiModel g;
    std::vector<std::string> z;
    g.OnMyszRuszona = [&](TCellEdiModel*, int x, int y, int x0, int y0) { z.push_back(Tekst("ruch", {x, y, x0, y0})); };
    g.MyszRuch(2, 3, false);
    g.MyszRuch(2, 3, false);
    g.MyszRuch(0, 3, false);
    g.MyszRuch(-1, -1, false);  // outside the cells: nothing
    EXPECT_EQ(z, (std::vector<std::string>{"ruch 1 2 -1 -1", "ruch -1 2 1 2"}));
}

TEST(Rysunek, DivisionColoursGradientAndFontSize)
{
    const TProstokat r{0, 0, 100, 20};
    EXPECT_EQ(ProstokatPodoczka(r, 3, 1, 0, 0), (TProstokat{0, 0, 33, 20}));
    EXPECT_EQ(ProstokatPodoczka(r, 3, 1, 1, 0), (TProstokat{33, 0, 66, 20}));
    EXPECT_EQ(ProstokatPodoczka(r, 3, 1, 2, 0), (TProstokat{66, 0, 100, 20}));

    EXPECT_EQ(RozmiarCzcionki(9, 0.1), 2);
    EXPECT_EQ(RozmiarCzcionki(9, 1.5), 13);

    TCellEdiModel g;
    TPodoczko p;
    p.Kolor = g.OczkoKolor();
    TBarwy b = BarwyPodoczka(g, p, false, false, 2, 0x123456);
    EXPECT_EQ(b.pedzel, 0xFFFFFFu);
    EXPECT_EQ(b.tekst, 0u);
    p.Kolor = 0x0000FF;
    b = BarwyPodoczka(g, p, false, false, 2, 0x123456);
    EXPECT_EQ(b.tekst, 0x0000FFu);
    b = BarwyPodoczka(g, p, true, true, 1, 0xFFFFFF);
    EXPECT_EQ(b.pedzel, g.KursorKolor());
    b = BarwyPodoczka(g, p, true, false, 1, 0xFFFFFF);
    EXPECT_EQ(b.pedzel, g.ZaznaczKolor());

    const auto [od, doK] = KonceGradientu(0x00F0F0F0, 40);
    EXPECT_EQ(od, 0xDCDCDCu);
    EXPECT_EQ(doK, 0xFFFFFFu);
    EXPECT_EQ(RozwiazKolor(0xFF000005), 0xFFFFFFu);
    EXPECT_EQ(RozwiazKolor(0x00123456), 0x123456u);
}

TEST(Siatka, ScrollingAndHitTestingByCells)
{
    TCellEdiModel g;
    g.UstawIlx(400);
    g.UstawIly(9750);
    g.UstawRozmiarWidoku(1000, 600);
    // 50 + 1 for the info column, 101 per data column.
    EXPECT_EQ(g.KolumnaWPunkcie(10), 0);
    EXPECT_EQ(g.KolumnaWPunkcie(51), 1);
    EXPECT_EQ(g.KolumnaWPunkcie(152), 2);
    g.UstawLeftCol(100);
    EXPECT_EQ(g.KolumnaWPunkcie(51), 100);
    EXPECT_EQ(g.KolumnaWPunkcie(20), 0);
    EXPECT_TRUE(g.CellRect(5, 1).Pusty());
    EXPECT_EQ(g.CellRect(100, 0).lewo, 51);
    g.UstawKursor(399, 9749);
    EXPECT_EQ(g.TopRow(), g.MaksTopRow());
    EXPECT_EQ(g.LeftCol(), g.MaksLeftCol());
    EXPECT_EQ(g.WierszWPunkcie(590), 9750);
    EXPECT_EQ(SzerokoscSiatki(g), 50 + 400 * 100);
}
