// Constraints from another plan: reading the other plan with its own
// version, the period both plans cover, the pairing of days and hours, the
// bans "Start" sets from each box, and failed reads.

#include "model/blad.h"
#include "plan/ograniczenia.h"
#include "plan/plik.h"
#include "plan/zapis/zapisplanu.h"
#include "tests/plan/uczelnia.h"
#include "tests/support/modele.h"
#include "tests/support/zasoby_wspolne.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <set>
#include <tuple>
#include <vector>

namespace {

// 2023-12-25, the Monday a week before the open plan's first day.
constexpr double kTydzienWczesniej = TUczelnia::kPoniedzialek - 7;
constexpr double k1Stycznia = TUczelnia::kPoniedzialek;
constexpr double k2Stycznia = k1Stycznia + 1;
constexpr double k3Stycznia = k1Stycznia + 2;

// A ban in a model: kind (0 teacher, 1 group's subjects, 2 group's rooms,
// 3 room), resource, slot.
using TZakaz = std::tuple<int, int, int>;

std::set<TZakaz> Zakazy(const TModel& m)
{
    std::set<TZakaz> z;
    auto tabela = [&z](int rodzaj, int i, const TDysp& d) {
        for (int x = 0; x < d.Ile(); ++x)
            if (d.Znacznik(x))
                z.insert({rodzaj, i, x});
    };
    for (int i = 0; i < m.Nauczyciele.Ile(); ++i)
        tabela(0, i, m.Nauczyciele[i].Dysp);
    for (int i = 0; i < m.Oddzialy.Ile(); ++i) {
        tabela(1, i, m.Oddzialy[i].Przedmioty);
        tabela(2, i, m.Oddzialy[i].Sale);
    }
    for (int i = 0; i < m.Sale.Ile(); ++i)
        tabela(3, i, m.Sale[i].Dysp);
    return z;
}

std::string BajtyOpcji(const TOpcje& o)
{
    TStrumienZapisu s;
    o.Zapisz(s);
    return s.Dane();
}

// The open plan: five days of four hours from Monday 1 January, twelve
// teachers, two groups, two rooms, and a lesson of its own.
struct TBiezacy : TUczelnia {
    TBiezacy() : TUczelnia({4, 4, 4, 4, 4}, 12, 2, 2)
    {
        m.Nauczyciele[0].Dysp.DodajWpis(Slot(0, 3), 1);
        m.Prog.Wersja = 77;
    }
};

// The other plan: ten days from 25 December, so that 1 to 3 January are its
// days 7 to 9, with 6, 3 and 5 hours; ten teachers, two groups, two rooms.
struct TInny : TUczelnia {
    TInny() : TUczelnia({2, 2, 2, 2, 2, 2, 2, 6, 3, 5}, 10, 2, 2, 0, kTydzienWczesniej)
    {
        TDysp& t0 = m.Nauczyciele[0].Dysp;
        t0.DodajWpis(Slot(7, 3), 0);  // 1 January, hour 3
        t0.DodajWpis(Slot(7, 5), 0);  // hour 5: the open plan's day has four
        t0.DodajWpis(Slot(6, 0), 0);  // 31 December: outside the open plan
        t0.UstawZnacznik(Slot(8, 0), 1);
        m.Nauczyciele[0].Retusz.Ustaw("zebranie", 0x00FF0000, static_cast<unsigned>(Slot(9, 1)));
        m.Nauczyciele[9].Dysp.UstawZnacznik(Slot(7, 0), 1);

        m.Oddzialy[0].Przedmioty.UstawZnacznik(Slot(9, 0), 1);
        m.Oddzialy[0].Sale.UstawZnacznik(Slot(9, 1), 1);
        m.Oddzialy[0].Przedmioty.DodajWpis(Slot(7, 1), 0);
        m.Oddzialy[0].Sale.DodajWpis(Slot(7, 1), 1);
        m.Oddzialy[1].Retusz.Ustaw("wycieczka", 0x000000FF, static_cast<unsigned>(Slot(8, 2)));

        m.Sale[1].Dysp.DodajWpis(Slot(9, 3), 0);
        m.Sale[0].Dysp.UstawZnacznik(Slot(8, 1), 1);
        m.Sale[0].Retusz.Ustaw("remont", 0x00B6B9CD, static_cast<unsigned>(Slot(7, 2)));
    }
};

// Slot of (day, hour) in the open plan's week.
int B(int dzien, int godzina) { return dzien * 4 + godzina; }

// What each box alone bans in the open plan.
const std::vector<std::pair<int, std::set<TZakaz>>>& ZakazyPol()
{
    static const std::vector<std::pair<int, std::set<TZakaz>>> z = {
        {kOgrNZakaz, {{0, 0, B(1, 0)}, {0, 9, B(0, 0)}}},
        {kOgrNWpis, {{0, 0, B(0, 3)}}},
        {kOgrNRet, {{0, 0, B(2, 1)}}},
        {kOgrOZakaz, {{1, 0, B(2, 0)}, {2, 0, B(2, 1)}}},
        {kOgrOWpis, {{1, 0, B(0, 1)}}},
        {kOgrORet, {{1, 1, B(1, 2)}, {2, 1, B(1, 2)}}},
        {kOgrSZakaz, {{3, 0, B(1, 1)}}},
        {kOgrSWpis, {{3, 1, B(2, 3)}}},
        {kOgrSRet, {{3, 0, B(0, 2)}}},
    };
    return z;
}

TWyborOgraniczen Okres(double od, double doDnia)
{
    TWyborOgraniczen w;
    w.OdDnia = od;
    w.DoDnia = doDnia;
    return w;
}

class Ograniczenia : public ::testing::Test {
protected:
    void SetUp() override { WyczyscRejestrBledow(); }

