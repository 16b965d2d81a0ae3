// The automat, the best variants, the finishing tool and the plan options,
// built through the planner's wiring over a small faculty with the editor
// on screen.
#include "controls/celledi.h"
#include "controls/przycisk.h"
#include "engine/ui/fautomat.h"
#include "engine/ui/fkonc.h"
#include "engine/ui/fnajlepsze.h"
#include "engine/uruchomautomat.h"
#include "gui/fdodaj.h"
#include "gui/flistaa.h"
#include "plan/plik.h"
#include "plan/zapis/zapisplanu.h"
#include "planner/fplopcjenew.h"
#include "planner/okna_silnika.h"
#include "planner/oknaplanisty.h"
#include "planner/ufplan.h"
#include "tests/planner/pomocnicze.h"
#include "tests/planner/widzety_edytora.h"
#include "tests/support/instytucja.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Celledi;

namespace {

// Counts every Zapamietaj call and always reports success; the automat test expects one call per
// run it performs.
struct Cofanie : IKrokCofania {
    int krokow = 0;
    bool Zapamietaj() override
    {
        ++krokow;
        return true;
    }
};

// Two days of three hours, three groups; group 0 has S0 twice, group 1 S1
// once, group 2 S2 once; no rooms asked for with the subject.
struct Uczelnia {
    // Declared before Sesja, so the temporary folder is destroyed after the session whose folders
    // point into it.
    QTemporaryDir Folder;
    TSesja Sesja;
    std::unique_ptr<TOknaPlanisty> Okna;

    explicit Uczelnia(bool autoWl = false)
    {
        WyczyscRejestrBledow();
        const QString f = Folder.path() + QLatin1Char('/');
        Sesja.Model.Prog.Parametry.UstawFoldery(f, f, f);
        Instytucja in(2, 3, 3, 3, 3, 2);
        in.Lekcja(0, 0, 2, 0);
        in.Lekcja(1, 1, 1, 1);
        in.Lekcja(2, 2, 1, 2);
        in.m.Opcje.PrzelacznikiPlanowania[1] = 0;  // gaps allowed
        in.m.Opcje.PrzelacznikiPlanowania[2] = 0;  // no rooms with the subject
        // Copies the temporary folders into the new model so the move below does not lose them.
        in.m.Prog.Parametry = Sesja.Model.Prog.Parametry;
        // The session's undo step is kept aside and put back after the move, since the move would
        // otherwise replace it with the one from in.m.
        auto krok = Sesja.Model.Prog.KrokCofania;
        Sesja.Model = std::move(in.m);
        Sesja.Model.Prog.KrokCofania = krok;
        // Runs only after the whole model has been replaced, and before the windows are built over
        // it.
        Sesja.PoZastapieniuPlanu();
        Okna = std::make_unique<TOknaPlanisty>(Sesja);
        // The Auto box is set before the editor is shown.
        Okna->Edytor->UstawAuto(autoWl);
        Okna->Edytor->Pokaz();
    }
    ~Uczelnia()
    {
        // Observers are stopped and the plan marked unmodified first; then the windows are
        // destroyed while Sesja still exists.
        ZatrzymajObserwatory();
        Sesja.Model.Prog.Zmieniony = false;
        Okna.reset();
    }
    TModel& M() { return Sesja.Model; }
    Tffplan& E() { return *Okna->Edytor; }
    TOknaSilnika& S() { return *Okna->Silnik; }
    QString Sciezka(const char* nazwa) const { return Folder.path() + QLatin1Char('/') + QLatin1String(nazwa); }
    // One run a slot row (slot x of every group), `zapisz` on the row given.
    void Przebiegi(int ile, int zapisz = -1)
    {
        // Przebiegi(5, 4) adds runs 0 to 4, each with its own slot x as its only moment; only run
        // 4 has Zapisuj set.
        for (int x = 0; x < ile; ++x) {
            TAuto a;
            // Each run takes all three groups, teachers and subjects 0 to 2, and room 0.
            for (int g = 0; g < 3; ++g)
                a.Grupy.Dodaj(static_cast<short>(g));
            a.Momenty.Dodaj(static_cast<short>(x));
            for (int t = 0; t < 3; ++t) {
                a.Nauczyciele.Dodaj(static_cast<short>(t));
                a.Przedmioty.Dodaj(static_cast<short>(t));
            }
            a.Sale.Dodaj(0);
            a.Zapisuj = x == zapisz;
            M().Automat.Przebiegi.push_back(a);
        }
    }
};

// The test's x and y count from the first data cell; the grid is asked for (x + 1, y + 1), so
// TekstOczka(g, 0, 0) reads grid cell (1, 1).
QString TekstOczka(TCellEdi& g, int x, int y)
{
    TRodzajCzcionki cz;
    return g.PrzygotujOczko(x + 1, y + 1, 0, cz).DajTekst(0);
}

}  // namespace

