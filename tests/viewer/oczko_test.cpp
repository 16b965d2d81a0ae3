// The viewer's cells against the plan editor's builder on a fixture with
// retouches, formats, bans and blocked slots: equal but for what the viewer
// does its own way (no "*", a blocked slot white, headers of name and own
// colour, no header markers).
#include "cells/oczkoplanu.h"
#include "engine/plan.h"
#include "model/cp1250.h"
#include "tests/support/modele.h"
#include "viewer/core/oczkoprzegladarki.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Fixture shared by the tests: a model filled by WypelnijModelBogaty, with EksponujOstatnie set
// before the plan over it is built and computed.
struct Plan {
    std::unique_ptr<TModel> m = std::make_unique<TModel>();
    std::unique_ptr<TPlan> p;
    Plan()
    {
        WypelnijModelBogaty(*m);
        m->Opcje.EksponujOstatnie = 1;
        p = std::make_unique<TPlan>(*m);
        // This first computation supplies the Ulozone counts that the loop below copies into each
        // subject's hours for the group.
        p->Przelicz();
        // every placed subject fully placed, so that the editor shows stars
        for (int g = 0; g < m->Oddzialy.Ile(); ++g)
            for (int s = 0; s < m->Przedmioty.Ile(); ++s)
                if (const int u = p->Ulozone(g, s); u > 0)
                    m->Przedmioty[s].Program.OczkoDoZmiany(g).Godziny = static_cast<std::uint8_t>(u);
        // Computes again so that the plan reflects the rewritten hours; without it the plan would
        // still hold results worked out from the old programs.
        p->Przelicz();
    }
    // True only when the absolute slot s lies inside the group's Blokady and its entry is exactly
    // 1; a slot past the end of the vector counts as not blocked.
    bool Zablokowany(int g, int s) const
    {
        const auto& b = m->Oddzialy[g].Blokady;
        return static_cast<std::size_t>(s) < b.size() && b[static_cast<std::size_t>(s)] == 1;
    }
};

// The four display switches and the colouring set here are the only view fields the tests vary;
// the rest keep TWidokPlanu's defaults.
TWidokPlanu Widok(bool skondensowana, bool przedmiot, bool nauczyciel, bool sala, TKolorowanie kolor)
{
    TWidokPlanu w;
    w.Skondensowana = skondensowana;
    w.PokazujPrzedmiot = przedmiot;
    w.PokazujNauczyciela = nauczyciel;
    w.PokazujSale = sala;
    w.Kolor = kolor;
    return w;
}

// Compares only kind, points, pen, brush and the fill flag.
bool Rowne(const TKsztalt& a, const TKsztalt& b)
{
    return a.rodzaj == b.rodzaj && a.punkty == b.punkty && a.pioro == b.pioro && a.pedzel == b.pedzel &&
           a.wypelniony == b.wypelniony;
}

// Equal only when both lists have the same length and match shape by shape in the same order.
bool Rowne(const std::vector<TKsztalt>& a, const std::vector<TKsztalt>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!Rowne(a[i], b[i]))
            return false;
    return true;
}

}  // namespace

TEST(OczkoPrzegladarki, EqualsTheEditorsCellsButForItsOwnRules)
{
    Plan pl;
    const TModel& m = *pl.m;
    const TKolorowanie K = TKolorowanie::Brak;
    // Condensed and full layouts, with the subject, teacher and room lines switched on and off,
    // under each colouring including none.
    const TWidokPlanu widoki[] = {
        Widok(false, true, true, true, K),
        Widok(true, true, true, true, K),
        Widok(true, false, true, true, K),
        Widok(false, false, false, false, TKolorowanie::Przedmiot),
        Widok(true, false, false, false, TKolorowanie::Nauczyciel),
        Widok(false, true, true, true, TKolorowanie::Sala),
        Widok(false, true, true, true, TKolorowanie::Grupa),
    };
    int gwiazdek = 0, zablokowanych = 0, retuszy = 0;
    for (const TWidokPlanu& w : widoki) {
        for (int x = 0; x < m.Oddzialy.Ile(); ++x) {
            for (int y = 0; y < m.Dni.WidoczneMomenty; ++y) {
                SCOPED_TRACE(testing::Message() << "group " << x << " row " << y << " condensed " << w.Skondensowana);
                TTekstOczka edytor, przegladarka;
                // The editor's builder is called with x + 1, y + 1 and the viewer's with x, y, so
                // both address the same group and visible row.
                const bool r1 = OczkoPlanu(m, *pl.p, w, TKoloryTabel{}, x + 1, y + 1, edytor);
                const bool r2 = OczkoPrzegladarki(m, *pl.p, w, x, y, przegladarka);
                // Both must agree on the returned flag; the true results are summed so that the
                // end of the test can require at least one.
                ASSERT_EQ(r1, r2);
                retuszy += r2;
                // The visible row is turned into an absolute slot before the block lookup, since
                // Zablokowany indexes Blokady by absolute slot.
                const int s = m.Dni.NaBezwzgledny(y);
                const bool zablokowany = pl.Zablokowany(x, s);
                zablokowanych += zablokowany;
                ASSERT_EQ(przegladarka.IlePodoczek(), edytor.IlePodoczek());
                for (int i = 0; i < edytor.IlePodoczek(); ++i) {
                    QString oczekiwany = edytor.Podoczka[static_cast<std::size_t>(i)].Tekst;
                    // A leading star in the editor's text is dropped before comparing and counted,
                    // since the viewer never shows it.
                    if (oczekiwany.startsWith(QLatin1Char('*'))) {
                        oczekiwany.remove(0, 1);
                        ++gwiazdek;
                    }
                    const TPodoczko& v = przegladarka.Podoczka[static_cast<std::size_t>(i)];
                    EXPECT_EQ(v.Tekst, oczekiwany);
                    EXPECT_FALSE(v.Tekst.contains(QLatin1Char('*')));
                    // In a blocked slot the viewer's colour is kKolorZablokowanego whatever colour
                    // the editor gave.
                    EXPECT_EQ(v.Kolor,
                              zablokowany ? kKolorZablokowanego : edytor.Podoczka[static_cast<std::size_t>(i)].Kolor);
                }
                EXPECT_EQ(przegladarka.Ramka, edytor.Ramka);
                EXPECT_EQ(przegladarka.KolorRamki, edytor.KolorRamki);
                EXPECT_EQ(przegladarka.GruboscRamki, edytor.GruboscRamki);

                // the body markers are the editor's three
                const auto z1 = ZnacznikiPlanu(m, *pl.p, x + 1, y + 1, 0, 0, 80, 39, r1);
                // Both sets of markers are drawn into the same 80 by 39 box at the origin, each
                // given its own builder's returned flag.
                const auto z2 = ZnacznikiPrzegladarki(m, x, y, 0, 0, 80, 39, r2);
                EXPECT_TRUE(Rowne(z1, z2));
            }
        }
    }
    // the fixture holds what the rules are about
    EXPECT_GT(gwiazdek, 0);
    EXPECT_GT(zablokowanych, 0);
    EXPECT_GT(retuszy, 0);
}

