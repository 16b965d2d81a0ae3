// A batch of export files with another program at work in the same folder:
// a batch larger than it may keep open closes the surplus before it puts
// them in place, and a program started later that saves into the folder
// sweeps away what a killed writer left, never what a live one holds. The
// publications and calendars of the sample under low limits of open files
// write every page, as they do under a high one.
#include "model/pliki.h"
#include "publish/zapisplikow.h"
#include "tests/publish/eksporty.h"
#include "tests/support/katalog.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

#if defined(PLNTOOL) && defined(TABULON_PRZYKLAD)

constexpr int kStron = 100;
constexpr rlim_t kLimitPlikow = 64;  // the batch keeps at most 32 open
constexpr int kStarych = 40;         // pages that were there before

QByteArray Strona(int i) { return "o" + QByteArray::number(i + 1) + ".html"; }
std::string Tresc(int i, bool nowa) { return (nowa ? "nowa " : "stara ") + std::to_string(i); }

// Moves every entry's time a day back, as if the program run next had
// started long after they were written.
void Postarz(const QByteArray& folder)
{
    const timespec czasy[2] = {{std::time(nullptr) - 3600 * 24, 0}, {std::time(nullptr) - 3600 * 24, 0}};
    for (const QByteArray& n : WpisyKatalogu(folder))
        ::utimensat(AT_FDCWD, (folder + '/' + n).constData(), czasy, AT_SYMLINK_NOFOLLOW);
}

// A publication in a process of its own under a low limit of open files:
// it writes every page, says so on `gotowe` and puts them in place once
// `dalej` says so (at once without the pipes, -1); its exit status is the
// number of pages it failed.
pid_t Publikacja(const QByteArray& folder, int gotowe, int dalej)
{
    const pid_t p = ::fork();
    if (p != 0)
        return p;
    rlimit r{};
    ::getrlimit(RLIMIT_NOFILE, &r);
    r.rlim_cur = kLimitPlikow;
    if (::setrlimit(RLIMIT_NOFILE, &r) != 0)
        ::_exit(100);
    TZapisPlikow pliki;
    for (int i = 0; i < kStron; ++i)
        if (!pliki.Dodaj(QString::fromUtf8(folder + '/' + Strona(i)), Tresc(i, true)))
            ::_exit(101);
    char c = 1;
    if (gotowe >= 0 && (::write(gotowe, &c, 1) != 1 || ::read(dalej, &c, 1) != 1))
        ::_exit(102);
    ::_exit(static_cast<int>(std::min<qsizetype>(pliki.Zatwierdz().size(), 99)));
}

// A save of another program into the folder: the sample plan rewritten.
int ZapiszInnymProgramem(const QByteArray& folder)
{
    return Uruchom(QString::fromUtf8(PLNTOOL), {QStringLiteral("rewrite"), QString::fromUtf8(TABULON_PRZYKLAD),
                                                QString::fromUtf8(folder + "/plan.pln")});
}

struct TDwaProgramy : ::testing::Test {
    QTemporaryDir katalog;
    QByteArray folder = katalog.path().toUtf8();
    int gotowe[2] = {-1, -1};
    int dalej[2] = {-1, -1};
    pid_t pisarz = -1;

    void SetUp() override
    {
        for (int i = 0; i < kStarych; ++i)
            ZapiszPlikBezpiecznie(QString::fromUtf8(folder + '/' + Strona(i)), Tresc(i, false));
        ASSERT_EQ(::pipe(gotowe), 0);
        ASSERT_EQ(::pipe(dalej), 0);
        pisarz = Publikacja(folder, gotowe[1], dalej[0]);
        ASSERT_GT(pisarz, 0);
        char c = 0;
        ASSERT_EQ(::read(gotowe[0], &c, 1), 1);
        // the surplus waits closed under temporary names
        int tymczasowych = 0;
        for (const QByteArray& n : WpisyKatalogu(folder))
            tymczasowych += n.startsWith(".tabulon-");
        ASSERT_GE(tymczasowych, kStron - static_cast<int>(kLimitPlikow / 2));
        Postarz(folder);
    }
    void TearDown() override
    {
        int stan = 0;
        if (pisarz > 0 && ::waitpid(pisarz, &stan, WNOHANG) == 0) {
            ::kill(pisarz, SIGKILL);
            ::waitpid(pisarz, &stan, 0);
        }
        for (int fd : {gotowe[0], gotowe[1], dalej[0], dalej[1]})
            if (fd >= 0)
                ::close(fd);
        OproznijKatalog(folder);
    }
    std::set<QByteArray> Oczekiwane(int stron) const
    {
        std::set<QByteArray> w{"plan.pln"};
        for (int i = 0; i < stron; ++i)
            w.insert(Strona(i));
        return w;
    }
};

