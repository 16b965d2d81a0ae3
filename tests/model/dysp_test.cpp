/*
 * Checks TDysp, a table of slots where each slot holds a list of short entries, a mark and a
 * version, against expected results. The first test runs 60000 seeded random edits on a table and
 * on a plain vector of TPozycjaDysp used as a model, and compares the two at intervals and after a
 * copy and a write-and-read round trip. The remaining tests fix the results of counting gaps and
 * occupied slots per day, inserting and removing slots, filtered walks, renumbering entries, bulk
 * changes, the day buffer, older and damaged file forms, and cell text. Tabela and Wpisy turn
 * nested entry lists into a table and back, so cases can be written as literals.
 */
#include "model/cp1250.h"
#include "model/dysp.h"
#include "tests/support/zasoby_wspolne.h"

#include <gtest/gtest.h>

#include <random>

using namespace zasoby;

namespace {

// Builds one slot per inner vector and sets that slot's entries in order; an empty outer vector
// gives a table with no slots.
TDysp Tabela(const std::vector<std::vector<short>>& pozycje)
{
    TDysp t(static_cast<int>(pozycje.size()));
    for (std::size_t m = 0; m < pozycje.size(); ++m)
        t.UstawWpisy(static_cast<int>(m), pozycje[m]);
    return t;
}

// Reads every slot's entries back as plain vectors, the inverse of Tabela, so a whole table can be
// checked with one EXPECT_EQ.
std::vector<std::vector<short>> Wpisy(const TDysp& t)
{
    std::vector<std::vector<short>> w;
    for (int m = 0; m < t.Ile(); ++m)
        w.push_back(Lista(t.Wpisy(m)));
    return w;
}

constexpr short X = 9;  // any entry

}  // namespace

// The packed storage against a plain vector of positions, through a long run
// of random edits that keep crossing the inline / pool boundary and trigger
// compaction of the pool.
TEST(TDysp, PackedStorageBehavesLikePlainPositions)
{
    // A fixed seed makes the run repeat exactly, so the step and slot printed on a mismatch can be
    // replayed.
    std::mt19937 los(12345);
    TDysp t(20);
    std::vector<TPozycjaDysp> wzor(20);
    // Picks a value in [0, n) by modulo, so n must be positive; the slot count stays between 5 and
    // 40, and the other bounds are constants or a list size plus 2.
    auto r = [&](int n) { return static_cast<int>(los() % static_cast<unsigned>(n)); };
    for (int krok = 0; krok < 60000; ++krok) {
        const int m = r(static_cast<int>(wzor.size()));
        auto& w = wzor[static_cast<std::size_t>(m)].Wpisy;
        // Insertion owns two of the eleven cases, so lists tend to grow against the single-entry
        // removals.
        switch (r(11)) {
        case 0:
        case 1: {
            const short v = static_cast<short>(r(12));
            // The index may be one or two past the end of the list, so TDysp and the model's Wstaw
            // must treat such positions the same way.
            const int i = r(w.Rozmiar() + 2);
            t.WstawWpis(m, i, v);
            w.Wstaw(i, v);
            break;
        }
        case 2:
            if (!w.empty()) {
                const int i = r(w.Rozmiar());
                t.UsunWpis(m, i);
                w.UsunPozycje(i);
            }
            break;
        case 3: {
            const short v = static_cast<short>(r(12));
            // Whatever the two removals return must also match, not only the lists left behind.
            EXPECT_EQ(t.UsunWartosc(m, v), w.UsunWartosc(v));
            break;
        }
        case 4: {
            // Zero to six entries, so a replaced list can shrink to empty or change size sharply
            // in one step.
            std::vector<short> nowe(static_cast<std::size_t>(r(7)));
            for (auto& e : nowe)
                e = static_cast<short>(r(12));
            t.UstawWpisy(m, nowe);
            w.Elementy() = nowe;
            break;
        }
        case 5:
            t.UstawZnacznik(m, static_cast<std::uint8_t>(r(3)));
            // The model copies the values the table reports back, not the ones passed in, so any
            // adjustment the table makes to a mark or version is not counted as a mismatch.
            wzor[static_cast<std::size_t>(m)].Znacznik = t.Znacznik(m);
            t.UstawWersje(m, static_cast<std::uint8_t>(r(200)));
            wzor[static_cast<std::size_t>(m)].Wersja = t.Wersja(m);
            break;
        case 6: {
            // Models index deletion: entries equal to d are dropped and larger ones move down by
            // one, while kBrakIndeksu and anything above it are left as they are.
            const int d = r(12);
            t.UsunIndeks(d);
            for (auto& p : wzor) {
                auto& el = p.Wpisy.Elementy();
                std::erase(el, static_cast<short>(d));
                for (auto& e : el)
                    if (e > d && e < kBrakIndeksu)
                        --e;
            }
            break;
        }
        case 7: {
            const int i = r(12);
            // Models shifting: entries at or above i move up by one, except kBrakIndeksu; with i =
            // 4, {3, 4, 9} becomes {3, 5, 10}.
            t.PrzesunIndeksy(i);
            for (auto& p : wzor)
                for (auto& e : p.Wpisy)
                    if (e >= i && e < kBrakIndeksu)
                        ++e;
            break;
        }
        case 8:
            // The 40-slot cap keeps the table from growing without bound; the new empty position
            // goes in at m.
            if (wzor.size() < 40) {
                t.WstawOczko(m);
                wzor.insert(wzor.begin() + m, TPozycjaDysp{});
            }
            break;
        case 9:
            // Keeping more than 5 slots means r() over the slot count never gets zero.
            if (wzor.size() > 5) {
                t.UsunOczko(m);
                wzor.erase(wzor.begin() + m);
            }
            break;
        case 10: {
            // The source slot may be m itself, which copies a position onto itself.
            const TPozycjaDysp p = t.Pozycja(r(t.Ile()));
            t.UstawPozycje(m, p);
            wzor[static_cast<std::size_t>(m)] = p;
            break;
        }
        }
        // A full comparison runs at step 0, at every 997th step and at the last step, and reports
        // the step and slot of the first mismatch.
        if (krok % 997 == 0 || krok == 59999) {
            ASSERT_EQ(t.Ile(), static_cast<int>(wzor.size()));
            for (int k = 0; k < t.Ile(); ++k)
                ASSERT_EQ(t.Pozycja(k), wzor[static_cast<std::size_t>(k)]) << "step " << krok << " slot " << k;
        }
    }
    // A copy and a written-and-read table hold the same positions.
    TDysp kopia = t;
    EXPECT_EQ(kopia, t);
    TDysp przeczytana;
    // Writes the table to a stream and reads it back as a planner file; every slot must come back
    // equal.
    auto s = Odczyt(Zapisane([&](TStrumienZapisu& z) { t.Zapisz(z); }));
    przeczytana.Odczytaj(s, kPlikPlanisty);
    EXPECT_EQ(przeczytana, t);
}

