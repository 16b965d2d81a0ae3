#include "controls/core/celledimodel.h"
#include "controls/core/uklad.h"

#include <gtest/gtest.h>

using namespace Celledi;

namespace {

// A grid with every layout value away from its default.
void Przestaw(TCellEdiModel& g)
{
    TCzcionka f;
    f.nazwa = "Tahoma";
    f.rozmiar = 11;
    f.pogrubiona = true;
    f.kolor = 0xFF000008;  // a system colour stays as it is
    f.zestaw = 238;
    g.UstawFont(f);
    f.nazwa = "Verdana";
    f.kursywa = true;
    g.UstawFontInfo(f);
    f.nazwa = "Courier New";
    f.kolor = 0xFFFFFF;
    g.UstawFontKursor(f);
    g.UstawIlx(3);
    g.UstawIly(2);
    g.UstawDefaultSzerIo(70);
    g.UstawDefaultWysIo(21);
    g.UstawSzerIo(1, 33);
    g.UstawWysIo(1, 40);
    g.UstawSzerInfo(31);
    g.UstawDefaultJust(2);
    g.UstawDefaultJustVert(1);
    g.UstawEkstraKolorHorGrad(true);
    g.UstawEkstraKolorZmiana(12);
    g.UstawInfoKolor(0x010203);
    g.UstawKursorKolor(0x040506);
    g.UstawOczkoKolor(0x070809);
    g.UstawTurboMyszRuchKolor(0x0A0B0C);
    g.UstawTurboMyszDragKolor(0x0D0E0F);
    g.UstawTurboMyszRuch(false);
    g.UstawFixedCols(2);
    g.UstawFixedRows(2);
}

std::string Zapisz(const TCellEdiModel& g, int rok)
{
    TStrumienZapisu s;
    if (rok == 2005)
        g.zapisz2005(s, 104);
    else if (rok == 2004)
        g.zapisz2004(s);
    else
        g.zapisz2002(s);
    return s.Dane();
}

}  // namespace

TEST(Uklad, RecordOf2005HasTheDocumentedSize)
{
    TCellEdiModel g;
    TCzcionka f;
    f.nazwa = "Arial";
    g.UstawFont(f);
    g.UstawFontInfo(f);
    g.UstawFontKursor(f);
    g.UstawIlx(2);
    g.UstawIly(3);
    const std::string b = Zapisz(g, 2005);
    EXPECT_EQ(b.size(), 153u);
    EXPECT_EQ(static_cast<unsigned char>(b[0]), 104);
}

TEST(Uklad, EachGenerationRoundTripsByteIdentical)
{
    for (int rok : {2002, 2004, 2005}) {
        TCellEdiModel a;
        Przestaw(a);
        const std::string pierwszy = Zapisz(a, rok);
        TCellEdiModel b;
        TStrumienOdczytu s(pierwszy);
        if (rok == 2005)
            b.odczytaj2005(s);
        else if (rok == 2004)
            b.odczytaj2004(s);
        else
            b.odczytaj2002(s);
        EXPECT_TRUE(s.Koniec()) << rok;
        EXPECT_EQ(Zapisz(b, rok), pierwszy) << rok;
        // The sizes are applied as stored, including the info column.
        EXPECT_EQ(b.Ilx(), 3) << rok;
        EXPECT_EQ(b.SzerInfo(), 31) << rok;
        EXPECT_EQ(b.SzerIo(1), 33) << rok;
        EXPECT_EQ(b.WysIo(1), 40) << rok;
        EXPECT_EQ(b.DefaultSzerIo(), 70) << rok;
    }
}

