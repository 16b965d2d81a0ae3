// Tests of the viewer run inside its own application object; CTest runs them
// on the offscreen platform (the picture under Xvfb). Listing the tests needs
// no application.
#include "viewer/aplikacja.h"

#include <gtest/gtest.h>

#include <QStandardPaths>

#include <cstring>
#include <memory>

int main(int argc, char** argv)
{
    bool tylkoLista = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0)
            tylkoLista = true;
    std::unique_ptr<TAplikacjaPrzegladarki> app;
    if (!tylkoLista) {
        QStandardPaths::setTestModeEnabled(true);
        app = std::make_unique<TAplikacjaPrzegladarki>(argc, argv);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
