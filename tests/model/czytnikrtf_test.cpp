/*
 * Tests CzytajRtf, which reads RTF into TTekstRtf: paragraphs made of fragments with bold, colour
 * index and size, each paragraph with its alignment, plus the colour table. Tekst() joins the
 * paragraphs and ends each with a newline. Input that is not RTF or is cut off makes CzytajRtf
 * return false and leaves the paragraphs empty.
 */
#include "model/czytnikrtf.h"

#include <gtest/gtest.h>

namespace {

// Requires a successful read, naming the input on failure, and returns the document.
TTekstRtf Czytaj(std::string_view s)
{
    TTekstRtf d;
    EXPECT_TRUE(CzytajRtf(s, d)) << s;
    return d;
}

}  // namespace

// A guide as a word processor writes it: a font table, a colour table,
// Windows-1250 escapes, a Unicode escape with its fallback, bold runs.
TEST(CzytnikRtf, GuideWithPolishLettersParagraphsAndBold)
{
    const std::string rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}\r\n"
                            "{\\colortbl ;\\red0\\green0\\blue128;}\r\n"
                            "{\\*\\generator Msftedit 5.41;}\\viewkind4\\uc1\\pard\\qc\\cf1\\b\\fs32 Plan "
                            "Zaj\\'ea\\'e6\\b0\\cf0\\fs20\\par\r\n"
                            "\\pard Zacznij od \\b menu Dane\\b0 : dni, nauczyciele, sale.\\par\r\n"
                            "Cudzys\\u322?\\'f3w \\{nie\\} ma.\\par\r\n"
                            "}";
    const TTekstRtf d = Czytaj(rtf);
    EXPECT_EQ(d.Tekst(),
              QStringLiteral("Plan Zajęć\nZacznij od menu Dane: dni, nauczyciele, sale.\nCudzysłów {nie} ma.\n"));
    ASSERT_EQ(d.Akapity.size(), 3u);
    // \qc gives alignment 1, and the \pard of the next paragraph brings it back to 0.
    EXPECT_EQ(d.Akapity[0].Wyrownanie, 1);
    ASSERT_EQ(d.Akapity[0].Fragmenty.size(), 1u);
    EXPECT_TRUE(d.Akapity[0].Fragmenty[0].Pogrubiony);
    EXPECT_EQ(d.Akapity[0].Fragmenty[0].Kolor, 1);
    EXPECT_EQ(d.Akapity[0].Fragmenty[0].Rozmiar, 32);
    EXPECT_EQ(d.Akapity[1].Wyrownanie, 0);
    const auto& f = d.Akapity[1].Fragmenty;
    // \b and \b0 split the second paragraph into three fragments, the middle one bold.
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[1].Tekst, QStringLiteral("menu Dane"));
    EXPECT_TRUE(f[1].Pogrubiony);
    EXPECT_FALSE(f[2].Pogrubiony);
    ASSERT_EQ(d.Kolory.size(), 2u);
    // The empty first entry of the colour table reads as -1, and \red0\green0\blue128 as 0x800000,
    // with blue in the high byte.
    EXPECT_EQ(d.Kolory[0], -1);
    EXPECT_EQ(d.Kolory[1], 0x800000);
}

TEST(CzytnikRtf, UnicodeEscapesSkipTheirFallback)
{
    struct Przypadek {
        const char* rtf;
        QString tekst;
    };
    const Przypadek przypadki[] = {
        {"{\\rtf1 a\\u380?b\\par}", QStringLiteral("ażb\n")},
        {"{\\rtf1\\uc2 a\\u380\\'bf\\'bfb\\par}", QStringLiteral("ażb\n")},
        {"{\\rtf1\\uc0 a\\u380 b\\par}", QStringLiteral("ażb\n")},
        {"{\\rtf1 \\u-3913?\\par}", QString(QChar(0xF0B7)) + QLatin1Char('\n')},
        {"{\\rtf1 grupa{\\b  gruba}\\par}", QStringLiteral("grupa gruba\n")},
        {"{\\rtf1 linia\\line druga\\tab x}",
         QStringLiteral("linia") + QChar(QChar::LineSeparator) + QStringLiteral("druga\tx\n")},
        {"{\\rtf1 {\\*\\unknown ukryte} widoczne}", QStringLiteral(" widoczne\n")},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(Czytaj(p.rtf).Tekst(), p.tekst) << p.rtf;
}

TEST(CzytnikRtf, WhatIsNotRtfOrIsCutOffIsRefused)
{
    // Empty input, plain text, an unclosed group, a cut or non-hex \' escape and an overlong
    // control word are all refused; the paragraph put in beforehand must be gone afterwards.
    for (const char* zle : {"", "Plan zajęć", "{\\rtf1 niedomknięte", "{\\rtf1 \\'4", "{\\rtf1 \\'zz}",
                            "{\\rtf1 \\bardzodlugieslowosterujacektorenieistniejewrtf}"}) {
        TTekstRtf d;
        d.Akapity.emplace_back();
        EXPECT_FALSE(CzytajRtf(zle, d)) << zle;
        EXPECT_TRUE(d.Akapity.empty());
    }
}
