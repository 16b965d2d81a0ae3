// Planted faults: each rule fires with its exact text, its repair changes the
// plan as it should, and the next run goes on from there.

#include "tests/support/kontrola_wspolne.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Wpisy = std::vector<short>;

Wpisy Lista(const TDysp& d, int x)
{
    const auto w = d.Wpisy(x);
    return Wpisy(w.begin(), w.end());
}

struct Przypadek {
    const char* nazwa;
    std::function<void(Uczelnia&)> uszkodz;
    std::vector<std::pair<int, const char*>> oblane;  // row and its text
};

// Plants the fault in a clean plan, runs the check and compares the rows that
// failed with the expected ones.
void Sprawdz(const Przypadek& p)
{
    CzystyPlan u;
    p.uszkodz(u);
    u.k.Sprawdz();
    std::vector<int> wiersze;
    for (const auto& [w, tekst] : p.oblane) {
        wiersze.push_back(w);
        EXPECT_EQ(u.Wynik(w), tekst) << p.nazwa << ", row " << w;
    }
    EXPECT_EQ(u.Oblane(), wiersze) << p.nazwa;
}

}  // namespace

TEST(DataCheckRepairs, TeamsOfDifferentHoursBlocksTeachersOrWithoutHours)
{
    const Przypadek przypadki[] = {
        {"hours",
         [](Uczelnia& u) { u.m.Przedmioty[0].Program.OczkoDoZmiany(1).Godziny = 3; },
         {{8, "Algebra, zespół nr 1"}}},
        {"blocks",
         [](Uczelnia& u) { u.m.Przedmioty[0].Program.OczkoDoZmiany(1).Bloki[0] = 2; },
         {{9, "Algebra, zespół nr 1"}, {26, "Łódź II, Algebra,  (zmniejsz Blok)"}}},
        // The member's lessons are then held by the other teacher, so the
        // teachers' tables are put right too.
        {"teacher",
         [](Uczelnia& u) { u.m.Przedmioty[0].Program.OczkoDoZmiany(1).Nauczyciel = 2; },
         {{10, "Algebra, zespół nr 1"},
          {19, "Nowak (naprawiono)"},
          {32, "Łódź II, Nowak (naprawiono)"},
          {34, "Łódź II, Kowalski (naprawiono)"}}},
        {"member without hours",
         [](Uczelnia& u) {
             u.Zespol(3, {0, 2});
         },
         {{8, "Język polski, zespół nr 1"}, {10, "Język polski, zespół nr 1"}, {15, "Język polski, zespół nr 1"}}},
    };
    for (const auto& p : przypadki)
        Sprawdz(p);
}

TEST(DataCheckRepairs, UnusedResourcesAreListedByNumber)
{
    CzystyPlan u;
    u.m.Nauczyciele.Dodaj(u.m, 3);
    u.m.Oddzialy.Dodaj(u.m, 3);
    u.m.Przedmioty.Dodaj(u.m, 4);
    u.m.Sale.Dodaj(u.m, 3);
    u.m.Sale.Dodaj(u.m, 4);
    u.m.Sale[3].Retusz.Ustaw(Utf8NaCp1250("Remont"), 0x00FF0000, 7);  // a retouched room is in use
    u.m.Sale.Dodaj(u.m, 5);
    EXPECT_FALSE(u.k.Sprawdz());
    EXPECT_EQ(u.Oblane(), (std::vector<int>{11, 12, 13, 14}));
    EXPECT_EQ(u.Wynik(11), "4");
    EXPECT_EQ(u.Wynik(12), "4");
    EXPECT_EQ(u.Wynik(13), "5");
    EXPECT_EQ(u.Wynik(14), "5, 6");
    for (int i : {11, 12, 13, 14})
        EXPECT_EQ(u.k.Kolor(i), kKolorNiezrecznosci);
}

