/*
 * Tests the edits to the shape of the week (inserting and deleting a period, adding and removing
 * days, copying one day's periods onto another) and checks that every per-slot table of teachers,
 * groups, rooms, retouches, formats, bans and saved runs moves with the slots. Zbuduj builds a
 * model with the given day lengths and per-slot tables sized to the slot count. Poloz writes one
 * lesson into the group, teacher and room tables. OczekujOdmowy runs an edit that must be refused
 * and checks its code, the error register and the unchanged Sekcje string. The gap checks are
 * tested both by hand-picked cases and against a trial insertion into copies of the tables.
 */
#include "model/blad.h"
#include "model/model.h"
#include "model/zmianydni.h"
#include "tests/support/sekcje.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>

namespace {

// Builds one day per entry of godzinDni, each with that many periods, then sizes each teacher,
// group and room table to the slot count and each subject to the group count. Przelicz runs before
// IleMomentow is read because the tables take their size from it; with {3, 3} the week has 6
// slots.
void Zbuduj(TModel& m, std::initializer_list<int> godzinDni, int nauczycieli, int grup, int przedmiotow, int sal)
{
    m.Dni.Dni.clear();
    for (int g : godzinDni) {
        m.Dni.Dni.emplace_back();
        m.Dni.Dni.back().Godziny.resize(static_cast<std::size_t>(g));
    }
    m.Dni.Przelicz();
    const int n = m.Dni.IleMomentow;
    for (int i = 0; i < nauczycieli; ++i)
        m.Nauczyciele.Lista.emplace_back(n);
    for (int i = 0; i < grup; ++i)
        m.Oddzialy.Lista.emplace_back(n);
    for (int i = 0; i < przedmiotow; ++i)
        m.Przedmioty.Lista.emplace_back(grup);
    for (int i = 0; i < sal; ++i)
        m.Sale.Lista.emplace_back(n);
}

// A lesson of subject p for group g, with teacher n and room r, at slot s.
void Poloz(TModel& m, int g, int p, int n, int r, int s)
{
    m.Oddzialy[g].Przedmioty.DodajWpis(s, static_cast<short>(p));
    m.Oddzialy[g].Sale.DodajWpis(s, static_cast<short>(r));
    // A negative teacher leaves the teachers untouched, and a room outside the list leaves the
    // rooms untouched.
    if (n >= 0)
        m.Nauczyciele[n].Dysp.DodajWpis(s, static_cast<short>(g));
    if (r >= 0 && r < m.Sale.Ile())
        m.Sale[r].Dysp.DodajWpis(s, static_cast<short>(g));
}

// Runs the change and expects message `kod` with nothing changed.
void OczekujOdmowy(TModel& m, int kod, const std::function<void()>& zmiana)
{
    // The snapshot is taken and the register cleared before the change, so the comparisons
    // afterwards see only what the change did.
    const std::string przed = Sekcje(m);
    WyczyscRejestrBledow();
    try {
        zmiana();
        // Reached only when the change returned without throwing.
        ADD_FAILURE() << "no message " << kod;
    } catch (const EOrsamError& e) {
        EXPECT_EQ(e.Kod(), kod);
    }
    // The register must hold exactly the one code; a second message, or none, fails.
    EXPECT_EQ(ZarejestrowaneBledy(), std::vector<int>{kod});
    EXPECT_EQ(Sekcje(m), przed) << "message " << kod << " changed the model";
}

}  // namespace

