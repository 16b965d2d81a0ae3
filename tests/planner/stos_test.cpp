// The planner's windows that stay on top and the dialogs they open, on a
// real X server under a window manager (openbox): each dialog shows above
// the window that opened it and above every other window of the program that
// stays on top, in the window manager's stacking order, and it is the active
// window, so it takes the keys. Run by the planner_stos_openbox test under
// Xvfb with openbox; skipped on the offscreen platform and without a window
// manager, where nothing is stacked.

#include "controls/celledi.h"
#include "dataentry/ui/fkontrol.h"
#include "engine/ui/fautomat.h"
#include "engine/ui/fkonc.h"
#include "engine/ui/fwsad.h"
#include "gui/fpomoc.h"
#include "gui/sesja.h"
#include "planner/flistab.h"
#include "planner/flistac.h"
#include "planner/menu.h"
#include "planner/okna_silnika.h"
#include "planner/oknaplanisty.h"
#include "planner/oknatowarzyszace.h"
#include "planner/ufplan.h"
#include "publish/ui/farkusz.h"
#include "publish/ui/fdyspuniwer.h"
#include "publish/ui/flupa.h"
#include "publish/ui/fretusz.h"
#include "publish/wspolne.h"
#include "tests/planner/pomocnicze.h"
#include "tests/planner/widzety_edytora.h"
#include "tests/support/stos.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

using namespace stos;

namespace {

// The planner's windows over the sample plan, its editor shown.
struct TPlanista : TPlanistaPrzykladu {
    TOknaTowarzyszace& T() { return *okna->Towarzysze; }
};

}  // namespace

