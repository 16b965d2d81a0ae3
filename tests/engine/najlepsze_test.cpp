// Best variants of a selection and the finishing tool's trial, against
// independent walks over the variant generator.

#include "engine/kontrolki.h"
#include "engine/listawariantow.h"
#include "engine/najlepsze.h"
#include "engine/plan.h"
#include "engine/wsad.h"
#include "tests/support/instytucja.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

// Index into PrzelacznikiPlanowania for room options, as in the other engine tests.
constexpr int kSale = 2;  // "Po przedmiocie wpisz salę"

// One plan wired to a list, a batch and simple controls. The list is both where the plan keeps its
// variants and the receiver it reports to. Przelicz runs before DopasujRozmiary('1'), which then
// sizes the batch with '1' for every entry.
struct Silnik {
    explicit Silnik(Instytucja& in) : m(in.m), plan(in.m), kontrolki(&in.m.Opcje)
    {
        plan.Lista = &lista;
        plan.Odbiorca = &lista;
        plan.Wsad = &wsad;
        plan.Kontrolki = &kontrolki;
        lista.Podlacz(&plan);
        wsad.Podlacz(&in.m);
        plan.Przelicz();
        wsad.DopasujRozmiary('1');
    }
    TModel& m;
    TPlan plan;
    TListaWariantow lista;
    TWsad wsad;
    TKontrolkiProste kontrolki;
};

using Klucz = std::tuple<int, int, int, int, int, int>;  // moment, group, subject, length, score, flags
// Comparing whole vectors of these tuples checks both the variants and their order.
Klucz KluczWariantu(const TPozycjaMenuPrzedm& w)
{
    return {w.Moment, w.Grupa, w.Przedmiot, w.Dlugosc, w.Ocena, w.Flagi};
}

// A random institution, half placed with "Auto", so that the best variants
// meet occupied cells, teams and rooms.
void Przygotuj(Instytucja& in, Silnik& s, bool sale)
{
    ParametryLosowe p;
    p.dni = 5;
    p.godzin = 6;
    p.grup = 8;
    p.nauczycieli = 10;
    p.przedmiotow = 14;
    p.sal = 6;
    // The fixed seed gives the same institution on every run. Its parameters match the Instytucja
    // sizes the callers pass.
    WypelnijLosowo(in, 4107, p);
    in.m.Opcje.PrzelacznikiPlanowania[kSale] = sale ? 1 : 0;
    s.plan.Przelicz();
    s.kontrolki.UstawAuto(true);
    // Auto is ticked only while the batch over groups 0 to 7 and columns 0 to 14 is written, so
    // the later checks start with the box unticked.
    s.wsad.ZaznaczObszar(0, 0, 7, 14);
    s.plan.WpiszWsad(kPozycjaPoOstatnim);
    s.kontrolki.UstawAuto(false);
}

