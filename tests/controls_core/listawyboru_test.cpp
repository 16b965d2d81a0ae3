/*
 * Tests TListaWyboru, a pick list that a typed filter narrows. Calls follow a fixed order:
 * NowaLista sets the list kind and the opening filter character, and DodajPozycje adds candidates
 * as (key, id, model index). Przygotuj then reads the names from the model and reports whether any
 * row is visible. After that, Klawisz changes the filter, and Widocznych, TekstWiersza, IdWiersza
 * and KolorWiersza read the visible rows in key order.
 */
#include "controls/core/listawyboru.h"
#include "model/cp1250.h"
#include "tests/support/instytucja.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

// Turns a UTF-8 literal into the Windows-1250 bytes the model stores, so names and filters compare
// byte for byte.
std::string W1250(const char* utf8) { return QStringNaCp1250(QString::fromUtf8(utf8)); }

// Decodes each visible row back to UTF-8 so expectations can be plain literals; rows beyond
// Widocznych are never read.
std::vector<std::string> Wiersze(const TListaWyboru& l)
{
    std::vector<std::string> w;
    for (int i = 0; i < l.Widocznych(); ++i)
        w.push_back(Cp1250NaQString(l.TekstWiersza(i)).toStdString());
    return w;
}

// Three groups named Kos, kra and Lis, offered by index.
struct Grupy : ::testing::Test {
    Instytucja inst{1, 1, 3, 0, 0};
    TListaWyboru l;
    void SetUp() override
    {
        // The names mix upper and lower case so that one lower-case filter letter can match both
        // Kos and kra.
        inst.m.Oddzialy[0].Nazwa = "Kos";
        inst.m.Oddzialy[1].Nazwa = "kra";
        inst.m.Oddzialy[2].Nazwa = "Lis";
    }
    // Each group gets its own index as key, id and model index, so the rows keep the model order.
    void Zacznij(char znak)
    {
        l.NowaLista(kListaOddzialow, znak);
        for (int i = 0; i < 3; ++i)
            l.DodajPozycje(i, i, i);
    }
    // Goes through unsigned char so Windows-1250 bytes above 127 do not become negative key codes.
    bool Klawisz(char c)
    {
        std::uint16_t k = static_cast<unsigned char>(c);
        return l.Klawisz(k, c);
    }
};

}  // namespace

// 'k' keeps Kos and kra, and 'o' then narrows to Kos; backspace drops only the last letter, while
// 126 widens to all three.
TEST_F(Grupy, TypedLettersNarrowTheListAndBackspaceAndDeleteWidenIt)
{
    Zacznij('k');
    ASSERT_TRUE(l.Przygotuj(inst.m));
    EXPECT_EQ(Wiersze(l), (std::vector<std::string>{"Kos", "kra"}));
    EXPECT_EQ(Cp1250NaQString(l.Naglowek()), QStringLiteral("Oddziały"));

    Klawisz('o');
    EXPECT_EQ(Wiersze(l), (std::vector<std::string>{"Kos"}));

    // Backspace removes one filter character and zeroes the key, so the caller does not handle it
    // again.
    std::uint16_t bs = 8;
    EXPECT_TRUE(l.Klawisz(bs, 0));
    EXPECT_EQ(bs, 0) << "Backspace is consumed";
    EXPECT_EQ(Wiersze(l), (std::vector<std::string>{"Kos", "kra"}));

    // Unlike backspace, 126 empties the whole filter rather than one character.
    std::uint16_t del = 126;
    EXPECT_TRUE(l.Klawisz(del, 0));
    EXPECT_EQ(del, 0);
    EXPECT_EQ(Wiersze(l), (std::vector<std::string>{"Kos", "kra", "Lis"}));
}

// The filter holds at most three characters; a fourth returns false and leaves the key unchanged
// for the caller.
TEST_F(Grupy, AFourthCharacterIsIgnoredAndNotConsumed)
{
    Zacznij(0);
    ASSERT_TRUE(l.Przygotuj(inst.m));
    for (char c : {'k', 'o', 's'})
        EXPECT_TRUE(Klawisz(c));
    std::uint16_t k = 'x';
    EXPECT_FALSE(l.Klawisz(k, 'x'));
    EXPECT_EQ(k, 'x');
    EXPECT_EQ(l.Filtr(), "kos");
    EXPECT_EQ(Wiersze(l), (std::vector<std::string>{"Kos"}));
}

// With no visible row, any row index gives id -1 and empty text instead of reading out of range.
TEST_F(Grupy, AFilterThatMatchesNothingLeavesNoRowAndNoId)
{
    Zacznij('z');
    EXPECT_FALSE(l.Przygotuj(inst.m));
    EXPECT_EQ(l.Widocznych(), 0);
    EXPECT_EQ(l.IdWiersza(0), -1);
    EXPECT_EQ(l.TekstWiersza(0), "");
}

// An opening Enter (13) is not taken as a filter character, so all three groups stay visible.
TEST_F(Grupy, EnterAsTheOpeningCharacterGivesNoFilter)
{
    Zacznij(13);
    ASSERT_TRUE(l.Przygotuj(inst.m));
    EXPECT_EQ(l.Widocznych(), 3);
}

