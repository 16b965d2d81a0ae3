// The plan editor's companion windows as the planner wires them: their keys
// open and close them and they follow the cursor, a click in a micro-plan
// moves the editor without the micro-plan jumping back, the info panel and
// the progress window, the sheets' and micro-plans' blocks in the plan file,
// and the teachers' sheet of the sample plan printed to PDF.

#include "controls/celledi.h"
#include "dataentry/ui/fmprzydz.h"
#include "dataentry/ui/fnaucz.h"
#include "dataentry/ui/fsale.h"
#include "gui/fdruk.h"
#include "model/cp1250.h"
#include "plan/plik.h"
#include "plan/zapis/zapisplanu.h"
#include "planner/okna_program.h"
#include "planner/okna_uczelni.h"
#include "planner/oknaplanisty.h"
#include "planner/oknatowarzyszace.h"
#include "planner/ufplan.h"
#include "publish/ui/farkusz.h"
#include "publish/ui/fdyspuniwer.h"
#include "publish/ui/finfopanel.h"
#include "publish/ui/flupa.h"
#include "publish/ui/fwolsale.h"
#include "publish/ui/fzaawans.h"
#include "tests/planner/pomocnicze.h"
#include "tests/planner/widzety_edytora.h"
#include "tests/support/arkusze.h"
#include "tests/support/modele.h"
#include "tests/support/zdarzenia.h"
#include "tests/tools/zrzut.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include <array>
#include <optional>
#include <utility>

