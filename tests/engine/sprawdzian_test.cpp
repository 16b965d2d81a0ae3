// Whole batches over seeded synthetic institutions, checked by a checker that
// reads only the data model: the slot tables agree with each other, a teacher
// or room slot holds one lesson, group cells hold one lesson or a subject with
// its partner, bans and blocked slots stay empty, every inserted block lies
// within one day, and the engine's counters equal a fresh rebuild. Also: the
// same institution and batch give the same plan, and with interval 1 undo and
// redo of a batch restore the plans before and after it exactly.

#include "bench/generator.h"
#include "engine/kontrolki.h"
#include "engine/listawariantow.h"
#include "engine/orundo.h"
#include "engine/plan.h"
#include "engine/wsad.h"
#include "plan/zapis/zapisplanu.h"
#include "tests/support/instytucja.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Index of the room switch in Opcje.PrzelacznikiPlanowania. Przygotuj sets it from the scenario,
// and the first test checks that WpiszSale leaves it as it was set.
constexpr int kSale = 2;  // "Po przedmiocie wpisz salę"

// Looks up the teacher that the subject's curriculum assigns to group g. A subject index outside
// the subject list gives kBrakIndeksu without indexing the list.
int NauczycielCelu(const TModel& m, int g, int s)
{
    if (s < 0 || s >= m.Przedmioty.Ile())
        return kBrakIndeksu;
    return m.Przedmioty[s].Program.Oczko(g).Nauczyciel;
}

// Lists the groups that take subject s together with g, from the subject's team table. The result
// is copied into a std::vector so that std::find can search it when checking that one teacher's
// groups at a slot form one team.
std::vector<short> Razem(const TModel& m, int g, int s)
{
    TInt16Wektor l;
    m.Przedmioty[s].Zespoly.GrupyRazem(static_cast<short>(g), l);
    return {l.begin(), l.end()};
}

