// Seeded random damage to placed plans: indices that name nothing (negative,
// 1000, beyond the counts), entries dropped from one side of a pairing,
// tables of other lengths, team members and curriculum cells that point
// nowhere, day limits out of order. The check never reads outside a table,
// and repeated runs come to a plan that a further run leaves as it is, with
// every repairing row passed.

#include "bench/generator.h"
#include "tests/support/kontrola_wspolne.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

class Los {
public:
    // A fixed seed makes every run damage the same way.
    explicit Los(unsigned ziarno) : g_(ziarno) {}
    // Gives 0 to n - 1, and 0 when n is 0 or negative, so no modulo by zero.
    int Do(int n) { return n <= 0 ? 0 : static_cast<int>(g_() % static_cast<unsigned>(n)); }
    // With one draw of five values: negative (-1 to -5), kBrakIndeksu, ile to ile + 899 past the
    // count, or (two chances) an index within range.
    short Indeks(int ile)
    {
        switch (Do(5)) {
        case 0: return static_cast<short>(-1 - Do(5));
        case 1: return kBrakIndeksu;
        case 2: return static_cast<short>(ile + Do(900));
        default: return static_cast<short>(Do(ile));
        }
    }

private:
    std::mt19937 g_;
};

void Uszkodz(TModel& m, Los& los, int ile)
{
    // Counts are taken once, before any damage, so later draws use the original sizes even after
    // case 6 changes table lengths.
    const int N = m.Dni.IleMomentow;
    const int G = m.Oddzialy.Ile(), T = m.Nauczyciele.Ile(), S = m.Przedmioty.Ile(), R = m.Sale.Ile();
    for (int i = 0; i < ile; ++i) {
        const int x = los.Do(N);
        switch (los.Do(12)) {
        case 0: m.Oddzialy[los.Do(G)].Przedmioty.DodajWpis(x, los.Indeks(S)); break;
        case 1: m.Oddzialy[los.Do(G)].Sale.DodajWpis(x, los.Indeks(R)); break;
        case 2: m.Nauczyciele[los.Do(T)].Dysp.DodajWpis(x, los.Indeks(G)); break;
        case 3: m.Sale[los.Do(R)].Dysp.DodajWpis(x, los.Indeks(G)); break;
        case 4: {
            TDysp& d = m.Oddzialy[los.Do(G)].Sale;
            // One entry is taken from one side of a pairing, and only where an entry exists.
            if (d.IleWpisow(x) > 0)
                d.UsunWpis(x, 0);
            break;
        }
        case 5: {
            TDysp& d = m.Nauczyciele[los.Do(T)].Dysp;
            if (d.IleWpisow(x) > 0)
                d.UsunWpis(x, 0);
            break;
        }
        case 6: {
            // New lengths run from N - 3 to N + 3.
            const int n = N + los.Do(7) - 3;
            switch (los.Do(3)) {
            case 0: m.Nauczyciele[los.Do(T)].Dysp.UstawRozmiar(n); break;
            case 1: m.Oddzialy[los.Do(G)].Sale.UstawRozmiar(n); break;
            default: m.Sale[los.Do(R)].Dysp.UstawRozmiar(n); break;
            }
            break;
        }
        case 7: {
            auto& z = m.Przedmioty[los.Do(S)].Zespoly;
            z.DodajZespol();
            // Two or three members each, any of them possibly pointing nowhere.
            for (int k = 0; k < 2 + los.Do(2); ++k)
                z.DodajDoOstatniego(los.Indeks(G));
            break;
        }
        case 8: {
            TOczkoProg& o = m.Przedmioty[los.Do(S)].Program.OczkoDoZmiany(los.Do(G));
            o.Nauczyciel = los.Indeks(T);
            o.Sala = los.Indeks(R);
            break;
        }
        case 9: {
            TOczkoProg& o = m.Przedmioty[los.Do(S)].Program.OczkoDoZmiany(los.Do(G));
            // First day and end of day are drawn from -2 to 9 independently, so they can be out of
            // order.
            o.PierwszyDzien = static_cast<short>(los.Do(12) - 2);
            o.KoniecDnia = static_cast<short>(los.Do(12) - 2);
            break;
        }
        case 10: m.Nauczyciele[los.Do(T)].Dysp.UstawZnacznik(x, 1); break;
        // Each of the 12 draws has a case: 0 to 10 above, and 11 falls here.
        default:
            m.Oddzialy[los.Do(G)].Format.Ustaw(TUCharWektor{static_cast<unsigned char>(los.Do(3))},
                                               static_cast<unsigned>(x));
            break;
        }
    }
}

}  // namespace

TEST(DataCheckOfRandomDamage, DamagedPlansAreRepairedWithoutReadingOutside)
{
    // These rows of the check must end as passed after the repair runs.
    const int naprawiajace[] = {16, 18, 27, 28, 30, 31, 32, 34, 35, 36, 37};
    for (unsigned ziarno = 1; ziarno <= 40; ++ziarno) {
        TParametryInstytucji p;
        p.Ziarno = 100 + ziarno;
        p.Dni = 4;
        p.Godzin = 6;
        p.Grup = 8;
        TStanowisko st;
        // Each seed generates a different institution; Przygotuj and WpiszWsad then give it a
        // placed plan before the damage.
        GenerujInstytucje(st.m, p);
        st.Przygotuj(true);
        st.plan.WpiszWsad(kPozycjaPoOstatnim);
        Los los(ziarno);
        // Between 5 and 34 damages, varying with the seed.
        Uszkodz(st.m, los, 5 + static_cast<int>(ziarno % 30));

        TKontrola k(st.m, st.plan);
        int runs = 0;
        // Sprawdz is repeated until a run leaves the tables' hash unchanged; a 60th run that still
        // changes something fails the seed.
        for (;;) {
            const std::uint64_t przed = SkrotTabel(st.m);
            k.Sprawdz();
            ++runs;
            if (SkrotTabel(st.m) == przed)
                break;
            ASSERT_LT(runs, 60) << "seed " << ziarno;
        }
        // On failure the row's result text is printed, converted from CP1250.
        for (int w : naprawiajace)
            EXPECT_EQ(k.Zaliczona[static_cast<std::size_t>(w)], 1)
                << "seed " << ziarno << ", row " << w << ": " << Cp1250NaUtf8(k.Wynik[static_cast<std::size_t>(w)]);
        // Every table is now as long as the week and every entry names something.
        const TModel& m = st.m;
        const int N = m.Dni.IleMomentow;
        for (const auto& o : m.Oddzialy.Lista) {
            ASSERT_EQ(o.Przedmioty.Ile(), N);
            for (int x = 0; x < N; ++x) {
                // Every moment's room entries match the subject entries in count, and every
                // subject entry lies within the subject list.
                ASSERT_EQ(o.Sale.IleWpisow(x), o.Przedmioty.IleWpisow(x)) << "seed " << ziarno;
                for (short s : o.Przedmioty.Wpisy(x))
                    ASSERT_TRUE(s >= 0 && s < m.Przedmioty.Ile()) << "seed " << ziarno;
            }
        }
        // Teacher entries must name existing groups.
        for (const auto& n : m.Nauczyciele.Lista)
            for (int x = 0; x < N; ++x)
                for (short g : n.Dysp.Wpisy(x))
                    ASSERT_TRUE(g >= 0 && g < m.Oddzialy.Ile()) << "seed " << ziarno;
    }
}
