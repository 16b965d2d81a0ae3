/*
 * Tests TOpcje's options block: its exact default bytes, a round trip of every field, and which
 * fields each file version reads. It also checks that any truncated read throws EStrumien and
 * leaves the options untouched, along with the short old block. Finally it covers the switch
 * backup used by ZapamietajOpcje, PrzywrocOpcje and the Auto mode. Blok turns options into bytes,
 * Czytaj reads bytes at a given version, and Rowne compares the block bytes plus the backup, which
 * the block does not hold.
 */
#include "model/opcje.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Serialises the options into a fresh stream and returns its bytes.
std::string Blok(const TOpcje& o)
{
    TStrumienZapisu s;
    o.Zapisz(s);
    return s.Dane();
}

// Reads with the given version set on the stream first, since the version decides which fields are
// read.
void Czytaj(TOpcje& o, const std::string& dane, int wersja)
{
    TStrumienOdczytu s(dane);
    s.UstawWersje(wersja);
    o.Odczytaj(s, kPlikPlanisty);
}

// Options with every member away from its default.
TOpcje Zmienione()
{
    TOpcje o;
    // Alternating 0 and 1, so a reordering of signals would show in the bytes.
    for (std::size_t k = 0; k < o.Sygnaly.size(); ++k)
        o.Sygnaly[k] = static_cast<std::uint8_t>(k % 2);
    o.PrzelacznikiPlanowania = {0, 0, 0, 1, 0, 1};
    o.RezerwaA = 7;
    o.RezerwaB = 8;
    o.WersjaWpisu = 200;
    o.ImiePrzedNazwiskiem = 0;
    o.EksponujOstatnie = 1;
    o.RezerwaC = 9;
    o.GlebokoscUndo = 12;
    o.OdstepUndo = 1;
    for (std::size_t k = 0; k < o.XmlPrzelaczniki.size(); ++k)
        o.XmlPrzelaczniki[k] = static_cast<std::uint8_t>(k + 1);
    for (std::size_t k = 0; k < o.XmlTeksty.size(); ++k)
        o.XmlTeksty[k] = "xml" + std::to_string(k);
    o.BazaNumeracji = 0;
    o.RezerwaInt = {1, -2, 3, -4, 5, -6, 0x7FFFFFFF};
    return o;
}

// Comparing blocks alone would miss the backup, which is not written, so its fields are compared
// directly.
bool Rowne(const TOpcje& a, const TOpcje& b)
{
    return Blok(a) == Blok(b) && a.KopiaZapamietana == b.KopiaZapamietana && a.Kopia == b.Kopia;
}

}  // namespace

TEST(TOpcje, DefaultBlockBytes)
{
    // The block begins with 22 signal bytes set to 1 and totals 115 bytes.
    std::string oczekiwany(22, '\1');
    oczekiwany += std::string("\1\1\1\0\1", 5);
    oczekiwany += std::string("\0\0\1\1\1\0\1\0", 8);
    oczekiwany += std::string("\5\0\0\0\3\0\0\0", 8);
    oczekiwany += std::string(30, '\0');
    oczekiwany += std::string(10, '\0');
    oczekiwany += std::string("\1\0\0\0", 4);
    oczekiwany += std::string(28, '\0');
    ASSERT_EQ(oczekiwany.size(), 115u);
    EXPECT_EQ(Blok(TOpcje{}), oczekiwany);
    EXPECT_EQ(TOpcje{}.KopiaZapamietana, 0);
}

TEST(TOpcje, BlockRoundTripsEveryField)
{
    const TOpcje zrodlo = Zmienione();
    TOpcje o;
    Czytaj(o, Blok(zrodlo), kNajnowszaWersja);
    EXPECT_TRUE(Rowne(o, zrodlo));
    // File order differs from member order: the last signal and planning
    // switches sit after the single bytes.
    const std::string b = Blok(zrodlo);
    EXPECT_EQ(static_cast<unsigned char>(b[27]), zrodlo.RezerwaC);
    EXPECT_EQ(static_cast<unsigned char>(b[28]), zrodlo.EksponujOstatnie);
    EXPECT_EQ(static_cast<unsigned char>(b[32]), zrodlo.WersjaWpisu);
    EXPECT_EQ(static_cast<unsigned char>(b[33]), zrodlo.Sygnaly[22]);
    EXPECT_EQ(static_cast<unsigned char>(b[34]), zrodlo.PrzelacznikiPlanowania[5]);
}

