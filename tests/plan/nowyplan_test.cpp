// A new plan from an existing one: which boxes the choices enable, what the
// strip keeps, drops and turns into bans, that nothing left points at what
// went, and the steps around it (save question, read, save-as).

#include "dataentry/kontrola.h"
#include "engine/plan.h"
#include "model/blad.h"
#include "plan/nowyplan.h"
#include "plan/plik.h"
#include "plan/zapis/zapisplanu.h"
#include "tests/plan/uczelnia.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <set>
#include <vector>

namespace {

std::set<int> Wylaczone(const TWyborNowegoPlanu& w)
{
    std::set<int> s;
    for (int i = 0; i < kPolNowegoPlanu; ++i)
        if (!w.Wlaczony(i))
            s.insert(i);
    return s;
}

// Every box ticked except the three that turn entries into bans: nothing is
// disabled, and everything is kept.
TWyborNowegoPlanu WszystkoZachowane()
{
    TWyborNowegoPlanu w;
    w.Zaznaczone.fill(true);
    w.Zaznaczone[kPoleNWpis] = w.Zaznaczone[kPoleOWpis] = w.Zaznaczone[kPoleSWpis] = false;
    UstawZaleznosci(w);
    return w;
}

// Whether a data check over the model repaired anything.
bool KontrolaNaprawia(TModel& m)
{
    TPlan plan(m);
    TKontrola k(m, plan);
    return k.Sprawdz();
}

// Every reference the model holds names something that exists.
void SprawdzOdwolania(const TModel& m)
{
    const int n = m.Nauczyciele.Ile(), g = m.Oddzialy.Ile(), s = m.Przedmioty.Ile(), r = m.Sale.Ile();
    const int momentow = m.Dni.IleMomentow;
    auto w = [](int v, int ile) { return v == kBrakIndeksu || (v >= 0 && v < ile); };
    const int ileRodzaju[3] = {n, g, s};
    for (const TSala& sala : m.Sale.Lista) {
        for (std::size_t i = 0; i < 3; ++i) {
            const int rodzaj = sala.RodzajWlasciciela[i];
            if (rodzaj < 3) {
                EXPECT_TRUE(w(sala.Wlasciciel[i], ileRodzaju[rodzaj])) << "room owner";
            }
        }
        EXPECT_EQ(sala.Dysp.Ile(), momentow);
    }
    for (const TPrzedm& p : m.Przedmioty.Lista) {
        EXPECT_LE(p.Program.Ile(), g) << "curriculum row longer than the groups";
        for (const TOczkoProg& o : p.Program.Oczka) {
            EXPECT_TRUE(w(o.Sala, r)) << "curriculum room";
            EXPECT_TRUE(w(o.Nauczyciel, n)) << "curriculum teacher";
            EXPECT_LT(o.PierwszyDzien, std::max(m.Dni.IleDni(), 1)) << "first day";
            EXPECT_LE(o.KoniecDnia, m.Dni.IleDni()) << "end day";
        }
        for (const TZesp& z : p.Zespoly.Zespoly)
            for (short c : z.Grupy)
                EXPECT_TRUE(c >= 0 && c < g) << "team member";
        EXPECT_TRUE(w(p.Partner, s));
    }
    for (const TNaucz& t : m.Nauczyciele.Lista)
        EXPECT_EQ(t.Dysp.Ile(), momentow);
    for (const TOddz& o : m.Oddzialy.Lista) {
        EXPECT_EQ(o.Przedmioty.Ile(), momentow);
        EXPECT_EQ(o.Blokady.Rozmiar(), momentow);
    }
    for (const TAuto& a : m.Automat.Przebiegi) {
        for (short v : a.Nauczyciele)
            EXPECT_LT(v, n);
        for (short v : a.Grupy)
            EXPECT_LT(v, g);
        for (short v : a.Przedmioty)
            EXPECT_LT(v, s);
        for (short v : a.Sale)
            EXPECT_LT(v, r);
        for (short v : a.Momenty)
            EXPECT_LT(v, momentow);
    }
}

}  // namespace

TEST(NowyPlan, DefaultsOfTheForm)
{
    const TWyborNowegoPlanu w;
    EXPECT_EQ(Wylaczone(w), (std::set<int>{kPoleOZakaz, kPoleOWpis, kPoleProg, kPolePrzydz, kPolePlan, kPoleORet}));
    std::set<int> zachowane;
    for (int i = 0; i < kPolNowegoPlanu; ++i)
        if (w.Zachowany(i))
            zachowane.insert(i);
    EXPECT_EQ(zachowane,
              (std::set<int>{kPoleDni, kPoleNaucz, kPoleNZakaz, kPoleNWpis, kPoleSale, kPoleSZakaz, kPoleSWpis}));
    EXPECT_STREQ(OpisPolaNowegoPlanu(kPoleORet).Nazwa, "oret");
    EXPECT_STREQ(OpisPolaNowegoPlanu(kPoleORet).Etykieta, "Retusze oddziałów");
    EXPECT_STREQ(OpisPolaNowegoPlanu(kPolePrzydz).Etykieta, "Przydział czynności");
}

