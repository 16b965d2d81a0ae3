// The windows that see their keys before their controls: over the sample
// plan, each such window of the planner, shown as the program shows it,
// with its grid (or another control) focused: Esc closes it, its other keys
// act, and what it leaves still reaches the grid. The rooms' sheet does not
// look at the keys first and keeps its grid's.

#include "controls/celledi.h"
#include "dataentry/ui/fdaneuniwer.h"
#include "dataentry/ui/fdni.h"
#include "dataentry/ui/fkontrol.h"
#include "dataentry/ui/fmprzydz.h"
#include "dataentry/ui/fnaucz.h"
#include "dataentry/ui/foddz.h"
#include "dataentry/ui/fprog.h"
#include "dataentry/ui/fprzedm.h"
#include "dataentry/ui/fprzydz.h"
#include "dataentry/ui/fprzydzpodsum.h"
#include "dataentry/ui/fsale.h"
#include "dataentry/ui/fspos.h"
#include "dataentry/ui/fzesp.h"
#include "engine/ui/fautomat.h"
#include "engine/ui/fkonc.h"
#include "engine/ui/fnajlepsze.h"
#include "gui/fdodaj.h"
#include "gui/fintro.h"
#include "planner/fplopcjenew.h"
#include "planner/okna_program.h"
#include "planner/okna_silnika.h"
#include "planner/okna_uczelni.h"
#include "planner/oknaplanisty.h"
#include "planner/oknatowarzyszace.h"
#include "planner/ufplan.h"
#include "publish/ui/farkusz.h"
#include "publish/ui/fdyspuniwer.h"
#include "publish/ui/fhtml.h"
#include "publish/ui/flupa.h"
#include "publish/ui/fwolsale.h"
#include "publish/ui/fzaawans.h"
#include "tests/planner/pomocnicze.h"
#include "tests/planner/widzety_edytora.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

struct TPrzyklad {
    QTemporaryDir Folder;
    TSesja sesja;
    std::unique_ptr<TOknaPlanisty> okna;

    TPrzyklad()
    {
        WyczyscRejestrBledow();
        const QString f = Folder.path() + QLatin1Char('/');
        sesja.Model.Prog.Parametry.UstawFoldery(f, f, f);
        okna = std::make_unique<TOknaPlanisty>(sesja);
        UstawUjscieBledow(nullptr);
        const QString plan = Folder.path() + QStringLiteral("/przyklad.pln");
        EXPECT_TRUE(QFile::copy(PlikPrzykladu(), plan));
        EXPECT_TRUE(okna->Pllosa->CzytajPlan(plan, 2, false));
        okna->Menu->MenuPlanClick();
    }
    ~TPrzyklad()
    {
        ZatrzymajObserwatory();
        sesja.Model.Prog.Zmieniony = false;
        okna.reset();
    }
    Tffplan& E() { return *okna->Edytor; }
    TOknaUczelni& U() { return *okna->Uczelnia; }
    TOknaProgramu& P() { return *okna->Program; }
    TOknaTowarzyszace& T() { return *okna->Towarzysze; }
    TOknaSilnika& S() { return *okna->Silnik; }
};

// One window that previews keys: how the program opens it (a modal one
// runs its loop inside), and the control that has the focus in it.
struct TOknoZPodgladem {
    const char* nazwa;
    std::function<QWidget*(TPrzyklad&)> okno;
    std::function<void(TPrzyklad&)> otworz;
    bool modalne;
    std::function<QWidget*(TPrzyklad&)> cel;
    // true while the window is busy after showing and takes no keys yet
    std::function<bool(TPrzyklad&)> zajete = {};
};

QWidget* Siatka(QWidget* okno) { return okno->findChild<QWidget*>(QStringLiteral("CellEdi1")); }

