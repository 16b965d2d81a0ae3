/*
 * Tests the binary codecs and the plan file container. The codec tests write through
 * TStrumienZapisu via Zapisane and read back with TStrumienOdczytu. They pin exact byte sizes, the
 * version-dependent width of old index lists, window bounds pulled back onto a desktop, and the
 * rule that truncated or oversized input throws EStrumien. The PlanFileStreams tests cover
 * TOrsamZapis and TOrsamOdczyt. There, a 120-byte directory of section offsets precedes the data,
 * and sections can be read in any order. A writer bound to a path changes the file only when
 * Zakoncz succeeds.
 */
#include "model/pliki.h"
#include "model/strumien.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>

namespace {

// Each int is narrowed to char, so values such as 0xFF become single raw bytes.
std::string Bajty(std::initializer_list<int> b)
{
    std::string s;
    for (int v : b)
        s.push_back(static_cast<char>(v));
    return s;
}

// Runs the writer callback on a fresh stream and returns exactly the bytes it produced.
std::string Zapisane(const std::function<void(TStrumienZapisu&)>& f)
{
    TStrumienZapisu z;
    f(z);
    return z.Dane();
}

}  // namespace

TEST(Codecs, StringSizes)
{
    const std::string dlugi(300, 'x');
    // A short string is a one-byte length plus at most 255 bytes, so 300 characters write 1 + 255
    // = 256. A long string is a 4-byte length plus the text: 4 + 300 = 304. The index list is a
    // 4-byte count plus three 2-byte values: 4 + 6 = 10. The bounds record is four 4-byte values:
    // 16.
    struct Case {
        const char* name;
        std::function<void(TStrumienZapisu&)> write;
        std::size_t size;
    } cases[] = {
        {"empty short string", [](TStrumienZapisu& z) { ZapiszNapis(z, ""); }, 1},
        {"empty long string", [](TStrumienZapisu& z) { ZapiszTekst(z, ""); }, 4},
        {"300-byte short string", [&](TStrumienZapisu& z) { ZapiszNapis(z, dlugi); }, 256},
        {"300-byte long string", [&](TStrumienZapisu& z) { ZapiszTekst(z, dlugi); }, 304},
        {"font with a 5-letter face",
         [](TStrumienZapisu& z) {
             TCzcionka f;
             f.nazwa = "Arial";
             ZapiszCzcionke(z, f);
         },
         22},
        {"bounds record",
         [](TStrumienZapisu& z) {
             ZapiszPolozenie(z, {1, 2, 3, 4});
         },
         16},
        {"index list of three",
         [](TStrumienZapisu& z) {
             ZapiszIndeksy(z, TWektor<short>{1, kBrakIndeksu, 3});
         },
         10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Zapisane(c.write).size(), c.size) << c.name;

    // An empty long string is just its zero length.
    EXPECT_EQ(Zapisane([](TStrumienZapisu& z) { ZapiszTekst(z, ""); }), Bajty({0, 0, 0, 0}));

    // Reading back the truncated short string gives 255 characters and ends the stream exactly, so
    // the cut happens on write.
    TStrumienOdczytu r(Zapisane([&](TStrumienZapisu& z) { ZapiszNapis(z, dlugi); }));
    std::string t;
    CzytajNapis(r, t);
    EXPECT_EQ(t, std::string(255, 'x'));
    EXPECT_TRUE(r.Koniec());
}

TEST(Codecs, OldIndexListsWithAndWithoutThe251Mapping)
{
    // A count of 2 is followed by two one-byte values. With mapping on, kBrakIndeksuBajtowego
    // reads as kBrakIndeksu; with mapping off, the raw byte is kept.
    const std::string old = Bajty({2, 0, 0, 0, 3, kBrakIndeksuBajtowego});
    for (bool mapuj : {true, false}) {
        TStrumienOdczytu r(old);
        r.UstawWersje(81);
        TWektor<short> w;
        OdczytajIndeksy(r, w, mapuj);
        EXPECT_EQ(w.Elementy(),
                  (std::vector<short>{3, static_cast<short>(mapuj ? kBrakIndeksu : kBrakIndeksuBajtowego)}));
    }
    // From version 82 on the same count reads 16-bit values.
    TStrumienOdczytu r(Bajty({2, 0, 0, 0, 3, 0, 0xE8, 0x03}));
    // In version 82 the values are two bytes each, low byte first: 3,0 gives 3, and 0xE8,0x03
    // gives 1000, which reads as kBrakIndeksu when mapping is on.
    r.UstawWersje(82);
    TWektor<short> w;
    OdczytajIndeksy(r, w, true);
    EXPECT_EQ(w.Elementy(), (std::vector<short>{3, kBrakIndeksu}));
}

TEST(Codecs, FontRoundTripKeepsEveryFieldRaw)
{
    TCzcionka f;
    f.nazwa = "Times New Roman";
    f.rozmiar = -13;
    f.pogrubiona = true;
    f.przekreslona = true;
    f.kolor = 0x80000005;  // a system colour stays as stored
    f.zestaw = 238;
    // Equality of every field and a byte-identical rewrite show that the negative size, the flags
    // and the charset all pass through unchanged.
    const std::string b = Zapisane([&](TStrumienZapisu& z) { ZapiszCzcionke(z, f); });
    TStrumienOdczytu r(b);
    TCzcionka g;
    CzytajCzcionke(r, g);
    EXPECT_EQ(g, f);
    EXPECT_EQ(Zapisane([&](TStrumienZapisu& z) { ZapiszCzcionke(z, g); }), b);
}

TEST(Codecs, BoundsRecordIsMovedBackOnTheDesktop)
{
    const TPolozenie pulpit{0, 0, 1920, 1080};
    struct Case {
        TPolozenie stored, expected;
    } cases[] = {
        {{100, 100, 500, 400}, {100, 100, 500, 400}},
        {{-50, 100, 350, 400}, {0, 100, 400, 400}},        // left of the desktop: left 0, same width
        {{1910, 100, 2310, 400}, {1910, 100, 2310, 400}},  // exactly right - 10 stays
        {{1911, 100, 2311, 400}, {0, 100, 400, 400}},      // one pixel further goes to 0
        {{100, 1075, 500, 1275}, {100, 0, 500, 200}},      // below the desktop
    };
    // Each stored rectangle goes through the writer and then CzytajPolozenie, so the clamping
    // happens on read. The window starts with other values to show it is overwritten. The
    // right-hand limit is the desktop's right edge minus 10, which is 1910 here.
    for (const auto& c : cases) {
        TStrumienOdczytu r(Zapisane([&](TStrumienZapisu& z) { ZapiszPolozenie(z, c.stored); }));
        TPolozenie okno{1, 2, 3, 4};
        EXPECT_TRUE(CzytajPolozenie(r, okno, pulpit));
        EXPECT_EQ(okno, c.expected) << c.stored.lewo << "," << c.stored.gora;
    }
}

// Every truncation of a stream holding one record of each kind fails with an
// error and never reads past the end; only the bounds record tolerates it.
TEST(Codecs, EveryTruncationFailsCleanly)
{
    TCzcionka f;
    f.nazwa = "Tahoma";
    const std::string pelny = Zapisane([&](TStrumienZapisu& z) {
        ZapiszNapis(z, "abc");
        ZapiszTekst(z, "defgh");
        ZapiszIndeksy(z, TWektor<short>{1, 2, 3});
        ZapiszBajty(z, TWektor<unsigned char>{7, 8});
        ZapiszIndeks(z, 42);
        ZapiszCzcionke(z, f);
        z.PiszDouble(45000.0);
    });
    auto czytajWszystko = [](TStrumienOdczytu& r) {
        std::string s;
        TWektor<short> w;
        TWektor<unsigned char> b;
        TCzcionka c;
        CzytajNapis(r, s);
        CzytajTekst(r, s);
        OdczytajIndeksy(r, w, true);
        OdczytajBajty(r, b);
        OdczytajIndeks(r, true);
        CzytajCzcionke(r, c);
        r.CzytajDouble();
    };
    {
        TStrumienOdczytu r(pelny);
        EXPECT_NO_THROW(czytajWszystko(r));
        EXPECT_TRUE(r.Koniec());
    }
    // Every prefix, from empty to one byte short, must throw EStrumien somewhere in the chain
    // rather than read past its end.
    for (std::size_t n = 0; n < pelny.size(); ++n) {
        TStrumienOdczytu r(pelny.substr(0, n));
        EXPECT_THROW(czytajWszystko(r), EStrumien) << "cut at " << n;
    }
    // A short bounds record leaves the window as it was.
    for (std::size_t n = 0; n < 16; ++n) {
        // A bounds record of fewer than 16 bytes makes CzytajPolozenie return false instead of
        // throwing.
        TStrumienOdczytu r(std::string(n, '\x01'));
        TPolozenie okno{5, 6, 7, 8};
        EXPECT_FALSE(CzytajPolozenie(r, okno, {0, 0, 1000, 1000}));
        EXPECT_EQ(okno, (TPolozenie{5, 6, 7, 8}));
    }
}

TEST(Codecs, HugeOrNegativeLengthsFailWithoutAllocating)
{
    // The first buffer gives a length of 0x7FFFFFFF with only two bytes behind it, and the second
    // gives -1. Every length-prefixed reader must throw on both.
    for (std::string b : {Bajty({0xFF, 0xFF, 0xFF, 0x7F, 'a', 'b'}), Bajty({0xFF, 0xFF, 0xFF, 0xFF})}) {
        std::string t;
        TWektor<short> w;
        TWektor<unsigned char> u;
        TCzcionka f;
        TStrumienOdczytu r1(b), r2(b), r3(b), r4(b);
        EXPECT_THROW(CzytajTekst(r1, t), EStrumien);
        EXPECT_THROW(OdczytajIndeksy(r2, w, true), EStrumien);
        EXPECT_THROW(OdczytajBajty(r3, u), EStrumien);
        EXPECT_THROW(CzytajCzcionke(r4, f), EStrumien);
    }
    // A face name beyond 99 bytes is refused even when the file holds it.
    TStrumienZapisu z;
    // A 100-byte face name followed by 13 zero bytes is refused, so the font reader caps the name
    // length before taking it.
    ZapiszTekst(z, std::string(100, 'F'));
    z.Pisz(std::string(13, '\0').data(), 13);
    TStrumienOdczytu r(z.Dane());
    TCzcionka f;
    EXPECT_THROW(CzytajCzcionke(r, f), EStrumien);
}

TEST(PlanFileStreams, DirectoryAndSections)
{
    // The file is the 120-byte directory, then the byte 104, then one 4-byte int each for sections
    // 0 and 2.
    TOrsamZapis z;
    z.PiszBajt(104);
    z.Sekcja(0);
    z.PiszInt32(7);
    z.Sekcja(2);
    z.PiszInt32(9);
    const std::string plik = z.Bajty();
    ASSERT_EQ(plik.size(), 120u + 1 + 8);

    TOrsamOdczyt r(plik);
    EXPECT_EQ(r.CzytajBajt(), 104);
    // Section 1 was never written, so it reports false. Sections are found through the directory,
    // so 2 can be opened before 0.
    EXPECT_FALSE(r.Sekcja(1));
    ASSERT_TRUE(r.Sekcja(2));
    EXPECT_EQ(r.CzytajInt32(), 9);
    ASSERT_TRUE(r.Sekcja(0));
    EXPECT_EQ(r.CzytajInt32(), 7);
    for (int n = 3; n < 30; ++n)
        EXPECT_FALSE(r.Sekcja(n));

    TOrsamZapis pusty;
    TOrsamOdczyt p(pusty.Bajty());
    for (int n = 0; n < 30; ++n)
        EXPECT_FALSE(p.Sekcja(n));

    // Fewer than 120 bytes cannot hold the directory, so construction itself throws.
    EXPECT_THROW(TOrsamOdczyt(std::string(119, '\xFF')), EStrumien);

    // A section offset pointing outside the file is damage, not a seek.
    std::string zly = plik;
    // Byte 4 lies in section 1's directory entry. Setting it to 0x7F points that section past the
    // file, and Sekcja(1) then throws instead of returning false.
    zly[4] = '\x7F';
    TOrsamOdczyt rz(zly);
    EXPECT_THROW(rz.Sekcja(1), EStrumien);
}

TEST(PlanFileStreams, FailedWriteKeepsThePreviousFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("plan.pln");
    {
        // The first write produces 121 bytes: the directory plus one byte.
        TOrsamZapis z(path);
        z.PiszBajt(104);
        z.Zakoncz();
    }
    const std::string before = WczytajPlik(path);
    EXPECT_EQ(before.size(), 121u);
    {
        // A writer abandoned half-way never touches the file.
        TOrsamZapis z(path);
        z.PiszBajt(1);
    }
    EXPECT_EQ(WczytajPlik(path), before);
    // A target in a folder that does not exist fails loudly.
    TOrsamZapis bad(dir.filePath("no/such/folder/plan.pln"));
    EXPECT_THROW(bad.Zakoncz(), EStrumien);
    // Reading a file that does not exist throws EStrumien as well.
    EXPECT_THROW(WczytajPlik(dir.filePath("missing.pln")), EStrumien);
}