TEST(TDysp, GapsOfADay)
{
    struct Przypadek {
        std::vector<int> zajete;  // 1 = occupied
        int n;
        int okienka;
    };
    // A gap is an empty slot lying between occupied ones: {1, 0, 0, 1, 0, 1} has slots 1, 2 and 4
    // inside, which gives 3, while one occupied slot or none gives 0.
    const Przypadek przypadki[] = {
        {{1, 0, 0, 1, 0, 1}, 0, 3},
        {{0, 1, 0, 0, 0, 0}, 0, 0},
        {{0, 0, 0, 0, 0, 0}, 0, 0},
        // A slot inserted at the day's start: the day is one slot longer than
        // the week says, and the extension counts the last slot too.
        {{0, 1, 0, 0, 1, 0, 1}, 1, 3},
        {{0, 1, 0, 0, 1, 0, 1}, 0, 2},
    };
    const TDni dni = Tydzien({6, 2});
    for (const auto& p : przypadki) {
        TDysp t(static_cast<int>(p.zajete.size()));
        for (std::size_t m = 0; m < p.zajete.size(); ++m)
            if (p.zajete[m])
                t.DodajWpis(static_cast<int>(m), X);
        // In the last two cases, with an extension of 1 the entry in slot 6 closes the gap at slot
        // 5, which gives 3; with 0 the day stops before slot 6 and only slots 2 and 3 count.
        EXPECT_EQ(t.OkienkaDnia(dni, 2, p.n), p.okienka);
    }
}

