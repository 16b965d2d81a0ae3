// The plan editor driven as a user drives it: keys and clicks sent through
// the X server reach whatever window the window manager made active, and
// after each step the test reads the manager's active window. The companion
// keys leave the editor active, the editor takes the keys again after the
// variant list closes by any way, and Alt then Esc leaves the menus, not the
// editor. Run by the planner_klawisze_openbox test under Xvfb with openbox;
// skipped elsewhere.

#ifdef TABULON_UZYTKOWNIK_X

#include "controls/celledi.h"
#include "dataentry/ui/fmprzydz.h"
#include "engine/listawariantow.h"
#include "engine/ui/fkonc.h"
#include "planner/flistab.h"
#include "planner/flistac.h"
#include "planner/okna_program.h"
#include "planner/okna_silnika.h"
#include "planner/oknaplanisty.h"
#include "planner/oknatowarzyszace.h"
#include "planner/ufplan.h"
#include "planner/ufplan_pomocnicze.h"
#include "publish/ui/flupa.h"
#include "tests/planner/pomocnicze.h"
#include "tests/planner/widzety_edytora.h"
#include "tests/support/czas.h"
#include "tests/support/stos.h"
#include "tests/support/uzytkownik_x.h"
#include "tests/support/zdarzenia.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <vector>

using namespace Celledi;
using namespace stos;

namespace {

// Long enough for a starved machine (`razy` as long for what takes
// longer); cut to the program's time.
int Czekaj(int razy = 1) { return czas::Najwyzej(razy * 60000); }

// The planner over the sample plan: the main window and the editor shown,
// the editor active, its companion windows all closed.
struct TPlanista : TPlanistaPrzykladu {
    TPlanista()
    {
        okna->Menu->show();
        EXPECT_TRUE(Wypisane(okna->Menu.get()));
        Tffplan& e = E();
        for (std::size_t i = 0; i < kOkienPomocniczych; ++i)
            PrzyciskPomocniczego(e, i)->setChecked(false);
        e.OdswiezOknaPomocnicze();
        EXPECT_TRUE(Wypisane(&e));
        e.raise();
        e.activateWindow();
        EXPECT_TRUE(Aktywne(&e)) << "the editor did not come up active";
    }
    Tffplan& E() { return *okna->Edytor; }