TEST(TOpcje, OlderVersionsKeepWhatTheyLack)
{
    const TOpcje zPliku = Zmienione();
    // The block a version 75..82 file holds: no XML fields.
    std::string bezXml = Blok(zPliku);
    bezXml.erase(43, 30 + 10 * 5);  // 30 switches, ten strings "xmlN" with their length bytes

    // cokolwiek tells whether anything is read at all. For versions 74 and 200 nothing is read,
    // the stream is not at its end, and the options equal those before the read.
    struct {
        int wersja;
        std::string dane;
        bool xmlZPliku;
        bool cokolwiek;
    } przypadki[] = {
        {104, Blok(zPliku), true, true},   {83, Blok(zPliku), true, true}, {82, bezXml, false, true},
        {80, bezXml, false, true},         {75, bezXml, false, true},      {74, Blok(zPliku), false, false},
        {200, Blok(zPliku), false, false},  // a negative signed byte is old
    };
    for (const auto& c : przypadki) {
        TOpcje o;
        // Set away from defaults, so a version that skips the XML fields shows they were kept.
        o.XmlPrzelaczniki[3] = 42;
        o.XmlTeksty[9] = "zostaje";
        const TOpcje przed = o;
        TStrumienOdczytu s(c.dane);
        s.UstawWersje(c.wersja);
        o.Odczytaj(s, kPlikPlanisty);
        EXPECT_EQ(s.Koniec(), c.cokolwiek) << c.wersja;
        if (!c.cokolwiek) {
            EXPECT_TRUE(Rowne(o, przed)) << c.wersja;
            continue;
        }
        EXPECT_EQ(o.Sygnaly, zPliku.Sygnaly) << c.wersja;
        EXPECT_EQ(o.PrzelacznikiPlanowania, zPliku.PrzelacznikiPlanowania);
        EXPECT_EQ(o.GlebokoscUndo, 12);
        EXPECT_EQ(o.BazaNumeracji, 0);
        EXPECT_EQ(o.RezerwaInt, zPliku.RezerwaInt);
        if (c.xmlZPliku) {
            EXPECT_EQ(o.XmlPrzelaczniki, zPliku.XmlPrzelaczniki);
            EXPECT_EQ(o.XmlTeksty, zPliku.XmlTeksty);
        } else {
            EXPECT_EQ(o.XmlPrzelaczniki, przed.XmlPrzelaczniki) << c.wersja;
            EXPECT_EQ(o.XmlTeksty, przed.XmlTeksty) << c.wersja;
        }
    }
}

TEST(TOpcje, EveryTruncationFailsAndChangesNothing)
{
    const std::string pelny = Blok(Zmienione());
    for (std::size_t n = 0; n < pelny.size(); ++n) {
        TOpcje o;
        // Every prefix shorter than the full block throws.
        EXPECT_THROW(Czytaj(o, pelny.substr(0, n), kNajnowszaWersja), EStrumien) << n;
        EXPECT_TRUE(Rowne(o, TOpcje{})) << n;
    }
}