    std::string PlikInny() { return BajtyPlanu(inny.m, TStanOkien{}); }

    TBiezacy biezacy;
    TInny inny;
};

}  // namespace

TEST_F(Ograniczenia, TheOverlapOfBothPlansIsOffered)
{
    TNalozenieOgraniczen n;
    EXPECT_FALSE(n.StartDostepny());
    ASSERT_TRUE(n.OdczytajZBajtow(PlikInny(), biezacy.m.Dni));
    EXPECT_TRUE(ZarejestrowaneBledy().empty());
    EXPECT_TRUE(n.StartDostepny());
    EXPECT_EQ(n.ZakresOd(), k1Stycznia);
    EXPECT_EQ(n.ZakresDo(), k3Stycznia);
    EXPECT_EQ(n.DrugiPlan().Nauczyciele.Ile(), 10);
    EXPECT_EQ(n.DrugiPlan().Wersja, kNajnowszaWersja);
    EXPECT_FALSE(n.Uruchomiono());
}

// 1 January has six hours there and four here, 2 January three and four:
// only the hours both days have are paired.
TEST_F(Ograniczenia, DaysPairByDateAndHoursUpToTheShorterDay)
{
    TIntWektor zrodla, cele;
    ParujMomenty(inny.m.Dni, biezacy.m.Dni, k1Stycznia, k3Stycznia, zrodla, cele);
    std::vector<std::pair<int, int>> pary;
    for (std::size_t i = 0; i < zrodla.size(); ++i)
        pary.emplace_back(zrodla[i], cele[i]);
    std::vector<std::pair<int, int>> oczekiwane;
    const int godzin[3] = {4, 3, 4};
    for (int d = 0; d < 3; ++d)
        for (int g = 0; g < godzin[d]; ++g)
            oczekiwane.emplace_back(inny.Slot(7 + d, g), B(d, g));
    EXPECT_EQ(pary, oczekiwane);

    // a period beyond the other week pairs nothing more
    ParujMomenty(inny.m.Dni, biezacy.m.Dni, k1Stycznia - 400, k3Stycznia + 400, zrodla, cele);
    EXPECT_EQ(zrodla.size(), oczekiwane.size());
}

