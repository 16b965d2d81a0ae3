// GUI tests of the planner run inside the planner's own application object
// (its event-loop guard is under test too); CTest runs them on the offscreen
// platform. Listing the tests (test discovery at build time) needs none.
#include "planner/aplikacja.h"

#include <gtest/gtest.h>

#include <QStandardPaths>

#include <cstring>
#include <memory>

// A child of a test: the planner's windows open two plan files in turn
// (dlugie_teksty_test.cpp).
int OtworzPlanyWDziecku(const char* pierwszy, const char* drugi);

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--otworz-plany") == 0) {
        QStandardPaths::setTestModeEnabled(true);
        TAplikacja app(argc, argv);
        return OtworzPlanyWDziecku(argv[2], argv[3]);
    }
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