    // The window manager makes `okno` the active window, within the time,
    // once it has handled what came before (a window it maps may take the
    // activation a moment later).
    static bool Aktywne(const QWidget* okno)
    {
        const WId id = okno->winId();
        return uzytkownik::MenedzerNadazyl(Czekaj()) &&
               QTest::qWaitFor([id] { return uzytkownik::AktywneOkno() == id; }, Czekaj());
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

// The grid of a window.
TCellEdi* SiatkaOkna(QWidget* okno) { return okno->findChild<TCellEdi*>(QStringLiteral("CellEdi1")); }

// The program's windows on the screen.
std::vector<QWidget*> Widoczne()
{
    std::vector<QWidget*> w;
    for (QWidget* o : QApplication::topLevelWidgets())
        if (o->isVisible() && !qobject_cast<QMenu*>(o))
            w.push_back(o);
    return w;
}

// The centre of a grid cell (grid coordinates) on the screen.
QPoint NaEkranie(TCellEdi& g, int x, int y) { return g.viewport()->mapToGlobal(g.CellRectQ(x, y).center()); }

// A cell of the editor where Insert offers a choosable variant with at
// least three rooms to choose from, the first and the third allowed (data
// coordinates); (-1, -1) when there is none. The sample plan is placed
// whole: a placed cell is emptied by the editor's Delete to make one.
QPoint KomorkaZWyborem(TSesja& s, Tffplan& e)
{
    TModel& m = s.Model;
    auto wybor = [&s](int g, int moment) {
        // the variants as Insert finds them, best first
        TListaWariantow& lista = s.Lista;
        lista.Zeruj(false, false);
        s.Plan.GenerujWarianty(moment, g, kPozycjaPoOstatnim);
        lista.SortujWarianty(6, true);
        const bool jest = lista.Ile() > 0 && lista[0].Kompletny && lista[0].Ocena >= 0 && lista[0].Sale.size() >= 3 &&
                          lista[0].Sale[0].Ocena >= 0 && lista[0].Sale[2].Ocena >= 0;
        lista.Zeruj(false, false);
        return jest;
    };
    for (int k = 0; k < m.Dni.WidoczneMomenty; ++k)
        for (int g = 0; g < m.Oddzialy.Ile(); ++g) {
            const int moment = m.Dni.NaBezwzgledny(k);
            if (m.Oddzialy[g].Przedmioty.IleWpisow(moment) != 0) {
                SiatkaEdytora(e)->UstawKursor(g + 1, k + 1);
                SiatkaEdytora(e)->UstawSelection({g + 2, k + 2, g + 2, k + 2});
                e.UsunWpisy();
            }
            if (m.Oddzialy[g].Przedmioty.IleWpisow(moment) == 0 && wybor(g, moment))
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
    SiatkaEdytora(e)->UstawKursor(1, 1);
    const std::vector<std::pair<const char*, TRodzajPomocniczego>> klawisze{
        {"1", TRodzajPomocniczego::WolneSale},
        {"2", TRodzajPomocniczego::MikroplanGrupy},
        {"3", TRodzajPomocniczego::MikroplanNauczyciela},
        {"8", TRodzajPomocniczego::PlanSal},
    };
    for (const auto& [klawisz, rodzaj] : klawisze) {
        SCOPED_TRACE(klawisz);
        QToolButton* b = PrzyciskPomocniczego(e, IndeksPomocniczego(rodzaj));
        const std::vector<QWidget*> przed = Widoczne();
        uzytkownik::Klawisz(klawisz);
        EXPECT_TRUE(QTest::qWaitFor([b] { return b->isChecked(); }, Czekaj())) << "the key did not reach the editor";
        // the window opened is on the screen: the manager has mapped it
        // (and given it the focus, when it does) before the editor is looked at
        QWidget* nowe = nullptr;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                for (QWidget* w : Widoczne())
                    if (std::find(przed.begin(), przed.end(), w) == przed.end())
                        nowe = w;
                return nowe != nullptr;
            },
            Czekaj()))
            << "no window opened";
        if (nowe)
            EXPECT_TRUE(QTest::qWaitForWindowExposed(nowe, Czekaj()) && Wypisane(nowe));
        EXPECT_TRUE(TPlanista::Aktywne(&e)) << "active: " << NazwaAktywnego();
        if (HasFailure())
            return;
    }
    EXPECT_EQ(Widoczne().size(), 2u + klawisze.size());  // the main window, the editor, the four
    EXPECT_TRUE(TPlanista::Aktywne(&e)) << "active: " << NazwaAktywnego();
    EXPECT_TRUE(QTest::qWaitFor([&] { return SiatkaEdytora(e)->hasFocus(); }, Czekaj()));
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
    const QPoint komorka = KomorkaZWyborem(p.sesja, e);
    ASSERT_GE(komorka.x(), 1) << "no cell of the sample plan offers rooms to choose";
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
            SiatkaEdytora(e)->UstawKursor(komorka.x(), komorka.y());
            SiatkaEdytora(e)->UstawSelection({komorka.x() + 1, komorka.y() + 1, komorka.x() + 1, komorka.y() + 1});
            ASSERT_TRUE(TPlanista::Aktywne(&e)) << "active: " << NazwaAktywnego();
            bool zamknieta = false;
            int wybrana = -1;
            NaModalnym([&](QWidget* w) {
                ASSERT_EQ(w, fflistab);
                ASSERT_TRUE(QTest::qWaitFor([] { return fflistac && fflistac->isVisible(); }, Czekaj()));
                ASSERT_TRUE(Wypisane(fflistac));
                ASSERT_TRUE(QTest::qWaitForWindowExposed(fflistac, Czekaj()));
                TCellEdi& sale = *fflistac->CellEdi1;
                ASSERT_GE(sale.Ily(), 3);
                QPoint trzecia;
                // a click that came before the window could take it is lost
                // as a user's is: the user clicks again
                for (int klik = 0; klik < 5 && sale.Kury() != 2; ++klik) {
                    trzecia = NaEkranie(sale, 1, 3);
                    uzytkownik::Klik(trzecia);
                    (void)QTest::qWaitFor([&] { return sale.Kury() == 2; }, Czekaj() / 5);
                }
                EXPECT_EQ(sale.Kury(), 2) << "the clicks missed the room";
                wybrana = sale.Kury();
                if (krok == 0) {
                    sale.viewport()->repaint();
                    Zrzut("reczne_sala_wybrana");
                }
                switch (z) {
                case Zamkniecie::Enter: uzytkownik::Klawisz("Return"); break;
                case Zamkniecie::DrugiKlik: uzytkownik::Klik(trzecia); break;
                case Zamkniecie::Esc: uzytkownik::Klawisz("Escape"); break;
                }
                zamknieta = QTest::qWaitFor([w] { return !w->isVisible(); }, Czekaj());
                if (!zamknieta)
                    fflistab->Anuluj();
            });
            uzytkownik::Klawisz("Insert");
            ASSERT_TRUE(QTest::qWaitFor([&] { return zamknieta || HasFatalFailure(); }, Czekaj(2)))
                << "the lists did not close";
            ZatrzymajObserwatory();
            EXPECT_EQ(wybrana, 2);
            EXPECT_EQ(wpisow(), z == Zamkniecie::Esc ? 0 : 1);
            EXPECT_TRUE(TPlanista::Aktywne(&e)) << "active: " << NazwaAktywnego();
            if (krok == 0) {
                SiatkaEdytora(e)->viewport()->repaint();
                Zrzut("reczne_po_enter");
            }
            const int y = SiatkaEdytora(e)->Kury();
            uzytkownik::Klawisz("Down");
            EXPECT_TRUE(QTest::qWaitFor([&] { return SiatkaEdytora(e)->Kury() == y + 1; }, Czekaj()))
                << "the arrow key missed the editor; active: " << NazwaAktywnego();
            if (wpisow() > 0) {
                // the lesson goes again, by the editor's own Delete
                SiatkaEdytora(e)->UstawKursor(komorka.x(), komorka.y());
                SiatkaEdytora(e)->UstawSelection({komorka.x() + 1, komorka.y() + 1, komorka.x() + 1, komorka.y() + 1});
                uzytkownik::Klawisz("Delete");
                EXPECT_TRUE(QTest::qWaitFor([&] { return wpisow() == 0; }, Czekaj()));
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return SiatkaEdytora(e)->hasFocus(); }, Czekaj()));
    uzytkownik::Klawisz("Alt_L");
    ASSERT_TRUE(QTest::qWaitFor([&] { return pasek->hasFocus(); }, Czekaj())) << "Alt did not reach the menu bar";
    uzytkownik::Klawisz("Escape");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pasek->hasFocus() || !e.isVisible(); }, Czekaj()));
    EXPECT_TRUE(e.isVisible()) << "Esc after Alt closed the editor";
    EXPECT_TRUE(QTest::qWaitFor([&] { return SiatkaEdytora(e)->hasFocus(); }, Czekaj()));
    EXPECT_TRUE(TPlanista::Aktywne(&e)) << "active: " << NazwaAktywnego();

    uzytkownik::Klawisz("Escape");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !e.isVisible(); }, Czekaj())) << "Esc on the grid left the editor open";
}

