// A plan written without windows (the developer tool) and the same plan made
// in the planner carry the same window blocks: the store starts from each
// window's own grid, and the editor's grid is sized for the plan alike.
#include "controls/celledi.h"
#include "dataentry/ui/fcsv.h"
#include "gui/sesja.h"
#include "model/blad.h"
#include "plan/zapis/zapisplanu.h"
#include "planner/menu.h"
#include "planner/oknaplanisty.h"
#include "planner/pllosa.h"
#include "planner/ufplan.h"
#include "tests/planner/pomocnicze.h"
#include "tests/planner/widzety_edytora.h"
#include "tests/support/danecsv.h"
#include "tests/tools/zrzut.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QStringList>

namespace {

// The window lines of a plan's dump, without the windows' positions (the
// screen decides those).
QStringList BlokiOkien(const QString& plik)
{
    auto m = std::make_unique<TModel>();
    TStanOkien okna;
    EXPECT_TRUE(CzytajPlan(*m, okna, plik)) << plik.toStdString();
    QStringList wynik;
    for (const QString& linia : QString::fromStdString(ZrzutPlanu(*m, okna)).split(QLatin1Char('\n')))
        if (linia.startsWith(QStringLiteral("okno.")) && !linia.contains(QStringLiteral(".polozenie")))
            wynik << linia;
    return wynik;
}

}  // namespace

TEST(PlanBezOkien, TheToolsSampleAndThePlannersOwnAgreeInEveryWindowBlock)
{
    QTemporaryDir folder;
    TSesja sesja;
    WyczyscRejestrBledow();
    const QString f = folder.path() + QLatin1Char('/');
    sesja.Model.Prog.Parametry.UstawFoldery(f, f, f);
    {
        TOknaPlanisty okna(sesja);
        okna.Menu->show();
        // the sample faculty imported and placed as the tool does it: every
        // group and shown slot, then rooms over the same area
        okna.Menu->Akcja(TPolecenieMenu::ImportCsv)->trigger();
        okna.Csv->Folder = FolderCsvTestu("csv");
        ASSERT_TRUE(okna.Csv->Importuj().Udany());
        okna.Csv->close();
        okna.Menu->MenuPlanClick();
        Tffplan& e = *okna.Edytor;
        ASSERT_TRUE(e.isVisible());
        e.UstawAuto(true);
        const Celledi::TGridRect wszystko{2, 2, sesja.Model.Oddzialy.Ile() + 1, sesja.Model.Dni.WidoczneMomenty + 1};
        SiatkaEdytora(e)->UstawSelection(wszystko);
        e.WpiszWZaznaczenie();
        SiatkaEdytora(e)->UstawSelection(wszystko);
        e.ZmienSale();
        ASSERT_GT(sesja.Model.Prog.SumaZajetych(sesja.Model, false), 0);
        ASSERT_TRUE(okna.Pllosa->ZapiszPlan(f + QStringLiteral("planista.pln"), false));
        sesja.Model.Prog.Zmieniony = false;
    }
    const QStringList narzedzie = BlokiOkien(PlikPrzykladu());
    const QStringList planista = BlokiOkien(f + QStringLiteral("planista.pln"));
    // the editor's block holds a column per group, as the planner shows it
    ASSERT_GT(narzedzie.filter(QStringLiteral("okno.Tffplan.")).size(), 10);
    EXPECT_EQ(narzedzie.size(), planista.size());
    for (int i = 0; i < std::min(narzedzie.size(), planista.size()); ++i)
        EXPECT_EQ(narzedzie[i].toStdString(), planista[i].toStdString());
}