TEST(Uklad, OlderGenerationsLeaveWhatTheyDoNotCarry)
{
    TCellEdiModel a;
    Przestaw(a);
    TCellEdiModel b;
    b.UstawTurboMyszDragKolor(0x123456);
    TStrumienOdczytu s(Zapisz(a, 2004));
    s.UstawWersje(70);
    b.odczytaj(s);
    EXPECT_EQ(b.FixedCols(), 1);
    EXPECT_EQ(b.FixedRows(), 1);
    EXPECT_EQ(b.TurboMyszDragKolor(), 0x123456u);
    EXPECT_EQ(b.FontInfo(), a.FontInfo());

    TCellEdiModel c;
    TStrumienOdczytu s2(Zapisz(a, 2002));
    s2.UstawWersje(68);
    c.odczytaj(s2);
    EXPECT_EQ(c.Font().nazwa, "Tahoma");
    EXPECT_EQ(c.Font().zestaw, TCzcionka{}.zestaw);  // no character set in a 2002 record
    EXPECT_EQ(c.FontInfo(), TCzcionka{});
    EXPECT_EQ(c.EkstraKolorZmiana(), 40);

    // A 2005 record without even its first byte changes nothing.
    TCellEdiModel d;
    TStrumienOdczytu pusty(std::string{});
    d.odczytaj(pusty);
    EXPECT_EQ(d.Ilx(), 5);
}

TEST(Uklad, DamagedRecordIsRefusedAndChangesNothing)
{
    TCellEdiModel a;
    Przestaw(a);
    const std::string dobry = Zapisz(a, 2005);
    // Offsets of the column count: version, three fonts, 4 + 1 + 6 x 4 + 1 bytes, fixed counts.
    std::size_t poz = 1;
    for (const TCzcionka* f : {&a.Font(), &a.FontInfo(), &a.FontKursor()})
        poz += 4 + f->nazwa.size() + 4 + 4 + 4 + 1;
    poz += 16 + 1 + 4 + 20 + 1 + 8;
    auto zIntem = [&](std::size_t gdzie, std::int32_t v) {
        std::string b = dobry;
        for (int i = 0; i < 4; ++i)
            b[gdzie + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
        return b;
    };
    const std::vector<std::string> zle = {
        dobry.substr(0, dobry.size() - 1),  // truncated
        zIntem(poz, -1),                    // negative count
        zIntem(poz, 1000000),               // beyond the capacity
        zIntem(poz, 1),                     // no data column
        zIntem(poz + 4, -20),               // a negative width
        zIntem(poz - 8, 4),                 // fixed columns as many as columns
        zIntem(1, 5000),                    // face name longer than the record holds
    };
    for (std::size_t i = 0; i < zle.size(); ++i) {
        TCellEdiModel b;
        TStrumienOdczytu s(zle[i]);
        EXPECT_THROW(b.odczytaj2005(s), EStrumien) << i;
        EXPECT_EQ(b.Ilx(), 5) << i;
        EXPECT_EQ(b.Font(), TCzcionka{}) << i;
    }
    // A 2002 face name has room for 42 bytes.
    TCellEdiModel c;
    TStrumienZapisu z;
    TUkladSiatki u = a.DajUklad();
    ZapiszUklad2002(z, u);
    std::string b = z.Dane();
    b[0] = 43;
    TStrumienOdczytu s(b);
    EXPECT_THROW(c.odczytaj2002(s), EStrumien);
}

// A cell grown past what a record may hold is written at the limit: the
// reader would refuse the record, and with it the plan file around it.
TEST(Uklad, OversizedCellsAreWrittenAtTheLimitAndReadBack)
{
    for (int rok : {2002, 2004, 2005}) {
        TCellEdiModel a;
        Przestaw(a);
        a.UstawSzerIo(0, UkladLimity::kMaksRozmiaru + 5000);
        a.UstawWysIo(1, 1 << 30);
        const std::string bajty = Zapisz(a, rok);
        TCellEdiModel b;
        TStrumienOdczytu s(bajty);
        if (rok == 2005)
            ASSERT_NO_THROW(b.odczytaj2005(s)) << rok;
        else if (rok == 2004)
            ASSERT_NO_THROW(b.odczytaj2004(s)) << rok;
        else
            ASSERT_NO_THROW(b.odczytaj2002(s)) << rok;
        EXPECT_EQ(b.SzerIo(0), UkladLimity::kMaksRozmiaru) << rok;
        EXPECT_EQ(b.WysIo(1), UkladLimity::kMaksRozmiaru) << rok;
        EXPECT_EQ(b.SzerIo(1), 33) << rok;
    }
}
