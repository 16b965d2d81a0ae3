#include "controls/core/zrodlosiatki.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Celledi;

namespace {

// Answers cells and the cursor move, and records who asked.
struct Komorki : IZrodloSiatki {
    std::vector<std::string> wpisy;
    void OnOczko(TCellEdiModel* s, int x, int y, TTekstOczka& a) override
    {
        a.UstawTekst(0, QStringLiteral("%1,%2").arg(x).arg(y));
        wpisy.push_back(s ? "oczko" : "oczko bez siatki");
    }
    void OnZmianaKomorki(TCellEdiModel*, int x, int y) override
    {
        wpisy.push_back("zmiana " + std::to_string(x) + " " + std::to_string(y));
    }
};

// Adds the clipboard copy to what its base answers.
struct KomorkiISchowek : Komorki {
    void OnOczkoToClipboard(TCellEdiModel*, int x, int y, std::string& t, TPamiecSchowka*) override
    {
        t = "k" + std::to_string(x) + std::to_string(y);
    }
};

static_assert(ZdarzeniaZrodla<Komorki>() == (Zdarzenie::OnOczko | Zdarzenie::OnZmianaKomorki));
static_assert(ZdarzeniaZrodla<KomorkiISchowek>() ==
              (Zdarzenie::OnOczko | Zdarzenie::OnZmianaKomorki | Zdarzenie::OnOczkoToClipboard));

struct Siatka : TCellEdiModel {
    Siatka()
    {
        UstawIlx(3);
        UstawIly(3);
    }
    std::string Tekst(int col, int row)
    {
        TRodzajCzcionki c{};
        return PrzygotujOczko(col, row, 0, c).DajTekst(0).toStdString();
    }
};

}  // namespace

TEST(ZrodloSiatki, BindsWhatTheSourceOverridesAndLeavesTheRest)
{
    Siatka g;
    bool rogKlikniety = false;
    g.OnLeftTopAkcja = [&](TCellEdiModel*, int, TShiftState) { rogKlikniety = true; };
    Komorki z;
    Podlacz(g, z);

    // answered through the source, with the grid as the Sender
    EXPECT_EQ(g.Tekst(2, 3), "1,2");
    EXPECT_EQ(z.wpisy.back(), "oczko");
    g.UstawKursor(2, 1);
    EXPECT_EQ(z.wpisy.back(), "zmiana 0 0");

    // not overridden: the grid's own behaviour and a handler bound elsewhere stay
    EXPECT_FALSE(g.OnTopInfo);
    EXPECT_EQ(g.Tekst(1, 0), NaglowekKolumny(0).toStdString());
    EXPECT_FALSE(g.OnOczkoToClipboard);
    std::uint16_t klawisz = 'C';
    EXPECT_FALSE(g.KlawiszWDol(klawisz, ssCtrl)) << "without a copy event Ctrl+C is not the grid's";
    ASSERT_TRUE(g.OnLeftTopAkcja);
    g.OnLeftTopAkcja(&g, 1, 0);
    EXPECT_TRUE(rogKlikniety);
}

TEST(ZrodloSiatki, DerivedSourceAddsItsEventsAndBezClearsOne)
{
    Siatka g;
    KomorkiISchowek z;
    Podlacz(g, static_cast<Komorki&>(z));
    EXPECT_FALSE(g.OnOczkoToClipboard) << "bound with the base's type, the base's events only";
    Podlacz(g, z);
    ASSERT_TRUE(g.OnOczkoToClipboard);
    std::string t;
    g.OnOczkoToClipboard(&g, 1, 2, t, nullptr);
    EXPECT_EQ(t, "k12");
    EXPECT_EQ(g.Tekst(1, 1), "0,0") << "virtual dispatch reaches the object's own overrides";

    // a source that does not give its copy to this grid
    Podlacz(g, z, Zdarzenie::OnOczkoToClipboard);
    EXPECT_FALSE(g.OnOczkoToClipboard);
    EXPECT_TRUE(g.OnOczko);
}
