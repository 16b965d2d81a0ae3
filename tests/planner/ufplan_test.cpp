// The plan editor on screen: placing and deleting through the engine by
// keys, undo and redo, the "Auto" box, the cell marks, zoom, the companion
// windows and the window block.
#include "controls/celledi.h"
#include "engine/listawariantow.h"
#include "gui/polozenie.h"
#include "gui/sesja.h"
#include "model/blad.h"
#include "planner/flistab.h"
#include "planner/flistac.h"
#include "planner/pllosa.h"
#include "planner/ufplan.h"
#include "tests/planner/pomocnicze.h"
#include "tests/planner/widzety_edytora.h"
#include "tests/support/instytucja.h"
#include "tests/support/malowanie.h"
#include "tests/support/zdarzenia.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>
#include <vector>

using namespace Celledi;

namespace {

// A session over a small faculty: two days of three hours, three groups,
// three subjects (g0 S0 2 h by T0, g1 S1 1 h by T1, g2 S2 1 h by T2), two
// rooms (or as many as asked); the list windows and the editor shown.
struct Edytor {
    std::unique_ptr<TSesja> sesja = std::make_unique<TSesja>();
    std::unique_ptr<Tfflistab> listab;
    std::unique_ptr<Tfflistac> listac;
    std::unique_ptr<Tffplan> plan;

    explicit Edytor(bool autoWl = true, int sal = 2)
    {
        WyczyscRejestrBledow();
        Instytucja in(2, 3, 3, 3, 3, sal);
        in.Lekcja(0, 0, 2, 0);
        in.Lekcja(1, 1, 1, 1);
        in.Lekcja(2, 2, 1, 2);
        in.m.Opcje.PrzelacznikiPlanowania[1] = 0;  // gaps allowed
        auto krok = sesja->Model.Prog.KrokCofania;
        sesja->Model = std::move(in.m);
        sesja->Model.Prog.KrokCofania = krok;
        sesja->PoZastapieniuPlanu();
        listab = std::make_unique<Tfflistab>(*sesja);
        listac = std::make_unique<Tfflistac>(*sesja);
        plan = std::make_unique<Tffplan>(*sesja);
        plan->UstawAuto(autoWl);
        plan->Pokaz();
        plan->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(plan.get()));
    }
    ~Edytor()
    {
        plan.reset();
        listac.reset();
        listab.reset();
    }
    TModel& m() { return sesja->Model; }
    TCellEdi& g() { return *SiatkaEdytora(*plan); }
    // The cursor on body cell (group, shown slot) and the selection to
    // (group2, slot2).
    void Zaznacz(int grupa, int moment, int grupa2 = -1, int moment2 = -1)
    {
        if (grupa2 < 0)
            grupa2 = grupa;
        if (moment2 < 0)
            moment2 = moment;
        g().UstawKursor(grupa + 1, moment + 1);
        g().UstawSelection({grupa + 2, moment + 2, grupa2 + 2, moment2 + 2});
    }
    // The text of a cell as the grid draws it (data coordinates).
    QString Tekst(int x, int y, int podoczko = 0)
    {
        TRodzajCzcionki cz;
        return g().PrzygotujOczko(x + 1, y + 1, 0, cz).DajTekst(podoczko);
    }
    int Wpisow(int grupa, int moment) { return m().Oddzialy[grupa].Przedmioty.IleWpisow(moment); }
};

TEST(Tffplan, InsertAndDeletePlaceThroughTheEngineAndTheCellsShowIt)
{
    Edytor e;
    e.Zaznacz(0, 0);
    EXPECT_EQ(e.Tekst(1, 0), "G0\r\n2 [0]");
    QTest::keyClick(&e.g(), Qt::Key_Insert);
    ASSERT_EQ(e.Wpisow(0, 0), 1);
    EXPECT_TRUE(e.m().Prog.Zmieniony);
    EXPECT_TRUE(e.Tekst(1, 1).startsWith("S0\r\nT0")) << e.Tekst(1, 1).toStdString();
    EXPECT_EQ(e.Tekst(1, 0), "G0\r\n2 [1]");
    // The rest through the key P, over a selection of two groups.
    // (a second hour on the same day would be doubtful, and "Auto" takes
    // none; two rooms serve two groups at once)
    e.Zaznacz(0, 3, 1, 3);
    QTest::keyClick(&e.g(), Qt::Key_P);
    EXPECT_EQ(e.Wpisow(0, 3), 1);
    EXPECT_EQ(e.Wpisow(1, 3), 1);
    EXPECT_EQ(e.Tekst(1, 0), "G0");
    EXPECT_EQ(e.Tekst(2, 0), "G1");
    // The grid paints with the markers over placed cells.
    e.g().grab();

    e.Zaznacz(0, 0, 2, 3);
    QTest::keyClick(&e.g(), Qt::Key_Delete);
    EXPECT_EQ(e.Wpisow(0, 0) + e.Wpisow(0, 3) + e.Wpisow(1, 3), 0);
    EXPECT_TRUE(e.Tekst(1, 1).isEmpty());
    EXPECT_EQ(e.Tekst(1, 0), "G0\r\n2 [0]");

    // A selection only in the label column does nothing.
    e.g().UstawKursor(0, 1);
    e.g().UstawSelection({1, 2, 1, 4});
    e.plan->Akcja("Wpiszwzaznaczenie1")->trigger();
    EXPECT_EQ(e.Wpisow(0, 0), 0);
}

