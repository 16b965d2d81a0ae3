// A save of the command-line tool killed at random points: the target is the
// old plan or the new one, and nothing is left beside it.
#ifdef PLNTOOL

#include "bench/generator.h"
#include "model/pliki.h"
#include "plan/stanokien.h"
#include "plan/zapis/zapisplanu.h"
#include "tests/support/katalog.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string PlanInstytucji(std::uint64_t ziarno, const QString& plik)
{
    auto m = std::make_unique<TModel>();
    TParametryInstytucji p;
    p.Ziarno = ziarno;
    p.Grup = 400;
    GenerujInstytucje(*m, p);
    const TStanOkien okna;
    EXPECT_TRUE(ZapiszPlan(*m, okna, plik));
    return WczytajPlik(plik);
}

// Starts `plntool rewrite zrodlo cel`; the process id.
pid_t Przepisz(const QByteArray& zrodlo, const QByteArray& cel)
{
    const pid_t p = ::fork();
    if (p == 0) {
        ::execl(PLNTOOL, PLNTOOL, "rewrite", zrodlo.constData(), cel.constData(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return p;
}

// How often a killer looks whether the save ended on its own meanwhile.
constexpr std::chrono::microseconds kKrok{200};

bool TymczasowyZapisu(const QByteArray& n) { return n.startsWith(".tabulon-") && n.endsWith(".tmp"); }

}  // namespace

TEST(KilledSave, TheTargetIsTheOldPlanOrTheNewOneAndNothingElseIsLeft)
{
    QTemporaryDir zrodla;
    QTemporaryDir katalog;
    const QByteArray folder = katalog.path().toUtf8();
    const QByteArray cel = folder + "/plan.pln";
    const QByteArray zrodlo = zrodla.path().toUtf8() + "/nowy.pln";
    const std::string stary = PlanInstytucji(1, QString::fromUtf8(cel));
    PlanInstytucji(2, QString::fromUtf8(zrodlo));
    ASSERT_GT(stary.size(), 1000000u);

    // the whole run, uninterrupted, gives the new plan and its length in time
    const auto poczatek = std::chrono::steady_clock::now();
    int stan = 0;
    const pid_t pierwszy = Przepisz(zrodlo, cel);
    ASSERT_GT(pierwszy, 0);
    ASSERT_EQ(::waitpid(pierwszy, &stan, 0), pierwszy);
    ASSERT_TRUE(WIFEXITED(stan) && WEXITSTATUS(stan) == 0);
    const auto trwanie =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - poczatek);
    const std::string nowy = WczytajPlik(QString::fromUtf8(cel));
    ASSERT_NE(nowy, stary);

    const unsigned ziarno = std::random_device{}();
    std::mt19937 los(ziarno);
    std::uniform_int_distribution<long long> opoznienie(0, trwanie.count() * 11 / 10);
    int starych = 0, nowych = 0, zabitych = 0;
    std::set<QByteArray> pozostawione;
    // One save killed `ile` after its start, unless it ended before.
    const auto zabij = [&](std::chrono::microseconds ile) {
        ZapiszPlikBezpiecznie(QString::fromUtf8(cel), stary);
        const auto koniec = std::chrono::steady_clock::now() + ile;
        const pid_t p = Przepisz(zrodlo, cel);
        ASSERT_GT(p, 0);
        pid_t skonczyl = 0;
        for (auto teraz = std::chrono::steady_clock::now(); skonczyl == 0 && teraz < koniec;
             teraz = std::chrono::steady_clock::now()) {
            std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(koniec - teraz, kKrok));
            skonczyl = ::waitpid(p, &stan, WNOHANG);
        }
        if (skonczyl == 0) {
            ::kill(p, SIGKILL);
            ASSERT_EQ(::waitpid(p, &stan, 0), p);
        }
        ++zabitych;

        const std::string teraz = WczytajPlik(QString::fromUtf8(cel));
        EXPECT_TRUE(teraz == stary || teraz == nowy)
            << "kill after " << ile.count() << " us (seed " << ziarno << "): " << teraz.size() << " bytes";
        (teraz == stary ? starych : nowych) += 1;
        // Nothing but the target. Only a kill in the few microseconds between
        // naming the finished file and renaming it leaves that file, which
        // the next run's save removes.
        for (const QByteArray& n : WpisyKatalogu(folder)) {
            if (n == "plan.pln")
                continue;
            EXPECT_TRUE(TymczasowyZapisu(n)) << n.constData() << " left (seed " << ziarno << ")";
            pozostawione.insert(n);
        }
    };
    for (int i = 0; i < 50 && !HasFatalFailure(); ++i)
        zabij(std::chrono::microseconds(opoznienie(los)));
    // A loaded machine stretches (or, while the whole run was timed, shrank)
    // the runs: kills later, up to none before the end, or sooner, down to
    // one at the start, until both outcomes have been seen, each checked
    // as above.
    for (int k = 1; k <= 10 && nowych == 0 && !HasFatalFailure(); ++k)
        zabij(std::chrono::microseconds(trwanie.count() << k));
    for (int k = 1; k <= 10 && starych == 0 && !HasFatalFailure(); ++k)
        zabij(std::chrono::microseconds(k == 10 ? 0 : trwanie.count() >> k));
    std::printf("%d killed saves of a %zu-byte plan (a whole run %lld us, seed %u): %d old, %d new, "
                "%d temporary files left to the next save\n",
                zabitych, nowy.size(), static_cast<long long>(trwanie.count()), ziarno, starych, nowych,
                static_cast<int>(pozostawione.size()));
    // a file written under a temporary name (7 of 50 such kills) would show here
    EXPECT_LE(pozostawione.size(), 1u) << "seed " << ziarno;
    // both outcomes were reached: the kills fell before and after the rename
    EXPECT_GT(starych, 0);
    EXPECT_GT(nowych, 0);

    // A save sweeps only temporary files older than two seconds before its
    // program started (a younger one may be another run's, still writing):
    // one left by the last few kills waits out that age.
    if (WpisyKatalogu(folder).size() > 1)
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    const pid_t ostatni = Przepisz(zrodlo, cel);
    ASSERT_EQ(::waitpid(ostatni, &stan, 0), ostatni);
    ASSERT_TRUE(WIFEXITED(stan) && WEXITSTATUS(stan) == 0);
    EXPECT_EQ(WpisyKatalogu(folder), (std::set<QByteArray>{"plan.pln"}));
    EXPECT_EQ(WczytajPlik(QString::fromUtf8(cel)), nowy);
}

#endif
