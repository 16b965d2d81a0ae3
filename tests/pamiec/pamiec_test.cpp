// What reading files costs in memory. A whole-file read takes one buffer of
// the file's size, never grown and copied for a file that keeps its size; the
// CSV import, whatever its files hold, takes at most four times their bytes
// and 16 MB more, with the same counts and messages as ever.
//
// The peaks are measured in a child process of this program (a fresh heap),
// as the growth of its resident set (VmHWM after the work, VmRSS before);
// large allocations are counted by the program's own operator new.
#include "dataentry/csvimport.h"
#include "model/blad.h"
#include "model/model.h"
#include "model/pliki.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define PAMIEC_POD_SANITIZEREM 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PAMIEC_POD_SANITIZEREM 1
#endif
#endif

// ---- allocations of 1 MB and more, counted ---------------------------------------------

namespace {

constexpr std::size_t kDuza = 1 << 20;
std::atomic<long> duzych{0};
std::atomic<std::size_t> najwieksza{0};

void* Przydziel(std::size_t n)
{
    if (n >= kDuza) {
        ++duzych;
        std::size_t m = najwieksza.load();
        while (n > m && !najwieksza.compare_exchange_weak(m, n)) {
        }
    }
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t n) { return Przydziel(n); }
void* operator new[](std::size_t n) { return Przydziel(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

void ZerujLiczniki()
{
    duzych = 0;
    najwieksza = 0;
}

// ---- the child's measurement ----------------------------------------------------------

long PoleStatusu(const char* pole)
{
    std::ifstream f("/proc/self/status");
    std::string linia;
    const std::string klucz = std::string(pole) + ":";
    while (std::getline(f, linia))
        if (linia.rfind(klucz, 0) == 0)
            return std::atol(linia.c_str() + klucz.size());
    return -1;
}

// The resident set before the work (the peak is set back to it where the
// system allows), in kB.
long PrzedPraca()
{
    if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
    return PoleStatusu("VmRSS");
}

int Pomiar(const std::string& co, const char* sciezka)
{
    UstawUjscieBledow(nullptr);
    if (co == "wczytaj") {
        const long przed = PrzedPraca();
        ZerujLiczniki();
        const std::string dane = WczytajPlik(NazwaZBajtow(sciezka));
        const long szczyt = PoleStatusu("VmHWM");
        std::printf("przed %ld\nszczyt %ld\nrozmiar %zu\nduzych %ld\nnajwieksza %zu\n", przed, szczyt, dane.size(),
                    duzych.load(), najwieksza.load());
        return 0;
    }
    if (co == "csv") {
        TModel m;
        const long przed = PrzedPraca();
        const TWynikImportuCsv w = ImportujFolderCsv(NazwaZBajtow(sciezka), m);
        const long szczyt = PoleStatusu("VmHWM");
        std::printf("przed %ld\nszczyt %ld\nblad %d\nkrok %d\nliczby", przed, szczyt, w.Blad, w.Krok);
        for (int l : w.Liczby)
            std::printf(" %d", l);
        std::printf("\n");
        return 0;
    }
    return 2;
}

// Runs this program's measurement `co` over `sciezka`; its lines as key and value.
std::map<std::string, std::string> Zmierz(const std::string& co, const std::string& sciezka)
{
    char program[4096] = {};
    const ssize_t n = ::readlink("/proc/self/exe", program, sizeof program - 1);
    if (n <= 0)
        return {};
    const std::string polecenie = "'" + std::string(program) + "' --pomiar " + co + " '" + sciezka + "'";
    std::map<std::string, std::string> w;
    std::FILE* p = ::popen(polecenie.c_str(), "r");
    if (!p)
        return w;
    char linia[512];
    while (std::fgets(linia, sizeof linia, p)) {
        std::istringstream s(linia);
        std::string klucz, reszta;
        s >> klucz;
        std::getline(s, reszta);
        w[klucz] = reszta.empty() ? reszta : reszta.substr(1);
    }
    w["wynik"] = std::to_string(::pclose(p));
    return w;
}

long Liczba(const std::map<std::string, std::string>& w, const char* klucz)
{
    const auto it = w.find(klucz);
    return it == w.end() ? -1 : std::atol(it->second.c_str());
}

bool PomiarPamieci()
{
#ifdef PAMIEC_POD_SANITIZEREM
    return false;  // the sanitizer's shadow and quarantine are no measure
#else
    return true;
#endif
}

void ZapiszBajty(const std::string& sciezka, const std::string& bajty)
{
    std::ofstream f(sciezka, std::ios::binary);
    f << bajty;
}

}  // namespace

// ---- the whole-file read --------------------------------------------------------------

TEST(PamiecOdczytu, AFileOfStableSizeIsReadIntoOneBufferOfItsSize)
{
    QTemporaryDir folder;
    for (std::size_t rozmiar : {std::size_t{kDuza}, std::size_t{5 * kDuza + 123}, std::size_t{20 * kDuza}}) {
        SCOPED_TRACE(rozmiar);
        const std::string plik = folder.filePath(QStringLiteral("plik")).toStdString();
        std::string bajty(rozmiar, '\0');
        for (std::size_t i = 0; i < rozmiar; ++i)
            bajty[i] = static_cast<char>(i * 7 + i / 4096);
        ZapiszBajty(plik, bajty);
        ZerujLiczniki();
        const std::string dane = WczytajPlik(NazwaZBajtow(plik.c_str()));
        EXPECT_EQ(duzych.load(), 1) << "the buffer grew while read";
        EXPECT_EQ(najwieksza.load(), rozmiar + 1);
        EXPECT_TRUE(dane == bajty);
    }
}

// What reports a size other than what it holds is still read whole: a file
// of /proc reports none, one of /sys a page.
TEST(PamiecOdczytu, AFileWhoseSizeIsNotWhatItHoldsIsReadWhole)
{
    std::ifstream strumien("/proc/self/maps");
    const std::string oczekiwane((std::istreambuf_iterator<char>(strumien)), std::istreambuf_iterator<char>());
    const std::string dane = WczytajPlik(QStringLiteral("/proc/self/maps"));
    // the map of a running program: compare its first lines, which the read
    // itself does not change
    ASSERT_GT(dane.size(), 4096u) << "more than the probe past the end";
    EXPECT_EQ(dane.substr(0, dane.find('\n')), oczekiwane.substr(0, oczekiwane.find('\n')));

    struct stat st {};
    const char* sys = "/sys/devices/system/cpu/online";
    if (::stat(sys, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 16)
        GTEST_SKIP() << "no sysfs file here";
    std::ifstream s(sys);
    const std::string tekst((std::istreambuf_iterator<char>(s)), std::istreambuf_iterator<char>());
    ASSERT_LT(static_cast<off_t>(tekst.size()), st.st_size);
    EXPECT_EQ(WczytajPlik(QString::fromLatin1(sys)), tekst);
}

TEST(PamiecOdczytu, A300MegabyteFilePeaksUnderOneAndAThirdItsSize)
{
    QTemporaryDir folder;
    const std::string plik = folder.filePath(QStringLiteral("duzy.pln")).toStdString();
    constexpr long long kRozmiar = 300LL << 20;
    {
        // sparse: nothing written to disk
        const int fd = ::open(plik.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, kRozmiar), 0);
        ::close(fd);
    }
    const auto w = Zmierz("wczytaj", plik);
    ASSERT_EQ(w.at("wynik"), "0");
    EXPECT_EQ(Liczba(w, "rozmiar"), kRozmiar);
    EXPECT_EQ(Liczba(w, "duzych"), 1) << "the buffer grew while read";
    EXPECT_EQ(Liczba(w, "najwieksza"), kRozmiar + 1);
    if (!PomiarPamieci())
        GTEST_SKIP() << "resident sizes mean nothing under the sanitizer";
    const long wzrost = (Liczba(w, "szczyt") - Liczba(w, "przed")) * 1024;
    EXPECT_GT(wzrost, kRozmiar * 9 / 10) << "the measure took the buffer";
    EXPECT_LT(wzrost, kRozmiar * 13 / 10);
}

// ---- the CSV import -----------------------------------------------------------------

// Files of up to 15 MB built to cost the most: millions of empty cells, of
// short lines, of teams, one long cell. Each gives the counts and the message
// the import has always given for it.
TEST(PamiecImportuCsv, PathologicalFilesStayWithinFourTimesTheirBytes)
{
    constexpr std::size_t M = 15 << 20;
    std::string dlugaKomorka = "\"" + std::string(M / 2, 'x') + "," + std::string(M / 2 - 10, 'y') + "\",30\n";
    std::string zespoly;
    for (std::size_t i = 0; i < M / 6; ++i)
        zespoly += "0,1,2\n";
    std::string jedynki;
    for (std::size_t i = 0; i < M / 2; ++i)
        jedynki += "1,";
    struct Przypadek {
        const char* opis;
        bool probka;  // the sample's files beside it
        const char* plik;
        std::string bajty;
        int blad, krok;
        std::array<int, kPlikowCsv> liczby;
    } przypadki[] = {
        {"a day of commas", false, "dni_i_godziny.csv", std::string(M, ','), 6, 0, {}},
        {"a group of commas", true, "grupy.csv", std::string(M, ','), 0, -1, {5, 1, 20, 25, 0, 10, 25, 10}},
        {"empty lines of days", false, "dni_i_godziny.csv", std::string(M, '\n'), 9, 0, {390}},
        {"repeated teams", true, "zespoly.csv", zespoly, 0, -1, {5, 12, 20, 25, 1, 10, 300, 93}},
        {"empty lines of teams", true, "zespoly.csv", std::string(M, '\n'), 0, -1, {5, 12, 20, 25, 0, 10, 300, 94}},
        {"one long quoted cell", true, "grupy.csv", dlugaKomorka, 0, -1, {5, 1, 20, 25, 0, 10, 25, 10}},
        {"a curriculum row of ones", true, "program_nauczania.csv", jedynki, 0, -1, {5, 12, 20, 25, 4, 10, 12, 6}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QTemporaryDir folder;
        const std::string katalog = folder.path().toStdString();
        if (p.probka) {
            const QDir probka(QStringLiteral(TABULON_ZRODLA "/examples/csv"));
            for (const char* nazwa : kPlikiCsv)
                QFile::copy(probka.filePath(QString::fromLatin1(nazwa)), folder.filePath(QString::fromLatin1(nazwa)));
            QFile::remove(folder.filePath(QString::fromLatin1(p.plik)));
        }
        ZapiszBajty(katalog + "/" + p.plik, p.bajty);
        long long bajtow = 0;
        for (const char* nazwa : kPlikiCsv)
            bajtow += QFileInfo(folder.filePath(QString::fromLatin1(nazwa))).size();

        const auto w = Zmierz("csv", katalog);
        ASSERT_EQ(w.at("wynik"), "0");
        EXPECT_EQ(Liczba(w, "blad"), p.blad);
        EXPECT_EQ(Liczba(w, "krok"), p.krok);
        std::ostringstream liczby;
        for (int l : p.liczby)
            liczby << " " << l;
        EXPECT_EQ(" " + w.at("liczby"), liczby.str());
        if (!PomiarPamieci())
            continue;
        const long long wzrost = static_cast<long long>(Liczba(w, "szczyt") - Liczba(w, "przed")) * 1024;
        EXPECT_LE(wzrost, 4 * bajtow + (16LL << 20)) << "input " << bajtow;
        std::printf("[ pamiec  ] %s: %lld bytes in, peak %lld bytes more\n", p.opis, bajtow, wzrost);
    }
}

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--pomiar")
        return Pomiar(argv[2], argv[3]);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