TEST(DataCheckRepairs, NoRoomAdmitsTheTeacher)
{
    CzystyPlan u;
    // Room 0 belongs to teacher 0, room 1 to group 0: the two have no room in common.
    auto wlasciciel = [&](int r, int k, int kto, int rodzaj) {
        u.m.Sale[r].Wlasciciel[static_cast<std::size_t>(k)] = static_cast<short>(kto);
        u.m.Sale[r].RodzajWlasciciela[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(rodzaj);
    };
    wlasciciel(0, 0, 0, 0);
    wlasciciel(1, 0, 0, 1);
    u.k.Sprawdz();
    EXPECT_EQ(u.Oblane(), std::vector<int>{7});
    EXPECT_EQ(u.Wynik(7), "Fizyka I, Algebra, Kowalski");
    wlasciciel(0, 1, 0, 1);
    u.k.Sprawdz();
    EXPECT_TRUE(u.Zaliczona(7));
    EXPECT_EQ(u.plan.SaleDopuszczone(0, 0), 1);
}

TEST(DataCheckRepairs, TablesOfAnotherLengthAreResized)
{
    CzystyPlan u;
    u.m.Nauczyciele[1].Dysp.UstawRozmiar(12);
    u.m.Oddzialy[2].Sale.UstawRozmiar(25);
    u.m.Oddzialy[2].Sale.DodajWpis(24, 1);  // beyond the week: dropped
    u.m.Sale[1].Dysp.UstawRozmiar(3);
    u.m.Sale[1].Dysp.UstawRozmiar(20);
    u.m.Sale[0].Dysp.UstawRozmiar(19);
    EXPECT_TRUE(u.k.Uruchom());
    EXPECT_FALSE(u.m.Prog.Zmieniony);  // the caller marks the plan
    EXPECT_EQ(u.Wynik(16), "Aula Ś");
    EXPECT_EQ(u.m.Nauczyciele[1].Dysp.Ile(), 20);
    EXPECT_EQ(u.m.Oddzialy[2].Sale.Ile(), 20);
    EXPECT_EQ(u.m.Oddzialy[2].Przedmioty.Ile(), 20);
    EXPECT_EQ(u.m.Sale[0].Dysp.Ile(), 20);
    // The teacher's cut-off lessons come back through the groups' tables.
    EXPECT_EQ(Lista(u.m.Nauczyciele[1].Dysp, u.Slot(2, 1)), Wpisy{0});
    EXPECT_FALSE(u.k.Sprawdz());
}

TEST(DataCheckRepairs, GapsOverTheLimitRaiseIt)
{
    Uczelnia u({4, 4}, 1, 1, 1, 1);
    u.Lekcja(0, 0, 3, 0);
    u.m.Nauczyciele[0].LimitOkienek = 1;
    u.Wpisz(u.Slot(0, 0), 0, 0, 0);
    u.Wpisz(u.Slot(0, 3), 0, 0, 0);
    u.Wpisz(u.Slot(1, 1), 0, 0, 0);
    EXPECT_TRUE(u.k.Uruchom());
    EXPECT_FALSE(u.m.Prog.Zmieniony);
    EXPECT_EQ(u.Oblane(), std::vector<int>{17});
    EXPECT_EQ(u.Wynik(17), "Kowalski (naprawiono)");
    EXPECT_EQ(u.m.Nauczyciele[0].LimitOkienek, 2);
    EXPECT_EQ(u.plan.OkienkaNauczyciela(0), 2);
    u.m.Prog.Zmieniony = false;
    EXPECT_FALSE(u.k.Uruchom());
    EXPECT_FALSE(u.m.Prog.Zmieniony);
}

TEST(DataCheckRepairs, DuplicateGroupOfATeacherLosesItsLaterOccurrence)
{
    CzystyPlan u;
    u.m.Nauczyciele[0].Dysp.DodajWpis(u.Slot(0, 0), 0);  // [0, 1, 0]
    u.m.Nauczyciele[1].Dysp.DodajWpis(u.Slot(2, 1), 0);  // [0, 0]
    EXPECT_TRUE(u.k.Sprawdz());
    EXPECT_EQ(u.Wynik(18), "Kowalski, 1. Pon, 8:00 (naprawiono)");
    EXPECT_EQ(Lista(u.m.Nauczyciele[0].Dysp, u.Slot(0, 0)), (Wpisy{0, 1}));
    // One repair a run; the next run takes the other teacher.
    u.k.Sprawdz();
    EXPECT_EQ(u.Wynik(18), "Żak, 2. Śro, 9:00 (naprawiono)");
    EXPECT_EQ(Lista(u.m.Nauczyciele[1].Dysp, u.Slot(2, 1)), Wpisy{0});
    EXPECT_FALSE(u.k.Sprawdz());
}

TEST(DataCheckRepairs, TeacherTableMissingALessonIsCompleted)
{
    CzystyPlan u;
    u.m.Nauczyciele[2].Dysp.UsunWartosc(u.Slot(3, 0), 2);
    EXPECT_TRUE(u.k.Sprawdz());
    EXPECT_EQ(u.Oblane(), (std::vector<int>{19, 32}));
    EXPECT_EQ(u.Wynik(19), "Nowak (naprawiono)");
    EXPECT_EQ(u.Wynik(32), "Matematyka, Nowak (naprawiono)");
    EXPECT_EQ(Lista(u.m.Nauczyciele[2].Dysp, u.Slot(3, 0)), Wpisy{2});
    EXPECT_FALSE(u.k.Sprawdz());
    EXPECT_EQ(u.Oblane(), std::vector<int>{});
}

TEST(DataCheckRepairs, PlacedBeyondTheHoursAndBlocks)
{
    // More lessons than hours.
    {
        CzystyPlan u;
        u.Wpisz(u.Slot(4, 1), 2, 3, 2);
        EXPECT_TRUE(u.k.Sprawdz());
        EXPECT_EQ(u.Oblane(), (std::vector<int>{21, 26}));
        EXPECT_EQ(u.Wynik(21), "Matematyka, Język polski");
        EXPECT_EQ(u.Wynik(26), "Matematyka, Język polski,  (zmniejsz Blok)");
    }
    // A block of two whose lessons were placed as two singles on two days:
    // the block is still owed but the hours are not there for it.
    {
        CzystyPlan u;
        u.Wpisz(u.Slot(1, 3), 2, 2, 2);
        EXPECT_TRUE(u.k.Sprawdz());
        EXPECT_EQ(u.Oblane(), std::vector<int>{26});
        EXPECT_EQ(u.Wynik(26), "Matematyka, Analiza,  (zmniejsz Blok)");
        EXPECT_EQ(u.k.Kolor(26), kKolorNiezrecznosci);
    }
    // More separate days needed than free: an awkwardness that changes nothing.
    {
        CzystyPlan u;
        u.Lekcja(1, 2, 6, 2);
        u.m.Prog.Zmieniony = false;
        EXPECT_FALSE(u.k.Uruchom());
        EXPECT_FALSE(u.m.Prog.Zmieniony);
        EXPECT_EQ(u.Oblane(), std::vector<int>{25});
        EXPECT_EQ(u.Wynik(25), "Łódź II, Analiza,  (powiększ Blok)");
        EXPECT_EQ(u.k.Kolor(25), kKolorNiezrecznosci);
    }
}

TEST(DataCheckRepairs, BansOnSlotsWithEntriesAreCleared)
{
    CzystyPlan u;
    u.m.Nauczyciele[0].Dysp.UstawZnacznik(u.Slot(0, 0), 1);
    u.m.Sale[0].Dysp.UstawZnacznik(u.Slot(0, 0), 1);
    u.m.Oddzialy[2].Przedmioty.UstawZnacznik(u.Slot(3, 0), 1);
    u.m.Nauczyciele[0].Dysp.UstawZnacznik(u.Slot(4, 3), 1);  // a free slot keeps its ban
    EXPECT_TRUE(u.k.Sprawdz());
    EXPECT_EQ(u.Oblane(), std::vector<int>{27});
    EXPECT_EQ(u.Wynik(27), "Matematyka (naprawiono)");
    EXPECT_EQ(u.m.Nauczyciele[0].Dysp.Znacznik(u.Slot(0, 0)), 0);
    EXPECT_EQ(u.m.Sale[0].Dysp.Znacznik(u.Slot(0, 0)), 0);
    EXPECT_EQ(u.m.Oddzialy[2].Przedmioty.Znacznik(u.Slot(3, 0)), 0);
    EXPECT_EQ(u.m.Nauczyciele[0].Dysp.Znacznik(u.Slot(4, 3)), 1);

    // On one slot the owner named is the last in the order teachers, groups, rooms.
    CzystyPlan v;
    v.m.Sale[0].Dysp.UstawZnacznik(v.Slot(0, 0), 1);
    v.m.Nauczyciele[0].Dysp.UstawZnacznik(v.Slot(0, 0), 1);
    v.m.Oddzialy[1].Przedmioty.UstawZnacznik(v.Slot(0, 0), 1);
    v.k.Sprawdz();
    EXPECT_EQ(v.Wynik(27), "Aula Ś (naprawiono)");
}

TEST(DataCheckRepairs, DayLimitsOutOfOrderOrBeyondTheWeek)
{
    CzystyPlan u;
    auto termin = [&](int g, int s) {
        const TOczkoProg& o = u.m.Przedmioty[s].Program.Oczko(g);
        return std::pair<int, int>(o.PierwszyDzien, o.KoniecDnia);
    };
    u.m.Prog.UstawTermin(u.m, 0, 0, -1, 7);  // the lecture: both members, end beyond the week
    u.m.Prog.UstawTermin(u.m, 0, 1, 4, 3);   // start not before the end
    u.m.Prog.UstawTermin(u.m, 2, 2, 1, 4);   // a sound pair stays
    EXPECT_TRUE(u.k.Sprawdz());
    EXPECT_EQ(u.Oblane(), std::vector<int>{28});
    EXPECT_EQ(u.Wynik(28), "Fizyka I, Ćwiczenia,  (naprawiono)");
    EXPECT_EQ(termin(0, 0), std::make_pair(-1, -1));
    EXPECT_EQ(termin(1, 0), std::make_pair(-1, -1));
    EXPECT_EQ(termin(0, 1), std::make_pair(-1, 3));
    EXPECT_EQ(termin(2, 2), std::make_pair(1, 4));
    EXPECT_FALSE(u.k.Sprawdz());
}

TEST(DataCheckRepairs, LessonsOutsideTheDayLimits)
{
    // Monday and Wednesday have four hours, Tuesday none.
    struct {
        int od, koniec, dzien;
        bool zle;
    } const przypadki[] = {
        {1, -1, 0, true},                     // starts on Tuesday: Monday is too early
        {1, -1, 2, false},                    // Wednesday is not (a day without hours tests no more than its place)
        {2, -1, 0, true},  {-1, 1, 2, true},  // ends before Tuesday: Wednesday is too late
        {-1, 1, 0, false}, {-1, 2, 2, true}, {-1, 3, 2, false},  // an end beyond the week limits nothing
    };
    for (const auto& p : przypadki) {
        Uczelnia u({4, 0, 4}, 1, 1, 1, 1);
        u.Lekcja(0, 0, 1, 0);
        u.m.Prog.UstawTermin(u.m, 0, 0, p.od, p.koniec);
        u.Wpisz(u.Slot(p.dzien, 1), 0, 0, 0);
        u.k.Sprawdz();
        EXPECT_EQ(!u.Zaliczona(29), p.zle) << p.od << " " << p.koniec << " " << p.dzien;
        if (p.zle) {
            EXPECT_EQ(u.Wynik(29), "Fizyka I, Algebra");
        }
    }
}

TEST(DataCheckRepairs, CellWithoutHoursOneRepairARun)
{
    CzystyPlan u;
    // Group 1 once had Analiza with teacher 0 in room 1; its hours are gone
    // but the cell and a lesson (in room 2, before another lesson) stayed.
    TOczkoProg& o = u.m.Przedmioty[2].Program.OczkoDoZmiany(1);
    o.Nauczyciel = 0;
    o.Sala = 1;
    u.Lekcja(1, 1, 2, 1);
    const int x = u.Slot(1, 2);
    u.m.Oddzialy[1].Przedmioty.DodajWpis(x, 2);
    u.m.Oddzialy[1].Sale.DodajWpis(x, 2);
    u.m.Sale[2].Dysp.DodajWpis(x, 1);
    u.Wpisz(x, 1, 1, 1);

    const char* teksty[] = {"Kod: 1 :: Oddz=1 : Przedm=2 (Naprawiono)", "Kod: 2 :: Oddz=1 : Przedm=2 (Naprawiono)",
                            "Kod: 3 :: Oddz=1 : Przedm=2 (Naprawiono)"};
    for (const char* t : teksty) {
        EXPECT_TRUE(u.k.Sprawdz()) << t;
        EXPECT_EQ(u.Wynik(30), t);
    }
    EXPECT_EQ(o.Nauczyciel, kBrakIndeksu);
    EXPECT_EQ(o.Sala, kBrakIndeksu);
    // The lesson left with its own room: the other keeps room 1.
    EXPECT_EQ(Lista(u.m.Oddzialy[1].Przedmioty, x), Wpisy{1});
    EXPECT_EQ(Lista(u.m.Oddzialy[1].Sale, x), Wpisy{1});
    // The room that held it let the group go in the same run.
    EXPECT_EQ(u.Wynik(31), "Łódź II, s. 102 (naprawiono)");
    EXPECT_EQ(Lista(u.m.Sale[2].Dysp, x), Wpisy{});
    EXPECT_FALSE(u.k.Sprawdz());
}

TEST(DataCheckRepairs, IndicesThatNameNothing)
{
    const int x = 0;
    const Przypadek przypadki[] = {
        {"subject",
         [](Uczelnia& u) {
             u.m.Oddzialy[2].Przedmioty.DodajWpis(x, 77);
             u.m.Oddzialy[2].Sale.DodajWpis(x, 1);
         },
         {{30, "Kod: 4 :: Oddz=2 : Przedm=1000 (Naprawiono)"}, {36, "1. Pon, 8:00, Matematyka (naprawiono)"}}},
        {"room of a group",
         [](Uczelnia& u) { u.m.Oddzialy[0].Sale.UstawWpis(1, 0, 99); },
         {{30, "Kod: 5 :: Oddz=0 : Przedm=1000 (Naprawiono)"}, {31, "Fizyka I, s. 101 (naprawiono)"}}},
        {"group of a teacher",
         [](Uczelnia& u) { u.m.Nauczyciele[2].Dysp.DodajWpis(x, -3); },
         {{19, "Nowak (naprawiono)"},
          {30, "Kod: 6 :: Oddz=1000 : Przedm=1000 (Naprawiono)"},
          {35, "1. Pon, 8:00, Nowak (naprawiono)"}}},
        {"group of a room",
         [](Uczelnia& u) { u.m.Sale[1].Dysp.DodajWpis(x, 3); },
         {{30, "Kod: 7 :: Oddz=1000 : Przedm=1000 (Naprawiono)"}, {37, "1. Pon, 8:00, s. 101 (naprawiono)"}}},
    };
    for (const auto& p : przypadki)
        Sprawdz(p);

    // After the run nothing dangles: the group's room is none, the rest is gone.
    CzystyPlan u;
    u.m.Oddzialy[0].Sale.UstawWpis(1, 0, 99);
    u.m.Oddzialy[2].Przedmioty.DodajWpis(x, 77);
    u.m.Oddzialy[2].Sale.DodajWpis(x, 1);
    for (int run = 0; run < 3 && u.k.Sprawdz(); ++run) {
    }
    EXPECT_FALSE(u.k.Sprawdz());
    EXPECT_EQ(Lista(u.m.Oddzialy[0].Sale, 1), Wpisy{kBrakIndeksu});
    EXPECT_EQ(Lista(u.m.Sale[1].Dysp, 1), Wpisy{});
    EXPECT_EQ(Lista(u.m.Oddzialy[2].Przedmioty, x), Wpisy{});
    EXPECT_EQ(Lista(u.m.Oddzialy[2].Sale, x), Wpisy{});
}

TEST(DataCheckRepairs, RoomsAndGroupsListEachOther)
{
    const Przypadek przypadki[] = {
        {"room lacks the group",
         [](Uczelnia& u) { u.m.Sale[2].Dysp.UsunWartosc(u.Slot(3, 0), 2); },
         {{31, "Matematyka, s. 102 (naprawiono)"}}},
        {"room lists a group that is elsewhere",
         [](Uczelnia& u) { u.m.Sale[1].Dysp.DodajWpis(u.Slot(4, 0), 0); },
         {{31, "Fizyka I, s. 101 (naprawiono)"}}},
        // A lesson without its room gets "no room"; the text names room 0.
        {"room list too short",
         [](Uczelnia& u) {
             u.m.Oddzialy[2].Sale.UsunWpis(u.Slot(4, 0), 0);
             u.m.Sale[2].Dysp.UsunWartosc(u.Slot(4, 0), 2);
         },
         {{31, "Matematyka, Aula Ś (naprawiono)"}}},
        {"room list too long",
         [](Uczelnia& u) { u.m.Oddzialy[0].Sale.DodajWpis(u.Slot(2, 1), 2); },
         {{31, "Fizyka I, Aula Ś (naprawiono)"}}},
    };
    for (const auto& p : przypadki) {
        Sprawdz(p);
        CzystyPlan u;
        p.uszkodz(u);
        u.k.Sprawdz();
        EXPECT_FALSE(u.k.Sprawdz()) << p.nazwa;
        for (int x = 0; x < u.m.Dni.IleMomentow; ++x)
            for (int g = 0; g < 3; ++g)
                EXPECT_EQ(u.m.Oddzialy[g].Sale.IleWpisow(x), u.m.Oddzialy[g].Przedmioty.IleWpisow(x)) << p.nazwa;
    }
    CzystyPlan u;
    u.m.Oddzialy[2].Sale.UsunWpis(u.Slot(4, 0), 0);
    u.k.Sprawdz();
    EXPECT_EQ(Lista(u.m.Oddzialy[2].Sale, u.Slot(4, 0)), Wpisy{kBrakIndeksu});
}

TEST(DataCheckRepairs, TeamMembersInDifferentRooms)
{
    CzystyPlan u;
    const int x = u.Slot(1, 0);
    u.m.Oddzialy[1].Sale.UstawWpis(x, 0, 1);
    u.m.Sale[0].Dysp.UsunWartosc(x, 1);
    u.m.Sale[1].Dysp.DodajWpis(x, 1);
    // Checked, not repaired: every run names the same case.
    for (int run = 0; run < 2; ++run) {
        EXPECT_TRUE(u.k.Sprawdz());
        EXPECT_EQ(u.Oblane(), std::vector<int>{33});
        EXPECT_EQ(u.Wynik(33), "1. Wto, 8:00, Łódź II, s. 101");
    }
    u.m.Oddzialy[1].Sale.UstawWpis(x, 0, kBrakIndeksu);
    u.m.Sale[1].Dysp.UsunWartosc(x, 1);
    u.k.Sprawdz();
    EXPECT_EQ(u.Wynik(33), "1. Wto, 8:00, Łódź II, Sala ???");
}

TEST(DataCheckRepairs, TeacherListsAGroupItDoesNotTeachThere)
{
    CzystyPlan u;
    u.m.Nauczyciele[1].Dysp.DodajWpis(u.Slot(3, 0), 2);
    u.m.Nauczyciele[1].Dysp.DodajWpis(u.Slot(4, 0), 2);
    EXPECT_TRUE(u.k.Sprawdz());
    EXPECT_EQ(u.Wynik(34), "Matematyka, Żak (naprawiono)");
    EXPECT_EQ(Lista(u.m.Nauczyciele[1].Dysp, u.Slot(3, 0)), Wpisy{});
    EXPECT_EQ(Lista(u.m.Nauczyciele[1].Dysp, u.Slot(4, 0)), Wpisy{});
    EXPECT_FALSE(u.k.Sprawdz());
}

TEST(DataCheckRepairs, TwoBadEntriesInOneSlotTakeTwoRuns)
{
    const int x = 0;
    CzystyPlan u;
    u.m.Nauczyciele[0].Dysp.DodajWpis(x, 7);
    u.m.Nauczyciele[0].Dysp.DodajWpis(x, 9);
    u.m.Sale[0].Dysp.DodajWpis(x, kBrakIndeksu);
    u.m.Sale[0].Dysp.DodajWpis(x, kBrakIndeksu);
    EXPECT_TRUE(u.k.Sprawdz());
    EXPECT_EQ(u.Wynik(35), "1. Pon, 8:00, Kowalski (naprawiono)");
    EXPECT_EQ(u.Wynik(37), "1. Pon, 8:00, Aula Ś (naprawiono)");
    EXPECT_EQ(Lista(u.m.Nauczyciele[0].Dysp, x), (Wpisy{0, 1, 9}));
    EXPECT_EQ(Lista(u.m.Sale[0].Dysp, x), (Wpisy{0, 1, kBrakIndeksu}));
    EXPECT_TRUE(u.k.Sprawdz());
    EXPECT_EQ(Lista(u.m.Nauczyciele[0].Dysp, x), (Wpisy{0, 1}));
    EXPECT_EQ(Lista(u.m.Sale[0].Dysp, x), (Wpisy{0, 1}));
    EXPECT_FALSE(u.k.Sprawdz());
}

TEST(DataCheckRepairs, RetouchesAreCountedAndEmptyFormatsDropped)
{
    CzystyPlan u;
    const unsigned pusty = static_cast<unsigned>(u.Slot(4, 3));
    u.m.Oddzialy[0].Retusz.Ustaw(Utf8NaCp1250("Wyjazd"), 0x00FF0000, 3);
    u.m.Oddzialy[2].Retusz.Ustaw(Utf8NaCp1250("Egzamin"), 0x00FF0000, pusty);
    u.m.Sale[1].Retusz.Ustaw(Utf8NaCp1250("Remont"), 0x00FF0000, 2);
    u.m.Oddzialy[0].Format.Ustaw(TUCharWektor{0}, 0);      // a cell with a lesson
    u.m.Oddzialy[1].Format.Ustaw(TUCharWektor{1}, pusty);  // empty, one place: dropped
    u.m.Oddzialy[2].Format.Ustaw(TUCharWektor{0, 1}, 10);  // two places
    u.m.Oddzialy[2].Format.Ustaw(TUCharWektor{0}, pusty);  // retouched
    EXPECT_TRUE(u.k.Uruchom());
    EXPECT_EQ(u.Oblane(), std::vector<int>{});
    EXPECT_EQ(u.Wynik(38), "Oddziały - 2, Nauczyciele - 1, Sale - 1");
    EXPECT_EQ(u.Wynik(39), "Wszystkie - 4, usunięto pustych - 1");
    EXPECT_FALSE(u.m.Oddzialy[1].Format.Jest(pusty));
    EXPECT_FALSE(u.k.Sprawdz());
    EXPECT_EQ(u.Wynik(39), "Wszystkie - 3, usunięto pustych - 0");
}

TEST(DataCheckRepairs, ManyFaultsConvergeOverRuns)
{
    CzystyPlan u;
    auto& m = u.m;
    m.Nauczyciele[1].Dysp.UstawRozmiar(10);                   // short table
    m.Oddzialy[2].Przedmioty.UstawZnacznik(u.Slot(3, 0), 1);  // ban on a lesson
    m.Sale[0].Dysp.UstawZnacznik(u.Slot(1, 0), 1);
    m.Oddzialy[1].Sale.UsunWpis(u.Slot(0, 2), 0);           // short room list
    m.Oddzialy[0].Przedmioty.DodajWpis(u.Slot(4, 2), 500);  // dangling subject
    m.Nauczyciele[2].Dysp.DodajWpis(u.Slot(4, 2), 44);      // dangling groups
    m.Nauczyciele[2].Dysp.DodajWpis(u.Slot(4, 2), 45);
    m.Sale[1].Dysp.DodajWpis(u.Slot(2, 3), 600);
    m.Nauczyciele[0].Dysp.DodajWpis(u.Slot(0, 0), 1);         // duplicate
    m.Przedmioty[1].Program.OczkoDoZmiany(2).Nauczyciel = 1;  // a cell without hours
    u.Wpisz(u.Slot(1, 3), 2, 2, 2);                           // block broken across days
    u.m.Prog.UstawTermin(u.m, 2, 3, 3, 5);                    // end beyond the week

    EXPECT_TRUE(u.k.Sprawdz());
    EXPECT_EQ(u.Oblane(), (std::vector<int>{16, 18, 19, 26, 27, 28, 30, 31, 35, 36, 37}));
    // Runs until one changes nothing.
    int zmieniajace = 1;
    for (;;) {
        const std::uint64_t przed = SkrotTabel(m);
        u.k.Sprawdz();
        if (SkrotTabel(m) == przed)
            break;
        ++zmieniajace;
        ASSERT_LT(zmieniajace, 10);
    }
    EXPECT_EQ(zmieniajace, 2);
    // What is left is the block, which only the planner can mend; it keeps
    // asking for the plan to be saved.
    EXPECT_TRUE(u.k.Sprawdz());
    EXPECT_EQ(u.Oblane(), std::vector<int>{26});
    EXPECT_EQ(m.Nauczyciele[1].Dysp.Ile(), 20);
    EXPECT_EQ(Lista(m.Oddzialy[1].Sale, u.Slot(0, 2)), Wpisy{kBrakIndeksu});
    EXPECT_EQ(Lista(m.Nauczyciele[2].Dysp, u.Slot(4, 2)), Wpisy{});
    EXPECT_EQ(m.Przedmioty[1].Program.Oczko(2).Nauczyciel, kBrakIndeksu);
}