namespace {

QString Uruchom(const QString& program, const QStringList& argumenty)
{
    QProcess p;
    p.start(program, argumenty);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The planner's windows over the sample plan, its editor shown.
struct TPlanista {
    QTemporaryDir Folder;
    TSesja sesja;
    std::unique_ptr<TOknaPlanisty> okna;

    TPlanista()
    {
        WyczyscRejestrBledow();
        const QString f = Folder.path() + QLatin1Char('/');
        sesja.Model.Prog.Parametry.UstawFoldery(f, f, f);
        okna = std::make_unique<TOknaPlanisty>(sesja);
    }
    ~TPlanista()
    {
        ZatrzymajObserwatory();
        sesja.Model.Prog.Zmieniony = false;
        okna.reset();
    }
    QString Sciezka(const QString& nazwa) const { return Folder.path() + QLatin1Char('/') + nazwa; }
    void OtworzPrzyklad()
    {
        const QString plan = Sciezka(QStringLiteral("przyklad.pln"));
        ASSERT_TRUE(QFile::copy(PlikPrzykladu(), plan));
        ASSERT_TRUE(okna->Pllosa->CzytajPlan(plan, 2, false));
        okna->Menu->MenuPlanClick();
        ASSERT_TRUE(okna->Edytor->isVisible());
    }
    Tffplan& E() { return *okna->Edytor; }
    TOknaTowarzyszace& T() { return *okna->Towarzysze; }
    TModel& M() { return sesja.Model; }
    // The editor's cursor on group g at shown slot q, as the user moves it.
    void Kursor(int g, int q) { SiatkaEdytora(E())->UstawKursor(g + 1, q + 1); }
    // A body cell of the sample with at least one entry: group, shown slot.
    std::pair<int, int> ZajeteOczko()
    {
        for (int q = 0; q < M().Dni.WidoczneMomenty; ++q)
            for (int g = 0; g < M().Oddzialy.Ile(); ++g)
                if (M().Oddzialy[g].Przedmioty.IleWpisow(M().Dni.NaBezwzgledny(q)) > 0 &&
                    M().Oddzialy[g].Sale.IleWpisow(M().Dni.NaBezwzgledny(q)) > 0 &&
                    M().Oddzialy[g].Sale.Wpis(M().Dni.NaBezwzgledny(q), 0) < M().Sale.Ile())
                    return {g, q};
        ADD_FAILURE() << "the sample has no placed lesson with a room";
        return {0, 0};
    }
};

}  // namespace

TEST(Towarzysze, KeysOpenAndCloseTheirWindowsWhichFollowTheCursor)
{
    TPlanista p;
    p.OtworzPrzyklad();
    const auto [g, q] = p.ZajeteOczko();
    p.Kursor(g, q);
    TOknaTowarzyszace& t = p.T();
    const int s = p.M().Dni.NaBezwzgledny(q);
    const int nauczyciel = p.E().NauczycielKursora();
    const int sala = p.E().SalaKursora();
    ASSERT_LT(nauczyciel, p.M().Nauczyciele.Ile());
    ASSERT_LT(sala, p.M().Sale.Ile());

    struct Klawisz {
        Qt::Key klawisz;
        QWidget* okno;
    } klawisze[] = {
        {Qt::Key_1, t.WolneSale.get()}, {Qt::Key_2, t.DyspOddz.get()}, {Qt::Key_3, t.DyspNaucz.get()},
        {Qt::Key_4, t.DyspSala.get()},  {Qt::Key_5, t.Lupa.get()},     {Qt::Key_7, t.PlanNaucz.get()},
        {Qt::Key_8, t.PlanSal.get()},
    };
    for (const auto& k : klawisze) {
        QTest::keyClick(SiatkaEdytora(p.E()), k.klawisz);
        EXPECT_TRUE(k.okno->isVisible()) << k.okno->objectName().toStdString();
    }
    EXPECT_EQ(t.WolneSale->Sale().Moment(), s);
    EXPECT_EQ(t.DyspOddz->Encja(), g);
    EXPECT_EQ(t.DyspNaucz->Encja(), nauczyciel);
    EXPECT_EQ(t.DyspSala->Encja(), sala);
    EXPECT_EQ(t.Lupa->Wpisy().Grupa(), g);
    EXPECT_EQ(t.PlanNaucz->Arkusz().Encja(t.PlanNaucz->CellEdi1->Kurx()), nauczyciel);
    EXPECT_EQ(t.PlanSal->Arkusz().Encja(t.PlanSal->CellEdi1->Kurx()), sala);
    EXPECT_TRUE(p.E().Akcja(QStringLiteral("PlanNaucz"))->isChecked());
    // the rooms' sheet hands its own kind to the spreadsheet wizard
    EXPECT_TRUE(t.PlanSal->SpeedButton6->isEnabled());
    QString wizard;
    NaModalnym([&](QWidget* w) {
        wizard = w->objectName();
        w->close();
    });
    t.PlanSal->SpeedButton5->click();
    EXPECT_EQ(wizard, QStringLiteral("ffexcel"));

    // the next group: the windows follow
    const int g2 = (g + 1) % p.M().Oddzialy.Ile();
    p.Kursor(g2, q);
    EXPECT_EQ(t.DyspOddz->Encja(), g2);
    EXPECT_EQ(t.Lupa->Wpisy().Grupa(), g2);

    // the editor's Esc closes them all and keeps their buttons down: they
    // come back with the editor
    QTest::keyClick(SiatkaEdytora(p.E()), Qt::Key_Escape);
    for (const auto& k : klawisze)
        EXPECT_FALSE(k.okno->isVisible()) << k.okno->objectName().toStdString();
    p.okna->Menu->MenuPlanClick();
    for (const auto& k : klawisze)
        EXPECT_TRUE(k.okno->isVisible()) << k.okno->objectName().toStdString();

    // the same keys close them again; a window closed by itself lets its button up
    for (const auto& k : klawisze) {
        QTest::keyClick(SiatkaEdytora(p.E()), k.klawisz);
        EXPECT_FALSE(k.okno->isVisible()) << k.okno->objectName().toStdString();
    }
    QTest::keyClick(SiatkaEdytora(p.E()), Qt::Key_3);
    ASSERT_TRUE(t.DyspNaucz->isVisible());
    t.DyspNaucz->close();
    EXPECT_FALSE(PrzyciskPomocniczego(p.E(), 2)->isChecked());
}

// A companion window closed by itself lets its button up; an assignment view
// takes its menu item along at once, the others leave it to the editor's
// next refresh.
TEST(Towarzysze, ACompanionClosedByItselfLetsItsButtonUp)
{
    TPlanista p;
    p.OtworzPrzyklad();
    const std::pair<int, int> oczko = p.ZajeteOczko();
    p.Kursor(oczko.first, oczko.second);
    struct Przypadek {
        Qt::Key klawisz;
        QWidget* okno;
        const char* przycisk;
        const char* menu;
        bool menuOdRazu;
    };
    const Przypadek przypadki[] = {
        {Qt::Key_3, p.T().DyspNaucz.get(), "SmallButton3", "MikroplanNaucz", false},
        {Qt::Key_A, p.okna->Program->MprzydzNaucz.get(), "SpeedButton11", "MprzydzNaucz", true},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.menu);
        QTest::keyClick(SiatkaEdytora(p.E()), c.klawisz);
        ASSERT_TRUE(c.okno->isVisible());
        QAction* menu = p.E().Akcja(QString::fromLatin1(c.menu));
        auto* przycisk = p.E().findChild<QToolButton*>(QString::fromLatin1(c.przycisk));
        ASSERT_NE(przycisk, nullptr);
        ASSERT_TRUE(menu->isChecked());
        c.okno->close();
        EXPECT_FALSE(przycisk->isChecked());
        EXPECT_EQ(menu->isChecked(), !c.menuOdRazu);
        // the next refresh follows the button and does not open the window again
        QTest::keyClick(SiatkaEdytora(p.E()), Qt::Key_Down);
        EXPECT_FALSE(menu->isChecked());
        EXPECT_FALSE(c.okno->isVisible());
    }
}

