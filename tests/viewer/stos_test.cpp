// The viewer's windows that stay on top and the dialogs they open, on a real
// X server under a window manager (openbox): each dialog shows above the
// window that opened it and is the active window. Run by the
// viewer_stos_openbox test; skipped on the offscreen platform.
#include "publish/ui/farkusz.h"
#include "publish/ui/fdyspuniwer.h"
#include "tests/support/stos.h"
#include "tests/viewer/stanowisko.h"

#include <gtest/gtest.h>

#include <QCheckBox>

using namespace stos;

TEST(StosPrzegladarki, TheSheetAndTheAvailabilityWindowOpenTheirDialogsAboveThemselves)
{
    if (!NaXcbZMenedzerem())
        GTEST_SKIP() << "needs an X server with a window manager";
    TStanowiskoPrzegladarki s({QStringLiteral(TABULON_PRZYKLAD)});
    s.Menu().show();
    s.Menu().UstawKursor(0, 0);

    s.Menu().Przycisk(TPolecenieVmenu::PlanNaucz)->click();
    Tffplannaucz& arkusz = *s.Okna->PlanNaucz;
    ASSERT_TRUE(arkusz.isVisible());
    ASSERT_TRUE(arkusz.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    Sprawdz(&arkusz, {
                         {"Drukuj", [&] { Przycisk(&arkusz, "SpeedButton1")->click(); }},
                         {"HTML", [&] { Przycisk(&arkusz, "SpeedButton3")->click(); }},
                         {"appearance", [&] { arkusz.OpcjeKraty({}, false); }},
                     });
    arkusz.close();

    s.Menu().Przycisk(TPolecenieVmenu::OknoOddz)->click();
    Tffdyspoddz& dysp = *s.Okna->DyspOddz;
    ASSERT_TRUE(dysp.isVisible());
    ASSERT_TRUE(dysp.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    Sprawdz(&dysp, {
                       {"Drukuj", [&] { Przycisk(&dysp, "SpeedButton2")->click(); }},
                       {"HTML", [&] { Przycisk(&dysp, "SpeedButton4")->click(); }},
                   });
    dysp.close();
}
