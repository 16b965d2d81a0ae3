// The plan editor driven as a user drives it: keys and clicks sent through
// the X server reach whatever window the window manager made active, and
// after each step the test reads the manager's active window. The companion
// keys leave the editor active, the editor takes the keys again after the
// variant list closes by any way, and Alt then Esc leaves the menus, not the
// editor. Run by the planner_klawisze_openbox test under Xvfb with openbox;
// skipped elsewhere.

#ifdef TABULON_UZYTKOWNIK_X

#include "tests/planner/pomocnicze.h"
#include "tests/support/stos.h"
#include "tests/support/uzytkownik_x.h"

#include "controls/celledi.h"
#include "engine/listawariantow.h"
#include "planner/flistab.h"
#include "planner/flistac.h"
#include "planner/oknaplanisty.h"
#include "planner/ufplan.h"
#include "planner/ufplan_pomocnicze.h"

#include <QMenuBar>
#include <QTest>
#include <QToolButton>

using namespace stos;

namespace {

// Long enough for a machine busy with other tests.
constexpr int kCzekaj = 15000;

// The planner over the sample plan: the main window and the editor shown,
// the editor active, its companion windows all closed.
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
        const QString plan = Folder.path() + QStringLiteral("/przyklad.pln");
        EXPECT_TRUE(QFile::copy(PlikPrzykladu(), plan));
        EXPECT_TRUE(okna->Pllosa->CzytajPlan(plan, 2, false));
        okna->Menu->show();
        EXPECT_TRUE(Wypisane(okna->Menu.get()));
        okna->Menu->MenuPlanClick();
        Tffplan& e = E();
        for (QToolButton* b : e.Pomocnicze)
            b->setChecked(false);
        e.OdswiezOknaPomocnicze();
        EXPECT_TRUE(Wypisane(&e));
        e.raise();
        e.activateWindow();
        EXPECT_TRUE(Aktywne(&e)) << "the editor did not come up active";
    }
    ~TPlanista()
    {
        ZatrzymajObserwatory();
        sesja.Model.Prog.Zmieniony = false;
        okna.reset();
    }
    Tffplan& E() { return *okna->Edytor; }

    // The window manager makes `okno` the active window, within the time.
    static bool Aktywne(const QWidget* okno)
    {
        const WId id = okno->winId();
        return QTest::qWaitFor([id] { return uzytkownik::AktywneOkno() == id; }, kCzekaj);
    }
};

// The window the manager holds active, named for a failure message.
std::string NazwaAktywnego()
{
    const unsigned long id = uzytkownik::AktywneOkno();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->testAttribute(Qt::WA_WState_Created) && w->winId() == id)
            return (w->objectName() + QStringLiteral(" \"") + w->windowTitle() + QLatin1Char('"')).toStdString();
    return id == 0 ? std::string("none") : QString::number(id, 16).toStdString();
}

// The centre of a grid cell (grid coordinates) on the screen.
QPoint NaEkranie(TCellEdi& g, int x, int y) { return g.viewport()->mapToGlobal(g.CellRectQ(x, y).center()); }

// An empty cell of the editor where the variant list offers a choosable
// variant with at least three rooms to choose from, the third allowed
// (data coordinates); (-1, -1) when the plan has none.
QPoint KomorkaZWyborem(TSesja& s)
{
    TModel& m = s.Model;
    for (int k = 0; k < m.Dni.WidoczneMomenty; ++k)
        for (int g = 0; g < m.Oddzialy.Ile(); ++g) {
            const int moment = m.Dni.NaBezwzgledny(k);
            if (m.Oddzialy[g].Przedmioty.IleWpisow(moment) != 0)
                continue;
            // the variants as the editor's Insert finds them, best first
            TListaWariantow& lista = s.Lista;
            lista.Zeruj(false, false);
            s.Plan.GenerujWarianty(moment, g, kPozycjaPoOstatnim);
            lista.SortujWarianty(6, true);
            const bool jest = lista.Ile() > 0 && lista[0].Kompletny && lista[0].Ocena >= 0 &&
                              lista[0].Sale.size() >= 3 && lista[0].Sale[0].Ocena >= 0 && lista[0].Sale[2].Ocena >= 0;
            lista.Zeruj(false, false);
            if (jest)
                return {g + 1, k + 1};
        }
    return {-1, -1};
}

}  // namespace