TEST(OczkoPrzegladarki, HeadersAndCellsOutsideThePlan)
{
    Plan pl;
    TModel& m = *pl.m;
    for (int x = 0; x < m.Oddzialy.Ile(); ++x) {
        TTekstOczka a;
        NaglowekGrupy(m, x, a);
        // The header text is the group's CP1250 name converted to a QString.
        EXPECT_EQ(a.Podoczka[0].Tekst, Cp1250NaQString(m.Oddzialy[x].Nazwa));
        EXPECT_EQ(a.Podoczka[0].Kolor, m.Oddzialy[x].Kolor);
    }
    for (int y = 0; y < m.Dni.WidoczneMomenty; ++y) {
        TTekstOczka a;
        EtykietaMomentu(m, y, a);
        int d = 0, h = 0;
        // Splits the absolute slot into day d and hour h; only d is used, to find the day's
        // colour.
        m.Dni.DzienIGodzina(m.Dni.NaBezwzgledny(y), d, h);
        EXPECT_FALSE(a.Podoczka[0].Tekst.isEmpty());
        EXPECT_EQ(a.Podoczka[0].Kolor, m.Dni.Dni[static_cast<std::size_t>(d)].Kolor) << "the day's own colour";
    }
    // beyond the groups or the shown slots, and in the info row or column:
    // the cell stays as the grid gave it
    for (auto [x, y] :
         {std::pair{m.Oddzialy.Ile(), 0}, std::pair{0, m.Dni.WidoczneMomenty}, std::pair{-1, 0}, std::pair{0, -1}}) {
        TTekstOczka a;
        // Every one of these positions, negative ones included, returns false and leaves a single
        // empty subcell with no frame; no markers are drawn even with the flag passed as true.
        EXPECT_FALSE(OczkoPrzegladarki(m, *pl.p, TWidokPlanu{}, x, y, a));
        EXPECT_EQ(a.IlePodoczek(), 1);
        EXPECT_TRUE(a.Podoczka[0].Tekst.isEmpty());
        EXPECT_EQ(a.Ramka, 0);
        EXPECT_TRUE(ZnacznikiPrzegladarki(m, x, y, 0, 0, 80, 39, true).empty());
    }
}

TEST(OczkoPrzegladarki, EmptyPlanHasAOneByOneGridAndNarrowCellsSmallerMarkers)
{
    TModel pusty;
    // A model with nothing in it still yields a one by one grid.
    EXPECT_EQ(IlxPrzegladarki(pusty), 1);
    EXPECT_EQ(IlyPrzegladarki(pusty), 1);

    Plan pl;
    const TModel& m = *pl.m;
    // a cell with a ban: a cell 8 px wide gets markers of radius 4
    for (int x = 0; x < m.Oddzialy.Ile(); ++x)
        for (int y = 0; y < m.Dni.WidoczneMomenty; ++y)
            if (m.Oddzialy[x].Przedmioty.Znacznik(m.Dni.NaBezwzgledny(y)) != 0) {
                // The first slot with a nonzero Znacznik is drawn into a box 8 px wide; only the
                // first shape is compared, against a red circle at (1, 1) with radius 4.
                const auto z = ZnacznikiPrzegladarki(m, x, y, 0, 0, 8, 39, false);
                ASSERT_FALSE(z.empty());
                TZnacznik wzor(0, 0, 8, 39);
                wzor.KoloCzerwone(1, 1, 4);
                EXPECT_TRUE(Rowne(z.front(), wzor.Ksztalty().front()));
                return;
            }
    // Reached only when no group has a marked slot among the visible rows, since the loop returns
    // at the first one it finds.
    FAIL() << "the fixture has no banned slot";
}