TEST_F(TDwaProgramy, APublicationHeldBeforeItsCommitKeepsEveryPageThroughAnotherProgramsSave)
{
    // what a killed writer left before: the later save's sweep takes it
    const QByteArray pozostawiony = folder + "/.tabulon-00000000000000aa.tmp";
    ZapiszPlikBezpiecznie(QString::fromUtf8(folder + "/x"), "x");
    ASSERT_EQ(::rename((folder + "/x").constData(), pozostawiony.constData()), 0);
    Postarz(folder);

    ASSERT_EQ(ZapiszInnymProgramem(folder), 0);
    EXPECT_FALSE(IstniejeWpis(QString::fromUtf8(pozostawiony)));

    char c = 1;
    ASSERT_EQ(::write(dalej[1], &c, 1), 1);
    int stan = 0;
    ASSERT_EQ(::waitpid(pisarz, &stan, 0), pisarz);
    pisarz = -1;
    ASSERT_TRUE(WIFEXITED(stan));
    EXPECT_EQ(WEXITSTATUS(stan), 0) << "pages the publication failed";
    EXPECT_EQ(WpisyKatalogu(folder), Oczekiwane(kStron));
    for (int i = 0; i < kStron; ++i)
        EXPECT_EQ(WczytajPlik(QString::fromUtf8(folder + '/' + Strona(i))), Tresc(i, true)) << i;
}

TEST_F(TDwaProgramy, WhatAKilledPublicationLeftIsSweptByTheNextProgramsSave)
{
    ASSERT_EQ(::kill(pisarz, SIGKILL), 0);
    int stan = 0;
    ASSERT_EQ(::waitpid(pisarz, &stan, 0), pisarz);
    pisarz = -1;
    ASSERT_TRUE(WIFSIGNALED(stan));

    ASSERT_EQ(ZapiszInnymProgramem(folder), 0);
    // every page as it was, and nothing beside
    EXPECT_EQ(WpisyKatalogu(folder), Oczekiwane(kStarych));
    for (int i = 0; i < kStarych; ++i)
        EXPECT_EQ(WczytajPlik(QString::fromUtf8(folder + '/' + Strona(i))), Tresc(i, false)) << i;
}

// A publication killed at any moment: every page is the old one or the new
// one, and what the kill left beside them goes at the next save into the
// folder of a program started later.
TEST(PublicationBatch, AKilledPublicationLeavesEachPageOldOrNewAndTheNextSaveSweepsTheRest)
{
    QTemporaryDir katalog;
    const QByteArray folder = katalog.path().toUtf8();
    const auto przygotuj = [&] {
        OproznijKatalog(folder);
        for (int i = 0; i < kStron; ++i)
            ZapiszPlikBezpiecznie(QString::fromUtf8(folder + '/' + Strona(i)), Tresc(i, false));
    };
    const auto uruchom = [&] { return Publikacja(folder, -1, -1); };
    // a whole run gives its length in time
    przygotuj();
    const auto poczatek = std::chrono::steady_clock::now();
    int stan = 0;
    const pid_t caly = uruchom();
    ASSERT_GT(caly, 0);
    ASSERT_EQ(::waitpid(caly, &stan, 0), caly);
    ASSERT_TRUE(WIFEXITED(stan) && WEXITSTATUS(stan) == 0);
    const auto trwanie =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - poczatek);

    const unsigned ziarno = std::random_device{}();
    std::mt19937 los(ziarno);
    std::uniform_int_distribution<long long> opoznienie(0, trwanie.count() * 11 / 10);
    int nowych = 0, starych = 0;
    for (int proba = 0; proba < 12; ++proba) {
        przygotuj();
        const auto ile = std::chrono::microseconds(opoznienie(los));
        const pid_t p = uruchom();
        ASSERT_GT(p, 0);
        std::this_thread::sleep_for(ile);
        ::kill(p, SIGKILL);
        ASSERT_EQ(::waitpid(p, &stan, 0), p);
        for (int i = 0; i < kStron; ++i) {
            const std::string t = WczytajPlik(QString::fromUtf8(folder + '/' + Strona(i)));
            EXPECT_TRUE(t == Tresc(i, true) || t == Tresc(i, false))
                << Strona(i).constData() << " after " << ile.count() << " us (seed " << ziarno << ")";
            (t == Tresc(i, true) ? nowych : starych) += 1;
        }
        Postarz(folder);
        ASSERT_EQ(ZapiszInnymProgramem(folder), 0);
        std::set<QByteArray> oczekiwane{"plan.pln"};
        for (int i = 0; i < kStron; ++i)
            oczekiwane.insert(Strona(i));
        EXPECT_EQ(WpisyKatalogu(folder), oczekiwane) << "after " << ile.count() << " us (seed " << ziarno << ")";
    }
    std::printf("12 killed publications of %d pages (a whole run %lld us, seed %u): %d pages new, %d old\n", kStron,
                static_cast<long long>(trwanie.count()), ziarno, nowych, starych);
    OproznijKatalog(folder);
}

