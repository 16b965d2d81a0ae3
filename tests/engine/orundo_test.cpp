/*
 * Tests Tforundo, a ring of numbered snapshot files in a folder, against FakePlan, whose whole
 * state is one string. Saving writes that string to a slot's file and loading reads it back.
 * Switches on FakePlan make saving or loading fail or throw, so the tests can check that the
 * ring's count and position move only on success. Each test gets its own temporary folder, made in
 * SetUp and removed in TearDown. Krok sets the state and asks for a snapshot, and Plik reads a
 * slot's file back.
 */
#include "engine/orundo.h"
#include "plan/zapis/zapisplanu.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A plan reduced to one text; snapshots are files holding that text.
class FakePlan : public Tforundointerface {
public:
    std::string stan;
    bool zapisUdany = true;
    bool odczytUdany = true;
    // Checked before the success flags, so a throw takes precedence over either flag.
    bool rzucaj = false;
    // Counts successful writes only.
    int zapisow = 0;

    bool WczytajStan(const fs::path& plik) override
    {
        if (rzucaj)
            throw std::runtime_error("load");
        if (!odczytUdany)
            return false;
        // stan is replaced only once the file has opened.
        std::ifstream f(plik);
        if (!f)
            return false;
        std::stringstream ss;
        ss << f.rdbuf();
        stan = ss.str();
        return true;
    }
    bool ZapiszStan(const fs::path& plik) override
    {
        if (rzucaj)
            throw std::runtime_error("save");
        if (!zapisUdany)
            return false;
        std::ofstream f(plik);
        f << stan;
        ++zapisow;
        return true;
    }
};

class UndoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The pid and test name keep concurrent runs and separate tests apart; remove_all clears
        // anything left from earlier runs.
        folder = fs::temp_directory_path() / ("tabulon-undo-test-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // One edit followed by one snapshot request, as a batch operation does.
    void Krok(const std::string& s)
    {
        plan.stan = s;
        store.Zapamietaj();
    }
    std::string Plik(int n) const
    {
        std::ifstream f(store.NazwaPliku(n));
        if (!f)
            return "<none>";
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }

    fs::path folder;
    FakePlan plan;
    Tforundo store;
};

TEST_F(UndoTest, NamesCarryTheMonthCodeOnlyWhenAsked)
{
    // With an empty prefix and the flag set, the month argument picks the code: 12 gives gr0 and 7
    // gives li2. The prefix x without the flag gives x10.
    store.Inicjuj(3, 5, folder, "", "pln", true, &plan, 12);
    EXPECT_EQ(store.NazwaPliku(0), folder / "gr0.pln");
    store.Inicjuj(3, 5, folder, "", "pln", true, &plan, 7);
    EXPECT_EQ(store.NazwaPliku(2), folder / "li2.pln");
    store.Inicjuj(3, 5, folder, "x", "pln", false, &plan, 12);
    EXPECT_EQ(store.NazwaPliku(10), folder / "x10.pln");
    const std::vector<std::string> kody = {"st", "lu", "ma", "kw", "mj", "cz", "li", "si", "wr", "pa", "li", "gr"};
    // Months 7 and 11 share the code li in this table.
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(Tforundo::KodMiesiaca(m), kody[m - 1]);
}

TEST_F(UndoTest, DisabledUntilSetUpAndWithoutAFolder)
{
    EXPECT_FALSE(store.Zapamietaj());
    EXPECT_FALSE(store.Cofnij());
    EXPECT_FALSE(store.Przywroc());
    // An empty folder path leaves the store disabled, and nothing is written.
    store.Inicjuj(1, 3, fs::path(), "", "pln", false, &plan);
    EXPECT_FALSE(store.Wlaczony());
    EXPECT_FALSE(store.Zapamietaj());
    EXPECT_EQ(plan.zapisow, 0);
}

