/*
 * Tests the text and number helpers. Code page 1250 bytes are recoded into UTF-8, into ISO-8859-2
 * with numeric references for characters it lacks, or are left as they are. The tests also cover
 * HTML escaping and its order relative to references, upper-casing, replacing all occurrences, hex
 * and colour text, and TLiczba's digit grouping, normalising of typed text and range clamping.
 * Further tests cover double-to-int conversion and rounding, TInterpretString's answers and list
 * lookup, and placeholders written into a cell. Most tests are tables whose rows name the input
 * shown on failure.
 */
#include "model/cp1250.h"
#include "model/pomocnicze.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <set>

namespace {

// Turns the UTF-8 literals of this source into code page 1250 bytes, the input that the helpers
// take.
std::string W1250(std::string_view utf8) { return Utf8NaCp1250(utf8); }

// Each value is cast to char, so a value such as 0xA5 becomes one byte and not a multi-byte
// sequence.
std::string Bajty(std::initializer_list<int> b)
{
    std::string s;
    for (int x : b)
        s += static_cast<char>(x);
    return s;
}

// Recodes a copy in mode tryb and returns it. Every call also checks that the returned count
// equals the new length.
std::string Koduj(int tryb, std::string s)
{
    const int n = KodujZnaki(tryb, s);
    EXPECT_EQ(n, static_cast<int>(s.size()));
    return s;
}

}  // namespace

TEST(KodujZnaki, Utf8IsValidAndFaithfulForEveryByte)
{
    // Covers all 256 single bytes, the control and undefined ones included.
    for (int b = 0; b < 256; ++b) {
        const std::string wej(1, static_cast<char>(b));
        const std::string wyj = Koduj(kKodowanieUtf8, wej);
        // A byte string that survives decoding and re-encoding is valid UTF-8.
        const QString dekod = QString::fromUtf8(wyj.data(), static_cast<qsizetype>(wyj.size()));
        // If the output survives a decode and re-encode unchanged, it is valid UTF-8. The second
        // check confirms the character is the one Cp1250NaQString gives for the byte.
        EXPECT_EQ(dekod.toUtf8().toStdString(), wyj) << "byte " << b;
        EXPECT_EQ(dekod, Cp1250NaQString(wej)) << "byte " << b;
    }
}

TEST(KodujZnaki, PolishLettersGiveTheirIsoAndUtf8Bytes)
{
    // One Polish letter, with its code page 1250 byte and its ISO-8859-2 byte.
    struct Przypadek {
        const char* litera;  // UTF-8
        int cp1250;
        int iso;
    };
    const Przypadek tabela[] = {
        {"Ą", 0xA5, 0xA1}, {"Ć", 0xC6, 0xC6}, {"Ę", 0xCA, 0xCA}, {"Ł", 0xA3, 0xA3}, {"Ń", 0xD1, 0xD1},
        {"Ó", 0xD3, 0xD3}, {"Ś", 0x8C, 0xA6}, {"Ź", 0x8F, 0xAC}, {"Ż", 0xAF, 0xAF}, {"ą", 0xB9, 0xB1},
        {"ć", 0xE6, 0xE6}, {"ę", 0xEA, 0xEA}, {"ł", 0xB3, 0xB3}, {"ń", 0xF1, 0xF1}, {"ó", 0xF3, 0xF3},
        {"ś", 0x9C, 0xB6}, {"ź", 0x9F, 0xBC}, {"ż", 0xBF, 0xBF},
    };
    for (const auto& p : tabela) {
        const std::string wej = W1250(p.litera);
        // Confirms the table's cp1250 byte before the outputs are checked.
        ASSERT_EQ(wej, Bajty({p.cp1250})) << p.litera;
        EXPECT_EQ(Koduj(kKodowanieIso88592, wej), Bajty({p.iso})) << p.litera;
        EXPECT_EQ(Koduj(kKodowanieUtf8, wej), std::string(p.litera)) << p.litera;
        // Mode 2 returns the bytes unchanged, and so does mode -1 further down.
        EXPECT_EQ(Koduj(2, wej), wej) << p.litera;
    }

    const std::string lodz = W1250("Łódź");
    // Ł, ó and ź take two bytes each in UTF-8 and d takes one, so the total is 7.
    EXPECT_EQ(Koduj(kKodowanieUtf8, lodz).size(), 7u);
    EXPECT_EQ(Koduj(kKodowanieIso88592, lodz), Bajty({0xA3, 0xF3, 'd', 0xBC}));
    EXPECT_EQ(Koduj(2, lodz), lodz);
    EXPECT_EQ(Koduj(-1, lodz), lodz);
}