TEST(TDysp, WeekCounts)
{
    const TDni dni = Tydzien({3, 0, 2});
    TDysp t(5);
    t.UstawZnacznik(0, 1);
    t.UstawZnacznik(2, 1);
    t.UstawZnacznik(3, 1);
    t.UstawZnacznik(4, 1);
    // Only marks are set at this point; the table has no entries yet.
    EXPECT_EQ(t.IleDniWolnych(dni), 1);
    EXPECT_EQ(t.IleZablokowanych(), 4);

    // Gaps: day 0 [x, -, x] has one, day 2 [x, x] none; marks do not occupy.
    t.DodajWpis(0, 1);
    t.DodajWpis(2, 1);
    t.DodajWpis(2, 2);
    t.DodajWpis(3, 1);
    t.DodajWpis(4, 1);
    EXPECT_EQ(t.SumaOkienek(dni), 1);
    // Starting at -1 shows that each call writes the entry count instead of leaving it unchanged.
    int wpisy = -1;
    EXPECT_EQ(t.ZajeteWDniu(dni, 1, wpisy), 2);
    EXPECT_EQ(wpisy, 3);
    EXPECT_EQ(t.ZajeteWDniach(dni, 0, 2, wpisy), 4);
    EXPECT_EQ(wpisy, 5);
    // A range whose first day comes after its last counts nothing and still sets the entry count
    // to zero.
    EXPECT_EQ(t.ZajeteWDniach(dni, 2, 0, wpisy), 0);
    EXPECT_EQ(wpisy, 0);
}

TEST(TDysp, RemovingTheOnlyPositionEmptiesIt)
{
    TDysp t(1);
    t.UstawWpisy(0, std::vector<short>{1, 2, 3});
    t.UstawZnacznik(0, 1);
    // Removing the only slot returns false and keeps one slot, but resets it to an empty position
    // with its entries and mark cleared.
    EXPECT_FALSE(t.UsunOczko(0));
    ASSERT_EQ(t.Ile(), 1);
    EXPECT_EQ(t.Pozycja(0), TPozycjaDysp{});

    TDysp dwie = Tabela({{1}, {2}});
    // With two slots the removal succeeds and the later slot moves down to index 0.
    EXPECT_TRUE(dwie.UsunOczko(0));
    EXPECT_EQ(Wpisy(dwie), (std::vector<std::vector<short>>{{2}}));
    // Inserting at index 1, one past the last slot, appends an empty position.
    EXPECT_TRUE(dwie.WstawOczko(1));
    EXPECT_EQ(Wpisy(dwie), (std::vector<std::vector<short>>{{2}, {}}));
}

TEST(TDysp, Walks)
{
    const TDni dni = Tydzien({3});
    TDysp t = Tabela({{7, 3, 7}, {7}, {}});
    int m = -1, miejsce = -1;
    std::vector<std::pair<int, int>> trafienia;
    // The filtered walk reports each entry equal to 7 as its slot and its place in that slot's
    // list, so the two 7s of slot 0 give places 0 and 2 and the 3 is skipped.
    t.StartIteracji(dni, 7, 0, 100);
    while (t.Nastepna(m, miejsce))
        trafienia.emplace_back(m, miejsce);
    EXPECT_EQ(trafienia, (std::vector<std::pair<int, int>>{{0, 0}, {0, 2}, {1, 0}}));

    // Unfiltered: each occupied slot once, with a copy of its position.
    TDysp u = Tabela({{}, {4}, {}, {5, 6}});
    std::vector<int> sloty;
    TPozycjaDysp kopia;
    u.StartIteracji(4, kBrakIndeksu, 0, 4);
    while (u.Nastepna(kopia, m, miejsce)) {
        sloty.push_back(m);
        EXPECT_EQ(kopia, u.Pozycja(m));
    }
    EXPECT_EQ(sloty, (std::vector<int>{1, 3}));

    // The end is the week's slot count, not the table's size.
    u.StartIteracji(3, kBrakIndeksu, 0, 100);
    sloty.clear();
    while (u.Nastepna(m, miejsce))
        sloty.push_back(m);
    EXPECT_EQ(sloty, (std::vector<int>{1}));
}