// Each row of the dependency rules on its own, from a choice where nothing
// is disabled: exactly the row's boxes go grey, and none is unticked.
TEST(NowyPlan, EveryDependencyRule)
{
    struct Wiersz {
        int pole;
        bool zaznacz;
        std::set<int> wylaczone;
    };
    const Wiersz wiersze[] = {
        {kPoleDni,
         false,
         {kPoleNZakaz, kPoleNWpis, kPoleOZakaz, kPoleOWpis, kPoleSZakaz, kPoleSWpis, kPolePlan, kPoleNRet, kPoleORet,
          kPoleSRet}},
        {kPoleNaucz, false, {kPoleNZakaz, kPoleNWpis, kPolePrzydz, kPolePlan, kPoleNRet}},
        {kPoleOddz, false, {kPoleOZakaz, kPoleOWpis, kPoleProg, kPolePrzydz, kPolePlan, kPoleORet}},
        {kPoleSale, false, {kPoleSZakaz, kPoleSWpis, kPolePlan, kPoleSRet}},
        {kPoleNWpis, true, {kPolePlan}},
        {kPoleOWpis, true, {kPolePlan}},
        {kPoleSWpis, true, {kPolePlan}},
        {kPolePrzedm, false, {kPoleProg, kPolePrzydz, kPolePlan}},
        {kPoleProg, false, {kPolePrzydz, kPolePlan}},
        {kPolePrzydz, false, {kPolePlan}},
    };
    EXPECT_TRUE(Wylaczone(WszystkoZachowane()).empty());
    for (const Wiersz& r : wiersze) {
        TWyborNowegoPlanu w = WszystkoZachowane();
        const auto zaznaczone = w.Zaznaczone;
        w.Zaznacz(r.pole, r.zaznacz);
        EXPECT_EQ(Wylaczone(w), r.wylaczone) << OpisPolaNowegoPlanu(r.pole).Nazwa;
        for (int i = 0; i < kPolNowegoPlanu; ++i)
            if (i != r.pole) {
                EXPECT_EQ(w.Zaznaczony(i), zaznaczone[static_cast<std::size_t>(i)]);
            }
        // ticking it back enables everything again
        w.Zaznacz(r.pole, !r.zaznacz);
        EXPECT_TRUE(Wylaczone(w).empty()) << OpisPolaNowegoPlanu(r.pole).Nazwa;
    }
}

TEST(NowyPlan, DefaultsKeepDaysTeachersRoomsAndTurnLessonsIntoBans)
{
    TWydzial u;
    const TModel stary = u.m;
    ASSERT_FALSE(KontrolaNaprawia(u.m)) << "the fixture itself is sound";
    u.m = stary;

    UsunNiezachowane(u.m, TWyborNowegoPlanu{});
    const TModel& m = u.m;
    EXPECT_EQ(m.Dni.IleMomentow, stary.Dni.IleMomentow);
    EXPECT_EQ(m.Dni.DataPoczatkowa, stary.Dni.DataPoczatkowa);
    EXPECT_EQ(m.Oddzialy.Ile(), 0);
    EXPECT_EQ(m.Przedmioty.Ile(), 0);
    ASSERT_EQ(m.Nauczyciele.Ile(), 3);
    ASSERT_EQ(m.Sale.Ile(), 3);

    // every slot a teacher or room taught or was banned in is a ban, and
    // nothing else; no entries and no retouches are left
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(m.Nauczyciele[t].Nazwisko, stary.Nauczyciele[t].Nazwisko);
        EXPECT_EQ(m.Nauczyciele[t].Retusz.Ile(), 0);
        for (int x = 0; x < m.Dni.IleMomentow; ++x) {
            const TDysp& d = stary.Nauczyciele[t].Dysp;
            EXPECT_EQ(m.Nauczyciele[t].Dysp.Znacznik(x) != 0, d.Zajety(x) || d.Znacznik(x) != 0) << t << " " << x;
            EXPECT_FALSE(m.Nauczyciele[t].Dysp.Zajety(x));
        }
    }
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(m.Sale[r].Retusz.Ile(), 0);
        for (int x = 0; x < m.Dni.IleMomentow; ++x) {
            const TDysp& d = stary.Sale[r].Dysp;
            EXPECT_EQ(m.Sale[r].Dysp.Znacznik(x) != 0, d.Zajety(x) || d.Znacznik(x) != 0) << r << " " << x;
            EXPECT_FALSE(m.Sale[r].Dysp.Zajety(x));
        }
    }
    EXPECT_TRUE(m.Nauczyciele[0].Dysp.Znacznik(u.Slot(1, 0)));  // the lecture
    EXPECT_TRUE(m.Nauczyciele[1].Dysp.Znacznik(u.Slot(1, 2)));  // an old ban

    // owners that were groups or subjects are gone, the teacher owner stays
    EXPECT_EQ(m.Sale[0].Wlasciciel[0], 0);
    EXPECT_EQ(m.Sale[1].RodzajWlasciciela[0], kBrakWlasciciela);
    EXPECT_EQ(m.Sale[1].Wlasciciel[1], 1);
    EXPECT_EQ(m.Sale[1].RodzajWlasciciela[1], 0);
    EXPECT_EQ(m.Sale[2].Wlasciciel[2], kBrakIndeksu);
    // the saved run keeps its teachers, rooms and slots
    const TAuto& a = m.Automat[0];
    EXPECT_TRUE(a.Grupy.empty());
    EXPECT_TRUE(a.Przedmioty.empty());
    EXPECT_EQ(a.Nauczyciele, stary.Automat[0].Nauczyciele);
    EXPECT_EQ(a.Sale, stary.Automat[0].Sale);
    EXPECT_EQ(a.Momenty, stary.Automat[0].Momenty);
    // options travel unchanged
    EXPECT_EQ(m.Opcje.Sygnaly, stary.Opcje.Sygnaly);

    SprawdzOdwolania(m);
    EXPECT_FALSE(KontrolaNaprawia(u.m));
}

