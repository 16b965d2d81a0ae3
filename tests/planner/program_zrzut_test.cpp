// Pictures of the curriculum windows on the sample plan, taken from a real X
// server (Xvfb) and kept in the build folder for a person to look at.
#include "controls/celledi.h"
#include "dataentry/ui/fmprzydz.h"
#include "dataentry/ui/fprog.h"
#include "dataentry/ui/fprzydz.h"
#include "dataentry/ui/fprzydzpodsum.h"
#include "dataentry/ui/fspos.h"
#include "gui/sesja.h"
#include "planner/menu.h"
#include "planner/okna_program.h"
#include "planner/oknaplanisty.h"
#include "planner/pllosa.h"
#include "planner/ufplan.h"
#include "tests/planner/pomocnicze.h"
#include "tests/support/zdarzenia.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTest>

namespace {

// Zapisz waits on the top-level window that holds w and then saves only w's own pixels as a PNG
// under the build's picture folder.
void Zapisz(QWidget* w, const QString& nazwa)
{
    zdarzenia::Narysowane(w->window());
    const QString folder = QStringLiteral(TABULON_ZRZUTY);
    // mkpath also creates any missing parent folders, and QImage::save fails when the target
    // folder does not exist.
    QDir().mkpath(folder);
    // A failed save is a non-fatal expectation that names the file, so the remaining pictures are
    // still taken.
    EXPECT_TRUE(w->grab().toImage().save(folder + QLatin1Char('/') + nazwa)) << nazwa.toStdString();
}

}  // namespace

TEST(Zrzut, TheCurriculumWindowsOnTheSamplePlan)
{
    // On any platform other than xcb (offscreen, for one) the test skips before any window is
    // built.
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "taken under Xvfb only";
    QTemporaryDir folder;
    TSesja sesja;
    WyczyscRejestrBledow();
    const QString f = folder.path() + QLatin1Char('/');
    // All three folders point into the temporary directory, which is removed when the test ends.
    sesja.Model.Prog.Parametry.UstawFoldery(f, f, f);
    TOknaPlanisty okna(sesja);
    ASSERT_TRUE(okna.Pllosa->CzytajPlan(PlikPrzykladu(), kPlikPlanisty, false));
    okna.Menu->show();
    TOknaProgramu& p = *okna.Program;

    okna.Menu->MenuProgClick();
    // The pointer rests on cell (2, 1) of the program grid when the first picture is taken.
    QTest::mouseMove(p.Prog->CellEdi1->viewport(), p.Prog->CellEdi1->CellRectQ(2, 1).center());
    Zapisz(p.Prog.get(), QStringLiteral("program.png"));
    okna.Menu->MenuSposrealClick();
    Zapisz(p.Spos.get(), QStringLiteral("sposob.png"));
    okna.Menu->MenuPrzydzClick();
    p.Przydz->CellEdi1->UstawKursor(0, 0);
    Zapisz(p.Przydz.get(), QStringLiteral("przydzial.png"));
    p.Przydz->SpeedButton6Click();
    Zapisz(p.Podsumowanie.get(), QStringLiteral("podsumowanie.png"));
    p.MprzydzNaucz->Pokaz(0, true, kBrakIndeksu, kBrakIndeksu);
    Zapisz(p.MprzydzNaucz.get(), QStringLiteral("mikroprzydzial.png"));
    // The curriculum is left marked unmodified before sesja and okna are destroyed.
    sesja.Model.Prog.Zmieniony = false;
}
