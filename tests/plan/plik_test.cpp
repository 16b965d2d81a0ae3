/*
 * Tests the plan file's writer and readers, in memory and on disk: byte-exact round trips, the
 * section directory, the snapshot's trailing cursor, which version bytes are accepted, and how
 * truncated, damaged, foreign or non-regular input is refused. Each refusal is checked three ways:
 * the messages in the error register, the reason's part and offset where asked, and an OtwartyPlan
 * whose bytes, modified flag, version and window state must come out unchanged. Saves are checked
 * for message 3 and an untouched old file when the folder, size limit, name or a pipe makes them
 * fail. SetUp clears the register, and tests clear it again before each step they check.
 */
#include "model/blad.h"
#include "model/pliki.h"
#include "plan/plik.h"
#include "plan/zapis/zapisplanu.h"
#include "tests/support/katalog.h"
#include "tests/support/modele.h"
#include "tests/support/pelnydysk.h"
#include "tests/support/rura.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// Returns an empty string when the file cannot be opened, so a missing file and an empty one read
// the same here.
std::string Czytaj(const QString& n)
{
    QFile f(n);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.readAll();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

// ASSERT_* inside this void helper returns from the helper only; the calling test carries on after
// a failed write.
void Zapisz(const QString& n, const std::string& d)
{
    QFile f(n);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(d.data(), static_cast<qint64>(d.size())), static_cast<qint64>(d.size()));
}

// Reads a little-endian int32 at poz: bytes 79 00 00 00 give 121, and FF FF FF FF gives -1 after
// the cast. The caller must keep poz + 4 within the string.
std::int32_t Int32Pod(const std::string& b, std::size_t poz)
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[poz + static_cast<std::size_t>(i)])) << (8 * i);
    return static_cast<std::int32_t>(v);
}

// Inverse of Int32Pod: the lowest byte goes first, so -1 writes FF FF FF FF.
void UstawInt32(std::string& b, std::size_t poz, std::int32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[poz + static_cast<std::size_t>(i)] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
}

// An open plan whose state a failed read must not touch.
struct OtwartyPlan {
    std::unique_ptr<TModel> m = std::make_unique<TModel>();
    TStanOkien okna = StanOkienBogaty();
    std::string bajty;

    // The bytes are taken after the flag and version are set, so SprawdzNietkniety compares
    // against the plan exactly as it stood before the read under test.
    OtwartyPlan()
    {
        WypelnijModelBogaty(*m);
        m->Prog.Zmieniony = true;
        m->Prog.Wersja = 77;
        bajty = BajtyPlanu(*m, okna);
    }
    void SprawdzNietkniety() const
    {
        EXPECT_EQ(BajtyPlanu(*m, okna), bajty);
        EXPECT_TRUE(m->Prog.Zmieniony);
        EXPECT_EQ(m->Prog.Wersja, 77);
        EXPECT_EQ(okna, StanOkienBogaty());
    }
};

// With a cursor the writer produces a snapshot, which is the plan bytes followed by the cursor's
// two int32 values.
std::string PlikBogaty(const TKursorPlanu* kursor = nullptr)
{
    auto m = std::make_unique<TModel>();
    WypelnijModelBogaty(*m);
    return BajtyPlanu(*m, StanOkienBogaty(), kursor);
}

class PlanFile : public ::testing::Test {
protected:
    void SetUp() override { WyczyscRejestrBledow(); }
};

}  // namespace

