// The three batch operations on small hand-built institutions.

#include "engine/kontrolki.h"
#include "engine/listawariantow.h"
#include "engine/plan.h"
#include "engine/wsad.h"
#include "tests/support/instytucja.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

// Index into Opcje.PrzelacznikiPlanowania. Tests set this switch before the engine is built, and
// the WpiszSale tests check that it reads the same after the call, even after a cancel.
constexpr int kSale = 2;  // "Po przedmiocie wpisz salę"

// Keeps only the second argument of each UstawPostep call, so a test can compare the whole
// sequence of reported values.
struct Postep : IPostep {
    std::vector<int> pozostale;
    void UstawPostep(int, int p) override { pozostale.push_back(p); }
};
// Counts snapshot requests and always reports success. Each batch operation here is expected to
// make exactly one request, even when it writes nothing, while a missing batch makes none.
struct Cofanie : IKrokCofania {
    int krokow = 0;
    bool Zapamietaj() override
    {
        ++krokow;
        return true;
    }
};
// Picks the first choosable variant (with its first acceptable room) until
// told to cancel at a given call.
struct Wybor : IWyborWariantu {
    // Counts every call, including the cancelling one; a count of 0 shows that Auto mode chose
    // without asking.
    int wywolan = 0;
    // Call number, counted from 1, at which Wybierz cancels. The value -1 is never reached,
    // because the counter only grows from 0.
    int anulujPrzy = -1;
    std::optional<TWierszeWyboru> Wybierz(TListaWariantow& l) override
    {
        if (++wywolan == anulujPrzy)
            return std::nullopt;
        for (int i = 0; i < l.Ile(); ++i) {
            // A negative Ocena marks a variant that cannot be taken, so it is passed over.
            if (l[i].Ocena < 0)
                continue;
            int r = -1;
            for (int j = 0; j < static_cast<int>(l[i].Sale.size()); ++j)
                if (l.CzyDozwolony(i, j)) {
                    r = j;
                    break;
                }
            // A variant whose rooms are all refused by CzyDozwolony is skipped. A variant that
            // lists no rooms at all is returned with room -1.
            if (r >= 0 || l[i].Sale.empty())
                return TWierszeWyboru{i, r};
        }
        return std::nullopt;  // nothing choosable: the user can only cancel
    }
};

// Wires one TPlan to a variant list, a batch, simple controls and the three fakes. The list serves
// as both Lista and Odbiorca and is attached back to the plan, and the batch is attached to the
// model. Przelicz runs last, so the working counters reflect the lessons already added to the
// institution.
struct Silnik {
    explicit Silnik(Instytucja& in, bool autoZaznaczone) : m(in.m), plan(in.m), kontrolki(&in.m.Opcje)
    {
        plan.Lista = &lista;
        plan.Odbiorca = &lista;
        plan.Wsad = &wsad;
        plan.Kontrolki = &kontrolki;
        plan.Postep = &postep;
        plan.Cofanie = &cofanie;
        plan.Wybor = &wybor;
        lista.Podlacz(&plan);
        wsad.Podlacz(&in.m);
        kontrolki.UstawAuto(autoZaznaczone);
        plan.Przelicz();
    }
    // Copies the subject entries of group g at slot x, so a test can compare them with a V
    // literal; SaleOczka does the same for room entries.
    std::vector<short> Oczko(int g, int x) const
    {
        auto w = m.Oddzialy[g].Przedmioty.Wpisy(x);
        return {w.begin(), w.end()};
    }
    std::vector<short> SaleOczka(int g, int x) const
    {
        auto w = m.Oddzialy[g].Sale.Wpisy(x);
        return {w.begin(), w.end()};
    }

    TModel& m;
    TPlan plan;
    TListaWariantow lista;
    TWsad wsad;
    TKontrolkiProste kontrolki;
    Postep postep;
    Cofanie cofanie;
    Wybor wybor;
};

using V = std::vector<short>;

TEST(WpiszWsad, TeamBlockFromOneCell)
{
    Instytucja in(1, 4, 3, 1, 1);
    in.m.Opcje.PrzelacznikiPlanowania[kSale] = 0;
    in.Zespol(0, {0, 1});
    in.Lekcja(0, 0, 2, 0, {2});
    Silnik e(in, false);
    // Marks only group 0, at slots 0 and 1. Group 1 is reached through the team, and group 2 stays
    // empty.
    e.wsad.ZaznaczObszar(0, 0, 0, 1);
    const int wynik = e.plan.WpiszWsad(kPozycjaPoOstatnim);
    EXPECT_EQ(wynik, 4);  // two slots in two groups
    for (int g : {0, 1})
        for (int x : {0, 1})
            EXPECT_EQ(e.Oczko(g, x), V{0}) << g << "," << x;
    EXPECT_EQ(e.Oczko(2, 0), V{});
    // Teacher 0's table has two entries at slot 0, one for each group of the team.
    EXPECT_EQ(in.m.Nauczyciele[0].Dysp.IleWpisow(0), 2);
    EXPECT_EQ(in.m.Prog.Blok(in.m, 0, 0, 0), 1);  // the block is no longer owed
    // The cell below was released, so the chooser saw only the first cell.
    EXPECT_EQ(e.wybor.wywolan, 1);
    EXPECT_EQ(e.wsad.WartoscMaski(0, 1), TWsad::kDone);
    EXPECT_EQ(e.cofanie.krokow, 1);
    EXPECT_EQ(e.postep.pozostale, std::vector<int>{0});
}