// ---- the automat ----

TEST(OknoAutomatu, RunsFromTheCursorRowWithAutoAndGivesEverythingBack)
{
    // Each case runs once with Auto unticked and once with it ticked, each on a fresh Uczelnia.
    for (const bool autoWl : {false, true}) {
        SCOPED_TRACE(testing::Message() << "Auto " << autoWl);
        Uczelnia u(autoWl);
        u.Przebiegi(5, 4);
        // Switch 4 is cleared before the snapshot, so the later comparison checks that the automat
        // restores a value that differs from the default.
        u.M().Opcje.PrzelacznikiPlanowania[4] = 0;
        const TOpcje opcje = u.M().Opcje;
        Cofanie cofanie;
        // Undo steps go to the local counter for this pass of the loop.
        u.Sesja.Plan.Cofanie = &cofanie;
        // The run with Zapisuj set writes the plan to this name.
        u.Okna->Pllosa->NazwaZapisu = u.Sciezka("automat.pln");
        Tffautomat& a = *u.S().Automat;
        bool autoWOknie = false;
        // The handler runs once the automat shows modally: it records the Auto box while the
        // window is open, puts the cursor on row 2 and starts from there with SpeedButton3.
        NaModalnym([&](QWidget* w) {
            EXPECT_EQ(w, &a);
            autoWOknie = AutoEdytora(u.E())->isChecked();
            a.CellEdi1->UstawKursor(0, 2);
            a.SpeedButton3->click();
            a.close();
        });
        u.E().Akcja(QStringLiteral("Automat1"))->trigger();
        // Inside the window Auto is ticked even when the editor had it unticked; afterwards the
        // box is back to autoWl.
        EXPECT_TRUE(autoWOknie);
        EXPECT_EQ(AutoEdytora(u.E())->isChecked(), autoWl);
        EXPECT_EQ(u.M().Opcje.PrzelacznikiPlanowania, opcje.PrzelacznikiPlanowania);
        EXPECT_EQ(u.M().Opcje.KopiaZapamietana, opcje.KopiaZapamietana);
        // The cursor ends on row 4, the last run; rows 2, 3 and 4 give the three undo steps
        // counted below.
        EXPECT_EQ(a.CellEdi1->Kury(), 4);
        EXPECT_EQ(cofanie.krokow, 3);
        // rows 2 and 3 placed the lessons of slots 2 and 3; slot 4 has none left
        EXPECT_EQ(u.M().Automat[0].Wynik, 0);
        EXPECT_EQ(u.M().Automat[1].Wynik, 0);
        EXPECT_GT(u.M().Automat[2].Wynik, 0);
        // the last row asked for a save: the file is there and the plan unmodified
        EXPECT_FALSE(u.Sesja.Zmieniony());
        TModel zapisany;
        TStanOkien okna;
        ASSERT_TRUE(CzytajPlan(zapisany, okna, u.Sciezka("automat.pln")));
        EXPECT_EQ(zapisany.Automat[2].Wynik, u.M().Automat[2].Wynik);
        EXPECT_EQ(SkrotPlanu(zapisany), SkrotPlanu(u.M()));
        // The session's own undo store is put back before cofanie, a local of this loop pass, goes
        // out of scope.
        u.Sesja.Plan.Cofanie = &u.Sesja.Cofanie;
    }
}

