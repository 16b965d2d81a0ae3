// The room options of a variant, chosen and listed, against the scoring of
// every room in turn: over random institutions with room bans, owners (and so
// permissions), curriculum rooms, rooms in use and blocked cells, cell by
// cell, for lessons and for rooms given to placed entries, with "Auto" on and
// off; and whole batches against each other.

#include "bench/generator.h"
#include "engine/planiterator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Scores every room in turn through the full scoring: it answers that room
// refusals could be kept (its own filter drops them as the list does) and
// takes no described options.
class TListaPelna : public TListaWariantow {
public:
    bool PrzyjmiePowod(int powod) const override
    {
        if (std::find(kPowodySal.begin(), kPowodySal.end(), powod) != kPowodySal.end())
            return true;
        return TListaWariantow::PrzyjmiePowod(powod);
    }
    bool PrzyjmieOpisSal() const override { return false; }
};

// Chooses by hand as a user taking the first choosable row would.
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

// Everything a user or a caller can see of a list, as text.
std::string Tekst(TListaWariantow& l)
{
    std::ostringstream o;
    o << "znaleziony " << int(l.Znaleziony) << " tryby " << l.TrybWariantow << ' ' << l.TrybSal << '\n';
    for (const TPozycjaMenuPrzedm& w : l.Warianty()) {
        o << w.Moment << ' ' << w.Grupa << ' ' << w.Przedmiot << ' ' << int(w.Dlugosc) << ' ' << int(w.Flagi) << ' '
          << w.Powod << ' ' << w.Ocena << ' ' << int(w.Kompletny) << ' ' << w.Wstawienia << ' ' << w.Usuniecia << ':';
        for (const TPozycjaMenuSal& s : w.Sale)
            o << ' ' << s.Sala << '/' << int(s.Flagi) << '/' << s.Powod << '/' << s.Ocena;
        o << '\n';
    }
    return o.str();
}

