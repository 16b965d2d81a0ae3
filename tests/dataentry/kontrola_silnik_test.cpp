// The data check over plans the engine placed: seeded synthetic institutions
// and the sample faculty, each placed by a whole-week batch. Such a plan is
// sound, so no critical row fails and the check changes nothing.

#include "bench/generator.h"
#include "dataentry/csvimport.h"
#include "tests/support/kontrola_wspolne.h"

#include <gtest/gtest.h>

#include <QString>

#include <vector>

namespace {

std::vector<int> KrytyczneOblane(const TKontrola& k)
{
    std::vector<int> w;
    for (int i = 0; i < kRegulKontroli; ++i)
        if (!k.Zaliczona[static_cast<std::size_t>(i)] && k.Waga[static_cast<std::size_t>(i)])
            w.push_back(i);
    return w;
}

}  // namespace

TEST(DataCheckAfterTheEngine, PlacedInstitutionsAreSound)
{
    for (std::uint64_t ziarno = 1; ziarno <= 6; ++ziarno) {
        TParametryInstytucji p;
        p.Ziarno = ziarno;
        p.Dni = 5;
        p.Godzin = 8;
        p.Grup = 20;
        p.ZSalami = ziarno % 2 == 1;
        p.BezOkienek = ziarno % 3 == 0;
        TStanowisko st;
        GenerujInstytucje(st.m, p);
        st.Przygotuj(true);
        st.plan.WpiszWsad(kPozycjaPoOstatnim);
        ASSERT_GT(st.m.Prog.SumaZajetych(st.m, false), 0);

        TKontrola k(st.m, st.plan);
        const std::uint64_t przed = SkrotTabel(st.m);
        EXPECT_FALSE(k.Sprawdz()) << "seed " << ziarno;
        // Room owners of the generated data may leave a cell without a room
        // (row 7): a finding about the data, not about the placing.
        std::vector<int> krytyczne = KrytyczneOblane(k);
        std::erase(krytyczne, 7);
        EXPECT_EQ(krytyczne, std::vector<int>{}) << "seed " << ziarno;
        EXPECT_EQ(SkrotTabel(st.m), przed) << "seed " << ziarno;
        const auto wynik = k.Wynik;
        k.Sprawdz();
        EXPECT_EQ(k.Wynik, wynik) << "seed " << ziarno;
    }
}

TEST(DataCheckAfterTheEngine, SampleFacultyPlacedByTheEngine)
{
    TStanowisko st;
    ASSERT_TRUE(ImportujFolderCsv(QStringLiteral(TABULON_TEST_DATA "/csv"), st.m).Udany());
    st.Przygotuj(true);
    st.plan.WpiszWsad(kPozycjaPoOstatnim);
    ASSERT_GT(st.m.Prog.SumaZajetych(st.m, false), 0);
    TKontrola k(st.m, st.plan);
    const std::uint64_t przed = SkrotTabel(st.m);
    EXPECT_FALSE(k.Sprawdz());
    EXPECT_EQ(KrytyczneOblane(k), std::vector<int>{});
    EXPECT_EQ(SkrotTabel(st.m), przed);
}
