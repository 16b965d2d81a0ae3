// Writes a generated institution, nothing placed yet, as a plan file, so the
// tools can be run over the institutions the benchmarks measure:
//   tabulon_instytucja NAME OUT.pln
// NAME: skalaN (the batch scaling benchmark's institution of N groups) or one
// of the tiers S, M, L, XL (growing sizes, each with its own mix of owners,
// curriculum rooms and planning switches).
#include "bench/generator.h"
#include "model/pliki.h"
#include "plan/zapis/zapisplanu.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

bool Parametry(const char* nazwa, TParametryInstytucji& p)
{
    if (std::strncmp(nazwa, "skala", 5) == 0) {
        const int grup = std::atoi(nazwa + 5);
        if (grup < 1 || grup > Pojemnosc::kOddzialow)
            return false;
        p = ParametrySkali(grup);
        return true;
    }
    p = TParametryInstytucji{};
    if (std::strcmp(nazwa, "S") == 0) {
        p.Ziarno = 9101;
        p.Grup = 30;
        p.Godzin = 10;
        p.Sal = 20;
        p.UdzialWlascicieli = 0.7;
    } else if (std::strcmp(nazwa, "M") == 0) {
        p.Ziarno = 9102;
        p.Grup = 120;
        p.Godzin = 12;
        p.Sal = 60;
        p.NieOdbieraj = true;
        p.BezOkienek = true;
    } else if (std::strcmp(nazwa, "L") == 0) {
        p.Ziarno = 9103;
        p.Grup = 250;
        p.Dni = 6;
        p.Godzin = 12;
        p.Sal = 160;
        p.UdzialWlascicieli = 0.4;
        p.UdzialNazwanychSal = 0.15;
        p.NieZmieniaj = false;
    } else if (std::strcmp(nazwa, "XL") == 0) {
        p = ParametryPelne(9104, 6, 14);
    } else {
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    TParametryInstytucji p;
    if (argc != 3 || !Parametry(argv[1], p)) {
        std::fprintf(stderr, "usage: tabulon_instytucja skalaN|S|M|L|XL OUT.pln\n");
        return 64;
    }
    auto m = std::make_unique<TModel>();
    GenerujInstytucje(*m, p);
    TStanOkien okna;
    if (!ZapiszPlan(*m, okna, QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "tabulon_instytucja: cannot write %s\n", argv[2]);
        return 73;
    }
    return 0;
}
