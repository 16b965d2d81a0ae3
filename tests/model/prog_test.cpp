#include "prog.h"

#include <gtest/gtest.h>

namespace {

std::string Zapisany(const TProgWiersz& w)
{
    TStrumienZapisu z;
    w.Zapisz(z);
    return z.Dane();
}

TStrumienOdczytu Odczyt(std::string dane, int wersja = kNajnowszaWersja)
{
    TStrumienOdczytu s(std::move(dane));
    s.UstawWersje(wersja);
    return s;
}

TOczkoProg Oczko(int godziny, int sala, int nauczyciel, int pierwszy = -1, int koniec = -1)
{
    TOczkoProg o;
    o.Godziny = static_cast<std::uint8_t>(godziny);
    o.Sala = static_cast<short>(sala);
    o.Nauczyciel = static_cast<short>(nauczyciel);
    o.PierwszyDzien = static_cast<short>(pierwszy);
    o.KoniecDnia = static_cast<short>(koniec);
    return o;
}

} // namespace

TEST(ProgWiersz, OczkoMaPietnascieBajtowIWracaBezZmian)
{
    TProgWiersz w(3);
    w.Oczka[0] = Oczko(4, 7, 2, 1, 3);
    w.Oczka[0].Bloki = {2, 2, 1, 1, 1, 3};
    w.Oczka[2] = Oczko(1, 1000, 599);
    const std::string raz = Zapisany(w);
    EXPECT_EQ(raz.size(), 4u + 3 * 15);

    TProgWiersz b;
    auto s = Odczyt(raz);
    b.Odczytaj(s, 2);
    EXPECT_TRUE(s.Koniec());
    EXPECT_EQ(b, w);
    EXPECT_EQ(Zapisany(b), raz);
}

TEST(ProgWiersz, StarszeUkladyOczka)
{
    // hours, six blocks, room, teacher[, first day, end day]
    struct Przypadek {
        int wersja;
        std::vector<std::uint8_t> bajty;
        TOczkoProg oczekiwane;
    };
    auto zBlokami = [](TOczkoProg o) {
        o.Bloki = {2, 1, 1, 1, 1, 1};
        return o;
    };
    const std::vector<Przypadek> przypadki = {
        // 80: single-byte indices, no day limits (they keep the defaults)
        {80, {3, 2, 1, 1, 1, 1, 1, 5, 251}, zBlokami(Oczko(3, 5, 1000))},
        // 81: single-byte indices with day limits
        {81, {3, 2, 1, 1, 1, 1, 1, 251, 6, 2, 0, 4, 0}, zBlokami(Oczko(3, 1000, 6, 2, 4))},
        // 82: 16-bit indices; 251 is a real index there
        {82, {3, 2, 1, 1, 1, 1, 1, 251, 0, 6, 0, 0xFF, 0xFF, 4, 0}, zBlokami(Oczko(3, 251, 6, -1, 4))},
        // no hours: the teacher is dropped
        {104, {0, 2, 1, 1, 1, 1, 1, 1, 0, 6, 0, 0xFF, 0xFF, 0xFF, 0xFF}, zBlokami(Oczko(0, 1, 1000))},
    };
    for (const auto& p : przypadki) {
        TStrumienZapisu z;
        z.PiszInt32(1);
        z.Pisz(p.bajty.data(), p.bajty.size());
        TProgWiersz w;
        auto s = Odczyt(z.Dane(), p.wersja);
        w.Odczytaj(s, 1);
        EXPECT_TRUE(s.Koniec()) << p.wersja;
        ASSERT_EQ(w.Ile(), 1);
        EXPECT_EQ(w.Oczka[0], p.oczekiwane) << p.wersja;
        EXPECT_EQ(TOczkoProg::DlugoscRekordu(p.wersja), static_cast<int>(p.bajty.size()));
    }
}

TEST(ProgWiersz, UszkodzonyWierszNieZmieniaWiersza)
{
    TProgWiersz w(2);
    w.Oczka[1].Godziny = 3;
    const std::string dobry = Zapisany(w);
    TStrumienZapisu duzo;
    duzo.PiszInt32(401);
    duzo.Pisz(std::string(401 * 15, '\0').data(), 401 * 15);
    const std::vector<std::string> zle = {dobry.substr(0, dobry.size() - 2), std::string("\xFF\xFF\xFF\xFF", 4),
                                          duzo.Dane()};
    for (const auto& bajty : zle) {
        TProgWiersz b(1);
        b.Oczka[0].Godziny = 9;
        auto s = Odczyt(bajty);
        EXPECT_THROW(b.Odczytaj(s, 2), EStrumien);
        ASSERT_EQ(b.Ile(), 1);
        EXPECT_EQ(b.Oczka[0].Godziny, 9);
    }
}