// Opened the first time in a run, each sheet shows the teacher (room) and
// slot of the editor's cursor, though the layout record its block brought
// (the form's 5 x 5 cells in the sample, applied as the sheet first shows)
// holds fewer columns and rows than the cursor's.
TEST(Towarzysze, EachSheetOpenedFirstShowsTheEditorsTeacherOrRoomAndSlotBeyondItsRecord)
{
    TPlanista p;
    p.OtworzPrzyklad();
    TOknaTowarzyszace& t = p.T();
    const TUkladSiatki& zapis = p.sesja.Okna.PlanNaucz.Ramka.Uklad;
    ASSERT_NE(zapis.rok, 0);
    const int kolumn = static_cast<int>(zapis.Szerokosci.size());
    const int wierszy = static_cast<int>(zapis.Wysokosci.size());
    ASSERT_EQ(p.sesja.Okna.PlanSal.Ramka.Uklad.Szerokosci.size(), zapis.Szerokosci.size());
    // a cell whose teacher, room and slot all lie beyond the record's counts
    int g = -1, q = -1;
    for (int y = wierszy; y < p.M().Dni.WidoczneMomenty && g < 0; ++y)
        for (int x = 0; x < p.M().Oddzialy.Ile() && g < 0; ++x) {
            p.Kursor(x, y);
            const int n = p.E().NauczycielKursora(), r = p.E().SalaKursora();
            if (n >= kolumn && n < p.M().Nauczyciele.Ile() && r >= kolumn && r < p.M().Sale.Ile()) {
                g = x;
                q = y;
            }
        }
    ASSERT_GE(g, 0) << "the sample has no lesson beyond the record's counts";
    p.Kursor(g, q);
    const int moment = p.M().Dni.NaBezwzgledny(q);
    struct Przypadek {
        Qt::Key klawisz;
        TOknoArkusza* arkusz;
        int encja;
    } przypadki[] = {
        {Qt::Key_7, t.PlanNaucz.get(), p.E().NauczycielKursora()},
        {Qt::Key_8, t.PlanSal.get(), p.E().SalaKursora()},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.arkusz->objectName().toStdString());
        ASSERT_TRUE(c.arkusz->StanOczekuje());
        QTest::keyClick(SiatkaEdytora(p.E()), c.klawisz);
        ASSERT_TRUE(c.arkusz->isVisible());
        EXPECT_FALSE(c.arkusz->StanOczekuje());
        const Celledi::TCellEdi& siatka = *c.arkusz->CellEdi1;
        EXPECT_EQ(c.arkusz->Arkusz().Encja(siatka.Kurx()), c.encja);
        EXPECT_EQ(c.arkusz->Arkusz().Moment(siatka.Kury()), moment);
    }
}

// The sheets' names row and labels column compare each teacher's (room's,
// day's) colour with the cell colour of the teachers' (rooms', days') table
// grid that the plan file holds: one of the same colour shows the header
// colour, one of another colour keeps its own.
TEST(Towarzysze, TheSheetsCompareNamesAndLabelsWithTheTablesGridColours)
{
    TPlanista p;
    p.OtworzPrzyklad();
    ASSERT_GE(p.M().Nauczyciele.Ile(), 2);
    ASSERT_GE(p.M().Sale.Ile(), 2);
    ASSERT_GE(p.M().Dni.WidoczneDni, 2);
    ASSERT_EQ(p.M().Dni.PierwszyWidocznyDzien, 0);
    // colours none of the tables has by default
    constexpr TColor kDzien0 = 0x00123456, kDzien1 = 0x00234567, kNaucz0 = 0x00345678, kNaucz1 = 0x00456789,
                     kSala0 = 0x0056789A, kSala1 = 0x006789AB;
    p.M().Dni.Dni[0].Kolor = kDzien0;
    p.M().Dni.Dni[1].Kolor = kDzien1;
    p.M().Nauczyciele[0].Kolor = kNaucz0;
    p.M().Nauczyciele[1].Kolor = kNaucz1;
    p.M().Sale[0].Kolor = kSala0;
    p.M().Sale[1].Kolor = kSala1;
    TStanOkien okna = p.sesja.Okna;
    okna.Dni.Uklad.OczkoKolor = kDzien0;
    okna.Naucz.Uklad.OczkoKolor = kNaucz0;
    okna.Sale.Uklad.OczkoKolor = kSala0;
    const QString plik = p.Sciezka(QStringLiteral("kolory.pln"));
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const std::string b = BajtyPlanu(p.M(), okna);
        f.write(b.data(), static_cast<qint64>(b.size()));
    }
    ASSERT_TRUE(p.okna->Pllosa->CzytajPlan(plik, 2, false));
    ASSERT_EQ(p.sesja.Okna.Dni.Uklad.OczkoKolor, kDzien0);
    p.okna->Menu->MenuPlanClick();
    p.T().PlanNaucz->Pokaz({0, 0, 0, 0});
    p.T().PlanSal->Pokaz({0, 0, 0, 0});

    SprawdzKoloryNaglowkow(*p.T().PlanNaucz, *p.T().PlanSal, p.M());
}