TEST_F(PlanFile, WriteReadWriteGivesTheSameBytes)
{
    const std::string pierwszy = PlikBogaty();
    auto m = std::make_unique<TModel>();
    TStanOkien okna;
    ASSERT_TRUE(CzytajPlanZBajtow(*m, okna, pierwszy));
    EXPECT_TRUE(ZarejestrowaneBledy().empty());
    // Reading then writing must reproduce the input exactly, so any field the reader drops or
    // defaults shows up as a byte difference.
    EXPECT_EQ(BajtyPlanu(*m, okna), pierwszy);

    // the parts read back as they were built
    auto wzor = std::make_unique<TModel>();
    WypelnijModelBogaty(*wzor);
    EXPECT_EQ(m->Nauczyciele.Lista, wzor->Nauczyciele.Lista);
    EXPECT_EQ(m->Oddzialy.Lista, wzor->Oddzialy.Lista);
    EXPECT_EQ(m->Sale.Lista, wzor->Sale.Lista);
    EXPECT_EQ(m->Przedmioty.Lista, wzor->Przedmioty.Lista);
    EXPECT_EQ(m->Automat.Przebiegi, wzor->Automat.Przebiegi);
    EXPECT_EQ(m->Opcje.XmlTeksty, wzor->Opcje.XmlTeksty);
    EXPECT_EQ(okna, StanOkienBogaty());
    // Whatever the file holds, a read records the version it found, here the newest one.
    EXPECT_EQ(m->Prog.Wersja, kNajnowszaWersja);
    // Offset 120 holds the version byte; the reason test below names this offset "version byte".
    EXPECT_EQ(static_cast<unsigned char>(pierwszy[120]), 'h');
}

TEST_F(PlanFile, NewPlanRoundTripsByteForByte)
{
    // A new plan, on any day of the week, saves the bytes it reads back as.
    auto m = std::make_unique<TModel>();
    // A start date that is not a Monday must survive the round trip unchanged, so the writer and
    // reader may not realign it.
    m->Dni.DataPoczatkowa = DniOdEpoki(QDate(2025, 10, 1));  // a Wednesday
    const TStanOkien okna;
    const std::string pierwszy = BajtyPlanu(*m, okna);
    auto odczytany = std::make_unique<TModel>();
    TStanOkien odczytaneOkna;
    ASSERT_TRUE(CzytajPlanZBajtow(*odczytany, odczytaneOkna, pierwszy));
    EXPECT_EQ(BajtyPlanu(*odczytany, odczytaneOkna), pierwszy);
}

TEST_F(PlanFile, LargePlanRoundTripsByteForByte)
{
    auto m = std::make_unique<TModel>();
    WypelnijModelDuzy(*m, 120, 80, 150, 50, 6, 12);
    const TStanOkien okna = StanOkienBogaty();
    const std::string pierwszy = BajtyPlanu(*m, okna);
    auto m2 = std::make_unique<TModel>();
    TStanOkien okna2;
    ASSERT_TRUE(CzytajPlanZBajtow(*m2, okna2, pierwszy));
    EXPECT_EQ(BajtyPlanu(*m2, okna2), pierwszy);
}

TEST_F(PlanFile, DirectoryPointsAtFiveSectionsInOrder)
{
    const std::string b = PlikBogaty();
    // Starts at 120 so the first offset must lie past the version byte; each later offset must be
    // strictly greater than the one before.
    std::int32_t poprzedni = 120;
    for (int i = 0; i < 5; ++i) {
        const std::int32_t off = Int32Pod(b, static_cast<std::size_t>(i) * 4);
        EXPECT_GT(off, poprzedni) << i;
        poprzedni = off;
    }
    // Section 0 begins right after the version byte at 120; the directory entries past the fifth
    // are all -1.
    EXPECT_EQ(Int32Pod(b, 0), 121);
    for (int i = 5; i < kSekcjiKatalogu; ++i)
        EXPECT_EQ(Int32Pod(b, static_cast<std::size_t>(i) * 4), -1) << i;
}

