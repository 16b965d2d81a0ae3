// The viewer's settings file: every accepted layout read as it stands, an old
// one rewritten in the newest layout, a damaged one keeping what came before
// the damage, a version it does not read refused with message 4.
#include "blad.h"
#include "konfiguracjaprzegladarki.h"
#include "modele.h"
#include "pliki.h"
#include "siatkiokien.h"
#include "uklad.h"

#include <gtest/gtest.h>

namespace {

TRamkaOkna Ramka(int przesuniecie)
{
    TRamkaOkna r;
    r.Polozenie = {10 + przesuniecie, 20, 410 + przesuniecie, 320};
    r.Uklad = UkladPrzegladarki();
    r.Uklad.DefaultSzerIo = 70 + przesuniecie;
    r.Uklad.Szerokosci.assign(4, 55 + przesuniecie);
    r.Uklad.Wysokosci.assign(3, 30);
    r.Uklad.rok = 2005;
    return r;
}

TKonfiguracjaPrzegladarki Przykladowa()
{
    TKonfiguracjaPrzegladarki k;
    k.PlikPlanu = QStringLiteral("/home/dziekanat/plany/zima ł.pln");
    k.Menu = Ramka(0);
    k.DyspSala.Ramka = Ramka(1);
    k.DyspSala.NaWierzchu = false;  // the windows start ticked
    k.DyspOddz.Ramka = Ramka(2);
    k.DyspNaucz.Ramka = Ramka(3);
    k.PlanNaucz.Ramka = Ramka(4);
    k.PlanNaucz.Ukryj = true;
    k.PlanSal.Ramka = Ramka(5);
    k.WiecejNiePokazuj = true;
    return k;
}

// A frame as a file of version v holds it.
void Ramka(TStrumienZapisu& s, const TRamkaOkna& r, int v)
{
    ZapiszPolozenie(s, r.Polozenie);
    if (v <= 68)
        ZapiszUklad2002(s, r.Uklad);
    else if (v <= 72)
        ZapiszUklad2004(s, r.Uklad);
    else
        ZapiszUklad2005(s, r.Uklad, static_cast<std::uint8_t>(v));
}

// A settings file of version v put together byte by byte.
std::string StaryPlik(const TKonfiguracjaPrzegladarki& k, int v)
{
    TStrumienZapisu s;
    s.PiszBajt(static_cast<std::uint8_t>(v));
    const QByteArray nazwa = BajtyNazwy(k.PlikPlanu);
    ZapiszNapis(s, nazwa.toStdString());
    Ramka(s, k.Menu, v);
    for (const TOknoNaWierzchu* o : {&k.DyspSala, &k.DyspOddz, &k.DyspNaucz}) {
        Ramka(s, o->Ramka, v);
        if (v >= 83)
            s.PiszBool(o->NaWierzchu);
    }
    for (const TStanArkusza* a : {&k.PlanNaucz, &k.PlanSal}) {
        if (a == &k.PlanSal && v <= kWersjaBezPlanuSal)
            continue;
        Ramka(s, a->Ramka, v);
        if (v >= 91) {
            s.PiszBool(a->Ukryj);
            for (int i = 0; i < 10; ++i)
                s.PiszBajt(0);
        }
    }
    if (v <= kOstatniaZeStarymHtml) {
        ZapiszPolozenie(s, {1, 2, 3, 4});
        for (int i = 0; i < 3; ++i)
            s.Pisz(KomponentPrzykladowy(i).data(), KomponentPrzykladowy(i).size());
        for (int i = 0; i < 3 * 4 + 2; ++i)
            s.PiszBajt(0x55);
    }
    s.PiszBool(k.WiecejNiePokazuj);
    return s.Dane();
}

// Whether a record read equals what was written, as far as a file of that
// version carries it.
void PorownajRamke(const TRamkaOkna& odczytana, const TRamkaOkna& zapisana)
{
    EXPECT_EQ(odczytana.Polozenie, zapisana.Polozenie);
    EXPECT_EQ(odczytana.Uklad.Szerokosci, zapisana.Uklad.Szerokosci);
    EXPECT_EQ(odczytana.Uklad.Wysokosci, zapisana.Uklad.Wysokosci);
    EXPECT_EQ(odczytana.Uklad.DefaultSzerIo, zapisana.Uklad.DefaultSzerIo);
}

} // namespace

