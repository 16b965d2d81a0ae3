/*
 * Tests team lists and the subject list over small models from the shared support header. Team
 * tests cover which groups are taught together, editing of the last team, renumbering of group
 * indices, and student sums that stop at the int limits. Subject tests check how inserting or
 * deleting a subject renumbers partners, placed lessons and room owners. They also check that
 * refusals throw EOrsamError with a code and leave the serialized sections unchanged, as well as
 * bulk changes and reading the current and version-81 file forms.
 */
#include "model/blad.h"
#include "model/przedmioty.h"
#include "tests/support/zasoby_wspolne.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace zasoby;

namespace {

// Runs f and returns the EOrsamError code, or -1 when nothing is thrown; any other exception
// passes through.
int KodBledu(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EOrsamError& e) {
        return e.Kod();
    }
    return -1;
}

// Builds one team per inner list, in the order given.
TGrupaZesp Zespoly(std::initializer_list<std::initializer_list<short>> z)
{
    TGrupaZesp g;
    for (auto& czlonkowie : z)
        g.Zespoly.emplace_back(TWektor<short>(czlonkowie));
    return g;
}

}  // namespace

TEST(TGrupaZesp, TeamsTaughtTogether)
{
    const TGrupaZesp z = Zespoly({{4, 2, 1}, {2, 5}});
    TInt16Wektor lista;
    // The asked group comes first, followed by the other members of the first team that holds it,
    // in team order: 2 gives 2, 4, 1.
    z.GrupyRazem(2, lista);
    EXPECT_EQ(lista.Elementy(), (std::vector<short>{2, 4, 1}));
    z.GrupyRazem(5, lista);
    EXPECT_EQ(lista.Elementy(), (std::vector<short>{5, 2}));
    // A group in no team gives a list holding only itself.
    z.GrupyRazem(3, lista);
    EXPECT_EQ(lista.Elementy(), (std::vector<short>{3}));

    TGrupaZesp b;
    b.UsunOstatniJesliPusty();
    // With no team yet, adding a member and naming do nothing.
    b.DodajDoOstatniego(1);  // no team yet: nothing
    b.UstawNazweOstatniego("x");
    EXPECT_EQ(b.Ile(), 0);
    b.DodajZespol();
    b.DodajDoOstatniego(1);
    b.DodajDoOstatniego(2);
    b.UstawNazweOstatniego("wykład");
    b.UsunOstatniJesliPusty();
    b.DodajZespol();
    b.DodajDoOstatniego(3);
    // The team holding only group 3 is removed as well, so a one-member team counts as empty here
    // and only the named team remains.
    b.UsunOstatniJesliPusty();
    ASSERT_EQ(b.Ile(), 1);
    EXPECT_EQ(b.NazwaZespolu(2), "wykład");
    EXPECT_EQ(b.NazwaZespolu(3), "");
}

TEST(TGrupaZesp, GroupRenumbering)
{
    TGrupaZesp z = Zespoly({{1, 2, 3}, {2, 7}});
    // Deleting group 2 of 6 drops 2 and moves 3 down to 2; 7 is beyond the count and stays.
    z.UsunGrupe(2, 6);
    EXPECT_EQ(z[0].Grupy.Elementy(), (std::vector<short>{1, 2}));
    EXPECT_EQ(z[1].Grupy.Elementy(), (std::vector<short>{7}));  // 7 is no group: left as it is
    // Groups from 2 up to below 5 move up by one, so {1, 2} becomes {1, 3} and 7 again stays.
    z.PrzesunGrupy(2, 5);
    EXPECT_EQ(z[0].Grupy.Elementy(), (std::vector<short>{1, 3}));
    // Normalizuj leaves one team; the team holding only 7 is gone.
    z.Normalizuj();
    EXPECT_EQ(z.Ile(), 1);
}

TEST(TZesp, Students)
{
    TModel m = MalyModel();
    m.Oddzialy[0].Liczebnosc = 20;
    m.Oddzialy[1].Liczebnosc = 25;
    EXPECT_EQ(TZesp({0, 1}).LiczbaStudentow(m.Oddzialy), 45);
    // Naming group 9, which does not exist, gives 0 rather than a partial sum of 20.
    EXPECT_EQ(TZesp({0, 2}).LiczbaStudentow(m.Oddzialy), 0);
    EXPECT_EQ(TZesp({0, 9}).LiczbaStudentow(m.Oddzialy), 0);
    // Sizes a file or a CSV import may hold: the sum stays within an int.
    m.Oddzialy[0].Liczebnosc = INT32_MAX;
    m.Oddzialy[1].Liczebnosc = INT32_MAX;
    // Two INT32_MAX sizes stop at INT32_MAX instead of overflowing, and the negative case stops at
    // INT32_MIN.
    EXPECT_EQ(TZesp({0, 1}).LiczbaStudentow(m.Oddzialy), INT32_MAX);
    m.Oddzialy[0].Liczebnosc = INT32_MIN;
    m.Oddzialy[1].Liczebnosc = -5;
    EXPECT_EQ(TZesp({0, 1}).LiczbaStudentow(m.Oddzialy), INT32_MIN);
}