// Rows are sorted by the first argument: keys 2, 5, 9 pick model entries 1, 0, 2 with ids 20, 50,
// 90, and row 3 does not exist.
TEST(ListaWyboru, RowsFollowTheKeysAndChooseTheirIds)
{
    Instytucja inst(1, 1, 0, 0, 3);
    TListaWyboru l;
    l.NowaLista(kListaPrzedmiotow, 0);
    l.DodajPozycje(5, 50, 0);
    l.DodajPozycje(2, 20, 1);
    l.DodajPozycje(9, 90, 2);
    ASSERT_TRUE(l.Przygotuj(inst.m));
    EXPECT_EQ(Wiersze(l), (std::vector<std::string>{"S1", "S0", "S2"}));
    EXPECT_EQ(l.IdWiersza(0), 20);
    EXPECT_EQ(l.IdWiersza(1), 50);
    EXPECT_EQ(l.IdWiersza(2), 90);
    EXPECT_EQ(l.IdWiersza(3), -1);
    EXPECT_EQ(l.KolorWiersza(0), inst.m.Przedmioty[1].Kolor);
}

// A list with no candidates never has a visible row, so Przygotuj reports false.
TEST(ListaWyboru, NoCandidatesShowNothing)
{
    Instytucja inst(1, 1, 1, 0, 0);
    TListaWyboru l;
    l.NowaLista(kListaOddzialow, 0);
    EXPECT_FALSE(l.Przygotuj(inst.m));
}

// Polish letters are upper-cased one by one on both sides.
TEST(ListaWyboru, PolishFilterIsCaseBlindPerCharacter)
{
    struct Przypadek {
        const char* filtr;
        std::vector<std::string> widac;
    };
    // Matching starts at the first letter: "s" misses Środa because S and Ś differ, and "ó" finds
    // nothing although Żółw contains ó.
    const Przypadek przypadki[] = {
        {"śr", {"Środa"}}, {"ŚR", {"Środa"}}, {"ż", {"żaba", "Żółw"}}, {"żó", {"Żółw"}}, {"s", {"Sala"}}, {"ó", {}},
    };
    Instytucja inst(1, 1, 0, 0, 0, 4);
    const char* nazwy[] = {"Środa", "żaba", "Żółw", "Sala"};
    for (int i = 0; i < 4; ++i)
        inst.m.Sale[i].Nazwa = W1250(nazwy[i]);
    for (const Przypadek& p : przypadki) {
        TListaWyboru l;
        const std::string f = W1250(p.filtr);
        // The first byte opens the list and the remaining bytes are typed one by one after
        // Przygotuj.
        l.NowaLista(kListaSal, f[0]);
        for (int i = 0; i < 4; ++i)
            l.DodajPozycje(i, i, i);
        l.Przygotuj(inst.m);
        for (std::size_t j = 1; j < f.size(); ++j) {
            std::uint16_t k = static_cast<unsigned char>(f[j]);
            l.Klawisz(k, f[j]);
        }
        EXPECT_EQ(Wiersze(l), p.widac) << p.filtr;
    }
}

// A teacher row shows "first last (hours)"; the 3 set here appears in brackets.
TEST(ListaWyboru, TeachersShowTheirHoursWithDigitGroupsAndDaysTheirNames)
{
    Instytucja inst(3, 2, 1, 2, 1);
    inst.m.Nauczyciele[0].Imie = "Anna";
    inst.m.Nauczyciele[0].Nazwisko = "Nowak";
    inst.m.Prog.UstawGodziny(inst.m, 0, 0, 3);
    inst.m.Prog.UstawNauczyciela(inst.m, 0, 0, 0);
    TListaWyboru l;
    l.NowaLista(kListaNauczycieli, 0);
    l.DodajPozycje(0, 0, 0);
    l.DodajPozycje(1, 1, 1);
    l.DodajPozycje(2, 2, 7);  // an index the model does not hold
    ASSERT_TRUE(l.Przygotuj(inst.m));
    EXPECT_EQ(l.TekstWiersza(0), "Anna Nowak (3)");
    // no hours: digit groups write 0 as nothing
    EXPECT_EQ(l.TekstWiersza(1), "T1 ()");
    EXPECT_EQ(l.TekstWiersza(2), "");

    // the second day with lesson hours is Tuesday
    inst.m.Dni.Dni[0].Godziny.clear();
    // After day 0 loses its hours the days are recounted, so the first list row becomes Tuesday.
    inst.m.Dni.Przelicz();
    TListaWyboru d;
    d.NowaLista(kListaDni, 0);
    d.DodajPozycje(0, 0, 0);
    d.DodajPozycje(1, 1, 1);
    ASSERT_TRUE(d.Przygotuj(inst.m));
    EXPECT_EQ(Cp1250NaQString(d.TekstWiersza(0)), QStringLiteral("Wtorek"));
    EXPECT_EQ(Cp1250NaQString(d.TekstWiersza(1)), QStringLiteral("Środa"));
}