// Every rule the plan must satisfy after a batch on a plan that was empty at
// banned and blocked slots.
void Sprawdz(const TModel& m)
{
    // X is the number of slots in the week. Every check below runs separately for each slot.
    const int X = m.Dni.IleMomentow;
    const int G = m.Oddzialy.Ile();
    for (int x = 0; x < X; ++x) {
        // Expected teacher and room lists, from the groups' cells.
        std::map<int, std::multiset<short>> naucz, sale;
        // For each group, each subject in the cell is paired with the room at the same position.
        // This builds the teacher and room occupancy that the teachers' and rooms' own tables must
        // match.
        for (int g = 0; g < G; ++g) {
            const auto& o = m.Oddzialy[g];
            const auto p = o.Przedmioty.Wpisy(x);
            const auto r = o.Sale.Wpisy(x);
            // The subject and room lists are indexed in parallel below. An ASSERT here leaves
            // Sprawdz at the first mismatch rather than reading r past its end.
            ASSERT_EQ(p.size(), r.size()) << "group " << g << " slot " << x;
            if (!p.empty()) {
                EXPECT_EQ(o.Przedmioty.Znacznik(x), 0) << "banned group slot used " << g << "," << x;
                EXPECT_EQ(o.Blokady[static_cast<std::size_t>(x)], 0) << "blocked slot changed " << g << "," << x;
            }
            // Every pair of subjects in one cell must be distinct and partners, in either
            // direction. For example, three subjects in a cell pass only if all three pairs are
            // partners.
            for (std::size_t i = 0; i < p.size(); ++i) {
                for (std::size_t j = i + 1; j < p.size(); ++j) {
                    EXPECT_NE(p[i], p[j]) << "subject twice in a cell " << g << "," << x;
                    const bool partnerzy = m.Przedmioty[p[i]].Partner == p[j] || m.Przedmioty[p[j]].Partner == p[i];
                    EXPECT_TRUE(partnerzy) << "unrelated subjects joined " << g << "," << x;
                }
                const int t = NauczycielCelu(m, g, p[i]);
                // A teacher index outside the teacher list adds nothing to the expected teacher
                // tables.
                if (t < m.Nauczyciele.Ile())
                    naucz[t].insert(static_cast<short>(g));
                // A room of -1, or one outside the room list, means the entry has no room, so it
                // adds nothing to the expected room tables.
                if (r[i] >= 0 && r[i] < m.Sale.Ile())
                    sale[r[i]].insert(static_cast<short>(g));
            }
        }
        for (int t = 0; t < m.Nauczyciele.Ile(); ++t) {
            const auto w = m.Nauczyciele[t].Dysp.Wpisy(x);
            // Compared as multisets, so the same group recorded twice in a teacher's slot also
            // counts as a disagreement.
            const std::multiset<short> jest(w.begin(), w.end());
            EXPECT_EQ(jest, naucz[t]) << "teacher table disagrees " << t << "," << x;
            if (!jest.empty())
                EXPECT_EQ(m.Nauczyciele[t].Dysp.Znacznik(x), 0) << "banned teacher slot used " << t << "," << x;
            // One lesson: one subject, taught to groups of one team.
            std::set<short> przedmioty;
            // Collects the subjects that t teaches, at this slot, to the groups in t's table. More
            // than one subject means two lessons at once.
            for (short g : jest)
                for (short s : m.Oddzialy[g].Przedmioty.Wpisy(x))
                    if (NauczycielCelu(m, g, s) == t)
                        przedmioty.insert(s);
            EXPECT_LE(przedmioty.size(), 1u) << "teacher " << t << " in two lessons at " << x;
            if (przedmioty.size() == 1) {
                // The team is taken from the first group and the single subject. Every other group
                // in t's table at this slot must belong to it.
                const auto zespol = Razem(m, *jest.begin(), *przedmioty.begin());
                for (short g : jest)
                    EXPECT_NE(std::find(zespol.begin(), zespol.end(), g), zespol.end())
                        << "teacher " << t << " with two groups apart at " << x;
            }
        }
        for (int r = 0; r < m.Sale.Ile(); ++r) {
            const auto w = m.Sale[r].Dysp.Wpisy(x);
            const std::multiset<short> jest(w.begin(), w.end());
            EXPECT_EQ(jest, sale[r]) << "room table disagrees " << r << "," << x;
            if (!jest.empty())
                EXPECT_EQ(m.Sale[r].Dysp.Znacznik(x), 0) << "banned room slot used " << r << "," << x;
            // Rooms only get the one-subject check. Several groups may share a room for that
            // subject without being in one team.
            std::set<short> przedmioty;
            for (short g : jest) {
                const auto p = m.Oddzialy[g].Przedmioty.Wpisy(x);
                const auto s = m.Oddzialy[g].Sale.Wpisy(x);
                for (std::size_t i = 0; i < p.size(); ++i)
                    if (s[i] == r)
                        przedmioty.insert(p[i]);
            }
            EXPECT_LE(przedmioty.size(), 1u) << "room " << r << " in two lessons at " << x;
        }
    }
}

// The engine's counters against a model rebuilt from scratch.
void SprawdzModel(TModel& m, const TPlan& plan)
{
    // A second TPlan is built over the same model, and Przelicz rebuilds all its counters from the
    // slot tables. Every counter the engine keeps incrementally must then equal the rebuilt one,
    // per group, subject, teacher and day.
    TPlan swiezy(m);
    swiezy.Przelicz();
    EXPECT_EQ(plan.PozostaleGodziny(), swiezy.PozostaleGodziny());
    EXPECT_EQ(plan.SumaGodzin(), swiezy.SumaGodzin());
    for (int g = 0; g < m.Oddzialy.Ile(); ++g) {
        EXPECT_EQ(plan.UlozoneGrupy(g), swiezy.UlozoneGrupy(g)) << g;
        for (int d = 0; d < m.Dni.IleDni(); ++d)
            EXPECT_EQ(plan.GrupaDzien(g, d), swiezy.GrupaDzien(g, d)) << g << "," << d;
        for (int s = 0; s < m.Przedmioty.Ile(); ++s) {
            EXPECT_EQ(plan.Ulozone(g, s), swiezy.Ulozone(g, s)) << g << "," << s;
            for (int d = 0; d < m.Dni.IleDni(); ++d)
                EXPECT_EQ(plan.DzienUzyty(g, s, d), swiezy.DzienUzyty(g, s, d)) << g << "," << s << "," << d;
        }
    }
    for (int t = 0; t < m.Nauczyciele.Ile(); ++t) {
        EXPECT_EQ(plan.UlozoneNauczyciela(t), swiezy.UlozoneNauczyciela(t)) << t;
        EXPECT_EQ(plan.OkienkaNauczyciela(t), swiezy.OkienkaNauczyciela(t)) << t;
        for (int d = 0; d < m.Dni.IleDni(); ++d)
            EXPECT_EQ(plan.NauczycielDzien(t, d), swiezy.NauczycielDzien(t, d)) << t << "," << d;
    }
}

