#pragma once
// The wall time of one call, for benchmarks that time parts of an iteration
// themselves and report them as counters.

#include <chrono>

// Seconds `f` took.
template <class F>
double Czas(F&& f)
{
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}