std::vector<TOknoZPodgladem> OknaZPodgladem()
{
    auto siatka = [](auto wez) { return [wez](TPrzyklad& p) -> QWidget* { return Siatka(wez(p)); }; };
    std::vector<TOknoZPodgladem> w;
    auto tabela = [&](const char* n, auto wez) {
        w.push_back({n, [wez](TPrzyklad& p) -> QWidget* { return wez(p); }, [wez](TPrzyklad& p) { wez(p)->Pokaz(); },
                     false, siatka(wez)});
    };
    tabela("Nauczyciele", [](TPrzyklad& p) { return p.U().Naucz.get(); });
    tabela("Oddzialy", [](TPrzyklad& p) { return p.U().Oddz.get(); });
    tabela("Przedmioty", [](TPrzyklad& p) { return p.U().Przedm.get(); });
    tabela("Sale", [](TPrzyklad& p) { return p.U().Sale.get(); });
    tabela("Dni", [](TPrzyklad& p) { return p.U().Dni.get(); });
    tabela("Prog", [](TPrzyklad& p) { return p.P().Prog.get(); });
    tabela("Przydz", [](TPrzyklad& p) { return p.P().Przydz.get(); });
    tabela("Spos", [](TPrzyklad& p) { return p.P().Spos.get(); });
    // the record table's text box too: Esc anywhere in the window
    w.push_back({"Nauczyciele z polem", [](TPrzyklad& p) -> QWidget* { return p.U().Naucz.get(); },
                 [](TPrzyklad& p) { p.U().Naucz->Pokaz(); }, false,
                 [](TPrzyklad& p) -> QWidget* { return p.U().Naucz->Memo1; }});
    w.push_back({"Zespoly", [](TPrzyklad& p) -> QWidget* { return p.U().Zesp.get(); },
                 [](TPrzyklad& p) { p.U().Zesp->Pokaz(*p.U().Przedm, 0); }, true,
                 siatka([](TPrzyklad& p) { return p.U().Zesp.get(); })});
    w.push_back({"Podsumowanie", [](TPrzyklad& p) -> QWidget* { return p.P().Podsumowanie.get(); },
                 [](TPrzyklad& p) { p.P().Podsumowanie->Pokaz(0, true, 0); }, false,
                 siatka([](TPrzyklad& p) { return p.P().Podsumowanie.get(); })});
    auto dysp = [&](const char* n, auto wez) {
        w.push_back({n, [wez](TPrzyklad& p) -> QWidget* { return wez(p); },
                     [wez](TPrzyklad& p) {
                         wez(p)->Pokaz({0, 0, 0, 0});
                     },
                     false, siatka(wez)});
    };
    dysp("DyspOddz", [](TPrzyklad& p) { return p.T().DyspOddz.get(); });
    dysp("DyspNaucz", [](TPrzyklad& p) { return p.T().DyspNaucz.get(); });
    dysp("DyspSala", [](TPrzyklad& p) { return p.T().DyspSala.get(); });
    dysp("PlanNaucz", [](TPrzyklad& p) { return p.T().PlanNaucz.get(); });
    w.push_back({"WolneSale", [](TPrzyklad& p) -> QWidget* { return p.T().WolneSale.get(); },
                 [](TPrzyklad& p) { p.T().WolneSale->Pokaz({.Moment = 0}); }, false,
                 siatka([](TPrzyklad& p) { return p.T().WolneSale.get(); })});
    w.push_back({"Zaawans", [](TPrzyklad& p) -> QWidget* { return p.T().Zaawans.get(); },
                 [](TPrzyklad& p) { p.T().Zaawans->Pokaz(p.E()); }, true,
                 [](TPrzyklad& p) -> QWidget* { return p.T().Zaawans->CellEdi2; }});
    w.push_back({"Automat", [](TPrzyklad& p) -> QWidget* { return p.S().Automat.get(); },
                 [](TPrzyklad& p) { p.S().Automat->Pokaz(p.E()); }, true,
                 siatka([](TPrzyklad& p) { return p.S().Automat.get(); })});
    w.push_back({"Kontrola", [](TPrzyklad& p) -> QWidget* { return p.okna->Kontrola.get(); },
                 [](TPrzyklad& p) { p.okna->Kontrola->Pokaz(*p.okna->Menu); }, true,
                 siatka([](TPrzyklad& p) { return p.okna->Kontrola.get(); }),
                 // the check runs once the window is up and keeps it open until done
                 [](TPrzyklad& p) { return p.okna->Kontrola->Oczekuje() || p.okna->Kontrola->Trwa(); }});
    w.push_back({"OpcjePlanu", [](TPrzyklad& p) -> QWidget* { return p.S().Opcje.get(); },
                 [](TPrzyklad& p) { p.S().Opcje->Pokaz(*p.okna->Menu, 0); }, true,
                 [](TPrzyklad& p) -> QWidget* { return p.S().Opcje->UpDown3; }});
    w.push_back({"Dodaj", [](TPrzyklad& p) -> QWidget* { return p.U().Dodaj.get(); },
                 [](TPrzyklad& p) { p.U().Dodaj->IleDodac(*p.U().Naucz, 0, 10, 1); }, true,
                 [](TPrzyklad& p) -> QWidget* { return p.U().Dodaj->Edit1; }});
    w.push_back({"Html", [](TPrzyklad& p) -> QWidget* { return p.okna->Html.get(); },
                 [](TPrzyklad& p) {
                     p.okna->Html->Pokaz(p.E(), *SiatkaEdytora(p.E()), QStringLiteral("Plan"), QString(), false);
                 },
                 true, [](TPrzyklad& p) -> QWidget* { return p.okna->Html->Memo1; }});
    w.push_back({"Intro", [](TPrzyklad& p) -> QWidget* { return p.okna->Intro.get(); },
                 [](TPrzyklad& p) { p.okna->Intro->show(); }, false,
                 [](TPrzyklad& p) -> QWidget* { return p.okna->Intro->Tekst; }});
    // the plan editor last: closing it closes its companions
    w.push_back({"Edytor", [](TPrzyklad& p) -> QWidget* { return &p.E(); },
                 [](TPrzyklad& p) { p.okna->Menu->MenuPlanClick(); }, false,
                 [](TPrzyklad& p) -> QWidget* { return AutoEdytora(p.E()); }});
    return w;
}

