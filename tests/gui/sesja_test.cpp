// The session's change notice: every observer registered when a notice
// starts and still registered at its turn hears it once.
#include "gui/sesja.h"

#include <gtest/gtest.h>

#include <string>

TEST(Sesja, ObserversAddedAndWithdrawnDuringANoticeHearOnlyWhileRegistered)
{
    TSesja s;
    std::string slyszeli;
    int b = 0, c = 0, d = 0;
    // a withdraws b (registered later) and itself, and adds d
    s.Obserwuj([&](const TZakresZmiany&) {
        slyszeli += 'a';
        s.PrzestanObserwowac(b);
        if (!d)
            d = s.Obserwuj([&](const TZakresZmiany&) { slyszeli += 'd'; });
    });
    b = s.Obserwuj([&](const TZakresZmiany&) { slyszeli += 'b'; });
    c = s.Obserwuj([&](const TZakresZmiany&) {
        slyszeli += 'c';
        s.PrzestanObserwowac(c);  // its own function stays alive to the end of its call
        slyszeli += 'c';
    });

    s.PoZmianie({TZakresZmiany::Plan, {}});
    EXPECT_EQ(slyszeli, "acc");  // b was withdrawn before its turn, d came after the notice began
    EXPECT_TRUE(s.Zmieniony());

    slyszeli.clear();
    s.PoZmianie();
    EXPECT_EQ(slyszeli, "ad");
}

TEST(Sesja, TheNoticeCarriesItsScopeToEveryObserver)
{
    TSesja s;
    TZakresZmiany dostal;
    s.Obserwuj([&](const TZakresZmiany& z) { dostal = z; });
    s.PoZmianie(TZakresZmiany::Grupa(3, 7));
    EXPECT_EQ(dostal.Rodzaj, TZakresZmiany::Grupy);
    EXPECT_EQ(dostal.Oczka, (std::vector<TZakresZmiany::TOczko>{{3, 7}}));
}

TEST(Sesja, AnObservationEndsWithItsHolder)
{
    TSesja s;
    int slyszal = 0;
    {
        TObserwacja o(s, [&](const TZakresZmiany&) { ++slyszal; });
        s.PoZmianie();
    }
    s.PoZmianie();
    EXPECT_EQ(slyszal, 1);
}
