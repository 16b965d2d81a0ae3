/*
 * Tests TMiniEdi's text and number editing. Single keys go through a table of EdytujTekst cases,
 * and Komorka routes keys and click actions for one grid cell into EdytujLiczbe. One editor
 * instance keeps typing state between calls, visible as Wpisane and Kolumna. The tests check when
 * that state is kept, when a step restarts it, and when a change of grid or coordinates drops it.
 * An accepted key is always expected to come back as 0, and a refused one unchanged.
 */
#include "model/cp1250.h"
#include "model/minedi.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Backspace and Enter as key codes passed to the editor.
constexpr TKlawisz kBs = 8;
constexpr TKlawisz kEnter = 13;

// One numeric cell of a grid, typed into through the shared editor.
struct Komorka {
    // Shared editor; several Komorka objects can point at one instance, which is how the tests
    // move typing from cell to cell.
    TMiniEdi& edi;
    double v;
    double min, max;
    int miejsca;
    // With x and y, this identifies the cell to the editor; only the address matters.
    const void* siatka;
    int x = 1, y = 1;

    // Sends one key with action 0 and checks the key contract: consumed to 0 when the edit was
    // applied, returned as it was when refused.
    bool Klawisz(TKlawisz k, double krok = 1)
    {
        TKlawisz kk = k;
        const bool ok = edi.EdytujLiczbe(v, kk, 0, krok, min, max, miejsca, siatka, x, y);
        EXPECT_EQ(kk, ok ? 0 : k) << "key " << k;
        return ok;
    }
    // Sends an action with no key; action 1 steps up and action 2 steps down by krok, as the click
    // test shows.
    bool Akcja(int akcja, double krok)
    {
        TKlawisz kk = 0;
        return edi.EdytujLiczbe(v, kk, akcja, krok, min, max, miejsca, siatka, x, y);
    }
};

// Only the addresses are used: two distinct objects stand for two distinct grids.
int siatkaA = 0;
int siatkaB = 1;

}  // namespace

TEST(TMiniEdi, EdytujTekstAppliesOneKey)
{
    struct Przypadek {
        std::string tekst;
        TKlawisz klawisz;
        int maks;
        bool wieleLinii;
        bool wynik;
        std::string potem;
    };
    // Each row gives the starting text, key, maximum length, multi-line flag, expected result and
    // resulting text. Enter adds CR LF only in multi-line mode and only while it fits: 8
    // characters plus 2 is 10, within maks 10, but 9 plus 2 is 11 and is refused.
    const Przypadek tabela[] = {
        {"ab", kBs, 10, false, true, "a"},
        {"", kBs, 10, false, false, ""},
        {"ab", '~', 10, false, true, ""},
        {"", '~', 10, false, false, ""},
        {"ab", kEnter, 10, true, true, "ab\r\n"},
        {"ab", kEnter, 10, false, false, "ab"},
        {"abcdefgh", kEnter, 10, true, true, "abcdefgh\r\n"},
        {"abcdefghi", kEnter, 10, true, false, "abcdefghi"},
        {"ab", 'c', 3, false, true, "abc"},
        {"abc", 'd', 3, false, false, "abc"},
        {"abc", kBs, 3, false, true, "ab"},
        {"", 9, 10, false, false, ""},
        {"", 0x0105, 10, false, true, "\xB9"},  // ą
        {"", 0x4E2D, 10, false, true, "?"},     // not in the code page
    };
    for (const auto& p : tabela) {
        std::string t = p.tekst;
        TKlawisz k = p.klawisz;
        EXPECT_EQ(TMiniEdi::EdytujTekst(t, k, p.maks, p.wieleLinii), p.wynik) << p.tekst << " key " << p.klawisz;
        EXPECT_EQ(t, p.potem) << p.tekst << " key " << p.klawisz;
        // The key is zeroed only when the edit was applied.
        EXPECT_EQ(k, p.wynik ? 0 : p.klawisz);
    }
}

TEST(TMiniEdi, DecimalsAreCutAndStepsRestartTyping)
{
    TMiniEdi edi;
    // One decimal place, range 0 to 10.
    Komorka c{edi, 2.5, 0, 10, 1, &siatkaA};
    // Digits go after the value's own text: 2.51 is kept as 2.5.
    ASSERT_TRUE(c.Klawisz('1'));
    EXPECT_DOUBLE_EQ(c.v, 2.5);
    EXPECT_EQ(edi.Wpisane, "2.5");
    EXPECT_EQ(edi.Kolumna, 1);

    ASSERT_TRUE(c.Klawisz('+', 0.5));
    EXPECT_DOUBLE_EQ(c.v, 3.0);
    // A step ends typing: Wpisane is emptied and Kolumna set to -1, so the next key starts again
    // from the value's text.
    EXPECT_EQ(edi.Wpisane, "");
    EXPECT_EQ(edi.Kolumna, -1);

    // Typing starts again from the value.
    ASSERT_TRUE(c.Klawisz(kBs));
    EXPECT_DOUBLE_EQ(c.v, 0.0);
    ASSERT_TRUE(c.Klawisz('7'));
    // A comma is accepted as the decimal point and stored as '.'.
    ASSERT_TRUE(c.Klawisz(','));
    EXPECT_EQ(edi.Wpisane, "7.");
    EXPECT_DOUBLE_EQ(c.v, 7.0);
    ASSERT_TRUE(c.Klawisz('2'));
    EXPECT_DOUBLE_EQ(c.v, 7.2);
    EXPECT_EQ(edi.Wpisane, "7.2");
    // A second point adds nothing.
    ASSERT_TRUE(c.Klawisz('.'));
    EXPECT_EQ(edi.Wpisane, "7.2");
    EXPECT_DOUBLE_EQ(c.v, 7.2);
}

