#pragma once
// What the main of every benchmark of windows shares: the windows are drawn
// offscreen unless a platform is named, and the benchmarks run inside the
// application the main has made.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QtGlobal>

// Before the application is made.
inline void EkranBenchmarku()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The benchmarks the command line names, all without one.
inline void UruchomBenchmarki(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