// Each box on its own, then all nine: the bans set are exactly those of the
// ticked boxes; teachers 10 and 11, beyond the other plan's ten, get none;
// the open plan's own entries stay.
TEST_F(Ograniczenia, EachBoxBansWhatItNames)
{
    const std::set<TZakaz> przed = Zakazy(biezacy.m);
    std::set<TZakaz> wszystkie = przed;
    for (const auto& [pole, zakazy] : ZakazyPol()) {
        SCOPED_TRACE(OpisPolaOgraniczen(pole).Nazwa);
        TBiezacy b;
        TNalozenieOgraniczen n;
        ASSERT_TRUE(n.OdczytajZBajtow(PlikInny(), b.m.Dni));
        TWyborOgraniczen w = Okres(k1Stycznia, k3Stycznia);
        w.Zaznaczone.fill(false);
        w.Zaznaczone[static_cast<std::size_t>(pole)] = true;
        ASSERT_TRUE(n.Naloz(b.m, w));
        std::set<TZakaz> oczekiwane = przed;
        oczekiwane.insert(zakazy.begin(), zakazy.end());
        EXPECT_EQ(Zakazy(b.m), oczekiwane);
        wszystkie.insert(zakazy.begin(), zakazy.end());
    }

    TNalozenieOgraniczen n;
    ASSERT_TRUE(n.OdczytajZBajtow(PlikInny(), biezacy.m.Dni));
    biezacy.m.Prog.Zmieniony = false;
    ASSERT_TRUE(n.Naloz(biezacy.m, Okres(k1Stycznia, k3Stycznia)));
    EXPECT_EQ(Zakazy(biezacy.m), wszystkie);
    for (int t : {10, 11})
        EXPECT_EQ(biezacy.m.Nauczyciele[t].Dysp.IleZablokowanych(), 0);
    EXPECT_EQ(biezacy.m.Nauczyciele[0].Dysp.Wpis(B(0, 3), 0), 1);
    EXPECT_FALSE(biezacy.m.Prog.Zmieniony);  // the window marks the plan
    EXPECT_TRUE(n.Uruchomiono());
    EXPECT_EQ(biezacy.m.Prog.Wersja, 77);
}

