// The shared dialogs as the planner wires them: the plan editor printed to a
// PDF file, its grid's look kept in the plan file, the variant list's corner,
// and the guide text at the start and on "&Info" with its settings byte.

#include "controls/celledi.h"
#include "dataentry/ui/fnaucz.h"
#include "engine/ui/fautomat.h"
#include "engine/ui/fkonc.h"
#include "engine/ui/fnajlepsze.h"
#include "gui/fdruk.h"
#include "gui/fintro.h"
#include "gui/fopcje.h"
#include "plan/plik.h"
#include "plan/zapis/zapisplanu.h"
#include "planner/flistab.h"
#include "planner/okna_silnika.h"
#include "planner/okna_uczelni.h"
#include "planner/oknaplanisty.h"
#include "planner/oknatowarzyszace.h"
#include "planner/ufplan.h"
#include "publish/ui/fdyspuniwer.h"
#include "publish/ui/flupa.h"
#include "publish/ui/fwolsale.h"
#include "publish/ui/fzaawans.h"
#include "tests/planner/pomocnicze.h"
#include "tests/planner/widzety_edytora.h"
#include "tests/support/zdarzenia.h"

#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

namespace {

// Starts the program, waits up to a minute and returns only its standard output as UTF-8; if it
// fails to start or runs over, the text is whatever was read by then, possibly empty, and the
// callers' asserts on it catch that.
QString Uruchom(const QString& program, const QStringList& argumenty)
{
    QProcess p;
    p.start(program, argumenty);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// What a cell of the editor shows in its height: the first line.
QString PierwszaLinia(const TTekstOczka& a) { return a.DajTekst(0).section(QLatin1Char('\n'), 0, 0).simplified(); }

// The planner's windows over a session in a folder of its own.
struct TPlanistaUslug {
    // Declared first, so it is built before the session and windows and destroyed after them; the
    // files they read and write stay in place while they close.
    QTemporaryDir Folder;
    TSesja sesja;
    std::unique_ptr<TOknaPlanisty> okna;
    // Counts how many times the guide was shown, through the hook set in the constructor.
    int przewodnikow = 0;

    explicit TPlanistaUslug(bool zPrzewodnikiem = false)
    {
        WyczyscRejestrBledow();
        const QString f = Folder.path() + QLatin1Char('/');
        // Points the three folders of the parameters at the temporary folder, so the session's
        // files land there and not in a shared location.
        sesja.Model.Prog.Parametry.UstawFoldery(f, f, f);
        // Only the guide tests ask for the guide text; it is copied next to the other files where
        // the windows look for it.
        if (zPrzewodnikiem)
            EXPECT_TRUE(QFile::copy(QStringLiteral(TABULON_ZRODLA "/apps/przewodniki/Tabulon.rtf"),
                                    f + QStringLiteral("Tabulon.rtf")));
        okna = std::make_unique<TOknaPlanisty>(sesja);
        // Replacing the modal call means the guide never blocks the test; each showing only bumps
        // the counter. It is set right after the windows are built, before any activation could
        // show the guide.
        okna->Intro->PokazModalnie = [this] { ++przewodnikow; };
    }
    // The flag is cleared before the windows go, since closing with the plan marked modified asks
    // whether to save.
    ~TPlanistaUslug()
    {
        ZatrzymajObserwatory();
        sesja.Model.Prog.Zmieniony = false;
        okna.reset();
    }
    QString Sciezka(const QString& nazwa) const { return Folder.path() + QLatin1Char('/') + nazwa; }
    // Works on a copy, so reading and saving never touch the sample itself, then opens the editor
    // through the menu as a user would.
    void OtworzPrzyklad()
    {
        const QString plan = Sciezka(QStringLiteral("przyklad.pln"));
        ASSERT_TRUE(QFile::copy(PlikPrzykladu(), plan));
        ASSERT_TRUE(okna->Pllosa->CzytajPlan(plan, 2, false));
        okna->Menu->MenuPlanClick();
        ASSERT_TRUE(okna->Edytor->isVisible());
    }
};

}  // namespace

TEST(Uslugi, ThePlanEditorOfTheSamplePlanPrintsToPdf)
{
    // Both tools from poppler-utils are needed to count the pages and read the text back, so the
    // test is skipped without them.
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty() || QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    TPlanistaUslug p;
    p.OtworzPrzyklad();
    Tffplan& e = *p.okna->Edytor;
    Tffdruk& d = *p.okna->Druk;
    QPrinter& drukarka = d.Drukarka();
    const QString pdf = p.Sciezka(QStringLiteral("plan.pdf"));
    // The dialog's own printer goes to a PDF file in the temporary folder, so Enter writes a file
    // instead of printing.
    drukarka.setOutputFormat(QPrinter::PdfFormat);
    drukarka.setOutputFileName(pdf);

    // the editor's command reaches the dialog; Enter prints every page
    int stron = 0;
    QString etykieta;
    // The handler is registered before the command fires, because the dialog runs modally and the
    // trigger returns only once it closes; the page count and label are read before Enter prints.
    NaModalnym([&](QWidget* w) {
        ASSERT_EQ(w, &d);
        EXPECT_EQ(d.Edit1->text(), QStringLiteral("Orsam"));
        stron = d.IleStron();
        etykieta = d.Label2->text();
        QTest::keyClick(&d, Qt::Key_Return);
    });
    e.Akcja(QStringLiteral("Drukuj1"))->trigger();
    ASSERT_GT(stron, 0);
    EXPECT_EQ(etykieta, Tffdruk::TekstStron(stron));
    // Once printing is done, the dialog must leave no print job open.
    EXPECT_FALSE(d.ZadanieOtwarte());

    const QString info = Uruchom(QStandardPaths::findExecutable("pdfinfo"), {pdf});
    const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(info);
    ASSERT_TRUE(m.hasMatch()) << info.toStdString();
    // The dialog's page count must match what the PDF really holds.
    EXPECT_EQ(m.captured(1).toInt(), stron);

    // the group names and the lessons of the first day, as the editor shows them
    // in drawing order: a long text clipped by its cell overlaps the next
    const QString tekst = Uruchom(QStandardPaths::findExecutable("pdftotext"), {"-raw", pdf, "-"}).simplified();
    const TModel& m_ = p.sesja.Model;
    // Only the groups on the first page are checked: columns from 1 up to one before kolumna2, and
    // never past the number of groups.
    const TOpisStrony pierwsza = SiatkaEdytora(e)->OpisStrony(0);
    int grup = 0, lekcji = 0;
    for (int x = 1; x <= pierwsza.kolumna2 - 1 && x <= m_.Oddzialy.Ile(); ++x) {
        TTekstOczka a;
        // Calling the grid's cell handler directly gives the same text the editor draws in that
        // cell; row 0 holds the group name.
        SiatkaEdytora(e)->OnOczko(SiatkaEdytora(e), x, 0, a);
        const QString nazwa = PierwszaLinia(a);
        ASSERT_FALSE(nazwa.isEmpty());
        EXPECT_TRUE(tekst.contains(nazwa)) << nazwa.toStdString();
        ++grup;
        // The rows run over the hours of the day returned by DzienZGodzinami(0, false).
        for (int y = 1; y <= m_.Dni.IleGodzinDnia(m_.Dni.DzienZGodzinami(0, false)); ++y) {
            TTekstOczka c;
            SiatkaEdytora(e)->OnOczko(SiatkaEdytora(e), x, y, c);
            const QString lekcja = PierwszaLinia(c);
            // Empty cells and the "....." filler print no lesson to look for.
            if (lekcja.isEmpty() || lekcja == QStringLiteral("....."))
                continue;
            EXPECT_TRUE(tekst.contains(lekcja)) << lekcja.toStdString();
            ++lekcji;
        }
    }
    // At least two groups and four lessons must have been found, so the check cannot pass on an
    // empty page.
    EXPECT_GT(grup, 1);
    EXPECT_GT(lekcji, 3);
}

TEST(Uslugi, TheEditorsLookTravelsInThePlanFileAndMarksThePlanOnlyWhenChanged)
{
    TPlanistaUslug p;
    p.OtworzPrzyklad();
    // Opening the plan may set the flag; it is cleared so only the corner's change is measured.
    p.sesja.Model.Prog.Zmieniony = false;
    Tffplan& e = *p.okna->Edytor;
    Tffopcje& o = *p.okna->Opcje;

    // The first corner click is cancelled with Escape, and a cancelled dialog must leave the plan
    // unmarked.
    NaModalnym([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    SiatkaEdytora(e)->OnLeftTopAkcja(SiatkaEdytora(e), 1, 0);
    EXPECT_FALSE(p.sesja.Zmieniony());

    NaModalnym([&](QWidget* w) {
        ASSERT_EQ(w, &o);
        // For the editor the dialog enables these boxes; for the variant list UpDown5 stays
        // disabled.
        EXPECT_TRUE(o.UpDown5->isEnabled());
        EXPECT_TRUE(o.UpDown6->isEnabled());
        o.UpDown4->setValue(52);
        o.UpDown5->setValue(1);
        o.UpDown7->setValue(12);
        o.Button4->click();
    });
    SiatkaEdytora(e)->OnLeftTopAkcja(SiatkaEdytora(e), 1, 0);
    EXPECT_TRUE(p.sesja.Zmieniony());
    const TUkladSiatki uklad = SiatkaEdytora(e)->DajUklad();
    // The grid's default row height is the 52 entered in UpDown4.
    EXPECT_EQ(SiatkaEdytora(e)->DefaultWysIo(), 52);

    const QString plan = p.Sciezka(QStringLiteral("wyglad.pln"));
    // Save, then read into a fresh model and window state: the grid's layout must come back
    // unchanged from the plan file.
    ASSERT_TRUE(p.okna->Pllosa->ZapiszPlan(plan, false));
    TModel m;
    TStanOkien st;
    ASSERT_TRUE(CzytajPlan(m, st, plan, 2, nullptr));
    EXPECT_EQ(st.Plan.Ramka.Uklad, uklad);
    EXPECT_EQ(st.Plan.Ramka.Uklad.FixedCols, 1);
}

TEST(Uslugi, TheVariantListsCornerOpensTheLookInPercentWithoutMarkingThePlan)
{
    TPlanistaUslug p;
    Tfflistab& l = *p.okna->ListaB;
    Tffopcje& o = *p.okna->Opcje;
    // Column 0 is 40 wide and the dialog opens at 100%; 150% then gives 40 × 150 / 100 = 60.
    l.CellEdi1->UstawSzerIo(0, 40);
    NaModalnym([&](QWidget*) {
        EXPECT_EQ(o.UpDown3->value(), 100);
        EXPECT_FALSE(o.UpDown5->isEnabled());
        o.UpDown3->setValue(150);
        o.Button4->click();
    });
    l.CellEdi1->OnLeftTopAkcja(l.CellEdi1, 1, 0);
    EXPECT_EQ(l.CellEdi1->SzerIo(0), 60);
    // The variant list's look is not kept in the plan, so its change leaves the plan unmarked.
    EXPECT_FALSE(p.sesja.Zmieniony());
}

// The variant list comes over the window whose command asks the engine for
// a choice, whichever other window of the program is the active one.
TEST(Uslugi, TheVariantListComesOverTheWindowWhoseCommandAsksForTheChoice)
{
    TPlanistaUslug p;
    p.OtworzPrzyklad();
    Tffplan& edytor = *p.okna->Edytor;
    Tfflupa& lupa = *p.okna->Towarzysze->Lupa;
    const TModel& m = p.sesja.Model;
    // a cell of the first group holding an entry, emptied: its subject then
    // has an hour to place there again
    int y = 0;
    // Finds the first shown slot where group 0 has an entry; the assert stops the test if the
    // sample has none.
    while (y < m.Dni.WidoczneMomenty && m.Oddzialy[0].Przedmioty.IleWpisow(m.Dni.NaBezwzgledny(y)) == 0)
        ++y;
    ASSERT_LT(y, m.Dni.WidoczneMomenty);
    const int moment = m.Dni.NaBezwzgledny(y);
    // Auto is on for the deletion, so the engine picks by itself and no list opens; it is switched
    // off again so the commands below bring the list up.
    edytor.UstawAuto(true);
    lupa.Pokaz({.Grupa = 0, .Moment = moment});
    ASSERT_TRUE(lupa.isVisible());
    lupa.CellEdi1->UstawKursor(0, 0);
    lupa.Skasuj();
    ASSERT_EQ(m.Oddzialy[0].Przedmioty.IleWpisow(moment), 0);
    edytor.UstawAuto(false);

    const struct {
        const char* opis;
        QWidget* aktywne;
        QWidget* otwierajace;
        std::function<void()> polecenie;
    } przypadki[] = {
        {"the cell's entries: add at the end", &edytor, &lupa, [&] { lupa.DodajNaKoncu(); }},
        {"the editor: insert", &lupa, &edytor,
         [&] {
             // Group 0's body cell in the editor: the cursor at (1, y + 1), the selection at (2, y
             // + 2).
             SiatkaEdytora(edytor)->UstawKursor(1, y + 1);
             SiatkaEdytora(edytor)->UstawSelection({2, y + 2, 2, y + 2});
             edytor.WpiszWZaznaczenie();
         }},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        // The other window is made active, so the list's parent can only come from the window
        // whose command asked, never from the active one.
        QApplication::setActiveWindow(c.aktywne);
        ASSERT_EQ(QApplication::activeWindow(), c.aktywne);
        QWidget* rodzic = nullptr;
        bool lista = false;
        // Records what opened and over which parent, then cancels with Escape, which must place
        // nothing.
        NaModalnym([&](QWidget* w) {
            lista = qobject_cast<Tfflistab*>(w) != nullptr;
            rodzic = w->parentWidget();
            // cancelled: nothing is placed
            QTest::keyClick(w, Qt::Key_Escape);
        });
        c.polecenie();
        EXPECT_TRUE(lista);
        EXPECT_EQ(rodzic, c.otwierajace);
        EXPECT_EQ(m.Oddzialy[0].Przedmioty.IleWpisow(moment), 0);
        // outside the command the list is its own window again
        EXPECT_EQ(p.okna->ListaB->parentWidget(), nullptr);
        EXPECT_EQ(p.sesja.OknoPolecenia(), nullptr);
    }
}

// Which grids' appearance, changed through their corner, marks the plan
// modified: the editor's companions and tools by the table of the dialog.
TEST(Uslugi, AChangedLookMarksThePlanOnlyForTheGridsWhoseLookIsSavedWithIt)
{
    TPlanistaUslug p;
    p.OtworzPrzyklad();
    TOknaPlanisty& o = *p.okna;
    const struct {
        const char* okno;
        Celledi::TCellEdi* siatka;
        bool zaznacza;
    } siatki[] = {
        {"micro-plan of a group", o.Towarzysze->DyspOddz->CellEdi1, true},
        {"progress of work", o.Towarzysze->Zaawans->CellEdi1, true},
        {"best variants", o.Silnik->Najlepsze->CellEdi1, true},
        {"cell entries", o.Towarzysze->Lupa->CellEdi1, false},
        {"automat", o.Silnik->Automat->CellEdi1, false},
        {"free rooms", o.Towarzysze->WolneSale->CellEdi1, false},
        {"missing subjects", o.Silnik->Konc->CellEdi1, false},
        {"teachers' table", o.Uczelnia->Naucz->CellEdi1, false},
    };
    for (const auto& s : siatki) {
        SCOPED_TRACE(s.okno);
        // Every grid shares one session, so the flag is cleared before each row of the table.
        p.sesja.Model.Prog.Zmieniony = false;
        // Three more than the current height guarantees an actual change of look.
        const int wysokosc = s.siatka->DefaultWysIo();
        const TUkladSiatki przed = s.siatka->DajUklad();
        NaModalnym([&](QWidget* w) {
            ASSERT_EQ(w, o.Opcje.get());
            o.Opcje->UpDown4->setValue(wysokosc + 3);
            o.Opcje->Button4->click();
        });
        s.siatka->OnLeftTopAkcja(s.siatka, 1, 0);
        ZatrzymajObserwatory();
        // The look must really change, so an unmarked plan in a row marked false cannot come from
        // a change that did nothing.
        EXPECT_FALSE(s.siatka->DajUklad() == przed);
        EXPECT_EQ(p.sesja.Zmieniony(), s.zaznacza);
    }
}

TEST(Uslugi, TheGuideShowsAtTheFirstActivationAndOnInfo)
{
    TPlanistaUslug p(true);
    Tffmenu& menu = *p.okna->Menu;
    menu.show();
    QApplication::setActiveWindow(&menu);
    // Pending events are processed: the first activation shows the guide once.
    zdarzenia::Dokoncz();
    EXPECT_EQ(p.przewodnikow, 1);
    // activations later in the run show nothing
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&menu);
    zdarzenia::Dokoncz();
    EXPECT_EQ(p.przewodnikow, 1);
    // Info shows the guide on every call, and the text shown comes from the copied file.
    menu.Akcja(TPolecenieMenu::Info)->trigger();
    EXPECT_EQ(p.przewodnikow, 2);
    EXPECT_TRUE(p.okna->Intro->Tekst->document()->toPlainText().contains(QStringLiteral("Plan Zajęć")));
    // the box ticked in the window goes into the settings file
    p.okna->Intro->UstawWiecejNiePokazuj(true);
    menu.Akcja(TPolecenieMenu::Info)->trigger();
    EXPECT_EQ(p.przewodnikow, 3);
    EXPECT_TRUE(p.okna->Pllosa->WiecejNiePokazuj());
    // The saved settings, read back, must report the byte as read and set.
    ASSERT_TRUE(p.okna->Pllosa->ZapiszKonfiguracje());
    TKonfiguracja k;
    ASSERT_TRUE(CzytajKonfiguracje(p.okna->Pllosa->PlikKonfiguracji(), k));
    EXPECT_TRUE(k.WiecejNiePokazujOdczytane);
    EXPECT_TRUE(k.WiecejNiePokazuj);
    menu.hide();
}

TEST(Uslugi, WithTheBoxTickedTheStartShowsNothingAndAShortSettingsFileKeepsTheBox)
{
    TPlanistaUslug p(true);
    Tffpllosa& pl = *p.okna->Pllosa;
    pl.UstawWiecejNiePokazuj(true);
    // With the box ticked the call with false, true shows nothing, while the call with true, false
    // shows the guide anyway.
    pl.PokazPomoc(BezOkna(), false, true);
    EXPECT_EQ(p.przewodnikow, 0);
    pl.PokazPomoc(BezOkna(), true, false);
    EXPECT_EQ(p.przewodnikow, 1);

    // 'h' and an empty name: the box's byte is not there
    QFile f(pl.PlikKonfiguracji());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("h\0\0\0\0", 5));
    f.close();
    TKonfiguracja k;
    // The short file still reads as valid, and since the byte is not there the box keeps its
    // earlier value, true; the start then shows nothing.
    ASSERT_TRUE(pl.CzytajKonfiguracje(k));
    EXPECT_TRUE(pl.WiecejNiePokazuj());
    pl.PokazPomoc(BezOkna(), false, true);
    EXPECT_EQ(p.przewodnikow, 1);
}