TEST(Stos, TheSheetsAndAvailabilityWindowsOpenTheirDialogsAboveThemselves)
{
    if (!NaXcbZMenedzerem())
        GTEST_SKIP() << "needs an X server with a window manager";
    TPlanista p;
    TOknaTowarzyszace& t = p.T();

    // the teachers' sheet, "Zawsze na wierzchu" as it starts (ticked)
    Tffplannaucz& arkusz = *t.PlanNaucz;
    arkusz.Pokaz({0, 0, 0, 0});
    ASSERT_TRUE(arkusz.CheckBox2->isChecked());
    ASSERT_TRUE(arkusz.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    Sprawdz(&arkusz, {
                         {"iCal", [&] { Przycisk(&arkusz, "SpeedButton18")->click(); }, "stos_arkusz_ical"},
                         {"Drukuj", [&] { Przycisk(&arkusz, "SpeedButton1")->click(); }},
                         {"HTML", [&] { Przycisk(&arkusz, "SpeedButton3")->click(); }},
                         {"Excel", [&] { Przycisk(&arkusz, "SpeedButton5")->click(); }},
                         {"Word", [&] { Przycisk(&arkusz, "SpeedButton6")->click(); }},
                         {"appearance", [&] { arkusz.OpcjeKraty({}, false); }},
                     });
    // maximised, the sheet covers the whole screen
    arkusz.showMaximized();
    Sprawdz(&arkusz, {{"iCal maximised", [&] { Przycisk(&arkusz, "SpeedButton18")->click(); }}});
    arkusz.close();

    // the group availability window
    Tffdyspoddz& dysp = *t.DyspOddz;
    dysp.Pokaz({0, 0, 0, 0});
    ASSERT_TRUE(dysp.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    Sprawdz(&dysp, {
                       {"HTML", [&] { Przycisk(&dysp, "SpeedButton4")->click(); }},
                       {"Drukuj", [&] { Przycisk(&dysp, "SpeedButton2")->click(); }},
                       {"Retusz",
                        [&] {
                            std::string tekst;
                            TColor kolor = 0;
                            t.Retusz->EdytujRetusz(dysp, Publikacja::kGrupa, 0, tekst, kolor, 0);
                        }},
                   });
    dysp.close();

    // the cell's entries
    Tfflupa& lupa = *t.Lupa;
    lupa.Pokaz({0, 0, 0, 0});
    ASSERT_TRUE(lupa.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    Sprawdz(&lupa, {{"Drukuj", [&] { Przycisk(&lupa, "SpeedButton4")->click(); }}});
    lupa.close();
}

TEST(Stos, TheAutomatAndTheFinishingToolStayUnderTheDialogs)
{
    if (!NaXcbZMenedzerem())
        GTEST_SKIP() << "needs an X server with a window manager";
    TPlanista p;
    Tffautomat& automat = *p.okna->Silnik->Automat;
    Tffplan& edytor = *p.okna->Edytor;

    // the automat, modal and on top, opens its own dialogs
    bool otwarty = false;
    NaModalnym([&](QWidget* w) {
        otwarty = w == &automat;
        if (!otwarty) {
            Zamknij(w);
            return;
        }
        Sprawdz(&automat, {
                              {"Wsad", [&] { automat.PokazWsad(); }, "stos_automat_wsad"},
                              {"Drukuj", [&] { Przycisk(&automat, "SpeedButton4")->click(); }},
                              {"Dodaj", [&] { Przycisk(&automat, "SpeedButton1")->click(); }},
                          });
        automat.reject();
    });
    edytor.Polecenia().Akcja(TPolecenieEdytora::Automat)->trigger();
    EXPECT_TRUE(otwarty);

    // the finishing tool and the cell's entries stay on top beside the
    // editor: the batch and the data check opened there come above them
    p.okna->Edytor->activateWindow();
    p.okna->Silnik->Konc->PokazDlaGrupy(0, 0);
    p.T().Lupa->Pokaz({0, 0, 0, 0});
    ASSERT_TRUE(p.okna->Silnik->Konc->isVisible());
    for (QWidget* w : Wierzchnie(nullptr))
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w, CzasNaMenedzera()) && Wypisane(w)) << w->objectName().toStdString();
    EXPECT_TRUE(CzekajNaOprawienie(Wierzchnie(nullptr)));
    Sprawdz(&edytor, {
                         {"Wsad", [&] { p.okna->Wsad->Pokaz(edytor); }},
                         {"Kontrola", [&] { p.okna->Menu->Akcja(TPolecenieMenu::Kontrola)->trigger(); }, nullptr,
                          [&] { return !p.okna->Kontrola->Trwa() && !p.okna->Kontrola->Oczekuje(); }},
                     });
}

// F1 in "Wsad" opened from the automat (on top): the help shows above the
// dialog, takes the keys, leaves the dialog's buttons in sight, and Esc
// closes it.
TEST(Stos, HelpFromAModalDialogIsAboveItAndBesideIt)
{
    if (!NaXcbZMenedzerem())
        GTEST_SKIP() << "needs an X server with a window manager";
    TPlanista p;
    Tffautomat& automat = *p.okna->Silnik->Automat;
    Tffpomoc& pomoc = *p.okna->Pomoc;
    bool sprawdzono = false;
    NaModalnym([&](QWidget* a) {
        if (a != &automat) {
            Zamknij(a);
            return;
        }
        NaModalnym(
            [&](QWidget* wsad) {
                ASSERT_EQ(wsad, p.okna->Wsad.get());
                QTest::keyClick(wsad, Qt::Key_F1);
                ASSERT_TRUE(pomoc.isVisible());
                const TStos s = Stos(&pomoc, wsad);
                EXPECT_TRUE(s.Wypisany);
                EXPECT_TRUE(s.Nad.isEmpty()) << "help lies under " << s.Nad.join(", ").toStdString();
                EXPECT_TRUE(s.Aktywny) << "help does not take the keys";
                EXPECT_FALSE(pomoc.frameGeometry().intersects(wsad->frameGeometry()))
                    << "help covers the dialog: " << pomoc.frameGeometry().x() << "," << pomoc.frameGeometry().y()
                    << " " << pomoc.frameGeometry().width() << "x" << pomoc.frameGeometry().height() << " over "
                    << wsad->frameGeometry().x() << "," << wsad->frameGeometry().y() << " "
                    << wsad->frameGeometry().width() << "x" << wsad->frameGeometry().height();
                Zrzut("stos_wsad_pomoc");
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &pomoc, Qt::Key_Escape);
                EXPECT_FALSE(pomoc.isVisible());
                sprawdzono = true;
                Zamknij(wsad);
            },
            &automat);
        automat.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&automat, CzasNaMenedzera()));
        automat.PokazWsad();
        automat.reject();
    });
    p.okna->Edytor->Polecenia().Akcja(TPolecenieEdytora::Automat)->trigger();
    EXPECT_TRUE(sprawdzono);
}

// The variant list and the room list of a choice, as the editor opens them:
// the room list stands beside the variant list, both above the editor.
TEST(Stos, TheRoomListOpensBesideTheVariantList)
{
    if (!NaXcbZMenedzerem())
        GTEST_SKIP() << "needs an X server with a window manager";
    TPlanista p;
    TSesja& sesja = p.sesja;
    Tffplan& e = *p.okna->Edytor;
    e.setGeometry(40, 40, 1250, 900);
    e.UstawAuto(false);
    e.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e, CzasNaMenedzera()));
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
    bool widziane = false;
    NaModalnym([&](QWidget* w) {
        ASSERT_TRUE(fflistac && fflistac->isVisible());
        widziane = true;
        const TStos s = Stos(w, &e);
        EXPECT_TRUE(s.Nad.isEmpty()) << "the variant list lies under " << s.Nad.join(", ").toStdString();
        // the room list's frame, once the window manager has framed it
        EXPECT_TRUE(CzekajNaOprawienie({w, fflistac}));
        EXPECT_FALSE(w->frameGeometry().intersects(fflistac->frameGeometry()))
            << "the room list covers the variant list";
        Zrzut("stos_warianty_sale");
        fflistab->Anuluj();
    });
    e.WpiszWZaznaczenie();
    EXPECT_TRUE(widziane);
}