struct Wybor {
    TWynikWyboru stan = TWynikWyboru::Brak;
    int wynik = 0, moment = 0, grupa = 0, przedmiot = 0, sala = 0, dlugosc = 0, flagi = 0;
    bool operator==(const Wybor&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Wybor& w)
{
    return o << static_cast<int>(w.stan) << ": " << w.wynik << " at " << w.moment << " g" << w.grupa << " s"
             << w.przedmiot << " r" << w.sala << " L" << w.dlugosc << " f" << w.flagi;
}

Wybor Wybierz(TListaWariantow& l)
{
    const TWybor t = l.WybierzWariant();
    return {t.Wynik, t.Ocena, t.Moment, t.Grupa, t.Przedmiot, t.Sala, t.Dlugosc, t.Flagi};
}

// A random institution: bans, blocked cells, owners in all three slots,
// curriculum rooms, tight and loose capacities.
struct Losowa {
    std::uint64_t ziarno;
    std::uint64_t s;
    explicit Losowa(std::uint64_t z) : ziarno(z), s(z * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint64_t Nastepna()
    {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return s;
    }
    int Z(int a, int b) { return a + static_cast<int>(Nastepna() % static_cast<std::uint64_t>(b - a + 1)); }
    double U() { return static_cast<double>(Nastepna() % 1000000) / 1e6; }
};

void Wygeneruj(TModel& m, Losowa& los, bool zSalami)
{
    TParametryInstytucji p;
    p.Ziarno = los.ziarno;
    p.Grup = los.Z(6, 30);
    p.Dni = los.Z(2, 5);
    p.Godzin = los.Z(5, 10);
    p.Sal = los.Z(3, 40);
    p.UdzialWlascicieli = los.U() * 0.6;
    p.UdzialNazwanychSal = los.U() * 0.2;
    p.UdzialZakazow = los.U() * 0.1;
    p.UdzialBlokad = los.U() * 0.1;
    p.UdzialZespolow = los.U() * 0.4;
    p.NieOdbieraj = los.Z(0, 3) == 0;
    p.NieZmieniaj = los.Z(0, 1) == 0;
    p.ZSalami = zSalami;
    GenerujInstytucje(m, p);
    // More owners (each one also narrows the rooms its entity may use), and
    // capacities from cramped to roomy.
    for (int r = 0; r < m.Sale.Ile(); ++r) {
        auto& sala = m.Sale[r];
        for (std::size_t k = 1; k < 3; ++k)
            if (los.U() < p.UdzialWlascicieli / 2) {
                const int rodzaj = los.Z(0, 2);
                const int ile = rodzaj == 0 ? m.Nauczyciele.Ile() : rodzaj == 1 ? m.Oddzialy.Ile() : m.Przedmioty.Ile();
                sala.RodzajWlasciciela[k] = static_cast<std::uint8_t>(rodzaj);
                sala.Wlasciciel[k] = static_cast<short>(los.Z(0, ile - 1));
            }
        const int rodzaj = los.Z(0, 5);
        sala.Pojemnosc = rodzaj == 0 ? 0 : rodzaj == 1 ? los.Z(5, 25) : los.Z(20, 120);
    }
}

// Blocks cells holding entries, so that rooms in use are held by blocked cells.
void Zablokuj(TModel& m, Losowa& los, double udzial)
{
    for (int g = 0; g < m.Oddzialy.Ile(); ++g)
        for (int x = 0; x < m.Dni.IleMomentow; ++x)
            if (m.Oddzialy[g].Przedmioty.IleWpisow(x) > 0 && los.U() < udzial)
                m.Oddzialy[g].Blokady[static_cast<std::size_t>(x)] = 1;
}

// The variant list of one cell as the room batch builds it.
void GenerujSale(TPlan& p, TListaWariantow& l, int x, int g, bool autoModelu)
{
    p.Odbiorca = &l;
    p.Auto = autoModelu ? 1 : 0;
    l.Zeruj(autoModelu, false);
    int s = kBrakIndeksu, sala = kBrakIndeksu;
    p.DajWpis(x, g, kPozycjaOstatni, s, sala);
    if (s < 0 || s >= p.IlePrzedmiotow())
        return;
    if (!l.DodajWariant({.Ocena = 0, .Moment = x, .Grupa = g, .Przedmiot = s, .Dlugosc = 1}))
        return;
    TPlanIterator it(p, TTypIteratora::DajSale, x, g, s, kBrakIndeksu, 1, kPozycjaOstatni);
    if (p.Blokady(it, s) == kZatrzymany)
        return;
    p.OcenySal(it, x, g, s, 1, kPozycjaOstatni, true);
}

void GenerujLekcje(TPlan& p, TListaWariantow& l, int x, int g, bool autoModelu, bool stop)
{
    p.Odbiorca = &l;
    p.Auto = autoModelu ? 1 : 0;
    l.Zeruj(autoModelu, stop);
    p.GenerujWarianty(x, g, kPozycjaPoOstatnim);
}

struct Porownanie {
    TStanowisko& st;
    TListaWariantow szybka;
    TListaPelna pelna;
    PierwszyWybor reka;
    long long oczek = 0, zOpcjami = 0;

    explicit Porownanie(TStanowisko& s) : st(s)
    {
        szybka.Podlacz(&st.plan);
        pelna.Podlacz(&st.plan);
        st.plan.Wybor = &reka;
    }

    // Both lists filled the same way for one cell, then compared as a caller
    // choosing would see them, then as a user looking at them would.
    template <class F>
    void Oczko(const char* co, int x, int g, F wypelnij)
    {
        ++oczek;
        wypelnij(szybka);
        wypelnij(pelna);
        SCOPED_TRACE(::testing::Message() << co << " cell x=" << x << " g=" << g << " auto box "
                                          << st.plan.AutoZaznaczone() << " model auto " << st.plan.Auto);
        ASSERT_EQ(szybka.Znaleziony, pelna.Znaleziony);
        ASSERT_EQ(szybka.Ile(), pelna.Ile());
        for (const TPozycjaMenuPrzedm& w : pelna.Warianty())
            zOpcjami += w.Sale.empty() ? 0 : 1;
        const Wybor a = Wybierz(szybka);
        const Wybor b = Wybierz(pelna);
        ASSERT_EQ(a, b);
        ASSERT_EQ(Tekst(szybka), Tekst(pelna));
        // A header click in the room list: the stored mode and the order.
        szybka.SortujSale(0, true);
        pelna.SortujSale(0, true);
        ASSERT_EQ(Tekst(szybka), Tekst(pelna));
    }