// Right after the editor opens, before any move: its fixed columns and rows
// put the cursor on the first body cell, and the selection, which the
// commands act on, lies with it there. A click on that cell and Insert act
// on it as they do later on.
TEST(Tffplan, RightAfterOpeningAClickOnTheCursorCellOrInsertPlacesThere)
{
    for (const bool klik : {true, false}) {
        SCOPED_TRACE(klik ? "click" : "Insert");
        Edytor e;
        EXPECT_EQ(e.g().Selection(), (TGridRect{2, 2, 2, 2}));
        EXPECT_EQ(e.g().Kurx(), 1);
        EXPECT_EQ(e.g().Kury(), 1);
        if (klik)
            QTest::mouseClick(e.g().viewport(), Qt::LeftButton, {}, e.g().CellRectQ(2, 2).center());
        else
            QTest::keyClick(&e.g(), Qt::Key_Insert);
        EXPECT_EQ(e.Wpisow(0, 0), 1);
        EXPECT_TRUE(e.Tekst(1, 1).startsWith("S0")) << e.Tekst(1, 1).toStdString();
    }
}

TEST(Tffplan, ClickOnTheCursorCellAndTheCursorRow)
{
    Edytor e;
    // A right click on the cursor cell does nothing; a left click places.
    e.Zaznacz(1, 0);
    const QPoint srodek = e.g().CellRectQ(3, 2).center();
    QTest::mouseClick(e.g().viewport(), Qt::RightButton, {}, srodek);
    EXPECT_EQ(e.Wpisow(1, 0), 0);
    QTest::mouseClick(e.g().viewport(), Qt::LeftButton, {}, srodek);
    EXPECT_EQ(e.Wpisow(1, 0), 1);
    // "Wpisz wiersz": the whole row of the cursor, whatever the selection.
    e.Zaznacz(2, 3);
    e.g().UstawSelection({4, 5, 4, 5});
    QTest::keyClick(&e.g(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(e.Wpisow(0, 3), 1);
    EXPECT_EQ(e.Wpisow(2, 3), 1);
    EXPECT_EQ(e.g().Selection(), (TGridRect{2, 5, 4, 5}));
    // The context menu carries the commands.
    EXPECT_EQ(e.plan->Akcja("Usunwpisy2")->text(), QString::fromUtf8("Usuń zaznaczone wpisy"));
    EXPECT_TRUE(MenuEdytora(*e.plan)->actions().contains(e.plan->Akcja("Usunwpisy2")));
}

TEST(Tffplan, UndoAndRedoRestoreBothStatesAndTheHeaderCounts)
{
    Edytor e;
    QTemporaryDir folder;
    Tffpllosa pllosa(*e.sesja);
    e.sesja->Cofanie.Inicjuj(1, 5, folder.path().toStdString(), "", "pln", true, &pllosa);
    e.Zaznacz(0, 0);
    QTest::keyClick(&e.g(), Qt::Key_Insert);
    e.Zaznacz(1, 0);
    QTest::keyClick(&e.g(), Qt::Key_Insert);
    ASSERT_EQ(e.Wpisow(1, 0), 1);
    EXPECT_EQ(e.Tekst(2, 0), "G1");

    QTest::keyClick(&e.g(), Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(e.Wpisow(1, 0), 0);
    EXPECT_EQ(e.Wpisow(0, 0), 1);
    EXPECT_EQ(e.Tekst(2, 0), "G1\r\n1 [0]");
    EXPECT_TRUE(e.Tekst(2, 1).isEmpty());

    QTest::keyClick(&e.g(), Qt::Key_Backspace, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(e.Wpisow(1, 0), 1);
    EXPECT_EQ(e.Tekst(2, 0), "G1");
    EXPECT_TRUE(e.Tekst(2, 1).startsWith("S1"));
}

TEST(Tffplan, AutoBoxAppliesAndRestoresTheOptions)
{
    Edytor e(false);
    TOpcje& o = e.m().Opcje;
    o.PrzelacznikiPlanowania[TOpcje::kLaczTylkoDzielone] = 0;
    o.Sygnaly[3] = 0;
    EXPECT_EQ(e.sesja->Plan.Kontrolki, e.plan.get());
    const QColor bez = PanelEdytora(*e.plan)->palette().color(QPalette::Window);
    AutoEdytora(*e.plan)->click();
    EXPECT_TRUE(e.sesja->Plan.AutoZaznaczone());
    EXPECT_EQ(o.PrzelacznikiPlanowania[TOpcje::kLaczTylkoDzielone], 1);
    EXPECT_EQ(o.KopiaZapamietana, 1);
    EXPECT_NE(PanelEdytora(*e.plan)->palette().color(QPalette::Window), bez);
    EXPECT_EQ(PanelEdytora(*e.plan)->palette().color(QPalette::Window), QColor(0xFC, 0xBE, 0xA9));
    e.plan->UstawAuto(false);
    EXPECT_FALSE(e.sesja->Plan.AutoZaznaczone());
    EXPECT_EQ(o.PrzelacznikiPlanowania[TOpcje::kLaczTylkoDzielone], 0);
    EXPECT_EQ(o.Sygnaly[3], 0);
    EXPECT_EQ(o.KopiaZapamietana, 0);
    // the engine's box: the panel follows once the command is done
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(PanelEdytora(*e.plan)->palette().color(QPalette::Window), QColor(0xC6, 0xDF, 0xC6));

    // A trial ticks the box and unticks it within one command: the options
    // go and come back, and no button of the panel is repainted (the
    // repaints after showing and after the colour just set are done first).
    zdarzenia::Ustalone(e.plan.get());
    struct TMalowania : QObject {
        std::vector<QObject*> pomalowane;
        bool eventFilter(QObject* o, QEvent* z) override
        {
            if (z->type() == QEvent::Paint)
                pomalowane.push_back(o);
            return false;
        }
    } malowania;
    const auto przyciski = PanelEdytora(*e.plan)->findChildren<QToolButton*>();
    ASSERT_FALSE(przyciski.isEmpty());
    for (QToolButton* b : przyciski)
        b->installEventFilter(&malowania);
    e.plan->UstawAuto(true);
    EXPECT_EQ(o.PrzelacznikiPlanowania[TOpcje::kLaczTylkoDzielone], 1);
    e.plan->UstawAuto(false);
    EXPECT_EQ(o.PrzelacznikiPlanowania[TOpcje::kLaczTylkoDzielone], 0);
    zdarzenia::Dokoncz();
    EXPECT_TRUE(malowania.pomalowane.empty()) << malowania.pomalowane.front()->objectName().toStdString();
    EXPECT_EQ(PanelEdytora(*e.plan)->palette().color(QPalette::Window), QColor(0xC6, 0xDF, 0xC6));
    e.plan->UstawAuto(true);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(PanelEdytora(*e.plan)->palette().color(QPalette::Window), QColor(0xFC, 0xBE, 0xA9));
}

// Moves the variant list's cursor to the first variant of subject `przedmiot`.
void KursorNaPrzedmiot(Tfflistab* l, int przedmiot)
{
    TListaWariantow& lista = *l->Lista();
    for (int i = 0; i < lista.Ile(); ++i)
        if (lista[i].Przedmiot == przedmiot && lista[i].Ocena >= 0) {
            l->CellEdi1->UstawKursor(0, i);
            return;
        }
    ADD_FAILURE() << "no variant of subject " << przedmiot;
}

TEST(Tfflistab, WithoutAutoTheUserChoosesVariantAndRoom)
{
    Edytor e(false);
    // g0 takes S1 too, so there is a choice.
    e.m().Prog.UstawGodziny(e.m(), 0, 1, 1);
    e.m().Prog.UstawNauczyciela(e.m(), 0, 1, 1);
    e.sesja->Plan.Przelicz();
    bool widzianoSale = false;
    int wierszy = 0;
    int sala = -1;
    NaModalnym([&](QWidget* w) {
        auto* l = qobject_cast<Tfflistab*>(w);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->windowTitle(), QString::fromUtf8("Lista wariantów dozwolonych i zabronionych."));
        wierszy = l->CellEdi1->Ily();
        KursorNaPrzedmiot(l, 1);
        // Room options are on: the room list stands beside, for the variant under the cursor.
        widzianoSale = fflistac->isVisible();
        EXPECT_EQ(fflistac->Wariant(), l->CellEdi1->Kury());
        fflistac->CellEdi1->UstawKursor(0, 1);
        sala = (*l->Lista())[fflistac->Wariant()].Sale[1].Sala;
        QTest::keyClick(fflistac->CellEdi1, Qt::Key_Space);
    });
    e.Zaznacz(0, 0);
    QTest::keyClick(&e.g(), Qt::Key_Insert);
    EXPECT_TRUE(widzianoSale);
    EXPECT_GE(wierszy, 2);
    ASSERT_EQ(e.Wpisow(0, 0), 1);
    EXPECT_EQ(e.m().Oddzialy[0].Przedmioty.Wpis(0, 0), 1);
    EXPECT_EQ(e.m().Oddzialy[0].Sale.Wpis(0, 0), sala);
    EXPECT_FALSE(fflistac->isVisible());

    // Esc cancels: nothing is placed.
    NaModalnym([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    e.Zaznacz(0, 1);
    QTest::keyClick(&e.g(), Qt::Key_Insert);
    EXPECT_EQ(e.Wpisow(0, 1), 0);
}

// The room chosen in "Sale do wariantu" is the room placed, whichever way
// the two lists close: four rooms, all allowed, the third one chosen by a
// click in the room list. Esc in either list places nothing.
TEST(Tfflistab, TheRoomChosenInTheRoomListIsTheRoomPlaced)
{
    enum class Polecenie { Wpisz, Sale };
    struct Wiersz {
        const char* opis;
        Polecenie polecenie;
        std::function<void(Tfflistab&)> zamknij;  // the third room is under the room list's cursor
        bool wpisuje = true;
    };
    const auto klikSali = [] {
        TCellEdi& g = *fflistac->CellEdi1;
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.CellRectQ(1, 3).center());
    };
    const std::vector<Wiersz> wiersze{
        {"Insert, Enter in the room list", Polecenie::Wpisz,
         [](Tfflistab&) { QTest::keyClick(fflistac->CellEdi1, Qt::Key_Return); }},
        {"Insert, a second click on the room", Polecenie::Wpisz, [&](Tfflistab&) { klikSali(); }},
        {"Insert, Enter in the variant list", Polecenie::Wpisz,
         [](Tfflistab& l) { QTest::keyClick(l.CellEdi1, Qt::Key_Return); }},
        {"Insert, the variant list's \"Dodaj wpis\"", Polecenie::Wpisz, [](Tfflistab& l) { l.SpeedButton1->click(); }},
        {"S on a placed cell, Enter in the room list", Polecenie::Sale,
         [](Tfflistab&) { QTest::keyClick(fflistac->CellEdi1, Qt::Key_Return); }},
        {"S on a placed cell, a second click on the room", Polecenie::Sale, [&](Tfflistab&) { klikSali(); }},
        {"Insert, Esc in the room list", Polecenie::Wpisz,
         [](Tfflistab&) { QTest::keyClick(fflistac->CellEdi1, Qt::Key_Escape); }, false},
        {"Insert, Esc in the variant list", Polecenie::Wpisz,
         [](Tfflistab& l) { QTest::keyClick(l.CellEdi1, Qt::Key_Escape); }, false},
    };
    for (const Wiersz& w : wiersze) {
        SCOPED_TRACE(w.opis);
        Edytor e(false, 4);
        e.Zaznacz(0, 0);
        int przed = kBrakIndeksu;
        if (w.polecenie == Polecenie::Sale) {
            // placed by "Auto", in the room it takes first
            e.plan->UstawAuto(true);
            QTest::keyClick(&e.g(), Qt::Key_Insert);
            ASSERT_EQ(e.Wpisow(0, 0), 1);
            przed = e.m().Oddzialy[0].Sale.Wpis(0, 0);
            e.plan->UstawAuto(false);
        }
        int pierwsza = -1, trzecia = -1;
        bool otwarte = false;
        NaModalnym([&](QWidget* okno) {
            auto* l = qobject_cast<Tfflistab*>(okno);
            ASSERT_TRUE(l);
            ASSERT_TRUE(fflistac->isVisible());
            const TPozycjaMenuPrzedm& v = (*l->Lista())[fflistac->Wariant()];
            ASSERT_GE(v.Sale.size(), 3u);
            ASSERT_GE(v.Sale[0].Ocena, 0);
            ASSERT_GE(v.Sale[2].Ocena, 0);
            pierwsza = v.Sale[0].Sala;
            trzecia = v.Sale[2].Sala;
            klikSali();
            ASSERT_EQ(fflistac->CellEdi1->Kury(), 2);
            w.zamknij(*l);
            otwarte = l->isVisible();
            if (otwarte)
                l->Anuluj();
        });
        if (w.polecenie == Polecenie::Sale)
            QTest::keyClick(&e.g(), Qt::Key_S);
        else
            QTest::keyClick(&e.g(), Qt::Key_Insert);
        ZatrzymajObserwatory();
        EXPECT_FALSE(otwarte);
        EXPECT_FALSE(fflistac->isVisible());
        ASSERT_NE(trzecia, -1);
        EXPECT_NE(pierwsza, trzecia);
        const int placed = e.Wpisow(0, 0) > 0 ? e.m().Oddzialy[0].Sale.Wpis(0, 0) : -1;
        if (!w.wpisuje)
            EXPECT_EQ(e.Wpisow(0, 0), 0);
        else
            EXPECT_EQ(placed, trzecia) << "top-listed " << pierwsza << ", before " << przed;
    }
}

TEST(Tfflistab, AVariantThatMayNotBeChosenKeepsTheWindowOpen)
{
    Edytor e(false);
    e.m().Opcje.PrzelacznikiPlanowania[2] = 0;  // no room options
    // S0 is banned for its teacher at slot 0: a reason record with score -1.
    e.m().Nauczyciele[0].Dysp.UstawZnacznik(0, 1);
    bool otwarte = false;
    bool saleWidoczne = true;
    NaModalnym([&](QWidget* w) {
        auto* l = qobject_cast<Tfflistab*>(w);
        ASSERT_TRUE(l);
        saleWidoczne = fflistac->isVisible();
        TListaWariantow& lista = *l->Lista();
        int zly = -1;
        for (int i = 0; i < lista.Ile(); ++i)
            if (lista[i].Ocena < 0)
                zly = i;
        ASSERT_GE(zly, 0);
        l->CellEdi1->UstawKursor(0, zly);
        QTest::keyClick(l->CellEdi1, Qt::Key_X);
        otwarte = l->isVisible();
        QTest::keyClick(l->CellEdi1, Qt::Key_Escape);
    });
    e.Zaznacz(0, 0);
    QTest::keyClick(&e.g(), Qt::Key_Insert);
    EXPECT_TRUE(otwarte);
    EXPECT_FALSE(saleWidoczne);
    EXPECT_EQ(e.Wpisow(0, 0), 0);
}

TEST(Tffplan, BlockBanAndUnblockFromTheCursorCell)
{
    Edytor e;
    auto& b0 = e.m().Oddzialy[0].Blokady;
    auto& b1 = e.m().Oddzialy[1].Blokady;
    e.Zaznacz(0, 0, 1, 1);
    QTest::keyClick(&e.g(), Qt::Key_B);
    EXPECT_EQ(b0[0] + b0[1] + b1[0] + b1[1], 4);
    EXPECT_TRUE(e.m().Prog.Zmieniony);
    QTest::keyClick(&e.g(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(b0[0] + b0[1] + b1[0] + b1[1], 0);

    e.Zaznacz(0, 0);
    QTest::keyClick(&e.g(), Qt::Key_Insert);
    // The cursor on an occupied cell: no ban at all.
    e.g().UstawSelection({2, 2, 3, 3});
    QTest::keyClick(&e.g(), Qt::Key_Z);
    EXPECT_EQ(e.m().Oddzialy[1].Przedmioty.Znacznik(0), 0);
    // From a free cell: free cells banned, the occupied one keeps its mark.
    e.g().UstawKursor(2, 1);
    e.g().UstawSelection({2, 2, 3, 3});
    QTest::keyClick(&e.g(), Qt::Key_Z);
    EXPECT_EQ(e.m().Oddzialy[0].Przedmioty.Znacznik(0), 0);
    EXPECT_EQ(e.m().Oddzialy[1].Przedmioty.Znacznik(0), 1);
    EXPECT_EQ(e.m().Oddzialy[1].Przedmioty.Znacznik(1), 1);

    for (auto& o : e.m().Oddzialy.Lista)
        o.Blokady.Wypelnij(1);
    e.m().Dni.PierwszyWidocznyDzien = 1;
    e.m().Dni.OstatniWidocznyDzien = 1;
    e.m().Dni.Przelicz();
    e.plan->Przebuduj();
    EXPECT_EQ(e.g().Ily(), 4);
    QTest::keyClick(&e.g(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(b0[0], 1);
    EXPECT_EQ(b0[3], 0);
    EXPECT_EQ(b0[5], 0);
}

TEST(Tffplan, ZoomStepsEveryColumnAndRow)
{
    Edytor e;
    e.g().UstawSzerIo(0, 9);
    e.g().UstawSzerIo(1, 5);
    e.g().UstawWysIo(1, 100);
    e.plan->Pomniejsz();
    EXPECT_EQ(e.g().SzerIo(0), 9);
    EXPECT_EQ(e.g().SzerIo(1), 5);
    EXPECT_EQ(e.g().WysIo(1), 90);
    e.Zaznacz(0, 0);
    QTest::keyClick(&e.g(), Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(e.g().SzerIo(1), 6);
    EXPECT_EQ(e.g().WysIo(1), 99);
}

// A companion window that records the slot and group it was shown for.
struct Towarzysz : IOknoPomocnicze {
    std::vector<std::pair<int, int>> pokazy;
    int zamkniec = 0;
    bool otwarte = false;
    void Pokaz(const TKursorPomocniczych& k) override
    {
        pokazy.emplace_back(k.Moment, k.Grupa);
        otwarte = true;
    }
    void Zamknij() override
    {
        ++zamkniec;
        otwarte = false;
    }
};

// The editor hears of every change of the plan and repaints what it shows of
// it: a group's cell at a slot of the shown range, every cell that changed
// for the whole plan, and nothing for a teacher's or a room's marks.
TEST(Tffplan, ANoticeRepaintsTheGroupsCellTheEditorShowsAndNothingElse)
{
    Edytor e;
    Malowanie malowanie(e.g());
    malowanie.Zbierz();
    auto oczko = [&e](int g, int moment) { return e.g().CellRectQ(g + 2, e.m().Dni.NaWzgledny(moment) + 2).center(); };
    using Z = TZakresZmiany;
    struct Przypadek {
        const char* opis;
        Z zakres;
        bool oczko, inne;  // repaints group 1 at slot 2; group 0 there, group 1 at slot 1
    };
    const Przypadek przypadki[] = {
        {"a group at a slot", Z::Grupa(1, 2), true, false},
        {"the whole plan", {Z::Plan, {}}, true, true},
        {"a teacher at a slot", {Z::Nauczyciele, {{1, 2}}}, false, false},
        {"a room at a slot", {Z::Sale, {{1, 2}}}, false, false},
        {"a change the editor has no cell of", {}, false, false},
        {"a group at a slot outside the shown range", Z::Grupa(1, 10000), false, false},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        // the grid repaints only cells that now look otherwise: the whole
        // plan's notice follows a change of the three cells
        if (c.zakres.Rodzaj == Z::Plan) {
            e.m().Oddzialy[0].Przedmioty.UstawZnacznik(2, 1);
            e.m().Oddzialy[1].Przedmioty.UstawZnacznik(1, 1);
            e.m().Oddzialy[1].Przedmioty.UstawZnacznik(2, 1);
        }
        e.sesja->PoZmianie(c.zakres);
        const QRegion r = malowanie.Zbierz();
        EXPECT_EQ(r.contains(oczko(1, 2)), c.oczko);
        EXPECT_EQ(r.contains(oczko(0, 2)), c.inne);
        EXPECT_EQ(r.contains(oczko(1, 1)), c.inne);
        EXPECT_EQ(r.isEmpty(), !c.oczko);
    }
}

TEST(Tffplan, CompanionWindowsFollowTheirButtons)
{
    Edytor e;
    Towarzysz lupa, dogrywka;
    QToolButton* b5 = PrzyciskPomocniczego(*e.plan, 4);
    EXPECT_FALSE(b5->isEnabled());
    QTest::keyClick(&e.g(), Qt::Key_5);
    EXPECT_FALSE(b5->isChecked());
    e.plan->UstawOknoPomocnicze(TRodzajPomocniczego::Oczko, &lupa);
    e.plan->UstawOknoPomocnicze(TRodzajPomocniczego::Dogrywka, &dogrywka);
    EXPECT_TRUE(b5->isEnabled());
    EXPECT_EQ(b5->objectName(), "SmallButton4");
    e.Zaznacz(2, 4);
    QTest::keyClick(&e.g(), Qt::Key_5);
    EXPECT_TRUE(b5->isChecked());
    EXPECT_TRUE(e.plan->Akcja("SzczegWOczku")->isChecked());
    EXPECT_TRUE(lupa.otwarte);
    EXPECT_EQ(lupa.pokazy.back(), std::make_pair(4, 2));
    // The window follows the cursor.
    QTest::keyClick(&e.g(), Qt::Key_Left);
    EXPECT_EQ(lupa.pokazy.back(), std::make_pair(4, 1));
    QTest::keyClick(&e.g(), Qt::Key_5);
    EXPECT_FALSE(lupa.otwarte);
    EXPECT_FALSE(e.plan->Akcja("SzczegWOczku")->isChecked());

    // The finishing tool holds the "Auto" box disabled while it is on.
    e.plan->Akcja("Dogrywka")->trigger();
    EXPECT_TRUE(PrzyciskPomocniczego(*e.plan, 5)->isChecked());
    EXPECT_FALSE(AutoEdytora(*e.plan)->isEnabled());
    EXPECT_TRUE(dogrywka.otwarte);
    PrzyciskPomocniczego(*e.plan, 5)->click();
    EXPECT_TRUE(AutoEdytora(*e.plan)->isEnabled());
    EXPECT_FALSE(dogrywka.otwarte);

    // Closing the editor closes its companions.
    QTest::keyClick(&e.g(), Qt::Key_5);
    EXPECT_TRUE(lupa.otwarte);
    QTest::keyClick(&e.g(), Qt::Key_Escape);
    EXPECT_FALSE(e.plan->isVisible());
    EXPECT_FALSE(lupa.otwarte);
}

// The grid's keys and clicks on a body cell: a key that has a row is consumed
// whether its command may run or not, the modifiers of a row must be held,
// a click runs by its button and leaves the key alone, a header cell does
// nothing; after every event on a body cell the companion windows follow.
TEST(Tffplan, GridKeysAndClicksRunTheirCommandsByOneTable)
{
    Edytor e;
    int wsad = 0, automat = 0;
    e.plan->UstawOkno(TPolecenieEdytora::Wsad, [&wsad] {
        ++wsad;
        return false;
    });
    e.plan->UstawOkno(TPolecenieEdytora::Automat, [&automat] {
        ++automat;
        return false;
    });
    Towarzysz wolne;
    e.plan->UstawOknoPomocnicze(TRodzajPomocniczego::WolneSale, &wolne);
    PrzyciskPomocniczego(*e.plan, 0)->setChecked(true);
    e.Zaznacz(0, 0);
    const int szerokosc = e.g().SzerIo(1);

    struct Przypadek {
        const char* opis;
        int x;
        std::uint16_t klawisz;
        TShiftState shift;
        int przycisk;
        std::uint16_t poKlawiszu;  // what the grid gets back
        int wsad, automat;         // calls after the event
        bool odswiezenie;          // the companion windows followed
    } przypadki[] = {
        {"W", 1, 'W', 0, 0, 0, 1, 0, true},
        {"W with any modifiers", 1, 'W', ssShift | ssAlt | ssCtrl, 0, 0, 2, 0, true},
        {"A alone is no grid key", 1, 'A', 0, 0, 'A', 2, 0, true},
        {"Ctrl+A", 1, 'A', ssCtrl, 0, 0, 2, 1, true},
        {"keypad plus alone", 1, VK::Add, 0, 0, VK::Add, 2, 1, true},
        {"a key without a row", 1, 'Q', 0, 0, 'Q', 2, 1, true},
        {"a right click ignores the key", 1, 'W', 0, 2, 'W', 2, 1, true},
        {"a middle click", 1, 0, 0, 3, 0, 2, 1, true},
        {"a header cell", 0, 'W', 0, 0, 'W', 2, 1, false},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        const std::size_t pokazy = wolne.pokazy.size();
        std::uint16_t k = c.klawisz;
        e.plan->OnAkcja(&e.g(), c.x, 1, k, c.przycisk, c.shift);
        EXPECT_EQ(k, c.poKlawiszu);
        EXPECT_EQ(wsad, c.wsad);
        EXPECT_EQ(automat, c.automat);
        EXPECT_EQ(wolne.pokazy.size() > pokazy, c.odswiezenie);
    }
    EXPECT_EQ(e.g().SzerIo(1), szerokosc);
    EXPECT_EQ(e.Wpisow(0, 0), 0);

    // Keypad plus with Ctrl zooms; a left click on the cursor cell places.
    std::uint16_t k = VK::Add;
    e.plan->OnAkcja(&e.g(), 1, 1, k, 0, ssCtrl);
    EXPECT_EQ(k, 0);
    EXPECT_GT(e.g().SzerIo(1), szerokosc);
    k = 0;
    e.plan->OnAkcja(&e.g(), 1, 1, k, 1, 0);
    EXPECT_EQ(e.Wpisow(0, 0), 1);

    // A command that may not run: its key is consumed all the same.
    e.plan->UstawOkno(TPolecenieEdytora::Wsad, nullptr);
    k = 'W';
    e.plan->OnAkcja(&e.g(), 1, 1, k, 0, 0);
    EXPECT_EQ(k, 0);
    EXPECT_EQ(wsad, 2);

    // A command that raises a numbered message keeps its key, and the
    // companion windows stay as they were.
    WyczyscRejestrBledow();
    e.plan->UstawOkno(TPolecenieEdytora::Wsad, []() -> bool { throw EOrsamError(5); });
    const std::size_t pokazy = wolne.pokazy.size();
    k = 'W';
    e.plan->OnAkcja(&e.g(), 1, 1, k, 0, 0);
    EXPECT_EQ(k, 'W');
    EXPECT_EQ(wolne.pokazy.size(), pokazy);
    EXPECT_EQ(ZarejestrowaneBledy(), std::vector<int>{5});
    e.plan->UstawOknoPomocnicze(TRodzajPomocniczego::WolneSale, nullptr);
}

// Menu shortcuts come before the window's keys and the grid's: Ctrl+A runs
// the automat, not the companion window A; Ctrl+S saves, not the rooms of
// the key S.
TEST(Tffplan, MenuShortcutsComeBeforeTheKeysOfTheWindowAndTheGrid)
{
    Edytor e;
    int automat = 0;
    e.plan->UstawOkno(TPolecenieEdytora::Automat, [&automat] {
        ++automat;
        return false;
    });
    Towarzysz przydzial;
    e.plan->UstawOknoPomocnicze(TRodzajPomocniczego::PrzydzialNauczyciela, &przydzial);
    e.Zaznacz(0, 0);
    QTest::keyClick(&e.g(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(automat, 1);
    EXPECT_FALSE(PrzyciskPomocniczego(*e.plan, 9)->isChecked());
    QTest::keyClick(&e.g(), Qt::Key_A);
    EXPECT_EQ(automat, 1);
    EXPECT_TRUE(PrzyciskPomocniczego(*e.plan, 9)->isChecked());
    EXPECT_TRUE(przydzial.otwarte);

    e.m().Prog.Zmieniony = false;
    QTest::keyClick(&e.g(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(e.m().Prog.Zmieniony);
    EXPECT_EQ(e.Wpisow(0, 0), 0);
    QTest::keyClick(&e.g(), Qt::Key_S);
    EXPECT_TRUE(e.m().Prog.Zmieniony);
    e.plan->UstawOknoPomocnicze(TRodzajPomocniczego::PrzydzialNauczyciela, nullptr);
}

TEST(Tffplan, WindowBlockCarriesTheViewSettings)
{
    Edytor e;
    e.plan->Akcja("SalaKolor")->trigger();
    e.plan->Akcja("Informacjaskondensowana")->trigger();
    EXPECT_EQ(e.plan->Widok().Kolor, TKolorowanie::Sala);
    EXPECT_FALSE(e.plan->Akcja("BezKoloru")->isChecked());
    TStanOkien st;
    e.plan->ZapiszStanOkna(st);
    EXPECT_EQ(st.Plan.TrybKoloru, 3);
    EXPECT_TRUE(st.Plan.Skondensowana);
    EXPECT_EQ(st.Plan.Ramka.Uklad.FixedCols, 2);

    struct Przypadek {
        int tryb;
        bool odczytany;
        TKolorowanie wynik;
        bool skondensowana;
    } przypadki[] = {
        {3, true, TKolorowanie::Sala, false},
        {0, true, TKolorowanie::Brak, false},
        {7, true, TKolorowanie::Przedmiot, false},  // out of range: the colour stays
        {2, false, TKolorowanie::Przedmiot, true},  // an old file: nothing changes
    };
    for (const auto& c : przypadki) {
        TWidokPlanu w;
        w.Kolor = TKolorowanie::Przedmiot;
        w.Skondensowana = true;
        e.plan->UstawWidok(w);
        TStanOkien s = st;
        s.Odczytane[kOknoPlan] = true;
        s.Plan.TrybKoloru = c.tryb;
        s.Plan.Skondensowana = false;
        s.Plan.WidokOdczytany = c.odczytany;
        e.plan->ZastosujStanOkna(s);
        EXPECT_EQ(e.plan->Widok().Kolor, c.wynik) << c.tryb;
        EXPECT_EQ(e.plan->Widok().Skondensowana, c.skondensowana) << c.tryb;
        EXPECT_EQ(e.plan->Akcja("Informacjaskondensowana")->isChecked(), c.skondensowana);
    }
    // "Kolor grupy studenckiej" is stored as no colour.
    e.plan->Akcja("OddzKolor")->trigger();
    e.plan->ZapiszStanOkna(st);
    EXPECT_EQ(st.Plan.TrybKoloru, 0);
}

TEST(Tffplan, CaptionsAndHints)
{
    Edytor e;
    EXPECT_EQ(e.plan->windowTitle(), "Plan");
    EXPECT_EQ(AutoEdytora(*e.plan)->text(), "Auto");
    EXPECT_EQ(AutoEdytora(*e.plan)->toolTip(), QString::fromUtf8("Pokazywać listę wyboru wariantu?"));
    EXPECT_EQ(e.plan->Akcja("Zmiensale1")->text(), QString::fromUtf8("Zmień sale"));
    EXPECT_EQ(e.plan->Akcja("Zmiensale2")->text(), QString::fromUtf8("Zmień salę"));
    EXPECT_EQ(e.plan->Akcja("Zapisz1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_TRUE(e.plan->Akcja("Zmiensale1")->shortcut().isEmpty());
    auto* b = e.plan->findChild<QToolButton*>("SpeedButton4");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->toolTip(), QString::fromUtf8("Wpisz (zmień) sale w zaznaczonych oczkach"));
    // Windows other parts of the program bring are off until they come.
    EXPECT_FALSE(e.plan->Akcja("Automat1")->isEnabled());
    e.plan->UstawOkno(TPolecenieEdytora::Automat, [] { return true; });
    EXPECT_TRUE(e.plan->Akcja("Automat1")->isEnabled());
}

}  // namespace

// "Sale do wariantu" opens beside the variant list, not over its columns; a
// place the user gave it, or a plan's record gave it, is where it opens again;
// a record holding only the window's starting place (the middle of the
// screen) is no place of its own.
TEST(Tfflistac, OpensBesideTheVariantListAndKeepsAPlaceItWasGiven)
{
    Edytor e(false);
    e.m().Prog.UstawGodziny(e.m(), 0, 1, 1);
    e.m().Prog.UstawNauczyciela(e.m(), 0, 1, 1);
    e.sesja->Plan.Przelicz();
    // the variant list at the screen's left edge
    e.listab->move(0, 0);
    auto wybor = [&e](const std::function<void(QWidget*)>& akcja) {
        NaModalnym([&akcja](QWidget* w) {
            ASSERT_TRUE(fflistac->isVisible());
            akcja(w);
            QTest::keyClick(w, Qt::Key_Escape);
        });
        e.Zaznacz(0, 0);
        QTest::keyClick(&e.g(), Qt::Key_Insert);
        ZatrzymajObserwatory();
    };

    // beside it where the screen has room (a small screen: whole on it)
    const QRect ekran = QGuiApplication::primaryScreen()->availableGeometry();
    const auto obok = [&ekran](const QRect& lista, const QRect& sale) {
        if (ekran.width() >= lista.width() + sale.width() + 8) {
            EXPECT_FALSE(lista.intersects(sale)) << "the room list covers the variant list";
        } else {
            EXPECT_TRUE(ekran.contains(sale));
            EXPECT_GT(sale.left(), lista.left()) << "the room list is not on the side with room";
        }
    };
    QRect lista, sale;
    wybor([&](QWidget* w) {
        lista = w->frameGeometry();
        sale = fflistac->frameGeometry();
    });
    obok(lista, sale);

    // moved by the user, it opens there the next times
    const QPoint gdzie(30, 420);
    wybor([&](QWidget*) { fflistac->move(gdzie); });
    QPoint potem;
    wybor([&](QWidget*) { potem = fflistac->pos(); });
    EXPECT_EQ(potem, gdzie);

    // a plan's record: its own place is kept, the starting place is not
    TStanOkien st;
    st.Odczytane[static_cast<std::size_t>(kOknoListaC)] = true;
    const TPolozenie srodek = PolozenieDomyslne(fflistac);
    const QSize rozmiar = fflistac->size();
    const TPolozenie wlasne{200, 300, 200 + rozmiar.width(), 300 + rozmiar.height()};
    for (const auto& [rekord, zRekordu] : {std::pair{wlasne, true}, std::pair{srodek, false}}) {
        st.ListaC.Ramka.Polozenie = rekord;
        fflistac->ZastosujStanOkna(st);
        const bool czekaj = zRekordu;  // (clang 14 captures no structured binding)
        wybor([&](QWidget* w) {
            lista = w->frameGeometry();
            // a recorded frame is set once the window is framed, a moment
            // after it shows (a busy machine takes longer); the check below
            // says when it never was
            if (czekaj)
                (void)QTest::qWaitFor([] { return fflistac->frameGeometry().topLeft() == QPoint(200, 300); }, 60000);
            sale = fflistac->frameGeometry();
        });
        if (zRekordu) {
            EXPECT_EQ(sale.topLeft(), QPoint(200, 300));
        } else {
            obok(lista, sale);
        }
    }
}