TEST(KodujZnaki, IsoModeTranscodesOtherCharactersOrReferencesThem)
{
    struct Przypadek {
        int cp1250;
        std::string wyj;
    };
    // Characters that exist in ISO-8859-2 map to its byte. Characters that do not become a decimal
    // numeric reference.
    const Przypadek tabela[] = {
        {0x8A, Bajty({0xA9})},  // Š
        {0x9E, Bajty({0xBE})},  // ž
        {0xE9, Bajty({0xE9})},  // é
        {0xA0, Bajty({0xA0})},  // no-break space
        {0xA7, Bajty({0xA7})},  // §
        {0x81, Bajty({0x81})},  // undefined in the code page: kept as the control
        {0x96, "&#8211;"},      // en dash
        {0x84, "&#8222;"},      // low double quote
        {0x80, "&#8364;"},      // euro
        {0xA9, "&#169;"},       // ©
    };
    for (const auto& p : tabela)
        EXPECT_EQ(Koduj(kKodowanieIso88592, Bajty({p.cp1250})), p.wyj) << p.cp1250;
    // Plain ASCII, including < & >, passes untouched, because escaping is a separate step.
    EXPECT_EQ(Koduj(kKodowanieIso88592, "A-z 09\r\n<&>"), "A-z 09\r\n<&>");

    // Across the whole upper half no two characters share an output byte, and
    // every reference names the character's own code point.
    std::set<std::string> pojedyncze;
    // Single-byte outputs are collected in a set, so a duplicate fails the insert. Every longer
    // output must be the reference for Cp1250NaUnicode's code point of that byte.
    for (int b = 0x80; b < 0x100; ++b) {
        const std::string wyj = Koduj(kKodowanieIso88592, Bajty({b}));
        if (wyj.size() == 1) {
            EXPECT_TRUE(pojedyncze.insert(wyj).second) << "byte " << b;
        } else {
            const auto c = static_cast<int>(Cp1250NaUnicode(static_cast<unsigned char>(b)));
            EXPECT_EQ(wyj, "&#" + std::to_string(c) + ";") << "byte " << b;
        }
    }
}

TEST(KodujZnaki, EscapingComesBeforeReferences)
{
    // The byte 0x96 becomes "&#8211;". Its '&' stays unescaped, which shows that markup is escaped
    // before references are added.
    std::string s = "a" + Bajty({0x96}) + "b & <c>";
    const int n = KodujZnakiIZnaczniki(kKodowanieIso88592, s);
    EXPECT_EQ(s, "a&#8211;b &amp; &lt;c&gt;");
    EXPECT_EQ(n, static_cast<int>(s.size()));

    // In UTF-8 mode the letters become multi-byte sequences, and only the markup is escaped.
    s = W1250("Łódź <&>");
    KodujZnakiIZnaczniki(kKodowanieUtf8, s);
    EXPECT_EQ(s, "Łódź &lt;&amp;&gt;");
}

TEST(KodujZnacznikiHtml, EscapesAmpersandAndAngleBrackets)
{
    // Quotes are left alone. An existing "&amp;" is escaped again, and empty input returns 0.
    const std::pair<std::string, std::string> tabela[] = {
        {"a<b & c", "a&lt;b &amp; c"},
        {"&amp;", "&amp;amp;"},
        {"<<>>", "&lt;&lt;&gt;&gt;"},
        {"\"quoted\" 'x'", "\"quoted\" 'x'"},
        {"", ""},
    };
    for (const auto& [wej, oczekiwany] : tabela) {
        std::string s = wej;
        // The returned value is the length of the result.
        EXPECT_EQ(KodujZnacznikiHtml(s), static_cast<int>(oczekiwany.size()));
        EXPECT_EQ(s, oczekiwany);
    }
}

TEST(DuzaLitera, PolishLettersAndAsciiOnly)
{
    const std::pair<const char*, const char*> tabela[] = {
        {"ś", "Ś"}, {"ź", "Ź"}, {"ł", "Ł"}, {"ą", "Ą"}, {"ż", "Ż"}, {"ć", "Ć"}, {"ę", "Ę"}, {"ń", "Ń"},
        {"ó", "Ó"}, {"a", "A"}, {"z", "Z"}, {"Ą", "Ą"}, {"é", "é"}, {"š", "š"}, {"1", "1"}, {"~", "~"},
    };
    for (const auto& [mala, duza] : tabela) {
        const std::string m = W1250(mala);
        // DuzaLitera takes one char, so each letter must be a single byte in cp1250.
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(std::string(1, DuzaLitera(m[0])), W1250(duza)) << mala;
    }
}