TEST(TMiniEdi, RangeRefusesKeysAndLeavesEverything)
{
    TMiniEdi edi;
    // No decimals, range 0 to 1000.
    Komorka c{edi, 0, 0, 1000, 0, &siatkaA};
    for (TKlawisz k : {'1', '2', '3'})
        ASSERT_TRUE(c.Klawisz(k));
    EXPECT_DOUBLE_EQ(c.v, 123.0);
    EXPECT_FALSE(c.Klawisz('4'));  // 1234 is beyond the maximum
    EXPECT_DOUBLE_EQ(c.v, 123.0);
    EXPECT_EQ(edi.Wpisane, "123");
    ASSERT_TRUE(c.Klawisz(kBs));
    EXPECT_DOUBLE_EQ(c.v, 12.0);

    // No decimals: the point is no key at all; other characters neither.
    for (TKlawisz k : {TKlawisz(','), TKlawisz('.'), TKlawisz('a'), TKlawisz(' '), TKlawisz(13)})
        EXPECT_FALSE(c.Klawisz(k));
    EXPECT_DOUBLE_EQ(c.v, 12.0);

    // '~' clears only when 0 is allowed.
    ASSERT_TRUE(c.Klawisz('~'));
    EXPECT_DOUBLE_EQ(c.v, 0.0);
    Komorka d{edi, 5, 1, 10, 0, &siatkaA};
    EXPECT_FALSE(d.Klawisz('~'));
    EXPECT_DOUBLE_EQ(d.v, 5.0);
    // Stepping down by 5 would give 0, below the minimum 1, so the step is refused as well.
    EXPECT_FALSE(d.Klawisz('-', 5));
    EXPECT_DOUBLE_EQ(d.v, 5.0);
}

TEST(TMiniEdi, ClicksStepAndWholeStepsWithoutDecimals)
{
    TMiniEdi edi;
    Komorka c{edi, 5, 0, 7, 0, &siatkaA};
    ASSERT_TRUE(c.Akcja(1, 1.7));  // the step is cut to 1
    EXPECT_DOUBLE_EQ(c.v, 6.0);
    ASSERT_TRUE(c.Akcja(1, 1.7));
    // 7 is the maximum, so a further step up is refused and the value stays.
    EXPECT_FALSE(c.Akcja(1, 1.7));
    EXPECT_DOUBLE_EQ(c.v, 7.0);
    ASSERT_TRUE(c.Akcja(2, 1.7));
    EXPECT_DOUBLE_EQ(c.v, 6.0);
    // A NaN step never passes the range check.
    EXPECT_FALSE(c.Akcja(1, std::numeric_limits<double>::quiet_NaN()));
    EXPECT_DOUBLE_EQ(c.v, 6.0);
}

TEST(TMiniEdi, AnotherCellStartsFromItsOwnValue)
{
    TMiniEdi edi;
    Komorka a{edi, 0, 0, 1000, 0, &siatkaA};
    ASSERT_TRUE(a.Klawisz('4'));
    // Coordinates (2,1) differ from the first cell's (1,1), so this is another cell and typing
    // starts from the text "7": 7 then '5' gives 75.
    Komorka b{edi, 7, 0, 1000, 0, &siatkaA, 2, 1};
    ASSERT_TRUE(b.Klawisz('5'));
    EXPECT_DOUBLE_EQ(b.v, 75.0);
    // Same coordinates in another grid are another cell.
    Komorka c{edi, 3, 0, 1000, 0, &siatkaB, 2, 1};
    ASSERT_TRUE(c.Klawisz('1'));
    EXPECT_DOUBLE_EQ(c.v, 31.0);
    // Back in the first cell, typing starts from its value, not from "4".
    ASSERT_TRUE(a.Klawisz('2'));
    EXPECT_DOUBLE_EQ(a.v, 42.0);
}

TEST(TMiniEdi, NegativeValuesAndTheTenCharacterLimit)
{
    TMiniEdi edi;
    Komorka c{edi, -2, -10, 10, 0, &siatkaA};
    EXPECT_FALSE(c.Klawisz('5'));  // -25
    ASSERT_TRUE(c.Klawisz(kBs));   // "-" reads as 0
    EXPECT_DOUBLE_EQ(c.v, 0.0);
    ASSERT_TRUE(c.Klawisz('3'));
    EXPECT_DOUBLE_EQ(c.v, -3.0);

    // Wpisane is capped at ten characters: the 11th and 12th nines are still accepted as keys but
    // add nothing.
    Komorka d{edi, 0, 0, 1e12, 0, &siatkaA, 5, 5};
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(d.Klawisz('9'));
    EXPECT_EQ(edi.Wpisane, std::string(10, '9'));
    EXPECT_DOUBLE_EQ(d.v, 9999999999.0);
}
