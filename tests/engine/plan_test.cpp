// Working model: rebuild, lookups and the cell edits that keep it current.

#include "bench/generator.h"
#include "engine/plan.h"
#include "model/dysp.h"
#include "tests/support/instytucja.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace {

// Every lookup of two working models over the same data agrees.
void OczekujRowne(const TPlan& a, const TPlan& b)
{
    // The counts are ASSERTed first, so the loops below never index b with larger counts taken
    // from a.
    ASSERT_EQ(a.IleGrup(), b.IleGrup());
    ASSERT_EQ(a.IlePrzedmiotow(), b.IlePrzedmiotow());
    ASSERT_EQ(a.IleNauczycieli(), b.IleNauczycieli());
    EXPECT_EQ(a.SumaGodzin(), b.SumaGodzin());
    EXPECT_EQ(a.PozostaleGodziny(), b.PozostaleGodziny());
    EXPECT_EQ(a.NajwiecejSal(), b.NajwiecejSal());
    for (int g = 0; g < a.IleGrup(); ++g) {
        EXPECT_EQ(a.UlozoneGrupy(g), b.UlozoneGrupy(g)) << "group " << g;
        EXPECT_EQ(a.GodzinyGrupy(g), b.GodzinyGrupy(g));
        EXPECT_EQ(a.MaksDziennyGrupy(g), b.MaksDziennyGrupy(g));
        for (int d = 0; d < a.IleDni(); ++d)
            EXPECT_EQ(a.GrupaDzien(g, d), b.GrupaDzien(g, d)) << "group " << g << " day " << d;
        for (int s = 0; s < a.IlePrzedmiotow(); ++s) {
            EXPECT_EQ(a.Ulozone(g, s), b.Ulozone(g, s)) << g << "," << s;
            for (int d = 0; d < a.IleDni(); ++d)
                EXPECT_EQ(a.DzienUzyty(g, s, d), b.DzienUzyty(g, s, d)) << g << "," << s << " day " << d;
        }
    }
    for (int t = 0; t < a.IleNauczycieli(); ++t) {
        EXPECT_EQ(a.OkienkaNauczyciela(t), b.OkienkaNauczyciela(t)) << "teacher " << t;
        EXPECT_EQ(a.UlozoneNauczyciela(t), b.UlozoneNauczyciela(t)) << "teacher " << t;
        EXPECT_EQ(a.GodzinyNauczyciela(t), b.GodzinyNauczyciela(t));
        for (int d = 0; d < a.IleDni(); ++d)
            EXPECT_EQ(a.NauczycielDzien(t, d), b.NauczycielDzien(t, d)) << "teacher " << t << " day " << d;
    }
}

// Copies a span into a vector so EXPECT_EQ can compare it and print it.
std::vector<short> Lista(std::span<const short> s) { return {s.begin(), s.end()}; }

}  // namespace

TEST(PlanPrzelicz, TeamsAndSizes)
{
    Instytucja in(1, 4, 4, 1, 2);
    in.m.Oddzialy[0].Liczebnosc = 10;
    in.m.Oddzialy[1].Liczebnosc = 12;
    in.m.Oddzialy[2].Liczebnosc = 0;
    in.m.Oddzialy[3].Liczebnosc = 7;
    in.Zespol(0, {3, 1});
    in.Zespol(0, {1, 2});  // a second team of group 1: only the first counts
    in.Zespol(1, {0, 2});
    TPlan plan(in.m);
    plan.Przelicz();
    // A group's list starts with itself, then its partners: group 1 gives {1, 3} even though the
    // team was listed as {3, 1}.
    EXPECT_EQ(Lista(plan.GrupyZespolu(1, 0)), (std::vector<short>{1, 3}));
    EXPECT_EQ(Lista(plan.GrupyZespolu(3, 0)), (std::vector<short>{3, 1}));
    // The second team is group 2's only one, so group 2 gets {2, 1} while group 1 keeps {1, 3}.
    EXPECT_EQ(Lista(plan.GrupyZespolu(2, 0)), (std::vector<short>{2, 1}));
    EXPECT_EQ(Lista(plan.GrupyZespolu(0, 0)), (std::vector<short>{0}));
    // The team of groups 1 and 3: 12 + 7 = 19.
    EXPECT_EQ(plan.RozmiarZespolu(1, 0), 19);
    EXPECT_EQ(plan.RozmiarZespolu(0, 0), 10);  // alone: its own size
    // Groups 0 and 2 under subject 1 would sum to 10 + 0, yet the result is 0.
    EXPECT_EQ(plan.RozmiarZespolu(0, 1), 0);   // a member of size 0
    EXPECT_EQ(plan.RozmiarZespolu(2, 0), 0);
    // A subject outside the model: the group alone.
    EXPECT_EQ(Lista(plan.GrupyZespolu(2, kBrakIndeksu)), (std::vector<short>{2}));

    // Sizes a file or a CSV import may hold: the sum stays within an int.
    in.m.Oddzialy[1].Liczebnosc = INT32_MAX;
    in.m.Oddzialy[3].Liczebnosc = INT32_MAX;
    plan.Przelicz();
    // INT32_MAX + INT32_MAX would overflow, so the result is held at INT32_MAX.
    EXPECT_EQ(plan.RozmiarZespolu(1, 0), INT32_MAX);
}