TEST(WeekChanges, InsertingAPeriodShiftsEverythingTogether)
{
    TModel m;
    Zbuduj(m, {3, 3}, 2, 2, 2, 2);  // slots 0-2 day 0, 3-5 day 1
    for (auto& n : m.Nauczyciele.Lista)
        n.LimitOkienek = 100;
    Poloz(m, 0, 1, 1, 0, 4);
    Poloz(m, 1, 0, 0, 1, 3);
    m.Nauczyciele[1].Retusz.Ustaw("n", 0x00010203u, 4);
    m.Nauczyciele[0].Dysp.UstawZnacznik(5, 1);
    m.Oddzialy[0].Retusz.Ustaw("g", 0x00010203u, 5);
    m.Oddzialy[0].Format.Ustaw(TUCharWektor{1}, 4);
    m.Oddzialy[0].Blokady[4] = 1;
    m.Sale[0].Retusz.Ustaw("s", 0x00010203u, 3);
    m.Automat.Dodaj(0);
    m.Automat[0].Momenty = {3, 4, 5};
    const std::string przed = Sekcje(m);
    // Only day 1 shown: the change shows the whole week again.
    m.Dni.PierwszyWidocznyDzien = 1;
    m.Dni.OstatniWidocznyDzien = 1;
    m.Dni.Przelicz();

    DodajGodzine(m, 1, 1, false);  // the new slot is 4
    // Day 0 ends at slot 2, so inserting at day 1 position 1 makes slot 4 new, and every slot from
    // 4 on moves up by one: the lesson at 4 goes to 5, the marker at 5 goes to 6, and the run's
    // moments {3, 4, 5} become {3, 5, 6}.
    ASSERT_EQ(m.Dni.IleMomentow, 7);
    EXPECT_EQ(m.Dni.PierwszyWidocznyDzien, 0);
    EXPECT_EQ(m.Dni.OstatniWidocznyDzien, 1);
    // Every per-slot table grows to 7, and the inserted slot is empty in each.
    for (const auto* d : {&m.Nauczyciele[0].Dysp, &m.Nauczyciele[1].Dysp, &m.Oddzialy[0].Przedmioty,
                          &m.Oddzialy[0].Sale, &m.Sale[0].Dysp, &m.Sale[1].Dysp}) {
        EXPECT_EQ(d->Ile(), 7);
        EXPECT_FALSE(d->Zajety(4));
    }
    EXPECT_EQ(m.Oddzialy[0].Blokady.Rozmiar(), 7);
    EXPECT_TRUE(m.Oddzialy[0].Przedmioty.Zawiera(5, 1));
    EXPECT_TRUE(m.Oddzialy[0].Sale.Zawiera(5, 0));
    EXPECT_TRUE(m.Nauczyciele[1].Dysp.Zawiera(5, 0));
    EXPECT_TRUE(m.Sale[0].Dysp.Zawiera(5, 0));
    EXPECT_TRUE(m.Oddzialy[1].Przedmioty.Zawiera(3, 0));  // before the new slot: stays
    EXPECT_EQ(m.Nauczyciele[0].Dysp.Znacznik(6), 1);
    EXPECT_EQ(m.Nauczyciele[0].Dysp.Znacznik(5), 0);
    EXPECT_EQ(m.Oddzialy[0].Blokady[5], 1);
    EXPECT_EQ(m.Oddzialy[0].Blokady[4], 0);
    std::string t;
    TColor k = 0;
    // Retouches move like lessons: the ones at 4 and 5 go to 5 and 6, and the one at 3, before the
    // insert, stays.
    EXPECT_TRUE(m.Nauczyciele[1].Retusz.Daj(5, t, k));
    EXPECT_TRUE(m.Oddzialy[0].Retusz.Daj(6, t, k));
    EXPECT_TRUE(m.Sale[0].Retusz.Daj(3, t, k));
    TUCharWektor miejsca;
    // The format entry at 4 moves to 5, leaving 4 without one.
    EXPECT_TRUE(m.Oddzialy[0].Format.Daj(5, miejsca));
    EXPECT_FALSE(m.Oddzialy[0].Format.Daj(4, miejsca));
    EXPECT_EQ(m.Automat[0].Momenty, (TInt16Wektor{3, 5, 6}));

    // Removing it again gives back exactly what was there.
    UsunGodzine(m, 1, 1);
    EXPECT_EQ(Sekcje(m), przed);
}

TEST(WeekChanges, DeletingAPeriodTakesItsLessons)
{
    TModel m;
    Zbuduj(m, {2, 2}, 1, 1, 1, 1);
    Poloz(m, 0, 0, 0, 0, 1);
    Poloz(m, 0, 0, 0, 0, 2);
    m.Oddzialy[0].Retusz.Ustaw("x", 0x00010203u, 1);
    m.Automat.Dodaj(0);
    m.Automat[0].Momenty = {0, 1, 2, 3};
    // Slots 0-1 are day 0 and 2-3 are day 1; deleting day 0 period 1 removes slot 1 and pulls
    // slots 2 and 3 down to 1 and 2.
    UsunGodzine(m, 0, 1);
    EXPECT_EQ(m.Dni.IleMomentow, 3);
    EXPECT_EQ(m.Oddzialy[0].Przedmioty.Ile(), 3);
    EXPECT_FALSE(m.Oddzialy[0].Przedmioty.Zajety(0));
    EXPECT_TRUE(m.Oddzialy[0].Przedmioty.Zajety(1));  // the former slot 2
    // Only the lesson from old slot 2 is left in the teacher and room tables, now at slot 1.
    EXPECT_EQ(m.Nauczyciele[0].Dysp.IleWpisow(1), 1);
    EXPECT_EQ(m.Sale[0].Dysp.IleWpisow(1), 1);
    // The retouch sat on the deleted slot, so it goes with it.
    EXPECT_EQ(m.Oddzialy[0].Retusz.Ile(), 0);
    // Moment 1 is dropped, and 2 and 3 become 1 and 2, giving {0, 1, 2}.
    EXPECT_EQ(m.Automat[0].Momenty, (TInt16Wektor{0, 1, 2}));
}