// After every placement: the subjects that appeared since the last one form,
// per group and subject, one run of consecutive slots within one day.
class StrazBlokow : public IPostep {
public:
    // Takes the first snapshot at construction, so the first placement is compared against the
    // model as it was when the guard was made.
    explicit StrazBlokow(const TModel& m) : m_(m) { Zdjecie(); }
    // Stores each group's subject list per slot, flattened as g * X + x. UstawPostep reads it back
    // with that same index.
    void Zdjecie()
    {
        stan_.clear();
        for (const auto& o : m_.Oddzialy.Lista)
            for (int x = 0; x < m_.Dni.IleMomentow; ++x) {
                auto w = o.Przedmioty.Wpisy(x);
                stan_.emplace_back(w.begin(), w.end());
            }
    }
    // Called by the plan after each placement. A subject present in a cell now but absent from the
    // snapshot counts as newly placed. Its slots are gathered per group and subject in ascending
    // order, because the loop over x is increasing.
    void UstawPostep(int, int) override
    {
        std::map<std::pair<int, int>, std::vector<int>> nowe;
        const int X = m_.Dni.IleMomentow;
        for (int g = 0; g < m_.Oddzialy.Ile(); ++g)
            for (int x = 0; x < X; ++x) {
                const auto& byl = stan_[static_cast<std::size_t>(g * X + x)];
                for (short s : m_.Oddzialy[g].Przedmioty.Wpisy(x))
                    if (std::count(byl.begin(), byl.end(), s) == 0)
                        nowe[{g, s}].push_back(x);
            }
        for (const auto& [gs, momenty] : nowe) {
            // Counts every new run. The tests require at least one, which shows that the guard was
            // actually called.
            ++blokow;
            int d0 = 0, h = 0, d = 0;
            // The day of the first slot in the run. Every later slot must fall on the same day.
            m_.Dni.DzienIGodzina(momenty.front(), d0, h);
            for (std::size_t i = 0; i < momenty.size(); ++i) {
                m_.Dni.DzienIGodzina(momenty[i], d, h);
                EXPECT_EQ(d, d0) << "block across days, group " << gs.first;
                // Consecutive slots only. For example, new slots {3, 4, 5} pass, but {3, 5} fail
                // as a block with a hole.
                if (i > 0)
                    EXPECT_EQ(momenty[i], momenty[i - 1] + 1) << "block with a hole, group " << gs.first;
            }
        }
        // Re-snapshots so that the next call sees only the next placement's changes. After a
        // deletion the tests call Zdjecie themselves: otherwise a subject removed and then put
        // back would still be in the snapshot and would not be seen as new.
        Zdjecie();
    }
    int blokow = 0;

private:
    const TModel& m_;
    std::vector<std::vector<short>> stan_;
};

