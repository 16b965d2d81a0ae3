// The viewer's settings file: every accepted layout read as it stands, an old
// one rewritten in the newest layout, a damaged one keeping what came before
// the damage, a version it does not read refused with message 4.
#include "controls/core/uklad.h"
#include "model/blad.h"
#include "model/pliki.h"
#include "plan/siatkiokien.h"
#include "tests/support/modele.h"
#include "viewer/core/konfiguracjaprzegladarki.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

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

// Where each record of a settings file ends: the version byte, the name, then
// for the six windows in file order (main window, three availability
// windows, two sheets) the bounds, the grid layout and the window's own
// fields; npos for what the version has not.
struct TGranice {
    static constexpr std::size_t kBrak = std::string::npos;
    std::size_t wersja = kBrak, nazwa = kBrak;
    std::array<std::size_t, 6> polozenie, uklad, pola;
    std::size_t intro = kBrak;
    TGranice()
    {
        polozenie.fill(kBrak);
        uklad.fill(kBrak);
        pola.fill(kBrak);
    }
};

// A settings file of version v put together byte by byte.
std::string StaryPlik(const TKonfiguracjaPrzegladarki& k, int v, TGranice* granice = nullptr)
{
    TGranice g;
    TStrumienZapisu s;
    auto koniec = [&s] { return s.Dane().size(); };
    s.PiszBajt(static_cast<std::uint8_t>(v));
    g.wersja = koniec();
    const QByteArray nazwa = BajtyNazwy(k.PlikPlanu);
    ZapiszNapis(s, nazwa.toStdString());
    g.nazwa = koniec();
    auto ramka = [&](const TRamkaOkna& r, std::size_t okno) {
        ZapiszPolozenie(s, r.Polozenie);
        g.polozenie[okno] = koniec();
        if (v <= 68)
            ZapiszUklad2002(s, r.Uklad);
        else if (v <= 72)
            ZapiszUklad2004(s, r.Uklad);
        else
            ZapiszUklad2005(s, r.Uklad, static_cast<std::uint8_t>(v));
        g.uklad[okno] = koniec();
    };
    ramka(k.Menu, 0);
    std::size_t okno = 1;
    for (const TOknoNaWierzchu* o : {&k.DyspSala, &k.DyspOddz, &k.DyspNaucz}) {
        ramka(o->Ramka, okno);
        if (v >= 83) {
            s.PiszBool(o->NaWierzchu);
            g.pola[okno] = koniec();
        }
        ++okno;
    }
    for (const TStanArkusza* a : {&k.PlanNaucz, &k.PlanSal}) {
        if (a == &k.PlanSal && v <= kWersjaBezPlanuSal)
            continue;
        ramka(a->Ramka, okno);
        if (v >= 91) {
            s.PiszBool(a->Ukryj);
            g.pola[okno] = koniec();
            for (int i = 0; i < 10; ++i)
                s.PiszBajt(0);
        }
        ++okno;
    }
    if (v <= kOstatniaZeStarymHtml) {
        ZapiszPolozenie(s, {1, 2, 3, 4});
        for (int i = 0; i < 3; ++i)
            s.Pisz(KomponentPrzykladowy(i).data(), KomponentPrzykladowy(i).size());
        for (int i = 0; i < 3 * 4 + 2; ++i)
            s.PiszBajt(0x55);
    }
    s.PiszBool(k.WiecejNiePokazuj);
    g.intro = koniec();
    if (granice)
        *granice = g;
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

}  // namespace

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