TEST_F(PlanFile, SnapshotEndsWithTheCursor)
{
    const TKursorPlanu kursor{7, -3};
    const std::string plan = PlikBogaty();
    const std::string migawka = PlikBogaty(&kursor);
    // The snapshot adds exactly 8 bytes, cursor x then y, and leaves the plan bytes before them
    // untouched.
    ASSERT_EQ(migawka.size(), plan.size() + 8);
    EXPECT_EQ(migawka.substr(0, plan.size()), plan);
    EXPECT_EQ(Int32Pod(migawka, plan.size()), 7);
    EXPECT_EQ(Int32Pod(migawka, plan.size() + 4), -3);

    auto m = std::make_unique<TModel>();
    TStanOkien okna;
    TKursorPlanu odczytany;
    ASSERT_TRUE(CzytajPlanZBajtow(*m, okna, migawka, 2, &odczytany));
    EXPECT_EQ(odczytany, kursor);
    // a plan file has no cursor to read
    TKursorPlanu brak{1, 1};
    // Asking for a cursor in a plain plan file fails and leaves the caller's cursor as it was, {1,
    // 1}.
    EXPECT_FALSE(CzytajPlanZBajtow(*m, okna, plan, 2, &brak));
    EXPECT_EQ(brak, (TKursorPlanu{1, 1}));
    // and reading a plan file never asks for one
    WyczyscRejestrBledow();
    // Without a cursor request the trailing 8 bytes of a snapshot are accepted and raise no
    // message.
    EXPECT_TRUE(CzytajPlanZBajtow(*m, okna, migawka));
    EXPECT_TRUE(ZarejestrowaneBledy().empty());
}

TEST_F(PlanFile, ForeignVersionGivesMessages4And1AndKeepsThePlan)
{
    // Each byte is written at offset 120 and must be refused with message 4 then message 1; 58 and
    // 59 sit between accepted versions 57 and 60.
    for (int bajt : {0, 1, 55, 58, 59, 105, 127, 0x80, 0xE8, 0xFF}) {
        SCOPED_TRACE(bajt);
        OtwartyPlan o;
        std::string b = PlikBogaty();
        b[120] = static_cast<char>(bajt);
        WyczyscRejestrBledow();
        EXPECT_FALSE(CzytajPlanZBajtow(*o.m, o.okna, b));
        EXPECT_EQ(ZarejestrowaneBledy(), (std::vector<int>{4, 1}));
        o.SprawdzNietkniety();
    }
}

TEST_F(PlanFile, AcceptedVersionBounds)
{
    // Versions built in their old layouts by ZbudujStaryPlik; each must read with no message and
    // keep its version in Prog.Wersja.
    for (int v :
         {56, 57, 60, 61, 62, 63, 68, 69, 72, 73, 74, 75, 80, 81, 82, 83, 88, 89, 90, 91, 95, 96, 97, 98, 103, 104}) {
        SCOPED_TRACE(v);
        TStaryPlik p;
        p.Wersja = v;
        p.Okna = StanOkienBogaty();
        auto m = std::make_unique<TModel>();
        TStanOkien okna;
        WyczyscRejestrBledow();
        EXPECT_TRUE(CzytajPlanZBajtow(*m, okna, ZbudujStaryPlik(p)));
        EXPECT_TRUE(ZarejestrowaneBledy().empty());
        EXPECT_EQ(m->Prog.Wersja, v);
    }
}

TEST_F(PlanFile, EveryTruncationGivesMessage1AndKeepsThePlan)
{
    const std::string b = PlikBogaty();
    OtwartyPlan o;
    // Every prefix from 0 bytes up to one byte short must fail with message 1 alone; the streamed
    // n names the first length that breaks.
    for (std::size_t n = 0; n < b.size(); ++n) {
        WyczyscRejestrBledow();
        ASSERT_FALSE(CzytajPlanZBajtow(*o.m, o.okna, b.substr(0, n))) << n;
        ASSERT_EQ(ZarejestrowaneBledy(), std::vector<int>{1}) << n;
    }
    // One OtwartyPlan serves all the prefixes, so this also shows that no failed read left part of
    // a file in it.
    o.SprawdzNietkniety();
}