TEST(TPrzedmioty, InsertionAndDeletionRenumber)
{
    TModel m = MalyModel();
    m.Przedmioty[0].Partner = 2;
    m.Przedmioty[1].Partner = 3;
    m.Przedmioty[2].Partner = kBrakIndeksu;
    Uloz(m, 0, 3, 1, 0, 0);
    m.Oddzialy[1].Przedmioty.DodajWpis(2, kBrakIndeksu);
    m.Sale[1].Wlasciciel[0] = 1;
    m.Sale[1].RodzajWlasciciela[0] = kIndeksPrzedmiotu;
    // Inserting at 1 moves partners and lesson entries at 1 or above up by one (3 becomes 4);
    // kBrakIndeksu entries and partners stay, and the room owned by subject 1 now names 2.
    m.Przedmioty.Dodaj(m, 1);
    EXPECT_EQ(m.Przedmioty.Ile(), 5);
    // The new subject gets one curriculum cell per group.
    EXPECT_EQ(m.Przedmioty[1].Program.Ile(), m.Oddzialy.Ile());
    EXPECT_EQ(m.Przedmioty[0].Partner, 3);
    EXPECT_EQ(m.Przedmioty[2].Partner, 4);
    EXPECT_EQ(m.Przedmioty[3].Partner, kBrakIndeksu);
    EXPECT_EQ(Lista(m.Oddzialy[0].Przedmioty.Wpisy(1)), (std::vector<short>{4}));
    EXPECT_EQ(Lista(m.Oddzialy[1].Przedmioty.Wpisy(2)), (std::vector<short>{kBrakIndeksu}));
    EXPECT_EQ(m.Sale[1].Wlasciciel[0], 2);

    // Deleting subject 3 of partners 2, 3, 4 gives 2, 1000, 3.
    TModel d = MalyModel();
    d.Przedmioty.Dodaj(d, 4);
    d.Przedmioty[0].Partner = 2;
    d.Przedmioty[1].Partner = 3;
    d.Przedmioty[2].Partner = 4;
    Uloz(d, 0, 4, 0, 0, 0);
    // Deleting 3 turns partner 3 into kBrakIndeksu and moves 4 down to 3, in partners and placed
    // lessons alike.
    d.Przedmioty.Usun(d, 3);
    EXPECT_EQ(d.Przedmioty[0].Partner, 2);
    EXPECT_EQ(d.Przedmioty[1].Partner, kBrakIndeksu);
    EXPECT_EQ(d.Przedmioty[2].Partner, 3);
    EXPECT_EQ(Lista(d.Oddzialy[0].Przedmioty.Wpisy(0)), (std::vector<short>{3}));
}

TEST(TPrzedmioty, RefusalsChangeNothing)
{
    TModel m = MalyModel();
    Uloz(m, 3, 2, 5, 0, 0);
    // GrupaZPrzedmiotem finds group 3 for the lesson just placed and kBrakIndeksu where none
    // matches.
    EXPECT_EQ(m.Przedmioty.GrupaZPrzedmiotem(m.Oddzialy, 2, 5), 3);
    EXPECT_EQ(m.Przedmioty.GrupaZPrzedmiotem(m.Oddzialy, 2, 4), kBrakIndeksu);
    const std::string przed = Sekcje(m);
    // The two deletions are refused with codes 25 and 24; comparing the Sekcje text before and
    // after shows nothing changed.
    EXPECT_EQ(KodBledu([&] { m.Przedmioty.Usun(m, 2); }), 25);
    EXPECT_EQ(KodBledu([&] { m.Przedmioty.Usun(m, 4); }), 24);
    EXPECT_EQ(Sekcje(m), przed);
    while (m.Przedmioty.Ile() < Pojemnosc::kPrzedmiotow)
        m.Przedmioty.Dodaj(m, m.Przedmioty.Ile());
    const std::string pelny = Sekcje(m);
    // Adding to a list already at Pojemnosc::kPrzedmiotow is refused with code 23, and the model
    // stays as it was.
    EXPECT_EQ(KodBledu([&] { m.Przedmioty.Dodaj(m, 0); }), 23);
    EXPECT_EQ(Sekcje(m), pelny);
}