TEST(Towarzysze, AClickInAMicroPlanMovesTheEditorAndTheMicroPlanDoesNotJumpBack)
{
    TPlanista p;
    p.OtworzPrzyklad();
    const auto [g, q] = p.ZajeteOczko();
    p.Kursor(g, q);
    QTest::keyClick(SiatkaEdytora(p.E()), Qt::Key_3);
    Tffdyspnaucz& d = *p.T().DyspNaucz;
    const int t = d.Encja();
    ASSERT_LT(t, p.M().Nauczyciele.Ile());

    // a slot of that teacher's week on another group than the editor's
    const TDysp& tabela = p.M().Nauczyciele[t].Dysp;
    int cel = -1;
    for (int s = 0; s < p.M().Dni.IleMomentow && cel < 0; ++s)
        if (tabela.Zajety(s) && p.M().Dni.NaWzgledny(s) >= 0 && s != p.M().Dni.NaBezwzgledny(q))
            cel = s;
    ASSERT_GE(cel, 0);
    int dzien = 0, godzina = 0;
    p.M().Dni.DzienIGodzina(cel, dzien, godzina);
    const int x = p.M().Dni.PozycjaDnia(dzien, true);
    d.CellEdi1->UstawKursor(x, godzina);
    QTest::keyClick(d.CellEdi1, Qt::Key_Return);
    EXPECT_EQ(SiatkaEdytora(p.E())->Kurx(), tabela.Wpis(cel, 0) + 1);
    EXPECT_EQ(SiatkaEdytora(p.E())->Kury(), p.M().Dni.NaWzgledny(cel) + 1);
    EXPECT_EQ(d.Encja(), t);
    EXPECT_EQ(p.E().OknoWywolujace(), -1);

    // a locked micro-plan keeps its teacher as the editor moves on
    d.CheckBox2->click();
    for (int gi = 0; gi < p.M().Oddzialy.Ile(); ++gi)
        p.Kursor(gi, q);
    EXPECT_EQ(d.Encja(), t);
}

TEST(Towarzysze, AnEmptyWeekAndAJumpBeyondTheShownRangeNeitherCrashNorMoveTheEditor)
{
    TPlanista p;
    p.OtworzPrzyklad();
    const auto [g, q] = p.ZajeteOczko();
    p.Kursor(g, q);
    for (Qt::Key k : {Qt::Key_1, Qt::Key_2, Qt::Key_4, Qt::Key_7, Qt::Key_8})
        QTest::keyClick(SiatkaEdytora(p.E()), k);
    // the shown range narrowed to the first day: a group's slot on a later
    // day is shown by the micro-plan but the editor does not go there
    Tffdyspoddz& d = *p.T().DyspOddz;
    TDni& dni = p.M().Dni;
    const int kurx = SiatkaEdytora(p.E())->Kurx(), kury = SiatkaEdytora(p.E())->Kury();
    if (dni.WidoczneDni > 1) {
        d.Pokaz({.Grupa = g, .Moment = 0});
        d.CellEdi1->UstawKursor(1, 0);
        dni.PierwszyWidocznyDzien = dni.OstatniWidocznyDzien = 0;
        dni.Przelicz();
        d.Skocz(1, 0);
        EXPECT_EQ(SiatkaEdytora(p.E())->Kurx(), kurx);
        EXPECT_EQ(SiatkaEdytora(p.E())->Kury(), kury);
    }
    // every window over a plan without rooms and an empty week
    p.M().Prog.Zmieniony = false;
    p.okna->Menu->Nowy1Click();
    ASSERT_EQ(p.M().Sale.Ile(), 0);
    p.T().WolneSale->Pokaz({.Moment = 0});
    EXPECT_TRUE(p.T().WolneSale->windowTitle().endsWith(QStringLiteral(", wolnych: 0")));
    p.T().DyspSala->Pokaz({0, 0, 0, 0});
    EXPECT_EQ(p.T().DyspSala->windowTitle(), QStringLiteral("Bez sali"));
    p.T().PlanNaucz->Pokaz({0, 0, 0, 0});
    p.T().PlanSal->Pokaz({0, 0, 0, 0});
    p.T().Lupa->Pokaz({0, 0, 0, 0});
    p.T().DyspOddz->Skocz(0, 0);
    p.T().PlanNaucz->Skocz(1, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{p.T().WolneSale.get(), p.T().DyspSala.get(),
                                                      p.T().PlanNaucz.get(), p.T().PlanSal.get(), p.T().Lupa.get()})
        w->repaint();
}

TEST(Towarzysze, TheDyspozycjaColumnsOpenTheMicroPlans)
{
    TPlanista p;
    p.OtworzPrzyklad();
    ASSERT_GT(p.M().Nauczyciele.Ile(), 1);
    ASSERT_GT(p.M().Sale.Ile(), 1);
    p.okna->Uczelnia->Naucz->PokazDyspozycje(1);
    EXPECT_TRUE(p.T().DyspNaucz->isVisible());
    EXPECT_EQ(p.T().DyspNaucz->Encja(), 1);
    p.okna->Uczelnia->Sale->PokazDyspozycje(1);
    EXPECT_TRUE(p.T().DyspSala->isVisible());
    EXPECT_EQ(p.T().DyspSala->Encja(), 1);
}