TEST(WeekChanges, DeletingTheLastSlotLeavesNoLesson)
{
    TModel m;
    Zbuduj(m, {1}, 1, 1, 1, 1);
    Poloz(m, 0, 0, 0, 0, 0);
    m.Oddzialy[0].Blokady[0] = 1;
    // Removing the only period leaves a week without slots; the lesson and the ban go with it.
    UsunGodzine(m, 0, 0);
    EXPECT_EQ(m.Dni.IleMomentow, 0);
    EXPECT_FALSE(m.Oddzialy[0].Przedmioty.MaWpisy());
    EXPECT_FALSE(m.Nauczyciele[0].Dysp.MaWpisy());
    EXPECT_FALSE(m.Sale[0].Dysp.MaWpisy());
    for (auto b : m.Oddzialy[0].Blokady)
        EXPECT_EQ(b, 0);
}

TEST(WeekChanges, RefusalsChangeNothing)
{
    {
        TModel m;
        // Day 0 is at 25 periods, so any insert into it is refused with 6; day 1 has one period,
        // slot 25.
        Zbuduj(m, {25, 1}, 1, 1, 1, 1);
        Poloz(m, 0, 0, 0, 0, 25);
        OczekujOdmowy(m, 6, [&] { DodajGodzine(m, 0, 3, false); });
        // Positions 1 and -1 lie outside day 1's single period, so both are refused with 7.
        OczekujOdmowy(m, 7, [&] { UsunGodzine(m, 1, 1); });
        OczekujOdmowy(m, 7, [&] { UsunGodzine(m, 1, -1); });
        // Day 2 and day -1 do not exist in a two-day week, so both are refused with 10.
        OczekujOdmowy(m, 10, [&] { UsunGodzine(m, 2, 0); });
        OczekujOdmowy(m, 10, [&] { DodajGodzine(m, -1, 0, false); });
    }
    {
        TModel m;
        Zbuduj(m, {0, 0}, 0, 0, 0, 0);
        // An empty day has no period to delete (7); both days can still be removed, and a third
        // removal finds no day (10).
        OczekujOdmowy(m, 7, [&] { UsunGodzine(m, 0, 0); });
        UsunDzien(m);
        UsunDzien(m);
        OczekujOdmowy(m, 10, [&] { UsunDzien(m); });
    }
    {
        TModel m;
        Zbuduj(m, {}, 0, 0, 0, 0);
        // With 390 days, adding one more is refused with 9.
        m.Dni.Dni.resize(390);
        m.Dni.Przelicz();
        OczekujOdmowy(m, 9, [&] { DodajDzien(m); });
    }
    {
        // teacher 0 has a gap on day 0 and limit 0
        TModel m;
        Zbuduj(m, {3, 2}, 2, 2, 1, 0);
        Poloz(m, 0, 0, 0, -1, 0);
        Poloz(m, 1, 0, 0, -1, 2);
        // Position 0 of day 1 is not an append at a day's end, so the gap already over the limit
        // refuses it with 17.
        OczekujOdmowy(m, 17, [&] { DodajGodzine(m, 1, 0, false); });
    }
    {
        TModel m;
        Zbuduj(m, {3}, 1, 1, 1, 0);
        m.Nauczyciele[0].LimitOkienek = 5;
        Poloz(m, 0, 0, 0, -1, 0);
        Poloz(m, 0, 0, 0, -1, 1);
        // Group 0 has lessons at periods 0 and 1; inserting at 1 with the group check on would
        // split them, so it is refused with 22 even though the teacher's limit of 5 would allow
        // it.
        OczekujOdmowy(m, 22, [&] { DodajGodzine(m, 0, 1, true); });
    }
}

TEST(WeekChanges, PeriodLimitAndAppendingAtTheEnd)
{
    TModel m;
    Zbuduj(m, {4}, 0, 1, 0, 0);
    // A position past the day's end appends: 99 on a 4-period day gives 5 periods, and the group
    // tables grow with it.
    DodajGodzine(m, 0, 99, false);
    EXPECT_EQ(m.Dni.IleGodzinDnia(0), 5);
    EXPECT_EQ(m.Oddzialy[0].Przedmioty.Ile(), 5);
    EXPECT_EQ(m.Oddzialy[0].Blokady.Rozmiar(), 5);
    while (m.Dni.IleGodzinDnia(0) < 25)
        DodajGodzine(m, 0, 0, true);
    // The 26th period is refused with 6, and the week keeps its 25 slots.
    WyczyscRejestrBledow();
    EXPECT_THROW(DodajGodzine(m, 0, 0, false), EOrsamError);
    EXPECT_EQ(ZarejestrowaneBledy(), std::vector<int>{6});
    EXPECT_EQ(m.Dni.IleMomentow, 25);
}

