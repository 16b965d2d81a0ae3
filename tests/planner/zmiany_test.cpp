// The modified flag over every command that changes the plan: each sets it,
// closing then asks, and a save clears it. The windows are built by the
// program's own wiring over a copy of the sample plan.
#include "danecsv.h"
#include "blad.h"
#include "celledi.h"
#include "fcsv.h"
#include "fkontrol.h"
#include "fwsad.h"
#include "menu.h"
#include "oknaplanisty.h"
#include "pllosa.h"
#include "pomocnicze.h"
#include "sesja.h"
#include "ufplan.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace Celledi;

namespace {

struct TPlanistaZmian {
    QTemporaryDir Folder;
    TSesja Sesja;
    std::unique_ptr<TOknaPlanisty> Okna;
    QString Plan;

    TPlanistaZmian()
    {
        WyczyscRejestrBledow();
        const QString f = Folder.path() + QLatin1Char('/');
        Sesja.Model.Prog.Parametry.UstawFoldery(f, f, f);
        Plan = f + QStringLiteral("plan.pln");
        QFile::copy(PlikPrzykladu(), Plan);
        QFile::setPermissions(Plan, QFile::ReadOwner | QFile::WriteOwner);
        Sesja.Model.Prog.Parametry.CzytajLinieKomend({Plan}, QString());
        Okna = std::make_unique<TOknaPlanisty>(Sesja);
        Okna->Menu->show();
        Okna->Menu->MenuPlanClick();
        // the engine takes the best variant itself: no list to choose from
        Okna->Edytor->UstawAuto(true);
        Sesja.Model.Prog.Zmieniony = false;
    }
    ~TPlanistaZmian()
    {
        ZatrzymajObserwatory();
        Sesja.Model.Prog.Zmieniony = false;
        Okna.reset();
    }
    Tffplan& E() { return *Okna->Edytor; }
    TCellEdi& G() { return *E().CellEdi1; }
    TModel& M() { return Sesja.Model; }
    // The cursor and the selection on the body cell of group g, shown slot y.
    void Kursor(int g, int y)
    {
        G().UstawKursor(g + 1, y + 1);
        G().UstawSelection({g + 2, y + 2, g + 2, y + 2});
    }
    // A shown slot of group g holding entries (or none), -1 when there is none.
    int Moment(int g, bool zajety)
    {
        for (int y = 0; y < M().Dni.WidoczneMomenty; ++y)
            if ((M().Oddzialy[g].Przedmioty.IleWpisow(M().Dni.NaBezwzgledny(y)) > 0) == zajety)
                return y;
        return -1;
    }
    void Klawisz(Qt::Key klawisz, Qt::KeyboardModifiers mod = Qt::NoModifier) { QTest::keyClick(&G(), klawisz, mod); }
};

struct TZmiana {
    const char* opis;
    std::function<void(TPlanistaZmian&)> zrob;
};

// Every step writes a snapshot from here on.
void KazdyKrok(TPlanistaZmian& p)
{
    p.Sesja.Cofanie.Inicjuj(1, 5, p.Sesja.Cofanie.Folder(), "", "pln", true, p.Okna->Pllosa.get());
}

void UsunZajete(TPlanistaZmian& p)
{
    p.Kursor(0, p.Moment(0, true));
    p.Klawisz(Qt::Key_Delete);
}

// A step that leaves an undo step behind, then a save: what follows starts
// from an unmodified plan with something to undo.
void UsunIZapisz(TPlanistaZmian& p)
{
    // the ring keeps the plan after each step: two steps give one to go back to
    KazdyKrok(p);
    UsunZajete(p);
    UsunZajete(p);
    ASSERT_TRUE(p.Okna->Menu->MenuZapisClick());
    ASSERT_FALSE(p.Sesja.Zmieniony());
}

const TZmiana kZmiany[] = {
    {"delete key", UsunZajete},
    {"insert key",
     [](TPlanistaZmian& p) {
         p.Kursor(0, p.Moment(0, false));
         p.Klawisz(Qt::Key_Insert);
     }},
    {"rooms key",
     [](TPlanistaZmian& p) {
         p.Kursor(0, p.Moment(0, true));
         p.Klawisz(Qt::Key_S);
     }},
    {"block key",
     [](TPlanistaZmian& p) {
         p.Kursor(0, p.Moment(0, true));
         p.Klawisz(Qt::Key_B);
     }},
    {"ban key",
     [](TPlanistaZmian& p) {
         p.Kursor(0, p.Moment(0, false));
         p.Klawisz(Qt::Key_Z);
     }},
    {"unblock all", [](TPlanistaZmian& p) { p.E().Akcja(QStringLiteral("Odblokujwszystkie1"))->trigger(); }},
    {"undo",
     [](TPlanistaZmian& p) {
         UsunIZapisz(p);
         p.E().Akcja(QStringLiteral("Cofnij1"))->trigger();
     }},
    {"redo",
     [](TPlanistaZmian& p) {
         KazdyKrok(p);
         UsunZajete(p);
         UsunZajete(p);
         p.E().Akcja(QStringLiteral("Cofnij1"))->trigger();
         ASSERT_TRUE(p.Okna->Menu->MenuZapisClick());
         p.E().Akcja(QStringLiteral("Przywroc1"))->trigger();
     }},
    {"batch",
     [](TPlanistaZmian& p) {
         p.Kursor(0, p.Moment(0, false));
         NaModalnym([](QWidget* w) { qobject_cast<Tffwsad*>(w)->Button6->click(); });
         p.E().Akcja(QStringLiteral("Przygotujwsad1"))->trigger();
     }},
    {"clear the plan only",
     [](TPlanistaZmian& p) { p.Okna->Menu->Akcja(QStringLiteral("Kasujtylkoplandanepozostaw1"))->trigger(); }},
    {"CSV import",
     [](TPlanistaZmian& p) {
         p.Okna->Menu->Akcja(TPolecenieMenu::ImportCsv)->trigger();
         p.Okna->Csv->Folder = FolderCsvTestu("csv");
         p.Okna->Csv->Importuj();
     }},
    {"data-check repair",
     [](TPlanistaZmian& p) {
         // a teacher's table cut short: the check puts it back to the week
         p.M().Nauczyciele[0].Dysp.UstawRozmiar(3);
         p.Okna->Kontrola->Sprawdz();
     }},
};

} // namespace