TEST(KonfiguracjaPrzegladarki, EveryAcceptedLayoutReadsAndIsRewrittenNewest)
{
    const TKonfiguracjaPrzegladarki zrodlo = Przykladowa();
    for (int v : {60, 68, 70, 74, 75, 80, 81, 83, 91, 104}) {
        SCOPED_TRACE(v);
        TKonfiguracjaPrzegladarki k;
        WyczyscRejestrBledow();
        ASSERT_TRUE(CzytajKonfiguracjePrzegladarki(StaryPlik(zrodlo, v), k));
        EXPECT_TRUE(ZarejestrowaneBledy().empty());
        EXPECT_EQ(k.Wersja, v);
        EXPECT_EQ(k.PlikPlanu, zrodlo.PlikPlanu);
        PorownajRamke(k.Menu, zrodlo.Menu);
        PorownajRamke(k.DyspSala.Ramka, zrodlo.DyspSala.Ramka);
        PorownajRamke(k.PlanNaucz.Ramka, zrodlo.PlanNaucz.Ramka);
        EXPECT_EQ(k.DyspSala.NaWierzchu, v < 83) << "read from 83 on, else as the window starts";
        EXPECT_EQ(k.PlanNaucz.Ukryj, v >= 91);
        EXPECT_EQ(k.PlanSalOdczytany, v > kWersjaBezPlanuSal);
        EXPECT_TRUE(k.IntroOdczytane);
        EXPECT_TRUE(k.WiecejNiePokazuj) << "the guide's byte is found after the old HTML block too";

        // written again: the newest layout, without the old HTML block
        const std::string nowy = BajtyKonfiguracjiPrzegladarki(k, v);
        ASSERT_EQ(static_cast<unsigned char>(nowy[0]), kWersjaKonfiguracjiPrzegladarki);
        TKonfiguracjaPrzegladarki ponownie;
        ASSERT_TRUE(CzytajKonfiguracjePrzegladarki(nowy, ponownie));
        EXPECT_EQ(ponownie.Menu.Uklad.wersja, v) << "the main grid's record carries the plan's version byte";
        PorownajRamke(ponownie.DyspNaucz.Ramka, zrodlo.DyspNaucz.Ramka);
        EXPECT_EQ(ponownie.PlanSalOdczytany, true);
        EXPECT_TRUE(ponownie.WiecejNiePokazuj);
        EXPECT_EQ(BajtyKonfiguracjiPrzegladarki(ponownie, v), nowy);
    }
}

TEST(KonfiguracjaPrzegladarki, RoundTripKeepsEveryField)
{
    const TKonfiguracjaPrzegladarki k = Przykladowa();
    TKonfiguracjaPrzegladarki o;
    ASSERT_TRUE(CzytajKonfiguracjePrzegladarki(BajtyKonfiguracjiPrzegladarki(k, 104), o));
    EXPECT_EQ(o.PlikPlanu, k.PlikPlanu);
    EXPECT_EQ(o.Menu, k.Menu);
    EXPECT_EQ(o.DyspSala.Ramka, k.DyspSala.Ramka);
    EXPECT_EQ(o.DyspSala.NaWierzchu, k.DyspSala.NaWierzchu);
    EXPECT_EQ(o.DyspOddz.Ramka, k.DyspOddz.Ramka);
    EXPECT_EQ(o.DyspNaucz.Ramka, k.DyspNaucz.Ramka);
    EXPECT_EQ(o.PlanNaucz.Ramka, k.PlanNaucz.Ramka);
    EXPECT_EQ(o.PlanNaucz.Ukryj, k.PlanNaucz.Ukryj);
    EXPECT_EQ(o.PlanSal.Ramka, k.PlanSal.Ramka);
    EXPECT_EQ(o.WiecejNiePokazuj, k.WiecejNiePokazuj);
}