TEST(PlanPrzelicz, DailyMaxima)
{
    struct Przypadek {
        int godziny;
        int zakazaneDni;  // of 3 days, all slots banned
        int maks;
    };
    // Worked cases: 7 hours over 3 free days gives 3, and 6 gives 2. With no free day the maximum
    // is all 7 hours, and 4 hours on the one day left gives 4.
    const Przypadek przypadki[] = {{7, 0, 3}, {6, 0, 2}, {7, 3, 7}, {4, 2, 4}, {0, 0, 0}};
    for (const auto& p : przypadki) {
        Instytucja in(3, 2, 1, 1, 1);
        if (p.godziny)
            in.Lekcja(0, 0, p.godziny, 0);
        // With 2 slots a day, slots 0 to 2k−1 cover the first k days; both the group's and the
        // teacher's tables are marked.
        for (int x = 0; x < 2 * p.zakazaneDni; ++x) {
            in.m.Oddzialy[0].Przedmioty.UstawZnacznik(x, 1);
            in.m.Nauczyciele[0].Dysp.UstawZnacznik(x, 1);
        }
        TPlan plan(in.m);
        plan.Przelicz();
        EXPECT_EQ(plan.MaksDziennyGrupy(0), p.maks) << p.godziny << " hours, " << p.zakazaneDni << " banned days";
        EXPECT_EQ(plan.MaksDziennyNauczyciela(0), p.maks);
        EXPECT_EQ(plan.GodzinyGrupy(0), p.godziny);
    }
}

TEST(PlanPrzelicz, RoomPermissions)
{
    Instytucja in(1, 2, 2, 8, 14, 3);
    in.m.Sale[0].RodzajWlasciciela = {0, 2, 3};
    in.m.Sale[0].Wlasciciel = {5, 12, kBrakIndeksu};
    in.m.Sale[1].RodzajWlasciciela = {0, 3, 3};
    in.m.Sale[1].Wlasciciel = {kBrakIndeksu, kBrakIndeksu, kBrakIndeksu};  // names nobody
    in.m.Sale[2].RodzajWlasciciela = {2, 3, 3};
    in.m.Sale[2].Wlasciciel = {600, kBrakIndeksu, kBrakIndeksu};  // beyond the subjects
    in.Lekcja(0, 12, 2, 5);
    in.Lekcja(1, 3, 2, 4);
    TPlan plan(in.m);
    plan.Przelicz();
    // Value 5 under owner kind 0 and 12 under kind 2, the lesson's teacher and subject, appear
    // only on room 0, so that pair is kept to room 0. Values no room names (4, 3, and 0 under kind
    // 1) pass every room. Room 1's kBrakIndeksu owners and room 2's 600, beyond the subjects,
    // restrict nothing.
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(plan.SalaDopuszcza(0, r, 5), r == 0) << r;
        EXPECT_EQ(plan.SalaDopuszcza(2, r, 12), r == 0) << r;
        EXPECT_TRUE(plan.SalaDopuszcza(0, r, 4)) << r;
        EXPECT_TRUE(plan.SalaDopuszcza(1, r, 0)) << r;
        EXPECT_TRUE(plan.SalaDopuszcza(2, r, 3)) << r;
    }
    EXPECT_EQ(plan.IleSal(5, 0, 12), 1);
    EXPECT_EQ(plan.IleSal(4, 1, 3), 3);
    EXPECT_EQ(plan.SaleDopuszczone(0, 12), 1);
    EXPECT_EQ(plan.SaleDopuszczone(1, 3), 3);
    // Group 0 has no lesson of subject 3, so no room is counted for it.
    EXPECT_EQ(plan.SaleDopuszczone(0, 3), 0);
    EXPECT_EQ(plan.NajwiecejSal(), 3);
}

