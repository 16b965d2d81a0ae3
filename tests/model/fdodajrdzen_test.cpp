// The add-count dialog's answer: never more than fits, never below zero.

#include "model/fdodajrdzen.h"

#include <gtest/gtest.h>

TEST(IleDodac, AnswerWithinWhatStillFits)
{
    const struct {
        int dotychczas, limit;
        const char* tekst;
        TZamkniecieDodaj jak;
        int wynik;
    } przypadki[] = {
        {598, 600, "5", TZamkniecieDodaj::Akceptuj, 2},   {0, 600, "-3", TZamkniecieDodaj::Akceptuj, 0},
        {0, 600, "2,5", TZamkniecieDodaj::Akceptuj, 2},   {0, 600, "1x2", TZamkniecieDodaj::Akceptuj, 12},
        {0, 600, "", TZamkniecieDodaj::Akceptuj, 0},      {600, 600, "5", TZamkniecieDodaj::Akceptuj, 0},
        {700, 600, "5", TZamkniecieDodaj::Akceptuj, 0},  // a file may hold more than a window adds
        {10, 100, "999", TZamkniecieDodaj::Akceptuj, 90}, {0, 600, "5", TZamkniecieDodaj::Esc, 0},
        {0, 600, "5", TZamkniecieDodaj::Tytul, 1},
    };
    for (const auto& c : przypadki)
        EXPECT_EQ(IleDodac(c.dotychczas, c.limit, 1, c.tekst, c.jak), c.wynik)
            << c.dotychczas << "/" << c.limit << " '" << c.tekst << "'";
}