TEST(Towarzysze, TheInfoPanelFollowsTheMouseWhileItsItemIsTicked)
{
    TPlanista p;
    p.OtworzPrzyklad();
    const auto [g, q] = p.ZajeteOczko();
    Tffinfopanel& panel = *p.T().InfoPanel;
    p.E().MyszRuszona(g + 1, q + 1);
    EXPECT_FALSE(panel.isVisible());
    p.E().Akcja(QStringLiteral("InfoPanel1"))->trigger();
    ASSERT_TRUE(p.E().Widok().Mikrookienko);
    p.E().MyszRuszona(g + 1, q + 1);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(panel.findChild<QWidget*>(QStringLiteral("Memo1")) != nullptr);
    // "Zamknij" of its menu unticks the editor's item
    panel.findChild<QAction*>(QStringLiteral("Zamknij1"))->trigger();
    EXPECT_FALSE(p.E().Widok().Mikrookienko);
    EXPECT_FALSE(p.E().Akcja(QStringLiteral("InfoPanel1"))->isChecked());
    EXPECT_FALSE(panel.isVisible());
}

TEST(Towarzysze, TheProgressWindowOpensFromTheEditorAndTheBatchWindow)
{
    TPlanista p;
    p.OtworzPrzyklad();
    bool bylo = false, widok = false;
    Tffmprzydznaucz& przydzial = *p.okna->Program->MprzydzNaucz;
    NaModalnym([&](QWidget* w) {
        bylo = w == p.T().Zaawans.get();
        EXPECT_TRUE(p.T().Zaawans->Label4->text().startsWith(QStringLiteral("Wpisano: ")));
        // a right click on a teacher opens the teacher's assignment view
        p.T().Zaawans->Klik(true, 0, 2);
        widok = przydzial.isVisible();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    p.E().Akcja(QStringLiteral("Info1"))->trigger();
    EXPECT_TRUE(bylo);
    EXPECT_TRUE(widok);
    EXPECT_FALSE(przydzial.isVisible()) << "the window it opened closes with it";
}

TEST(Towarzysze, EveryBlockRoundTripsAndAnOlderFileLeavesTheWindowsAsTheyWere)
{
    QByteArray pierwszy;
    {
        TPlanista p;
        p.OtworzPrzyklad();
        const auto [g, q] = p.ZajeteOczko();
        p.Kursor(g, q);
        for (Qt::Key k : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_7, Qt::Key_8})
            QTest::keyClick(SiatkaEdytora(p.E()), k);
        TOknaTowarzyszace& t = p.T();
        t.PlanNaucz->CheckBox1->click();
        t.PlanSal->CheckBox1->click();
        t.DyspNaucz->CheckBox1->click();
        t.Lupa->CheckBox1->click();
        t.DyspNaucz->CellEdi1->UstawSzerIo(0, 91);
        t.InfoPanel->UstawKolor(0x00123456);
        t.InfoPanel->UstawPrzezroczysty(true);
        // a frame that lies wholly on the screen comes back as it was (a
        // larger one is moved onto the screen when shown)
        p.E().resize(p.E().screen()->availableSize() / 2);
        p.sesja.ZbierzStanyOkien();
        pierwszy = QByteArray::fromStdString(BajtyPlanu(p.M(), p.sesja.Okna));
    }
    TPlanista p;
    const QString plik = p.Sciezka(QStringLiteral("bloki.pln"));
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pierwszy);
    }
    ASSERT_TRUE(p.okna->Pllosa->CzytajPlan(plik, 2, false));
    TOknaTowarzyszace& t = p.T();
    EXPECT_TRUE(t.PlanNaucz->CheckBox1->isChecked());
    EXPECT_FALSE(t.DyspNaucz->CheckBox1->isChecked());
    EXPECT_FALSE(t.Lupa->CheckBox1->isChecked());
    EXPECT_TRUE(t.InfoPanel->Przezroczysty());
    EXPECT_EQ(t.InfoPanel->Kolor(), 0x00123456u);
    // shown, each window takes its record; saved again, the bytes are the same
    p.okna->Menu->MenuPlanClick();
    for (QWidget* w :
         std::initializer_list<QWidget*>{t.WolneSale.get(), t.DyspOddz.get(), t.DyspNaucz.get(), t.DyspSala.get(),
                                         t.Lupa.get(), t.PlanNaucz.get(), t.PlanSal.get()})
        w->show();
    EXPECT_EQ(t.DyspNaucz->CellEdi1->SzerIo(0), 91);
    p.sesja.ZbierzStanyOkien();
    const QByteArray drugi = QByteArray::fromStdString(BajtyPlanu(p.M(), p.sesja.Okna));
    if (drugi != pierwszy) {
        // say which window lines differ
        TModel m1, m2;
        TStanOkien o1, o2;
        ASSERT_TRUE(CzytajPlanZBajtow(m1, o1, pierwszy.toStdString()));
        ASSERT_TRUE(CzytajPlanZBajtow(m2, o2, drugi.toStdString()));
        const QStringList a = QString::fromStdString(ZrzutPlanu(m1, o1)).split(QLatin1Char('\n'));
        const QStringList b = QString::fromStdString(ZrzutPlanu(m2, o2)).split(QLatin1Char('\n'));
        for (int i = 0; i < std::min(a.size(), b.size()); ++i)
            EXPECT_EQ(a[i].toStdString(), b[i].toStdString());
        ADD_FAILURE() << "the blocks did not come back byte for byte";
    }

    // a file of version 82 has no "Zawsze na wierzchu", one of 90 no
    // "Ukryj niepracujących": the windows keep theirs
    for (int wersja : {82, 90}) {
        TStaryPlik stary;
        stary.Wersja = wersja;
        const QString nazwa = p.Sciezka(QStringLiteral("stary%1.pln").arg(wersja));
        QFile f(nazwa);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(ZbudujStaryPlik(stary)));
        f.close();
        ASSERT_TRUE(p.okna->Pllosa->CzytajPlan(nazwa, 2, false)) << wersja;
        EXPECT_TRUE(t.PlanNaucz->CheckBox1->isChecked()) << wersja;
        if (wersja < 83) {
            EXPECT_FALSE(t.DyspNaucz->CheckBox1->isChecked());
            EXPECT_FALSE(t.Lupa->CheckBox1->isChecked());
        } else {
            EXPECT_EQ(t.DyspNaucz->CheckBox1->isChecked(), stary.Okna.DyspNaucz.NaWierzchu);
        }
    }
}

