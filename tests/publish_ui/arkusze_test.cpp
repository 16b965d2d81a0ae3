// The sheets and micro-plans on screen: bans and retouches made in them, the
// retouch editor's texts, hiding idle teachers, the lock of a micro-plan and
// the jump that moves the editor.
#include "plan/plik.h"
#include "plan/zapis/zapisplanu.h"
#include "publish/ui/farkusz.h"
#include "publish/ui/fdyspuniwer.h"
#include "publish/ui/fretusz.h"
#include "tests/publish_ui/okna.h"
#include "tests/support/malowanie.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

// g0: S0 2 h and S2 1 h; g1: S1 1 h. T0 teaches S0 to g0 and S1 to g1, T1
// S2 to g0, T2 nothing. At slot 1 g0 has S2 and S0 in R0, g1 has S1.
Instytucja Szkola()
{
    Instytucja in(3, 4, 3, 3, 3, 2);
    in.Lekcja(0, 0, 2, 0);
    in.Lekcja(1, 1, 1, 0);
    in.Lekcja(0, 2, 1, 1);
    in.m.Opcje.ImiePrzedNazwiskiem = 0;
    return in;
}

struct Arkusze : Sesja {
    Tffretusz retusz{s};
    Tffplannaucz naucz{s, tow};
    Tffdyspnaucz dyspNaucz{s, tow};
    Arkusze() : Sesja(Szkola())
    {
        Wpisz(1, 0, 2);
        Wpisz(1, 0, 0, 0);
        Wpisz(1, 1, 1);
        s.Plan.Przelicz();
        tow.Retusz = &retusz;
        tow.PlanNaucz = &naucz;
        tow.DyspNaucz = &dyspNaucz;
        m().Prog.Zmieniony = false;
    }
    // The retouch editor, when it comes up, gets `tekst` and "Dodaj retusz".
    void Retusz(const QString& tekst)
    {
        NaModalnym([tekst](QWidget* w) {
            auto* r = qobject_cast<Tffretusz*>(w);
            ASSERT_NE(r, nullptr);
            r->Memo1->setPlainText(tekst);
            r->SpeedButton1->click();
        });
    }
};

}  // namespace

// The sheets hear of every change of the plan and repaint what they show of
// it: the teachers' sheet a teacher's cell at a slot, the rooms' sheet a
// room's, and neither a group's or a change they do not show.
TEST(ArkuszOkno, ANoticeRepaintsTheCellsASheetShowsOfTheChangeAndNothingElse)
{
    Arkusze a;
    Tffplansal sale(a.s, a.tow);
    a.tow.PlanSal = &sale;
    a.naucz.Pokaz({0, 0, 0, 0});
    sale.Pokaz({0, 0, 0, 0});
    a.dyspNaucz.Pokaz({0, 0, 0, 0});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&a.dyspNaucz));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&a.naucz));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sale));
    Malowanie mn(*a.naucz.CellEdi1), ms(*sale.CellEdi1);
    mn.Zbierz();
    ms.Zbierz();
    // the centre of a sheet's cell of the entity at the slot
    auto oczko = [&a](TOknoArkusza& w, int encja, int moment) {
        return w.CellEdi1->CellRectQ(w.Arkusz().Kolumna(encja) + 1, a.m().Dni.NaWzgledny(moment) + 2).center();
    };
    using Z = TZakresZmiany;
    auto powiadom = [&a](const Z& z) { return [&a, z] { a.s.PoZmianie(z); }; };
    struct Przypadek {
        const char* opis;
        std::function<void()> zmiana;
        bool nauczyciele, sale;  // which sheet repaints the cell of entity 0 at slot 2
    };
    const Przypadek przypadki[] = {
        {"a teacher at a slot", powiadom({Z::Nauczyciele, {{0, 2}}}), true, false},
        {"a room at a slot", powiadom({Z::Sale, {{0, 2}}}), false, true},
        {"a group at a slot", powiadom(Z::Grupa(0, 2)), false, false},
        {"a change the sheets do not show", powiadom({}), false, false},
        {"a slot outside the shown range", powiadom({Z::Nauczyciele, {{0, 10000}}}), false, false},
        {"a ban made in the teacher's micro-plan",
         [&] {
             a.dyspNaucz.CellEdi1->UstawKursor(0, 2);  // slot 2: free
             a.dyspNaucz.SpeedButton1->click();
             ASSERT_EQ(a.m().Nauczyciele[0].Dysp.Znacznik(2), 1);
         },
         true, false},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        c.zmiana();
        const QRegion rn = mn.Zbierz(), rs = ms.Zbierz();
        EXPECT_EQ(rn.contains(oczko(a.naucz, 0, 2)), c.nauczyciele);
        EXPECT_EQ(rs.contains(oczko(sale, 0, 2)), c.sale);
        // only that cell: not the next entity's, not the next slot's
        EXPECT_FALSE(rn.contains(oczko(a.naucz, 1, 2)));
        EXPECT_FALSE(rn.contains(oczko(a.naucz, 0, 3)));
        EXPECT_EQ(rn.isEmpty(), !c.nauczyciele);
        EXPECT_EQ(rs.isEmpty(), !c.sale);
    }
    a.dyspNaucz.close();
}