TEST_F(PlanFile, DamagedCountsAndOffsets)
{
    const std::string dobry = PlikBogaty();
    TStrumienZapisu okna;
    ZapiszBlokiOkien(okna, StanOkienBogaty());
    // The window blocks end the file, so their start is the file size minus their own written
    // length.
    const std::size_t blokiOkien = dobry.size() - okna.Dane().size();
    const std::size_t ukladDni = blokiOkien + 16 + 16;  // after the main window and Tffdni's bounds
    // Directory entry 1 is the teachers' offset, where the teacher count is read first.
    const std::size_t nauczyciele = static_cast<std::size_t>(Int32Pod(dobry, 4));

    // The reason names the part of the file and the offset of the bad value.
    struct Przypadek {
        const char* opis;
        std::size_t poz;
        std::int32_t wartosc;
        const char* czesc;
    };
    const Przypadek przypadki[] = {
        {"section offset beyond the file", 4, 0x7FFFFFFF, "section 1 (teachers)"},
        {"negative section offset", 4, -2, "section 1 (teachers)"},
        {"section offset inside the directory", 8, 10, "section 2 (student groups)"},
        {"day count beyond capacity", 121, 391, "section 0 (week)"},
        {"negative day count", 121, -1, "section 0 (week)"},
        {"teacher count beyond capacity", nauczyciele, 601, "section 1 (teachers)"},
        {"teacher count beyond the file", nauczyciele, 500, "section 1 (teachers)"},
        {"negative teacher count", nauczyciele, -7, "section 1 (teachers)"},
        {"layout font name beyond its room", ukladDni + 1, 1000, "window block 2"},
        {"layout font name negative", ukladDni + 1, -1, "window block 2"},
        {"layout font name beyond the file", ukladDni + 1, 0x7FFFFFF0, "window block 2"},
    };
    // Each case overwrites one int32 and expects message 1, reason code 1, the named part, and an
    // offset equal to where the bad value was written.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        std::string b = dobry;
        UstawInt32(b, p.poz, p.wartosc);
        OtwartyPlan o;
        WyczyscRejestrBledow();
        TPowodOdmowy powod;
        EXPECT_FALSE(CzytajPlanZBajtow(*o.m, o.okna, b, 2, nullptr, &powod));
        EXPECT_EQ(ZarejestrowaneBledy(), std::vector<int>{1});
        o.SprawdzNietkniety();
        EXPECT_EQ(powod.Kod, 1);
        EXPECT_EQ(powod.Czesc, p.czesc);
        EXPECT_EQ(powod.Przesuniecie, static_cast<std::int64_t>(p.poz)) << powod.Opis();
        EXPECT_FALSE(powod.Tekst.empty());
    }
    // a file cut inside the teacher count fails at the count, a foreign
    // version at the version byte
    TPowodOdmowy powod;
    OtwartyPlan o;
    // Only two of the count's four bytes remain, so the end of stream is reported at the count's
    // own offset.
    EXPECT_FALSE(CzytajPlanZBajtow(*o.m, o.okna, dobry.substr(0, nauczyciele + 2), 2, nullptr, &powod));
    EXPECT_EQ(powod.Opis(),
              "unexpected end of stream (section 1 (teachers), offset " + std::to_string(nauczyciele) + ")");
    std::string obca = dobry;
    // 105 is one of the version bytes refused above; the reason points at the version byte and
    // offset 120.
    obca[120] = 105;
    EXPECT_FALSE(CzytajPlanZBajtow(*o.m, o.okna, obca, 2, nullptr, &powod));
    EXPECT_EQ(powod.Czesc, "version byte");
    EXPECT_EQ(powod.Przesuniecie, 120);
    o.SprawdzNietkniety();
}