TEST(OknoAutomatu, AddingStopsAtAHundredRunsAndPastingFollowsTheFlags)
{
    Uczelnia u;
    Tffautomat& a = *u.S().Automat;
    // The run list and the grid's row count are both set to the limit, so Dodaj has no room left.
    u.M().Automat.Przebiegi.resize(kMaksPrzebiegow);
    a.CellEdi1->UstawIly(kMaksPrzebiegow);
    a.Dodaj();  // no question: nothing more fits
    EXPECT_EQ(u.M().Automat.Ile(), kMaksPrzebiegow);

    // below the limit the record tables' add-count dialog asks how many
    u.M().Automat.Przebiegi.resize(97);
    a.CellEdi1->UstawIly(97);
    bool zapytano = false;
    // The add-count dialog is answered with 5 and confirmed.
    NaModalnym([&](QWidget* w) {
        auto* d = qobject_cast<Tffdodaj*>(w);
        ASSERT_NE(d, nullptr) << w->metaObject()->className();
        zapytano = true;
        d->Edit1->setText(QStringLiteral("5"));
        d->SpeedButton1->click();
    });
    a.Dodaj();
    EXPECT_TRUE(zapytano);
    EXPECT_EQ(u.M().Automat.Ile(), kMaksPrzebiegow);  // 5 asked, 3 fit

    u.M().Automat.Przebiegi.resize(3);
    a.CellEdi1->UstawIly(3);
    // Column 3 is the save flag; pasting starts at row 0.
    a.CellEdi1->UstawKursor(3, 0);
    // Four lines go onto three rows: only "Tak" sets the flag (row 0 = 1), "tak" and "yes" give 0,
    // and the fourth line adds no run.
    a.CellEdi1->WklejTekst(QStringLiteral("Tak\ntak\nyes\nTak\n"));
    EXPECT_EQ(u.M().Automat[0].Zapisuj, 1);
    EXPECT_EQ(u.M().Automat[1].Zapisuj, 0);
    EXPECT_EQ(u.M().Automat[2].Zapisuj, 0);
    EXPECT_EQ(u.M().Automat.Ile(), 3);
    EXPECT_TRUE(u.Sesja.Zmieniony());
    EXPECT_EQ(TekstOczka(*a.CellEdi1, 3, 0), QStringLiteral("Tak"));
    EXPECT_EQ(TekstOczka(*a.CellEdi1, 3, 1), QStringLiteral("Nie"));

    // a name longer than 20 characters cannot be typed
    a.CellEdi1->UstawKursor(0, 1);
    // Twenty-five keys are typed into the name cell of row 1; the stored name stops at
    // kMaksNazwyPrzebiegu characters.
    for (int i = 0; i < 25; ++i)
        QTest::keyClick(a.CellEdi1, Qt::Key_A);
    EXPECT_EQ(u.M().Automat[1].Nazwa, std::string(kMaksNazwyPrzebiegu, 'a'));

    // with no run the grid shows one row of dots
    u.M().Automat.Przebiegi.clear();
    // With zero runs the grid still keeps one row.
    a.CellEdi1->UstawIly(1);
    EXPECT_EQ(TekstOczka(*a.CellEdi1, 0, 0), QStringLiteral("....."));
}

// ---- best variants ----