TEST_F(UndoTest, IntervalThreeWritesOnEveryThirdStep)
{
    // Interval 3, depth 5: steps 1 and 2 write nothing, step 3 writes "c" to slot 0, and step 6
    // writes "f" to slot 1.
    store.Inicjuj(3, 5, folder, "", "pln", false, &plan);
    Krok("a");
    Krok("b");
    EXPECT_EQ(plan.zapisow, 0);
    EXPECT_EQ(store.Ile(), 0);
    Krok("c");
    EXPECT_EQ(plan.zapisow, 1);
    EXPECT_EQ(Plik(0), "c");
    Krok("d");
    Krok("e");
    Krok("f");
    EXPECT_EQ(Plik(1), "f");
    EXPECT_EQ(store.Pozycja(), 1);
}

TEST_F(UndoTest, FullRingRotates)
{
    store.Inicjuj(1, 3, folder, "", "pln", false, &plan);
    Krok("1");
    Krok("2");
    Krok("3");
    EXPECT_EQ(store.Pozycja(), 2);
    EXPECT_EQ(Plik(0) + Plik(1) + Plik(2), "123");
    // The fourth step drops "1" and shifts the rest down a slot, so the files read 2, 3, 4 and the
    // position stays at slot 2.
    Krok("4");
    EXPECT_EQ(store.Ile(), 3);
    EXPECT_EQ(store.Pozycja(), 2);
    EXPECT_EQ(Plik(0) + Plik(1) + Plik(2), "234");
}

TEST_F(UndoTest, NewStepAfterUndoGoesAfterTheNewest)
{
    store.Inicjuj(1, 3, folder, "", "pln", false, &plan);
    Krok("1");
    Krok("2");
    Krok("3");
    ASSERT_TRUE(store.Cofnij());
    ASSERT_TRUE(store.Cofnij());
    EXPECT_EQ(store.Pozycja(), 0);
    EXPECT_EQ(plan.stan, "1");
    // The new step is stored after the newest snapshot "3", not after position 0, and "1" drops
    // out of the full ring; undo then returns "3".
    Krok("new");
    EXPECT_EQ(Plik(0) + Plik(1) + Plik(2), "23new");
    EXPECT_EQ(store.Pozycja(), 2);
    ASSERT_TRUE(store.Cofnij());
    EXPECT_EQ(plan.stan, "3");
}

TEST_F(UndoTest, NoUndoBeforeTheOldestNorRedoAfterTheNewest)
{
    store.Inicjuj(1, 3, folder, "", "pln", false, &plan);
    Krok("1");
    Krok("2");
    // Redo at the newest snapshot and undo at the oldest both fail without moving the position.
    EXPECT_FALSE(store.Przywroc());
    EXPECT_EQ(store.Pozycja(), 1);
    ASSERT_TRUE(store.Cofnij());
    EXPECT_FALSE(store.Cofnij());
    EXPECT_EQ(store.Pozycja(), 0);
    EXPECT_EQ(plan.stan, "1");
    ASSERT_TRUE(store.Przywroc());
    EXPECT_EQ(plan.stan, "2");
}

TEST_F(UndoTest, DepthZeroWritesNothing)
{
    // At depth 0, Zapamietaj still returns true, but no file is written and undo and redo have
    // nothing to use.
    store.Inicjuj(1, 0, folder, "", "pln", false, &plan);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(store.Zapamietaj());
    EXPECT_EQ(plan.zapisow, 0);
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_FALSE(store.Cofnij());
    EXPECT_FALSE(store.Przywroc());
}

TEST_F(UndoTest, FailedWriteDoesNotAdvanceTheRing)
{
    store.Inicjuj(1, 3, folder, "", "pln", false, &plan);
    // A file of an earlier run sits under slot 1's name.
    std::ofstream(store.NazwaPliku(1)) << "stale";
    Krok("1");
    plan.zapisUdany = false;
    plan.stan = "2";
    // The failed write keeps count 1 and position 0 and deletes the stale file under slot 1's
    // name, so redo cannot load it.
    EXPECT_FALSE(store.Zapamietaj());
    EXPECT_EQ(store.Ile(), 1);
    EXPECT_EQ(store.Pozycja(), 0);
    EXPECT_FALSE(fs::exists(store.NazwaPliku(1)));
    EXPECT_FALSE(store.Przywroc());

    // Throwing counts as failing too.
    plan.zapisUdany = true;
    plan.rzucaj = true;
    EXPECT_FALSE(store.Zapamietaj());
    EXPECT_EQ(store.Ile(), 1);
    plan.rzucaj = false;
    // After both failures, the next good step lands in slot 1.
    Krok("3");
    EXPECT_EQ(Plik(1), "3");
    EXPECT_EQ(store.Pozycja(), 1);
}