// Every long text of the window blocks holds up to its cap: at the cap it
// reads and writes back byte for byte, a byte more (or a length no file
// holds) is damage refused with message 1 and the reason, the open plan
// kept. A text over the cap in memory is written cut, so the file reads.
TEST_F(PlanFile, LongTextsOfTheWindowBlocksHoldUpToTheirCap)
{
    auto m = std::make_unique<TModel>();
    WypelnijModelBogaty(*m);
    const auto kMaks = static_cast<std::size_t>(kMaksTekstuOkna);
    for (const TTekstOkna& t : TekstyOkien()) {
        SCOPED_TRACE(t.Opis);
        // p holds the file's bytes before and after the chosen text, so p.Z(n) rebuilds the file
        // with a text of n bytes.
        const TPlikBezTekstu p = PlikBezTekstu(*m, StanOkienBogaty(), t);
        // Blok counts from zero while the reason names window blocks from 1.
        const std::string czesc = "window block " + std::to_string(t.Blok + 1);

        const std::string naGranicy = p.Z(kMaks);
        auto n = std::make_unique<TModel>();
        TStanOkien okna;
        WyczyscRejestrBledow();
        ASSERT_TRUE(CzytajPlanZBajtow(*n, okna, naGranicy));
        EXPECT_TRUE(ZarejestrowaneBledy().empty());
        // Texts without a field accessor are only checked for being read; their content and the
        // rewrite are not compared.
        if (t.Pole) {
            EXPECT_EQ(*t.Pole(okna), std::string(kMaks, 'x'));
            EXPECT_TRUE(BajtyPlanu(*n, okna) == naGranicy);
        }

        // Four refused lengths: one over the cap, 150 << 20 (157286400), INT32_MAX and -1; each
        // must point at the length field, which starts where p.Przed ends.
        for (const std::string& zly : {p.Z(kMaks + 1), p.Przed + Int32LE(150 << 20) + p.Po,
                                       p.Przed + Int32LE(INT32_MAX) + p.Po, p.Przed + Int32LE(-1) + p.Po}) {
            OtwartyPlan o;
            WyczyscRejestrBledow();
            TPowodOdmowy powod;
            EXPECT_FALSE(CzytajPlanZBajtow(*o.m, o.okna, zly, 2, nullptr, &powod));
            EXPECT_EQ(ZarejestrowaneBledy(), std::vector<int>{1});
            o.SprawdzNietkniety();
            EXPECT_EQ(powod.Czesc, czesc);
            EXPECT_EQ(powod.Przesuniecie, static_cast<std::int64_t>(p.Przed.size()));
            EXPECT_NE(powod.Tekst.find("out of range 0.." + std::to_string(kMaks)), std::string::npos) << powod.Opis();
        }

        // A text 7 bytes over the cap in memory must be written cut to kMaks, so the file still
        // reads and yields kMaks 'y's.
        if (t.Pole) {
            TStanOkien za = StanOkienBogaty();
            *t.Pole(za) = std::string(kMaks + 7, 'y');
            const std::string b = BajtyPlanu(*m, za);
            ASSERT_TRUE(CzytajPlanZBajtow(*n, okna, b));
            EXPECT_EQ(*t.Pole(okna), std::string(kMaks, 'y'));
        }
    }
}

TEST_F(PlanFile, ReadingClearsTheModifiedFlagAndKeepsTheDocument)
{
    const std::string b = PlikBogaty();
    auto m = std::make_unique<TModel>();
    TStanOkien okna;
    m->Prog.Zmieniony = true;
    m->Prog.Parametry.Plik = QStringLiteral("/tmp/x.pln");
    int krokow = 0;
    m->Prog.KrokCofania = [&] { ++krokow; };
    // Reading clears the modified flag but keeps the document's path and undo hook; calling the
    // hook once and counting 1 shows the read itself never called it.
    ASSERT_TRUE(CzytajPlanZBajtow(*m, okna, b));
    EXPECT_FALSE(m->Prog.Zmieniony);
    EXPECT_EQ(m->Prog.Parametry.Plik, QStringLiteral("/tmp/x.pln"));
    ASSERT_TRUE(m->Prog.KrokCofania);
    m->Prog.KrokCofania();
    EXPECT_EQ(krokow, 1);
}