TEST(Towarzysze, TheTeachersSheetOfTheSamplePrintsEveryTeachersSurname)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    TPlanista p;
    p.OtworzPrzyklad();
    QTest::keyClick(SiatkaEdytora(p.E()), Qt::Key_7);
    Tffplannaucz& arkusz = *p.T().PlanNaucz;
    ASSERT_TRUE(arkusz.isVisible());
    Tffdruk& d = *p.okna->Druk;
    const QString pdf = p.Sciezka(QStringLiteral("nauczyciele.pdf"));
    d.Drukarka().setOutputFormat(QPrinter::PdfFormat);
    d.Drukarka().setOutputFileName(pdf);
    NaModalnym([&](QWidget* w) {
        ASSERT_EQ(w, &d);
        EXPECT_EQ(d.Edit1->text(), QStringLiteral("Orsam"));
        QTest::keyClick(&d, Qt::Key_Return);
    });
    arkusz.SpeedButton1->click();
    const QString tekst = Uruchom(QStandardPaths::findExecutable("pdftotext"), {"-raw", pdf, "-"}).simplified();
    ASSERT_FALSE(tekst.isEmpty());
    for (int t = 0; t < p.M().Nauczyciele.Ile(); ++t) {
        const QString nazwisko = Cp1250NaQString(p.M().Nauczyciele[t].Nazwisko);
        EXPECT_TRUE(tekst.contains(nazwisko)) << t << " " << nazwisko.toStdString() << "\n"
                                              << tekst.left(3000).toStdString();
    }
}

// Pictures of the companion windows on the sample plan under Xvfb, kept in
// the build folder for a person to look at.
TEST(Zrzut, TheCompanionWindowsOnTheSamplePlan)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "taken under Xvfb only";
    TPlanista p;
    p.OtworzPrzyklad();
    const auto [g, q] = p.ZajeteOczko();
    p.Kursor(g, q);
    for (Qt::Key k : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_7, Qt::Key_8})
        QTest::keyClick(SiatkaEdytora(p.E()), k);
    TOknaTowarzyszace& t = p.T();
    const QString folder = QStringLiteral(TABULON_ZRZUTY);
    QDir().mkpath(folder);
    zdarzenia::Dokoncz();
    const std::pair<QWidget*, const char*> okna[] = {
        {t.WolneSale.get(), "wolnesale"},
        {t.DyspOddz.get(), "mikroplan-grupy"},
        {t.DyspNaucz.get(), "mikroplan-nauczyciela"},
        {t.DyspSala.get(), "mikroplan-sali"},
        {t.Lupa.get(), "lupa"},
        {t.PlanNaucz.get(), "plan-nauczycieli"},
        {t.PlanSal.get(), "plan-sal"},
    };
    for (const auto& [w, nazwa] : okna) {
        zdarzenia::Narysowane(w);
        const QImage obraz = w->grab().toImage();
        ASSERT_FALSE(obraz.isNull()) << nazwa;
        EXPECT_TRUE(obraz.save(folder + QStringLiteral("/") + QString::fromLatin1(nazwa) + QStringLiteral(".png")));
    }
    NaModalnym([&](QWidget* w) {
        zdarzenia::Narysowane(w);
        EXPECT_TRUE(w->grab().toImage().save(folder + QStringLiteral("/zaawansowanie.png")));
        w->close();
    });
    t.PokazZaawansowanie(BezOkna());
    p.E().Akcja(QStringLiteral("InfoPanel1"))->trigger();
    p.E().MyszRuszona(g + 1, q + 1);
    zdarzenia::Narysowane(t.InfoPanel.get());
    EXPECT_TRUE(t.InfoPanel->grab().toImage().save(folder + QStringLiteral("/info.png")));
    NaModalnym([&](QWidget* w) {
        zdarzenia::Narysowane(w);
        EXPECT_TRUE(w->grab().toImage().save(folder + QStringLiteral("/retusz.png")));
        w->close();
    });
    p.E().Retuszuj();
}

