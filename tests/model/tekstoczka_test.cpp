/*
 * Tests a text cell split into Ilx × Ily sub-cells held in Podoczka. It covers the defaults each
 * constructor sets, and how UstawPodzial resizes, keeping surviving sub-cells and copying the
 * first sub-cell's look into new ones. It also checks that text access by index ignores positions
 * outside the division.
 */
#include "model/tekstoczka.h"

#include <gtest/gtest.h>

TEST(TTekstOczka, ConstructorsDifferInFrameWidth)
{
    // The default constructor gives one white sub-cell with frame width 0. The three-argument
    // constructor sets colour and both justifications, and gives frame width 1.
    const TTekstOczka a;
    EXPECT_EQ(a.Ilx, 1);
    EXPECT_EQ(a.Ily, 1);
    ASSERT_EQ(a.IlePodoczek(), 1);
    EXPECT_EQ(a.Podoczko(0, 0).Kolor, 0xFFFFFFu);
    EXPECT_EQ(a.Podoczko(0, 0).Just, 0);
    EXPECT_EQ(a.Podoczko(0, 0).JustVert, 0);
    EXPECT_TRUE(a.DajTekst(0).isEmpty());
    EXPECT_EQ(a.KolorRamki, 0xC0C0C0u);
    EXPECT_EQ(a.GruboscRamki, 0);
    EXPECT_EQ(a.Ramka, 0);
    EXPECT_EQ(a.KolorLinii, 0xC0C0C0u);
    EXPECT_EQ(a.GruboscLinii, 1);

    const TTekstOczka b(0x0000FF, 2, 1);
    ASSERT_EQ(b.IlePodoczek(), 1);
    EXPECT_EQ(b.Podoczko(0, 0).Kolor, 0x0000FFu);
    EXPECT_EQ(b.Podoczko(0, 0).Just, 2);
    EXPECT_EQ(b.Podoczko(0, 0).JustVert, 1);
    EXPECT_EQ(b.GruboscRamki, 1);
    EXPECT_EQ(b.Ramka, 0);
    EXPECT_EQ(b.KolorRamki, 0xC0C0C0u);
    EXPECT_EQ(b.GruboscLinii, 1);
}

TEST(TTekstOczka, UstawPodzialCopiesTheFirstLookAndKeepsSurvivors)
{
    TTekstOczka o(0x0000FF, 1, 1);
    // A 2×3 split gives six empty sub-cells, each taking the colour and justifications of the
    // first.
    o.UstawPodzial(2, 3);
    EXPECT_EQ(o.Ilx, 2);
    EXPECT_EQ(o.Ily, 3);
    ASSERT_EQ(o.IlePodoczek(), 6);
    for (const auto& p : o.Podoczka) {
        EXPECT_TRUE(p.Tekst.isEmpty());
        EXPECT_EQ(p.Kolor, 0x0000FFu);
        EXPECT_EQ(p.Just, 1);
        EXPECT_EQ(p.JustVert, 1);
    }
    o.UstawTekst(0, "a");
    o.UstawTekst(1, "b");
    o.UstawTekst(2, "c");
    // Podoczko takes (x, y) and text indices run along each row, so Podoczko(1, 0) is the sub-cell
    // holding text "b".
    o.Podoczko(1, 0).Kolor = 0x00FF00;

    o.UstawPodzial(2, 1);  // same column count: the first row survives
    ASSERT_EQ(o.IlePodoczek(), 2);
    EXPECT_EQ(o.DajTekst(0), "a");
    EXPECT_EQ(o.DajTekst(1), "b");
    EXPECT_EQ(o.Podoczko(1, 0).Kolor, 0x00FF00u);

    o.UstawPodzial(2, 2);  // new row takes the first sub-cell's look
    EXPECT_EQ(o.DajTekst(1), "b");
    EXPECT_TRUE(o.DajTekst(2).isEmpty());
    // Podoczko(1, 1) is index 3 in the new second row, so it gets the first sub-cell's blue, not
    // the green set on (1, 0).
    EXPECT_EQ(o.Podoczko(1, 1).Kolor, 0x0000FFu);

    o.UstawPodzial(0, -4);  // another column count empties; sizes clamp to 1
    EXPECT_EQ(o.Ilx, 1);
    EXPECT_EQ(o.Ily, 1);
    ASSERT_EQ(o.IlePodoczek(), 1);
    // The single remaining sub-cell still carries the first sub-cell's colour 0x0000FF, not the
    // default white.
    EXPECT_TRUE(o.DajTekst(0).isEmpty());
    EXPECT_EQ(o.Podoczko(0, 0).Kolor, 0x0000FFu);
}

TEST(TTekstOczka, TextOutsideTheDivisionIsIgnored)
{
    TTekstOczka o;
    o.UstawPodzial(2, 1);
    o.UstawTekst(1, "x");
    // Indices 2 and 5, past both sub-cells, and -1 read as empty, and writes to them are dropped
    // without growing the list.
    for (int k : {2, 5, -1}) {
        EXPECT_TRUE(o.DajTekst(k).isEmpty()) << k;
        o.UstawTekst(k, "y");
    }
    ASSERT_EQ(o.IlePodoczek(), 2);
    EXPECT_TRUE(o.DajTekst(0).isEmpty());
    EXPECT_EQ(o.DajTekst(1), "x");

    // UstawKolor recolours every sub-cell at once.
    o.UstawKolor(0x123456);
    for (const auto& p : o.Podoczka)
        EXPECT_EQ(p.Kolor, 0x123456u);
}
