#pragma once
// The colours of the plan sheets' names row and labels column, as the
// planner's and the viewer's tests expect them: day 0, teacher 0 and room 0
// coloured like their tables' grid cells show the header colour; day 1,
// teacher 1 and room 1, of other colours, keep their own.

#include "controls/celledi.h"
#include "model/model.h"
#include "publish/ui/farkusz.h"

#include <gtest/gtest.h>

inline void SprawdzKoloryNaglowkow(TOknoArkusza& naucz, TOknoArkusza& sale, const TModel& m)
{
    // the label row of the first period of day 1
    const int wierszDnia1 = m.Dni.NaWzgledny(m.Dni.NrGodziny(1, 0)) + 1;
    const TColor naglowek = Publikacja::kKolorNaglowka;
    struct Przypadek {
        const char* opis;
        TOknoArkusza* arkusz;
        int x, y;
        TColor kolor;
    } przypadki[] = {
        {"teachers' sheet, day 0", &naucz, 0, 1, naglowek},
        {"teachers' sheet, day 1", &naucz, 0, wierszDnia1, m.Dni.Dni[1].Kolor},
        {"teachers' sheet, teacher 0", &naucz, 1, 0, naglowek},
        {"teachers' sheet, teacher 1", &naucz, 2, 0, m.Nauczyciele[1].Kolor},
        {"rooms' sheet, day 0", &sale, 0, 1, naglowek},
        {"rooms' sheet, day 1", &sale, 0, wierszDnia1, m.Dni.Dni[1].Kolor},
        {"rooms' sheet, room 0", &sale, 1, 0, naglowek},
        {"rooms' sheet, room 1", &sale, 2, 0, m.Sale[1].Kolor},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        ASSERT_TRUE(c.arkusz->isVisible());
        Celledi::TRodzajCzcionki cz;
        const TTekstOczka a = c.arkusz->CellEdi1->PrzygotujOczko(c.x + 1, c.y + 1, 0, cz);
        EXPECT_EQ(a.Podoczka[0].Kolor, c.kolor);
    }
}