// Opens the window, gives `cel` the focus and presses `klawisz` on it; then
// `poKlawiszu` runs while the window may still be up (inside a modal loop).
// A modal window the key did not close is closed, so the test goes on.
void Nacisnij(TPrzyklad& p, const TOknoZPodgladem& o, int klawisz, const std::function<void(QWidget*)>& poKlawiszu = {})
{
    auto nacisnij = [&] {
        QWidget* cel = o.cel(p);
        cel->setFocus();
        QTest::keyClick(cel, static_cast<Qt::Key>(klawisz));
        if (poKlawiszu)
            poKlawiszu(o.okno(p));
    };
    if (!o.modalne) {
        o.otworz(p);
        ASSERT_TRUE(o.okno(p)->isVisible());
        nacisnij();
        return;
    }
    bool bylo = false;
    // The modal loop's timers also run inside a busy window's own event
    // pump: the key waits until the window is done, asked again later.
    std::function<void(QWidget*)> gdyGotowe = [&](QWidget* w) {
        if (o.zajete && o.zajete(p)) {
            QTimer::singleShot(5, [&gdyGotowe, w] { gdyGotowe(w); });
            return;
        }
        bylo = w == o.okno(p);
        nacisnij();
        if (w->isVisible()) {
            ADD_FAILURE() << o.nazwa << ": the key left the modal window open";
            static_cast<QDialog*>(w)->done(QDialog::Rejected);
        }
    };
    NaModalnym(gdyGotowe);
    o.otworz(p);
    EXPECT_TRUE(bylo) << o.nazwa << " did not come up";
}

}  // namespace

TEST(PodgladKlawiszyOkien, EscClosesEveryWindowThatPreviewsKeysWithItsControlFocused)
{
    TPrzyklad p;
    ASSERT_TRUE(p.E().isVisible());
    for (const TOknoZPodgladem& o : OknaZPodgladem()) {
        SCOPED_TRACE(o.nazwa);
        if (!o.modalne) {
            Nacisnij(p, o, Qt::Key_Escape);
            EXPECT_FALSE(o.okno(p)->isVisible());
        } else {
            Nacisnij(p, o, Qt::Key_Escape, [&](QWidget* w) { EXPECT_FALSE(w->isVisible()); });
        }
    }
}