// Esc typed into the grid of a window beside the editor, the window made
// active by a click on its grid as a user does: the finishing tool and the
// teacher's assignment view close, the cell's entries leave Esc to their
// grid and stay.
TEST(KlawiszeUzytkownika, EscInTheGridOfAWindowBesideTheEditor)
{
    if (!NaXcbZMenedzerem() || !uzytkownik::Dostepny())
        GTEST_SKIP() << "needs an X server with a window manager and XTest";
    TPlanista p;
    struct TPrzypadek {
        const char* nazwa;
        std::function<QWidget*()> otworz;
        bool zamyka;
    };
    const TPrzypadek przypadki[] = {
        {"finishing tool",
         [&]() -> QWidget* {
             p.okna->Silnik->Konc->PokazDlaGrupy(0, 0);
             return p.okna->Silnik->Konc.get();
         },
         true},
        {"teacher's assignment",
         [&]() -> QWidget* {
             p.okna->Program->MprzydzNaucz->Pokaz(0, true, kBrakIndeksu, kBrakIndeksu);
             return p.okna->Program->MprzydzNaucz.get();
         },
         true},
        {"cell's entries",
         [&]() -> QWidget* {
             p.okna->Towarzysze->Lupa->Pokaz({0, 0, 0, 0});
             return p.okna->Towarzysze->Lupa.get();
         },
         false},
    };
    for (const TPrzypadek& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        QWidget* okno = c.otworz();
        ASSERT_TRUE(okno->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(okno, Czekaj()) && Wypisane(okno));
        TCellEdi* g = SiatkaOkna(okno);
        uzytkownik::Klik(NaEkranie(*g, 1, 1));
        EXPECT_TRUE(TPlanista::Aktywne(okno)) << "active: " << NazwaAktywnego();
        EXPECT_TRUE(QTest::qWaitFor([g] { return g->hasFocus(); }, Czekaj()));
        uzytkownik::Klawisz("Escape");
        if (c.zamyka) {
            EXPECT_TRUE(QTest::qWaitFor([okno] { return !okno->isVisible(); }, Czekaj()));
        } else {
            // the key has come and all it started is done: the window stays
            EXPECT_TRUE(uzytkownik::MenedzerNadazyl(Czekaj()));
            EXPECT_TRUE(uzytkownik::Doszlo(okno->winId(), Czekaj()));
            zdarzenia::Dokoncz();
            EXPECT_TRUE(okno->isVisible());
        }
        okno->close();
    }
}

#endif
