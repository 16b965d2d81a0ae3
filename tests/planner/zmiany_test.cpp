// The modified flag over every command that changes the plan: each sets it,
// closing then asks, and a save clears it. The windows are built by the
// program's own wiring over a copy of the sample plan.
#include "controls/celledi.h"
#include "dataentry/ui/fcsv.h"
#include "dataentry/ui/fkontrol.h"
#include "dataentry/ui/fnaucz.h"
#include "dataentry/ui/fprog.h"
#include "dataentry/ui/fprzydz.h"
#include "dataentry/ui/fspos.h"
#include "dataentry/ui/fzesp.h"
#include "engine/ui/fautomat.h"
#include "engine/ui/fwsad.h"
#include "gui/flistaa.h"
#include "gui/fopcje.h"
#include "gui/sesja.h"
#include "model/blad.h"
#include "plan/zapis/zapisplanu.h"
#include "planner/fplopcjenew.h"
#include "planner/menu.h"
#include "planner/okna_program.h"
#include "planner/okna_silnika.h"
#include "planner/okna_uczelni.h"
#include "planner/oknaplanisty.h"
#include "planner/oknatowarzyszace.h"
#include "planner/pllosa.h"
#include "planner/ufplan.h"
#include "publish/ui/farkusz.h"
#include "publish/ui/fdyspuniwer.h"
#include "publish/ui/flupa.h"
#include "publish/ui/fretusz.h"
#include "tests/planner/fdaneuniwer_pomoc.h"
#include "tests/planner/pomocnicze.h"
#include "tests/planner/widzety_edytora.h"
#include "tests/support/danecsv.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <tuple>
#include <utility>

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
    TCellEdi& G() { return *SiatkaEdytora(E()); }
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

// A snapshot every `odstep` steps from here on.
void CoIleKrokow(TPlanistaZmian& p, int odstep)
{
    p.Sesja.Cofanie.Inicjuj(odstep, 5, p.Sesja.Cofanie.Folder(), "", "pln", true, p.Okna->Pllosa.get());
}

// Every step writes a snapshot from here on.
void KazdyKrok(TPlanistaZmian& p) { CoIleKrokow(p, 1); }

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

// Two steps, one of them undone, then a save: what follows starts from an
// unmodified plan with something to redo.
void CofnijIZapisz(TPlanistaZmian& p)
{
    KazdyKrok(p);
    UsunZajete(p);
    UsunZajete(p);
    p.E().Akcja(QStringLiteral("Cofnij1"))->trigger();
    ASSERT_TRUE(p.Okna->Menu->MenuZapisClick());
}

// The first cell of the curriculum outside teams with weekly hours,
// {-1, -1} when none.
std::pair<int, int> OczkoZGodzinami(const TModel& m)
{
    for (int s = 0; s < m.Przedmioty.Ile(); ++s)
        for (int g = 0; g < m.Oddzialy.Ile(); ++g)
            if (m.Prog.Godziny(m, g, s) > 0 && !m.Prog.IleRazem(m, g, s))
                return {g, s};
    return {-1, -1};
}

// Answers the next pick list with its first row other than `inny`.
void WybierzInny(int inny)
{
    NaModalnym([inny](QWidget* w) {
        auto* l = qobject_cast<Tfflistaa*>(w);
        ASSERT_NE(l, nullptr);
        for (int y = 0; y < l->Lista().Widocznych(); ++y)
            if (l->Lista().IdWiersza(y) != inny) {
                l->CellEdi1->UstawKursor(0, y);
                QTest::keyClick(l->CellEdi1, Qt::Key_Return);
                return;
            }
        ADD_FAILURE() << "nothing else to choose";
        l->reject();
    });
}