TEST(TPrzedmioty, BulkChange)
{
    TModel m = MalyModel();
    auto& o = m.Przedmioty[0].Program.OczkoDoZmiany(1);
    o.Godziny = 3;
    o.Bloki[0] = 2;
    o.Nauczyciel = 1;
    m.Przedmioty[0].Zespoly = Zespoly({{0, 1}});
    // With these flags teams are cleared and blocks reset to 1, while hours and teacher stay.
    m.Przedmioty.Przeksztalc(true, false, true, false);
    EXPECT_EQ(m.Przedmioty[0].Zespoly.Ile(), 0);
    EXPECT_EQ(m.Przedmioty[0].Program.Oczko(1).Godziny, 3);
    EXPECT_EQ(m.Przedmioty[0].Program.Oczko(1).Bloki[0], 1);
    EXPECT_EQ(m.Przedmioty[0].Program.Oczko(1).Nauczyciel, 1);
}

TEST(TPrzedmioty, FileForms)
{
    TModel m = MalyModel();
    m.Przedmioty[1].Partner = 2;
    m.Przedmioty[1].Kolor = 0x00010203;
    m.Przedmioty[1].Zespoly = Zespoly({{0, 3}, {1, 2}});
    m.Przedmioty[1].Zespoly[1].Nazwa = "ćw";
    m.Przedmioty[2].Program.OczkoDoZmiany(2).Godziny = 2;
    m.Przedmioty[2].Program.OczkoDoZmiany(2).Nauczyciel = 1;
    const std::string b = Zapisane([&](TStrumienZapisu& s) { m.Przedmioty.Zapisz(s); });
    TPrzedmioty t;
    auto s = Odczyt(b);
    t.Odczytaj(s, kPlikPlanisty);
    EXPECT_TRUE(s.Koniec());
    // A subject list read back must write the same bytes, so teams, names, colours and cells all
    // survive.
    EXPECT_EQ(Zapisane([&](TStrumienZapisu& z) { t.Zapisz(z); }), b);

    // Version 81: byte partner and members (251 = none), no team names; the
    // curriculum cell holds room and teacher in one byte each.
    const auto v81 = TBajty()
                         .i32(1)
                         .str("P")
                         .u8(kBrakIndeksuBajtowego)  // partner
                         .i32(1)                     // one curriculum cell
                         .u8(2)
                         .u8(1)
                         .u8(1)
                         .u8(1)
                         .u8(1)
                         .u8(1)
                         .u8(1)
                         .u8(kBrakIndeksuBajtowego)
                         .u8(0)
                         .i16(-1)
                         .i16(2)
                         .i32(1)
                         .i32(2)
                         .u8(0)
                         .u8(3)  // one team of groups 0, 3
                         .i32(0x00FFFFFF)
                         .b;
    // Read at version 81, the byte indices and byte cell fields are widened on load, and the
    // stream must be fully consumed.
    auto s81 = Odczyt(v81, 81);
    t.Odczytaj(s81, kPlikPlanisty);
    EXPECT_TRUE(s81.Koniec());
    ASSERT_EQ(t.Ile(), 1);
    EXPECT_EQ(t[0].Partner, kBrakIndeksu);
    EXPECT_EQ(t[0].Zespoly[0].Grupy.Elementy(), (std::vector<short>{0, 3}));
    EXPECT_EQ(t[0].Zespoly[0].Nazwa, "");
    EXPECT_EQ(t[0].Program.Oczko(0).Godziny, 2);
    EXPECT_EQ(t[0].Program.Oczko(0).Sala, kBrakIndeksu);

    const TPrzedmioty przed = t;
    // Cuts at 2 bytes, 5 bytes short and 1 byte short all throw, and t.Lista must equal the copy
    // taken before, so a failed read replaces nothing.
    for (std::size_t dl : {std::size_t{2}, v81.size() - 5, v81.size() - 1}) {
        auto sz = Odczyt(v81.substr(0, dl), 81);
        EXPECT_THROW(t.Odczytaj(sz, kPlikPlanisty), EStrumien);
        EXPECT_EQ(t.Lista, przed.Lista);
    }
    // A count one over the capacity is refused, even though no subject bytes follow.
    auto zaDuzo = Odczyt(TBajty().i32(Pojemnosc::kPrzedmiotow + 1).b);
    EXPECT_THROW(t.Odczytaj(zaDuzo, kPlikPlanisty), EStrumien);
}