TEST(WeekChanges, GapCheck)
{
    struct Przypadek {
        const char* opis;
        int limit;
        int dzien, pozycja;
        bool grupy;
        int kod;  // 0: accepted
    };
    // Day 0: teacher 0 teaches group 0 at slots 0 and 2 (a gap at 1).
    // Day 1: group 1 has lessons at periods 1 and 2 (slots 4, 5) with teacher 1.
    const std::vector<Przypadek> przypadki = {
        {"a gap anywhere blocks a mid-day insert elsewhere", 0, 1, 0, false, 17},
        {"appending at the end of a day passes", 0, 1, 3, false, 0},
        {"appending at the end of the day with the gap passes", 0, 0, 3, false, 0},
        {"within the limit", 2, 0, 1, false, 0},
        {"the new gap is counted", 1, 0, 1, false, 17},
        {"a period between two lessons of a group", 5, 1, 2, true, 22},
        {"the same without checking groups", 5, 1, 2, false, 0},
        {"before the group's first lesson of the day", 5, 1, 1, true, 0},
        {"before the day's first period", 5, 1, 0, true, 0},
    };
    for (const auto& p : przypadki) {
        TModel m;
        Zbuduj(m, {3, 3}, 2, 2, 1, 0);
        Poloz(m, 0, 0, 0, -1, 0);
        Poloz(m, 0, 0, 0, -1, 2);
        Poloz(m, 1, 0, 1, -1, 4);
        Poloz(m, 1, 0, 1, -1, 5);
        // Teacher 1's limit of 5 keeps that teacher from refusing, so the group cases turn on the
        // group check alone.
        m.Nauczyciele[0].LimitOkienek = p.limit;
        m.Nauczyciele[1].LimitOkienek = 5;
        const std::string przed = Sekcje(m);
        WyczyscRejestrBledow();
        int kod = 0;
        try {
            DodajGodzine(m, p.dzien, p.pozycja, p.grupy);
        } catch (const EOrsamError& e) {
            kod = e.Kod();
        }
        EXPECT_EQ(kod, p.kod) << p.opis;
        // A refusal must leave the sections as they were; an acceptance adds one slot to the six.
        if (kod)
            EXPECT_EQ(Sekcje(m), przed) << p.opis;
        else
            EXPECT_EQ(m.Dni.IleMomentow, 7) << p.opis;
    }
}

TEST(WeekChanges, GapCheckAsATrialInsertion)
{
    // The gap check gives what a trial insertion into copies of the tables gives.
    std::mt19937 los(11);
    std::map<int, int> wyniki;
    for (int proba = 0; proba < 200; ++proba) {
        TModel m;
        // Day 1 has no periods; the 18 slots of the other days take 30 random lessons over 4
        // groups and 5 teachers.
        Zbuduj(m, {6, 0, 5, 7}, 5, 4, 1, 0);
        for (int i = 0; i < 30; ++i) {
            const int s = static_cast<int>(los() % 18u), g = static_cast<int>(los() % 4u);
            Poloz(m, g, 0, static_cast<int>(los() % 5u), -1, s);
        }
        for (auto& n : m.Nauczyciele.Lista)
            n.LimitOkienek = static_cast<int>(los() % 16u);
        const int dzien = static_cast<int>(los() % 4u);
        const int pozycja = static_cast<int>(los() % 8u);
        const bool grupy = los() % 2u;

        int oczekiwany = 0;
        // Where NrGodziny gives kBrakMomentu, as on the empty day 1, no gap is counted and 0 is
        // expected.
        const int s = m.Dni.NrGodziny(dzien, pozycja);
        if (m.Dni.IleGodzinDnia(dzien) >= 25)
            oczekiwany = 6;
        else if (s != kBrakMomentu) {
            for (const auto& n : m.Nauczyciele.Lista) {
                TDysp kopia = n.Dysp;
                // For each teacher, t is the week's gap total and b the gaps on s's day before a
                // free slot is inserted at s in the copy; a refusal is due when t plus the day's
                // change in gaps exceeds the limit. With t 3, b 1, 2 afterwards and limit 3: 3 < 3
                // + 2 - 1, so the expected code is 17.
                const int t = kopia.SumaOkienek(m.Dni), b = kopia.OkienkaDnia(m.Dni, s, 0);
                kopia.WstawOczko(s);
                if (n.LimitOkienek < t + kopia.OkienkaDnia(m.Dni, s, 1) - b)
                    oczekiwany = 17;
            }
            // The group check runs only when asked for and when no teacher refused, so 17 takes
            // precedence over 22; a group refuses when the insert raises its day's gap count.
            if (!oczekiwany && grupy) {
                for (const auto& o : m.Oddzialy.Lista) {
                    TDysp kopia = o.Przedmioty;
                    const int b = kopia.OkienkaDnia(m.Dni, s, 0);
                    kopia.WstawOczko(s);
                    if (kopia.OkienkaDnia(m.Dni, s, 1) > b)
                        oczekiwany = 22;
                }
            }
        }
        int kod = 0;
        try {
            DodajGodzine(m, dzien, pozycja, grupy);
        } catch (const EOrsamError& e) {
            kod = e.Kod();
        }
        EXPECT_EQ(kod, oczekiwany) << proba;
        ++wyniki[kod];
    }
    // The draw must reach both refusals and acceptances to mean anything.
    EXPECT_GT(wyniki[0], 0);
    EXPECT_GT(wyniki[17], 0);
    EXPECT_GT(wyniki[22], 0);
}

