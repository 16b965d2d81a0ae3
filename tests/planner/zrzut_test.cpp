// A picture of the planner on the sample plan: the main window and the plan
// editor with its placed lessons, taken from a real X server (Xvfb) and kept
// in the build folder for a person to look at. Nothing is compared by pixels.

#include "pomocnicze.h"

#include "flistab.h"
#include "flistac.h"
#include "ufplan.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QTest>

namespace {

int IleKolorow(const QImage& obraz)
{
    QSet<QRgb> kolory;
    for (int y = 0; y < obraz.height(); y += 3)
        for (int x = 0; x < obraz.width(); x += 3)
            kolory.insert(obraz.pixel(x, y));
    return static_cast<int>(kolory.size());
}

}  // namespace

TEST(Zrzut, ThePlannerOnTheSamplePlan)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "taken under Xvfb only";
    TStanowiskoOkna s;
    const QString plan = s.Sciezka(QStringLiteral("przyklad.pln"));
    ASSERT_TRUE(QFile::copy(PlikPrzykladu(), plan));
    s.M().Prog.Parametry.CzytajLinieKomend({plan}, QString());
    Tfflistab listab(*s.Sesja);
    Tfflistac listac(*s.Sesja);
    Tffplan edytor(*s.Sesja);
    s.Menu->OdswiezDostepnosc();

    s.Menu->move(0, 0);
    s.Menu->show();
    ASSERT_EQ(s.Menu->TekstStatusu(), plan);
    s.Menu->MenuPlanClick();
    ASSERT_TRUE(edytor.isVisible());
    EXPECT_TRUE(ZarejestrowaneBledy().empty());
    ASSERT_GT(s.M().Prog.SumaZajetych(s.M(), false), 0);
    edytor.setGeometry(s.Menu->frameGeometry().right() + 10, 0, 1250, 950);
    QTest::qWait(800);

    const QString folder = QStringLiteral(TABULON_ZRZUTY);
    QDir().mkpath(folder);
    const QImage ekran = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QImage okno = edytor.grab().toImage();
    ASSERT_FALSE(ekran.isNull());
    ASSERT_TRUE(ekran.save(folder + QStringLiteral("/planista.png")));
    ASSERT_TRUE(okno.save(folder + QStringLiteral("/plan.png")));
    // something was drawn: a grid with coloured lessons, not a blank screen
    EXPECT_GT(IleKolorow(ekran), 20);
    EXPECT_GT(IleKolorow(okno), 10);
    s.M().Prog.Zmieniony = false;
    edytor.close();
}