TEST(WpiszWsad, NothingLeftStillTakesTheUndoStep)
{
    Instytucja in(1, 3, 2, 1, 2);
    in.Lekcja(0, 1, 0, 0);
    Silnik e(in, true);
    e.wsad.ZaznaczObszar(0, 0, 1, 2);
    // The hash taken here proves the model untouched afterwards. Even so, the call takes one undo
    // step, and it reports no progress.
    const auto przed = SkrotPlanu(in.m);
    EXPECT_EQ(e.plan.WpiszWsad(kPozycjaPoOstatnim), 0);
    EXPECT_EQ(SkrotPlanu(in.m), przed);
    EXPECT_EQ(e.cofanie.krokow, 1);
    EXPECT_TRUE(e.postep.pozostale.empty());
}

TEST(WpiszWsad, CancellingEndsTheBatchAndKeepsItsWork)
{
    Instytucja in(1, 2, 3, 3, 3);
    in.m.Opcje.PrzelacznikiPlanowania[kSale] = 0;
    for (int g = 0; g < 3; ++g)
        in.Lekcja(g, g, 1, g);
    Silnik e(in, false);
    // The third chooser call, for group 2, cancels; groups 0 and 1 were written by then.
    e.wybor.anulujPrzy = 3;
    e.wsad.ZaznaczObszar(0, 0, 2, 0);
    // What was written before the cancel is counted and is one undo step.
    EXPECT_EQ(e.plan.WpiszWsad(kPozycjaPoOstatnim), 2);
    EXPECT_EQ(e.Oczko(0, 0), V{0});
    EXPECT_EQ(e.Oczko(1, 0), V{1});
    EXPECT_EQ(e.Oczko(2, 0), V{});
    EXPECT_EQ(e.cofanie.krokow, 1);
    EXPECT_EQ(e.lista.Anulowany, 1);
}

TEST(WpiszWsad, AutoTakesTheChoiceAlone)
{
    Instytucja in(1, 2, 2, 2, 2);
    in.m.Opcje.PrzelacznikiPlanowania[kSale] = 0;
    in.Lekcja(0, 0, 1, 0);
    in.Lekcja(1, 1, 1, 1);
    Silnik e(in, true);
    e.wsad.ZaznaczObszar(0, 0, 1, 1);
    EXPECT_EQ(e.plan.WpiszWsad(kPozycjaPoOstatnim), 2);
    // Under Auto the chooser is never called, all hours get placed, and plan.Auto reads 1
    // afterwards.
    EXPECT_EQ(e.wybor.wywolan, 0);
    EXPECT_EQ(e.plan.PozostaleGodziny(), 0);
    EXPECT_EQ(e.plan.Auto, 1);
}

TEST(WpiszSale, EveryEntryGetsARoomAndTheOptionComesBack)
{
    Instytucja in(1, 2, 2, 2, 2, 2);
    in.m.Opcje.PrzelacznikiPlanowania[kSale] = 0;
    in.Lekcja(0, 0, 1, 0);
    in.Lekcja(1, 1, 1, 1);
    Silnik e(in, true);
    e.wsad.ZaznaczObszar(0, 0, 1, 0);
    ASSERT_EQ(e.plan.WpiszWsad(kPozycjaPoOstatnim), 2);
    EXPECT_EQ(e.SaleOczka(0, 0), V{kBrakIndeksu});

    // The second pass marks the same two cells, which now hold entries without rooms, and
    // WpiszSale fills them.
    e.wsad.ZaznaczObszar(0, 0, 1, 0);
    const int wynik = e.plan.WpiszSale(kPozycjaOstatni);
    EXPECT_EQ(in.m.Opcje.PrzelacznikiPlanowania[kSale], 0);
    EXPECT_EQ(wynik, 4);  // per cell: the room taken from the entry, then given
    const auto r0 = e.SaleOczka(0, 0);
    const auto r1 = e.SaleOczka(1, 0);
    ASSERT_EQ(r0.size(), 1u);
    ASSERT_EQ(r1.size(), 1u);
    // The second group prefers the room still free.
    EXPECT_NE(r0[0], r1[0]);
    // Each chosen room's own table holds exactly one entry at slot 0, so neither room was booked
    // twice.
    EXPECT_EQ(in.m.Sale[r0[0]].Dysp.Wpisy(0).size(), 1u);
    EXPECT_EQ(in.m.Sale[r1[0]].Dysp.Wpisy(0).size(), 1u);
    // Two undo steps: one for the insert and one for the room pass.
    EXPECT_EQ(e.cofanie.krokow, 2);
    EXPECT_EQ(e.postep.pozostale.size(), 2u);  // from the insert only
}