namespace {

// A companion window that counts how often the editor shows it.
struct TLicznikPokazan : IOknoPomocnicze {
    int Pokazan = 0;
    void Pokaz(const TKursorPomocniczych&) override { ++Pokazan; }
    void Zamknij() override {}
};

// Registers a window of each kind with the editor and puts its button down.
template <class TOkno>
void PodepnijWszystkie(Tffplan& e, std::array<TOkno, kOkienPomocniczych>& okna)
{
    for (int r = 1; r <= kOkienPomocniczych; ++r) {
        e.UstawOknoPomocnicze(static_cast<TRodzajPomocniczego>(r), &okna[static_cast<std::size_t>(r - 1)]);
        PrzyciskPomocniczego(e, static_cast<std::size_t>(r - 1))->setChecked(true);
    }
}

// The first shown slot at which group `g` has nothing placed; -1 for none.
int WolnyMoment(TPlanista& p, int g)
{
    for (int y = 0; y < p.M().Dni.WidoczneMomenty; ++y)
        if (p.M().Oddzialy[g].Przedmioty.IleWpisow(p.M().Dni.NaBezwzgledny(y)) == 0)
            return y;
    return -1;
}

}  // namespace

// One keystroke, click or undo step of the editor refreshes each open
// companion window once, whatever the command asked for on the way (a moved
// cursor, a change of the plan, the editor rebuilt for a snapshot); a
// companion that moved the editor's cursor itself is left alone.
TEST(Towarzysze, EachStepOfTheEditorRefreshesEveryOpenCompanionOnce)
{
    TPlanista p;
    p.OtworzPrzyklad();
    Tffplan& e = p.E();
    // the engine takes the best variant itself: no list to choose from
    e.UstawAuto(true);
    p.sesja.Cofanie.Inicjuj(1, 5, p.Folder.path().toStdString(), "", "pln", true, p.okna->Pllosa.get());
    std::array<TLicznikPokazan, kOkienPomocniczych> liczniki;
    PodepnijWszystkie(e, liczniki);
    // named plainly: clang 14 cannot capture a structured binding in a lambda
    const std::pair<int, int> oczko = p.ZajeteOczko();
    const int g = oczko.first, q = oczko.second;
    const int wolne = WolnyMoment(p, g);
    ASSERT_GE(wolne, 0);
    Celledi::TCellEdi& siatka = *SiatkaEdytora(e);
    // an undo or redo that brings a snapshot back
    auto Krok = [&](const QString& akcja) {
        const int przed = p.sesja.Cofanie.Pozycja();
        e.Akcja(akcja)->trigger();
        EXPECT_NE(p.sesja.Cofanie.Pozycja(), przed);
    };

    struct TKrok {
        const char* opis;
        std::pair<int, int> kursor;  // where the cursor stands before it
        std::function<void()> zrob;
        int wywolujacy = -1;  // the companion that moved the cursor
    };
    const TKrok kroki[] = {
        {"arrow key", {g, q}, [&] { QTest::keyClick(&siatka, Qt::Key_Down); }},
        {"ban key", {g, wolne}, [&] { QTest::keyClick(&siatka, Qt::Key_Z); }},
        {"insert key", {g, wolne}, [&] { QTest::keyClick(&siatka, Qt::Key_Insert); }},
        {"delete key", {g, q}, [&] { QTest::keyClick(&siatka, Qt::Key_Delete); }},
        {"a click on the cursor cell",
         {g, wolne},
         [&] {
             const QRect r = siatka.CellRectQ(g + 2, wolne + 2);
             QTest::mouseClick(siatka.viewport(), Qt::LeftButton, {}, r.center());
         }},
        {"a key with no command", {g, q}, [&] { QTest::keyClick(&siatka, Qt::Key_Q); }},
        // the shortcut's action (a key click with Alt is two key presses, each
        // of which the companions follow)
        {"undo", {g, q}, [&] { Krok(QStringLiteral("Cofnij1")); }},
        {"redo", {g, q}, [&] { Krok(QStringLiteral("Przywroc1")); }},
        {"a micro-plan moves the cursor",
         {g, wolne},
         [&] {
             p.T().Tow.Skok({TRodzajPomocniczego::MikroplanGrupy, g, p.M().Dni.NaBezwzgledny(q)});
         },
         NumerPomocniczego(TRodzajPomocniczego::MikroplanGrupy)},
    };
    for (const TKrok& k : kroki) {
        SCOPED_TRACE(k.opis);
        p.Kursor(k.kursor.first, k.kursor.second);
        for (auto& l : liczniki)
            l.Pokazan = 0;
        k.zrob();
        for (int r = 1; r <= kOkienPomocniczych; ++r)
            EXPECT_EQ(liczniki[static_cast<std::size_t>(r - 1)].Pokazan, r == k.wywolujacy ? 0 : 1) << "kind " << r;
    }
    for (int r = 1; r <= kOkienPomocniczych; ++r)
        e.UstawOknoPomocnicze(static_cast<TRodzajPomocniczego>(r), nullptr);
}