TEST_F(PlanFile, OlderFileInheritsNothingFromTheOpenPlan)
{
    // the open plan has options a version-80 file does not carry
    OtwartyPlan o;
    o.m->Opcje.XmlTeksty[0] = "stare";
    o.m->Opcje.XmlPrzelaczniki[0] = 1;
    TStaryPlik p;
    p.Wersja = 80;
    // A version-80 file carries none of these options, so the read must reset them to a new
    // TOpcje's values instead of keeping the open plan's.
    ASSERT_TRUE(CzytajPlanZBajtow(*o.m, o.okna, ZbudujStaryPlik(p)));
    const TOpcje nowe;
    EXPECT_EQ(o.m->Opcje.XmlTeksty, nowe.XmlTeksty);
    EXPECT_EQ(o.m->Opcje.XmlPrzelaczniki, nowe.XmlPrzelaczniki);
    EXPECT_EQ(o.m->Nauczyciele.Ile(), 0);
    EXPECT_EQ(o.m->Automat.Ile(), 0);
}

TEST_F(PlanFile, FileFromDiskAndSaveThroughATemporaryFile)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    // A name with a space and a non-ASCII letter, to exercise the path conversion on both save and
    // read.
    const QString nazwa = katalog.filePath(QStringLiteral("plan ż.pln"));
    auto m = std::make_unique<TModel>();
    WypelnijModelBogaty(*m);
    const TStanOkien okna = StanOkienBogaty();
    m->Prog.Zmieniony = true;
    ASSERT_TRUE(ZapiszPlan(*m, okna, nazwa));
    // the writer reports; the planner's session clears the flag
    EXPECT_TRUE(m->Prog.Zmieniony);
    EXPECT_EQ(Czytaj(nazwa), BajtyPlanu(*m, okna));
    // Only one file remains in the folder, so the save leaves no temporary file behind.
    EXPECT_EQ(QDir(katalog.path()).entryList(QDir::Files).size(), 1);

    auto m2 = std::make_unique<TModel>();
    TStanOkien okna2;
    ASSERT_TRUE(CzytajPlan(*m2, okna2, nazwa));
    EXPECT_EQ(BajtyPlanu(*m2, okna2), Czytaj(nazwa));

    WyczyscRejestrBledow();
    // A missing file gives message 1 only, the same as a damaged one.
    EXPECT_FALSE(CzytajPlan(*m2, okna2, katalog.filePath(QStringLiteral("nie ma.pln"))));
    EXPECT_EQ(ZarejestrowaneBledy(), std::vector<int>{1});
}

TEST_F(PlanFile, SnapshotKeepsTheModifiedFlag)
{
    QTemporaryDir katalog;
    const QString nazwa = katalog.filePath(QStringLiteral("0.pln"));
    auto m = std::make_unique<TModel>();
    WypelnijModelBogaty(*m);
    TStanOkien okna = StanOkienBogaty();
    ASSERT_TRUE(ZapiszStan(*m, okna, nazwa, TKursorPlanu{3, 4}));
    EXPECT_EQ(Czytaj(nazwa).size(), BajtyPlanu(*m, okna).size() + 8);
    // WczytajStan must restore the cursor without touching the modified flag, so both flag values
    // are checked on the same model.
    for (bool zmieniony : {true, false}) {
        m->Prog.Zmieniony = zmieniony;
        TKursorPlanu k;
        ASSERT_TRUE(WczytajStan(*m, okna, nazwa, k));
        EXPECT_EQ(m->Prog.Zmieniony, zmieniony);
        EXPECT_EQ(k, (TKursorPlanu{3, 4}));
    }
}