TEST_F(UndoTest, FailedWriteIntoAFullRingLeavesOnlyWhatIsOnDisk)
{
    store.Inicjuj(1, 3, folder, "", "pln", false, &plan);
    Krok("1");
    Krok("2");
    Krok("3");
    plan.zapisUdany = false;
    plan.stan = "4";
    // The oldest snapshot is dropped before the write, so the failed write leaves two. The files
    // read 2, 3 and nothing, the position is 1, and undo gives "2".
    EXPECT_FALSE(store.Zapamietaj());
    EXPECT_EQ(store.Ile(), 2);
    EXPECT_EQ(store.Pozycja(), 1);
    EXPECT_EQ(Plik(0) + Plik(1) + Plik(2), "23<none>");
    EXPECT_FALSE(store.Przywroc());
    ASSERT_TRUE(store.Cofnij());
    EXPECT_EQ(plan.stan, "2");
}

TEST_F(UndoTest, FailedLoadKeepsThePositionAndSkipsTheRebuild)
{
    int przeliczen = 0;
    // The callback runs only after a successful load. Two failed undos leave position 1 and zero
    // calls; undo then redo make 2.
    store.UstawPoWczytaniu([&] { ++przeliczen; });
    store.Inicjuj(1, 3, folder, "", "pln", false, &plan);
    Krok("1");
    Krok("2");
    plan.odczytUdany = false;
    EXPECT_FALSE(store.Cofnij());
    EXPECT_EQ(store.Pozycja(), 1);
    plan.odczytUdany = true;
    plan.rzucaj = true;
    EXPECT_FALSE(store.Cofnij());
    EXPECT_EQ(store.Pozycja(), 1);
    EXPECT_EQ(przeliczen, 0);
    plan.rzucaj = false;
    EXPECT_TRUE(store.Cofnij());
    EXPECT_TRUE(store.Przywroc());
    EXPECT_EQ(przeliczen, 2);
}

TEST_F(UndoTest, ReplacingThePlanForgetsTheRing)
{
    // Interval 2, depth 3: four steps give 2 snapshots.
    store.Inicjuj(2, 3, folder, "", "pln", false, &plan);
    Krok("1");
    Krok("2");
    Krok("3");
    Krok("4");
    EXPECT_EQ(store.Ile(), 2);
    store.ZacznijOdNowa();
    EXPECT_EQ(store.Ile(), 0);
    EXPECT_EQ(store.Pozycja(), -1);
    EXPECT_FALSE(store.Cofnij());
    // ZacznijOdNowa also restarts the interval count: step 5 writes nothing, and step 6 writes
    // slot 0.
    Krok("5");
    EXPECT_EQ(store.Ile(), 0);
    Krok("6");
    EXPECT_EQ(Plik(0), "6");
}

TEST_F(UndoTest, SnapshotFolderIsPrivate)
{
    // FolderMigawek returns a path that must be a directory with mode 0700. An existing one at
    // 0777 is set back to 0700, and a symlink at that path makes the call return nullopt.
    auto f = FolderMigawek(folder);
    ASSERT_TRUE(f.has_value());
    struct stat st {};
    // lstat inspects the path itself rather than a link's target.
    ASSERT_EQ(::lstat(f->c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // An existing folder with loose rights is tightened.
    ::chmod(f->c_str(), 0777);
    ASSERT_TRUE(FolderMigawek(folder).has_value());
    ::lstat(f->c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // A link in its place is refused.
    fs::remove(*f);
    fs::create_directory(folder / "elsewhere");
    fs::create_directory_symlink(folder / "elsewhere", *f);
    EXPECT_FALSE(FolderMigawek(folder).has_value());
}

}  // namespace