TEST(OknoNajlepszych, EscLeavesTheEditorsCursorAndZamknijMovesIt)
{
    for (const bool autoWl : {false, true}) {
        SCOPED_TRACE(testing::Message() << "Auto " << autoWl);
        Uczelnia u(autoWl);
        const TOpcje opcje = u.M().Opcje;
        Tffnajlepsze& n = *u.S().Najlepsze;
        TCellEdi& e = *SiatkaEdytora(u.E());
        // The selection is set again before each opening, because the second opening must start
        // from the same place as the first.
        auto zaznacz = [&] {
            e.UstawKursor(1, 1);
            e.UstawSelection({2, 2, 4, 7});  // every group, every slot
        };
        QString podpis;
        bool autoWOknie = false;
        zaznacz();
        NaModalnym([&](QWidget* w) {
            EXPECT_EQ(w, &n);
            podpis = n.P_gorny->text();
            autoWOknie = AutoEdytora(u.E())->isChecked();
            n.CellEdi1->UstawKursor(0, 2);
            // Esc is pressed with variant row 2 highlighted, to show that it leaves the editor's
            // cursor where it was.
            QTest::keyClick(n.CellEdi1, Qt::Key_Escape);
        });
        u.E().Akcja(QStringLiteral("Najlepsze1"))->trigger();
        // ticked for the search only: the window shows with the box as it was
        EXPECT_EQ(autoWOknie, autoWl);
        // The caption is the variant count followed by a trailing space.
        EXPECT_EQ(podpis, QStringLiteral("%1 wariantów ").arg(n.Wariantow()));
        EXPECT_GT(n.Wariantow(), 2);
        EXPECT_EQ(e.Kurx(), 1);
        EXPECT_EQ(e.Kury(), 1);
        // the box and the options as before
        EXPECT_EQ(AutoEdytora(u.E())->isChecked(), autoWl);
        EXPECT_EQ(u.M().Opcje.PrzelacznikiPlanowania, opcje.PrzelacznikiPlanowania);

        zaznacz();
        NaModalnym([&](QWidget*) {
            n.CellEdi1->UstawKursor(0, 2);
            // This time SpeedButton1 closes the window, and the editor's cursor moves to variant
            // 2: column = group + 1, row = moment + 1.
            n.SpeedButton1->click();
        });
        u.E().Akcja(QStringLiteral("Najlepsze1"))->trigger();
        const TPozycjaMenuPrzedm& w = u.Sesja.Lista.Warianty()[2];
        EXPECT_EQ(e.Kurx(), w.Grupa + 1);
        EXPECT_EQ(e.Kury(), w.Moment + 1);
    }
}

TEST(OknoNajlepszych, AnAreaWithNothingToPlaceShowsNoVariantAndDots)
{
    Uczelnia u;
    // group 1's single lesson placed: its column has nothing left
    u.Sesja.Wsad.ZaznaczObszar(1, 0, 1, 0);
    u.E().UstawAuto(true);
    u.Sesja.Plan.WpiszWsad(kPozycjaPoOstatnim);
    u.E().UstawAuto(false);
    Tffnajlepsze& n = *u.S().Najlepsze;
    // Column 2 is group 1, the group just filled.
    SiatkaEdytora(u.E())->UstawKursor(2, 1);
    SiatkaEdytora(u.E())->UstawSelection({3, 2, 3, 7});
    QString podpis, kropki;
    NaModalnym([&](QWidget*) {
        podpis = n.P_gorny->text();
        kropki = TekstOczka(*n.CellEdi1, 2, 3);
        // Return on an empty list picks nothing: the caption shows 0 variants and the editor's
        // cursor stays in column 2.
        QTest::keyClick(n.CellEdi1, Qt::Key_Return);
    });
    u.E().Akcja(QStringLiteral("Najlepsze1"))->trigger();
    EXPECT_EQ(podpis, QStringLiteral("0 wariantów "));
    EXPECT_EQ(kropki, QStringLiteral("....."));
    EXPECT_EQ(SiatkaEdytora(u.E())->Kurx(), 2);
}

// ---- the finishing tool ----

