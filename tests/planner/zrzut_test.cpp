// Pictures of the planner: the main window and the plan editor with its
// placed lessons on the sample plan, its windows on a fresh import, the plan
// tools and the help window, taken from a real X server (Xvfb) and kept in
// the build folder for a person to look at. Nothing is compared by pixels.

#include "controls/celledi.h"
#include "dataentry/ui/fcsv.h"
#include "dataentry/ui/fkontrol.h"
#include "gui/fpomoc.h"
#include "gui/sesja.h"
#include "model/dni.h"
#include "model/pomoc.h"
#include "plan/plik.h"
#include "plan/zapis/zapisplanu.h"
#include "planner/flistab.h"
#include "planner/flistac.h"
#include "planner/fnalozenieograniczen.h"
#include "planner/fsynchro.h"
#include "planner/menu.h"
#include "planner/oknaplanisty.h"
#include "planner/ufplan.h"
#include "tests/planner/pomocnicze.h"
#include "tests/planner/widzety_edytora.h"
#include "tests/support/danecsv.h"
#include "tests/support/zdarzenia.h"

#include <QAction>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTimer>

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
    // the program's own windows, wired as it wires them
    QTemporaryDir katalog;
    TSesja sesja;
    WyczyscRejestrBledow();
    const QString f = katalog.path() + QLatin1Char('/');
    sesja.Model.Prog.Parametry.UstawFoldery(f, f, f);
    const QString plan = f + QStringLiteral("przyklad.pln");
    ASSERT_TRUE(QFile::copy(PlikPrzykladu(), plan));
    QFile::setPermissions(plan, QFile::ReadOwner | QFile::WriteOwner);
    sesja.Model.Prog.Parametry.CzytajLinieKomend({plan}, QString());
    TOknaPlanisty okna(sesja);
    Tffmenu& menu = *okna.Menu;
    Tffplan& edytor = *okna.Edytor;

    menu.move(0, 0);
    menu.show();
    ASSERT_EQ(menu.TekstStatusu(), plan);
    menu.MenuPlanClick();
    ASSERT_TRUE(edytor.isVisible());
    EXPECT_TRUE(ZarejestrowaneBledy().empty());
    ASSERT_GT(sesja.Model.Prog.SumaZajetych(sesja.Model, false), 0);
    edytor.setGeometry(menu.frameGeometry().right() + 10, 0, 1250, 950);
    zdarzenia::Narysowane(&menu);
    zdarzenia::Narysowane(&edytor);

    const QString folder = QStringLiteral(TABULON_ZRZUTY);
    QDir().mkpath(folder);
    // the screen as the server has drawn it (the drawing is its own work)
    QImage ekran;
    QTest::qWaitFor(
        [&ekran] {
            ekran = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            return IleKolorow(ekran) > 20;
        },
        30000);
    const QImage okno = edytor.grab().toImage();
    ASSERT_FALSE(ekran.isNull());
    ASSERT_TRUE(ekran.save(folder + QStringLiteral("/planista.png")));
    ASSERT_TRUE(okno.save(folder + QStringLiteral("/plan.png")));
    // something was drawn: a grid with coloured lessons, not a blank screen
    EXPECT_GT(IleKolorow(ekran), 20);
    EXPECT_GT(IleKolorow(okno), 10);
    ZatrzymajObserwatory();
    sesja.Model.Prog.Zmieniony = false;
    edytor.close();
}