TEST(TDysp, Renumbering)
{
    struct Przypadek {
        bool usun;
        int indeks;
        std::vector<short> przed, po;
    };
    const Przypadek przypadki[] = {
        {false, 4, {3, 4, kBrakIndeksu, 9}, {3, 5, kBrakIndeksu, 10}},
        {true, 4, {4, 5, kBrakIndeksu}, {4, kBrakIndeksu}},
        // A stale duplicate of the deleted index goes too: left behind it
        // would name the next resource.
        {true, 4, {4, 4, 5}, {4}},
        {true, 0, {0, 1, 2, 0, 3}, {0, 1, 2}},
    };
    for (const auto& p : przypadki) {
        TDysp t = Tabela({p.przed});
        // Deleting 0 from {0, 1, 2, 0, 3} drops both 0s and lowers 1, 2 and 3 by one, which gives
        // {0, 1, 2}.
        p.usun ? t.UsunIndeks(p.indeks) : t.PrzesunIndeksy(p.indeks);
        EXPECT_EQ(Lista(t.Wpisy(0)), p.po);
    }
    TDysp sale = Tabela({{2, 4, 3, 4}});
    // ZastapIndeks keeps the list's length: the entry equal to 3 becomes kBrakIndeksu in place and
    // each 4 drops to 3.
    sale.ZastapIndeks(3);
    EXPECT_EQ(Lista(sale.Wpisy(0)), (std::vector<short>{2, 3, kBrakIndeksu, 3}));
}

TEST(TDysp, BulkChange)
{
    TDysp t = Tabela({{1}, {}, {2}});
    t.UstawZnacznik(1, 1);
    TDysp a = t;
    // With only the first flag set, slots with entries lose them and become marked, and the
    // existing mark on slot 1 stays.
    a.Przeksztalc(true, false, false);
    EXPECT_EQ(Wpisy(a), (std::vector<std::vector<short>>{{}, {}, {}}));
    // Reading the marks as decimal digits checks all three slots at once: 1 + 10 + 100 = 111 only
    // if each mark is 1.
    EXPECT_EQ(a.Znacznik(0) + a.Znacznik(1) * 10 + a.Znacznik(2) * 100, 111);
    TDysp b = t;
    b.Przeksztalc(true, true, false);
    // Setting the second flag as well leaves no slot marked.
    EXPECT_EQ(b.IleZablokowanych(), 0);
    TDysp c = t;
    c.Przeksztalc(false, false, true);
    // The third flag alone clears the entries but keeps the one existing mark.
    EXPECT_EQ(Wpisy(c), (std::vector<std::vector<short>>{{}, {}, {}}));
    EXPECT_EQ(c.IleZablokowanych(), 1);

    // Mapped form: marks from the source's entries and bans; nothing cleared.
    TDysp cel = Tabela({{5}, {}, {}, {}});
    const TIntWektor zr{0, 1, 2}, dc{3, 2, 0};
    // Source slot zr[i] maps to target slot dc[i]: the entry in slot 0 marks slot 3, the mark on
    // slot 1 marks slot 2, and the entry in slot 2 marks slot 0; slot 1 is never a target and
    // stays unmarked, and slot 0 keeps its entry 5.
    cel.Przeksztalc(true, true, false, &t, &zr, &dc);
    EXPECT_EQ(cel.Znacznik(3), 1);
    EXPECT_EQ(cel.Znacznik(2), 1);
    EXPECT_EQ(cel.Znacznik(0), 1);
    EXPECT_EQ(cel.Znacznik(1), 0);
    EXPECT_EQ(Lista(cel.Wpisy(0)), (std::vector<short>{5}));
    // Only some of source and lists: nothing.
    TDysp d = t;
    d.Przeksztalc(true, true, true, &cel, nullptr, &dc);
    EXPECT_EQ(d, t);
}

TEST(TDysp, DayBuffer)
{
    const TDni dni = Tydzien({2, 3});
    TDysp t = Tabela({{1}, {}, {2}, {3, 4, 5}, {}});
    t.DzienDoBufora(dni, 3);
    // Buffer index 1 holds slot 3's entries, the second slot of the day that spans slots 2 to 4.
    EXPECT_EQ(t.Bufor(1).Elementy(), (std::vector<short>{3, 4, 5}));
    t.Bufor(2).Dodaj(7);
    // Writing back puts buffer index 2 into slot 4, the day's third slot, and leaves the slots of
    // the other day unchanged.
    t.BuforDoDnia(dni, 2);
    EXPECT_EQ(Wpisy(t), (std::vector<std::vector<short>>{{1}, {}, {2}, {3, 4, 5}, {7}}));
}