TEST(KonfiguracjaPrzegladarki, FileNamesAsTheirBytes)
{
    TKonfiguracjaPrzegladarki k = Przykladowa();
    // bytes that are no UTF-8 come back as they were
    k.PlikPlanu = NazwaZBajtow(QByteArray("/tmp/plan-\xE6\xF3.pln"));
    TKonfiguracjaPrzegladarki o;
    ASSERT_TRUE(CzytajKonfiguracjePrzegladarki(BajtyKonfiguracjiPrzegladarki(k, 104), o));
    EXPECT_EQ(BajtyNazwy(o.PlikPlanu), QByteArray("/tmp/plan-\xE6\xF3.pln"));

    // a name longer than the short string holds is not stored cut
    k.PlikPlanu = QStringLiteral("/") + QString(300, QLatin1Char('a'));
    ASSERT_TRUE(CzytajKonfiguracjePrzegladarki(BajtyKonfiguracjiPrzegladarki(k, 104), o));
    EXPECT_TRUE(o.PlikPlanu.isEmpty());
    k.PlikPlanu = QStringLiteral("/") + QString(254, QLatin1Char('a'));
    ASSERT_TRUE(CzytajKonfiguracjePrzegladarki(BajtyKonfiguracjiPrzegladarki(k, 104), o));
    EXPECT_EQ(o.PlikPlanu, k.PlikPlanu);
}

TEST(KonfiguracjaPrzegladarki, VersionsOutsideTheRangeShowMessage4)
{
    for (int v : {0, 59, 105, 255}) {
        SCOPED_TRACE(v);
        std::string b = BajtyKonfiguracjiPrzegladarki(Przykladowa(), 104);
        b[0] = static_cast<char>(v);
        TKonfiguracjaPrzegladarki k;
        WyczyscRejestrBledow();
        EXPECT_FALSE(CzytajKonfiguracjePrzegladarki(b, k));
        EXPECT_EQ(ZarejestrowaneBledy(), std::vector<int>{4});
        EXPECT_FALSE(k.WersjaOdczytana);
        EXPECT_FALSE(k.PlikOdczytany);
    }
}

// A file cut anywhere: no message, the blocks before the cut are taken whole
// and in file order, nothing after it.
TEST(KonfiguracjaPrzegladarki, EveryTruncationKeepsWhatCameBefore)
{
    const TKonfiguracjaPrzegladarki zrodlo = Przykladowa();
    for (int v : {80, 104}) {
        const std::string b = StaryPlik(zrodlo, v);
        for (std::size_t n = 1; n < b.size(); ++n) {
            SCOPED_TRACE(n);
            TKonfiguracjaPrzegladarki k;
            WyczyscRejestrBledow();
            const bool ok = CzytajKonfiguracjePrzegladarki(b.substr(0, n), k);
            ASSERT_TRUE(ZarejestrowaneBledy().empty());
            // only the guide's byte may be missing from a file that reads
            ASSERT_EQ(ok, n == b.size() - 1);
            const bool flagi[] = {k.PlikOdczytany, k.MenuOdczytane, k.DyspSalaOdczytana, k.DyspOddzOdczytana,
                                  k.DyspNauczOdczytana, k.PlanNauczOdczytany, k.PlanSalOdczytany};
            for (std::size_t i = 1; i < std::size(flagi); ++i)
                ASSERT_TRUE(!flagi[i] || flagi[i - 1]) << i;
            // a record the cut left short is taken as nothing: bounds as
            // they were, no grid record (which no window applies)
            if (k.MenuOdczytane)
                ASSERT_TRUE(k.Menu.Polozenie == zrodlo.Menu.Polozenie || k.Menu.Polozenie == TPolozenie{});
            if (k.PlanNauczOdczytany && k.PlanNaucz.Ramka.Uklad.rok != 0)
                ASSERT_EQ(k.PlanNaucz.Ramka.Uklad.Szerokosci, zrodlo.PlanNaucz.Ramka.Uklad.Szerokosci);
            ASSERT_FALSE(k.IntroOdczytane);
        }
    }
}