TEST(Najlepsze, AgreeWithAnIndependentWalkAndChangeNothing)
{
    for (const bool sale : {false, true}) {
        for (const bool zaznaczone : {false, true}) {
            SCOPED_TRACE(testing::Message() << "rooms " << sale << ", Auto " << zaznaczone);
            Instytucja in(5, 6, 8, 10, 14, 6);
            Silnik s(in);
            Przygotuj(in, s, sale);
            s.kontrolki.UstawAuto(zaznaczone);
            // A digest of the plan and a copy of the options. After the search the test compares
            // against them to show it placed nothing and restored every setting.
            const auto skrot = SkrotPlanu(in.m);
            const TOpcje opcje = in.m.Opcje;
            const int g1 = 1, g2 = 6, x1 = 3, x2 = 25;

            // The search covers groups 1 to 6 over columns 3 to 25. The hand walk below visits the
            // same cells column by column, groups within a column.
            s.wsad.ZaznaczObszar(g1, x1, g2, x2);
            const int n = SzukajNajlepszych(s.plan);
            std::vector<Klucz> wynik;
            for (const auto& w : s.lista.Warianty())
                wynik.push_back(KluczWariantu(w));

            // The same cells walked by hand, in "Auto" mode, without the search.
            TKontrolkiProste recznie(&in.m.Opcje, zaznaczone);
            // Built with the test's box state but ticked for the walk. It is set back to that
            // state before the engine's own controls are restored.
            recznie.UstawAuto(true);
            s.plan.Kontrolki = &recznie;
            TListaWariantow wlasna;
            wlasna.Podlacz(&s.plan);
            s.plan.Odbiorca = &wlasna;
            // The walk uses the mask built from the same selection that the search used.
            s.wsad.BudujMaske();
            std::vector<TPozycjaMenuPrzedm> wszystkie;
            for (int x = x1; x <= x2; ++x)
                for (int g = g1; g <= g2; ++g) {
                    // Auto and the list are reset for every cell, so each cell's variants are
                    // gathered from the same start.
                    s.plan.Auto = 0;
                    wlasna.Zeruj(false, false);
                    s.plan.GenerujWarianty(x, g, kPozycjaPoOstatnim);
                    for (const auto& w : wlasna.Warianty()) {
                        wszystkie.push_back(w);
                        // Incomplete variants count as score -1, as the list shows them to a
                        // chooser.
                        if (!w.Kompletny)
                            wszystkie.back().Ocena = -1;
                    }
                }
            // A stable sort keeps the walk order among equal scores, which is the order the search
            // is expected to give.
            std::stable_sort(wszystkie.begin(), wszystkie.end(),
                             [](const auto& a, const auto& b) { return a.Ocena > b.Ocena; });
            std::vector<Klucz> oczekiwane;
            for (const auto& w : wszystkie)
                oczekiwane.push_back(KluczWariantu(w));
            recznie.UstawAuto(zaznaczone);
            s.plan.Kontrolki = &s.kontrolki;
            s.plan.Odbiorca = &s.lista;

            EXPECT_EQ(n, static_cast<int>(oczekiwane.size()));
            // Guards against both sides being empty, which would make the equality check prove
            // nothing.
            EXPECT_GT(n, 0);
            EXPECT_EQ(wynik, oczekiwane);
            // nothing placed, the box and the options as before
            EXPECT_EQ(SkrotPlanu(in.m), skrot);
            EXPECT_EQ(s.kontrolki.AutoZaznaczone(), zaznaczone);
            EXPECT_EQ(in.m.Opcje.Sygnaly, opcje.Sygnaly);
            EXPECT_EQ(in.m.Opcje.PrzelacznikiPlanowania, opcje.PrzelacznikiPlanowania);
            EXPECT_EQ(in.m.Opcje.KopiaZapamietana, opcje.KopiaZapamietana);
        }
    }
}

TEST(Najlepsze, AnAreaWithNothingToPlaceGivesNoVariant)
{
    Instytucja in(2, 3, 2, 1, 1);
    in.Lekcja(0, 0, 1, 0);
    Silnik s(in);
    // group 1 has no hours at all
    s.wsad.ZaznaczObszar(1, 0, 1, 5);
    EXPECT_EQ(SzukajNajlepszych(s.plan), 0);
    TTekstOczka a;
    OczkoNajlepszego(in.m, s.plan, nullptr, 0, a);
    EXPECT_EQ(a.DajTekst(0), QStringLiteral("....."));
}

TEST(Najlepsze, CursorOfAChosenVariant)
{
    Instytucja in(2, 3, 3, 1, 1);
    // the second day alone is shown
    in.m.Dni.PierwszyWidocznyDzien = 1;
    // With only the second day shown, moment 4 falls in the shown range and gets a row. Moment 1
    // lies before it and gets a column only. Score -1, moment 6 and group 3 all leave the cursor
    // unmoved.
    in.m.Dni.OstatniWidocznyDzien = 1;
    in.m.Dni.Przelicz();
    auto wariant = [](int moment, int grupa, int ocena) {
        TPozycjaMenuPrzedm w;
        w.Moment = moment;
        w.Grupa = static_cast<std::int16_t>(grupa);
        w.Przedmiot = 0;
        w.Ocena = ocena;
        return w;
    };
    struct Przypadek {
        int moment, grupa, ocena;
        bool rusza, zWierszem;
        int kolumna, wiersz;
    };
    const Przypadek przypadki[] = {
        {4, 2, 5, true, true, 3, 2},     // shown slot: column and row
        {1, 0, 5, true, false, 1, 0},    // slot before the shown range: column only
        {4, 1, -1, false, false, 0, 0},  // may not be chosen
        {6, 1, 5, false, false, 0, 0},   // no such slot
        {4, 3, 5, false, false, 0, 0},   // no such group
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(testing::Message() << "moment " << p.moment << ", group " << p.grupa);
        TKursorNajlepszego k;
        // The result says whether the cursor moves; k is checked only when it does.
        EXPECT_EQ(KursorNajlepszego(in.m, wariant(p.moment, p.grupa, p.ocena), k), p.rusza);
        if (!p.rusza)
            continue;
        EXPECT_EQ(k.Kolumna, p.kolumna);
        EXPECT_EQ(k.ZWierszem, p.zWierszem);
        EXPECT_EQ(k.Wiersz, p.wiersz);
    }
}

