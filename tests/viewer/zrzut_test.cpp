// A picture of the viewer on the sample plan, taken from a real X server
// (Xvfb) and kept in the build folder for a person to look at. Nothing is
// compared by pixels.
#include "controls/celledi.h"
#include "publish/ui/farkusz.h"
#include "publish/ui/fdyspuniwer.h"
#include "tests/support/zdarzenia.h"
#include "tests/viewer/stanowisko.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QToolButton>

TEST(ZrzutPrzegladarki, TheViewerOnTheSamplePlanShowsItsGroupColumns)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "taken under Xvfb only";
    TStanowiskoPrzegladarki s({QStringLiteral(TABULON_PRZYKLAD)});
    auto& menu = s.Menu();
    menu.setGeometry(0, 30, 1250, 900);
    menu.show();
    ASSERT_TRUE(ZarejestrowaneBledy().empty());
    ASSERT_GT(s.M().Oddzialy.Ile(), 1);
    ASSERT_EQ(menu.CellEdi1->Ilx(), s.M().Oddzialy.Ile());
    zdarzenia::Narysowane(&menu);

    const QString folder = QStringLiteral(TABULON_ZRZUTY);
    QDir().mkpath(folder);
    const QImage okno = menu.grab().toImage();
    ASSERT_TRUE(okno.save(folder + QStringLiteral("/przegladarka.png")));
    // the group headers' row is drawn: more than one colour along it
    const int y = menu.CellEdi1->mapTo(&menu, QPoint(0, menu.CellEdi1->WysInfo() / 2)).y();
    QSet<QRgb> kolory;
    for (int x = 0; x < okno.width(); x += 2)
        kolory.insert(okno.pixel(x, y));
    EXPECT_GT(kolory.size(), 3);

    // the companions over a busy cell, read-only: the micro-plans' edit
    // buttons greyed, the sheets' not there
    const TModel& m = s.M();
    for (int y = 0; y < m.Dni.WidoczneMomenty; ++y)
        if (m.Oddzialy[0].Przedmioty.IleWpisow(m.Dni.NaBezwzgledny(y)) > 0) {
            menu.UstawKursor(0, y);
            break;
        }
    struct TTowarzysz {
        TPolecenieVmenu polecenie;
        QWidget* okno;
        const char* plik;
    };
    const TTowarzysz towarzysze[] = {
        {TPolecenieVmenu::OknoOddz, s.Okna->DyspOddz.get(), "przegladarka_oddzial.png"},
        {TPolecenieVmenu::OknoNaucz, s.Okna->DyspNaucz.get(), "przegladarka_nauczyciel.png"},
        {TPolecenieVmenu::PlanSal, s.Okna->PlanSal.get(), "przegladarka_plan_sal.png"},
        {TPolecenieVmenu::PlanNaucz, s.Okna->PlanNaucz.get(), "przegladarka_plan_nauczycieli.png"},
    };
    for (const auto& [polecenie, okno, plik] : towarzysze) {
        menu.Przycisk(polecenie)->click();
        ASSERT_TRUE(okno->isVisible());
        zdarzenia::Narysowane(okno);
        EXPECT_TRUE(okno->grab().toImage().save(folder + QLatin1Char('/') + QLatin1String(plik)));
        menu.Przycisk(polecenie)->click();
    }
    menu.close();
}