TEST(PlanEntries, EntryPositionAndEntry)
{
    Instytucja in(1, 2, 1, 1, 3, 2);
    in.Lekcja(0, 0, 2, 0);
    in.Lekcja(0, 1, 2, 0);
    TPlan plan(in.m);
    plan.Przelicz();
    struct Przypadek {
        int pozycja, pusta, dwa;
    };
    // In an empty cell, every kind of position maps to 0.
    for (const auto& p : {Przypadek{kPozycjaPoOstatnim, 0, 2}, Przypadek{kPozycjaOstatni, 0, 1}, Przypadek{3, 0, 2},
                          Przypadek{1, 0, 1}, Przypadek{5, 0, 2}, Przypadek{0, 0, 0}}) {
        EXPECT_EQ(plan.PozycjaWpisu(0, 0, p.pozycja), p.pusta) << p.pozycja;
    }
    // Slot 0, teacher 0, group 0: subject 0 with room 1 first, then subject 1 without a room.
    plan.WstawWpis(0, 0, 0, 0, 1, kPozycjaPoOstatnim);
    plan.WstawWpis(0, 0, 0, 1, kBrakIndeksu, kPozycjaPoOstatnim);
    // With two entries, indexes beyond the count clamp to 2 (3 and 5 both give 2), index 1 stays
    // 1, and kPozycjaOstatni gives 1.
    for (const auto& p : {Przypadek{kPozycjaPoOstatnim, 0, 2}, Przypadek{kPozycjaOstatni, 0, 1}, Przypadek{3, 0, 2},
                          Przypadek{1, 0, 1}, Przypadek{5, 0, 2}, Przypadek{0, 0, 0}})
        EXPECT_EQ(plan.PozycjaWpisu(0, 0, p.pozycja), p.dwa) << p.pozycja;
    int s = 0, r = 0;
    // There is nothing past the last entry, so both outputs read kBrakIndeksu.
    plan.DajWpis(0, 0, kPozycjaPoOstatnim, s, r);
    EXPECT_EQ(s, kBrakIndeksu);
    EXPECT_EQ(r, kBrakIndeksu);
    plan.DajWpis(0, 0, 0, s, r);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(r, 1);
    // 252 reads the last entry: subject 1 without a room.
    plan.DajWpis(0, 0, 252, s, r);
    EXPECT_EQ(s, 1);
    EXPECT_EQ(r, kBrakIndeksu);
}

