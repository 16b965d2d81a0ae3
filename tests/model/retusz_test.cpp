#include "model/dysp.h"
#include "model/retusz.h"
#include "tests/support/zasoby_wspolne.h"

#include <gtest/gtest.h>

using namespace zasoby;

namespace {

std::vector<unsigned> Klucze(const TNewRetusz& r)
{
    std::vector<unsigned> k;
    for (const auto& [klucz, v] : r.Mapa())
        k.push_back(klucz);
    return k;
}

TNewRetusz Retusze(std::initializer_list<unsigned> klucze)
{
    TNewRetusz r;
    for (unsigned k : klucze)
        r.Ustaw("r" + std::to_string(k), 0x123456, k);
    return r;
}

}  // namespace

TEST(TNewRetusz, SetGetAndErase)
{
    TNewRetusz r = Retusze({4});
    std::string t;
    TColor k = 0;
    ASSERT_TRUE(r.Daj(4, t, k));
    EXPECT_EQ(t, "r4");
    EXPECT_EQ(k, 0x123456u);
    // The colour is not part of equality: a new colour with the same text
    // still replaces the stored value.
    r.Ustaw("r4", 0x111111, 4);
    ASSERT_TRUE(r.Daj(4, t, k));
    EXPECT_EQ(k, 0x111111u);
    r.Ustaw("", 0x111111, 4);
    EXPECT_EQ(r.Ile(), 0);
    EXPECT_FALSE(r.Daj(4, t, k));
}

TEST(TNewRetusz, SlotShifts)
{
    struct Przypadek {
        bool wstaw;
        unsigned moment;
        std::vector<unsigned> po;
    };
    const Przypadek przypadki[] = {
        {true, 5, {3, 6, 10}},
        {false, 5, {3, 8}},
        {false, 4, {3, 4, 8}},
    };
    for (const auto& p : przypadki) {
        TNewRetusz r = Retusze({3, 5, 9});
        p.wstaw ? r.WstawOczko(p.moment) : r.UsunOczko(p.moment);
        EXPECT_EQ(Klucze(r), p.po);
    }
    TNewRetusz r = Retusze({3, 5, 9});
    const TNewRetusz przed = r;
    r.WstawOczko(5);
    r.UsunOczko(5);
    EXPECT_EQ(r, przed);
    EXPECT_EQ(r.Mapa().at(9).Tekst, "r9");
}

TEST(TNewRetusz, AStrayKeyAtTheTopDoesNotWrapOntoTheFirstSlot)
{
    // A file may hold the key 0xFFFFFFFF (-1); a slot put in before it must
    // not carry it round to slot 0 over the retouch that is there.
    TNewRetusz r = Retusze({0, 0xFFFFFFFFu});
    r.WstawOczko(0);
    std::string t;
    TColor k = 0;
    EXPECT_FALSE(r.Daj(0, t, k));
    ASSERT_TRUE(r.Daj(1, t, k));
    EXPECT_EQ(t, "r0");
    EXPECT_EQ(Klucze(r), (std::vector<unsigned>{1, 0xFFFFFFFFu}));

    TFormat f;
    f.Ustaw(TUCharWektor{1}, 0);
    f.Ustaw(TUCharWektor{2}, 0xFFFFFFFFu);
    f.WstawOczko(0);
    TUCharWektor miejsca;
    EXPECT_FALSE(f.Daj(0, miejsca));
    ASSERT_TRUE(f.Daj(1, miejsca));
    EXPECT_EQ(miejsca, TUCharWektor{1});
}

TEST(TNewRetusz, RangeQuery)
{
    const TNewRetusz r = Retusze({3, 9});
    EXPECT_FALSE(r.JestWZakresie(4, 5));
    EXPECT_TRUE(r.JestWZakresie(3, 3));
    EXPECT_TRUE(r.JestWZakresie(4, 9));
}

// A walk left early must not resume where it stopped, and a change of the map
// ends a running walk.
TEST(TNewRetusz, WalksAlwaysStartAfresh)
{
    TNewRetusz r = Retusze({1, 2, 3});
    unsigned k = 0;
    TNewRetuszOczko v;
    r.IniIterator();
    ASSERT_TRUE(r.Iterator(k, v));
    EXPECT_EQ(k, 1u);
    r.IniIterator();  // early exit above: a new walk starts at the smallest key
    std::vector<unsigned> widziane;
    while (r.Iterator(k, v))
        widziane.push_back(k);
    EXPECT_EQ(widziane, (std::vector<unsigned>{1, 2, 3}));

    r.IniIterator();
    ASSERT_TRUE(r.Iterator(k, v));
    r.UsunKlucz(2);
    EXPECT_FALSE(r.Iterator(k, v));
}