TEST(TOpcje, OldBlockSetsPlanningSwitchesZeroToFour)
{
    // The old block is 37 bytes; 0x55 fills every byte except the five switch bytes set below.
    std::string blok(37, '\x55');
    blok[27] = 0;  // switch 0
    blok[32] = 0;  // switch 1
    blok[34] = 0;  // switch 2
    blok[35] = 1;  // switch 3
    blok[36] = 0;  // switch 4
    TOpcje o;
    TStrumienOdczytu s(blok + "reszta");
    o.OdczytajStaryBlok(s);
    // Exactly the old block is consumed; the rest of the stream stays unread.
    EXPECT_EQ(s.Pozycja(), 37);
    EXPECT_EQ(o.PrzelacznikiPlanowania, (std::array<std::uint8_t, 6>{0, 0, 0, 1, 0, 0}));
    // The first 22 bytes of the written block are all 1 despite the 0x55 filler.
    EXPECT_TRUE(Blok(o).substr(0, 22) == std::string(22, '\1'));

    for (std::size_t n = 0; n < 37; ++n) {
        TOpcje p;
        TStrumienOdczytu krotki(blok.substr(0, n));
        EXPECT_THROW(p.OdczytajStaryBlok(krotki), EStrumien) << n;
        EXPECT_TRUE(Rowne(p, TOpcje{})) << n;
    }
}

TEST(TOpcje, BackupRules)
{
    // Restoring without a backup changes nothing.
    TOpcje o = Zmienione();
    o.PrzywrocOpcje();
    EXPECT_TRUE(Rowne(o, Zmienione()));

    // A second backup keeps the first one.
    o = TOpcje{};
    o.ZapamietajOpcje();
    // KopiaZapamietana is 1 while a backup is held.
    EXPECT_EQ(o.KopiaZapamietana, 1);
    o.Sygnaly[0] = 0;
    o.Sygnaly[22] = 0;
    o.PrzelacznikiPlanowania[5] = 1;
    o.ZapamietajOpcje();
    o.Sygnaly[10] = 0;
    o.GlebokoscUndo = 9;  // not a switch: never restored
    // Restoring returns the first backup, taken at defaults, so the later changes to signals and
    // switches are undone and the flag goes back to 0.
    o.PrzywrocOpcje();
    EXPECT_EQ(o.KopiaZapamietana, 0);
    EXPECT_EQ(o.Sygnaly, TOpcje{}.Sygnaly);
    EXPECT_EQ(o.PrzelacznikiPlanowania, TOpcje{}.PrzelacznikiPlanowania);
    EXPECT_EQ(o.GlebokoscUndo, 9);

    // The backup is not part of the file.
    TOpcje z;
    z.ZapamietajOpcje();
    EXPECT_EQ(Blok(z), Blok(TOpcje{}));
}

TEST(TOpcje, AutoForcesSharedSubjectsOnlyAndGivesEverythingBack)
{
    TOpcje o;
    o.PrzelacznikiPlanowania[TOpcje::kLaczTylkoDzielone] = 0;
    o.Sygnaly[5] = 0;
    const TOpcje przed = o;

    // WlaczAuto backs up the switches and sets the planning switch at index 4.
    o.WlaczAuto();
    EXPECT_EQ(o.PrzelacznikiPlanowania[4], 1);
    o.Sygnaly[7] = 0;  // the engine or a read may change switches meanwhile
    o.WlaczAuto();     // ticked again: the first backup stays
    // Unticking restores the first backup, dropping the change to signal 7 made while Auto was on.
    o.WylaczAuto();
    EXPECT_EQ(Blok(o), Blok(przed));
    EXPECT_EQ(o.KopiaZapamietana, 0);

    // A plan read while "Auto" is on drops the backup: unticking then keeps
    // the read plan's switches instead of the previous plan's.
    o.WlaczAuto();
    Czytaj(o, Blok(Zmienione()), kNajnowszaWersja);
    // PorzucKopie drops the backup, so the next WlaczAuto backs up the read plan's switches
    // instead.
    o.PorzucKopie();
    o.WlaczAuto();
    EXPECT_EQ(o.PrzelacznikiPlanowania[4], 1);
    o.WylaczAuto();
    EXPECT_EQ(o.Sygnaly, Zmienione().Sygnaly);
    EXPECT_EQ(o.PrzelacznikiPlanowania, Zmienione().PrzelacznikiPlanowania);
    EXPECT_EQ(o.KopiaZapamietana, 0);
}
