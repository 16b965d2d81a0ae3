// Pictures of the planner: the main window and the plan editor with its
// placed lessons on the sample plan, the plan tools and the help window,
// taken from a real X server (Xvfb) and kept in the build folder for a
// person to look at. Nothing is compared by pixels.

#include "pomocnicze.h"

#include "dni.h"
#include "flistab.h"
#include "flistac.h"
#include "fnalozenieograniczen.h"
#include "fpomoc.h"
#include "fsynchro.h"
#include "oknaplanisty.h"
#include "plik.h"
#include "pomoc.h"
#include "ufplan.h"

#include <QDate>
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

// Pictures of the two tools that start from another plan and of the help
// window, as the wiring makes them: the new-plan dialog with a file chosen,
// the constraints dialog after a read of a dated plan, the help window on
// its table of contents.
TEST(Zrzut, TheToolDialogsAndTheHelpWindow)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "taken under Xvfb only";
    QTemporaryDir katalog;
    TSesja sesja;
    const QString f = katalog.path() + QLatin1Char('/');
    sesja.Model.Prog.Parametry.UstawFoldery(f, f, f);
    TOknaPlanisty okna(sesja);
    okna.Pomoc->UstawFolder(QStringLiteral(TABULON_POMOC));
    const QString folder = QStringLiteral(TABULON_ZRZUTY);
    QDir().mkpath(folder);
    auto zapisz = [&](QWidget* w, const char* nazwa) {
        w->show();
        QTest::qWait(300);
        const QImage obraz = w->grab().toImage();
        EXPECT_TRUE(obraz.save(folder + QLatin1Char('/') + QString::fromLatin1(nazwa)));
        EXPECT_GT(IleKolorow(obraz), 3) << nazwa;
    };

    Tffsynchro& s = *okna.Synchro;
    s.WybierzPlik = [] { return PlikPrzykladu(); };
    s.Button1Click();
    zapisz(&s, "nowy-plan.png");
    s.hide();

    // a dated week on both sides: the plan's own, read back as the other plan
    TDni& dni = sesja.Model.Dni;
    dni.DatyWlaczone = true;
    dni.DataPoczatkowa = DniOdEpoki(QDate(2024, 1, 1));
    dni.Przelicz();
    const QString inny = f + QStringLiteral("inny.pln");
    ASSERT_TRUE(ZapiszPlan(sesja.Model, TStanOkien{}, inny));
    Tffnalozenieograniczen& n = *okna.Nalozenie;
    NaModalnym([&](QWidget* w) {
        n.Odczytaj(inny);
        EXPECT_TRUE(n.Button2->isEnabled());
        zapisz(w, "ograniczenia.png");
        w->close();
    });
    n.Pokaz();

    OtworzPomoc(kKontekstSpisuTresci);
    okna.Pomoc->resize(760, 600);
    zapisz(okna.Pomoc.get(), "pomoc.png");
    okna.Pomoc->hide();
    sesja.Model.Prog.Zmieniony = false;
}
