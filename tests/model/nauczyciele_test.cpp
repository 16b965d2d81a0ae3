/*
 * Tests the teacher list TNauczle and its entries TNaucz against the small shared model from
 * zasoby. Inserting or deleting a teacher must renumber every curriculum cell and room owner that
 * refers to teachers. A refused call must leave the saved sections byte-identical. Slot insertion,
 * bulk change, selection and the file section must behave as the cases show. KodBledu turns a
 * thrown EOrsamError into its code, so refusals are compared by number.
 */
#include "model/blad.h"
#include "model/nauczyciele.h"
#include "tests/support/zasoby_wspolne.h"

#include <gtest/gtest.h>

using namespace zasoby;

namespace {

// Returns the code of the EOrsamError that f throws, or -1 when f returns normally; exceptions of
// other types propagate out of the call.
int KodBledu(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EOrsamError& e) {
        return e.Kod();
    }
    return -1;
}

}  // namespace

TEST(TNaucz, DisplayName)
{
    TNaucz n;
    n.Nazwisko = "Kowalski";
    // With Imie empty, only the surname is shown; Opis(false) leaves Imie out even when it is set.
    EXPECT_EQ(n.Opis(true), "Kowalski");
    n.Imie = "dr";
    EXPECT_EQ(n.Opis(true), "dr Kowalski");
    EXPECT_EQ(n.Opis(false), "Kowalski");
}

TEST(TNauczle, InsertionRenumbersCurriculumAndOwners)
{
    TModel m = MalyModel();
    auto& wiersz = m.Przedmioty[0].Program;
    wiersz.OczkoDoZmiany(0).Nauczyciel = 0;
    wiersz.OczkoDoZmiany(1).Nauczyciel = 2;
    wiersz.OczkoDoZmiany(2).Nauczyciel = kBrakIndeksu;
    // Inserting at 0 shifts every teacher index up by one, so 0 becomes 1 and 2 becomes 3, while
    // kBrakIndeksu stays. The new teacher gets an availability table of the week's length.
    m.Nauczyciele.Dodaj(m, 0);
    EXPECT_EQ(m.Nauczyciele.Ile(), 4);
    // The former first teacher, named T0 by MalyModel, now sits at index 1.
    EXPECT_EQ(m.Nauczyciele[1].Nazwisko, "T0");
    EXPECT_EQ(wiersz.Oczko(0).Nauczyciel, 1);
    EXPECT_EQ(wiersz.Oczko(1).Nauczyciel, 3);
    EXPECT_EQ(wiersz.Oczko(2).Nauczyciel, kBrakIndeksu);
    EXPECT_EQ(m.Nauczyciele[0].Dysp.Ile(), m.Dni.IleMomentow);
}

TEST(TNauczle, DeletionRenumbersCurriculumAndOwners)
{
    TModel m = MalyModel();
    auto& wiersz = m.Przedmioty[1].Program;
    for (int g = 0; g < 3; ++g)
        wiersz.OczkoDoZmiany(g).Nauczyciel = static_cast<short>(g);
    m.Sale[0].Wlasciciel[1] = 1;
    m.Sale[0].RodzajWlasciciela[1] = kIndeksNauczyciela;
    m.Sale[0].Wlasciciel[2] = 2;
    m.Sale[0].RodzajWlasciciela[2] = kIndeksNauczyciela;
    // Bans and retouches do not keep a teacher in the plan.
    m.Nauczyciele[1].Dysp.UstawZnacznik(2, 1);
    m.Nauczyciele[1].Retusz.Ustaw("x", kKolorRetuszu, 3);
    // Deleting teacher 1: references to 1 become kBrakIndeksu, and a room owner of 1 also loses
    // its owner kind. References above 1 drop by one, so 2 becomes 1.
    m.Nauczyciele.Usun(m, 1);
    EXPECT_EQ(m.Nauczyciele.Ile(), 2);
    EXPECT_EQ(m.Nauczyciele[1].Nazwisko, "T2");
    EXPECT_EQ(wiersz.Oczko(0).Nauczyciel, 0);
    EXPECT_EQ(wiersz.Oczko(1).Nauczyciel, kBrakIndeksu);
    EXPECT_EQ(wiersz.Oczko(2).Nauczyciel, 1);
    EXPECT_EQ(m.Sale[0].Wlasciciel[1], kBrakIndeksu);
    EXPECT_EQ(m.Sale[0].RodzajWlasciciela[1], kBrakWlasciciela);
    EXPECT_EQ(m.Sale[0].Wlasciciel[2], 1);
}