struct Silnik {
    // The plan is given pointers to the list, receiver, batch, controls and progress guard in the
    // body, where all members already exist. Przelicz runs last, so the counters reflect the model
    // as the wiring finds it.
    Silnik(Instytucja& in, bool autoZaznaczone) : m(in.m), plan(in.m), kontrolki(&in.m.Opcje), straz(in.m)
    {
        plan.Lista = &lista;
        plan.Odbiorca = &lista;
        plan.Wsad = &wsad;
        plan.Kontrolki = &kontrolki;
        plan.Postep = &straz;
        lista.Podlacz(&plan);
        wsad.Podlacz(&in.m);
        kontrolki.UstawAuto(autoZaznaczone);
        plan.Przelicz();
    }
    TModel& m;
    TPlan plan;
    TListaWariantow lista;
    TWsad wsad;
    TKontrolkiProste kontrolki;
    StrazBlokow straz;
};

// One test setup: a seed and generator parameters, plus the three planning switches that Przygotuj
// writes into the options.
struct Scenariusz {
    const char* nazwa;
    unsigned seed;
    ParametryLosowe p;
    bool sale;         // "Po przedmiocie wpisz salę"
    bool nieZmieniaj;  // "Nie zmieniaj planu w innych oczkach"
    bool bezOkienek;   // "Plan bez okienek studentów"
};

std::vector<Scenariusz> Scenariusze()
{
    // maly keeps the generator defaults. gesty raises the load, teams, blocks and partners. ciasny
    // has more groups but few teachers and rooms, and adds bans and blocked slots.
    ParametryLosowe maly;
    ParametryLosowe gesty;
    gesty.obciazenie = 85;
    gesty.zespoly = 35;
    gesty.bloki = 50;
    gesty.partnerzy = 30;
    ParametryLosowe ciasny;
    ciasny.grup = 20;
    ciasny.nauczycieli = 8;
    ciasny.sal = 4;
    ciasny.zakazy = 8;
    ciasny.blokady = 5;
    return {
        {"small, rooms", 1, maly, true, true, true},
        {"small, no rooms", 2, maly, false, true, true},
        {"dense, changes allowed", 3, gesty, true, false, false},
        {"dense, gaps allowed", 4, gesty, false, true, false},
        {"tight teachers and rooms", 5, ciasny, true, false, true},
        {"tight, nothing moves", 6, ciasny, true, true, true},
    };
}

void Przygotuj(Instytucja& in, const Scenariusz& sc)
{
    // The switches are written after the random fill, so the scenario's values are the ones in
    // force whatever the fill set.
    WypelnijLosowo(in, sc.seed, sc.p);
    in.m.Opcje.PrzelacznikiPlanowania[0] = sc.nieZmieniaj ? 1 : 0;
    in.m.Opcje.PrzelacznikiPlanowania[1] = sc.bezOkienek ? 1 : 0;
    in.m.Opcje.PrzelacznikiPlanowania[kSale] = sc.sale ? 1 : 0;
}

TEST(EngineCrossCheck, WholeBatchesKeepThePlanSound)
{
    for (const auto& sc : Scenariusze()) {
        SCOPED_TRACE(sc.nazwa);
        // The institution's dimensions come from the same parameters as the fill, so that the
        // group and slot ranges below match the model.
        Instytucja in(sc.p.dni, sc.p.godzin, sc.p.grup, sc.p.nauczycieli, sc.p.przedmiotow, sc.p.sal);
        Przygotuj(in, sc);
        Silnik e(in, true);
        const int X = in.Momentow();

        // Everything in one batch.
        e.wsad.ZaznaczObszar(0, 0, sc.p.grup - 1, X - 1);
        // Marks every group and every slot. WpiszWsad returns the number it placed, which must be
        // positive.
        const int wpisane = e.plan.WpiszWsad(kPozycjaPoOstatnim);
        EXPECT_GT(wpisane, 0);
        EXPECT_GT(e.straz.blokow, 0);
        EXPECT_LT(e.plan.PozostaleGodziny(), e.plan.SumaGodzin());
        Sprawdz(in.m);
        SprawdzModel(in.m, e.plan);

        // Rooms for everything placed.
        e.wsad.ZaznaczObszar(0, 0, sc.p.grup - 1, X - 1);
        e.plan.WpiszSale(kPozycjaOstatni);
        // After the room pass, the room switch must still hold the value the scenario gave it.
        EXPECT_EQ(in.m.Opcje.PrzelacznikiPlanowania[kSale], sc.sale ? 1 : 0);
        Sprawdz(in.m);
        SprawdzModel(in.m, e.plan);

        // Delete one day, then refill it replacing what is there.
        e.wsad.ZaznaczObszar(0, 0, sc.p.grup - 1, sc.p.godzin - 1);
        e.plan.UsunWsad(kPozycjaOstatni);
        Sprawdz(in.m);
        SprawdzModel(in.m, e.plan);
        // Re-snapshots after the delete so that the refill below is measured against the emptied
        // cells.
        e.straz.Zdjecie();
        // Marks groups 0 to grup/2 over the first two days, so the refill covers both the emptied
        // day and one that still holds lessons.
        e.wsad.ZaznaczObszar(0, 0, sc.p.grup / 2, 2 * sc.p.godzin - 1);
        e.plan.WpiszWsad(kPozycjaOstatni);
        Sprawdz(in.m);
        SprawdzModel(in.m, e.plan);
    }
}

