// Variant generation and scoring over small hand-built institutions. The
// records are caught raw, before any list filter.

#include "engine/odbiorca.h"
#include "engine/plan.h"
#include "engine/wsad.h"
#include "model/cp1250.h"
#include "model/dysp.h"
#include "tests/support/instytucja.h"

#include <gtest/gtest.h>

namespace {

struct Sala {
    int ocena, sala, powod, flagi;
};
struct Rekord {
    int ocena, moment, grupa, przedmiot, dlugosc, powod, flagi, wstawien, usuniec;
    std::vector<Sala> sale;
};

// Keeps every variant the generator sends. Each room option is attached to the most recent
// variant, and a room option arriving before any variant is dropped.
struct Zapis : IOdbiorcaWariantow {
    std::vector<Rekord> r;
    bool DodajWariant(const TWariant& w) override
    {
        r.push_back(
            {w.Ocena, w.Moment, w.Grupa, w.Przedmiot, w.Dlugosc, w.Powod, w.Flagi, w.Wstawienia, w.Usuniecia, {}});
        return true;
    }
    void DodajSale(int ocena, int sala, int powod, int flagi) override
    {
        if (!r.empty())
            r.back().sale.push_back({ocena, sala, powod, flagi});
    }
    // Never reports itself closed, so the generator is not stopped early.
    bool Zamkniety() const override { return false; }
    // Records of one subject.
    std::vector<Rekord> Przedmiotu(int s) const
    {
        std::vector<Rekord> w;
        for (const auto& x : r)
            if (x.przedmiot == s || (x.powod == kPowodZakazGrupy && s >= 0))
                w.push_back(x);
        return w;
    }
};

// in is declared before plan, so the model exists when plan{in.m} is built.
struct Stan {
    Instytucja in;
    TPlan plan{in.m};
    Zapis zapis;
    Stan(int dni, int godzin, int grup, int nauczycieli, int przedmiotow, int sal = 0)
        : in(dni, godzin, grup, nauczycieli, przedmiotow, sal)
    {
        plan.Odbiorca = &zapis;
        in.m.Opcje.PrzelacznikiPlanowania[2] = 0;  // no room options unless a test asks
    }
    void Wstaw(int x, int g, int s, int r = kBrakIndeksu)
    {
        // The teacher comes from the plan's own assignment for the group and subject. No room is
        // given unless one is passed.
        plan.WstawWpis(x, plan.Nauczyciel(g, s), g, s, r, kPozycjaPoOstatnim);
    }
    // Clears earlier records, sets auto and generates at slot x for group g. The result is
    // returned as a copy.
    std::vector<Rekord> Generuj(int x, int g, int pozycja = kPozycjaPoOstatnim, bool autoWl = false)
    {
        zapis.r.clear();
        plan.Auto = autoWl;
        plan.GenerujWarianty(x, g, pozycja);
        return zapis.r;
    }
    // Returns the last record whose subject is s, or the last group-ban record, whichever comes
    // later. The pointer points into zapis.r and is invalid after the next Generuj.
    const Rekord* Jeden(int x, int g, int s, int pozycja = kPozycjaPoOstatnim)
    {
        Generuj(x, g, pozycja);
        const Rekord* w = nullptr;
        for (const auto& r : zapis.r)
            if (r.przedmiot == s || (r.powod == kPowodZakazGrupy))
                w = &r;
        return w;
    }
};

// Copies the block lengths left by the last DlugosciBloku call.
std::vector<int> Dlugosci(const TPlan& p) { return {p.DlugosciBlokow.begin(), p.DlugosciBlokow.end()}; }

}  // namespace