// 1, 2, 3 and 8 typed in the editor open the free rooms, the group's and the
// teacher's micro-plans and the rooms' sheet; the editor stays the active
// window, so each next key is the editor's.
TEST(KlawiszeUzytkownika, TheCompanionKeysLeaveTheEditorActive)
{
    if (!NaXcbZMenedzerem() || !uzytkownik::Dostepny())
        GTEST_SKIP() << "needs an X server with a window manager and XTest";
    TPlanista p;
    Tffplan& e = p.E();
    e.CellEdi1->UstawKursor(1, 1);
    const std::vector<std::pair<const char*, TRodzajPomocniczego>> klawisze{
        {"1", TRodzajPomocniczego::WolneSale},
        {"2", TRodzajPomocniczego::MikroplanGrupy},
        {"3", TRodzajPomocniczego::MikroplanNauczyciela},
        {"8", TRodzajPomocniczego::PlanSal},
    };
    for (const auto& [klawisz, rodzaj] : klawisze) {
        SCOPED_TRACE(klawisz);
        QToolButton* b = e.Pomocnicze[IndeksPomocniczego(rodzaj)];
        uzytkownik::Klawisz(klawisz);
        EXPECT_TRUE(QTest::qWaitFor([b] { return b->isChecked(); }, kCzekaj)) << "the key did not reach the editor";
        EXPECT_TRUE(TPlanista::Aktywne(&e)) << "active: " << NazwaAktywnego();
    }
    int widoczne = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &e && w != p.okna->Menu.get() && w->isVisible() && w->isWindow() &&
            !qobject_cast<QMenu*>(w) && Wypisane(w))
            ++widoczne;
    EXPECT_GE(widoczne, 4);
    EXPECT_TRUE(TPlanista::Aktywne(&e)) << "active: " << NazwaAktywnego();
    EXPECT_TRUE(e.CellEdi1->hasFocus());
    Zrzut("reczne_cztery_towarzysze");
}