TEST(TNewRetusz, BulkChangeMarksTheTargetTable)
{
    const TNewRetusz zrodlo = Retusze({11});
    TNewRetusz r = Retusze({0});
    TDysp cel(4);
    const TIntWektor zr{10, 11}, dc{2, 3};
    r.Przeksztalc(&zrodlo, &cel, &zr, &dc);
    EXPECT_EQ(cel.Znacznik(3), 1);
    EXPECT_EQ(cel.Znacznik(2), 0);
    EXPECT_EQ(r.Ile(), 1);
    // a retouch stored with an empty text bans nothing
    const auto pusty = TBajty().i32(1).i32(10).str("").i32(0x123456).b;
    auto s = Odczyt(pusty);
    TNewRetusz zPustym;
    zPustym.Odczytaj(s, kPlikPlanisty);
    ASSERT_EQ(zPustym.Ile(), 1);
    r.Przeksztalc(&zPustym, &cel, &zr, &dc);
    EXPECT_EQ(cel.Znacznik(2), 0);
    r.Przeksztalc(&zrodlo, nullptr, &zr, &dc);  // only some: nothing
    EXPECT_EQ(r.Ile(), 1);
    r.Przeksztalc(nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(r.Ile(), 0);
}

TEST(TNewRetusz, FileForms)
{
    // Version 95: no colours, each gets the default; an empty text is kept
    // as stored (counted, but no retouch).
    const auto v95 = TBajty().i32(2).i32(4).str("abc").i32(7).str("").b;
    TNewRetusz r;
    auto s = Odczyt(v95, 95);
    r.Odczytaj(s, kPlikPlanisty);
    EXPECT_TRUE(s.Koniec());
    EXPECT_EQ(r.Ile(), 2);
    EXPECT_EQ(r.Mapa().at(4).Kolor, kKolorRetuszu);
    EXPECT_FALSE(r.Daj(7));

    const auto v104 = TBajty().i32(2).i32(4).str("abc").i32(0x10203).i32(7).str("").i32(5).b;
    auto s2 = Odczyt(v104);
    r.Odczytaj(s2, kPlikPlanisty);
    EXPECT_EQ(Zapisane([&](TStrumienZapisu& z) { r.Zapisz(z); }), v104);

    // Damage leaves the map as it was.
    const TNewRetusz przed = r;
    for (const auto& zle :
         {TBajty().i32(3).i32(4).str("abc").i32(0).b, TBajty().i32(-1).b, TBajty().i32(1).i32(4).u8(200).b}) {
        auto sz = Odczyt(zle);
        EXPECT_THROW(r.Odczytaj(sz, kPlikPlanisty), EStrumien);
        EXPECT_EQ(r.Mapa().size(), przed.Mapa().size());
        EXPECT_EQ(r.Mapa().at(4).Kolor, 0x10203u);
    }
}

TEST(TFormat, SetCopyAndFileForm)
{
    TFormat f;
    f.Ustaw(TUCharWektor{0, 4}, 6);
    TUCharWektor w;
    ASSERT_TRUE(f.Daj(6, w));
    EXPECT_EQ(w, (TUCharWektor{0, 4}));
    f.Ustaw(TUCharWektor{}, 6);
    EXPECT_EQ(f.Ile(), 0);

    TFormat zrodlo;
    zrodlo.Ustaw(TUCharWektor{1}, 10);
    const TIntWektor zr{10, 11}, dc{2, 3};
    f.Przeksztalc(&zrodlo, &zr, &dc);
    ASSERT_TRUE(f.Daj(2, w));
    EXPECT_EQ(w, (TUCharWektor{1}));
    EXPECT_FALSE(f.Daj(3, w));

    const auto bajty = TBajty().i32(2).i32(2).i32(1).u8(1).u8(1).i32(0).i32(8).i32(0).u8(0).i32(-3).b;
    auto s = Odczyt(bajty);
    f.Odczytaj(s, kPlikPlanisty);
    EXPECT_EQ(f.Ile(), 2);  // the empty list is kept as stored
    EXPECT_FALSE(f.Daj(8, w));
    EXPECT_EQ(Zapisane([&](TStrumienZapisu& z) { f.Zapisz(z); }), bajty);
    f.Przeksztalc(nullptr, nullptr, nullptr);
    EXPECT_EQ(f.Ile(), 0);
}