TEST(Warianty, Texts)
{
    EXPECT_STREQ(TekstPowoduUtf8(18), "Określono inną salę (patrz Przydział)");
    EXPECT_STREQ(TekstPowoduUtf8(1), "Studenci mają zakaz wpisu");
    // A reason code with no text gives an empty string.
    EXPECT_STREQ(TekstPowoduUtf8(100), "");
    EXPECT_STREQ(TekstFlagiUtf8(0x40), "Okienko grupy studenckiej");
    EXPECT_STREQ(TekstFlagiSaliUtf8(0x02), "Sala za mała");
    // The CP1250 texts must equal the UTF-8 texts converted.
    EXPECT_EQ(std::string(TekstPowodu(20)), Utf8NaCp1250("Zajęcia za późno (patrz Przydział)"));
    EXPECT_EQ(std::string(TekstFlagi(0x20)), Utf8NaCp1250("Za dużo godzin w dniu nauczyciela"));
}

// One group, one teacher, two days of four periods, two weekly hours:
// L 1 + B 1 + O 0 + T 10 (no neighbouring day) + U 0 + V 1 (a clean insertion) = 13.
TEST(Warianty, ScoreOfACleanLesson)
{
    Stan st(2, 4, 1, 1, 1);
    st.in.Lekcja(0, 0, 2, 0);
    st.plan.Przelicz();
    const auto w = st.Generuj(0, 0);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].ocena, 13);
    EXPECT_EQ(w[0].powod, kPowodDozwolony);
    EXPECT_EQ(w[0].flagi, 0);
    EXPECT_EQ(w[0].dlugosc, 1);
    EXPECT_EQ(w[0].wstawien, 1);
    EXPECT_EQ(w[0].usuniec, 0);
}

// The second lesson of the day two slots after the first: every doubt of
// the group's and teacher's day.
TEST(Warianty, SecondLessonOfADayWithAGap)
{
    Stan st(2, 4, 1, 1, 1);
    st.in.Lekcja(0, 0, 2, 0);
    st.plan.Przelicz();
    // A lesson at slot 0 leaves slot 1 empty when the next lesson goes at slot 2, so the group's
    // day gets a gap.
    st.Wstaw(0, 0, 0);
    // "Plan bez okienek studentów" on: the group's gap stops it.
    auto w = st.Generuj(2, 0);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].powod, kPowodOkienkoWpisywanejGrupy);
    // A refused variant scores -1 and still reports its slot, length and counts.
    EXPECT_EQ((std::array<int, 6>{w[0].ocena, w[0].moment, w[0].dlugosc, w[0].wstawien, w[0].usuniec, w[0].flagi}),
              (std::array<int, 6>{-1, 2, 1, 1, 0, 0}));
    // Off: L 1 + B 1 + T -1 + U -1 + V (0 + 1), flagged.
    st.in.m.Opcje.PrzelacznikiPlanowania[1] = 0;
    w = st.Generuj(2, 0);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].powod, kPowodDozwolony);
    EXPECT_EQ(w[0].flagi, kFlagaPrzedmiotWDniu | kFlagaLekcjeGrupy | kFlagaGodzinyNauczyciela | kFlagaOkienkoGrupy);
    EXPECT_EQ(w[0].ocena, 1);
    // With auto on, a subject already that day gives nothing.
    EXPECT_TRUE(st.Generuj(2, 0, kPozycjaPoOstatnim, true).empty());
}