TEST(NowyPlan, WithoutTheDaysTheWeekIsEmptyAndNoBanStays)
{
    TWydzial u;
    TWyborNowegoPlanu w;
    w.Zaznacz(kPoleDni, false);
    UsunNiezachowane(u.m, w);
    EXPECT_EQ(u.m.Dni.IleDni(), 0);
    EXPECT_EQ(u.m.Dni.IleMomentow, 0);
    ASSERT_EQ(u.m.Nauczyciele.Ile(), 3);
    ASSERT_EQ(u.m.Sale.Ile(), 3);
    for (const TNaucz& t : u.m.Nauczyciele.Lista) {
        EXPECT_EQ(t.Dysp.IleZablokowanych(), 0);
        EXPECT_EQ(t.Retusz.Ile(), 0);
    }
    for (const TSala& s : u.m.Sale.Lista)
        EXPECT_EQ(s.Dysp.IleZablokowanych(), 0);
    EXPECT_TRUE(u.m.Automat[0].Momenty.empty());
    SprawdzOdwolania(u.m);
    EXPECT_FALSE(KontrolaNaprawia(u.m));
}

TEST(NowyPlan, KeepingEverythingGivesTheSamePlan)
{
    TWydzial u;
    const std::string przed = BajtyPlanu(u.m, TStanOkien{});
    UsunNiezachowane(u.m, WszystkoZachowane());
    EXPECT_TRUE(BajtyPlanu(u.m, TStanOkien{}) == przed);
}

