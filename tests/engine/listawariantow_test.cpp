/*
 * Tests the list that a TPlan fills with placement variants and room options, and the choice it
 * makes among them. The fixture builds one institution, a plan wired to simple controls and a
 * scripted chooser, and attaches the list to the plan. Each test clears the list with Zeruj, feeds
 * variants through DodajWariant and room options through DodajSale, then checks what was accepted
 * and how scores were stored. Other tests cover the sort modes and the outcome of WybierzWariant,
 * with the "Auto" box ticked or not.
 */
#include "engine/kontrolki.h"
#include "engine/listawariantow.h"
#include "engine/plan.h"
#include "tests/support/instytucja.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

// Index into PrzelacznikiPlanowania. When it is on, a variant counts as complete only once it has
// an acceptable room option.
constexpr int kSale = 2;  // planning switch "Po przedmiocie wpisz salę"

// Chooser that the plan asks for a manual pick. Each test scripts the answer through f.
// AutomaticChoice checks wywolan to prove the chooser is never asked while "Auto" is ticked.
class Wybor : public IWyborWariantu {
public:
    std::function<std::optional<TWierszeWyboru>(TListaWariantow&)> f;
    int wywolan = 0;
    std::optional<TWierszeWyboru> Wybierz(TListaWariantow& l) override
    {
        ++wywolan;
        return f(l);
    }
};

class ListaTest : public ::testing::Test {
protected:
    ListaTest() : in(5, 4, 2, 2, 3, 2), plan(in.m), kontrolki(&in.m.Opcje)
    {
        plan.Kontrolki = &kontrolki;
        plan.Wybor = &wybor;
        lista.Podlacz(&plan);
        // Every test starts without room options; tests that need them turn them on with
        // Sale(true).
        Sale(false);
    }
    void Sale(bool on) { in.m.Opcje.PrzelacznikiPlanowania[kSale] = on ? 1 : 0; }
    std::vector<int> Oceny()
    {
        std::vector<int> w;
        for (const auto& v : lista.Warianty())
            w.push_back(v.Ocena);
        return w;
    }
    // Only the outcome; tests that need the chosen score, moment or room call WybierzWariant
    // directly.
    TWynikWyboru Wybierz() { return lista.WybierzWariant().Wynik; }

    Instytucja in;
    TPlan plan;
    TKontrolkiProste kontrolki;
    Wybor wybor;
    TListaWariantow lista;
};

TEST_F(ListaTest, VariantFilter)
{
    // A record is a variant when its reason (powod) is 100; any other reason is a listed reason at
    // the signal of the same index. Examples: "flagged refused with auto" has score 9 and flag
    // 0x02 and is refused when Zeruj gets autoListy. Without it the same record is kept with score
    // 0. "clean zero scores one" keeps a clean 0 as 1.
    struct Przypadek {
        const char* nazwa;
        bool autoListy;
        bool autoPole;
        bool sygnal;
        int ocena, powod, flagi;
        bool przyjety;
        int zapisana;
    };
    const Przypadek przypadki[] = {
        {"clean variant", true, true, true, 7, 100, 0, true, 7},
        {"clean zero scores one", false, false, true, 0, 100, 0, true, 1},
        {"flagged refused with auto", true, false, true, 9, 100, 0x02, false, 0},
        {"flagged scores zero without auto", false, false, true, 9, 100, 0x02, true, 0},
        {"reason listed, box unticked", false, false, true, -1, 3, 0, true, -1},
        {"reason refused, box ticked", false, true, true, -1, 3, 0, false, 0},
        {"reason refused, signal off", false, false, false, -1, 3, 0, false, 0},
        {"variant ignores the signal", false, false, false, 4, 100, 0, true, 4},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // The box state outlives the iteration, so the end of the loop unticks it again before the
        // next case.
        kontrolki.UstawAuto(p.autoPole);
        in.m.Opcje.Sygnaly[3] = p.sygnal ? 1 : 0;
        lista.Zeruj(p.autoListy, false);
        // The record's first field is the score, the sixth the reason and the seventh the flags.
        // This matches the case table.
        EXPECT_EQ(lista.DodajWariant({p.ocena, 5, 1, 2, 1, p.powod, p.flagi, 2, 0}), p.przyjety);
        ASSERT_EQ(lista.Ile(), p.przyjety ? 1 : 0);
        if (p.przyjety) {
            EXPECT_EQ(lista[0].Ocena, p.zapisana);
            // Kompletny and Znaleziony are 1 only for a variant; a listed reason leaves them 0.
            EXPECT_EQ(lista[0].Kompletny, p.powod == 100 ? 1 : 0);
            EXPECT_EQ(lista.Znaleziony, p.powod == 100 ? 1 : 0);
        }
        kontrolki.UstawAuto(false);
    }
}

