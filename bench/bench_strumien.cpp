// Record codecs against a raw copy of the same bytes (the baseline).
#include "model/strumien.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

// Encodes n shorts cycling 0 to 999 as one index list and returns the stream's bytes, the input to
// both benchmarks.
std::string IndexListBytes(int n)
{
    TStrumienZapisu z;
    TWektor<short> w;
    for (int i = 0; i < n; ++i)
        w.Dodaj(static_cast<short>(i % 1000));
    ZapiszIndeksy(z, w);
    return z.Dane();
}

void BM_RawCopy(benchmark::State& st)
{
    const std::string bytes = IndexListBytes(static_cast<int>(st.range(0)));
    std::vector<char> out(bytes.size());
    for (auto _ : st) {
        std::memcpy(out.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(out.data());
    }
    // Both benchmarks report the encoded size per run, so their throughputs compare directly.
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * static_cast<int64_t>(bytes.size()));
}

void BM_ReadIndexList(benchmark::State& st)
{
    const std::string bytes = IndexListBytes(static_cast<int>(st.range(0)));
    TWektor<short> w;
    for (auto _ : st) {
        // A new reading stream each run starts at the first byte; the vector is reused across
        // runs.
        TStrumienOdczytu s(bytes);
        OdczytajIndeksy(s, w, true);
        benchmark::DoNotOptimize(w.data());
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * static_cast<int64_t>(bytes.size()));
}

}  // namespace

// 65,536 entries each.
BENCHMARK(BM_RawCopy)->Arg(1 << 16);
BENCHMARK(BM_ReadIndexList)->Arg(1 << 16);
