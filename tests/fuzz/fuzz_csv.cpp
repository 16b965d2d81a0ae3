// Feeds arbitrary bytes as each of the eight import files (some left missing).
// An import either goes through or is refused with a numbered message that
// leaves the plan as it was; what goes through is a consistent plan: tables
// as long as the week, partners paired both ways, teams and the assignment
// naming records that exist, hours within the editor's bounds.
#include "dataentry/csvimport.h"
#include "model/blad.h"
#include "model/model.h"
#include "tests/support/sekcje.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

namespace {

void Sprawdz(bool warunek)
{
    if (!warunek)
        std::abort();
}

void SprawdzPlan(const TModel& m)
{
    const int momentow = m.Dni.IleMomentow;
    for (const auto& n : m.Nauczyciele.Lista)
        Sprawdz(n.Dysp.Ile() == momentow);
    for (const auto& o : m.Oddzialy.Lista)
        Sprawdz(o.Przedmioty.Ile() == momentow && o.Sale.Ile() == momentow);
    for (const auto& s : m.Sale.Lista)
        Sprawdz(s.Dysp.Ile() == momentow);
    const int ileP = m.Przedmioty.Ile();
    const int ileG = m.Oddzialy.Ile();
    for (int p = 0; p < ileP; ++p) {
        const TPrzedm& pr = m.Przedmioty[p];
        if (pr.Partner != kBrakIndeksu)
            Sprawdz(pr.Partner >= 0 && pr.Partner < ileP && pr.Partner != p && m.Przedmioty[pr.Partner].Partner == p);
        for (const auto& z : pr.Zespoly.Zespoly) {
            Sprawdz(z.Grupy.Rozmiar() >= 2);
            for (short g : z.Grupy.Elementy())
                Sprawdz(g >= 0 && g < ileG);
        }
        for (int g = 0; g < ileG; ++g) {
            const TOczkoProg& o = pr.Program.Oczko(g);
            Sprawdz(o.Godziny <= 200);
            Sprawdz(o.Nauczyciel == kBrakIndeksu || (o.Nauczyciel >= 0 && o.Nauczyciel < m.Nauczyciele.Ile()));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider wejscie(data, size);
    std::map<std::string, std::string> pliki;
    for (const char* nazwa : kPlikiCsv) {
        if (wejscie.ConsumeBool())
            pliki[nazwa] = wejscie.ConsumeRandomLengthString(1 << 16);
    }
    auto zrodlo = [&pliki](const char* nazwa, std::string& bajty) {
        auto it = pliki.find(nazwa);
        if (it == pliki.end())
            return false;
        bajty = it->second;
        return true;
    };

    TModel m;
    const std::string przed = Sekcje(m);
    const TWynikImportuCsv w = ImportujCsv(zrodlo, m);
    WyczyscRejestrBledow();
    if (!w.Udany()) {
        Sprawdz(Sekcje(m) == przed && !m.Prog.Zmieniony && w.Krok >= 0 && w.Krok < kPlikowCsv);
        return 0;
    }
    // the flag is the session's to set, after the import
    Sprawdz(!m.Prog.Zmieniony);
    Sprawdz(w.Liczby[0] == m.Dni.IleDni() && w.Liczby[1] == m.Oddzialy.Ile() && w.Liczby[2] == m.Nauczyciele.Ile() &&
            w.Liczby[3] == m.Przedmioty.Ile() && w.Liczby[5] == m.Sale.Ile());
    SprawdzPlan(m);

    // A second import over the first starts from empty containers again.
    TModel swiezy;
    const std::string raz = Sekcje(m);
    const TWynikImportuCsv w2 = ImportujCsv(zrodlo, m);
    ImportujCsv(zrodlo, swiezy);
    WyczyscRejestrBledow();
    Sprawdz(w2.Udany() && w2.Liczby == w.Liczby && Sekcje(m) == raz && Sekcje(swiezy) == raz);
    return 0;
}