TEST(Warianty, ReasonsOfASubject)
{
    // Subject 0 has no lesson, subject 1's single hour is placed at slot 5, subject 2 is cleared
    // from the batch, and subject 3's teacher 1 is cleared from the batch. One record per subject
    // comes out, in subject order.
    Stan st(2, 4, 1, 2, 4);
    st.in.Lekcja(0, 1, 1, 0);
    st.in.Lekcja(0, 2, 1, 0);
    st.in.Lekcja(0, 3, 1, 1);
    st.plan.Przelicz();
    st.Wstaw(5, 0, 1);
    TWsad wsad;
    wsad.Podlacz(&st.in.m);
    wsad.ZaznaczObszar(0, 0, 0, 7);
    wsad.Przedmioty[2] = '0';
    wsad.Nauczyciele[1] = '0';
    st.plan.Wsad = &wsad;
    const auto w = st.Generuj(0, 0);
    ASSERT_EQ(w.size(), 4u);
    struct Oczekiwany {
        int przedmiot, moment, powod;
    };
    // Only the subject outside the batch reports a slot. The other refusals carry kBezMomentu.
    const Oczekiwany o[] = {{0, kBezMomentu, kPowodBrakWProgramie},
                            {1, kBezMomentu, kPowodZrealizowany},
                            {2, 0, kPowodPrzedmiotPozaWsadem},
                            {3, kBezMomentu, kPowodNauczycielPozaWsadem}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w[i].przedmiot, o[i].przedmiot);
        EXPECT_EQ(w[i].moment, o[i].moment) << i;
        EXPECT_EQ(w[i].powod, o[i].powod) << i;
        EXPECT_EQ(w[i].dlugosc, kCalyPrzedmiot);
        EXPECT_EQ(w[i].ocena, -1);
    }
}

TEST(Warianty, DayLimits)
{
    struct Przypadek {
        int pierwszy, koniec;
        std::array<int, 5> powody;  // per day
    };
    // Each row gives a first and last day limit and the expected reason for each of the five days.
    // Limits of 2 and 4 refuse days 0 and 1 with 19 and day 4 with 20. A last limit of 0 or -1
    // leaves days 2 to 4 open.
    const Przypadek przypadki[] = {
        {2, 4, {19, 19, 100, 100, 20}},
        {2, 0, {19, 19, 100, 100, 100}},
        {2, -1, {19, 19, 100, 100, 100}},
        {-1, 3, {100, 100, 100, 20, 20}},
    };
    for (const auto& p : przypadki) {
        Stan st(5, 2, 1, 1, 1);
        st.in.Lekcja(0, 0, 3, 0);
        st.in.m.Prog.UstawTermin(st.in.m, 0, 0, p.pierwszy, p.koniec);
        st.plan.Przelicz();
        for (int d = 0; d < 5; ++d) {
            // Slot 2d is the first slot of day d, since each day has two periods.
            const auto w = st.Generuj(2 * d, 0);
            ASSERT_EQ(w.size(), 1u);
            EXPECT_EQ(w[0].powod, p.powody[static_cast<std::size_t>(d)])
                << p.pierwszy << ".." << p.koniec << " day " << d;
            // Every reason other than 100 comes without a slot.
            if (w[0].powod != 100)
                EXPECT_EQ(w[0].moment, kBezMomentu);
        }
    }
}

TEST(Warianty, BlockLengths)
{
    Stan st(5, 6, 1, 1, 1);
    // Seven hours, owed as blocks of 3 and 2 plus singles.
    st.in.Lekcja(0, 0, 7, 0, {3, 2});
    st.plan.Przelicz();
    const short g0[] = {0};
    st.plan.DlugosciBloku(0, 0, g0);
    EXPECT_EQ(Dlugosci(st.plan), (std::vector<int>{3, 2, 1}));
    // From slot 4, only slots 4 and 5 remain in a six-period day, so the lengths offered drop to 2
    // and 1.
    st.plan.DlugosciBloku(4, 0, g0);  // 3 would cross into the next day
    EXPECT_EQ(Dlugosci(st.plan), (std::vector<int>{2, 1}));
    st.plan.DlugosciBloku(5, 0, g0);  // the day's last slot
    EXPECT_EQ(Dlugosci(st.plan), (std::vector<int>{1}));
    // Five placed, blocks of 3 and 2 still owed: no single lesson.
    for (int x : {6, 12, 18, 24, 25})
        st.Wstaw(x, 0, 0);
    st.plan.DlugosciBloku(0, 0, g0);
    EXPECT_EQ(Dlugosci(st.plan), (std::vector<int>{3, 2}));
    // The generator offers one variant per length, in that order.
    const auto w = st.Generuj(0, 0);
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0].dlugosc, 3);
    // A block of 3 counts three insertions.
    EXPECT_EQ(w[0].wstawien, 3);
    EXPECT_EQ(w[1].dlugosc, 2);
}