TEST(ZamienWszystko, ReplacesWithoutRescanning)
{
    struct Przypadek {
        std::string tekst, stary, nowy, wynik;
    };
    // For example "aaa" with "a" replaced by "aa" gives six a's, because inserted text is never
    // scanned again. An empty search string leaves the text as it was.
    const Przypadek tabela[] = {
        {"aaa", "a", "aa", "aaaaaa"}, {"xyx", "x", "", "y"}, {"abc", "", "x", "abc"},
        {"abab", "ab", "b", "bb"},    {"", "a", "b", ""},
    };
    for (const auto& p : tabela)
        EXPECT_EQ(ZamienWszystko(p.tekst, p.stary, p.nowy), p.wynik) << p.tekst;
}

TEST(KolorITekstyHex, UpperCaseHexAndRgbOrder)
{
    // The lowest byte of the value becomes the first pair, so 0x00123456 gives #563412.
    EXPECT_EQ(KolorHtml(0x00A0F0F0).Tekst(), "#F0F0A0");
    EXPECT_EQ(KolorHtml(0x00123456).Tekst(), "#563412");
    EXPECT_EQ(KolorHtml(0x000000FF).Tekst(), "#FF0000");
    EXPECT_EQ(KolorHtml(0).Tekst(), "#000000");

    // Upper-case digits are zero-padded to the width and never cut. -1 gives eight F's, and a
    // negative width means no padding.
    EXPECT_EQ(HexTekst(255, 2), "FF");
    EXPECT_EQ(HexTekst(10, 4), "000A");
    EXPECT_EQ(HexTekst(0, 0), "0");
    EXPECT_EQ(HexTekst(0x12345, 2), "12345");
    EXPECT_EQ(HexTekst(-1, 2), "FFFFFFFF");
    EXPECT_EQ(HexTekst(7, -3), "7");
}

TEST(TLiczba, GroupsDigitsInThrees)
{
    // 0 gives empty text. -123 gets a space after the minus, while -12 and -1234 do not. INT32_MIN
    // is grouped without overflow.
    const std::pair<std::int32_t, std::string> tabela[] = {
        {0, ""},
        {7, "7"},
        {123, "123"},
        {1234, "1 234"},
        {1234567, "1 234 567"},
        {-12, "-12"},
        {-123, "- 123"},
        {-1234, "-1 234"},
        {INT32_MAX, "2 147 483 647"},
        {INT32_MIN, "-2 147 483 648"},
    };
    for (const auto& [liczba, tekst] : tabela) {
        EXPECT_EQ(TLiczba::Grupuj(liczba), tekst);
        TLiczba l(liczba);
        EXPECT_EQ(l.Tekst(), tekst);
        EXPECT_EQ(l.TekstU(), QString::fromLatin1(tekst));
        // A TLiczba built from a number leaves Napis empty.
        EXPECT_TRUE(l.Napis().empty());
    }
}

TEST(TLiczba, NormalisesTypedText)
{
    // Digits are kept and a comma becomes a period. A minus survives only as the first kept
    // character: "12-3" loses it, while "x-1" keeps it once x is dropped. Periods are not merged.
    const std::pair<std::string, std::string> tabela[] = {
        {W1250("-1 234,5 zł"), "-1234.5"},
        {"12-3", "123"},
        {"--5", "-5"},
        {"x-1", "-1"},
        {"1.2,3", "1.2.3"},
        {"abc", ""},
        {"", ""},
    };
    for (const auto& [wej, wyj] : tabela) {
        std::string s = wej;
        TLiczba::Normalizuj(s);
        EXPECT_EQ(s, wyj) << wej;
        // Built from text, a TLiczba stores the normalised text in Napis and leaves Wartosc at 0.
        EXPECT_EQ(TLiczba(wej).Napis(), wyj) << wej;
        EXPECT_EQ(TLiczba(wej).Wartosc, 0);
    }
    // The buffer holds 99 characters; longer text is cut there.
    EXPECT_EQ(TLiczba(std::string(150, '7')).Napis(), std::string(99, '7'));
}