TEST(WpiszSale, TheRoomAlreadyHeldIsNotOfferedAgain)
{
    Instytucja in(1, 2, 1, 1, 1, 1);
    // With the switch at 1 the insert itself gives the entry room 0, so the later room pass finds
    // nothing to add.
    in.m.Opcje.PrzelacznikiPlanowania[kSale] = 1;
    in.Lekcja(0, 0, 1, 0);
    Silnik e(in, true);
    e.wsad.ZaznaczObszar(0, 0, 0, 0);
    ASSERT_GT(e.plan.WpiszWsad(kPozycjaPoOstatnim), 0);
    ASSERT_EQ(e.SaleOczka(0, 0), V{0});
    const auto przed = SkrotPlanu(in.m);
    e.wsad.ZaznaczObszar(0, 0, 0, 0);
    EXPECT_EQ(e.plan.WpiszSale(kPozycjaOstatni), 0);
    EXPECT_EQ(SkrotPlanu(in.m), przed);
}

TEST(WpiszSale, CancellingRestoresTheOption)
{
    Instytucja in(1, 2, 1, 1, 1, 2);
    in.m.Opcje.PrzelacznikiPlanowania[kSale] = 0;
    in.Lekcja(0, 0, 1, 0);
    Silnik e(in, true);
    e.wsad.ZaznaczObszar(0, 0, 0, 0);
    ASSERT_EQ(e.plan.WpiszWsad(kPozycjaPoOstatnim), 1);
    e.kontrolki.UstawAuto(false);
    // Reset to 0, so the later check shows the value the room pass found rather than one left by
    // the insert.
    in.m.Opcje.PrzelacznikiPlanowania[kSale] = 0;
    // Cancels at the very next call, whatever count the insert left behind.
    e.wybor.anulujPrzy = e.wybor.wywolan + 1;
    e.wsad.ZaznaczObszar(0, 0, 0, 0);
    EXPECT_EQ(e.plan.WpiszSale(kPozycjaOstatni), 0);
    EXPECT_EQ(e.lista.Anulowany, 1);
    // The cancelled room pass still takes its own undo step, after the insert's.
    EXPECT_EQ(e.cofanie.krokow, 2);
    EXPECT_EQ(in.m.Opcje.PrzelacznikiPlanowania[kSale], 0);
    EXPECT_EQ(e.SaleOczka(0, 0), V{kBrakIndeksu});
}

TEST(UsunWsad, DeletingATeamLessonEverywhere)
{
    Instytucja in(1, 3, 2, 2, 2);
    in.Zespol(0, {0, 1});
    in.Lekcja(0, 0, 1, 0);
    in.Lekcja(0, 1, 1, 1);
    Silnik e(in, true);
    // Group 0 holds subject 1, then the team lesson of subject 0; group 1 the team lesson.
    e.plan.WstawWpis(0, 1, 0, 1, kBrakIndeksu, 0);
    e.plan.WstawWpis(0, 0, 0, 0, kBrakIndeksu, 1);
    e.plan.WstawWpis(0, 0, 1, 0, kBrakIndeksu, 0);
    const int przed = e.plan.PozostaleGodziny();
    e.wsad.ZaznaczObszar(0, 0, 0, 0);
    // kPozycjaOstatni on group 0 picks the team lesson. Removing it clears group 1 as well, so 2
    // entries go and group 0 keeps subject 1.
    EXPECT_EQ(e.plan.UsunWsad(kPozycjaOstatni), 2);
    EXPECT_EQ(e.Oczko(0, 0), V{1});
    EXPECT_EQ(e.Oczko(1, 0), V{});
    EXPECT_EQ(in.m.Nauczyciele[0].Dysp.IleWpisow(0), 0);
    // The single progress report shows remaining hours two higher than before the call.
    EXPECT_EQ(e.postep.pozostale, std::vector<int>{przed + 2});
    EXPECT_EQ(e.cofanie.krokow, 1);
}