TEST(Warianty, DailyMaximumOfAGroup)
{
    Stan st(5, 8, 1, 2, 2);
    st.in.Lekcja(0, 0, 16, 0);
    st.in.Lekcja(0, 1, 4, 1);  // 20 hours over 5 days: at most 4 a day
    st.plan.Przelicz();
    // Four lessons of subject 1 fill slots 0 to 3 on day 0, reaching the daily maximum of 4.
    for (int x = 0; x < 4; ++x)
        st.Wstaw(x, 0, 1);
    ASSERT_EQ(st.plan.MaksDziennyGrupy(0), 4);
    // Slot 4 would be the day's fifth lesson, so the flag is raised.
    const Rekord* pusta = st.Jeden(4, 0, 0);
    ASSERT_TRUE(pusta);
    EXPECT_TRUE(pusta->flagi & kFlagaLekcjeGrupy);
    // Slot 0 already holds a lesson, so adding there does not raise the count of lessons.
    const Rekord* zajeta = st.Jeden(0, 0, 0);
    ASSERT_TRUE(zajeta);
    EXPECT_FALSE(zajeta->flagi & kFlagaLekcjeGrupy);

    // No lesson that day: a block longer than the maximum raises nothing.
    Stan st2(5, 8, 1, 1, 1);
    st2.in.Lekcja(0, 0, 5, 0, {3});
    st2.plan.Przelicz();
    // Five hours over five days gives a maximum of one a day. Slot 8 starts the empty day 1, so a
    // block of 3 there is not flagged.
    ASSERT_EQ(st2.plan.MaksDziennyGrupy(0), 1);
    const auto w = st2.Generuj(8, 0);
    ASSERT_FALSE(w.empty());
    EXPECT_EQ(w[0].dlugosc, 3);
    EXPECT_FALSE(w[0].flagi & kFlagaLekcjeGrupy);
}

// The subject on neither neighbouring day of two team groups adds 20.
TEST(Warianty, NeighbouringDaysOfATeam)
{
    Stan st(3, 4, 2, 1, 1);
    st.in.Zespol(0, {0, 1});
    st.in.Lekcja(0, 0, 3, 0);
    st.plan.Przelicz();
    const Rekord* bez = st.Jeden(4, 0, 0);
    ASSERT_TRUE(bez);
    const int ocenaBez = bez->ocena;
    // Slot 3 is the last slot of day 0, next to slot 4 on day 1. Placing the subject there for
    // both team groups removes the bonus.
    st.Wstaw(3, 0, 0);
    st.Wstaw(3, 1, 0);
    const Rekord* z = st.Jeden(4, 0, 0);
    ASSERT_TRUE(z);
    EXPECT_EQ(ocenaBez - z->ocena, 20);
}

TEST(Warianty, CellAlreadyHasTheSubject)
{
    Stan st(1, 4, 2, 1, 1);
    st.in.Zespol(0, {0, 1});
    st.in.Lekcja(0, 0, 3, 0);
    st.plan.Przelicz();
    st.Wstaw(1, 0, 0);
    st.Wstaw(1, 1, 0);
    // Both team groups already hold the subject at slot 1, so no variant is offered.
    EXPECT_TRUE(st.Generuj(1, 0).empty());
}