TEST(TNauczle, RefusalsChangeNothing)
{
    TModel m = MalyModel();
    Uloz(m, 0, 0, 1, 1, 0);
    const std::string przed = Sekcje(m);
    // After Uloz, deleting teacher 1 is refused with code 14; index 3, one past the three
    // teachers, gives code 13.
    EXPECT_EQ(KodBledu([&] { m.Nauczyciele.Usun(m, 1); }), 14);
    EXPECT_EQ(KodBledu([&] { m.Nauczyciele.Usun(m, 3); }), 13);
    EXPECT_EQ(Sekcje(m), przed);

    TModel pusty;
    EXPECT_EQ(KodBledu([&] { pusty.Nauczyciele.Usun(pusty, 0); }), 13);

    // Fill to Pojemnosc::kNauczycieli (600, per the count check below); one more insertion is then
    // refused with code 12 and nothing changes.
    while (m.Nauczyciele.Ile() < Pojemnosc::kNauczycieli)
        m.Nauczyciele.Dodaj(m, m.Nauczyciele.Ile());
    const std::string pelny = Sekcje(m);
    EXPECT_EQ(KodBledu([&] { m.Nauczyciele.Dodaj(m, 0); }), 12);
    EXPECT_EQ(m.Nauczyciele.Ile(), 600);
    EXPECT_EQ(Sekcje(m), pelny);
}

TEST(TNauczle, InUseAndSelection)
{
    TModel m = MalyModel();  // 6 slots
    m.Dni.PierwszyWidocznyDzien = 1;
    m.Dni.OstatniWidocznyDzien = 1;
    m.Dni.Przelicz();
    // With only day 1 shown, the visible range starts at slot 3, so the entry at slot 1 lies
    // before it.
    ASSERT_EQ(m.Dni.PierwszyWidocznyMoment, 3);
    m.Nauczyciele[0].Dysp.DodajWpis(1, 0);      // entry outside the shown day
    m.Nauczyciele[1].Dysp.UstawZnacznik(4, 1);  // ban inside it
    m.Nauczyciele[2].Retusz.Ustaw("r", 0, 5);   // retouch inside it
    struct Przypadek {
        bool wpisy, retusze, znaczniki, zakres;
        std::vector<short> wybrani;
    };
    // The flags choose entries, retouches, bans and the shown-range limit. A teacher is chosen
    // when any enabled kind is present: with the range on, teacher 0's entry at slot 1 no longer
    // counts, and with all three kinds on and no range, all three teachers are chosen.
    const Przypadek przypadki[] = {
        {true, false, false, false, {0}}, {true, false, false, true, {}},       {false, false, true, true, {1}},
        {false, true, false, true, {2}},  {true, true, true, false, {0, 1, 2}},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(m.Nauczyciele.Wybierz(m.Dni, p.wpisy, p.retusze, p.znaczniki, p.zakres),
                  static_cast<int>(p.wybrani.size()));
        EXPECT_EQ(m.Nauczyciele.Wybor.Elementy(), p.wybrani);
    }
    EXPECT_EQ(m.Nauczyciele.NrWybranego(2), 2);
    EXPECT_EQ(m.Nauczyciele.Wybrany(1), 1);
}