// The assignment window on a cell with hours, with `element` to enter.
Tffprzydz& Przydzial(TPlanistaZmian& p, int element, int& g, int& s)
{
    p.Okna->Menu->MenuPrzydzClick();
    Tffprzydz& w = *p.Okna->Program->Przydz;
    EXPECT_TRUE(w.isVisible());
    std::tie(g, s) = OczkoZGodzinami(p.M());
    EXPECT_GE(g, 0);
    w.UstawElement(element);
    w.CellEdi1->UstawKursor(g, s);
    return w;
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
         CofnijIZapisz(p);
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
    {"insert row",
     [](TPlanistaZmian& p) {
         p.Kursor(0, p.Moment(0, false));
         p.E().Akcja(QStringLiteral("Wpiszwiersz1"))->trigger();
     }},
    {"click on the cursor cell",
     [](TPlanistaZmian& p) {
         const int y = p.Moment(0, false);
         p.Kursor(0, y);
         QTest::mouseClick(p.G().viewport(), Qt::LeftButton, {}, p.G().CellRectQ(2, y + 2).center());
     }},
    {"retouch key",
     [](TPlanistaZmian& p) {
         p.Kursor(0, p.Moment(0, false));
         NaModalnym([](QWidget* w) { qobject_cast<Tffretusz*>(w)->Dodaj(); });
         p.Klawisz(Qt::Key_R);
     }},
    {"undo key",
     [](TPlanistaZmian& p) {
         UsunIZapisz(p);
         QApplication::setActiveWindow(&p.E());
         QTest::keyClick(&p.G(), Qt::Key_Backspace, Qt::AltModifier);
     }},
    {"redo key",
     [](TPlanistaZmian& p) {
         CofnijIZapisz(p);
         QApplication::setActiveWindow(&p.E());
         QTest::keyClick(&p.G(), Qt::Key_Backspace, Qt::AltModifier | Qt::ShiftModifier);
     }},
    {"editor's look from its corner",
     [](TPlanistaZmian& p) {
         NaModalnym([&p](QWidget*) {
             p.Okna->Opcje->UpDown4->setValue(p.G().DefaultWysIo() + 3);
             p.Okna->Opcje->Button4->click();
         });
         p.G().OnLeftTopAkcja(&p.G(), 1, 0);
     }},
    {"cell entries: an empty sub-cell",
     [](TPlanistaZmian& p) {
         const int y = p.Moment(0, true);
         Tfflupa& lupa = *p.Okna->Towarzysze->Lupa;
         lupa.Pokaz({.Grupa = 0, .Moment = p.M().Dni.NaBezwzgledny(y)});
         lupa.DodajPusty();
     }},
    {"cell entries: delete an entry",
     [](TPlanistaZmian& p) {
         const int y = p.Moment(0, true);
         Tfflupa& lupa = *p.Okna->Towarzysze->Lupa;
         lupa.Pokaz({.Grupa = 0, .Moment = p.M().Dni.NaBezwzgledny(y)});
         lupa.CellEdi1->UstawKursor(0, 0);
         lupa.Skasuj();
     }},
    {"teachers' sheet: ban",
     [](TPlanistaZmian& p) {
         TOknoArkusza& arkusz = *p.Okna->Towarzysze->PlanNaucz;
         arkusz.Pokaz({0, 0, 0, 0});
         // the first free slot of the first teacher
         const TDysp& d = p.M().Nauczyciele[0].Dysp;
         int y = 0;
         while (y < p.M().Dni.WidoczneMomenty && d.Zajety(p.M().Dni.NaBezwzgledny(y)))
             ++y;
         arkusz.CellEdi1->UstawKursor(1, y + 1);
         arkusz.ZakazWpisu();
     }},
    {"record table: add a teacher",
     [](TPlanistaZmian& p) {
         Tffnaucz& w = *p.Okna->Uczelnia->Naucz;
         w.Pokaz();
         OdpowiedzDodaj(QStringLiteral("1"));
         w.SpeedButton1->click();
     }},
    {"teams sheet closed",
     [](TPlanistaZmian& p) {
         NaModalnym([](QWidget* w) { w->close(); });
         p.Okna->Uczelnia->Zesp->Pokaz(BezOkna(), 0);
     }},
    {"curriculum: hours typed into a cell",
     [](TPlanistaZmian& p) {
         p.Okna->Menu->MenuProgClick();
         Tffprog& w = *p.Okna->Program->Prog;
         ASSERT_TRUE(w.isVisible());
         const auto [g, s] = OczkoZGodzinami(p.M());
         ASSERT_GE(g, 0);
         const int godzin = p.M().Prog.Godziny(p.M(), g, s);
         w.CellEdi1->UstawKursor(g, s);
         QTest::keyClick(w.CellEdi1, Qt::Key_1);
         EXPECT_EQ(p.M().Prog.Godziny(p.M(), g, s), godzin * 10 + 1);
     }},
    {"realisation: a block clicked",
     [](TPlanistaZmian& p) {
         p.Okna->Menu->MenuSposrealClick();
         Tffspos& w = *p.Okna->Program->Spos;
         ASSERT_TRUE(w.isVisible());
         const auto [g, s] = OczkoZGodzinami(p.M());
         ASSERT_GE(g, 0);
         // two hours more than placed (the core leaves the flag alone):
         // a left click at the front of the cell makes a block of two
         p.M().Prog.UstawGodziny(p.M(), g, s, p.M().Prog.Godziny(p.M(), g, s) + 2);
         ASSERT_FALSE(p.Sesja.Zmieniony());
         ASSERT_EQ(p.M().Prog.Blok(p.M(), g, s, 0), 1);
         w.CellEdi1->UstawKursor(g, s);
         const QRect r = w.CellEdi1->CellRectQ(g + 1, s + 1);
         QTest::mouseClick(w.CellEdi1->viewport(), Qt::LeftButton, {}, r.topLeft() + QPoint(2, r.height() / 2));
         EXPECT_EQ(p.M().Prog.Blok(p.M(), g, s, 0), 2);
     }},
    {"assignment: a teacher from the pick list",
     [](TPlanistaZmian& p) {
         int g = 0, s = 0;
         Tffprzydz& w = Przydzial(p, Tffprzydz::kNauczyciele, g, s);
         const int n = p.M().Prog.Nauczyciel(p.M(), g, s);
         WybierzInny(n);
         QTest::keyClick(w.CellEdi1, Qt::Key_Return);
         EXPECT_NE(p.M().Prog.Nauczyciel(p.M(), g, s), n);
     }},
    {"assignment: a room from the pick list",
     [](TPlanistaZmian& p) {
         int g = 0, s = 0;
         Tffprzydz& w = Przydzial(p, Tffprzydz::kSale, g, s);
         const int r = p.M().Prog.Sala(p.M(), g, s);
         WybierzInny(r);
         QTest::mouseClick(w.CellEdi1->viewport(), Qt::LeftButton, {}, w.CellEdi1->CellRectQ(g + 1, s + 1).center());
         EXPECT_NE(p.M().Prog.Sala(p.M(), g, s), r);
     }},
    {"assignment: a room removed",
     [](TPlanistaZmian& p) {
         int g = 0, s = 0;
         Tffprzydz& w = Przydzial(p, Tffprzydz::kSale, g, s);
         // a room given to the cell (the core leaves the flag alone), then "." removes it
         p.M().Prog.UstawSale(p.M(), g, s, 0);
         ASSERT_FALSE(p.Sesja.Zmieniony());
         QTest::keyClick(w.CellEdi1, Qt::Key_Period);
         EXPECT_FALSE(JestSala(p.M(), p.M().Prog.Sala(p.M(), g, s)));
     }},
    {"group micro-plan: ban",
     [](TPlanistaZmian& p) {
         Tffdyspoddz& w = *p.Okna->Towarzysze->DyspOddz;
         w.Pokaz({0, 0, 0, 0});
         ASSERT_TRUE(w.isVisible());
         // the first free slot of the group's week on the grid
         const TDysp& d = p.M().Oddzialy[0].Przedmioty;
         for (int x = 0; x < w.CellEdi1->Ilx(); ++x)
             for (int y = 0; y < w.CellEdi1->Ily(); ++y) {
                 const int moment = w.Mikroplan().Moment(x, y);
                 if (moment < 0 || d.Zajety(moment))
                     continue;
                 const auto znak = d.Znacznik(moment);
                 w.CellEdi1->UstawKursor(x, y);
                 QTest::keyClick(w.CellEdi1, Qt::Key_Z);
                 EXPECT_NE(d.Znacznik(moment), znak);
                 return;
             }
         FAIL() << "no free slot";
     }},
    {"plan options accepted",
     [](TPlanistaZmian& p) {
         NaModalnym([](QWidget* w) { qobject_cast<Tffplopcjenew*>(w)->Button1->click(); });
         p.E().Akcja(QStringLiteral("Opcje1"))->trigger();
     }},
    {"automat: a run added",
     [](TPlanistaZmian& p) {
         Tffautomat& a = *p.Okna->Silnik->Automat;
         a.IleDodac = [](int, int, int) { return 1; };
         a.Dodaj();
     }},
};

}  // namespace