TEST_F(ListaTest, UntickingASignalDropsLaterRecordsAtOnce)
{
    lista.Zeruj(false, false);
    EXPECT_TRUE(lista.DodajWariant({-1, kBezMomentu, 0, 1, kCalyPrzedmiot, 2, 0, 0, 0}));
    // Unticking the signal refuses the next record of reason 2 at once, while a record of reason 9
    // is still taken. Ile counts both the reason records and the variants.
    in.m.Opcje.Sygnaly[2] = 0;
    EXPECT_FALSE(lista.DodajWariant({-1, kBezMomentu, 0, 2, kCalyPrzedmiot, 2, 0, 0, 0}));
    EXPECT_TRUE(lista.DodajWariant({-1, kBezMomentu, 0, 2, kCalyPrzedmiot, 9, 0, 0, 0}));
    EXPECT_EQ(lista.Ile(), 2);
}

TEST_F(ListaTest, StopAtFirstKeepsWhatCameBeforeTheFirstVariant)
{
    // The second argument closes the list at the first complete variant. The reason record before
    // it stays, and any later variant or reason record is refused.
    lista.Zeruj(false, true);
    EXPECT_TRUE(lista.DodajWariant({-1, kBezMomentu, 0, 0, kCalyPrzedmiot, 2, 0, 0, 0}));
    EXPECT_TRUE(lista.DodajWariant({3, 1, 0, 1, 1, 100, 0, 1, 0}));
    EXPECT_TRUE(lista.Zamkniety());
    EXPECT_FALSE(lista.DodajWariant({5, 2, 0, 2, 1, 100, 0, 1, 0}));
    EXPECT_FALSE(lista.DodajWariant({-1, kBezMomentu, 0, 2, kCalyPrzedmiot, 3, 0, 0, 0}));
    EXPECT_EQ(lista.Ile(), 2);

    // With room options the variant waits for its first acceptable room.
    Sale(true);
    // With room options on, the variant stays incomplete and the list open. A room of score -1 and
    // reason 13 changes neither. The room (4, reason 100) completes the variant and closes the
    // list, yet a later room is still appended to the variant.
    lista.Zeruj(false, true);
    EXPECT_TRUE(lista.DodajWariant({3, 1, 0, 1, 1, 100, 0, 1, 0}));
    EXPECT_FALSE(lista.Zamkniety());
    EXPECT_EQ(lista[0].Kompletny, 0);
    lista.DodajSale(-1, 0, 13, 0);
    EXPECT_FALSE(lista.Zamkniety());
    lista.DodajSale(4, 1, 100, 0);
    EXPECT_TRUE(lista.Zamkniety());
    EXPECT_EQ(lista[0].Kompletny, 1);
    lista.DodajSale(9, 0, 100, 0);
    EXPECT_EQ(lista[0].Sale.size(), 2u);
}

TEST_F(ListaTest, RoomFilter)
{
    Sale(true);
    lista.Zeruj(true, false);
    lista.DodajSale(5, 0, 100, 0);  // an empty list takes no room
    EXPECT_EQ(lista.Ile(), 0);
    lista.DodajWariant({3, 1, 0, 1, 1, 100, 0, 1, 0});
    lista.DodajSale(5, 0, 100, 0x01);  // flagged, list auto: refused
    // A reason of 14 is kept because the box is unticked and signal 14 is still on. Ticking the
    // box (578) or turning signal 15 off (581) refuses such a record.
    lista.DodajSale(-1, 1, 14, 0);
    EXPECT_EQ(lista[0].Sale.size(), 1u);  // the reason is listed: box unticked, signal on
    kontrolki.UstawAuto(true);
    lista.DodajSale(-1, 1, 15, 0);
    EXPECT_EQ(lista[0].Sale.size(), 1u);
    kontrolki.UstawAuto(false);
    in.m.Opcje.Sygnaly[15] = 0;
    lista.DodajSale(-1, 1, 15, 0);
    EXPECT_EQ(lista[0].Sale.size(), 1u);
    // The only room kept is a listed reason, so the variant never became complete.
    EXPECT_EQ(lista[0].Kompletny, 0);
    EXPECT_EQ(lista.Znaleziony, 0);
}