TEST(PlanEntries, InsertAndDeleteRestoreTheCounters)
{
    Instytucja in(2, 4, 2, 1, 2, 1);
    in.Lekcja(0, 0, 3, 0);
    in.Lekcja(1, 1, 3, 0);
    // WersjaWpisu is stamped on the slot in every table an insert writes. It is checked below as
    // 7, and as 9 after the deletion.
    in.m.Opcje.WersjaWpisu = 7;
    TPlan plan(in.m);
    plan.Przelicz();
    // The teacher teaches slot 0 and slot 3 of day 0: two gaps.
    plan.WstawWpis(0, 0, 1, 1, kBrakIndeksu, kPozycjaPoOstatnim);
    plan.WstawWpis(3, 0, 1, 1, kBrakIndeksu, kPozycjaPoOstatnim);
    EXPECT_EQ(plan.OkienkaNauczyciela(0), 2);
    const int pozostale = plan.PozostaleGodziny();

    // Filling slot 1 leaves one gap, at slot 2, and lowers remaining hours by one; teacher 0 then
    // has 3 lessons on day 0.
    plan.WstawWpis(1, 0, 0, 0, 0, kPozycjaPoOstatnim);
    EXPECT_EQ(plan.OkienkaNauczyciela(0), 1);
    EXPECT_EQ(plan.PozostaleGodziny(), pozostale - 1);
    EXPECT_EQ(plan.Ulozone(0, 0), 1);
    EXPECT_TRUE(plan.DzienUzyty(0, 0, 0));
    EXPECT_EQ(plan.GrupaDzien(0, 0), 1);
    EXPECT_EQ(plan.NauczycielDzien(0, 0), 3);
    EXPECT_EQ(plan.UlozoneNauczyciela(0), 3);
    EXPECT_TRUE(in.m.Sale[0].Dysp.Zawiera(1, 0));
    for (const TDysp* d :
         {&in.m.Oddzialy[0].Przedmioty, &in.m.Oddzialy[0].Sale, &in.m.Nauczyciele[0].Dysp, &in.m.Sale[0].Dysp})
        EXPECT_EQ(d->Wersja(1), 7);
    {
        // A fresh rebuild over the same model must agree with the incrementally updated plan.
        TPlan swiezy(in.m);
        swiezy.Przelicz();
        OczekujRowne(plan, swiezy);
    }

    in.m.Opcje.WersjaWpisu = 9;
    // Removes entry 0 at slot 1 of group 0 with room 0. This reverses the insert, bringing the
    // gaps back to 2 and the counters back to their earlier values.
    plan.UsunWpis(1, 0, 0, 0, 0, 0);
    EXPECT_EQ(plan.OkienkaNauczyciela(0), 2);
    EXPECT_EQ(plan.PozostaleGodziny(), pozostale);
    EXPECT_EQ(plan.Ulozone(0, 0), 0);
    EXPECT_FALSE(plan.DzienUzyty(0, 0, 0));
    EXPECT_EQ(plan.GrupaDzien(0, 0), 0);
    EXPECT_FALSE(in.m.Sale[0].Dysp.Zajety(1));
    EXPECT_EQ(in.m.Oddzialy[0].Przedmioty.Wersja(1), 9);
    TPlan swiezy(in.m);
    swiezy.Przelicz();
    OczekujRowne(plan, swiezy);
}

TEST(PlanEntries, DayBitAfterDeletingOneOfTwo)
{
    Instytucja in(2, 4, 1, 1, 1);
    in.Lekcja(0, 0, 4, 0);
    TPlan plan(in.m);
    plan.Przelicz();
    // With 4 slots a day, slots 0 and 2 both fall on day 0.
    plan.WstawWpis(0, 0, 0, 0, kBrakIndeksu, kPozycjaPoOstatnim);
    plan.WstawWpis(2, 0, 0, 0, kBrakIndeksu, kPozycjaPoOstatnim);
    plan.UsunWpis(2, 0, 0, 0, kBrakIndeksu, 0);
    // One entry of subject 0 still sits on day 0, so the day bit stays set; it clears only when
    // the last entry goes.
    EXPECT_TRUE(plan.DzienUzyty(0, 0, 0));
    plan.UsunWpis(0, 0, 0, 0, kBrakIndeksu, 0);
    EXPECT_FALSE(plan.DzienUzyty(0, 0, 0));
}

// Edits addressing what is not there change nothing, counters included; a
// teacher or subject outside the model is never used as an index.
TEST(PlanEntries, MissingElementsChangeNothing)
{
    Instytucja in(1, 4, 2, 1, 1, 2);
    in.Lekcja(0, 0, 2, 0);
    TPlan plan(in.m);
    plan.Przelicz();
    const auto hash = HashPlanu(in.m);
    const int pozostale = plan.PozostaleGodziny();
    plan.UsunWpis(0, 0, 0, 0, kBrakIndeksu, 0);  // empty cell
    plan.UstawSaleWpisu(0, 0, 1, 0);             // no entry 0
    plan.UsunSaleWpisu(0, 0, 1, 0);
    plan.ZamienSaleWpisu(0, 0, 1, 0, 3);
    plan.WstawWpis(0, 0, 7, 0, kBrakIndeksu, kPozycjaPoOstatnim);   // no group 7
    plan.WstawWpis(99, 0, 0, 0, kBrakIndeksu, kPozycjaPoOstatnim);  // no slot 99
    // None of the edits above changed the model or the remaining hours.
    EXPECT_EQ(HashPlanu(in.m), hash);
    EXPECT_EQ(plan.PozostaleGodziny(), pozostale);

    // Teacher 1000 and subject 1000: only the group's tables are written.
    plan.WstawWpis(1, kBrakIndeksu, 1, kBrakIndeksu, kBrakIndeksu, kPozycjaPoOstatnim);
    // The group's table holds the entry with subject kBrakIndeksu and UlozoneGrupy counts it.
    // Deleting it brings the hash back.
    EXPECT_EQ(in.m.Oddzialy[1].Przedmioty.Wpis(1, 0), kBrakIndeksu);
    EXPECT_EQ(plan.UlozoneGrupy(1), 1);
    plan.UsunWpis(1, kBrakIndeksu, 1, kBrakIndeksu, kBrakIndeksu, 0);
    EXPECT_EQ(plan.UlozoneGrupy(1), 0);
    EXPECT_EQ(HashPlanu(in.m), hash);
}