TEST_F(PlanFile, FailedSaveGivesMessage3AndKeepsTheOldFile)
{
    QTemporaryDir katalog;
    const QString nazwa = katalog.filePath(QStringLiteral("plan.pln"));
    const std::string stary = "stary plik, nie do ruszenia";
    Zapisz(nazwa, stary);
    auto m = std::make_unique<TModel>();
    WypelnijModelBogaty(*m);
    const TStanOkien okna = StanOkienBogaty();

    // a folder that does not let us in
    QDir(katalog.path()).mkdir(QStringLiteral("ro"));
    const QString ro = katalog.filePath(QStringLiteral("ro"));
    const QString wRo = ro + QStringLiteral("/plan.pln");
    Zapisz(wRo, stary);
    QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // If the probe file can still be created, as for root, the folder blocks nothing and the
    // read-only case is skipped.
    const bool rootMozeWszystko = QFile(ro + QStringLiteral("/proba")).open(QIODevice::WriteOnly);
    if (!rootMozeWszystko) {
        m->Prog.Zmieniony = true;
        WyczyscRejestrBledow();
        EXPECT_FALSE(ZapiszPlan(*m, okna, wRo));
        EXPECT_EQ(ZarejestrowaneBledy(), std::vector<int>{3});
        EXPECT_TRUE(m->Prog.Zmieniony);
        EXPECT_EQ(Czytaj(wRo), stary);
    }
    // Write permission comes back so the rest of the test and the temporary folder's removal can
    // work in it.
    QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // a full disk: the file-size limit makes the writes fail half-way
    {
        m->Prog.Zmieniony = true;
        WyczyscRejestrBledow();
        bool wynik = true;
        // ZLimitemRozmiaru caps the size a written file may reach at 1024 bytes while the lambda
        // runs; the save must fail with message 3 and leave the old file and the modified flag as
        // they were.
        ZLimitemRozmiaru(1024, [&] { wynik = ZapiszPlan(*m, okna, nazwa); });
        EXPECT_FALSE(wynik);
        EXPECT_EQ(ZarejestrowaneBledy(), std::vector<int>{3});
        EXPECT_TRUE(m->Prog.Zmieniony);
        EXPECT_EQ(Czytaj(nazwa), stary);
    }

    // a name that is a folder, and no name at all
    for (const QString& zla : {katalog.path(), QString()}) {
        WyczyscRejestrBledow();
        EXPECT_FALSE(ZapiszPlan(*m, okna, zla));
        EXPECT_EQ(ZarejestrowaneBledy(), std::vector<int>{3});
    }
    EXPECT_EQ(Czytaj(nazwa), stary);
}

TEST_F(PlanFile, APipeADeviceOrAFolderGivesMessage1AtOnce)
{
    QTemporaryDir katalog;
    // A FIFO with no writer: opening it for reading in the usual way would block, which Zwolniona
    // reports.
    TRuraBezPisarza rura(katalog.filePath(QStringLiteral("plan.pln")));
    ASSERT_TRUE(rura.Utworzona());
    // The pipe, two endless devices and a folder must each be refused with "not a regular file"
    // before any data is read.
    for (const QString& nazwa :
         {rura.Sciezka(), QStringLiteral("/dev/zero"), QStringLiteral("/dev/urandom"), katalog.path()}) {
        SCOPED_TRACE(nazwa.toStdString());
        OtwartyPlan o;
        WyczyscRejestrBledow();
        TPowodOdmowy powod;
        bool wynik = true;
        rura.Uruchom([&] { wynik = CzytajPlan(*o.m, o.okna, nazwa, 2, nullptr, &powod); });
        EXPECT_FALSE(rura.Zwolniona()) << "the read waited for a writer";
        EXPECT_FALSE(wynik);
        EXPECT_EQ(ZarejestrowaneBledy(), std::vector<int>{1});
        EXPECT_EQ(powod.Tekst, "not a regular file");
        o.SprawdzNietkniety();
    }
}