TEST(OknoDogrywki, FollowsTheEditorAndLeavesAutoUnticked)
{
    for (const bool autoWl : {false, true}) {
        SCOPED_TRACE(testing::Message() << "Auto " << autoWl);
        Uczelnia u(autoWl);
        Tffkonc& k = *u.S().Konc;
        std::vector<TUCharWektor> znaki;
        // Each availability vector that the finishing tool sends is recorded, so the test can
        // check the last one.
        k.PokazDostepnoscGrupy = [&](int, int, const TUCharWektor& z) { znaki.push_back(z); };
        SiatkaEdytora(u.E())->UstawKursor(1, 1);  // group 0, slot 0
        // Helper button 5 opens the finishing tool for the editor's cursor cell.
        PrzyciskPomocniczego(u.E(), 5)->click();
        ASSERT_TRUE(k.isVisible());
        // While the tool is open the Auto box is disabled and unticked, even in the pass that
        // started with it ticked.
        EXPECT_FALSE(AutoEdytora(u.E())->isEnabled());
        EXPECT_FALSE(AutoEdytora(u.E())->isChecked());
        EXPECT_EQ(k.Panel1->text(), QStringLiteral("G0 "));
        EXPECT_EQ(TekstOczka(*k.CellEdi1, 0, 0), QStringLiteral("S0"));
        // Group 0 has S0 twice, so the tool's row 0 reads S0 with 2 left.
        EXPECT_EQ(TekstOczka(*k.CellEdi1, 2, 0), QStringLiteral("2"));
        ASSERT_FALSE(znaki.empty());
        // Six slots (two days of three hours), all marked free.
        EXPECT_EQ(znaki.back().Elementy(), std::vector<unsigned char>(6, kDogrywkaWolne));

        // a group that lacks nothing: one row of dots, no slot marked
        u.Sesja.Wsad.ZaznaczObszar(1, 0, 1, 0);
        u.Sesja.Plan.Kontrolki->UstawAuto(true);
        u.Sesja.Plan.WpiszWsad(kPozycjaPoOstatnim);
        u.Sesja.Plan.Kontrolki->UstawAuto(false);
        // Moving the editor's cursor to group 1, now complete, refreshes the tool without
        // reopening it.
        SiatkaEdytora(u.E())->UstawKursor(2, 2);
        EXPECT_EQ(k.CellEdi1->Ily(), 1);
        EXPECT_EQ(TekstOczka(*k.CellEdi1, 0, 0), QStringLiteral("....."));
        EXPECT_EQ(znaki.back().Elementy(), std::vector<unsigned char>(6, kDogrywkaBrak));

        // Esc closes it: the button comes up and the box is free again
        QTest::keyClick(k.CellEdi1, Qt::Key_Escape);
        EXPECT_FALSE(k.isVisible());
        EXPECT_FALSE(PrzyciskPomocniczego(u.E(), 5)->isChecked());
        EXPECT_TRUE(AutoEdytora(u.E())->isEnabled());
        EXPECT_FALSE(u.E().AutoZablokowane());
        EXPECT_FALSE(AutoEdytora(u.E())->isChecked());
    }
}

// ---- the plan options ----

TEST(OknoOpcji, OkStoresAndMarksModifiedButOnlyAChangedDepthRestartsTheUndoStore)
{
    Uczelnia u;
    Tffplopcjenew& o = *u.S().Opcje;
    int inicjacji = 0;
    auto inicjuj = o.InicjujCofanie;
    // The wrapper counts every undo-store restart and still calls the original.
    o.InicjujCofanie = [&] {
        ++inicjacji;
        inicjuj();
    };
    NaModalnym([&](QWidget* w) {
        EXPECT_EQ(w, &o);
        o.Button1->click();
    });
    // Pokaz returns true when the dialog is left by OK; an unchanged depth restarts nothing.
    EXPECT_TRUE(o.Pokaz(BezOkna(), 0));
    EXPECT_TRUE(u.Sesja.Zmieniony());
    EXPECT_EQ(inicjacji, 0);

    // The flag is cleared so the next step's marking can be seen.
    u.Sesja.Model.Prog.Zmieniony = false;
    NaModalnym([&](QWidget*) {
        // UpDown2 holds the undo depth and UpDown4 the numbering base; a changed depth gives
        // exactly one restart.
        o.UpDown2->setValue(7);
        o.UpDown4->setValue(0);
        o.close();  // the close button stores like "OK"
    });
    EXPECT_TRUE(o.Pokaz(BezOkna(), 2));
    EXPECT_EQ(inicjacji, 1);
    EXPECT_EQ(u.M().Opcje.GlebokoscUndo, 7);
    EXPECT_EQ(u.M().Opcje.BazaNumeracji, 0);
    EXPECT_TRUE(u.Sesja.Zmieniony());

    // "Anuluj" keeps everything but what "Wymuś" did at once
    u.Sesja.Model.Prog.Zmieniony = false;
    // Numbering base 5 and signal 3 unticked are only pending; "Wymuś" writes version 9 into the
    // model at once, so Esc keeps it and drops the other two.
    NaModalnym([&](QWidget*) {
        o.UpDown4->setValue(5);
        o.Sygnaly[3]->setChecked(false);
        o.UpDown1->setValue(9);
        o.Wymus();  // "Wymuś"
        QTest::keyClick(o.UpDown4, Qt::Key_Escape);
    });
    EXPECT_FALSE(o.Pokaz(BezOkna(), -1));
    EXPECT_EQ(u.M().Opcje.BazaNumeracji, 0);
    EXPECT_EQ(u.M().Opcje.Sygnaly[3], 1);
    EXPECT_EQ(u.M().Opcje.WersjaWpisu, 9);
    // Every one of the 3 groups × 6 slots now carries version 9, as do the teachers' and rooms'
    // availability.
    for (int g = 0; g < 3; ++g)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(u.M().Oddzialy[g].Przedmioty.Wersja(x), 9) << g << "," << x;
    EXPECT_EQ(u.M().Nauczyciele[0].Dysp.Wersja(0), 9);
    EXPECT_EQ(u.M().Sale[1].Dysp.Wersja(5), 9);
    EXPECT_TRUE(u.Sesja.Zmieniony());
}