// A retouch stored with an empty text (files keep one as they found it) is
// no retouch: under its box it bans nothing, while a retouch with text in
// the same map still bans its slot. Teacher 2, group 0 and room 1 of the
// other plan hold an empty one on 1 January, hour 0, and one with text on
// 2 January, hour 0.
TEST_F(Ograniczenia, OnlyARetouchWithTextBans)
{
    const std::string bajty = zasoby::TBajty()
                                  .i32(2)
                                  .i32(inny.Slot(7, 0))
                                  .str("")
                                  .i32(0x00FF0000)
                                  .i32(inny.Slot(8, 0))
                                  .str("egzamin")
                                  .i32(0x00FF0000)
                                  .b;
    TNewRetusz mapa;
    auto s = zasoby::Odczyt(bajty);
    mapa.Odczytaj(s, kPlikPlanisty);
    ASSERT_EQ(mapa.Ile(), 2);
    inny.m.Nauczyciele[2].Retusz = mapa;
    inny.m.Oddzialy[0].Retusz = mapa;
    inny.m.Sale[1].Retusz = mapa;

    struct Przypadek {
        int pole;
        std::set<TZakaz> zTekstem;  // banned on 2 January by the retouch with text
    };
    const Przypadek przypadki[] = {
        {kOgrNRet, {{0, 2, B(1, 0)}}},
        {kOgrORet, {{1, 0, B(1, 0)}, {2, 0, B(1, 0)}}},
        {kOgrSRet, {{3, 1, B(1, 0)}}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(OpisPolaOgraniczen(p.pole).Nazwa);
        TBiezacy b;
        TNalozenieOgraniczen n;
        ASSERT_TRUE(n.OdczytajZBajtow(PlikInny(), b.m.Dni));
        ASSERT_EQ(n.DrugiPlan().Nauczyciele[2].Retusz.Ile(), 2);  // the empty one was read
        TWyborOgraniczen w = Okres(k1Stycznia, k3Stycznia);
        w.Zaznaczone.fill(false);
        w.Zaznaczone[static_cast<std::size_t>(p.pole)] = true;
        std::set<TZakaz> oczekiwane = Zakazy(b.m);
        for (const auto& [pole, zakazy] : ZakazyPol())
            if (pole == p.pole)
                oczekiwane.insert(zakazy.begin(), zakazy.end());
        oczekiwane.insert(p.zTekstem.begin(), p.zTekstem.end());
        ASSERT_TRUE(n.Naloz(b.m, w));
        EXPECT_EQ(Zakazy(b.m), oczekiwane);
    }
}

TEST_F(Ograniczenia, StartTwiceGivesTheSameBytesAsOnce)
{
    TNalozenieOgraniczen n;
    ASSERT_TRUE(n.OdczytajZBajtow(PlikInny(), biezacy.m.Dni));
    ASSERT_TRUE(n.Naloz(biezacy.m, Okres(k1Stycznia, k3Stycznia)));
    const std::string raz = BajtyPlanu(biezacy.m, TStanOkien{});
    ASSERT_TRUE(n.Naloz(biezacy.m, Okres(k1Stycznia, k3Stycznia)));
    EXPECT_TRUE(BajtyPlanu(biezacy.m, TStanOkien{}) == raz);
}

TEST_F(Ograniczenia, ANarrowerPeriodBansOnlyItsDays)
{
    TNalozenieOgraniczen n;
    ASSERT_TRUE(n.OdczytajZBajtow(PlikInny(), biezacy.m.Dni));
    const std::set<TZakaz> przed = Zakazy(biezacy.m);
    ASSERT_TRUE(n.Naloz(biezacy.m, Okres(k2Stycznia, k2Stycznia)));
    std::set<TZakaz> oczekiwane = przed;
    for (const auto& [pole, zakazy] : ZakazyPol())
        for (const TZakaz& z : zakazy)
            if (std::get<2>(z) / 4 == 1)
                oczekiwane.insert(z);
    EXPECT_EQ(Zakazy(biezacy.m), oczekiwane);
    EXPECT_EQ(oczekiwane.size(), przed.size() + 4);
}

// Plans that share no dated day leave "Start" disabled, and it does nothing.
TEST_F(Ograniczenia, NoCommonDaysNoStart)
{
    struct Przypadek {
        const char* opis;
        double poczatekInnego;
        bool datyInnego;
        bool datyBiezacego;
    };
    const Przypadek przypadki[] = {
        {"the other plan ends before", kTydzienWczesniej - 14, true, true},
        {"the other plan starts after", k1Stycznia + 7, true, true},
        {"the other plan shows no dates", kTydzienWczesniej, false, true},
        {"the open plan shows no dates", kTydzienWczesniej, true, false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TInny i;
        i.m.Dni.DataPoczatkowa = p.poczatekInnego;
        i.m.Dni.DatyWlaczone = p.datyInnego;
        i.m.Dni.Przelicz();
        TBiezacy b;
        b.m.Dni.DatyWlaczone = p.datyBiezacego;
        TNalozenieOgraniczen n;
        EXPECT_TRUE(n.OdczytajZBajtow(BajtyPlanu(i.m, TStanOkien{}), b.m.Dni));
        EXPECT_FALSE(n.StartDostepny());
        const std::string przed = BajtyPlanu(b.m, TStanOkien{});
        b.m.Prog.Zmieniony = false;
        EXPECT_FALSE(n.Naloz(b.m, Okres(kTydzienWczesniej - 30, k1Stycznia + 30)));
        EXPECT_TRUE(BajtyPlanu(b.m, TStanOkien{}) == przed);
        EXPECT_FALSE(b.m.Prog.Zmieniony);
        EXPECT_FALSE(n.Uruchomiono());
    }
}

// A read that fails shows its messages, keeps nothing of the file and
// disables "Start" even after an earlier file enabled it; the open plan is
// not touched.
TEST_F(Ograniczenia, AFailedReadDisablesStart)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    std::string wersja58 = PlikInny();
    wersja58[kDlugoscKatalogu] = 58;
    std::string uciety = PlikInny();
    uciety.resize(kDlugoscKatalogu + 200);  // inside the teachers
    const QString dane = QStringLiteral(TABULON_TEST_DATA "/plan/");

    struct Przypadek {
        const char* opis;
        std::string bajty;  // written to a file unless empty
        QString plik;       // else this file
        std::vector<int> komunikaty;
    };
    const Przypadek przypadki[] = {
        {"version 58", wersja58, {}, {4, 1}},
        {"version 57, which the plan reader takes", {}, dane + QStringLiteral("wersja057.pln"), {4, 1}},
        {"version 105", {}, dane + QStringLiteral("zle/wersja105.pln"), {4, 1}},
        {"a cut file", uciety, {}, {1}},
        {"a missing file", {}, katalog.filePath(QStringLiteral("brak.pln")), {1}},
        {"a folder", {}, katalog.path(), {1}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QString plik = p.plik;
        if (!p.bajty.empty()) {
            plik = katalog.filePath(QStringLiteral("inny.pln"));
            QFile f(plik);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(p.bajty.data(), static_cast<qint64>(p.bajty.size()));
        }
        TNalozenieOgraniczen n;
        ASSERT_TRUE(n.OdczytajZBajtow(PlikInny(), biezacy.m.Dni));
        ASSERT_TRUE(n.StartDostepny());
        const std::string przed = BajtyPlanu(biezacy.m, TStanOkien{});
        WyczyscRejestrBledow();

        EXPECT_FALSE(n.Odczytaj(plik, biezacy.m.Dni));
        EXPECT_EQ(ZarejestrowaneBledy(), p.komunikaty);
        EXPECT_FALSE(n.StartDostepny());
        EXPECT_EQ(n.DrugiPlan().Nauczyciele.Ile(), 0);
        EXPECT_EQ(n.DrugiPlan().Dni.IleMomentow, 0);
        EXPECT_FALSE(n.Naloz(biezacy.m, Okres(k1Stycznia, k3Stycznia)));
        EXPECT_TRUE(BajtyPlanu(biezacy.m, TStanOkien{}) == przed);
    }
}

// An older file is read in its own layout; the open plan keeps its version
// byte, options and window states.
TEST_F(Ograniczenia, AnOlderFileLeavesTheOpenPlansVersion)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    TStaryPlik stary;
    stary.Wersja = 81;
    const QString plik = katalog.filePath(QStringLiteral("wersja081.pln"));
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const std::string b = ZbudujStaryPlik(stary);
        f.write(b.data(), static_cast<qint64>(b.size()));
    }
    const std::string opcje = BajtyOpcji(biezacy.m.Opcje);
    TNalozenieOgraniczen n;
    ASSERT_TRUE(n.Odczytaj(plik, biezacy.m.Dni));
    EXPECT_TRUE(ZarejestrowaneBledy().empty());
    EXPECT_EQ(n.DrugiPlan().Wersja, 81);
    EXPECT_EQ(n.DrugiPlan().Dni.IleMomentow, 5);  // two days of three and two hours
    // its week of 1 and 2 January overlaps the open plan's
    EXPECT_TRUE(n.StartDostepny());
    EXPECT_EQ(n.ZakresOd(), k1Stycznia);
    EXPECT_EQ(n.ZakresDo(), k2Stycznia);
    EXPECT_TRUE(n.Naloz(biezacy.m, Okres(n.ZakresOd(), n.ZakresDo())));
    EXPECT_EQ(biezacy.m.Prog.Wersja, 77);
    EXPECT_TRUE(BajtyOpcji(biezacy.m.Opcje) == opcje);
}