// Each change, with a snapshot at every step and at every third: the flag is
// set and stays set through the snapshots, closing asks, a failed save leaves
// it set and a save under the plan's name clears it.
TEST(FlagaZmian, EveryCommandThatChangesThePlanMarksItClosingAsksAndASaveClearsIt)
{
    for (const TZmiana& z : kZmiany)
        for (int odstep : {1, 3}) {
            SCOPED_TRACE(z.opis);
            SCOPED_TRACE(odstep);
            TPlanistaZmian p;
            ASSERT_TRUE(p.E().isVisible());
            CoIleKrokow(p, odstep);
            ASSERT_FALSE(p.Sesja.Zmieniony());
            z.zrob(p);
            ZatrzymajObserwatory();
            if (::testing::Test::HasFatalFailure())
                return;
            EXPECT_TRUE(p.Sesja.Zmieniony());
            // more steps that write snapshots on the way leave it set
            for (int i = 0; i < 3; ++i)
                p.Sesja.Cofanie.Zapamietaj();
            EXPECT_TRUE(p.Sesja.Zmieniony());

            // a save that fails (the name is a folder) leaves it set
            const QString folder = p.Folder.path() + QStringLiteral("/folder.pln");
            QDir().mkdir(folder);
            const QString nazwa = p.Okna->Pllosa->NazwaZapisu;
            p.Okna->Pllosa->NazwaZapisu = folder;
            NaModalnym([](QWidget* w) { w->close(); });
            EXPECT_FALSE(p.Okna->Menu->MenuZapisClick());
            ZatrzymajObserwatory();
            p.Okna->Pllosa->NazwaZapisu = nazwa;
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

// An edit not saved yet, then steps that write nothing but still count as
// undo steps: the snapshot they write on the way must not pass the plan off
// as saved, whatever the interval.
TEST(FlagaZmian, StepsThatWriteNothingKeepAnEarlierEditMarkedWhateverTheSnapshotInterval)
{
    for (int odstep : {1, 3}) {
        SCOPED_TRACE(odstep);
        TPlanistaZmian p;
        CoIleKrokow(p, odstep);
        // the edit: a ban on an empty slot, which then takes nothing
        const int y = p.Moment(0, false);
        ASSERT_GE(y, 0);
        p.Kursor(0, y);
        p.Klawisz(Qt::Key_Z);
        ASSERT_TRUE(p.Sesja.Zmieniony());

        Tfflupa& lupa = *p.Okna->Towarzysze->Lupa;
        const int s = p.M().Dni.NaBezwzgledny(y);
        lupa.Pokaz({.Grupa = 0, .Moment = s});
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            lupa.SpeedButton1->click();
            EXPECT_EQ(p.M().Oddzialy[0].Przedmioty.IleWpisow(s), 0);
            EXPECT_TRUE(p.Sesja.Zmieniony());
        }

        auto pytanie = Odpowiedz(QMessageBox::Cancel);
        EXPECT_FALSE(p.Okna->Menu->close());
        EXPECT_TRUE(pytanie->Bylo);
        ZatrzymajObserwatory();
    }
}

TEST(FlagaZmian, OnlyASuccessfulSaveUnderTheNameClearsTheFlag)
{
    TPlanistaZmian p;
    UsunZajete(p);
    ASSERT_TRUE(p.Sesja.Zmieniony());
    // a save that fails (the name is a folder) leaves the plan marked
    const QString folder = p.Folder.path() + QStringLiteral("/folder.pln");
    ASSERT_TRUE(QDir().mkdir(folder));
    p.Okna->Pllosa->NazwaZapisu = folder;
    bool blad = false;
    NaModalnym([&blad](QWidget* w) {
        blad = true;
        w->close();
    });
    EXPECT_FALSE(p.Okna->Menu->MenuZapisClick());
    ZatrzymajObserwatory();
    EXPECT_TRUE(blad);
    EXPECT_TRUE(p.Sesja.Zmieniony());
    // a snapshot written on request leaves it too
    EXPECT_TRUE(
        p.Okna->Pllosa->ZapiszStan(std::filesystem::path((p.Folder.path() + QStringLiteral("/s.pln")).toStdString())));
    EXPECT_TRUE(p.Sesja.Zmieniony());
    // and reading a snapshot keeps it as it was
    EXPECT_TRUE(
        p.Okna->Pllosa->WczytajStan(std::filesystem::path((p.Folder.path() + QStringLiteral("/s.pln")).toStdString())));
    EXPECT_TRUE(p.Sesja.Zmieniony());
    p.Okna->Pllosa->NazwaZapisu = p.Plan;
    EXPECT_TRUE(p.Okna->Menu->MenuZapisClick());
    EXPECT_FALSE(p.Sesja.Zmieniony());
}