TEST(TDysp, OlderFileForms)
{
    // Version 88: the mark alone, entries as int16.
    auto v88 = TBajty().i32(2).u8(1).i32(1).i16(300).u8(0).i32(0).b;
    TDysp t;
    auto s = Odczyt(v88, 88);
    t.Odczytaj(s, kPlikPlanisty);
    EXPECT_EQ(t.Znacznik(0), 1);
    EXPECT_EQ(t.Wersja(0), 0);
    EXPECT_EQ(Lista(t.Wpisy(0)), (std::vector<short>{300}));
    // Koniec confirms the reader used the whole stream, with no version byte read in this form.
    EXPECT_TRUE(s.Koniec());

    // Version 81: byte entries, 251 is none.
    auto v81 = TBajty().i32(1).u8(0).i32(3).u8(5).u8(kBrakIndeksuBajtowego).u8(250).b;
    auto s81 = Odczyt(v81, 81);
    t.Odczytaj(s81, kPlikPlanisty);
    // Byte 250 stays 250; only kBrakIndeksuBajtowego becomes kBrakIndeksu.
    EXPECT_EQ(Lista(t.Wpisy(0)), (std::vector<short>{5, kBrakIndeksu, 250}));

    // Newest: mark, version, entries; written back byte for byte.
    auto v104 = TBajty().i32(2).u8(1).u8(7).i32(3).i16(1).i16(2).i16(3).u8(0).u8(0).i32(0).b;
    auto s104 = Odczyt(v104);
    t.Odczytaj(s104, kPlikPlanisty);
    EXPECT_EQ(t.Wersja(0), 7);
    // The byte-for-byte match shows that writing produces the newest form.
    EXPECT_EQ(Zapisane([&](TStrumienZapisu& z) { t.Zapisz(z); }), v104);
}

TEST(TDysp, DamagedTablesAreRefusedAndLeaveTheTableAlone)
{
    const TDysp przed = Tabela({{1, 2, 3}, {4}});
    // Each stream must throw EStrumien, and afterwards the table must still equal its earlier
    // contents, so nothing read before the failure may remain.
    const std::string przypadki[] = {
        TBajty().i32(1).u8(0).u8(0).i32(0).b,      // shorter than the week
        TBajty().i32(3).u8(0).u8(0).i32(0).b,      // cut short
        TBajty().i32(-1).b,                        // negative count
        TBajty().i32(9751).b,                      // beyond the slot capacity
        TBajty().i32(2).u8(0).u8(0).i32(70000).b,  // entry count beyond the stream
        TBajty().i32(2).u8(0).u8(0).i32(-5).u8(0).u8(0).i32(0).b,
    };
    for (const auto& b : przypadki) {
        TDysp t = przed;
        auto s = Odczyt(b);
        EXPECT_THROW(t.Odczytaj(s, 2, kPlikPlanisty), EStrumien);
        EXPECT_EQ(t, przed);
    }
    // Longer than the week is kept.
    TDysp t;
    auto s = Odczyt(Zapisane([&](TStrumienZapisu& z) { przed.Zapisz(z); }));
    t.Odczytaj(s, kPlikPlanisty, 1);
    EXPECT_EQ(t, przed);
}

TEST(TPozycjaDysp, CellTextNamesTheEntries)
{
    TModel m = MalyModel();
    // The name is stored converted to CP1250, and the cell must show the same Unicode text again.
    m.Sale[2].Nazwa = Utf8NaCp1250("Sala Łąkowa");
    TPozycjaDysp p;
    p.Wpisy = {2, kBrakIndeksu};
    TTekstOczka oczko;
    p.WpiszDoOczka(oczko, 3, m);
    ASSERT_EQ(oczko.Ilx, 2);
    EXPECT_EQ(oczko.DajTekst(0), QString::fromUtf8("Sala Łąkowa"));
    EXPECT_EQ(oczko.DajTekst(1), QStringLiteral("---"));

    m.Nauczyciele[1].Imie = "dr";
    // Index 1 names a teacher and appears as "dr T1"; 7 and the negative -2 both appear as " ? ".
    p.Wpisy = {1, 7, -2};
    p.WpiszDoOczka(oczko, 0, m.Nauczyciele, m.Oddzialy, m.Przedmioty, m.Sale, true);
    EXPECT_EQ(oczko.DajTekst(0), QStringLiteral("dr T1"));
    EXPECT_EQ(oczko.DajTekst(1), QStringLiteral(" ? "));
    EXPECT_EQ(oczko.DajTekst(2), QStringLiteral(" ? "));
}