TEST(EngineCrossCheck, SameInstitutionSameBatchSamePlan)
{
    for (const auto& sc : Scenariusze()) {
        SCOPED_TRACE(sc.nazwa);
        // Each scenario is built and planned twice from scratch. The two plan hashes must be
        // equal.
        std::uint64_t hash[2] = {};
        for (auto& h : hash) {
            Instytucja in(sc.p.dni, sc.p.godzin, sc.p.grup, sc.p.nauczycieli, sc.p.przedmiotow, sc.p.sal);
            Przygotuj(in, sc);
            Silnik e(in, true);
            e.wsad.ZaznaczObszar(0, 0, sc.p.grup - 1, in.Momentow() - 1);
            e.plan.WpiszWsad(kPozycjaPoOstatnim);
            e.wsad.ZaznaczObszar(0, 0, sc.p.grup - 1, in.Momentow() - 1);
            e.plan.WpiszSale(kPozycjaOstatni);
            h = SkrotPlanu(in.m);
        }
        EXPECT_EQ(hash[0], hash[1]);
    }
}

TEST(EngineCrossCheck, GeneratedInstitutions)
{
    // Covers twelve generated institutions: seeds 1 to 6, each with two variants.
    for (unsigned ziarno = 1; ziarno <= 6; ++ziarno) {
        for (int wariant = 0; wariant < 2; ++wariant) {
            // The trace value encodes the seed and variant. For example, seed 3, variant 1 shows
            // as 31.
            SCOPED_TRACE(ziarno * 10 + wariant);
            TParametryInstytucji p;
            p.Ziarno = ziarno;
            p.Grup = 20;
            p.Dni = 5;
            p.Godzin = 8;
            // Variant 0 plans with rooms and variant 1 plans without gaps. Even seeds additionally
            // set NieZmieniaj.
            p.ZSalami = wariant == 0;
            p.BezOkienek = wariant == 1;
            p.NieZmieniaj = ziarno % 2 == 0;
            auto st = std::make_unique<TStanowisko>();
            GenerujInstytucje(st->m, p);
            st->Przygotuj(true);
            // The guard is made after Przygotuj, so its snapshot is the prepared model, and it is
            // then attached to the plan.
            StrazBlokow straz(st->m);
            st->plan.Postep = &straz;
            st->plan.WpiszWsad(kPozycjaPoOstatnim);
            EXPECT_GT(straz.blokow, 0);
            Sprawdz(st->m);
            SprawdzModel(st->m, st->plan);
            st->wsad.ZaznaczObszar(0, 0, p.Grup - 1, st->m.Dni.IleMomentow - 1);
            st->plan.WpiszSale(kPozycjaOstatni);
            Sprawdz(st->m);
            SprawdzModel(st->m, st->plan);
            // With eight periods a day, slots 8 to 23 cover the second and third days.
            st->wsad.ZaznaczObszar(0, 8, p.Grup - 1, 23);
            st->plan.UsunWsad(kPozycjaOstatni);
            straz.Zdjecie();
            st->wsad.ZaznaczObszar(0, 8, p.Grup - 1, 23);
            st->plan.WpiszWsad(kPozycjaOstatni);
            Sprawdz(st->m);
            SprawdzModel(st->m, st->plan);
        }
    }
}