// Choices that keep some part whose references lead into a dropped one:
// whatever survives names nothing that went, and the data check has nothing
// to repair.
TEST(NowyPlan, NothingPointsAtWhatWasDropped)
{
    struct Przypadek {
        const char* opis;
        std::vector<std::pair<int, bool>> zmiany;  // from everything kept
    };
    const Przypadek przypadki[] = {
        {"the defaults", {}},
        {"rooms dropped, assignment kept", {{kPoleSale, false}}},
        {"teachers dropped", {{kPoleNaucz, false}}},
        {"groups dropped, subjects kept", {{kPoleOddz, false}}},
        {"subjects dropped", {{kPolePrzedm, false}}},
        {"days dropped, curriculum kept", {{kPoleDni, false}}},
        {"group entries to bans", {{kPoleOWpis, true}}},
        {"only the lists", {{kPoleDni, false}, {kPoleProg, false}}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TWydzial u;
        TWyborNowegoPlanu w = p.zmiany.empty() ? TWyborNowegoPlanu{} : WszystkoZachowane();
        for (auto [pole, zaznacz] : p.zmiany)
            w.Zaznacz(pole, zaznacz);
        UsunNiezachowane(u.m, w);
        SprawdzOdwolania(u.m);
        EXPECT_FALSE(KontrolaNaprawia(u.m));
    }
}

TEST(NowyPlan, DroppedRoomsLeaveTheAssignmentWithoutRooms)
{
    TWydzial u;
    TWyborNowegoPlanu w = WszystkoZachowane();
    w.Zaznacz(kPoleSale, false);
    ASSERT_TRUE(w.Zachowany(kPolePrzydz));
    UsunNiezachowane(u.m, w);
    const TOczkoProg& o = u.m.Przedmioty[1].Program.Oczko(0);
    EXPECT_EQ(o.Nauczyciel, 1);
    EXPECT_EQ(o.Sala, kBrakIndeksu);
    EXPECT_EQ(o.Godziny, 1);
    EXPECT_EQ(o.KoniecDnia, 2);  // the week stays, so does the day limit
    EXPECT_EQ(u.m.Oddzialy.Ile(), 2);
    // the plan went with the rooms, the group's ban stays
    EXPECT_FALSE(u.m.Oddzialy[1].Przedmioty.MaWpisy());
    EXPECT_TRUE(u.m.Oddzialy[1].Przedmioty.Znacznik(u.Slot(2, 3)));
}

// The old plan's entries become bans before the plan is cleared, and the
// clearing records one undo step, taken when the entries are bans already.
TEST(NowyPlan, EntriesBecomeBansBeforeTheUndoStepOfTheClearing)
{
    TWydzial u;
    int krokow = 0;
    bool zakazyWKroku = false;
    u.m.Prog.KrokCofania = [&] {
        ++krokow;
        zakazyWKroku = u.m.Nauczyciele[0].Dysp.Znacznik(u.Slot(0, 0)) != 0 && !u.m.Nauczyciele[0].Dysp.MaWpisy();
    };
    UsunNiezachowane(u.m, TWyborNowegoPlanu{});
    EXPECT_EQ(krokow, 1);
    EXPECT_TRUE(zakazyWKroku);
}

// What follows the dialog: the save question, the read, the strip and the
// save-as, with the modified flag each outcome leaves.
TEST(NowyPlan, TheStepsAfterTheDialog)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const QString stary = katalog.filePath(QStringLiteral("stary.pln"));
    const QString nowy = katalog.filePath(QStringLiteral("nowy.pln"));
    {
        TWydzial u;
        ASSERT_TRUE(ZapiszPlan(u.m, TStanOkien{}, stary));
    }

    struct Przypadek {
        const char* opis;
        bool zapytanie;  // the save question's answer: false = cancelled
        bool plikIstnieje;
        bool zapisJako;  // the save-as dialog: false = cancelled
        bool wynik;
        bool podmieniony;  // the open plan was replaced by the stripped one
        std::vector<int> komunikaty;
    };
    const Przypadek przypadki[] = {
        {"saved under a new name", true, true, true, true, true, {}},
        {"the save question cancelled", false, true, true, false, false, {}},
        {"a file that cannot be read", true, false, true, false, false, {1}},
        {"the save-as cancelled", true, true, false, false, true, {}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        WyczyscRejestrBledow();
        QFile::remove(nowy);
        TUczelnia otwarty({2}, 1);
        otwarty.m.Prog.Zmieniony = false;
        const std::string przed = BajtyPlanu(otwarty.m, TStanOkien{});
        TStanOkien okna;
        int odczytow = 0;
        TUslugiNowegoPlanu uslugi;
        uslugi.ZapytajOZapis = [&] { return p.zapytanie; };
        uslugi.CzytajPlan = [&](const QString& plik) {
            ++odczytow;
            return CzytajPlan(otwarty.m, okna, p.plikIstnieje ? plik : plik + QStringLiteral(".brak"));
        };
        uslugi.ZapiszPlanJako = [&] { return p.zapisJako && ZapiszPlan(otwarty.m, okna, nowy); };

        EXPECT_EQ(UtworzNowyPlan(otwarty.m, stary, TWyborNowegoPlanu{}, uslugi), p.wynik);
        EXPECT_EQ(odczytow, p.zapytanie ? 1 : 0);
        EXPECT_EQ(ZarejestrowaneBledy(), p.komunikaty);
        // the flag is the window's to set; the read cleared it where it ran
        EXPECT_FALSE(otwarty.m.Prog.Zmieniony);
        if (p.podmieniony) {
            EXPECT_EQ(otwarty.m.Oddzialy.Ile(), 0);
            EXPECT_EQ(otwarty.m.Nauczyciele.Ile(), 3);
        } else {
            EXPECT_TRUE(BajtyPlanu(otwarty.m, TStanOkien{}) == przed);
        }
        if (p.wynik) {
            // the file holds the stripped plan
            auto zPliku = std::make_unique<TModel>();
            TStanOkien o;
            ASSERT_TRUE(CzytajPlan(*zPliku, o, nowy));
            EXPECT_TRUE(BajtyPlanu(*zPliku, o) == BajtyPlanu(otwarty.m, okna));
        } else {
            EXPECT_FALSE(QFile::exists(nowy));
        }
    }
}
