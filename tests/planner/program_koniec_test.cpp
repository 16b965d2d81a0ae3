// End to end: the sample faculty's records entered through the model's own
// lists, its curriculum, blocks and assignment typed into the curriculum
// windows of the planner (the pick list answered as a user would), placed
// through the batch dialog and saved, equals the same faculty imported from
// CSV, given the same blocks, room and day in the core, and placed by
// plntool: the same lessons in the same slots and rooms.
#include "controls/celledi.h"
#include "dataentry/csvimport.h"
#include "dataentry/proguniwer.h"
#include "dataentry/przydzial.h"
#include "dataentry/ui/fprog.h"
#include "dataentry/ui/fprzydz.h"
#include "dataentry/ui/fspos.h"
#include "gui/flistaa.h"
#include "gui/sesja.h"
#include "plan/plik.h"
#include "plan/zapis/zapisplanu.h"
#include "planner/menu.h"
#include "planner/okna_program.h"
#include "planner/oknaplanisty.h"
#include "planner/pllosa.h"
#include "planner/ufplan.h"
#include "tests/planner/pomocnicze.h"
#include "tests/support/instytucja.h"
#include "tests/tools/zrzut.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#ifdef PLNTOOL

namespace {

using Celledi::TCellEdi;

// What the user gives beyond the CSV files: blocks of 2 at the front of a
// few cells, a room and a start day.
struct TDodatki {
    std::vector<std::pair<int, int>> Bloki;  // (group, subject)
    int GrupaSali = -1, PrzedmiotSali = -1, Sala = 0;
    int GrupaTerminu = -1, PrzedmiotTerminu = -1, Dzien = 1;
};

TDodatki WybierzDodatki(const TModel& m)
{
    TDodatki d;
    for (int s = 0; s < m.Przedmioty.Ile() && d.Bloki.size() < 4; ++s)
        for (int g = 0; g < m.Oddzialy.Ile(); ++g)
            if (m.Prog.Godziny(m, g, s) >= 3 && !m.Prog.IleRazem(m, g, s)) {
                d.Bloki.emplace_back(g, s);
                break;
            }
    for (int s = m.Przedmioty.Ile() - 1; s >= 0 && d.GrupaSali < 0; --s)
        for (int g = 0; g < m.Oddzialy.Ile() && d.GrupaSali < 0; ++g)
            if (m.Prog.Godziny(m, g, s) > 0 && !m.Prog.IleRazem(m, g, s))
                d.GrupaSali = g, d.PrzedmiotSali = s;
    d.GrupaTerminu = d.GrupaSali;
    d.PrzedmiotTerminu = d.PrzedmiotSali;
    return d;
}

void DodajWRdzeniu(TModel& m, const TDodatki& d)
{
    for (auto [g, s] : d.Bloki)
        m.Prog.UstawBlok(m, g, s, 0, 2);
    m.Prog.UstawSale(m, d.GrupaSali, d.PrzedmiotSali, d.Sala);
    const TTermin t = ZPoczatkiem(Termin(m, d.GrupaTerminu, d.PrzedmiotTerminu), d.Dzien);
    m.Prog.UstawTermin(m, d.GrupaTerminu, d.PrzedmiotTerminu, t.Od, t.Do);
}

// The records of the record tables, added one by one as the tables add them.
void WpiszRekordy(TModel& m, const TModel& w)
{
    m.Dni = w.Dni;
    for (int i = 0; i < w.Nauczyciele.Ile(); ++i) {
        m.Nauczyciele.Dodaj(m, i);
        TNaucz& n = m.Nauczyciele[i];
        n.Nazwisko = w.Nauczyciele[i].Nazwisko;
        n.Imie = w.Nauczyciele[i].Imie;
        n.LimitOkienek = w.Nauczyciele[i].LimitOkienek;
    }
    for (int i = 0; i < w.Oddzialy.Ile(); ++i) {
        m.Oddzialy.Dodaj(m, i);
        m.Oddzialy[i].Nazwa = w.Oddzialy[i].Nazwa;
        m.Oddzialy[i].Liczebnosc = w.Oddzialy[i].Liczebnosc;
    }
    for (int i = 0; i < w.Sale.Ile(); ++i) {
        m.Sale.Dodaj(m, i);
        m.Sale[i].Nazwa = w.Sale[i].Nazwa;
        m.Sale[i].Pojemnosc = w.Sale[i].Pojemnosc;
    }
    for (int i = 0; i < w.Przedmioty.Ile(); ++i) {
        m.Przedmioty.Dodaj(m, i);
        m.Przedmioty[i].Nazwa = w.Przedmioty[i].Nazwa;
    }
    for (int i = 0; i < w.Przedmioty.Ile(); ++i) {
        m.Przedmioty[i].Partner = w.Przedmioty[i].Partner;
        m.Przedmioty[i].Zespoly = w.Przedmioty[i].Zespoly;
    }
}

// Answers the next pick list with the row of `id`.
void WybierzZListy(int id)
{
    NaModalnym([id](QWidget* w) {
        auto* l = qobject_cast<Tfflistaa*>(w);
        ASSERT_NE(l, nullptr);
        for (int y = 0; y < l->Lista().Widocznych(); ++y)
            if (l->Lista().IdWiersza(y) == id) {
                l->CellEdi1->UstawKursor(0, y);
                QTest::keyClick(l->CellEdi1, Qt::Key_Return);
                return;
            }
        ADD_FAILURE() << "no row for " << id;
        l->reject();
    });
}

void Wpisz(TCellEdi& g, int x, int y, int liczba)
{
    g.UstawKursor(x, y);
    QTest::keyClick(&g, Qt::Key_Delete);
    for (QChar c : QString::number(liczba))
        QTest::keyClick(&g, c.toLatin1());
}

QStringList Dane(const QString& plik)
{
    auto m = std::make_unique<TModel>();
    TStanOkien okna;
    EXPECT_TRUE(CzytajPlan(*m, okna, plik)) << plik.toStdString();
    QStringList wynik;
    for (const QString& l : QString::fromStdString(ZrzutPlanu(*m, okna)).split(QLatin1Char('\n')))
        if (!l.startsWith(QStringLiteral("okno.")))
            wynik << l;
    return wynik;
}

bool Narzedzie(const QStringList& argumenty)
{
    QProcess p;
    p.start(QStringLiteral(PLNTOOL), argumenty);
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}  // namespace

TEST(ProgramOdRecznie, TheTypedFacultyPlacedByTheBatchDialogEqualsTheImportedOnePlacedByTheTool)
{
    QTemporaryDir folder;
    const QString f = folder.path() + QLatin1Char('/');
    const QString csv = QStringLiteral(TABULON_TEST_DATA "/csv");

    // the faculty as the CSV files give it
    TModel wzor;
    ASSERT_TRUE(ImportujFolderCsv(csv, wzor).Udany());
    const TDodatki dodatki = WybierzDodatki(wzor);
    ASSERT_EQ(dodatki.Bloki.size(), 4u);
    ASSERT_GE(dodatki.GrupaSali, 0);

    TSesja sesja;
    WyczyscRejestrBledow();
    sesja.Model.Prog.Parametry.UstawFoldery(f, f, f);
    {
        TOknaPlanisty okna(sesja);
        okna.Menu->show();
        TModel& m = sesja.Model;
        WpiszRekordy(m, wzor);

        // the weekly hours, typed
        okna.Menu->MenuProgClick();
        Tffprog& prog = *okna.Program->Prog;
        ASSERT_TRUE(prog.isVisible());
        for (int s = 0; s < m.Przedmioty.Ile(); ++s)
            for (int g = 0; g < m.Oddzialy.Ile(); ++g) {
                const int h = wzor.Prog.Godziny(wzor, g, s);
                if (m.Prog.Godziny(m, g, s) != h)
                    Wpisz(*prog.CellEdi1, g, s, h);
            }
        prog.close();

        // the blocks, clicked at the front of the cells
        okna.Menu->MenuSposrealClick();
        Tffspos& spos = *okna.Program->Spos;
        ASSERT_TRUE(spos.isVisible());
        for (auto [g, s] : dodatki.Bloki) {
            spos.CellEdi1->UstawKursor(g, s);
            const QRect r = spos.CellEdi1->CellRectQ(g + 1, s + 1);
            spos.CellEdi1->PokazKomorke(g + 1, s + 1);
            QTest::mouseClick(spos.CellEdi1->viewport(), Qt::LeftButton, {},
                              spos.CellEdi1->CellRectQ(g + 1, s + 1).topLeft() + QPoint(2, r.height() / 2));
        }
        spos.close();

        // the teachers, a room and a start day, through the pick lists
        okna.Menu->MenuPrzydzClick();
        Tffprzydz& przydz = *okna.Program->Przydz;
        ASSERT_TRUE(przydz.isVisible());
        TCellEdi& g = *przydz.CellEdi1;
        int wybranych = 0;
        for (int s = 0; s < m.Przedmioty.Ile(); ++s)
            for (int x = 0; x < m.Oddzialy.Ile(); ++x) {
                const int n = wzor.Prog.Nauczyciel(wzor, x, s);
                if (m.Prog.Godziny(m, x, s) == 0 || m.Prog.Nauczyciel(m, x, s) == n)
                    continue;
                g.UstawKursor(x, s);
                if (wybranych > 0 && n == przydz.ostatniNauczyciel) {
                    QTest::keyClick(&g, Qt::Key_Plus);
                    continue;
                }
                WybierzZListy(n);
                QTest::keyClick(&g, Qt::Key_Return);
                ++wybranych;
            }
        EXPECT_GT(wybranych, 5);
        przydz.UstawElement(Tffprzydz::kSale);
        g.UstawKursor(dodatki.GrupaSali, dodatki.PrzedmiotSali);
        WybierzZListy(dodatki.Sala);
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {},
                          g.CellRectQ(dodatki.GrupaSali + 1, dodatki.PrzedmiotSali + 1).center());
        przydz.UstawElement(Tffprzydz::kPoczatki);
        WybierzZListy(dodatki.Dzien);
        QTest::keyClick(&g, Qt::Key_Return);
        przydz.close();
        EXPECT_TRUE(ZarejestrowaneBledy().empty());
        ASSERT_TRUE(m.Prog.Nauczyciel(m, dodatki.GrupaSali, dodatki.PrzedmiotSali) < m.Nauczyciele.Ile());

        // the same institution as the import with the same additions
        TModel oczekiwany;
        ASSERT_TRUE(ImportujFolderCsv(csv, oczekiwany).Udany());
        DodajWRdzeniu(oczekiwany, dodatki);
        for (int s = 0; s < m.Przedmioty.Ile(); ++s)
            ASSERT_TRUE(m.Przedmioty[s].Program == oczekiwany.Przedmioty[s].Program) << "subject " << s;
        TStanOkien stan;
        ASSERT_TRUE(ZapiszPlan(oczekiwany, stan, f + QStringLiteral("import.pln")));

        // placed through the batch dialog with everything in the batch
        okna.Menu->MenuPlanClick();
        Tffplan& e = *okna.Edytor;
        ASSERT_TRUE(e.isVisible());
        e.UstawAuto(true);
        NaModalnym([](QWidget* w) {
            w->findChild<QToolButton*>(QStringLiteral("SpeedButton1"))->click();
            w->findChild<QPushButton*>(QStringLiteral("Button6"))->click();
        });
        e.PrzygotujWsadIWpisz();
        ASSERT_GT(m.Prog.SumaZajetych(m, false), 0);
        ASSERT_TRUE(okna.Pllosa->ZapiszPlan(f + QStringLiteral("planista.pln"), false));
        sesja.Model.Prog.Zmieniony = false;
    }
    ASSERT_TRUE(Narzedzie({QStringLiteral("place"), f + QStringLiteral("import.pln"), f + QStringLiteral("tool.pln")}));
    const QStringList narzedzie = Dane(f + QStringLiteral("tool.pln"));
    const QStringList planista = Dane(f + QStringLiteral("planista.pln"));
    ASSERT_GT(narzedzie.size(), 100);
    // lessons were placed, some of them in a room
    EXPECT_GT(narzedzie.filter(QRegularExpression(QStringLiteral("przedmioty.* wpisy=[0-9]"))).size(), 50);
    EXPECT_GT(narzedzie.filter(QRegularExpression(QStringLiteral("\\.sale.* wpisy=[0-9]"))).size(), 0);
    EXPECT_EQ(narzedzie.size(), planista.size());
    int roznic = 0;
    for (int i = 0; i < std::min(narzedzie.size(), planista.size()) && roznic < 10; ++i)
        if (narzedzie[i] != planista[i]) {
            ++roznic;
            ADD_FAILURE() << "tool:    " << narzedzie[i].toStdString() << "\nplanner: " << planista[i].toStdString();
        }
}

#endif