TEST_F(ListaTest, VariantSorts)
{
    // Days of 4 slots: moments 1 and 2 lie on day 0, 6 on day 1.
    in.Lekcja(0, 0, 2, 1);
    in.Lekcja(1, 1, 2, 0);
    // Sorting reorders the list in place, so every case refills it from this same insertion order.
    auto napelnij = [&] {
        lista.Zeruj(false, false);
        lista.DodajWariant({3, 6, 1, 1, 2, 100, 0, 0, 0});
        lista.DodajWariant({5, 2, 0, 0, 1, 100, 0, 0, 0});
        lista.DodajWariant({8, 1, 1, 2, 3, 100, 0, 0, 0});
        lista.DodajWariant({-1, kBezMomentu, 0, 2, kCalyPrzedmiot, 3, 0, 0, 0});
        lista.DodajWariant({5, 6, 0, 1, 1, 100, 0, 0, 0});
    };
    struct Przypadek {
        int tryb;
        bool wymus;
        bool wynik;
        std::vector<int> moment;
    };
    // Scores in insertion order are 3, 5, 8, -1, 5 at moments 6, 2, 1, none, 6. Forced mode 5
    // sorts ascending: -1 (none), 3 (6), 5 (2), 5 (6), 8 (1). Mode 9 gives the reverse by score
    // with the tie of 5 kept in insertion order.
    const std::vector<Przypadek> przypadki = {
        {5, false, false, {6, 2, 1, kBezMomentu, 6}},  // mode 5 only when forced
        {7, false, false, {6, 2, 1, kBezMomentu, 6}},
        {5, true, true, {kBezMomentu, 6, 2, 6, 1}},  // score ascending, ties by score: stable
        {6, false, true, {1, 2, 6, 6, kBezMomentu}},
        {0, false, true, {1, 2, kBezMomentu, 6, 6}},  // day 0 in score order (no slot reads as day 0), then day 1
        {1, false, true, {2, 6, kBezMomentu, 1, 6}},  // group, ties by score descending
        {2, false, true, {2, 6, 6, 1, kBezMomentu}},
        {3, false, true, {6, 2, 1, 6, kBezMomentu}},  // teacher of (1,1) is 0, of (0,0) 1, others none
        {4, false, true, {2, 6, 6, 1, kBezMomentu}},
        {9, false, true, {1, 2, 6, 6, kBezMomentu}},  // no key: score descending
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tryb);
        napelnij();
        // Resetting the mode is needed: sorting by the mode already current returns false and
        // leaves the order, as the call after the loop shows with mode 9.
        lista.TrybWariantow = -1;
        EXPECT_EQ(lista.SortujWarianty(p.tryb, p.wymus), p.wynik);
        std::vector<int> m;
        for (const auto& v : lista.Warianty())
            m.push_back(v.Moment);
        EXPECT_EQ(m, p.moment);
    }
    // The current mode again does nothing.
    EXPECT_FALSE(lista.SortujWarianty(9, false));
}

TEST_F(ListaTest, RoomSorts)
{
    Sale(true);
    auto napelnij = [&] {
        lista.Zeruj(false, false);
        lista.DodajWariant({3, 1, 0, 1, 1, 100, 0, 1, 0});
        lista.DodajSale(4, 7, 100, 0);
        lista.DodajSale(9, 3, 100, 0);
        lista.DodajSale(4, 2, 100, 0);
        lista.DodajSale(-1, 5, 13, 0);
    };
    auto sale = [&] {
        std::vector<int> r;
        for (const auto& s : lista.Warianty()[0].Sale)
            r.push_back(s.Sala);
        return r;
    };
    napelnij();
    // Rooms 7, 3, 2 and 5 have scores 4, 9, 4 and -1. Mode 1 refuses unless forced, then sorts
    // ascending by score with the tie kept: 5, 7, 2, 3. Mode 0 orders by room number; repeating it
    // returns false.
    EXPECT_FALSE(lista.SortujSale(1, false));
    EXPECT_TRUE(lista.SortujSale(1, true));
    EXPECT_EQ(sale(), (std::vector<int>{5, 7, 2, 3}));
    napelnij();
    EXPECT_TRUE(lista.SortujSale(0, false));
    EXPECT_EQ(sale(), (std::vector<int>{2, 3, 5, 7}));
    EXPECT_FALSE(lista.SortujSale(0, false));
    napelnij();
    // Mode 2 puts score 9 first and breaks the tie of 4 with room 2 before 7. Mode 4 keeps that
    // tie in insertion order.
    EXPECT_TRUE(lista.SortujSale(2, false));
    EXPECT_EQ(sale(), (std::vector<int>{3, 2, 7, 5}));
    napelnij();
    EXPECT_TRUE(lista.SortujSale(4, false));
    EXPECT_EQ(sale(), (std::vector<int>{3, 7, 2, 5}));
}