TEST(PlanEntries, FullCellTakesNoMore)
{
    Instytucja in(1, 2, 1, 1, 1);
    in.Lekcja(0, 0, 255, 0);
    TPlan plan(in.m);
    plan.Przelicz();
    for (int i = 0; i < 260; ++i)
        plan.WstawWpis(0, 0, 0, 0, kBrakIndeksu, kPozycjaPoOstatnim);
    // The 260 inserts go past the cell cap; the extras are refused and are not counted in Ulozone
    // either.
    EXPECT_EQ(in.m.Oddzialy[0].Przedmioty.IleWpisow(0), kMaksWpisowOczka);
    EXPECT_EQ(plan.Ulozone(0, 0), kMaksWpisowOczka);
}

TEST(PlanEntries, RoomsOfEntries)
{
    Instytucja in(1, 2, 2, 2, 2, 3);
    in.Lekcja(0, 0, 2, 0);
    in.Lekcja(1, 1, 2, 1);
    TPlan plan(in.m);
    plan.Przelicz();
    plan.WstawWpis(0, 0, 0, 0, kBrakIndeksu, kPozycjaPoOstatnim);
    plan.WstawWpis(0, 1, 1, 1, 2, kPozycjaPoOstatnim);
    // Room 1 goes on group 0's entry 0 at slot 0, and room 1's table then holds group 0 at that
    // slot.
    plan.UstawSaleWpisu(0, 0, 1, 0);
    EXPECT_EQ(in.m.Oddzialy[0].Sale.Wpis(0, 0), 1);
    EXPECT_TRUE(in.m.Sale[1].Dysp.Zawiera(0, 0));
    // Group 1's entry holds room 2 and receives room 1 instead.
    plan.ZamienSaleWpisu(0, 1, 2, 1, 0);
    EXPECT_EQ(in.m.Oddzialy[1].Sale.Wpis(0, 0), 1);
    EXPECT_FALSE(in.m.Sale[2].Dysp.Zajety(0));
    EXPECT_TRUE(in.m.Sale[1].Dysp.Zawiera(0, 1));
    // After group 0's room is removed, room 1 keeps only group 1 at slot 0.
    plan.UsunSaleWpisu(0, 0, 1, 0);
    EXPECT_EQ(in.m.Oddzialy[0].Sale.Wpis(0, 0), kBrakIndeksu);
    EXPECT_FALSE(in.m.Sale[1].Dysp.Zawiera(0, 0));
    // Setting kBrakIndeksu on an entry that has no room leaves it unchanged.
    plan.UstawSaleWpisu(0, 0, kBrakIndeksu, 0);
    EXPECT_EQ(in.m.Oddzialy[0].Sale.Wpis(0, 0), kBrakIndeksu);
}

