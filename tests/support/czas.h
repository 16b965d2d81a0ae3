#pragma once
// The time a test program has to run. CTest kills a program that outlives
// its TIMEOUT and says no more than "Timeout"; the runner of the groups on
// a window manager (tests/tools/openbox.sh) is told that time and passes
// the program two moments (seconds since the epoch): the one its waits must
// end by (TABULON_KONIEC_CZEKANIA), a margin before CTest's, and the one it
// must have ended by (TABULON_KONIEC_PROGRAMU), a little before CTest's.
// Every bound of the helpers' waits is cut to what is left until the first:
// waits that each give up in time cannot add up past the TIMEOUT, and a
// wait that never ends gives up saying what it waited for. A program still
// running at the second (a modal window nobody closes) says which test it
// was in and stops. Without the variables (a program run by hand or
// offscreen) a wait keeps its own bound.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace czas {

// The moment named by the variable, in milliseconds since the epoch; -1
// when it is not set.
inline qint64 Chwila(const char* zmienna)
{
    bool liczba = false;
    const qint64 s = qgetenv(zmienna).toLongLong(&liczba);
    return liczba ? s * 1000 : -1;
}

// Stops the program, saying so, if it is still running at its end.
inline void Pilnuj()
{
    const qint64 koniec = Chwila("TABULON_KONIEC_PROGRAMU");
    if (koniec < 0)
        return;
    std::thread([koniec] {
        std::this_thread::sleep_until(std::chrono::system_clock::time_point(std::chrono::milliseconds(koniec)));
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::fprintf(stderr, "the program's time ran out in %s.%s: stopped before CTest kills it\n",
                     test ? test->test_suite_name() : "(no test)", test ? test->name() : "");
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }).detach();
}

// `ms` cut to what is left of the program's time to wait; 0 once it is
// spent (the first wait that finds it spent says so).
inline int Najwyzej(int ms)
{
    static const qint64 koniec = [] {
        Pilnuj();
        return Chwila("TABULON_KONIEC_CZEKANIA");
    }();
    if (koniec < 0)
        return ms;
    const qint64 zostalo = koniec - QDateTime::currentMSecsSinceEpoch();
    if (zostalo > 0)
        return static_cast<int>(std::min<qint64>(ms, zostalo));
    static bool powiedziane = false;
    if (!powiedziane) {
        powiedziane = true;
        ADD_FAILURE() << "the program's time to wait is spent: every wait from here on gives up at once";
    }
    return 0;
}

}  // namespace czas