TEST_F(ListaTest, AutomaticChoice)
{
    kontrolki.UstawAuto(true);
    lista.Zeruj(true, false);
    // An empty list yields Brak without asking anything.
    EXPECT_EQ(Wybierz(), TWynikWyboru::Brak);  // empty
    // Moments follow the list size at each step: score 12 at moment 1, then 15 at moment 2 and 15
    // at moment 3.
    for (int o : {12, 15, 15})
        lista.DodajWariant({o, o == 12 ? 1 : (lista.Ile() == 1 ? 2 : 3), 0, 0, 1, 100, 0, 1, 0});
    TWybor w = lista.WybierzWariant();
    EXPECT_EQ(w.Wynik, TWynikWyboru::Wybrany);
    EXPECT_EQ(w.Ocena, 15);
    EXPECT_EQ(w.Moment, 2);  // the first 15
    EXPECT_EQ(w.Sala, kBrakIndeksu);
    // The automatic choice leaves the variant mode at 7 and the room mode at 2.
    EXPECT_EQ(lista.TrybWariantow, 7);
    EXPECT_EQ(lista.TrybSal, 2);
    EXPECT_EQ(wybor.wywolan, 0);

    Sale(true);
    lista.Zeruj(true, false);
    // Each variant's best room adds to its score. 10 + 3 = 13 loses to 8 + 6 = 14, so the second
    // variant wins. Of its two rooms scoring 6, room 1 is chosen.
    lista.DodajWariant({10, 1, 0, 0, 1, 100, 0, 1, 0});
    lista.DodajSale(1, 4, 100, 0);
    lista.DodajSale(3, 6, 100, 0);
    lista.DodajWariant({8, 2, 0, 0, 1, 100, 0, 1, 0});
    lista.DodajSale(6, 5, 100, 0);
    lista.DodajSale(6, 1, 100, 0);
    w = lista.WybierzWariant();
    EXPECT_EQ(w.Ocena, 8);  // 10+3 < 8+6; own score returned
    EXPECT_EQ(w.Moment, 2);
    EXPECT_EQ(w.Sala, 1);  // equal room scores: the lower room
    // The rooms read afterwards are in the order the choice implies.
    EXPECT_EQ(lista[0].Sale[0].Sala, 6);
    // After the choice each variant's rooms lead with its best option: room 6 (score 3) for the
    // first, room 1 for the second.
    EXPECT_EQ(lista[1].Sale[0].Sala, 1);

    // Without a room option of score >= 0 nothing can be chosen. (Unticking
    // the box brings back the switches of before it was ticked.)
    kontrolki.UstawAuto(false);
    Sale(true);
    lista.Zeruj(false, false);
    lista.DodajWariant({10, 1, 0, 0, 1, 100, 0, 1, 0});
    lista.DodajSale(-1, 4, 13, 0);
    lista.DodajWariant({10, 2, 0, 0, 1, 100, 0, 1, 0});
    kontrolki.UstawAuto(true);
    EXPECT_EQ(Wybierz(), TWynikWyboru::Brak);
}