// Random cell edits over a generated institution keep the model equal to a
// fresh rebuild; a calendar of 130 days keeps days used beyond the first 64.
TEST(PlanEntries, EditsEqualARebuild)
{
    struct Tydzien {
        std::uint64_t ziarno;
        int dni, godzin;
    };
    // Seeds 3 and 4 use 4 days of 6 slots; seed 5 uses 130 days of 2.
    for (const Tydzien& t : {Tydzien{3, 4, 6}, Tydzien{4, 4, 6}, Tydzien{5, 130, 2}}) {
        const std::uint64_t ziarno = t.ziarno;
        TParametryInstytucji p;
        p.Ziarno = ziarno;
        p.Grup = 12;
        p.Dni = t.dni;
        p.Godzin = t.godzin;
        TModel m;
        GenerujInstytucje(m, p);
        TPlan plan(m);
        plan.Przelicz();
        // Seeded from the same value, so a failing run repeats exactly.
        std::mt19937 los(static_cast<unsigned>(ziarno));
        const int N = m.Dni.IleMomentow;
        for (int krok = 0; krok < 400; ++krok) {
            // 12 matches p.Grup, and N is the slot count of the generated calendar.
            const int g = static_cast<int>(los() % 12), x = static_cast<int>(los() % N);
            const TDysp& P = m.Oddzialy[g].Przedmioty;
            // In one step out of three, an occupied cell loses a random entry. Otherwise a random
            // subject is inserted with the plan's teacher for it, a random room or none at even
            // odds, and position 0, 1 or 2.
            if (los() % 3 == 0 && P.Zajety(x)) {
                // i lies in [0, IleWpisow(x)), a range the Zajety check makes non-empty.
                const int i = static_cast<int>(los() % P.IleWpisow(x));
                const int s = P.Wpis(x, i);
                plan.UsunWpis(x, plan.Nauczyciel(g, s), g, s, m.Oddzialy[g].Sale.Wpis(x, i), i);
            } else {
                const int s = static_cast<int>(los() % m.Przedmioty.Ile());
                const int r = los() % 2 ? static_cast<int>(los() % m.Sale.Ile()) : kBrakIndeksu;
                plan.WstawWpis(x, plan.Nauczyciel(g, s), g, s, r, static_cast<int>(los() % 3));
            }
        }
        TPlan swiezy(m);
        swiezy.Przelicz();
        OczekujRowne(plan, swiezy);
        // Days used as the slot tables have them.
        for (int g = 0; g < plan.IleGrup(); ++g)
            for (int s = 0; s < plan.IlePrzedmiotow(); ++s)
                for (int d = 0; d < plan.IleDni(); ++d) {
                    // NrGodziny(d, h) gives the slot of hour h on day d; a day counts as used if
                    // any of its slots holds subject s.
                    bool jest = false;
                    for (int h = 0; h < t.godzin; ++h)
                        jest = jest || m.Oddzialy[g].Przedmioty.Zawiera(m.Dni.NrGodziny(d, h), static_cast<short>(s));
                    ASSERT_EQ(plan.DzienUzyty(g, s, d), jest) << g << "," << s << " day " << d;
                }
    }
}

// Every (group, subject) cell has a place of its own in the working model's
// tables, whichever subjects a group has hours of (none at all for one of
// them), over more subjects than one word of a group's subject bits holds.
TEST(PlanPrzelicz, EveryCurriculumCellHasItsOwnPlace)
{
    TParametryInstytucji p;
    p.Ziarno = 21;
    p.Grup = 30;
    p.Przedmiotow = 150;
    p.PrzedmiotowGrupy = 12;
    TModel m;
    GenerujInstytucje(m, p);
    m.Prog.UstawGodziny(m, 0, 149, 2);  // the last subject of the last word
    m.Prog.UstawGodziny(m, 1, 64, 1);   // the first of the second
    for (int s = 0; s < 150; ++s)
        m.Prog.UstawGodziny(m, 2, s, 0);
    TPlan plan(m);
    plan.Przelicz();
    ASSERT_EQ(plan.IlePrzedmiotow(), 150);
    ASSERT_EQ(plan.GodzinyGrupy(2), 0);
    for (int g = 0; g < plan.IleGrup(); ++g)
        for (int s = 0; s < plan.IlePrzedmiotow(); ++s) {
            // g*1000 + s is distinct for every pair here, since s < 150 (group 2, subject 149
            // gives 2149). If two cells shared storage, the later write would show up in the check
            // below.
            plan.UstawUlozone(g, s, g * 1000 + s);
            plan.UstawSaleDopuszczone(g, s, s * 1000 + g);
            // Exactly one day per cell, (g + s) mod IleDni, is set, so a bit leaking between cells
            // would be caught.
            plan.UstawDzienUzyty(g, s, (g + s) % plan.IleDni(), true);
        }
    for (int g = 0; g < plan.IleGrup(); ++g)
        for (int s = 0; s < plan.IlePrzedmiotow(); ++s) {
            ASSERT_EQ(plan.Ulozone(g, s), g * 1000 + s);
            ASSERT_EQ(plan.SaleDopuszczone(g, s), s * 1000 + g);
            for (int d = 0; d < plan.IleDni(); ++d)
                ASSERT_EQ(plan.DzienUzyty(g, s, d), d == (g + s) % plan.IleDni()) << g << "," << s << " day " << d;
            // Even without a team, a group's list starts with the group itself.
            ASSERT_EQ(plan.GrupyZespolu(g, s).front(), g);
        }
}
