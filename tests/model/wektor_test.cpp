/*
 * Tests TWektor, a vector with one cursor shared by value search and iteration, and TUCharTablica,
 * a byte grid searched row by row. It shows positions outside the vector being ignored or turned
 * into appends, and the cursor being clamped when the vector shrinks. It also shows that
 * assignment copies elements but not the cursor.
 */
#include "model/wektor.h"

#include <gtest/gtest.h>

TEST(TWektor, UsunWartoscRemovesLastOccurrence)
{
    TWektor<short> w{3, 5, 3};
    // The last 3 is removed and the call returns 0; a value not present returns -1 and changes
    // nothing.
    EXPECT_EQ(w.UsunWartosc(3), 0);
    EXPECT_EQ(w.Elementy(), (std::vector<short>{3, 5}));
    EXPECT_EQ(w.UsunWartosc(7), -1);
    EXPECT_EQ(w.Elementy(), (std::vector<short>{3, 5}));
}

TEST(TWektor, LenientIndicesAndCursorClamp)
{
    TWektor<short> w{1, 2, 3};
    w.KoniecIteratora();  // cursor 3
    // Removing one of three elements pulls the cursor from 3 down to the new size 2. A negative
    // position is ignored.
    w.UsunPozycje(2);
    EXPECT_EQ(w.size(), 2u);
    EXPECT_EQ(w.Kursor(), 2);
    w.UsunPozycje(-1);
    EXPECT_EQ(w.size(), 2u);
    // Wstaw past the end or at -1 appends. Zamien does nothing if either index is out of range,
    // while (0, 3) swaps the first and last elements.
    w.Wstaw(10, 9);
    EXPECT_EQ(w.Elementy(), (std::vector<short>{1, 2, 9}));
    w.Wstaw(-1, 7);
    EXPECT_EQ(w.Elementy(), (std::vector<short>{1, 2, 9, 7}));
    w.Zamien(0, 8);
    w.Zamien(-1, 0);
    EXPECT_EQ(w.Elementy(), (std::vector<short>{1, 2, 9, 7}));
    w.Zamien(0, 3);
    EXPECT_EQ(w.Elementy(), (std::vector<short>{7, 2, 9, 1}));
}

TEST(TWektor, SearchAndWalkShareTheCursor)
{
    TWektor<short> w{4, 1, 4};
    int i = -1;
    // The search reports positions 0 and 2, which hold 4, and keeps returning false once
    // exhausted.
    w.StartSzukania(4);
    ASSERT_TRUE(w.SzukajDalej(i));
    EXPECT_EQ(i, 0);
    ASSERT_TRUE(w.SzukajDalej(i));
    EXPECT_EQ(i, 2);
    EXPECT_FALSE(w.SzukajDalej(i));
    EXPECT_FALSE(w.SzukajDalej(i));

    short v = 0;
    // After KoniecIteratora, Iterator yields nothing until IniIterator resets the cursor.
    w.KoniecIteratora();
    EXPECT_FALSE(w.Iterator(v));
    w.IniIterator();
    std::vector<short> seen;
    while (w.Iterator(v))
        seen.push_back(v);
    EXPECT_EQ(seen, (std::vector<short>{4, 1, 4}));

    // DodajUnikalny refuses a value already present and appends one that is new.
    EXPECT_FALSE(w.DodajUnikalny(1));
    EXPECT_EQ(w.size(), 3u);
    EXPECT_TRUE(w.DodajUnikalny(8));
    EXPECT_EQ(w.Ile(4), 2);
    EXPECT_EQ(w.Indeks(8), 3);
    EXPECT_EQ(w.Indeks(9), -1);
}

TEST(TWektor, CopyTakesElementsNotCursor)
{
    TWektor<short> a{1, 2, 3, 4, 5};
    TWektor<short> b{9, 9, 9};
    short v;
    b.IniIterator();
    b.Iterator(v);
    b.Iterator(v);  // cursor 2
    // b takes a's five elements but keeps its own cursor at 2. Self-assignment leaves the size as
    // it was.
    b = a;
    EXPECT_EQ(b.size(), 5u);
    EXPECT_EQ(b.Kursor(), 2);
    b = b;
    EXPECT_EQ(b.size(), 5u);
}

TEST(TUCharTablica, SearchRowMajorAndResize)
{
    TUCharTablica t;
    t.UstawRozmiar(2, 2);
    t.Ustaw(1, 0, 1);
    t.Ustaw(0, 1, 1);
    t.Ustaw(1, 1, 1);
    // StartSzukania(1) returns 2 here. The walk then goes row by row, x before y: (1,0), (0,1),
    // (1,1).
    EXPECT_EQ(t.StartSzukania(1), 2);
    std::vector<std::pair<int, int>> found;
    int x, y;
    while (t.SzukajDalej(x, y))
        found.emplace_back(x, y);
    EXPECT_EQ(found, (std::vector<std::pair<int, int>>{{1, 0}, {0, 1}, {1, 1}}));
    EXPECT_FALSE(t.SzukajDalej(x, y));

    TUCharTablica u;
    u.UstawRozmiar(1, 1);
    u.Ustaw(0, 0, 5);
    // Growing to 3×2 keeps the old cell at (0,0) and fills new cells with 0. Shrinking back to 1×1
    // keeps that cell too.
    u.UstawRozmiar(3, 2);
    EXPECT_EQ(u.Wiersz(0).Elementy(), (std::vector<unsigned char>{5, 0, 0}));
    EXPECT_EQ(u.Wiersz(1).Elementy(), (std::vector<unsigned char>{0, 0, 0}));
    u.UstawRozmiar(1, 1);
    EXPECT_EQ(u.Wiersze(), 1);
    EXPECT_EQ(u.Wiersz(0).Elementy(), (std::vector<unsigned char>{5}));
}
