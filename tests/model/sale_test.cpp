/*
 * Tests the room list. It covers owner references that are shifted or cleared per owner kind, and
 * room deletion and insertion with their effect on other tables that name rooms. It also covers
 * refusals that report an error code and leave the model unchanged, and reading and writing the
 * list in current and older file forms. KodBledu turns a thrown EOrsamError into its code, so
 * refusals can be compared by number.
 */
#include "model/blad.h"
#include "model/sale.h"
#include "tests/support/zasoby_wspolne.h"

#include <gtest/gtest.h>

using namespace zasoby;

namespace {

// Returns the code of the EOrsamError that f throws, or -1 when f returns normally; any other
// exception passes through.
int KodBledu(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EOrsamError& e) {
        return e.Kod();
    }
    return -1;
}

// The three owner slots and their kinds are matched position by position, so both arrays are set
// together.
void Wlasciciele(TSala& s, std::array<short, 3> w, std::array<std::uint8_t, 3> r)
{
    s.Wlasciciel = w;
    s.RodzajWlasciciela = r;
}

}  // namespace

TEST(TSale, OwnersFollowTheirKind)
{
    TSale sale;
    sale.Lista.assign(1, TSala(1));
    Wlasciciele(sale[0], {4, 4, 7}, {kIndeksNauczyciela, kIndeksOddzialu, kIndeksOddzialu});
    // Only teacher-kind owners at index 2 or above move up: teacher 4 becomes 5, while the group
    // owners 4 and 7 stay.
    sale.PrzesunWlasciciela(2, kIndeksNauczyciela);
    EXPECT_EQ(sale[0].Wlasciciel, (std::array<short, 3>{5, 4, 7}));
    // The slot naming group 4 becomes kBrakIndeksu with kind kBrakWlasciciela, and group 7 drops
    // to 6. Teacher 5 is untouched because its kind differs.
    sale.UsunWlasciciela(4, kIndeksOddzialu);
    EXPECT_EQ(sale[0].Wlasciciel, (std::array<short, 3>{5, kBrakIndeksu, 6}));
    EXPECT_EQ(sale[0].RodzajWlasciciela[1], kBrakWlasciciela);
    sale.PrzesunWlasciciela(0, kBrakWlasciciela);  // "none" is no kind to shift
    EXPECT_EQ(sale[0].Wlasciciel[1], kBrakIndeksu);
}

// A deleted room leaves "no room" in the groups' rooms tables, so later rooms
// of the same slot stay paired with their subjects; every occurrence counts.
TEST(TSale, DeletionKeepsRoomsPairedWithSubjects)
{
    TModel m = MalyModel();
    // Slot 1 of group 0 pairs subjects 0..3 with rooms 1, 2, 1, 0, so room 1 occurs twice.
    m.Oddzialy[0].Przedmioty.UstawWpisy(1, std::vector<short>{0, 1, 2, 3});
    m.Oddzialy[0].Sale.UstawWpisy(1, std::vector<short>{1, 2, 1, 0});
    m.Przedmioty[0].Program.OczkoDoZmiany(0).Sala = 1;
    m.Przedmioty[0].Program.OczkoDoZmiany(1).Sala = 2;
    m.Automat.Dodaj(0);
    m.Automat[0].Sale = {0, 1, 2};
    m.Sale[1].Dysp.UstawZnacznik(0, 1);  // a ban does not refuse
    // Deleting room 1 turns both of its occurrences into kBrakIndeksu and renumbers room 2 to 1.
    // The subject list keeps all four entries, so each room stays at its subject's position. The
    // automatic room set drops 1 and shifts 2 down to 1.
    m.Sale.Usun(m, 1);
    EXPECT_EQ(m.Sale.Ile(), 2);
    EXPECT_EQ(Lista(m.Oddzialy[0].Sale.Wpisy(1)), (std::vector<short>{kBrakIndeksu, 1, kBrakIndeksu, 0}));
    EXPECT_EQ(Lista(m.Oddzialy[0].Przedmioty.Wpisy(1)), (std::vector<short>{0, 1, 2, 3}));
    EXPECT_EQ(m.Przedmioty[0].Program.Oczko(0).Sala, kBrakIndeksu);
    EXPECT_EQ(m.Przedmioty[0].Program.Oczko(1).Sala, 1);
    EXPECT_EQ(m.Automat[0].Sale.Elementy(), (std::vector<short>{0, 1}));

    // Inserting a room at 0 moves every room reference up again. The new room's Dysp is sized to
    // the model's IleMomentow.
    m.Sale.Dodaj(m, 0);
    EXPECT_EQ(Lista(m.Oddzialy[0].Sale.Wpisy(1)), (std::vector<short>{kBrakIndeksu, 2, kBrakIndeksu, 1}));
    EXPECT_EQ(m.Przedmioty[0].Program.Oczko(1).Sala, 2);
    EXPECT_EQ(m.Sale[0].Dysp.Ile(), m.Dni.IleMomentow);
}