TEST(UsunWsad, PositionsAndLocks)
{
    struct Przypadek {
        const char* nazwa;
        int pozycja;
        bool blokada;
        bool autoZaznaczone;
        int wynik;
        int wywolan;
    };
    // Positions 251 and 252 are passed raw. With one entry in the cell, 251 removes nothing and
    // index 0 removes it. On a locked slot, 252 is skipped, and the chooser is shown once only
    // when working by hand.
    const Przypadek przypadki[] = {
        {"251 removes nothing", 251, false, true, 0, 0},
        {"an index", 0, false, true, 1, 0},
        {"locked cell, Auto: silently skipped", 252, true, true, 0, 0},
        {"locked cell by hand: shown, then skipped", 252, true, false, 0, 1},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        Instytucja in(1, 2, 1, 1, 1);
        in.Lekcja(0, 0, 1, 0);
        Silnik e(in, p.autoZaznaczone);
        e.plan.WstawWpis(0, 0, 0, 0, kBrakIndeksu, 0);
        in.m.Oddzialy[0].Blokady[0] = p.blokada ? 1 : 0;
        // Marks group 0 at slots 0 and 1. Slot 1 is empty, so at most one entry can go.
        e.wsad.ZaznaczObszar(0, 0, 0, 1);
        EXPECT_EQ(e.plan.UsunWsad(p.pozycja), p.wynik);
        EXPECT_EQ(e.Oczko(0, 0).size(), p.wynik == 1 ? 0u : 1u);
        EXPECT_EQ(e.wybor.wywolan, p.wywolan);
        EXPECT_EQ(e.cofanie.krokow, 1);
    }
}

TEST(UsunWsad, ADeletionThatWouldMakeAGap)
{
    struct Przypadek {
        const char* nazwa;
        bool autoZaznaczone;
        bool anuluj;
        int wynik;
        std::vector<int> zostaje;  // slots of group 0 still holding the lesson
    };
    const Przypadek przypadki[] = {
        {"Auto: the middle lesson is skipped", true, false, 1, {0, 1}},
        // By hand nothing there can be chosen, so the list is left by cancelling.
        {"by hand: cancelling ends the batch", false, true, 0, {0, 1, 2}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        Instytucja in(1, 3, 1, 1, 1);
        in.Lekcja(0, 0, 3, 0);
        // With LimitOkienek at 0, removing slot 1 while slots 0 and 2 keep their lessons is
        // refused, but slot 2 stays removable.
        in.m.Nauczyciele[0].LimitOkienek = 0;
        Silnik e(in, p.autoZaznaczone);
        for (int x = 0; x < 3; ++x)
            e.plan.WstawWpis(x, 0, 0, 0, kBrakIndeksu, 0);
        if (p.anuluj)
            e.wybor.anulujPrzy = 1;
        // Marks group 0 at slots 1 and 2. Slot 1 is met first, so under Auto it is skipped and
        // slot 2 still goes, leaving {0, 1}.
        e.wsad.ZaznaczObszar(0, 1, 0, 2);
        EXPECT_EQ(e.plan.UsunWsad(kPozycjaOstatni), p.wynik);
        std::vector<int> zostaje;
        for (int x = 0; x < 3; ++x)
            if (!e.Oczko(0, x).empty())
                zostaje.push_back(x);
        EXPECT_EQ(zostaje, p.zostaje);
        EXPECT_EQ(e.cofanie.krokow, 1);
        EXPECT_EQ(e.wybor.wywolan, p.autoZaznaczone ? 0 : 1);
    }
}

TEST(Operacje, WithoutABatchNothingRuns)
{
    Instytucja in(1, 2, 1, 1, 1);
    in.Lekcja(0, 0, 1, 0);
    Silnik e(in, true);
    // With Wsad null, all three operations return 0 before taking any undo step.
    e.plan.Wsad = nullptr;
    EXPECT_EQ(e.plan.WpiszWsad(kPozycjaPoOstatnim), 0);
    EXPECT_EQ(e.plan.WpiszSale(kPozycjaOstatni), 0);
    EXPECT_EQ(e.plan.UsunWsad(kPozycjaOstatni), 0);
    EXPECT_EQ(e.cofanie.krokow, 0);
}

TEST(Operacje, ABatchLongerThanTheModelIsWalkedOnlyWhereTheModelIs)
{
    Instytucja in(2, 1, 1, 1, 1);
    in.m.Opcje.PrzelacznikiPlanowania[kSale] = 0;
    in.Lekcja(0, 0, 2, 0);
    Silnik e(in, true);
    // Strings left from a larger model (not resized after a deletion).
    e.wsad.DopasujRozmiary(TRozmiaryWsadu{3, 5, 2, 2, 1}, '1');
    EXPECT_EQ(e.plan.WpiszWsad(kPozycjaPoOstatnim), 2);
    EXPECT_EQ(e.plan.UsunWsad(kPozycjaOstatni), 2);
}

}  // namespace