TEST(ArkuszOkno, BanToggleFromABannedCursorCellUnbansEveryFreeCellAndSkipsBusyOnes)
{
    Arkusze a;
    TDysp& d = a.m().Nauczyciele[0].Dysp;
    d.UstawZnacznik(0, 1);
    d.UstawZnacznik(1, 1);  // busy: keeps its mark
    d.UstawZnacznik(3, 1);
    a.naucz.Pokaz({0, 0, 0, 0});
    ASSERT_TRUE(a.naucz.isVisible());
    a.naucz.CellEdi1->UstawKursor(1, 1);
    a.naucz.CellEdi1->UstawSelection(Zaznaczenie(1, 1, 1, 4));
    a.naucz.SpeedButton7->click();
    EXPECT_EQ(d.Znacznik(0), 0);
    EXPECT_EQ(d.Znacznik(1), 1);
    EXPECT_EQ(d.Znacznik(2), 0);
    EXPECT_EQ(d.Znacznik(3), 0);
    EXPECT_TRUE(a.s.Zmieniony());

    // from a free unbanned cursor cell the free cells are banned; Z does the same
    a.m().Prog.Zmieniony = false;
    QTest::keyClick(a.naucz.CellEdi1, Qt::Key_Z);
    EXPECT_EQ(d.Znacznik(0), 1);
    EXPECT_EQ(d.Znacznik(2), 1);
    EXPECT_EQ(d.Znacznik(3), 1);
    EXPECT_TRUE(a.s.Zmieniony());
}