TEST(TLiczba, WZakresieTakesTheLeadingWholeNumberClamped)
{
    struct Przypadek {
        std::string tekst;
        std::int32_t min, max, wynik;
    };
    // Only the leading whole number counts: "2,7" gives 2, and "1x2" gives 12 once x is dropped.
    // With no digits the value is 0, clamped into the range, so "" gives 1 for [1,10].
    const Przypadek tabela[] = {
        {"25", 1, 10, 10},
        {"5", 1, 10, 5},
        {"-3", -5, 5, -3},
        {"-30", -5, 5, -5},
        {"2,7", 0, 10, 2},
        {"1x2", 0, 100, 12},
        {"", 1, 10, 1},
        {"", -5, 5, 0},
        {"abc", 0, 10, 0},
        {"-", -10, 10, 0},
        {".5", -10, 10, 0},
        // Far beyond 32 bits: saturates instead of overflowing.
        {"99999999999999999999", 0, 1000, 1000},
        {"-99999999999999999999", -1000, 0, -1000},
        {"99999999999999999999", INT32_MIN, INT32_MAX, INT32_MAX},
        {"-99999999999999999999", INT32_MIN, INT32_MAX, INT32_MIN},
        {"2147483648", INT32_MIN, INT32_MAX, INT32_MAX},
        {"-2147483648", INT32_MIN, INT32_MAX, INT32_MIN},
    };
    for (const auto& p : tabela) {
        TLiczba l(p.tekst);
        EXPECT_EQ(l.WZakresie(p.min, p.max), p.wynik) << p.tekst;
        // WZakresie also stores its result in Wartosc.
        EXPECT_EQ(l.Wartosc, p.wynik) << p.tekst;
    }
}

TEST(Liczby, NaCalkowitaAndZaokraglijDo)
{
    // Truncates toward zero. NaN gives 0, and values out of range or infinite saturate at
    // INT32_MAX or INT32_MIN.
    EXPECT_EQ(NaCalkowita(2.9), 2);
    EXPECT_EQ(NaCalkowita(-2.9), -2);
    EXPECT_EQ(NaCalkowita(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(NaCalkowita(1e300), INT32_MAX);
    EXPECT_EQ(NaCalkowita(-1e300), INT32_MIN);
    EXPECT_EQ(NaCalkowita(std::numeric_limits<double>::infinity()), INT32_MAX);

    // Rounds to the given number of decimals. 3.7 gives 4, while -3.5 gives -3.0, so that half
    // goes toward positive infinity.
    EXPECT_DOUBLE_EQ(ZaokraglijDo(2.51, 1), 2.5);
    EXPECT_DOUBLE_EQ(ZaokraglijDo(2.46, 1), 2.5);
    EXPECT_DOUBLE_EQ(ZaokraglijDo(-2.46, 1), -2.5);
    EXPECT_DOUBLE_EQ(ZaokraglijDo(3.7, 0), 4.0);
    EXPECT_DOUBLE_EQ(ZaokraglijDo(-3.5, 0), -3.0);
    EXPECT_DOUBLE_EQ(ZaokraglijDo(1234.5678, 2), 1234.57);
}

TEST(TInterpretString, TakNieAndListLookup)
{
    // Only exact "TAK" and "NIE" are recognised. Other case, a trailing space or empty text all
    // give -1.
    const std::pair<const char*, int> takNie[] = {
        {"TAK", 1}, {"NIE", 0}, {"tak", -1}, {"Nie", -1}, {"TAK ", -1}, {"", -1},
    };
    for (const auto& [t, w] : takNie)
        EXPECT_EQ(TInterpretString(QString::fromUtf8(t)).TakNie(), w) << t;

    const QStringList lista = {"Fizyka", "Matematyka", QString::fromUtf8("Łacina"), "matematyka"};
    // The lookup ignores case, Polish letters included, and returns the first match, so
    // "matematyka" finds index 1, not 3.
    EXPECT_EQ(TInterpretString("matematyka").IndeksWLiscie(lista), 1);
    EXPECT_EQ(TInterpretString(QString::fromUtf8("ŁACINA")).IndeksWLiscie(lista), 2);
    EXPECT_EQ(TInterpretString("Chemia").IndeksWLiscie(lista), -1);
    EXPECT_EQ(TInterpretString("Fizyka").IndeksWLiscie({}), -1);
}

TEST(WpiszKropki, PlaceholdersInACell)
{
    TTekstOczka o(0x0000FF, 1, 1);
    o.UstawPodzial(2, 1);
    o.UstawTekst(0, "x");
    WpiszKropki(o, 0);
    EXPECT_EQ(o.DajTekst(0), ".....");
    EXPECT_EQ(o.Podoczko(0, 0).Kolor, 0x0000FFu);

    WpiszPytajniki(o, 1);
    EXPECT_EQ(o.DajTekst(1), "???");
    EXPECT_EQ(o.DajTekst(0), ".....");
    for (const auto& p : o.Podoczka)
        EXPECT_EQ(p.Kolor, 0xFFFFFFu);

    // A line outside the division writes nothing.
    WpiszKropki(o, 5);
    WpiszPytajniki(o, -1);
    EXPECT_EQ(o.IlePodoczek(), 2);
    EXPECT_EQ(o.DajTekst(1), "???");
}
