// A plan file whose window block holds a huge text (a damaged or crafted
// file): the planner and plntool refuse it with message 1 and go on, the
// open plan kept, and take little more memory than the file itself. Each
// program runs as a child process; its peak resident set is what the system
// counts for it (wait4), set against the same program over the sample plan.
#include "gui/fintro.h"
#include "model/blad.h"
#include "model/pliki.h"
#include "plan/plik.h"
#include "plan/zapis/zapisplanu.h"
#include "planner/oknaplanisty.h"
#include "tests/planner/pomocnicze.h"
#include "tests/support/modele.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdio>
#include <fstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

#if defined(__SANITIZE_ADDRESS__)
#define DLUGIE_POD_SANITIZEREM 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DLUGIE_POD_SANITIZEREM 1
#endif
#endif

// The child's side (main.cpp hands "--otworz-plany" here): the planner's
// windows open the plan `pierwszy`, then `drugi`, as the program opens a plan
// file; the messages are recorded instead of shown. Prints what came of the
// second read and whether the open plan stayed as the first left it.
int OtworzPlanyWDziecku(const char* pierwszy, const char* drugi)
{
    QTemporaryDir folder;
    TSesja sesja;
    const QString f = folder.path() + QLatin1Char('/');
    sesja.Model.Prog.Parametry.UstawFoldery(f, f, f);
    {
        TOknaPlanisty okna(sesja);
        okna.Intro->PokazModalnie = [] {};
        UstawUjscieBledow(nullptr);
        if (!okna.Pllosa->CzytajPlan(NazwaZBajtow(pierwszy), 2, false))
            return 2;
        const std::string przed = BajtyPlanu(sesja.Model, sesja.Okna);
        WyczyscRejestrBledow();
        const bool otwarty = okna.Pllosa->CzytajPlan(NazwaZBajtow(drugi), 2, false);
        std::printf("otwarty %d\n", otwarty ? 1 : 0);
        for (int k : ZarejestrowaneBledy())
            std::printf("komunikat %d\n", k);
        std::printf("nietkniety %d\n", BajtyPlanu(sesja.Model, sesja.Okna) == przed ? 1 : 0);
        std::fflush(stdout);
        ZatrzymajObserwatory();
        sesja.Model.Prog.Zmieniony = false;
    }
    return 0;
}

#ifdef PLNTOOL