TEST(ArkuszOkno, ARetouchMadeInASheetMarksThePlanModifiedAndIsSavedWithIt)
{
    Arkusze a;
    a.naucz.Pokaz({0, 0, 0, 0});
    a.naucz.CellEdi1->UstawKursor(2, 1);  // T1 at slot 0
    a.naucz.CellEdi1->UstawSelection(Zaznaczenie(2, 1, 2, 2));
    a.Retusz(QStringLiteral("Zebranie\nrady"));
    QTest::keyClick(a.naucz.CellEdi1, Qt::Key_R);
    EXPECT_TRUE(a.s.Zmieniony());
    std::string tekst;
    TColor kolor = 0;
    ASSERT_TRUE(a.m().Nauczyciele[1].Retusz.Daj(1, tekst, kolor));
    EXPECT_EQ(tekst, "Zebranie\r\nrady");  // the memo's LF as the model's CR LF
    EXPECT_EQ(kolor, 0x00B6B9CDu);
    EXPECT_EQ(TekstOczka(*a.naucz.CellEdi1, 2, 1), QStringLiteral("Zebranie\r\nrady"));

    TModel wczytany;
    TStanOkien okna;
    ASSERT_TRUE(CzytajPlanZBajtow(wczytany, okna, BajtyPlanu(a.m(), a.s.Okna)));
    ASSERT_TRUE(wczytany.Nauczyciele[1].Retusz.Daj(0, tekst, kolor));
    EXPECT_EQ(tekst, "Zebranie\r\nrady");

    // the editor opens on the stored retouch, not on the cell's first line;
    // "Usuń retusz" returns an empty text in the default colour
    a.naucz.CellEdi1->UstawKursor(2, 1);
    a.naucz.CellEdi1->UstawSelection(Zaznaczenie(2, 1, 2, 1));
    QString pokazany;
    NaModalnym([&](QWidget* w) {
        auto* r = qobject_cast<Tffretusz*>(w);
        ASSERT_NE(r, nullptr);
        pokazany = r->Memo1->toPlainText();
        r->SpeedButton2->click();
    });
    a.naucz.Retuszuj();
    EXPECT_EQ(pokazany, QStringLiteral("Zebranie\nrady"));
    EXPECT_FALSE(a.m().Nauczyciele[1].Retusz.Daj(0, tekst, kolor));
    EXPECT_TRUE(a.m().Nauczyciele[1].Retusz.Daj(1, tekst, kolor));

    // cancelled: nothing changes
    a.m().Prog.Zmieniony = false;
    NaModalnym([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    a.naucz.Retuszuj();
    EXPECT_FALSE(a.s.Zmieniony());
    EXPECT_TRUE(a.retusz.Anulowano);
}

TEST(ArkuszOkno, HidingIdleTeachersKeepsTheCursorOnItsTeacherAndActionsAddressTheShownOne)
{
    Arkusze a;
    a.naucz.Pokaz({.Moment = 1, .Nauczyciel = 1});  // T1 at slot 1
    ASSERT_EQ(a.naucz.CellEdi1->Ilx(), 4);
    ASSERT_EQ(a.naucz.CellEdi1->Kurx(), 2);
    a.m().Nauczyciele[0].Dysp.UstawZnacznik(5, 1);  // a ban does not make T0 work
    a.m().Nauczyciele[2].Dysp.UstawZnacznik(5, 1);
    a.naucz.CheckBox1->click();
    // T0 and T1 work, T2 only has a ban
    EXPECT_EQ(a.naucz.CellEdi1->Ilx(), 3);
    EXPECT_EQ(a.naucz.CellEdi1->Kurx(), 2);
    EXPECT_EQ(a.naucz.CellEdi1->Kury(), 2);
    EXPECT_EQ(TekstOczka(*a.naucz.CellEdi1, 2, 0), QStringLiteral("T1"));

    // a ban in the second column goes to T1
    a.naucz.CellEdi1->UstawKursor(2, 4);
    a.naucz.ZakazWpisu();
    EXPECT_EQ(a.m().Nauczyciele[1].Dysp.Znacznik(3), 1);
    EXPECT_EQ(a.m().Nauczyciele[2].Dysp.Znacznik(3), 0);

    // a click on a busy cursor cell moves the editor to its first group
    a.naucz.CellEdi1->UstawKursor(1, 2);
    a.naucz.Skocz(1, 2);
    ASSERT_EQ(a.skoki.size(), 1u);
    EXPECT_EQ(a.skoki[0], std::make_tuple(TRodzajPomocniczego::PlanNauczycieli, 0, a.m().Dni.NaBezwzgledny(1)));
    a.naucz.close();
    EXPECT_EQ(a.zwolnione, std::vector{TRodzajPomocniczego::PlanNauczycieli});
}

// Opened on a teacher far to the right, the sheet shows that teacher's
// column with as many teachers before it as fit (the cursor was set while
// the grid was hidden, when its view was narrow), and more of them when the
// window is enlarged before the user moved; opened on a teacher that fits
// from the first, from the first.
TEST(ArkuszOkno, OpensWithAsManyTeachersBeforeTheCursorsOneAsFit)
{
    struct Przypadek {
        int nauczyciel;
        bool odPierwszego;
    };
    for (const Przypadek p : {Przypadek{30, false}, Przypadek{39, false}, Przypadek{2, true}}) {
        SCOPED_TRACE(p.nauczyciel);
        Sesja sesja(Instytucja(3, 4, 3, 40, 3, 2));
        Tffplannaucz naucz(sesja.s, sesja.tow);
        Celledi::TCellEdi& g = *naucz.CellEdi1;
        naucz.Pokaz({.Moment = 1, .Nauczyciel = p.nauczyciel});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&naucz));
        const int kolumna = p.nauczyciel + 2;  // grid column: info, slot labels, teachers
        ASSERT_EQ(g.Col(), kolumna);
        auto sprawdz = [&] {
            EXPECT_TRUE(g.viewport()->rect().contains(g.CellRectQ(kolumna, 1))) << g.LeftCol();
            if (p.odPierwszego) {
                EXPECT_EQ(g.LeftCol(), g.FixedCols());
            } else {
                // one teacher more before would push the cursor's out of view
                EXPECT_GT(g.LeftCol(), g.FixedCols());
                EXPECT_GT(g.CellRectQ(kolumna, 1).right() + g.ColWidths(g.LeftCol() - 1) + 1, g.viewport()->width());
            }
        };
        sprawdz();
        const int przed = g.LeftCol();
        naucz.resize(1300, 900);
        QApplication::processEvents();
        sprawdz();
        if (!p.odPierwszego)
            EXPECT_LT(g.LeftCol(), przed);
        naucz.close();
    }
}