TEST_F(PlanFile, ASaveOntoAPipeGivesMessage3AndChangesNothing)
{
    QTemporaryDir katalog;
    TRuraBezPisarza rura(katalog.filePath(QStringLiteral("plan.pln")));
    ASSERT_TRUE(rura.Utworzona());
    OtwartyPlan o;
    bool wynik = true;
    // The save must refuse the FIFO with message 3 rather than write into it or replace it.
    rura.Uruchom([&] { wynik = ZapiszPlan(*o.m, o.okna, rura.Sciezka()); });
    EXPECT_FALSE(rura.Zwolniona());
    EXPECT_FALSE(wynik);
    EXPECT_EQ(ZarejestrowaneBledy(), std::vector<int>{3});
    o.SprawdzNietkniety();
    struct stat st {};
    ASSERT_EQ(::lstat(rura.Sciezka().toUtf8().constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    // The listing includes hidden entries, so a leftover temporary file would show up here.
    EXPECT_EQ(QDir(katalog.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("plan.pln")});
}

TEST_F(PlanFile, AFileWithoutAWeekReadsTheSameAfterEveryRewrite)
{
    std::string b = PlikBogaty();
    // Directory entry 0 set to -1 removes the week section while the other sections stay where
    // they were.
    UstawInt32(b, 0, -1);  // no section 0
    std::string poprzedni;
    TDni pierwszy;
    for (int obieg = 0; obieg < 3; ++obieg) {
        SCOPED_TRACE(obieg);
        auto m = std::make_unique<TModel>();
        TStanOkien okna;
        ASSERT_TRUE(CzytajPlanZBajtow(*m, okna, b));
        // the week of a new plan, as any read leaves a week
        TDni nowy;
        nowy.Przelicz();
        EXPECT_EQ(m->Dni.IleDni(), nowy.IleDni());
        EXPECT_EQ(m->Dni.DataPoczatkowa, nowy.DataPoczatkowa);
        EXPECT_EQ(m->Dni.PierwszyWidocznyDzien, 0);
        EXPECT_EQ(m->Dni.OstatniWidocznyDzien, -1);
        if (obieg == 0)
            pierwszy = m->Dni;
        EXPECT_EQ(m->Dni.DataPoczatkowa, pierwszy.DataPoczatkowa);
        EXPECT_EQ(m->Dni.PierwszyWidocznyDzien, pierwszy.PierwszyWidocznyDzien);
        b = BajtyPlanu(*m, okna);
        // Pass 0 writes a week into a file that had none, so byte equality is checked only from
        // pass 1 on.
        if (obieg > 0)
            EXPECT_EQ(b, poprzedni);
        poprzedni = b;
    }
}

TEST_F(PlanFile, ANameWithByte0xFFOpensAndSavesUnderItsName)
{
    QTemporaryDir katalog;
    // The 0xFF byte is not valid UTF-8, so the name has to reach the file system as these exact
    // bytes rather than through a UTF-8 round trip.
    const QByteArray bajty = katalog.path().toUtf8() + "/plan\xff.pln";
    const QString nazwa = NazwaZBajtow(bajty);
    OtwartyPlan o;
    ASSERT_TRUE(ZapiszPlan(*o.m, o.okna, nazwa));
    auto m = std::make_unique<TModel>();
    TStanOkien okna;
    ASSERT_TRUE(CzytajPlan(*m, okna, nazwa));
    EXPECT_EQ(BajtyPlanu(*m, okna), o.bajty);
    ASSERT_TRUE(ZapiszPlan(*m, okna, nazwa));
    // one file, under the very bytes of its name
    EXPECT_EQ(WpisyKatalogu(katalog.path().toUtf8()), std::set<QByteArray>{"plan\xff.pln"});
    EXPECT_TRUE(ZarejestrowaneBledy().empty());
    OproznijKatalog(katalog.path().toUtf8());
}