// A file cut at every offset: no message, and each record that ends before
// the cut is taken as written, none after it: a window's block counts from
// its whole bounds record on, its grid layout only when whole (no record
// otherwise, which no window applies), its own fields once read.
TEST(KonfiguracjaPrzegladarki, EveryTruncationKeepsEveryRecordBeforeTheCut)
{
    TKonfiguracjaPrzegladarki zrodlo = Przykladowa();
    zrodlo.DyspOddz.NaWierzchu = false;
    for (int v : {70, 80, 91, 104}) {
        SCOPED_TRACE(v);
        TGranice g;
        const std::string b = StaryPlik(zrodlo, v, &g);
        for (std::size_t n = 0; n <= b.size(); ++n) {
            SCOPED_TRACE(n);
            TKonfiguracjaPrzegladarki k;
            WyczyscRejestrBledow();
            const bool ok = CzytajKonfiguracjePrzegladarki(b.substr(0, n), k);
            ASSERT_TRUE(ZarejestrowaneBledy().empty());
            // only the guide's byte may be missing from a file that reads
            ASSERT_EQ(ok, n >= b.size() - 1);
            auto przed = [n](std::size_t koniec) { return koniec != TGranice::kBrak && koniec <= n; };

            ASSERT_EQ(k.WersjaOdczytana, przed(g.wersja));
            ASSERT_EQ(k.PlikOdczytany, przed(g.nazwa));
            ASSERT_EQ(k.PlikPlanu, przed(g.nazwa) ? zrodlo.PlikPlanu : QString());

            const TRamkaOkna* odczytane[] = {
                &k.Menu,         &k.DyspSala.Ramka, &k.DyspOddz.Ramka, &k.DyspNaucz.Ramka, &k.PlanNaucz.Ramka,
                &k.PlanSal.Ramka};
            const TRamkaOkna* zapisane[] = {&zrodlo.Menu,
                                            &zrodlo.DyspSala.Ramka,
                                            &zrodlo.DyspOddz.Ramka,
                                            &zrodlo.DyspNaucz.Ramka,
                                            &zrodlo.PlanNaucz.Ramka,
                                            &zrodlo.PlanSal.Ramka};
            const bool bloki[] = {k.MenuOdczytane,      k.DyspSalaOdczytana,  k.DyspOddzOdczytana,
                                  k.DyspNauczOdczytana, k.PlanNauczOdczytany, k.PlanSalOdczytany};
            const TKonfiguracjaPrzegladarki poczatkowa;
            const TRamkaOkna* nietkniete[] = {&poczatkowa.Menu,
                                              &poczatkowa.DyspSala.Ramka,
                                              &poczatkowa.DyspOddz.Ramka,
                                              &poczatkowa.DyspNaucz.Ramka,
                                              &poczatkowa.PlanNaucz.Ramka,
                                              &poczatkowa.PlanSal.Ramka};
            for (std::size_t o = 0; o < 6; ++o) {
                SCOPED_TRACE(o);
                ASSERT_EQ(bloki[o], przed(g.polozenie[o]));
                ASSERT_EQ(odczytane[o]->Polozenie,
                          przed(g.polozenie[o]) ? zapisane[o]->Polozenie : nietkniete[o]->Polozenie);
                if (przed(g.uklad[o])) {
                    ASSERT_NE(odczytane[o]->Uklad.rok, 0);
                    PorownajRamke(*odczytane[o], *zapisane[o]);
                } else {
                    ASSERT_EQ(odczytane[o]->Uklad.rok, 0);
                    ASSERT_EQ(odczytane[o]->Uklad.Szerokosci, nietkniete[o]->Uklad.Szerokosci);
                }
            }
            const TOknoNaWierzchu* dysp[] = {&k.DyspSala, &k.DyspOddz, &k.DyspNaucz};
            const TOknoNaWierzchu* dyspZ[] = {&zrodlo.DyspSala, &zrodlo.DyspOddz, &zrodlo.DyspNaucz};
            for (std::size_t o = 0; o < 3; ++o) {
                ASSERT_EQ(dysp[o]->NaWierzchuOdczytane, przed(g.pola[o + 1])) << o;
                // a byte not read leaves the box as the window starts: ticked
                ASSERT_EQ(dysp[o]->NaWierzchu, przed(g.pola[o + 1]) ? dyspZ[o]->NaWierzchu : true) << o;
            }
            ASSERT_EQ(k.PlanNaucz.UkryjOdczytane, przed(g.pola[4]));
            ASSERT_EQ(k.PlanNaucz.Ukryj, przed(g.pola[4]) && zrodlo.PlanNaucz.Ukryj);
            ASSERT_EQ(k.PlanSal.UkryjOdczytane, przed(g.pola[5]));
            ASSERT_EQ(k.IntroOdczytane, przed(g.intro));
            ASSERT_EQ(k.WiecejNiePokazuj, przed(g.intro) && zrodlo.WiecejNiePokazuj);
        }
    }
}