namespace {

struct TDziecko {
    int Status = -1;     // as waitpid gives it
    long SzczytKb = -1;  // peak resident set
    std::string Wyjscie, Bledy;
};

std::string Zawartosc(const std::string& plik)
{
    std::ifstream f(plik, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TDziecko Uruchom(const std::vector<std::string>& argumenty, const QString& folder)
{
    TDziecko d;
    const std::string wyjscie = (folder + QStringLiteral("/wyjscie.txt")).toStdString();
    const std::string bledy = (folder + QStringLiteral("/bledy.txt")).toStdString();
    posix_spawn_file_actions_t akcje;
    posix_spawn_file_actions_init(&akcje);
    posix_spawn_file_actions_addopen(&akcje, 1, wyjscie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&akcje, 2, bledy.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    for (const std::string& a : argumenty)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int blad = posix_spawn(&pid, argv[0], &akcje, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&akcje);
    if (blad != 0)
        return d;
    rusage zuzycie{};
    if (::wait4(pid, &d.Status, 0, &zuzycie) != pid)
        return d;
    d.SzczytKb = zuzycie.ru_maxrss;
    d.Wyjscie = Zawartosc(wyjscie);
    d.Bledy = Zawartosc(bledy);
    return d;
}

std::string Program()
{
    char sciezka[4096] = {};
    const ssize_t n = ::readlink("/proc/self/exe", sciezka, sizeof sciezka - 1);
    return n > 0 ? std::string(sciezka) : std::string();
}

int KodWyjscia(const TDziecko& d) { return WIFEXITED(d.Status) ? WEXITSTATUS(d.Status) : -1; }

// Writes the file of `p` with a text of `n` bytes, without holding it whole.
bool ZapiszZTekstem(const std::string& plik, const TPlikBezTekstu& p, std::size_t n)
{
    std::ofstream f(plik, std::ios::binary | std::ios::trunc);
    f << p.Przed << Int32LE(static_cast<std::int32_t>(n));
    const std::string kawalek(1 << 20, 'x');
    for (std::size_t zostalo = n; zostalo > 0;) {
        const std::size_t k = std::min(zostalo, kawalek.size());
        f.write(kawalek.data(), static_cast<std::streamsize>(k));
        zostalo -= k;
    }
    f << p.Po;
    return static_cast<bool>(f.flush());
}

}  // namespace

TEST(HugeWindowBlockText, ThePlannerAndPlntoolRefuseItWithLittleMemory)
{
#ifdef DLUGIE_POD_SANITIZEREM
    GTEST_SKIP() << "the sanitizer's shadow and quarantine are no measure";
#endif
    constexpr std::size_t kDlugosc = std::size_t{150} << 20;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string przyklad = PlikPrzykladu().toStdString();
    const std::string zly = folder.filePath(QStringLiteral("zly.pln")).toStdString();
    auto m = std::make_unique<TModel>();
    TStanOkien okna;
    ASSERT_TRUE(CzytajPlan(*m, okna, PlikPrzykladu()));

    const std::vector<std::string> plntool = {PLNTOOL, "dump"};
    const std::vector<std::string> planista = {Program(), "--otworz-plany", przyklad};
    const auto z = [](std::vector<std::string> a, const std::string& plik) {
        a.push_back(plik);
        return a;
    };
    // each program over the sample: its use without the damaged file
    const TDziecko plntoolPrzyklad = Uruchom(z(plntool, przyklad), folder.path());
    ASSERT_EQ(KodWyjscia(plntoolPrzyklad), 0) << plntoolPrzyklad.Bledy;
    const TDziecko planistaPrzyklad = Uruchom(z(planista, przyklad), folder.path());
    ASSERT_EQ(KodWyjscia(planistaPrzyklad), 0) << planistaPrzyklad.Bledy;
    EXPECT_EQ(planistaPrzyklad.Wyjscie, "otwarty 1\nnietkniety 1\n");

    for (const TTekstOkna& t : TekstyOkien()) {
        SCOPED_TRACE(t.Opis);
        const TPlikBezTekstu p = PlikBezTekstu(*m, okna, t);
        ASSERT_TRUE(ZapiszZTekstem(zly, p, kDlugosc));
        const long rozmiarKb = static_cast<long>((p.Przed.size() + 4 + kDlugosc + p.Po.size()) >> 10);
        const std::string powod = "powód: count " + std::to_string(kDlugosc) + " out of range 0.." +
                                  std::to_string(kMaksTekstuOkna) + " (window block " + std::to_string(t.Blok + 1) +
                                  ", offset " + std::to_string(p.Przed.size()) + ")";

        const TDziecko n = Uruchom(z(plntool, zly), folder.path());
        EXPECT_EQ(KodWyjscia(n), 1) << n.Bledy;
        EXPECT_NE(n.Bledy.find("plntool: komunikat 1:"), std::string::npos) << n.Bledy;
        EXPECT_NE(n.Bledy.find(powod), std::string::npos) << n.Bledy;
        EXPECT_LT(n.SzczytKb - plntoolPrzyklad.SzczytKb, rozmiarKb * 3 / 2)
            << n.SzczytKb << " kB against " << plntoolPrzyklad.SzczytKb << " kB over the sample";

        const TDziecko d = Uruchom(z(planista, zly), folder.path());
        EXPECT_EQ(KodWyjscia(d), 0) << d.Bledy;
        EXPECT_EQ(d.Wyjscie, "otwarty 0\nkomunikat 1\nnietkniety 1\n");
        EXPECT_LT(d.SzczytKb - planistaPrzyklad.SzczytKb, rozmiarKb * 3 / 2)
            << d.SzczytKb << " kB against " << planistaPrzyklad.SzczytKb << " kB over the sample";
        ASSERT_TRUE(QFile::remove(QString::fromStdString(zly)));
    }
}

#endif