// Insert on an empty cell with "Auto" off: the variant list and the room
// list open; a lower room is clicked, then the lists close by Enter, by a
// second click on that room or by Esc. Each time, again and again, the
// editor is the active window afterwards and the next arrow key moves its
// cursor.
TEST(KlawiszeUzytkownika, TheEditorIsActiveAfterTheVariantListCloses)
{
    if (!NaXcbZMenedzerem() || !uzytkownik::Dostepny())
        GTEST_SKIP() << "needs an X server with a window manager and XTest";
    TPlanista p;
    Tffplan& e = p.E();
    TModel& m = p.sesja.Model;
    e.UstawAuto(false);
    m.Opcje.PrzelacznikiPlanowania[2] = 1;  // a room after the subject: the room list too
    const QPoint komorka = KomorkaZWyborem(p.sesja);
    ASSERT_GE(komorka.x(), 1) << "the sample plan has no cell to choose rooms for";
    const int grupa = komorka.x() - 1;
    const int moment = m.Dni.NaBezwzgledny(komorka.y() - 1);
    auto wpisow = [&] { return m.Oddzialy[grupa].Przedmioty.IleWpisow(moment); };

    enum class Zamkniecie { Enter, DrugiKlik, Esc };
    int krok = 0;
    for (const Zamkniecie z : {Zamkniecie::Enter, Zamkniecie::DrugiKlik, Zamkniecie::Esc})
        for (int proba = 0; proba < 5; ++proba, ++krok) {
            SCOPED_TRACE(testing::Message() << (z == Zamkniecie::Enter       ? "Enter"
                                                : z == Zamkniecie::DrugiKlik ? "second click"
                                                                             : "Esc")
                                            << ", try " << proba + 1);
            e.CellEdi1->UstawKursor(komorka.x(), komorka.y());
            e.CellEdi1->UstawSelection({komorka.x() + 1, komorka.y() + 1, komorka.x() + 1, komorka.y() + 1});
            ASSERT_TRUE(TPlanista::Aktywne(&e)) << "active: " << NazwaAktywnego();
            bool zamknieta = false;
            int wybrana = -1;
            NaModalnym([&](QWidget* w) {
                ASSERT_EQ(w, fflistab);
                ASSERT_TRUE(QTest::qWaitFor([] { return fflistac && fflistac->isVisible(); }, kCzekaj));
                ASSERT_TRUE(Wypisane(fflistac));
                TCellEdi& sale = *fflistac->CellEdi1;
                ASSERT_GE(sale.Ily(), 3);
                const QPoint trzecia = NaEkranie(sale, 1, 3);
                uzytkownik::Klik(trzecia);
                EXPECT_TRUE(QTest::qWaitFor([&] { return sale.Kury() == 2; }, kCzekaj)) << "the click missed the room";
                wybrana = sale.Kury();
                if (krok == 0)
                    Zrzut("reczne_sala_wybrana");
                switch (z) {
                case Zamkniecie::Enter:
                    uzytkownik::Klawisz("Return");
                    break;
                case Zamkniecie::DrugiKlik:
                    uzytkownik::Klik(trzecia);
                    break;
                case Zamkniecie::Esc:
                    uzytkownik::Klawisz("Escape");
                    break;
                }
                zamknieta = QTest::qWaitFor([w] { return !w->isVisible(); }, kCzekaj);
                if (!zamknieta)
                    fflistab->Anuluj();
            });
            uzytkownik::Klawisz("Insert");
            ASSERT_TRUE(QTest::qWaitFor([&] { return zamknieta || HasFatalFailure(); }, 2 * kCzekaj))
                << "the lists did not close";
            ZatrzymajObserwatory();
            EXPECT_EQ(wybrana, 2);
            EXPECT_EQ(wpisow(), z == Zamkniecie::Esc ? 0 : 1);
            EXPECT_TRUE(TPlanista::Aktywne(&e)) << "active: " << NazwaAktywnego();
            if (krok == 0)
                Zrzut("reczne_po_enter");
            const int y = e.CellEdi1->Kury();
            uzytkownik::Klawisz("Down");
            EXPECT_TRUE(QTest::qWaitFor([&] { return e.CellEdi1->Kury() == y + 1; }, kCzekaj))
                << "the arrow key missed the editor; active: " << NazwaAktywnego();
            if (wpisow() > 0) {
                // the lesson goes again, by the editor's own Delete
                e.CellEdi1->UstawKursor(komorka.x(), komorka.y());
                e.CellEdi1->UstawSelection({komorka.x() + 1, komorka.y() + 1, komorka.x() + 1, komorka.y() + 1});
                uzytkownik::Klawisz("Delete");
                EXPECT_TRUE(QTest::qWaitFor([&] { return wpisow() == 0; }, kCzekaj));
            }
            if (HasFailure())
                return;
        }
}

// Alt in the editor puts the keyboard in its menu bar; Esc then leaves the
// menus and the editor stays open. Esc with the grid focused still closes it.
TEST(KlawiszeUzytkownika, AltThenEscLeavesTheMenusAndNotTheEditor)
{
    if (!NaXcbZMenedzerem() || !uzytkownik::Dostepny())
        GTEST_SKIP() << "needs an X server with a window manager and XTest";
    TPlanista p;
    Tffplan& e = p.E();
    QMenuBar* pasek = e.menuBar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.CellEdi1->hasFocus(); }, kCzekaj));
    uzytkownik::Klawisz("Alt_L");
    ASSERT_TRUE(QTest::qWaitFor([&] { return pasek->hasFocus(); }, kCzekaj)) << "Alt did not reach the menu bar";
    uzytkownik::Klawisz("Escape");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pasek->hasFocus() || !e.isVisible(); }, kCzekaj));
    EXPECT_TRUE(e.isVisible()) << "Esc after Alt closed the editor";
    EXPECT_TRUE(QTest::qWaitFor([&] { return e.CellEdi1->hasFocus(); }, kCzekaj));
    EXPECT_TRUE(TPlanista::Aktywne(&e)) << "active: " << NazwaAktywnego();

    uzytkownik::Klawisz("Escape");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !e.isVisible(); }, kCzekaj)) << "Esc on the grid left the editor open";
}

#endif