TEST_F(ListaTest, ManualChoice)
{
    Sale(true);
    lista.Zeruj(false, false);
    // Rows: 0 is a reason record, 1 a variant with no room, 2 a variant whose rooms are (score -1,
    // room 0), (2, room 1) and (5, room 0).
    lista.DodajWariant({-1, kBezMomentu, 0, 0, kCalyPrzedmiot, 2, 0, 0, 0});
    lista.DodajWariant({6, 1, 0, 1, 1, 100, 0, 1, 0});  // no room: incomplete
    lista.DodajWariant({4, 2, 0, 2, 1, 100, 0, 1, 0});
    lista.DodajSale(-1, 0, 13, 0);
    lista.DodajSale(2, 1, 100, 0);
    lista.DodajSale(5, 0, 100, 0);

    // Cancelled.
    wybor.f = [](TListaWariantow& l) -> std::optional<TWierszeWyboru> {
        // By the time the chooser runs, the incomplete variant shows score -1. The reason row and
        // a row of room -1 are not allowed.
        EXPECT_EQ(l[1].Ocena, -1);  // incomplete variants cannot be chosen
        EXPECT_FALSE(l.CzyDozwolony(0, 0));
        EXPECT_FALSE(l.CzyDozwolony(1, -1));
        return std::nullopt;
    };
    EXPECT_EQ(Wybierz(), TWynikWyboru::Anulowany);
    // A cancel is counted in Anulowany as well as returned as the outcome.
    EXPECT_EQ(lista.Anulowany, 1);

    struct Przypadek {
        int v, r;
        int wynik, sala;
    };
    // A valid room under the cursor is taken; a refused one or none falls back
    // to the first option, which is refused here, so nothing is chosen.
    const Przypadek przypadki[] = {{2, 2, 4, 0},   {2, 1, 4, 1},  {2, 0, -1, 0},
                                   {2, -1, -1, 0}, {2, 9, -1, 0}, {1, 0, -1, 0}};
    for (const auto& p : przypadki) {
        // The chooser answers with a variant row and a room row. {2, 2} takes room 0 and {2, 1}
        // room 1. {2, 0} points at the refused room, and a room row of -1 or 9 falls back to the
        // first room, which is that refused one, so nothing is chosen. {1, 0} names the incomplete
        // variant.
        wybor.f = [p](TListaWariantow&) { return std::optional<TWierszeWyboru>({p.v, p.r}); };
        const TWybor w = lista.WybierzWariant();
        EXPECT_EQ(w.Wynik, p.wynik >= 0 ? TWynikWyboru::Wybrany : TWynikWyboru::Brak) << p.v << "," << p.r;
        if (w.Wybrany()) {
            EXPECT_EQ(w.Ocena, p.wynik);
            // The chosen room is read through the same room row the chooser returned.
            EXPECT_EQ(w.Sala, lista[2].Sale[p.r].Sala);
        }
    }
}

TEST_F(ListaTest, ManualChoiceFallsBackToTheFirstRoom)
{
    Sale(true);
    lista.Zeruj(false, false);
    lista.DodajWariant({4, 2, 0, 2, 1, 100, 0, 1, 0});
    lista.DodajSale(2, 1, 100, 0);
    lista.DodajSale(5, 0, 100, 0);
    // Room rows -1 and 7 lie outside the two options, so both fall back to the first option, room
    // 1 with score 2.
    for (int r : {-1, 7}) {
        wybor.f = [r](TListaWariantow&) { return std::optional<TWierszeWyboru>({0, r}); };
        const TWybor w = lista.WybierzWariant();
        EXPECT_EQ(w.Ocena, 4);
        EXPECT_EQ(w.Sala, 1);
    }
    // Without room options the room is none.
    Sale(false);
    lista.Zeruj(false, false);
    lista.DodajWariant({4, 2, 0, 2, 1, 100, 0, 1, 0});
    const TWybor w = lista.WybierzWariant();
    EXPECT_EQ(w.Ocena, 4);
    EXPECT_EQ(w.Sala, kBrakIndeksu);
}

TEST_F(ListaTest, ChoosabilityFollowsTheCursors)
{
    Sale(true);
    lista.Zeruj(false, false);
    lista.DodajWariant({4, 2, 0, 2, 1, 100, 0, 1, 0});
    lista.DodajSale(-1, 1, 13, 0);
    lista.DodajSale(5, 0, 100, 0);
    // With both indexes -1, CzyDozwolony reads the cursors instead. Room row 0 is the refused
    // option; row 1 is allowed.
    lista.KursorWariantow = 0;
    lista.KursorSal = 0;
    EXPECT_FALSE(lista.CzyDozwolony(-1, -1));
    lista.KursorSal = 1;
    EXPECT_TRUE(lista.CzyDozwolony(-1, -1));
    // Variant row 1 and room row 2 do not exist, so neither is allowed.
    EXPECT_FALSE(lista.CzyDozwolony(1, 1));
    EXPECT_FALSE(lista.CzyDozwolony(0, 2));
    Sale(false);
    // Without room options the room index is not checked, so even 7 is allowed.
    EXPECT_TRUE(lista.CzyDozwolony(0, 7));
}

}  // namespace
