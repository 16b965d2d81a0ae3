/*
 * Checks that inserting or deleting an entry in any of the four resource lists renumbers every
 * stored reference of that kind across the model. PelnyModel puts references of each kind in every
 * place the model stores them. The first test inserts and then deletes at the same position and
 * compares the serialized sections with the untouched model. The second test inserts a group and
 * uses group names to check that existing references still land on the same groups.
 */
#include "model/przenumerowanie.h"
#include "tests/support/zasoby_wspolne.h"

#include <gtest/gtest.h>

using namespace zasoby;

namespace {

// Every kind of reference the model stores, each kind at several indices.
TModel PelnyModel()
{
    TModel m = MalyModel();
    Uloz(m, 0, 1, 0, 0, 2);
    Uloz(m, 1, 1, 0, 0, 2);
    Uloz(m, 3, 3, 4, 2, 1);
    Uloz(m, 2, 0, 5, kBrakIndeksu, kBrakIndeksu);
    m.Oddzialy[1].Sale.DodajWpis(3, 0);
    m.Oddzialy[1].Przedmioty.DodajWpis(3, 2);
    // Each programme slot gets Godziny p + g, so a slot's later position can be checked by its
    // value. Nauczyciel and Sala become kBrakIndeksu whenever the expression gives 3, so the
    // "none" marker sits among real indices and must survive renumbering untouched. For example,
    // with p=1 and g=2, Nauczyciel is 3 % 4 == 3, which gives kBrakIndeksu. Sala is 2 % 4 = 2,
    // which gives 2 % 3 = 2.
    for (int p = 0; p < 4; ++p)
        for (int g = 0; g < 4; ++g) {
            auto& o = m.Przedmioty[p].Program.OczkoDoZmiany(g);
            o.Godziny = static_cast<std::uint8_t>(p + g);
            o.Nauczyciel = static_cast<short>((p + g) % 4 == 3 ? kBrakIndeksu : (p + g) % 3);
            o.Sala = static_cast<short>((p * g) % 4 == 3 ? kBrakIndeksu : (p * g) % 3);
        }
    // Partners are linked both ways for 0 and 1 but only one way for 3 → 2, so both shapes are
    // covered.
    m.Przedmioty[0].Partner = 1;
    m.Przedmioty[1].Partner = 0;
    m.Przedmioty[3].Partner = 2;
    m.Przedmioty[0].Zespoly.Zespoly = {TZesp({0, 1}), TZesp({2, 3, 1})};
    m.Przedmioty[2].Zespoly.Zespoly = {TZesp({3, 0})};
    // The owners mix all three kinds plus "no owner", so renumbering must check RodzajWlasciciela
    // entry by entry before shifting a Wlasciciel.
    m.Sale[0].Wlasciciel = {1, 3, 2};
    m.Sale[0].RodzajWlasciciela = {kIndeksNauczyciela, kIndeksOddzialu, kIndeksPrzedmiotu};
    m.Sale[2].Wlasciciel = {0, 0, kBrakIndeksu};
    m.Sale[2].RodzajWlasciciela = {kIndeksOddzialu, kIndeksPrzedmiotu, kBrakWlasciciela};
    m.Automat.Dodaj(0);
    m.Automat[0].Grupy = {0, 1, 2, 3};
    m.Automat[0].Nauczyciele = {0, 2};
    m.Automat[0].Przedmioty = {1, 3};
    m.Automat[0].Sale = {0, 1, 2};
    return m;
}

}  // namespace

// Inserting a resource and deleting it again must give back the very same
// sections: every reference was moved up on the way in and down on the way out.
TEST(Przenumerowanie, InsertThenDeleteRestoresEveryReference)
{
    const TModel wzor = PelnyModel();
    const std::string przed = Sekcje(wzor);
    for (int rodzaj = 0; rodzaj < 4; ++rodzaj) {
        // Positions 0, 1 and 3 put the new entry before all, some and fewer of the existing
        // entries.
        for (int p : {0, 1, 3}) {
            // Each pass starts from a fresh copy, so one kind's round trip cannot leak into the
            // next comparison.
            TModel m = wzor;
            switch (rodzaj) {
            case kIndeksNauczyciela:
                m.Nauczyciele.Dodaj(m, p);
                m.Nauczyciele.Usun(m, p);
                break;
            case kIndeksOddzialu:
                m.Oddzialy.Dodaj(m, p);
                m.Oddzialy.Usun(m, p);
                break;
            case kIndeksPrzedmiotu:
                m.Przedmioty.Dodaj(m, p);
                m.Przedmioty.Usun(m, p);
                break;
            case kIndeksSali:
                m.Sale.Dodaj(m, p);
                m.Sale.Usun(m, p);
                break;
            }
            EXPECT_EQ(Sekcje(m), przed) << "kind " << rodzaj << " at " << p;
        }
    }
}

// After an insertion every stored reference still names the same resource.
TEST(Przenumerowanie, InsertedGroupKeepsEveryoneElsesNames)
{
    TModel m = PelnyModel();
    // Inserting at 1 moves old group 1 to 2 and every later group up by one. The lambda returns
    // "-" for an index at or past the group count.
    m.Oddzialy.Dodaj(m, 1);
    m.Oddzialy[1].Nazwa = "nowa";
    auto nazwa = [&](short g) { return g < m.Oddzialy.Ile() ? m.Oddzialy[g].Nazwa : std::string("-"); };
    EXPECT_EQ(nazwa(m.Nauczyciele[0].Dysp.Wpis(0, 1)), "G1");
    EXPECT_EQ(nazwa(m.Sale[1].Dysp.Wpis(4, 0)), "G3");
    EXPECT_EQ(nazwa(m.Przedmioty[0].Zespoly[1].Grupy[2]), "G1");
    EXPECT_EQ(nazwa(m.Sale[0].Wlasciciel[1]), "G3");
    // {0,1,2,3} becomes {0,2,3,4}: every entry at or above 1 moves up, and the new group is not
    // added to the set.
    EXPECT_EQ(m.Automat[0].Grupy.Elementy(), (std::vector<short>{0, 2, 3, 4}));
    // Slot 4 of subject 2 now holds what slot 3 held, 2 + 3. Slot 1 is the newly inserted one and
    // reads 0 hours.
    EXPECT_EQ(m.Przedmioty[2].Program.Oczko(4).Godziny, 2 + 3);
    EXPECT_EQ(m.Przedmioty[2].Program.Oczko(1).Godziny, 0);
}