TEST(OknoOpcji, AutoLocksTheSignalSwitchesAndUntickingRestoresEveryOption)
{
    Uczelnia u;
    Tffplopcjenew& o = *u.S().Opcje;
    // Switch 4 and signal 7 are cleared before the snapshot, so the restore is checked against
    // values that differ from the defaults.
    u.M().Opcje.PrzelacznikiPlanowania[4] = 0;
    u.M().Opcje.Sygnaly[7] = 0;
    const TOpcje przed = u.M().Opcje;
    u.E().UstawAuto(true);
    // zablokowane stays true only if every signal box is disabled.
    bool zablokowane = true, lacz = false;
    NaModalnym([&](QWidget*) {
        for (QCheckBox* c : o.Sygnaly)
            zablokowane = zablokowane && !c->isEnabled();
        // Under Auto, switch 4 shows ticked and locked even though the model has it at 0.
        lacz = o.Ograniczenia[4]->isChecked() && !o.Ograniczenia[4]->isEnabled();
        o.Ograniczenia[0]->setChecked(false);  // changed meanwhile, undone by unticking
        o.Button1->click();
    });
    o.Pokaz(BezOkna(), 1);
    EXPECT_TRUE(zablokowane);
    EXPECT_TRUE(lacz);
    // OK stored switch 0 as 0 while Auto was on.
    EXPECT_EQ(u.M().Opcje.PrzelacznikiPlanowania[0], 0);
    // Unticking Auto brings back every switch and signal as it was before, and frees the boxes.
    u.E().UstawAuto(false);
    EXPECT_TRUE(o.Sygnaly[0]->isEnabled());
    EXPECT_TRUE(o.Ograniczenia[4]->isEnabled());
    EXPECT_EQ(u.M().Opcje.Sygnaly, przed.Sygnaly);
    EXPECT_EQ(u.M().Opcje.PrzelacznikiPlanowania, przed.PrzelacznikiPlanowania);
}

TEST(OknoOpcji, TheMainWindowsOptionsCloseTheEditorAndTheValuesTravelInThePlanFile)
{
    Uczelnia u;
    Tffplopcjenew& o = *u.S().Opcje;
    ASSERT_TRUE(u.E().isVisible());
    NaModalnym([&](QWidget*) {
        // Each value set here is checked after the plan has been saved and read back into a fresh
        // model.
        EXPECT_EQ(o.PageControl1->currentIndex(), 0);
        o.CheckBox10->setChecked(true);
        o.DateTimePicker1->setDate(QDate(2025, 10, 1));
        o.CheckBox12->setChecked(false);
        o.CheckBox13->setChecked(true);
        o.UpDown4->setValue(0);
        o.Sygnaly[21]->setChecked(false);
        o.Ograniczenia[5]->setChecked(true);
        o.UpDown3->setValue(6);
        o.Button1->click();
    });
    // Opening the options from the main menu hides the editor.
    u.Okna->Menu->Akcja(TPolecenieMenu::Opcje)->trigger();
    EXPECT_FALSE(u.E().isVisible());

    const QString plik = u.Sciezka("opcje.pln");
    ASSERT_TRUE(u.Okna->Pllosa->ZapiszPlan(plik, false));
    TModel m;
    TStanOkien okna;
    ASSERT_TRUE(CzytajPlan(m, okna, plik));
    const TWartosciOpcji a = WartosciOpcji(u.M());
    const TWartosciOpcji b = WartosciOpcji(m);
    EXPECT_TRUE(b.Daty);
    EXPECT_EQ(DataZDni(b.DataPoczatkowa).dayOfWeek(), 1);  // the week starts on a Monday
    // The stored start date is the Monday of the week of the picked date, hence within six days of
    // it.
    EXPECT_LE(std::abs(DataZDni(b.DataPoczatkowa).daysTo(QDate(2025, 10, 1))), 6);
    EXPECT_FALSE(b.ImiePrzedNazwiskiem);
    EXPECT_TRUE(b.EksponujOstatnie);
    EXPECT_EQ(b.BazaNumeracji, 0);
    EXPECT_EQ(b.Sygnaly[21], 0);
    EXPECT_EQ(b.Przelaczniki[5], 1);
    EXPECT_EQ(b.Odstep, 6);
    // The values read back match the live model exactly.
    EXPECT_EQ(a.Sygnaly, b.Sygnaly);
    EXPECT_EQ(a.Przelaczniki, b.Przelaczniki);
    EXPECT_EQ(a.DataPoczatkowa, b.DataPoczatkowa);
}