// plntool run with at most `limit` open files (0: the test's own limit) and
// nothing open but its standard streams, which go nowhere; its exit status,
// or -1 when it did not finish.
int NarzedziePrzyLimicie(rlim_t limit, std::vector<QByteArray> argumenty)
{
    argumenty.insert(argumenty.begin(), PLNTOOL);
    std::vector<char*> argv;
    for (QByteArray& a : argumenty)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t p = ::fork();
    if (p < 0)
        return -1;
    if (p == 0) {
        const int nic = ::open("/dev/null", O_RDWR);
        if (nic < 0 || ::dup2(nic, 0) < 0 || ::dup2(nic, 1) < 0 || ::dup2(nic, 2) < 0)
            ::_exit(126);
        ::close_range(3, ~0U, 0);
        rlimit r{};
        ::getrlimit(RLIMIT_NOFILE, &r);
        if (limit > 0)
            r.rlim_cur = limit;
        if (::setrlimit(RLIMIT_NOFILE, &r) != 0)
            ::_exit(126);
        ::execv(PLNTOOL, argv.data());
        ::_exit(127);
    }
    int stan = 0;
    if (::waitpid(p, &stan, 0) != p || !WIFEXITED(stan))
        return -1;
    return WEXITSTATUS(stan);
}

// A calendar without its time of writing, which differs between runs.
std::string BezZnacznikaCzasu(std::string t)
{
    for (std::size_t i = 0; (i = t.find("DTSTAMP:", i)) != std::string::npos;)
        t.erase(i, t.find('\n', i) - i);
    return t;
}

// Every page of the teachers' and groups' publications and calendars is
// written under every limit of open files a system may set, and each is the
// page written under a high limit: the batch keeps no more files open, and
// opens no more again for its flush, than the process has to spare.
TEST(PublicationBatch, EveryPageIsWrittenUnderALowLimitOfOpenFiles)
{
    struct TEksport {
        const char* format;
        const char* rodzaj;
    };
    const TEksport eksporty[] = {{"html", "teachers"}, {"html", "groups"}, {"ical", "teachers"}};
    const rlim_t limity[] = {8, 12, 16, 24, 40, 64};
    QTemporaryDir katalog;
    for (const TEksport& e : eksporty) {
        const QByteArray wzor = katalog.path().toUtf8() + "/wzor-" + e.format + '-' + e.rodzaj;
        ASSERT_EQ(NarzedziePrzyLimicie(0, {"export", e.format, TABULON_PRZYKLAD, wzor, "--kind", e.rodzaj}), 0);
        const std::set<QByteArray> strony = WpisyKatalogu(wzor);
        ASSERT_GT(strony.size(), 10u) << e.format << ' ' << e.rodzaj;
        for (const rlim_t limit : limity) {
            const QByteArray folder = katalog.path().toUtf8() + '/' + e.format + '-' + e.rodzaj + '-' +
                                      QByteArray::number(static_cast<qulonglong>(limit));
            const QString opis = QStringLiteral("%1 %2 at a limit of %3").arg(e.format, e.rodzaj).arg(limit);
            EXPECT_EQ(NarzedziePrzyLimicie(limit, {"export", e.format, TABULON_PRZYKLAD, folder, "--kind", e.rodzaj}),
                      0)
                << opis.toStdString();
            const std::set<QByteArray> zapisane = WpisyKatalogu(folder);
            std::vector<QByteArray> brak;
            std::set_difference(strony.begin(), strony.end(), zapisane.begin(), zapisane.end(),
                                std::back_inserter(brak));
            EXPECT_EQ(zapisane, strony) << opis.toStdString() << ": " << brak.size() << " of " << strony.size()
                                        << " pages missing";
            for (const QByteArray& n : zapisane) {
                if (!strony.count(n))
                    continue;
                const std::string a = WczytajPlik(QString::fromUtf8(wzor + '/' + n));
                const std::string b = WczytajPlik(QString::fromUtf8(folder + '/' + n));
                EXPECT_EQ(BezZnacznikaCzasu(b), BezZnacznikaCzasu(a)) << opis.toStdString() << ": " << n.constData();
            }
        }
    }
}

#endif

}  // namespace
