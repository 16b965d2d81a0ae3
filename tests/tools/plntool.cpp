// plntool: a developer's tool for plan files (not installed).
//
//   plntool dump FILE          canonical text of everything in the plan
//   plntool rewrite IN OUT     read IN, write OUT in the newest layout
//
// Messages go to stderr in UTF-8 with their numbers. The exit status is 0 on
// success, the number of the first message shown when the plan was refused
// (4 for a version this program does not read, 1 for a damaged file, 3 for a
// failed write), 64 for a wrong command line.

#include "zrzut.h"

#include "blad.h"
#include "cp1250.h"
#include "plik.h"

#include <QString>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kZleWywolanie = 64;

// Prints every message shown so far and returns the code to exit with.
int Komunikaty()
{
    const std::vector<int>& kody = ZarejestrowaneBledy();
    for (int k : kody)
        std::fprintf(stderr, "plntool: komunikat %d:%s\n", k, Cp1250NaUtf8(TekstKomunikatu(k)).c_str());
    const int wynik = kody.empty() ? 1 : kody.front();
    WyczyscRejestrBledow();
    return wynik;
}

struct Plan {
    std::unique_ptr<TModel> m = std::make_unique<TModel>();
    TStanOkien okna;
};

bool Czytaj(const char* nazwa, Plan& p)
{
    return CzytajPlan(*p.m, p.okna, QString::fromLocal8Bit(nazwa));
}

int Dump(const std::vector<const char*>& a)
{
    if (a.size() != 1)
        return kZleWywolanie;
    Plan p;
    if (!Czytaj(a[0], p))
        return Komunikaty();
    const std::string t = ZrzutPlanu(*p.m, p.okna);
    if (std::fwrite(t.data(), 1, t.size(), stdout) != t.size() || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "plntool: cannot write the dump\n");
        return 74;
    }
    return 0;
}

int Rewrite(const std::vector<const char*>& a)
{
    if (a.size() != 2)
        return kZleWywolanie;
    Plan p;
    if (!Czytaj(a[0], p))
        return Komunikaty();
    if (!ZapiszPlan(*p.m, p.okna, QString::fromLocal8Bit(a[1])))
        return Komunikaty();
    return 0;
}

struct Polecenie {
    const char* nazwa;
    const char* uzycie;
    int (*wykonaj)(const std::vector<const char*>&);
};

const Polecenie kPolecenia[] = {
    {"dump", "dump FILE", Dump},
    {"rewrite", "rewrite IN OUT", Rewrite},
};

int Uzycie()
{
    std::fprintf(stderr, "usage:\n");
    for (const auto& p : kPolecenia)
        std::fprintf(stderr, "  plntool %s\n", p.uzycie);
    return kZleWywolanie;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Uzycie();
    for (const auto& p : kPolecenia) {
        if (std::strcmp(argv[1], p.nazwa) != 0)
            continue;
        const std::vector<const char*> argumenty(argv + 2, argv + argc);
        try {
            const int wynik = p.wykonaj(argumenty);
            if (wynik == kZleWywolanie)
                return Uzycie();
            return wynik;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "plntool: %s\n", e.what());
            return 70;
        }
    }
    return Uzycie();
}
