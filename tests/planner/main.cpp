// GUI tests of the planner run inside the planner's own application object
// (its event-loop guard is under test too); CTest runs them on the offscreen
// platform. Listing the tests (test discovery at build time) needs none.
#include "planner/aplikacja.h"

#include <QStandardPaths>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

int main(int argc, char** argv)
{
    bool tylkoLista = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0)
            tylkoLista = true;
    std::unique_ptr<TAplikacja> app;
    if (!tylkoLista) {
        QStandardPaths::setTestModeEnabled(true);
        app = std::make_unique<TAplikacja>(argc, argv);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