TEST(Warianty, OtherCells)
{
    Stan st(1, 4, 2, 1, 2);
    st.in.Lekcja(0, 0, 2, 0);
    st.in.Lekcja(1, 1, 2, 0);
    st.plan.Przelicz();
    // Teacher 0 teaches both subjects. Subject 0 at slot 1 would need removing group 1's lesson,
    // so the variant shows one removal and is refused while switch 0 is on.
    st.Wstaw(1, 1, 1);  // the teacher teaches group 1 at slot 1
    st.in.m.Opcje.PrzelacznikiPlanowania[1] = 0;
    auto w = st.Generuj(1, 0);
    ASSERT_EQ(w.size(), 2u);  // subject 1: no hours in group 0
    EXPECT_EQ(w[0].powod, kPowodZmieniInneOczko);
    EXPECT_EQ((std::array<int, 5>{w[0].moment, w[0].grupa, w[0].przedmiot, w[0].dlugosc, w[0].usuniec}),
              (std::array<int, 5>{1, 0, 0, 0, 1}));
    // With switch 0 off, the variant is allowed but flagged as a rebuild.
    st.in.m.Opcje.PrzelacznikiPlanowania[0] = 0;
    w = st.Generuj(1, 0);
    EXPECT_EQ(w[0].powod, kPowodDozwolony);
    EXPECT_TRUE(w[0].flagi & kFlagaPrzebudowa);
    // With auto on the flagged variant is dropped.
    w = st.Generuj(1, 0, kPozycjaPoOstatnim, true);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].przedmiot, 1);
}

TEST(Warianty, BansAndBlocks)
{
    Stan st(1, 4, 1, 1, 1);
    // One day of four periods, with the subject in blocks of 2. The group is banned at slot 1, the
    // teacher at slot 2, and slot 3 is locked.
    st.in.Lekcja(0, 0, 4, 0, {2});
    st.in.m.Oddzialy[0].Przedmioty.UstawZnacznik(1, 1);
    st.in.m.Nauczyciele[0].Dysp.UstawZnacznik(2, 1);
    st.in.m.Oddzialy[0].Blokady[3] = 1;
    st.plan.Przelicz();
    struct Przypadek {
        int x;
        int powod, moment, przedmiot, dlugosc;
    };
    const Przypadek przypadki[] = {
        {0, kPowodZakazGrupy, 1, kBrakIndeksu, 1},     // block 0-1: group ban at offset 1
        {2, kPowodZablokowane, 3, 0, kCalyPrzedmiot},  // block 2-3: slot 3 locked
    };
    for (const auto& p : przypadki) {
        const auto w = st.Generuj(p.x, 0);
        ASSERT_FALSE(w.empty()) << p.x;
        EXPECT_EQ(w[0].powod, p.powod) << p.x;
        EXPECT_EQ(w[0].moment, p.moment) << p.x;
        EXPECT_EQ(w[0].przedmiot, p.przedmiot) << p.x;
        EXPECT_EQ(w[0].dlugosc, p.dlugosc) << p.x;
    }
    // The single lesson at slot 2 meets the teacher's ban.
    const auto w = st.Generuj(2, 0);
    // At slot 2 a second record, the single lesson, meets the teacher's ban. It has length 0.
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[1].powod, kPowodZakazNauczyciela);
    EXPECT_EQ(w[1].dlugosc, 0);
}

TEST(Warianty, TeachersGapLimit)
{
    Stan st(1, 4, 2, 1, 2);
    st.in.Lekcja(0, 0, 2, 0);
    st.in.Lekcja(1, 1, 2, 0);
    st.in.m.Nauczyciele[0].LimitOkienek = 0;
    st.plan.Przelicz();
    // Group 1 at slot 0 and group 0 at slot 2 leave the teacher an empty slot 1. A limit of 0
    // refuses this, and a limit of 1 allows it.
    st.Wstaw(0, 1, 1);
    const auto w = st.Generuj(2, 0);
    ASSERT_FALSE(w.empty());
    EXPECT_EQ(w[0].powod, kPowodOkienkoWpisywanegoNauczyciela);
    st.in.m.Nauczyciele[0].LimitOkienek = 1;
    EXPECT_EQ(st.Generuj(2, 0)[0].powod, kPowodDozwolony);
}