TEST(Najlepsze, CellsOfAVariant)
{
    Instytucja in(2, 3, 2, 2, 1);
    in.m.Dni.Dni[1].Godziny[1].Etykieta = "9:00";
    in.Zespol(0, {0, 1});
    in.Lekcja(0, 0, 2, 1);
    Silnik s(in);
    TPozycjaMenuPrzedm w;
    w.Moment = 4;  // Tuesday, second period
    w.Grupa = 0;
    w.Przedmiot = 0;
    w.Dlugosc = 2;
    w.Ocena = 1234;
    auto tekst = [&](int kolumna) {
        TTekstOczka a;
        // Columns are 0 time, 1 team, 2 subject, 3 teacher and 4 score. Moment 4 with the label
        // "9:00" reads "Wto, 9:00". A length of 2 adds "2 lekcje", and the team {0, 1} is joined
        // with "+".
        OczkoNajlepszego(in.m, s.plan, &w, kolumna, a);
        return a.DajTekst(0);
    };
    EXPECT_EQ(tekst(0), QStringLiteral("Wto, 9:00, 2 lekcje"));
    EXPECT_EQ(tekst(1), QStringLiteral("G0+G1"));
    EXPECT_EQ(tekst(2), QStringLiteral("S0"));
    EXPECT_EQ(tekst(3), QStringLiteral("T1"));
    // Thousands are split with a space: 1234 reads "1 234".
    EXPECT_EQ(tekst(4), QStringLiteral("1 234"));
    w.Dlugosc = 1;
    EXPECT_EQ(tekst(0), QStringLiteral("Wto, 9:00"));
    w.Ocena = -1;
    TTekstOczka a;
    OczkoNajlepszego(in.m, s.plan, &w, 2, a);
    // A negative score paints the cell in the colour for a variant that may not be chosen.
    EXPECT_EQ(a.Podoczka[0].Kolor, kKolorNiedozwolonego);
}

// ---- the finishing tool -------------------------------------------------------------------

TEST(Dogrywka, MissingSubjectsOfAGroup)
{
    Instytucja in(2, 3, 2, 2, 3);
    in.Lekcja(0, 0, 2, 0);
    in.Lekcja(0, 2, 1, 1);
    in.Lekcja(1, 1, 1, 1);
    in.m.Opcje.PrzelacznikiPlanowania[kSale] = 0;  // no rooms here
    Silnik s(in);
    // Group 0 has hours of subjects 0 and 2 and none placed, so both are missing. After the Auto
    // batch over both groups nothing is missing, and index 5 gives an empty list as well.
    EXPECT_EQ(BrakujacePrzedmioty(in.m, s.plan, 0).Elementy(), (std::vector<short>{0, 2}));
    s.kontrolki.UstawAuto(true);
    s.wsad.ZaznaczObszar(0, 0, 1, 5);
    s.plan.WpiszWsad(kPozycjaPoOstatnim);
    EXPECT_TRUE(BrakujacePrzedmioty(in.m, s.plan, 0).empty());
    EXPECT_TRUE(BrakujacePrzedmioty(in.m, s.plan, 1).empty());
    EXPECT_TRUE(BrakujacePrzedmioty(in.m, s.plan, 5).empty());
    TTekstOczka a;
    // Without a missing subject the cell shows the dotted placeholder.
    OczkoDogrywki(in.m, s.plan, 0, -1, 0, a);
    EXPECT_EQ(a.DajTekst(0), QStringLiteral("....."));
}

TEST(Dogrywka, MarksOfOneSubject)
{
    // Subject 0 is taught to the team {0, 1}. Slot 0: group 1 has a lesson of
    // subject 1 there, which the team lesson would take (flag 0x01). Slot 1:
    // free. Slot 2: group 0 is banned there. Other cells may be changed.
    Instytucja in(1, 3, 2, 2, 2);
    in.Zespol(0, {0, 1});
    in.Lekcja(0, 0, 1, 0);
    in.Lekcja(1, 1, 1, 1);
    in.m.Opcje.PrzelacznikiPlanowania[0] = 0;  // "Nie zmieniaj planu w innych oczkach" off
    in.m.Opcje.PrzelacznikiPlanowania[kSale] = 0;
    Silnik s(in);
    s.wsad.DopasujRozmiary('1');
    s.wsad.ZaznaczObszar(1, 0, 1, 0);
    // Only subject 1 is kept in the batch, so just group 1's lesson of it is written, at slot 0.
    s.wsad.Przedmioty[0] = '0';  // subject 1 alone
    s.kontrolki.UstawAuto(true);
    s.plan.WpiszWsad(kPozycjaPoOstatnim);
    s.kontrolki.UstawAuto(false);
    ASSERT_EQ(in.m.Oddzialy[1].Przedmioty.Wpisy(0).size(), 1u);
    ASSERT_EQ(in.m.Oddzialy[1].Przedmioty.Wpisy(0)[0], 1);
    // This puts the ban on group 0 at slot 2 for the third mark.
    in.m.Oddzialy[0].Przedmioty.UstawZnacznik(2, 1);

    // One mark per slot: slot 0 needs a rebuild, slot 1 is free, slot 2 has no variant.
    const TUCharWektor z = ZnacznikiDogrywki(s.plan, 0, 0);
    EXPECT_EQ(z.Elementy(), (std::vector<unsigned char>{kDogrywkaPrzebudowa, kDogrywkaWolne, kDogrywkaBrak}));
    // the trial placed nothing
    EXPECT_EQ(in.m.Oddzialy[0].Przedmioty.Wpisy(1).size(), 0u);
}

