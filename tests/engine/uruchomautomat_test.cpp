// The automat's runs, its additions and its clipboard rules.

#include "engine/kontrolki.h"
#include "engine/listawariantow.h"
#include "engine/plan.h"
#include "engine/uruchomautomat.h"
#include "engine/wsad.h"
#include "tests/support/instytucja.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Counts the undo steps requested and always reports success. The test expects one step per row
// run.
struct Cofanie : IKrokCofania {
    int krokow = 0;
    bool Zapamietaj() override
    {
        ++krokow;
        return true;
    }
};

struct Silnik {
    // Wired like the cross-check engine, but with the counting undo in place of a progress guard.
    explicit Silnik(TModel& model) : m(model), plan(model), kontrolki(&model.Opcje)
    {
        plan.Lista = &lista;
        plan.Odbiorca = &lista;
        plan.Wsad = &wsad;
        plan.Kontrolki = &kontrolki;
        plan.Cofanie = &cofanie;
        lista.Podlacz(&plan);
        wsad.Podlacz(&model);
        plan.Przelicz();
    }
    TModel& m;
    TPlan plan;
    TListaWariantow lista;
    TWsad wsad;
    TKontrolkiProste kontrolki;
    Cofanie cofanie;
};

// A run over groups [g1, g2] and slots [x1, x2], every teacher, subject and room.
TAuto Przebieg(const TModel& m, int g1, int g2, int x1, int x2, bool zapisz = false)
{
    TAuto a;
    for (int g = g1; g <= g2; ++g)
        a.Grupy.Dodaj(static_cast<short>(g));
    for (int x = x1; x <= x2; ++x)
        a.Momenty.Dodaj(static_cast<short>(x));
    for (int t = 0; t < m.Nauczyciele.Ile(); ++t)
        a.Nauczyciele.Dodaj(static_cast<short>(t));
    for (int s = 0; s < m.Przedmioty.Ile(); ++s)
        a.Przedmioty.Dodaj(static_cast<short>(s));
    for (int r = 0; r < m.Sale.Ile(); ++r)
        a.Sale.Dodaj(static_cast<short>(r));
    a.Zapisuj = zapisz ? 1 : 0;
    return a;
}

std::unique_ptr<Instytucja> Uczelnia()
{
    // 5 days of 6 periods, 8 groups, 10 teachers, 14 subjects and 6 rooms, filled from a fixed
    // seed, so every call gives the same institution.
    auto in = std::make_unique<Instytucja>(5, 6, 8, 10, 14, 6);
    ParametryLosowe p;
    p.dni = 5;
    p.godzin = 6;
    p.grup = 8;
    p.nauczycieli = 10;
    p.przedmiotow = 14;
    p.sal = 6;
    WypelnijLosowo(*in, 4110, p);
    // five runs: one day each
    for (int d = 0; d < 5; ++d)
        in->m.Automat.Przebiegi.push_back(Przebieg(in->m, 0, 7, 6 * d, 6 * d + 5, d == 3));
    return in;
}

TEST(Automat, RunsFromTheCursorRowToTheLastAndStoresEachCount)
{
    for (const bool zaznaczone : {false, true}) {
        SCOPED_TRACE(testing::Message() << "Auto " << zaznaczone);
        auto in = Uczelnia();
        // An identical institution in which the same rows are replayed through the batch by hand,
        // for comparison.
        auto wzor = Uczelnia();  // the same rows replayed by hand
        Silnik s(in->m);
        Silnik w(wzor->m);
        in->m.Opcje.PrzelacznikiPlanowania[4] = 0;
        wzor->m.Opcje.PrzelacznikiPlanowania[4] = 0;
        s.kontrolki.UstawAuto(zaznaczone);
        // A copy of the options taken before the run, so the test can check that the run puts them
        // back.
        const TOpcje opcje = in->m.Opcje;

        std::vector<int> wiersze, zapisy, wpisane;
        TZdarzeniaAutomatu z;
        z.PrzedWierszem = [&](int a) { wiersze.push_back(a); };
        z.PoWpisaniu = [&](int a) { wpisane.push_back(a); };
        // Records the row being run when a save is requested.
        z.Zapisz = [&] {
            zapisy.push_back(wiersze.back());
            return true;
        };
        // Starting at row 2 runs rows 2, 3 and 4, so three rows in all.
        EXPECT_EQ(UruchomAutomat(s.plan, in->m.Automat, 2, z), 3);
        EXPECT_EQ(wiersze, (std::vector<int>{2, 3, 4}));
        EXPECT_EQ(wpisane, wiersze);
        // Row 3 is the only row with the save flag, so exactly one save happens.
        EXPECT_EQ(zapisy, (std::vector<int>{3}));
        EXPECT_EQ(s.cofanie.krokow, 3);
        EXPECT_EQ(s.kontrolki.AutoZaznaczone(), zaznaczone);
        EXPECT_EQ(in->m.Opcje.PrzelacznikiPlanowania, opcje.PrzelacznikiPlanowania);
        EXPECT_EQ(in->m.Opcje.KopiaZapamietana, opcje.KopiaZapamietana);

        // The replay always uses auto on. Matching plans for both user settings show that the
        // automat plans with auto regardless of the checkbox.
        w.kontrolki.UstawAuto(true);
        for (int a = 0; a < 5; ++a) {
            if (a < 2) {
                EXPECT_EQ(in->m.Automat[a].Wynik, 0) << "row " << a << " was not run";
                continue;
            }
            // Loads the batch from the same row of the twin's list, then compares the count placed
            // with the stored Wynik.
            w.wsad.WczytajZAuto(wzor->m.Automat[a]);
            EXPECT_EQ(in->m.Automat[a].Wynik, w.plan.WpiszWsad(kPozycjaPoOstatnim)) << "row " << a;
            EXPECT_GT(in->m.Automat[a].Wynik, 0);
        }
        EXPECT_EQ(SkrotPlanu(in->m), SkrotPlanu(wzor->m));
    }
}