TEST(Warianty, PushAndUnbound)
{
    Stan st(2, 4, 1, 2, 3);
    st.in.m.Przedmioty[0].Partner = 1;
    st.in.m.Przedmioty[1].Partner = 0;
    st.in.Lekcja(0, 0, 2, 0);
    st.in.Lekcja(0, 1, 2, 1);
    st.in.Lekcja(0, 2, 2, 1);
    st.in.m.Opcje.PrzelacznikiPlanowania[1] = 0;
    st.plan.Przelicz();
    // Slot 4 starts day 1. Subjects 0 and 1 are partners with different teachers.
    st.Wstaw(4, 0, 1);  // the partner, another teacher, on day 1
    // Subject 0 at slot 0, away from the partner, carries the push flag.
    const Rekord* w = st.Jeden(0, 0, 0);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->flagi & kFlagaDopchnij);
    // Joining the partner's cell glues: 10 more, no push.
    const Rekord* sklejony = st.Jeden(4, 0, 0);
    ASSERT_TRUE(sklejony);
    EXPECT_FALSE(sklejony->flagi & kFlagaDopchnij);
    // Subject 2 beside subject 1, "Łącz tylko Przedmioty Dzielone" off.
    st.in.m.Opcje.PrzelacznikiPlanowania[TOpcje::kLaczTylkoDzielone] = 0;
    st.in.m.Opcje.PrzelacznikiPlanowania[0] = 0;
    const Rekord* obcy = st.Jeden(4, 0, 2);
    ASSERT_TRUE(obcy);
    EXPECT_TRUE(obcy->flagi & kFlagaNieLaczyc);
}

TEST(Warianty, RoomFromTheCurriculum)
{
    Stan st(1, 4, 1, 1, 1, 3);
    st.in.Lekcja(0, 0, 2, 0);
    // The curriculum names room 1 for the subject, so rooms 0 and 2 are refused with the
    // other-room reason.
    st.in.m.Prog.UstawSale(st.in.m, 0, 0, 1);
    st.in.m.Opcje.PrzelacznikiPlanowania[2] = 1;
    st.plan.Przelicz();
    const auto w = st.Generuj(0, 0);
    ASSERT_EQ(w.size(), 1u);
    ASSERT_EQ(w[0].sale.size(), 3u);
    EXPECT_EQ(w[0].sale[0].powod, kPowodInnaSala);
    EXPECT_EQ(w[0].sale[2].powod, kPowodInnaSala);
    // 10, free (+1 insertion), 20 students in 30 seats (+5).
    EXPECT_EQ(w[0].sale[1].powod, kPowodDozwolony);
    EXPECT_EQ(w[0].sale[1].ocena, 16);
}

TEST(Warianty, RoomCapacity)
{
    Stan st(1, 4, 2, 1, 1, 4);
    st.in.Zespol(0, {0, 1});
    st.in.Lekcja(0, 0, 2, 0);
    // The team totals 26 students. Of the rooms that fit, the tightest scores highest, while the
    // 20-seat room is flagged too small.
    st.in.m.Oddzialy[0].Liczebnosc = 13;
    st.in.m.Oddzialy[1].Liczebnosc = 13;
    const int pojemnosci[] = {30, 34, 40, 20};
    for (int r = 0; r < 4; ++r)
        st.in.m.Sale[r].Pojemnosc = pojemnosci[r];
    st.in.m.Opcje.PrzelacznikiPlanowania[2] = 1;
    st.plan.Przelicz();
    const auto w = st.Generuj(0, 0);
    ASSERT_EQ(w.size(), 1u);
    ASSERT_EQ(w[0].sale.size(), 4u);
    // Two insertions in free rooms (+2), then the capacity's slack.
    const int oceny[] = {12, 7, 2, 2};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(w[0].sale[r].ocena, oceny[r]) << r;
        EXPECT_EQ(w[0].sale[r].flagi, r == 3 ? kFlagaSalaZaMala : 0) << r;
    }
}