TEST(WeekChanges, DaysAndCopyingPeriods)
{
    TModel m;
    // Days of 2, 0 and 3 periods: slots 0-1, none, and 2-4.
    Zbuduj(m, {2, 0, 3}, 1, 1, 1, 0);
    Poloz(m, 0, 0, 0, -1, 4);  // day 2, period 2
    m.Dni.Dni[2].Godziny[0].Etykieta = "8:00";
    m.Dni.Dni[2].Godziny[2].Etykieta = "10:00";
    m.Dni.Dni[1].Kolor = 0x00123456;

    // Day 1 takes day 2's three periods with their labels and keeps its own colour; the week grows
    // to 8 slots, and everything on day 2 lies three slots later.
    KopiujGodziny(m, 1, 2, true);
    ASSERT_EQ(m.Dni.IleGodzinDnia(1), 3);
    EXPECT_EQ(m.Dni.Dni[1].Godziny[0].Etykieta, "8:00");
    EXPECT_EQ(m.Dni.Dni[1].Godziny[2].Etykieta, "10:00");
    EXPECT_EQ(m.Dni.Dni[1].Kolor, 0x00123456u);
    EXPECT_EQ(m.Dni.IleMomentow, 8);
    EXPECT_TRUE(m.Oddzialy[0].Przedmioty.Zajety(7));  // day 2 moved down by three slots

    KopiujGodziny(m, 2, 0, false);  // shrinks day 2 from the end: its lesson goes
    // Day 2 now has day 0's two periods; the lesson at its third period, slot 7, is gone from both
    // group and teacher, and the label "8:00" no longer holds.
    EXPECT_EQ(m.Dni.IleGodzinDnia(2), 2);
    EXPECT_FALSE(m.Oddzialy[0].Przedmioty.MaWpisy());
    EXPECT_FALSE(m.Nauczyciele[0].Dysp.MaWpisy());
    EXPECT_EQ(m.Dni.Dni[2].Godziny[0].Etykieta, "");

    DodajDzien(m);
    EXPECT_EQ(m.Dni.IleDni(), 4);
    EXPECT_EQ(m.Dni.Dni[3].Kolor, 0x00A0F0F0u);
    EXPECT_EQ(m.Dni.IleGodzinDnia(3), 0);
    Poloz(m, 0, 0, 0, -1, 6);  // last slot of day 2
    // Day 3 takes day 1's three periods: 7 + 3 = 10 slots.
    KopiujGodziny(m, 3, 1, false);
    EXPECT_EQ(m.Dni.IleMomentow, 10);
    // UsunDzien takes the last day: its three slots go, the lesson at slot 6 on day 2 is
    // untouched, and the visible range ends at day 2.
    UsunDzien(m);
    EXPECT_EQ(m.Dni.IleDni(), 3);
    EXPECT_EQ(m.Dni.IleMomentow, 7);
    EXPECT_EQ(m.Oddzialy[0].Przedmioty.Ile(), 7);
    EXPECT_TRUE(m.Oddzialy[0].Przedmioty.Zajety(6));
    EXPECT_EQ(m.Dni.PierwszyWidocznyDzien, 0);
    EXPECT_EQ(m.Dni.OstatniWidocznyDzien, 2);
}