TEST(ProgWiersz, Kolumny)
{
    TProgWiersz w(2);
    w.Oczka[0].Godziny = 1;
    w.Oczka[1].Godziny = 2;
    EXPECT_TRUE(w.WstawKolumne(1));
    EXPECT_TRUE(w.WstawKolumne(99));
    ASSERT_EQ(w.Ile(), 4);
    EXPECT_EQ(w.Oczka[1], TOczkoProg{});
    EXPECT_EQ(w.Oczka[2].Godziny, 2);
    EXPECT_TRUE(w.UsunKolumne(0));
    EXPECT_EQ(w.Oczka[1].Godziny, 2);
    EXPECT_FALSE(w.UsunKolumne(3));  // nothing there
    EXPECT_EQ(w.Ile(), 3);

    // The only cell of a row stays, emptied: a deleted only group leaves no
    // hours or teacher behind.
    TProgWiersz jeden(1);
    jeden.Oczka[0] = Oczko(5, 2, 3);
    EXPECT_FALSE(jeden.UsunKolumne(0));
    ASSERT_EQ(jeden.Ile(), 1);
    EXPECT_EQ(jeden.Oczka[0], TOczkoProg{});
}

TEST(ProgWiersz, OczkaPozaWierszemCzytajaSieJakoPuste)
{
    TProgWiersz w(1);
    w.Oczka[0].Godziny = 2;
    EXPECT_EQ(w.Oczko(5), TOczkoProg{});
    EXPECT_EQ(w.Oczko(-1), TOczkoProg{});
    w.OczkoDoZmiany(3).Godziny = 4;
    ASSERT_EQ(w.Ile(), 4);
    EXPECT_EQ(w.Oczko(2), TOczkoProg{});
    EXPECT_EQ(w.Oczko(3).Godziny, 4);
}

TEST(ProgWiersz, PrzeksztalcPoFlagach)
{
    TOczkoProg pelne = Oczko(4, 2, 3, 1, 2);
    pelne.Bloki = {2, 2, 1, 1, 1, 1};
    for (int f = 0; f < 8; ++f) {
        TProgWiersz w(1);
        w.Oczka[0] = pelne;
        w.Przeksztalc(f & 1, f & 2, f & 4);
        TOczkoProg o = pelne;
        if (f & 1)
            o.Godziny = 0;
        if (f & 2)
            o.Bloki.fill(1);
        if (f & 4)
            o.Sala = o.Nauczyciel = 1000;
        EXPECT_EQ(w.Oczka[0], o) << f;
    }
}

TEST(ProgWiersz, PrzenumerowanieNauczycieliISal)
{
    struct Przypadek {
        bool wstaw;
        int rodzaj, indeks, ile;
        std::vector<short> przed, po;
    };
    const std::vector<Przypadek> przypadki = {
        // insertion at 0 into three teachers: 0, 2, 1000 -> 1, 3, 1000
        {true, kIndeksNauczyciela, 0, 3, {0, 2, 1000}, {1, 3, 1000}},
        // deleting teacher 1 of three: 0, 1, 2 -> 0, 1000, 1
        {false, kIndeksNauczyciela, 1, 3, {0, 1, 2}, {0, 1000, 1}},
        // a stale index at or beyond the count is left alone
        {true, kIndeksSali, 1, 3, {1, 3, 7}, {2, 3, 7}},
        {false, kIndeksSali, 0, 3, {0, 2, 5}, {1000, 1, 5}},
    };
    for (const auto& p : przypadki) {
        TProgWiersz w(static_cast<int>(p.przed.size()));
        for (std::size_t i = 0; i < p.przed.size(); ++i) {
            w.Oczka[i].Godziny = 1;
            (p.rodzaj == kIndeksSali ? w.Oczka[i].Sala : w.Oczka[i].Nauczyciel) = p.przed[i];
        }
        if (p.wstaw)
            w.PrzesunIndeksy(p.rodzaj, p.indeks, p.ile);
        else
            w.UsunIndeks(p.rodzaj, p.indeks, p.ile);
        for (std::size_t i = 0; i < p.po.size(); ++i) {
            const auto& o = w.Oczka[i];
            EXPECT_EQ(p.rodzaj == kIndeksSali ? o.Sala : o.Nauczyciel, p.po[i]) << i;
            EXPECT_EQ(p.rodzaj == kIndeksSali ? o.Nauczyciel : o.Sala, 1000) << "the other field stays";
        }
    }
}