TEST(TNauczle, SlotsAndBulkChange)
{
    TModel m = MalyModel();
    m.Nauczyciele[0].Dysp.DodajWpis(2, 3);
    m.Nauczyciele[0].Retusz.Ustaw("r", 0, 2);
    // Inserting slot 1 lengthens each table to 7 and moves the content of slot 2 to slot 3;
    // removing slot 1 moves it back.
    m.Nauczyciele.WstawOczko(1);
    EXPECT_EQ(m.Nauczyciele[0].Dysp.Ile(), 7);
    EXPECT_TRUE(m.Nauczyciele[0].Dysp.Zajety(3));
    EXPECT_TRUE(m.Nauczyciele[0].Retusz.Daj(3));
    m.Nauczyciele.UsunOczko(1);
    EXPECT_TRUE(m.Nauczyciele[0].Dysp.Zajety(2));

    TNauczle inne = m.Nauczyciele;
    // With these flags, the entry at slot 2 turns into a ban and the retouches are cleared.
    m.Nauczyciele.Przeksztalc(true, false, false, true);
    EXPECT_FALSE(m.Nauczyciele[0].Dysp.MaWpisy());
    EXPECT_EQ(m.Nauczyciele[0].Dysp.Znacznik(2), 1);
    EXPECT_EQ(m.Nauczyciele[0].Retusz.Ile(), 0);

    // From another plan: its entries and retouches become bans here.
    TNauczle cel;
    cel.Lista.assign(1, TNaucz(6));
    const TIntWektor zr{2, 5}, dc{0, 1};
    inne[0].Retusz.Ustaw("r", 0, 5);
    // The source slots in zr {2,5} hold the copied entry and the new retouch. The test expects
    // bans at exactly the target slots in dc {0,1}, two in all.
    cel.Przeksztalc(true, false, false, true, &inne, &zr, &dc);
    EXPECT_EQ(cel[0].Dysp.Znacznik(0), 1);
    EXPECT_EQ(cel[0].Dysp.Znacznik(1), 1);
    EXPECT_EQ(cel[0].Dysp.IleZablokowanych(), 2);
}

TEST(TNauczle, SectionRoundTripAndDamage)
{
    TModel m = MalyModel();
    m.Nauczyciele[0].Imie = "dr";
    m.Nauczyciele[0].LimitOkienek = 2;
    m.Nauczyciele[0].Kolor = 0x00112233;
    m.Nauczyciele[1].Dysp.UstawWpisy(0, std::vector<short>{1, 2, 3, 4});
    m.Nauczyciele[2].Retusz.Ustaw("abc", 0x55, 4);
    // Written, read back and written again: equal bytes show every field in the section survived.
    const std::string b = Zapisane([&](TStrumienZapisu& s) { m.Nauczyciele.Zapisz(s); });
    TNauczle t;
    auto s = Odczyt(b);
    // The week's length that each read table must match.
    t.Odczytaj(s, kPlikPlanisty, m.Dni.IleMomentow);
    EXPECT_TRUE(s.Koniec());
    EXPECT_EQ(Zapisane([&](TStrumienZapisu& z) { t.Zapisz(z); }), b);

    const std::string przed = Zapisane([&](TStrumienZapisu& z) { t.Zapisz(z); });
    // Cut anywhere, or read against a longer week: refused, list unchanged.
    for (std::size_t dl : {std::size_t{3}, b.size() / 2, b.size() - 1}) {
        auto sz = Odczyt(b.substr(0, dl));
        EXPECT_THROW(t.Odczytaj(sz, kPlikPlanisty, 6), EStrumien);
    }
    auto dluzszy = Odczyt(b);
    EXPECT_THROW(t.Odczytaj(dluzszy, kPlikPlanisty, 7), EStrumien);
    // A count of 601, one over the 600 capacity, is refused.
    auto zaDuzo = Odczyt(TBajty().i32(601).b);
    EXPECT_THROW(t.Odczytaj(zaDuzo, kPlikPlanisty), EStrumien);
    // None of the failed reads altered t.
    EXPECT_EQ(Zapisane([&](TStrumienZapisu& z) { t.Zapisz(z); }), przed);
}