TEST(Dogrywka, MarksAgreeWithTheFirstCompleteVariantOfEachSlot)
{
    for (const bool sale : {false, true}) {
        SCOPED_TRACE(testing::Message() << "rooms " << sale);
        Instytucja in(5, 6, 8, 10, 14, 6);
        Silnik s(in);
        Przygotuj(in, s, sale);
        s.plan.Przelicz();
        for (int g = 0; g < 8; ++g) {
            const TInt16Wektor brak = BrakujacePrzedmioty(in.m, s.plan, g);
            for (short p : brak) {
                const TUCharWektor z = ZnacznikiDogrywki(s.plan, g, p);
                // by hand: every variant of each slot, the first complete one
                TKontrolkiProste recznie(&in.m.Opcje, false);
                // The reference walks every slot of group g in Auto mode. It takes the first
                // complete variant with score 0 or more: flagged kFlagaPrzebudowa it reads as a
                // rebuild mark, otherwise as free, and with none the slot is marked kDogrywkaBrak.
                recznie.UstawAuto(true);
                s.plan.Kontrolki = &recznie;
                TListaWariantow wlasna;
                wlasna.Podlacz(&s.plan);
                s.plan.Odbiorca = &wlasna;
                s.wsad.ZaznaczGrupePrzedmiot(g, p);
                s.wsad.BudujMaske();
                std::vector<unsigned char> oczekiwane;
                for (int x = 0; x < in.m.Dni.IleMomentow; ++x) {
                    s.plan.Auto = 0;
                    wlasna.Zeruj(false, false);
                    s.plan.GenerujWarianty(x, g, kPozycjaPoOstatnim);
                    unsigned char znak = kDogrywkaBrak;
                    for (const auto& w : wlasna.Warianty())
                        if (w.Kompletny && w.Ocena >= 0) {
                            znak = (w.Flagi & kFlagaPrzebudowa) ? kDogrywkaPrzebudowa : kDogrywkaWolne;
                            break;
                        }
                    oczekiwane.push_back(znak);
                }
                // The engine's own controls and receiver go back before the comparison, so the
                // next subject's ZnacznikiDogrywki runs with the fixture wiring.
                recznie.UstawAuto(false);
                s.plan.Kontrolki = &s.kontrolki;
                s.plan.Odbiorca = &s.lista;
                EXPECT_EQ(z.Elementy(), oczekiwane) << "group " << g << ", subject " << p;
            }
        }
    }
}

TEST(Dogrywka, LeavesTheBoxUntickedAndTheOptionsAsBeforeAuto)
{
    for (const bool zaznaczone : {false, true}) {
        SCOPED_TRACE(testing::Message() << "Auto " << zaznaczone);
        Instytucja in(2, 3, 1, 1, 1);
        in.Lekcja(0, 0, 2, 0);
        in.m.Opcje.Sygnaly[5] = 0;
        in.m.Opcje.PrzelacznikiPlanowania[4] = 0;  // "Łącz tylko Przedmioty Dzielone" off
        const TOpcje przed = in.m.Opcje;
        Silnik s(in);
        s.kontrolki.UstawAuto(zaznaczone);
        // Whatever the box state before, the trial leaves it unticked. The signals and switches
        // stay as they were, and KopiaZapamietana stays 0.
        ZnacznikiDogrywki(s.plan, 0, 0);
        EXPECT_FALSE(s.kontrolki.AutoZaznaczone());
        EXPECT_EQ(in.m.Opcje.Sygnaly, przed.Sygnaly);
        EXPECT_EQ(in.m.Opcje.PrzelacznikiPlanowania, przed.PrzelacznikiPlanowania);
        EXPECT_EQ(in.m.Opcje.KopiaZapamietana, 0);
    }
}

}  // namespace