TEST(Warianty, RoomOwner)
{
    Stan st(1, 4, 1, 1, 1, 2);
    st.in.Lekcja(0, 0, 2, 0);
    // Room 0's owner data marks group 0, so room 0 gains the owner bonus. Room 1 is refused with
    // the reason SalaGrupy.
    st.in.m.Sale[0].RodzajWlasciciela = {3, 1, 3};
    st.in.m.Sale[0].Wlasciciel = {kBrakIndeksu, 0, kBrakIndeksu};
    st.in.m.Opcje.PrzelacznikiPlanowania[2] = 1;
    st.plan.Przelicz();
    const auto w = st.Generuj(0, 0);
    ASSERT_EQ(w.size(), 1u);
    ASSERT_EQ(w[0].sale.size(), 2u);
    EXPECT_EQ(w[0].sale[0].ocena, 2 + 1 + 5);  // owner slot 1, free, 20 in 30
    EXPECT_EQ(w[0].sale[1].powod, kPowodSalaGrupy);
}

TEST(Warianty, RoomTakenAndBanned)
{
    Stan st(1, 4, 2, 2, 2, 2);
    st.in.Lekcja(0, 0, 2, 0);
    st.in.Lekcja(1, 1, 2, 1);
    st.in.m.Opcje.PrzelacznikiPlanowania[2] = 1;
    // At slot 0, room 1 is banned and room 0 is taken by group 1's lesson.
    st.in.m.Sale[1].Dysp.UstawZnacznik(0, 1);
    st.plan.Przelicz();
    st.Wstaw(0, 1, 1, 0);
    auto w = st.Generuj(0, 0);
    ASSERT_EQ(w.size(), 2u);
    ASSERT_EQ(w[0].sale.size(), 2u);
    EXPECT_EQ(w[0].sale[0].flagi, kFlagaSalaZajeta);
    EXPECT_EQ(w[0].sale[0].ocena, 5);
    EXPECT_EQ(w[0].sale[1].powod, kPowodZakazSali);
    // With switch 5 on, the taken room is offered as taken from the other lesson.
    st.in.m.Opcje.PrzelacznikiPlanowania[5] = 1;
    w = st.Generuj(0, 0);
    EXPECT_EQ(w[0].sale[0].powod, kPowodOdbierzeSale);
    st.in.m.Opcje.PrzelacznikiPlanowania[5] = 0;
    // Once the other group's slot is locked, its room cannot be taken.
    st.in.m.Oddzialy[1].Blokady[0] = 1;
    w = st.Generuj(0, 0);
    EXPECT_EQ(w[0].sale[0].powod, kPowodZablokowane);
    // With auto on only options without flags are given.
    st.in.m.Oddzialy[1].Blokady[0] = 0;
    // Auto drops the flagged, taken room 0. Only the banned room 1 remains, as a refusal.
    w = st.Generuj(0, 0, kPozycjaPoOstatnim, true);
    ASSERT_EQ(w.size(), 2u);
    ASSERT_EQ(w[0].sale.size(), 1u);
    EXPECT_EQ(w[0].sale[0].powod, kPowodZakazSali);
}

// Waiting cells of the batch count: a block of two over a team of two.
TEST(Warianty, CellsOfABatch)
{
    Stan st(1, 4, 2, 1, 1);
    st.in.Zespol(0, {0, 1});
    st.in.Lekcja(0, 0, 2, 0, {2});
    st.plan.Przelicz();
    const auto bez = st.Generuj(0, 0);
    TWsad wsad;
    wsad.Podlacz(&st.in.m);
    // The batch marks both team groups over slots 0 to 3. With the mask built, the same variant
    // scores 4 higher than without a batch.
    wsad.ZaznaczObszar(0, 0, 1, 3);
    wsad.BudujMaske();
    st.plan.Wsad = &wsad;
    const auto z = st.Generuj(0, 0);
    ASSERT_EQ(bez.size(), 1u);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].ocena - bez[0].ocena, 4);
}
