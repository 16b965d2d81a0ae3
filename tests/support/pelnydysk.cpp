/*
 * Runs a callback under a lowered soft file-size limit with SIGXFSZ ignored, then restores the
 * limit and the old signal action.
 */
#include "tests/support/pelnydysk.h"

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

void ZLimitemRozmiaru(long bajtow, const std::function<void()>& f)
{
    struct sigaction stara {};
    struct sigaction ignoruj {};
    ignoruj.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignoruj, &stara);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    rlimit maly = limit;
    // Only the soft limit drops and the hard one stays, so raising it back afterwards still
    // succeeds.
    maly.rlim_cur = static_cast<rlim_t>(bajtow);
    if (setrlimit(RLIMIT_FSIZE, &maly) == 0) {
        f();
        setrlimit(RLIMIT_FSIZE, &limit);
    } else {
        ADD_FAILURE() << "the file-size limit could not be set";
    }
    sigaction(SIGXFSZ, &stara, nullptr);
}