TEST(MikroplanOkno, ALockedMicroPlanKeepsItsTeacherAndItsBansShowInTheSheet)
{
    Arkusze a;
    Tffdyspnaucz& d = a.dyspNaucz;
    d.Pokaz({.Moment = 1, .Nauczyciel = 0});
    EXPECT_EQ(d.Encja(), 0);
    EXPECT_TRUE(d.windowTitle().startsWith(QStringLiteral("T0  (")));
    d.CheckBox2->click();
    d.Pokaz({.Moment = 1, .Nauczyciel = 1});
    d.Pokaz({.Moment = 1, .Nauczyciel = kBrakIndeksu});
    EXPECT_EQ(d.Encja(), 0);
    d.CheckBox2->click();
    d.Pokaz({.Moment = 1, .Nauczyciel = kBrakIndeksu});
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Bez nauczyciela"));
    EXPECT_FALSE(d.SpeedButton1->isEnabled());

    // a ban of the micro-plan shows in the open sheet
    a.naucz.Pokaz({0, 0, 0, 0});
    d.Pokaz({0, 0, 0, 0});
    d.CellEdi1->UstawKursor(0, 2);  // slot 2: free
    d.SpeedButton1->click();
    EXPECT_EQ(a.m().Nauczyciele[0].Dysp.Znacznik(2), 1);
    EXPECT_TRUE(a.s.Zmieniony());

    // Enter on a busy slot moves the editor to that slot's group; on a free
    // one it does not
    d.CellEdi1->UstawKursor(0, 1);
    QTest::keyClick(d.CellEdi1, Qt::Key_Return);
    d.CellEdi1->UstawKursor(0, 3);
    QTest::keyClick(d.CellEdi1, Qt::Key_Return);
    ASSERT_EQ(a.skoki.size(), 1u);
    EXPECT_EQ(a.skoki[0], std::make_tuple(TRodzajPomocniczego::MikroplanNauczyciela, 0, a.m().Dni.NaBezwzgledny(1)));
    QTest::keyClick(d.CellEdi1, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(a.zwolnione, std::vector{TRodzajPomocniczego::MikroplanNauczyciela});
}