// Snapshots held in memory: the file carries only a key, so the store's
// renames and deletes work on real files.
class Migawki : public Tforundointerface {
public:
    explicit Migawki(TModel& m) : m_(m) {}
    // Copies the whole model into memory under the next key and writes only that key to the file.
    // The result reports whether the write stream is still good.
    bool ZapiszStan(const std::filesystem::path& plik) override
    {
        const int klucz = nastepny_++;
        kopie_[klucz] = std::make_unique<TModel>(m_);
        std::ofstream f(plik);
        f << klucz;
        return static_cast<bool>(f);
    }
    // A file that cannot be read, or a key with no copy, returns false and leaves the model
    // untouched. Otherwise the stored copy replaces the model wholesale.
    bool WczytajStan(const std::filesystem::path& plik) override
    {
        std::ifstream f(plik);
        int klucz = -1;
        if (!(f >> klucz) || kopie_.count(klucz) == 0)
            return false;
        m_ = *kopie_[klucz];
        return true;
    }

private:
    TModel& m_;
    int nastepny_ = 0;
    // Copies are kept for the life of the object, one per save.
    std::map<int, std::unique_ptr<TModel>> kopie_;
};

TEST(EngineCrossCheck, UndoAndRedoOfABatchRestoreThePlansExactly)
{
    // The folder name includes the process id, so that concurrent test processes do not share undo
    // files. Clearing it first removes anything left by an earlier run.
    const auto folder = std::filesystem::temp_directory_path() / ("tabulon-batch-undo-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const Scenariusz sc = Scenariusze()[0];
    Instytucja in(sc.p.dni, sc.p.godzin, sc.p.grup, sc.p.nauczycieli, sc.p.przedmiotow, sc.p.sal);
    Przygotuj(in, sc);
    Silnik e(in, true);
    Migawki migawki(in.m);
    Tforundo undo;
    undo.Inicjuj(1, 5, folder, "", "pln", false, &migawki);
    // Loading a snapshot replaces the model outright, so the plan's counters must be rebuilt
    // before SprawdzModel compares them.
    undo.UstawPoWczytaniu([&] { e.plan.Przelicz(); });
    e.plan.Cofanie = &undo;
    const int X = in.Momentow();

    // Two batches over the two halves of the week. For example, with X = 30 they are slots 0–15
    // and 16–29.
    e.wsad.ZaznaczObszar(0, 0, sc.p.grup - 1, X / 2);
    e.plan.WpiszWsad(kPozycjaPoOstatnim);
    const auto poPierwszym = SkrotPlanu(in.m);
    e.wsad.ZaznaczObszar(0, X / 2 + 1, sc.p.grup - 1, X - 1);
    e.plan.WpiszWsad(kPozycjaPoOstatnim);
    const auto poDrugim = SkrotPlanu(in.m);
    // If the second batch changed nothing, the undo and redo checks below would prove nothing.
    ASSERT_NE(poPierwszym, poDrugim);

    ASSERT_TRUE(undo.Cofnij());
    EXPECT_EQ(SkrotPlanu(in.m), poPierwszym);
    SprawdzModel(in.m, e.plan);
    ASSERT_TRUE(undo.Przywroc());
    EXPECT_EQ(SkrotPlanu(in.m), poDrugim);
    SprawdzModel(in.m, e.plan);

    // Work goes on from an undone state as from any other.
    ASSERT_TRUE(undo.Cofnij());
    e.wsad.ZaznaczObszar(0, 0, sc.p.grup - 1, X - 1);
    e.plan.UsunWsad(kPozycjaOstatni);
    Sprawdz(in.m);
    SprawdzModel(in.m, e.plan);
    ASSERT_TRUE(undo.Cofnij());
    // Undoing the delete is expected to give the hash recorded after the second batch.
    EXPECT_EQ(SkrotPlanu(in.m), poDrugim);
    std::filesystem::remove_all(folder);
}

}  // namespace