namespace {

void Zapisz(QWidget* w, const QString& nazwa)
{
    const QString folder = QStringLiteral(TABULON_ZRZUTY);
    QDir().mkpath(folder);
    zdarzenia::Narysowane(w->window());
    const QImage obraz = w->grab().toImage();
    ASSERT_FALSE(obraz.isNull()) << nazwa.toStdString();
    EXPECT_GT(IleKolorow(obraz), 3) << nazwa.toStdString();
    ASSERT_TRUE(obraz.save(folder + QLatin1Char('/') + nazwa + QStringLiteral(".png")));
}

// The windows of one plan: the editor, a choice with the variant and room
// lists beside it, the batch dialog and the data check, each in a picture
// named after `przedrostek`.
void ZrzutyOkien(TOknaPlanisty& okna, TSesja& sesja, const QString& przedrostek)
{
    okna.Menu->MenuPlanClick();
    Tffplan& e = *okna.Edytor;
    ASSERT_TRUE(e.isVisible());
    e.setGeometry(okna.Menu->frameGeometry().right() + 10, 0, 1250, 950);
    Zapisz(&e, przedrostek + QStringLiteral("-plan"));

    // a cell with something to place, "Auto" off: the lists come up
    e.UstawAuto(false);
    sesja.Model.Opcje.PrzelacznikiPlanowania[2] = 1;  // rooms after the subject: the room list too
    int g = 0, y = -1;
    for (g = 0; g < sesja.Model.Oddzialy.Ile() && y < 0; ++g)
        for (int k = 0; k < sesja.Model.Dni.WidoczneMomenty && y < 0; ++k)
            if (sesja.Model.Oddzialy[g].Przedmioty.IleWpisow(sesja.Model.Dni.NaBezwzgledny(k)) == 0)
                y = k;
    --g;
    ASSERT_GE(y, 0);
    SiatkaEdytora(e)->UstawKursor(g + 1, y + 1);
    SiatkaEdytora(e)->UstawSelection({g + 2, y + 2, g + 2, y + 2});
    bool lista = false;
    NaModalnym([&](QWidget* w) {
        lista = true;
        w->resize(760, 420);
        Zapisz(w, przedrostek + QStringLiteral("-warianty"));
        if (fflistac && fflistac->isVisible())
            Zapisz(fflistac, przedrostek + QStringLiteral("-sale"));
        fflistab->Anuluj();
    });
    e.WpiszWZaznaczenie();
    EXPECT_TRUE(lista);

    NaModalnym([&](QWidget* w) {
        Zapisz(w, przedrostek + QStringLiteral("-wsad"));
        static_cast<QDialog*>(w)->reject();
    });
    e.Akcja(QStringLiteral("Przygotujwsad1"))->trigger();

    // the check runs as the window shows, pumping events as it goes: the
    // picture is taken from a timer once it has ended, not from inside it
    NaModalnym([&](QWidget* w) {
        auto* zegar = new QTimer(w);
        QObject::connect(zegar, &QTimer::timeout, w, [&okna, w, zegar, przedrostek] {
            if (okna.Kontrola->Trwa() || okna.Kontrola->Oczekuje())
                return;
            zegar->stop();
            Zapisz(w, przedrostek + QStringLiteral("-kontrola"));
            w->close();
        });
        zegar->start(50);
    });
    okna.Menu->Akcja(TPolecenieMenu::Kontrola)->trigger();
    e.close();
}

}  // namespace

TEST(Zrzut, TheWindowsOnTheSampleAndOnAFreshImport)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "taken under Xvfb only";
    QTemporaryDir folder;
    const QString f = folder.path() + QLatin1Char('/');
    {
        TSesja sesja;
        WyczyscRejestrBledow();
        sesja.Model.Prog.Parametry.UstawFoldery(f, f, f);
        const QString plan = f + QStringLiteral("przyklad.pln");
        ASSERT_TRUE(QFile::copy(PlikPrzykladu(), plan));
        QFile::setPermissions(plan, QFile::ReadOwner | QFile::WriteOwner);
        sesja.Model.Prog.Parametry.CzytajLinieKomend({plan}, QString());
        TOknaPlanisty okna(sesja);
        okna.Menu->move(0, 0);
        okna.Menu->show();
        Zapisz(okna.Menu.get(), QStringLiteral("przyklad-menu"));
        ZrzutyOkien(okna, sesja, QStringLiteral("przyklad"));
        ZatrzymajObserwatory();
        sesja.Model.Prog.Zmieniony = false;
    }
    {
        TSesja sesja;
        WyczyscRejestrBledow();
        sesja.Model.Prog.Parametry.UstawFoldery(f, f, f);
        TOknaPlanisty okna(sesja);
        okna.Menu->move(0, 0);
        okna.Menu->show();
        okna.Menu->Akcja(TPolecenieMenu::ImportCsv)->trigger();
        okna.Csv->Folder = FolderCsvTestu("csv");
        ASSERT_TRUE(okna.Csv->Importuj().Udany());
        Zapisz(okna.Csv.get(), QStringLiteral("import-csv"));
        okna.Csv->close();
        ZrzutyOkien(okna, sesja, QStringLiteral("import"));
        ZatrzymajObserwatory();
        sesja.Model.Prog.Zmieniony = false;
    }
}

// The two tools that start from another plan and the help window, as the
// wiring makes them: the new-plan dialog with a file chosen, the constraints
// dialog after a read of a dated plan, the help window on its table of
// contents.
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

    Tffsynchro& s = *okna.Synchro;
    s.WybierzPlik = [] { return PlikPrzykladu(); };
    s.Button1Click();
    s.show();
    Zapisz(&s, QStringLiteral("nowy-plan"));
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
        Zapisz(w, QStringLiteral("ograniczenia"));
        w->close();
    });
    n.Pokaz(BezOkna());

    OtworzPomoc(kKontekstSpisuTresci);
    okna.Pomoc->resize(760, 600);
    Zapisz(okna.Pomoc.get(), QStringLiteral("pomoc"));
    okna.Pomoc->hide();
    ZatrzymajObserwatory();
    sesja.Model.Prog.Zmieniony = false;
}