namespace {

// A companion window that keeps the cursor it was last shown for.
struct TOstatniKursor : IOknoPomocnicze {
    std::optional<TKursorPomocniczych> Kursor;
    void Pokaz(const TKursorPomocniczych& k) override { Kursor = k; }
    void Zamknij() override {}
};

bool Rowne(const TKursorPomocniczych& a, const TKursorPomocniczych& b)
{
    return a.Grupa == b.Grupa && a.Moment == b.Moment && a.Nauczyciel == b.Nauczyciel && a.Sala == b.Sala;
}

}  // namespace

// Each kind by its own rule: every open companion is shown for the cursor
// cell, but the sheets show the week's start for a cell without a teacher
// (room); the micro-plans, the finishing tool and the sheets are left alone
// after a move of the cursor of their own, the others not; the finishing
// tool's button keeps the "Auto" box disabled while it is down.
TEST(Towarzysze, EachKindIsShownByItsOwnRule)
{
    using R = TRodzajPomocniczego;
    TPlanista p;
    p.OtworzPrzyklad();
    Tffplan& e = p.E();
    std::array<TOstatniKursor, kOkienPomocniczych> okna;
    PodepnijWszystkie(e, okna);
    const std::pair<int, int> oczko = p.ZajeteOczko();
    const int g = oczko.first, q = oczko.second;
    const int wolne = WolnyMoment(p, g);
    ASSERT_GE(wolne, 0);
    auto okno = [&](R r) -> TOstatniKursor& { return okna[static_cast<std::size_t>(NumerPomocniczego(r) - 1)]; };
    // the sheets: with the cell's teacher (room), or at the week's start
    auto sprawdz = [&](int y) -> std::pair<int, int> {
        for (auto& o : okna)
            o.Kursor.reset();
        p.Kursor(g, y);
        const int t = e.NauczycielKursora(), sala = e.SalaKursora();
        const TKursorPomocniczych k{.Grupa = g, .Moment = p.M().Dni.NaBezwzgledny(y), .Nauczyciel = t, .Sala = sala};
        const TKursorPomocniczych poczatek{.Grupa = g, .Moment = 0, .Nauczyciel = 0, .Sala = 0};
        for (int r = 1; r <= kOkienPomocniczych; ++r) {
            SCOPED_TRACE(r);
            TKursorPomocniczych oczekiwany = k;
            if (r == NumerPomocniczego(R::PlanNauczycieli) && !(t >= 0 && t < p.M().Nauczyciele.Ile()))
                oczekiwany = poczatek;
            if (r == NumerPomocniczego(R::PlanSal) && sala == kBrakIndeksu)
                oczekiwany = poczatek;
            const auto& pokazany = okna[static_cast<std::size_t>(r - 1)].Kursor;
            EXPECT_TRUE(pokazany && Rowne(*pokazany, oczekiwany));
        }
        return std::pair{t, sala};
    };
    {
        SCOPED_TRACE("a busy cell: the teacher's sheet at the cell");
        const int t = sprawdz(q).first;
        EXPECT_TRUE(t >= 0 && t < p.M().Nauczyciele.Ile());
    }
    {
        SCOPED_TRACE("an empty cell: both sheets at the week's start");
        EXPECT_EQ(sprawdz(wolne), std::make_pair(int{kBrakIndeksu}, int{kBrakIndeksu}));
    }
    EXPECT_FALSE(AutoEdytora(e)->isEnabled());

    // a companion's own move of the cursor
    const std::pair<R, bool> pomijane[] = {
        {R::WolneSale, false},
        {R::MikroplanGrupy, true},
        {R::MikroplanNauczyciela, true},
        {R::MikroplanSali, true},
        {R::Oczko, false},
        {R::Dogrywka, true},
        {R::PlanNauczycieli, true},
        {R::PlanSal, true},
        {R::PrzydzialGrupy, false},
        {R::PrzydzialNauczyciela, false},
    };
    bool naWolnym = true;  // the cursor stands on the empty cell
    for (const auto& [r, pominiety] : pomijane) {
        SCOPED_TRACE(NumerPomocniczego(r));
        for (auto& o : okna)
            o.Kursor.reset();
        // each jump goes to the other cell, so the cursor moves
        naWolnym = !naWolnym;
        e.UstawKursorZPomocniczego({r, g, p.M().Dni.NaBezwzgledny(naWolnym ? wolne : q)});
        EXPECT_EQ(okno(r).Kursor.has_value(), !pominiety);
        EXPECT_TRUE(okno(r == R::WolneSale ? R::Oczko : R::WolneSale).Kursor.has_value());
        EXPECT_EQ(e.OknoWywolujace(), -1);
    }

    // the finishing tool's button up: the box comes back
    PrzyciskPomocniczego(e, IndeksPomocniczego(R::Dogrywka))->setChecked(false);
    e.OdswiezOknaPomocnicze();
    EXPECT_TRUE(AutoEdytora(e)->isEnabled());
    for (int r = 1; r <= kOkienPomocniczych; ++r)
        e.UstawOknoPomocnicze(static_cast<R>(r), nullptr);
}