// The day buttons open the pick list with a row for every day that has
// lessons, also on its first showing after a plan was read (the plan carries
// the list's grid as it was when saved: one row).
TEST(OknoOpcji, TheDayButtonsListEveryDayOnAPlanJustRead)
{
    Uczelnia u;
    const QString plik = u.Sciezka("dni.pln");
    // After this save and read, the list's grid comes from the file.
    ASSERT_TRUE(u.Okna->Pllosa->ZapiszPlan(plik, false));
    ASSERT_TRUE(u.Okna->Pllosa->CzytajPlan(plik, 1, false));
    Tffplopcjenew& o = *u.S().Opcje;
    int wierszy = -1;
    QString etykieta;
    NaModalnym([&](QWidget*) {
        // The inner handler waits for a modal window opened over the options dialog.
        NaModalnym(
            [&](QWidget* w) {
                auto* lista = qobject_cast<Tfflistaa*>(w);
                ASSERT_NE(lista, nullptr);
                wierszy = lista->CellEdi1->Ily();
                etykieta = lista->Label1->text();
                // Down then Return picks the second row, and the label then reads "2".
                QTest::keyClick(lista->CellEdi1, Qt::Key_Down);
                QTest::keyClick(lista->CellEdi1, Qt::Key_Return);
            },
            &o);
        o.Przycisk4->click();
        // The day button opens the list, then Button2 leaves the options.
        o.Button2->click();
    });
    o.Pokaz(BezOkna(), 0);
    // Two rows: one for each of the two days that have lessons.
    EXPECT_EQ(wierszy, 2);
    EXPECT_EQ(etykieta, QStringLiteral("2"));
}

TEST(OknoOpcji, ShownRangeAndTheSnapshotFolder)
{
    Uczelnia u;
    Tffplopcjenew& o = *u.S().Opcje;
    const TDni& d = u.M().Dni;
    // A single day reads "1 dzień" and days 0 to 1 read "2 dni".
    EXPECT_EQ(OpisObszaru(d, 0, 0), QStringLiteral("Obszar obejmuje 1 dzień"));
    EXPECT_EQ(OpisObszaru(d, 0, 1), QStringLiteral("Obszar obejmuje 2 dni"));
    // a last day before the first shows what the week will show
    EXPECT_EQ(OpisObszaru(d, 1, 0), QStringLiteral("Obszar obejmuje 1 dzień"));

    const QString folder = o.FolderSmieci();
    ASSERT_FALSE(folder.isEmpty());
    // b.pln is created before a.pln, and c.txt is not a plan file.
    QFile(folder + QStringLiteral("/b.pln")).open(QIODevice::WriteOnly);
    QFile(folder + QStringLiteral("/a.pln")).open(QIODevice::WriteOnly);
    QFile(folder + QStringLiteral("/c.txt")).open(QIODevice::WriteOnly);
    o.ZajrzyjDoSmieci();
    // After the folder line only the .pln files are listed, in name order, so a.pln comes before
    // b.pln and c.txt is left out.
    EXPECT_EQ(o.Memo1->toPlainText(), QStringLiteral("Katalog śmieciowy ") + folder + QStringLiteral("\na.pln\nb.pln"));
}
