// Whole generated institutions placed by the batch operations, compared with
// the plans (and the variant lists) that earlier versions of the engine
// produced from the same seeds. A change of the engine that only makes it
// faster must leave every one of these hashes as it is.

#include "bench/generator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>

namespace {

void Hash(std::uint64_t& h, long long v)
{
    for (int i = 0; i < 8; ++i) {
        h ^= static_cast<std::uint8_t>(v >> (8 * i));
        h *= 0x100000001B3ull;
    }
}

// Every variant of the list with every field and room option, in list order.
std::uint64_t HashListy(TListaWariantow& l)
{
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (const TPozycjaMenuPrzedm& w : l.Warianty()) {
        for (long long v :
             {static_cast<long long>(w.Moment), static_cast<long long>(w.Grupa), static_cast<long long>(w.Przedmiot),
              static_cast<long long>(w.Dlugosc), static_cast<long long>(w.Flagi), static_cast<long long>(w.Powod),
              static_cast<long long>(w.Ocena), static_cast<long long>(w.Kompletny),
              static_cast<long long>(w.Wstawienia), static_cast<long long>(w.Usuniecia)})
            Hash(h, v);
        Hash(h, static_cast<long long>(w.Sale.size()));
        for (const TPozycjaMenuSal& s : w.Sale)
            for (long long v : {static_cast<long long>(s.Sala), static_cast<long long>(s.Flagi),
                                static_cast<long long>(s.Powod), static_cast<long long>(s.Ocena)})
                Hash(h, v);
    }
    return h;
}

// Chooses by hand as a user taking the first choosable row would: the first
// variant that can be placed, with its first acceptable room.
struct PierwszyWybor : IWyborWariantu {
    std::optional<TWierszeWyboru> Wybierz(TListaWariantow& l) override
    {
        for (int i = 0; i < l.Ile(); ++i) {
            if (l[i].Ocena < 0)
                continue;
            int r = -1;
            for (int j = 0; j < static_cast<int>(l[i].Sale.size()); ++j)
                if (l.CzyDozwolony(i, j)) {
                    r = j;
                    break;
                }
            if (r >= 0 || l[i].Sale.empty())
                return TWierszeWyboru{i, r};
        }
        return std::nullopt;
    }
};

struct Przypadek {
    const char* nazwa;
    std::uint64_t ziarno;
    int grup, dni, godzin, sal;
    double wlascicieli;
    bool nieOdbieraj, bezOkienek, nieZmieniaj;
    // Plan hashes: the week placed with rooms, then rooms given to a week
    // placed without them, then the week placed by hand with the room
    // refusals unsignalled; and the variant lists of every seventh cell of
    // the placed week, with "Auto" on and with the generator's own auto off.
    std::uint64_t wsad, sale, recznie, listyAuto, listyBezAuto;
};

// Recorded from the engine that scored every room for every candidate.
const Przypadek kPrzypadki[] = {
    {"domyslna", 11, 40, 5, 10, 0, 0.2, false, false, true, 0x114d2724cf03b3abull, 0x87d7a29d40d7e3e5ull,
     0x50297a69a42c2541ull, 0xd8f259726ec0687cull, 0xac5acc91516bfa3full},
    {"ciasne_sale", 12, 60, 5, 12, 18, 0.2, false, false, true, 0xcd032a3259ff5b1dull, 0x87771fa57200759bull,
     0x63d313c284ae2d56ull, 0x5d060dbd41e98799ull, 0xe83659c98d6137f5ull},
    {"wlasciciele", 13, 50, 5, 10, 40, 0.7, false, false, false, 0x3aa7157857c402a7ull, 0x8228204ec8b02b7aull,
     0x97200ff97050caa8ull, 0x9fb5057dcb79d518ull, 0x111318734472636eull},
    {"nie_odbieraj", 14, 50, 5, 10, 25, 0.2, true, true, true, 0x628cdd97fba3403full, 0xdc1d53ad46272996ull,
     0x468fbfbf2a637643ull, 0x4c98bee0c794e221ull, 0xa636c5a12731126bull},
    {"duza", 15, 150, 5, 12, 95, 0.2, false, false, true, 0x8963f0d1dbbbbb0eull, 0x812c93388778fabbull,
     0xe03d14f55ecba113ull, 0x81b51d538f36988cull, 0x1f943bf3719c8ba7ull},
};

void PrintTo(const Przypadek& p, std::ostream* os) { *os << p.nazwa; }

TParametryInstytucji Parametry(const Przypadek& p, bool zSalami)
{
    TParametryInstytucji q;
    q.Ziarno = p.ziarno;
    q.Grup = p.grup;
    q.Dni = p.dni;
    q.Godzin = p.godzin;
    q.Sal = p.sal;
    q.UdzialWlascicieli = p.wlascicieli;
    q.NieOdbieraj = p.nieOdbieraj;
    q.BezOkienek = p.bezOkienek;
    q.NieZmieniaj = p.nieZmieniaj;
    q.ZSalami = zSalami;
    return q;
}

std::unique_ptr<TStanowisko> Stanowisko(const Przypadek& p, bool zSalami, bool autoWl)
{
    auto st = std::make_unique<TStanowisko>();
    GenerujInstytucje(st->m, Parametry(p, zSalami));
    st->kontrolki.UstawAuto(false);
    st->Przygotuj(autoWl);
    return st;
}

void ZaznaczTydzien(TStanowisko& st) { st.wsad.ZaznaczObszar(0, 0, st.m.Oddzialy.Ile() - 1, st.m.Dni.IleMomentow - 1); }

// The lists of every seventh cell with the model's auto byte as given.
std::uint64_t HashList(TStanowisko& st, bool autoModelu)
{
    std::uint64_t h = 0xCBF29CE484222325ull;
    ZaznaczTydzien(st);
    st.wsad.BudujMaske();
    const int G = st.m.Oddzialy.Ile(), N = st.m.Dni.IleMomentow;
    for (int i = 0; i < G * N; i += 7) {
        const int x = i / G, g = i % G;
        st.plan.Auto = autoModelu ? 1 : 0;
        st.lista.Zeruj(autoModelu, false);
        st.plan.GenerujWarianty(x, g, kPozycjaPoOstatnim);
        Hash(h, static_cast<long long>(HashListy(st.lista)));
    }
    return h;
}

class Determinism : public ::testing::TestWithParam<Przypadek> {};

TEST_P(Determinism, PlansAndListsAsRecorded)
{
    const Przypadek& p = GetParam();

    auto st = Stanowisko(p, true, true);
    st->plan.WpiszWsad(kPozycjaPoOstatnim);
    EXPECT_EQ(HashPlanu(st->m), p.wsad) << std::hex << HashPlanu(st->m);
    st->plan.Odbiorca = &st->lista;
    EXPECT_EQ(HashList(*st, true), p.listyAuto) << std::hex << HashList(*st, true);
    EXPECT_EQ(HashList(*st, false), p.listyBezAuto) << std::hex << HashList(*st, false);

    auto bez = Stanowisko(p, false, true);
    bez->plan.WpiszWsad(kPozycjaPoOstatnim);
    ZaznaczTydzien(*bez);
    bez->plan.WpiszSale(kPozycjaOstatni);
    EXPECT_EQ(HashPlanu(bez->m), p.sale) << std::hex << HashPlanu(bez->m);

    // By hand: the room refusals not signalled, so the list keeps no refused room.
    auto reka = Stanowisko(p, true, false);
    for (int powod : {12, 13, 14, 15, 16, 17, 18, 22})
        reka->m.Opcje.Sygnaly[static_cast<std::size_t>(powod)] = 0;
    PierwszyWybor wybor;
    reka->plan.Wybor = &wybor;
    reka->plan.WpiszWsad(kPozycjaPoOstatnim);
    EXPECT_EQ(HashPlanu(reka->m), p.recznie) << std::hex << HashPlanu(reka->m);
}

INSTANTIATE_TEST_SUITE_P(GeneratedInstitutions, Determinism, ::testing::ValuesIn(kPrzypadki),
                         [](const auto& info) { return std::string(info.param.nazwa); });

// Room tables changed between two operations by anything but the engine's
// cell edits (bans, capacities, a room emptied as a repair would): the next
// operation sees the tables as they are, as an engine freshly built on the
// changed plan does.
TEST(DeterminismRooms, TablesChangedOutsideTheEngineAreSeen)
{
    Przypadek p = kPrzypadki[0];
    auto st = Stanowisko(p, true, true);
    const int G = st->m.Oddzialy.Ile(), N = st->m.Dni.IleMomentow, dzien = N / p.dni;
    st->wsad.ZaznaczObszar(0, 0, G - 1, dzien - 1);
    st->plan.WpiszWsad(kPozycjaPoOstatnim);

    TModel& m = st->m;
    for (int x = 0; x < N; ++x) {
        m.Sale[0].Dysp.UstawZnacznik(x, 1);
        m.Sale[1].Dysp.UstawZnacznik(x, x % 2);
    }
    m.Sale[2].Pojemnosc = 1;
    m.Sale[3].Pojemnosc = 500;
    constexpr short kOprozniana = 4;
    for (int g = 0; g < G; ++g)
        for (int x = 0; x < N; ++x)
            for (int i = 0; i < m.Oddzialy[g].Sale.IleWpisow(x); ++i)
                if (m.Oddzialy[g].Sale.Wpis(x, i) == kOprozniana)
                    m.Oddzialy[g].Sale.UstawWpis(x, i, kBrakIndeksu);
    for (int x = 0; x < N; ++x)
        m.Sale[kOprozniana].Dysp.WyczyscWpisy(x);

    TStanowisko swieze;
    swieze.m = m;
    swieze.kontrolki.UstawAuto(false);
    swieze.Przygotuj(true);
    for (TStanowisko* s : {st.get(), &swieze}) {
        s->wsad.ZaznaczObszar(0, dzien, G - 1, N - 1);
        s->plan.WpiszWsad(kPozycjaPoOstatnim);
    }
    EXPECT_EQ(HashPlanu(st->m), HashPlanu(swieze.m));
    // Scoring outside any operation reads the tables as they are too: a room
    // offered for a cell, banned, is offered no more.
    int x0 = 0, g0 = 0;
    auto generuj = [&](TStanowisko& s) {
        s.plan.Odbiorca = &s.lista;
        s.plan.Auto = 1;
        s.lista.Zeruj(true, false);
        s.plan.GenerujWarianty(x0, g0, kPozycjaPoOstatnim);
    };
    // The first cell of the week with a room to offer.
    for (int i = 0; i < G * N && (st->lista.Ile() == 0 || st->lista[0].Sale.empty()); ++i) {
        x0 = i / G;
        g0 = i % G;
        generuj(*st);
    }
    ASSERT_GT(st->lista.Ile(), 0);
    ASSERT_FALSE(st->lista[0].Sale.empty());
    const int r0 = st->lista[0].Sale[0].Sala;
    for (int x = 0; x < N; ++x)
        m.Sale[r0].Dysp.UstawZnacznik(x, 1);
    swieze.m.Sale[r0].Dysp = m.Sale[r0].Dysp;
    generuj(*st);
    generuj(swieze);
    for (const auto& w : st->lista.Warianty())
        for (const auto& o : w.Sale)
            EXPECT_NE(o.Sala, r0);
    EXPECT_EQ(HashListy(st->lista), HashListy(swieze.lista));
}

}  // namespace