TEST(PodgladKlawiszyOkien, TheWindowsOtherKeysActWithTheGridFocused)
{
    TPrzyklad p;
    const auto okna = OknaZPodgladem();
    auto wiersz = [&](const char* nazwa) -> const TOknoZPodgladem& {
        for (const auto& o : okna)
            if (QByteArray(o.nazwa) == nazwa)
                return o;
        throw std::logic_error(nazwa);
    };

    // days and hours: '+' adds an hour at the cursor instead of typing a label
    {
        Tffdni& d = *p.U().Dni;
        d.Pokaz();
        d.CellEdi1->UstawKursor(0, 0);
        const int godzin = p.sesja.Model.Dni.IleGodzinDnia(0);
        Nacisnij(p, wiersz("Dni"), Qt::Key_Plus);
        EXPECT_EQ(p.sesja.Model.Dni.IleGodzinDnia(0), godzin + 1);
        d.close();
    }
    // Enter closes the progress and the data check, accepts the add-count
    // dialog with the typed number and the plan options with "OK"
    for (const char* n : {"Zaawans", "Kontrola"}) {
        SCOPED_TRACE(n);
        Nacisnij(p, wiersz(n), Qt::Key_Return, [](QWidget* w) { EXPECT_FALSE(w->isVisible()); });
    }
    {
        int wynik = -1;
        NaModalnym([&](QWidget*) {
            p.U().Dodaj->Edit1->setText(QStringLiteral("3"));
            QTest::keyClick(p.U().Dodaj->Edit1, Qt::Key_Return);
        });
        wynik = p.U().Dodaj->IleDodac(*p.U().Naucz, 0, 10, 1);
        EXPECT_EQ(wynik, 3);
        NaModalnym([&](QWidget*) { QTest::keyClick(p.U().Dodaj->Edit1, Qt::Key_Escape); });
        EXPECT_EQ(p.U().Dodaj->IleDodac(*p.U().Naucz, 0, 10, 1), 0);
    }
    {
        NaModalnym([&](QWidget*) { QTest::keyClick(p.S().Opcje->UpDown3, Qt::Key_Return); });
        EXPECT_TRUE(p.S().Opcje->Pokaz(*p.okna->Menu, 0));
        NaModalnym([&](QWidget*) { QTest::keyClick(p.S().Opcje->UpDown3, Qt::Key_Escape); });
        EXPECT_FALSE(p.S().Opcje->Pokaz(*p.okna->Menu, 0));
    }
    // the plan editor's companion keys with its "Auto" box focused
    AutoEdytora(p.E())->setFocus();
    QTest::keyClick(AutoEdytora(p.E()), Qt::Key_1);
    EXPECT_TRUE(p.T().WolneSale->isVisible());
    QTest::keyClick(AutoEdytora(p.E()), Qt::Key_1);
    EXPECT_FALSE(p.T().WolneSale->isVisible());

    // R with the grid focused opens the retouch editor: the teachers' sheet
    // and the teacher's availability window
    for (const char* n : {"PlanNaucz", "DyspNaucz"}) {
        SCOPED_TRACE(n);
        QString otwarte;
        NaModalnym(
            [&](QWidget* w) {
                otwarte = w->objectName();
                QTest::keyClick(w, Qt::Key_Escape);
            },
            1000);
        Nacisnij(p, wiersz(n), Qt::Key_R);
        EXPECT_EQ(otwarte, QStringLiteral("ffretusz"));
        EXPECT_TRUE(wiersz(n).okno(p)->isVisible());
        ZatrzymajObserwatory();
        wiersz(n).okno(p)->close();
    }
}

TEST(PodgladKlawiszyOkien, KeysTheWindowLeavesReachTheGridAndTheRoomsSheetKeepsItsOwn)
{
    TPrzyklad p;
    // arrows and typing still go to the grid of a record table
    Tffnaucz& n = *p.U().Naucz;
    n.Pokaz();
    n.CellEdi1->setFocus();
    n.CellEdi1->UstawKursor(0, 0);
    QTest::keyClick(n.CellEdi1, Qt::Key_Down);
    EXPECT_EQ(n.CellEdi1->Kury(), 1);
    const std::string przed = p.sesja.Model.Nauczyciele[1].Nazwisko;
    QTest::keyClick(n.CellEdi1, Qt::Key_X);
    EXPECT_NE(p.sesja.Model.Nauczyciele[1].Nazwisko, przed);
    EXPECT_TRUE(n.isVisible());
    // the arrows of the plan editor's grid move its cursor
    SiatkaEdytora(p.E())->setFocus();
    const int y = SiatkaEdytora(p.E())->Kury();
    QTest::keyClick(SiatkaEdytora(p.E()), Qt::Key_Down);
    EXPECT_EQ(SiatkaEdytora(p.E())->Kury(), y + 1);

    // the rooms' sheet: Esc and R are its grid's while the grid has the focus
    Tffplansal& s = *p.T().PlanSal;
    s.Pokaz({0, 0, 0, 0});
    s.CellEdi1->setFocus();
    QTest::keyClick(s.CellEdi1, Qt::Key_Escape);
    EXPECT_TRUE(s.isVisible());
    s.close();
}

