// GUI tests need an application object; CTest runs them on the offscreen
// platform. Listing the tests (test discovery at build time) needs none.
#include "gui/rozmiar.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cstring>
#include <memory>

int main(int argc, char** argv)
{
    bool tylkoLista = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0)
            tylkoLista = true;
    std::unique_ptr<QApplication> app;
    if (!tylkoLista) {
        app = std::make_unique<QApplication>(argc, argv);
        // windows are sized as the programs size them
        PilnujRozmiaruOkien(*app);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
