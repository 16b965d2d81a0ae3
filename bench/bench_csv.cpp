// Import of an institution at the model's capacities (400 groups, 600
// teachers, 999 subjects, 250 rooms) from the eight CSV files held in memory,
// against reading and splitting the same files alone.
#include "dataentry/csvimport.h"
#include "model/blad.h"
#include "model/model.h"

#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <string>

namespace {

// Builds the eight CSV files in memory, keyed by file name, with every line ended by CRLF; dni and
// godzin size only the days file, while the others follow the model's capacities.
std::map<std::string, std::string> PlikiNaPojemnosci(int dni, int godzin)
{
    using namespace Pojemnosc;
    constexpr int kGrup = kOddzialow;
    // A fixed seed yields the same files, and so the same import work, on every run.
    std::mt19937 los(20240901);
    std::map<std::string, std::string> f;
    std::string& d = f["dni_i_godziny.csv"];
    for (int i = 0; i < dni; ++i) {
        // Each day line lists godzin slots separated by commas, e.g. godzin = 2 gives
        // 8:00-8:45,9:00-9:45.
        for (int g = 0; g < godzin; ++g)
            d += (g ? "," : "") + std::to_string(8 + g) + ":00-" + std::to_string(8 + g) + ":45";
        d += "\r\n";
    }
    for (int i = 0; i < kGrup; ++i)
        f["grupy.csv"] += "Grupa \xA3\xF3"
                          "d\x9F " +
                          std::to_string(i) + "," + std::to_string(15 + i % 20) + "\r\n";
    for (int i = 0; i < kNauczycieli; ++i)
        f["nauczyciele.csv"] +=
            "Nazwisko\x9C " + std::to_string(i) + ",dr " + std::to_string(i) + "," + std::to_string(i % 4) + "\r\n";
    for (int i = 0; i < kPrzedmiotow; ++i) {
        f["przedmioty.csv"] += "Przedmiot " + std::to_string(i);
        // Every twentieth subject gets a second field naming the next subject in lower case, but
        // only when a next subject exists.
        if (i % 20 == 0 && i + 1 < kPrzedmiotow)
            f["przedmioty.csv"] += ",przedmiot " + std::to_string(i + 1);
        f["przedmioty.csv"] += "\r\n";
    }
    // Writes 300 lines, each a random subject followed by 2 to 4 random group indices, which may
    // repeat.
    for (int t = 0; t < 300; ++t) {
        std::string& z = f["zespoly.csv"];
        z += std::to_string(los() % kPrzedmiotow);
        const int ile = 2 + static_cast<int>(los() % 3);
        for (int k = 0; k < ile; ++k)
            z += "," + std::to_string(los() % kGrup);
        z += "\r\n";
    }
    for (int i = 0; i < kSal; ++i)
        f["izby.csv"] += "s. " + std::to_string(100 + i) + "," + std::to_string(20 + i % 100) + "\r\n";
    std::string& prog = f["program_nauczania.csv"];
    std::string& przydz = f["przydzial_czynnosci.csv"];
    // Both files get one line per subject with one field per group, decided by the same draw:
    // about one cell in 20 gets 1 to 4 hours and a random teacher; the rest get 0 hours and an
    // empty teacher field.
    for (int p = 0; p < kPrzedmiotow; ++p) {
        for (int g = 0; g < kGrup; ++g) {
            const bool jest = los() % 20 == 0;
            prog += (g ? "," : "") + std::to_string(jest ? 1 + los() % 4 : 0);
            przydz += g ? "," : "";
            if (jest)
                przydz += std::to_string(los() % kNauczycieli);
        }
        prog += "\r\n";
        przydz += "\r\n";
    }
    return f;
}

void ImportNaPojemnosci(benchmark::State& stan)
{
    // The files are built once, outside the timed loop, so only the import is measured.
    const auto pliki = PlikiNaPojemnosci(static_cast<int>(stan.range(0)), static_cast<int>(stan.range(1)));
    // pliki.at throws for a name missing from the map, so every file the import asks for must be
    // generated above.
    auto zrodlo = [&pliki](const char* nazwa, std::string& bajty) {
        bajty = pliki.at(nazwa);
        return true;
    };
    for (auto _ : stan) {
        TModel m;
        const auto w = ImportujCsv(zrodlo, m);
        // A refused import marks the run as an error.
        if (!w.Udany())
            stan.SkipWithError("import refused");
        benchmark::DoNotOptimize(m.Przedmioty.Ile());
    }
}
BENCHMARK(ImportNaPojemnosci)->Args({5, 10})->Args({90, 12})->Args({390, 25})->Unit(benchmark::kMillisecond);

// The baseline: the same bytes read and split, nothing built.
void OdczytSamychPlikow(benchmark::State& stan)
{
    const auto pliki = PlikiNaPojemnosci(static_cast<int>(stan.range(0)), static_cast<int>(stan.range(1)));
    for (auto _ : stan) {
        std::size_t komorek = 0;
        // Each of the same files is parsed with a comma separator and each cell read once; the
        // inner loop ends at the first cell GetCell cannot give.
        for (const auto& [nazwa, bajty] : pliki) {
            TOrCsvReader r(QString::fromStdString(nazwa), ",");
            r.ReadBytes(bajty);
            QString t;
            for (int i = 0; i < r.RowCount(); ++i)
                for (int k = 0; r.GetCell(i, k, t); ++k)
                    ++komorek;
        }
        benchmark::DoNotOptimize(komorek);
    }
}
// Only the smallest week is measured for this baseline.
BENCHMARK(OdczytSamychPlikow)->Args({5, 10})->Unit(benchmark::kMillisecond);

}  // namespace