TEST(FlagaZmian, EveryCommandThatChangesThePlanMarksItClosingAsksAndASaveClearsIt)
{
    for (const TZmiana& z : kZmiany) {
        SCOPED_TRACE(z.opis);
        TPlanistaZmian p;
        ASSERT_TRUE(p.E().isVisible());
        ASSERT_FALSE(p.Sesja.Zmieniony());
        z.zrob(p);
        if (::testing::Test::HasFatalFailure())
            return;
        EXPECT_TRUE(p.Sesja.Zmieniony());

        auto pytanie = Odpowiedz(QMessageBox::Cancel);
        EXPECT_FALSE(p.Okna->Menu->close());
        EXPECT_TRUE(pytanie->Bylo);
        ZatrzymajObserwatory();

        // the CSV import forgot the file the plan came from: save under it again
        if (p.Okna->Pllosa->NazwaZapisu.isEmpty())
            ASSERT_TRUE(p.Okna->Pllosa->ZapiszPlan(p.Plan, false));
        else
            ASSERT_TRUE(p.Okna->Menu->MenuZapisClick());
        EXPECT_FALSE(p.Sesja.Zmieniony());
        EXPECT_TRUE(p.Okna->Menu->close());
    }
}

TEST(FlagaZmian, AnUndoSnapshotWrittenOnTheWayLeavesTheFlagSet)
{
    TPlanistaZmian p;
    KazdyKrok(p);
    UsunZajete(p);
    EXPECT_TRUE(p.Sesja.Zmieniony());
    p.Kursor(1, p.Moment(1, true));
    p.Klawisz(Qt::Key_Delete);
    EXPECT_TRUE(p.Sesja.Zmieniony());
}