TEST(TSale, RefusalsChangeNothing)
{
    TModel m = MalyModel();
    Uloz(m, 1, 1, 2, 0, 2);
    const std::string przed = Sekcje(m);
    // MalyModel starts with three rooms, so index 3 is past the end and gets code 28, while
    // deleting room 2 after the Uloz call gets 29. The section snapshot shows neither refusal
    // changed anything.
    EXPECT_EQ(KodBledu([&] { m.Sale.Usun(m, 2); }), 29);
    EXPECT_EQ(KodBledu([&] { m.Sale.Usun(m, 3); }), 28);
    EXPECT_EQ(Sekcje(m), przed);
    // Once the list is filled to Pojemnosc::kSal, the next insertion is refused with 27 and the
    // full model stays byte-identical.
    while (m.Sale.Ile() < Pojemnosc::kSal)
        m.Sale.Dodaj(m, 1);
    const std::string pelny = Sekcje(m);
    EXPECT_EQ(KodBledu([&] { m.Sale.Dodaj(m, 0); }), 27);
    EXPECT_EQ(Sekcje(m), pelny);
}

TEST(TSale, FileForms)
{
    TModel m = MalyModel();
    m.Sale[0].Pojemnosc = 40;
    Wlasciciele(m.Sale[1], {2, kBrakIndeksu, 0}, {kIndeksPrzedmiotu, kBrakWlasciciela, kIndeksNauczyciela});
    m.Sale[2].Retusz.Ustaw("remont", 0x00FF0000, 5);
    Uloz(m, 1, 1, 2, 0, 2);
    // Written bytes must read back up to the stream end and rewrite identically, including
    // capacity, owners, retouch and table contents.
    const std::string b = Zapisane([&](TStrumienZapisu& s) { m.Sale.Zapisz(s); });
    TSale t;
    auto s = Odczyt(b);
    t.Odczytaj(s, kPlikPlanisty, 6);
    EXPECT_TRUE(s.Koniec());
    EXPECT_EQ(Zapisane([&](TStrumienZapisu& z) { t.Zapisz(z); }), b);

    // Version 81: capacity absent, owners as bytes; a kind above 2 is none.
    const auto v81 = TBajty()
                         .i32(1)
                         .str("A")
                         .u8(4)
                         .u8(kBrakIndeksuBajtowego)
                         .u8(9)
                         .u8(0)
                         .u8(3)
                         .u8(9)
                         .i32(1)
                         .u8(0)
                         .i32(0)
                         .i32(0)
                         .i32(0x00C0C0C0)
                         .b;
    // In the version 81 form the capacity reads as 0. The owner byte kBrakIndeksuBajtowego becomes
    // kBrakIndeksu, and kind 9 becomes 3 with its owner cleared to kBrakIndeksu.
    auto s81 = Odczyt(v81, 81);
    t.Odczytaj(s81, kPlikPlanisty, 1);
    EXPECT_TRUE(s81.Koniec());
    ASSERT_EQ(t.Ile(), 1);
    EXPECT_EQ(t[0].Pojemnosc, 0);
    EXPECT_EQ(t[0].Wlasciciel, (std::array<short, 3>{4, kBrakIndeksu, kBrakIndeksu}));
    EXPECT_EQ(t[0].RodzajWlasciciela, (std::array<std::uint8_t, 3>{0, 3, 3}));

    const std::string przed = Zapisane([&](TStrumienZapisu& z) { t.Zapisz(z); });
    // A count of kSal + 1 is refused, and a stream cut two bytes short throws. Neither failure
    // alters the list, as the rewritten bytes show.
    auto zaDuzo = Odczyt(TBajty().i32(Pojemnosc::kSal + 1).b);
    EXPECT_THROW(t.Odczytaj(zaDuzo, kPlikPlanisty), EStrumien);
    auto uciety = Odczyt(v81.substr(0, v81.size() - 2), 81);
    EXPECT_THROW(t.Odczytaj(uciety, kPlikPlanisty), EStrumien);
    EXPECT_EQ(Zapisane([&](TStrumienZapisu& z) { t.Zapisz(z); }), przed);
}