    // Every cell: the lessons it could take and the rooms its entries could take.
    void Tydzien(bool autoModelu)
    {
        TPlan::TOperacja operacja(st.plan);
        const int G = st.m.Oddzialy.Ile(), N = st.m.Dni.IleMomentow;
        for (int x = 0; x < N; ++x)
            for (int g = 0; g < G; ++g) {
                Oczko("lessons", x, g, [&](TListaWariantow& l) { GenerujLekcje(st.plan, l, x, g, autoModelu, false); });
                Oczko("first lesson", x, g,
                      [&](TListaWariantow& l) { GenerujLekcje(st.plan, l, x, g, autoModelu, true); });
                Oczko("rooms", x, g, [&](TListaWariantow& l) { GenerujSale(st.plan, l, x, g, autoModelu); });
                if (::testing::Test::HasFatalFailure())
                    return;
            }
    }
};

class RoomChoice : public ::testing::TestWithParam<int> {};

// Cell by cell on a partly placed week, "Auto" ticked (options in auto mode,
// refusals never kept) and unticked (the room refusals unsignalled, so they
// are not kept either), with the generator's own auto on and off.
TEST_P(RoomChoice, SameAsScoringEveryRoomCellByCell)
{
    Losowa los(static_cast<std::uint64_t>(GetParam()));
    auto st = std::make_unique<TStanowisko>();
    Wygeneruj(st->m, los, true);
    st->kontrolki.UstawAuto(false);
    st->Przygotuj(true);
    // Half the week placed with rooms, then blocked here and there.
    const int G = st->m.Oddzialy.Ile(), N = st->m.Dni.IleMomentow;
    st->wsad.ZaznaczObszar(0, 0, G - 1, N / 2);
    st->plan.WpiszWsad(kPozycjaPoOstatnim);
    Zablokuj(st->m, los, 0.15);

    Porownanie p(*st);
    for (bool box : {true, false}) {
        st->kontrolki.UstawAuto(box);
        st->m.Opcje.PrzelacznikiPlanowania[2] = 1;
        if (!box)
            for (int powod : kPowodySal)
                st->m.Opcje.Sygnaly[static_cast<std::size_t>(powod)] = 0;
        st->plan.Przelicz();
        st->wsad.ZaznaczObszar(0, 0, G - 1, N - 1);
        st->wsad.BudujMaske();
        for (bool autoModelu : {true, false}) {
            p.Tydzien(autoModelu);
            if (HasFatalFailure())
                return;
        }
    }
    EXPECT_GT(p.zOpcjami, 0);
}

// Whole batches with the list as the planner wires it and with the full
// scoring, on twin plans: lessons with rooms, then rooms for every entry,
// "Auto" ticked and, by hand, unticked.
TEST_P(RoomChoice, BatchesSameAsScoringEveryRoom)
{
    for (bool box : {true, false}) {
        SCOPED_TRACE(box ? "auto" : "by hand");
        std::unique_ptr<TStanowisko> st[2];
        TListaPelna pelna;
        PierwszyWybor reka[2];
        for (int i = 0; i < 2; ++i) {
            Losowa los(static_cast<std::uint64_t>(GetParam()));
            st[i] = std::make_unique<TStanowisko>();
            Wygeneruj(st[i]->m, los, true);
            Zablokuj(st[i]->m, los, 0.05);
            if (!box)
                for (int powod : kPowodySal)
                    st[i]->m.Opcje.Sygnaly[static_cast<std::size_t>(powod)] = 0;
            st[i]->kontrolki.UstawAuto(false);
            st[i]->Przygotuj(box);
            st[i]->plan.Wybor = &reka[i];
        }
        pelna.Podlacz(&st[1]->plan);
        st[1]->plan.Lista = &pelna;
        st[1]->plan.Odbiorca = &pelna;
        const int G = st[0]->m.Oddzialy.Ile(), N = st[0]->m.Dni.IleMomentow;
        for (auto& s : st)
            s->plan.WpiszWsad(kPozycjaPoOstatnim);
        ASSERT_EQ(HashPlanu(st[0]->m), HashPlanu(st[1]->m));
        // Blocked cells among the placed entries, then rooms for every entry.
        for (int i = 0; i < 2; ++i) {
            Losowa los(static_cast<std::uint64_t>(GetParam()) + 99);
            Zablokuj(st[i]->m, los, 0.1);
            st[i]->wsad.ZaznaczObszar(0, 0, G - 1, N - 1);
            st[i]->plan.WpiszSale(kPozycjaOstatni);
        }
        EXPECT_EQ(HashPlanu(st[0]->m), HashPlanu(st[1]->m));
        EXPECT_EQ(Tekst(st[0]->lista), Tekst(pelna));
    }
}

INSTANTIATE_TEST_SUITE_P(RandomInstitutions, RoomChoice, ::testing::Range(1, 25));

}  // namespace