// The engine's windows and the plan editor's companions whose keys are
// their own, pressed on each control that can hold the focus in them (and
// on the window itself where no control has it): what closes the window
// and what it leaves open.
TEST(PodgladKlawiszyOkien, TheEngineAndCompanionWindowsKeysActOnTheirControls)
{
    TPrzyklad p;
    struct TPrzypadek {
        const char* nazwa;
        std::function<QWidget*(TPrzyklad&)> okno;
        std::function<void(TPrzyklad&)> otworz;
        std::function<QWidget*(TPrzyklad&)> cel;
        int klawisz;
        bool zamyka;
    };
    auto konc = [](TPrzyklad& p) -> QWidget* { return p.S().Konc.get(); };
    auto mprzydz = [](TPrzyklad& p) -> QWidget* { return p.P().MprzydzNaucz.get(); };
    auto lupa = [](TPrzyklad& p) -> QWidget* { return p.T().Lupa.get(); };
    auto siatka = [](auto wez) { return [wez](TPrzyklad& p) -> QWidget* { return Siatka(wez(p)); }; };
    auto samo = [](auto wez) { return [wez](TPrzyklad& p) -> QWidget* { return wez(p); }; };
    const auto otworzKonc = [](TPrzyklad& p) { p.S().Konc->PokazDlaGrupy(0, 0); };
    const auto otworzMprzydz = [](TPrzyklad& p) { p.P().MprzydzNaucz->Pokaz(0, true, 1000, 1000); };
    const auto otworzLupe = [](TPrzyklad& p) { p.T().Lupa->Pokaz({0, 0, 0, 0}); };
    const TPrzypadek przypadki[] = {
        {"Konc: Esc on the grid", konc, otworzKonc, siatka(konc), Qt::Key_Escape, true},
        {"Konc: Esc on the window", konc, otworzKonc, samo(konc), Qt::Key_Escape, true},
        {"Konc: Enter on the grid", konc, otworzKonc, siatka(konc), Qt::Key_Return, false},
        {"Mprzydz: Esc on the grid", mprzydz, otworzMprzydz, siatka(mprzydz), Qt::Key_Escape, true},
        {"Mprzydz: Esc on the window", mprzydz, otworzMprzydz, samo(mprzydz), Qt::Key_Escape, false},
        // the cell's entries: the grid keeps Esc, the window closes by it
        {"Lupa: Esc on the grid", lupa, otworzLupe, siatka(lupa), Qt::Key_Escape, false},
        {"Lupa: Esc on the window", lupa, otworzLupe, samo(lupa), Qt::Key_Escape, true},
    };
    for (const TPrzypadek& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        c.otworz(p);
        ASSERT_TRUE(c.okno(p)->isVisible());
        QWidget* cel = c.cel(p);
        cel->setFocus();
        QTest::keyClick(cel, static_cast<Qt::Key>(c.klawisz));
        EXPECT_EQ(!c.okno(p)->isVisible(), c.zamyka);
        c.okno(p)->close();
    }

    // the best variants: Esc cancels and Enter takes the variant, from the
    // grid, the row counter and its text box alike; other keys reach them
    Tffnajlepsze& n = *p.S().Najlepsze;
    struct TNajlepszy {
        const char* nazwa;
        std::function<QWidget*()> cel;
        int klawisz;
        bool anulowano;
    };
    const TNajlepszy najlepsze[] = {
        {"grid, Esc", [&] { return n.CellEdi1; }, Qt::Key_Escape, true},
        {"grid, Enter", [&] { return n.CellEdi1; }, Qt::Key_Return, false},
        {"counter, Esc", [&] { return n.UpDown1; }, Qt::Key_Escape, true},
        {"counter, keypad Enter", [&] { return n.UpDown1; }, Qt::Key_Enter, false},
        {"counter's text, Enter", [&] { return static_cast<QWidget*>(n.UpDown1->findChild<QLineEdit*>()); },
         Qt::Key_Return, false},
        {"close button, Esc", [&] { return n.SpeedButton1; }, Qt::Key_Escape, true},
        {"window, Enter", [&] { return &n; }, Qt::Key_Return, false},
    };
    for (const TNajlepszy& c : najlepsze) {
        SCOPED_TRACE(c.nazwa);
        n.Anulowano = !c.anulowano;
        bool zamknieto = false;
        NaModalnym([&](QWidget* w) {
            QWidget* cel = c.cel();
            cel->setFocus();
            QTest::keyClick(cel, static_cast<Qt::Key>(c.klawisz));
            zamknieto = !w->isVisible();
            if (!zamknieto)
                static_cast<QDialog*>(w)->done(QDialog::Rejected);
        });
        n.Pokaz(p.E());
        EXPECT_TRUE(zamknieto);
        EXPECT_EQ(n.Anulowano, c.anulowano);
    }
    // the counter still takes its digits and arrows
    NaModalnym([&](QWidget* w) {
        n.UpDown1->setFocus();
        const int przed = n.UpDown1->value();
        QTest::keyClick(n.UpDown1, Qt::Key_Up);
        EXPECT_EQ(n.UpDown1->value(), przed + 1);
        EXPECT_EQ(n.CellEdi1->Ily(), przed + 1);
        QTest::keyClick(n.UpDown1, Qt::Key_Escape);
        if (w->isVisible())
            static_cast<QDialog*>(w)->done(QDialog::Rejected);
    });
    n.Pokaz(p.E());
}