TEST(Automat, AFailureLeavesTheBoxAndTheOptionsAsBefore)
{
    auto in = Uczelnia();
    Silnik s(in->m);
    in->m.Opcje.PrzelacznikiPlanowania[4] = 0;
    const TOpcje opcje = in->m.Opcje;
    TZdarzeniaAutomatu z;
    // The first row with the save flag is row 3, so rows 0 to 2 run before the save throws. The
    // checkbox, options and KopiaZapamietana must still come out as before.
    z.Zapisz = []() -> bool { throw std::runtime_error("dysk"); };
    EXPECT_THROW(UruchomAutomat(s.plan, in->m.Automat, 0, z), std::runtime_error);
    EXPECT_FALSE(s.kontrolki.AutoZaznaczone());
    EXPECT_EQ(in->m.Opcje.PrzelacznikiPlanowania, opcje.PrzelacznikiPlanowania);
    EXPECT_EQ(in->m.Opcje.KopiaZapamietana, 0);
    // a row outside the list runs nothing
    EXPECT_EQ(UruchomAutomat(s.plan, in->m.Automat, 5, {}), 0);
    EXPECT_EQ(UruchomAutomat(s.plan, in->m.Automat, -1, {}), 0);
}

TEST(Automat, AddsRunsUpToTheLimit)
{
    TAutomat a;
    // Each call returns how many runs it actually added.
    EXPECT_EQ(DodajPrzebiegi(a, 0, 3), 3);
    a[1].Nazwa = "srodek";
    EXPECT_EQ(DodajPrzebiegi(a, 1, 2), 2);
    // inserted before the cursor row, one after another
    EXPECT_EQ(a.Ile(), 5);
    EXPECT_EQ(a[3].Nazwa, "srodek");
    // With 98 runs, a request for 5 adds only 2, stopping at kMaksPrzebiegow. A further request
    // then adds none.
    a.Przebiegi.resize(98);
    EXPECT_EQ(DodajPrzebiegi(a, 0, 5), 2);
    EXPECT_EQ(a.Ile(), kMaksPrzebiegow);
    EXPECT_EQ(DodajPrzebiegi(a, 0, 1), 0);
    EXPECT_EQ(a.Ile(), kMaksPrzebiegow);
}

TEST(Automat, ClipboardTexts)
{
    TAutomat a;
    a.Przebiegi.resize(2);
    a[0].Nazwa = "Pon";
    a[1].Zapisuj = 1;
    // The second argument is the column and the third the row. Column 3 renders the save flag as
    // "Tak" or "Nie", and row 2, past the two rows, gives an empty text.
    EXPECT_EQ(TekstDoSchowka(a, 0, 0), "Pon");
    EXPECT_EQ(TekstDoSchowka(a, 1, 1), "1");
    EXPECT_EQ(TekstDoSchowka(a, 2, 1), "");
    EXPECT_EQ(TekstDoSchowka(a, 3, 0), "Nie");
    EXPECT_EQ(TekstDoSchowka(a, 3, 1), "Tak");
    EXPECT_EQ(TekstDoSchowka(a, 0, 2), "");
}

TEST(Automat, PastingTheSaveFlag)
{
    struct Przypadek {
        const char* tekst;
        int flaga;
    };
    // Only the exact texts "Tak" and "TAK" set the flag. Lowercase, other words, an empty text and
    // a trailing space all clear it.
    for (const auto& p : {Przypadek{"Tak", 1}, Przypadek{"TAK", 1}, Przypadek{"tak", 0}, Przypadek{"yes", 0},
                          Przypadek{"", 0}, Przypadek{"Tak ", 0}}) {
        SCOPED_TRACE(p.tekst);
        TAutomat a;
        a.Przebiegi.resize(1);
        // The flag starts opposite to the expected value, so every case proves that the paste
        // wrote something.
        a[0].Zapisuj = 1 - p.flaga;
        TWklejanieAutomatu(a).Wklej(3, 0, p.tekst);
        EXPECT_EQ(a[0].Zapisuj, p.flaga);
    }
}

TEST(Automat, PastingRowNumbersCopiesTheRunsAsTheyWere)
{
    TAutomat a;
    a.Przebiegi.resize(5);
    for (int i = 0; i < 5; ++i) {
        a[i].Nazwa = "R" + std::to_string(i);
        a[i].Wynik = i;
        a[i].Grupy.Dodaj(static_cast<short>(i));
    }
    const TAutomat przed = a;
    // rows 0 and 1 copied, pasted at row 1: row 2 gets the original run 1
    TWklejanieAutomatu w(a);
    EXPECT_TRUE(w.Wklej(1, 1, "0"));
    EXPECT_TRUE(w.Wklej(1, 2, "1"));
    EXPECT_TRUE(a[1] == przed[0]);
    EXPECT_TRUE(a[2] == przed[1]);
    // not a number, no such run, no such row: nothing
    for (const char* t : {"x", "1x", "", "5", "-1", "99999999999"})
        EXPECT_FALSE(w.Wklej(1, 3, t)) << t;
    EXPECT_FALSE(w.Wklej(0, 5, "nazwa"));
    EXPECT_TRUE(a[3] == przed[3]);
    // Column 2 takes no pasted text.
    EXPECT_FALSE(w.Wklej(2, 3, "7"));
    // Column 0 accepts any text as the run's name.
    EXPECT_TRUE(w.Wklej(0, 4, "Piątek"));
    EXPECT_EQ(a[4].Nazwa, "Piątek");
}

}  // namespace
