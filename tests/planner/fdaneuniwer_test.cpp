// The record tables as windows, driven with keys: the main menu's commands
// that open them, adding at the cursor, typing through the text box into
// several rows, deleting (refused and done), the search and the empty table.

#include "dataentry/fprzedmrdzen.h"
#include "tests/planner/fdaneuniwer_pomoc.h"

#include <QColorDialog>
#include <QPushButton>

using namespace Celledi;

namespace {

// A visible window of the kind the main window closes after a change.
struct TOknoZalezne {
    QWidget Okno;
    TOknoZalezne()
    {
        // The object name is what makes this widget count as a dependent window: the adding test
        // expects it hidden once the table changes.
        Okno.setObjectName(QStringLiteral("ffprog"));
        Okno.show();
    }
};

}  // namespace

// In a new plan the week has days but no hours, so the teacher and subject commands refuse to open
// their windows, while the days editor opens regardless.
TEST(OknaUczelni, MenuCommandsCheckTheirDataBeforeShowing)
{
    TPlanistaUczelni p;
    Tffmenu& menu = *p.Okna->Menu;
    menu.MenuNauczycieleClick();
    menu.MenuPrzedmiotyClick();
    EXPECT_FALSE(p.U().Naucz->isVisible());
    EXPECT_FALSE(p.U().Przedm->isVisible());
    // One message per refused command, in the order the commands were given: 11 for teachers, then
    // 21 for subjects.
    EXPECT_EQ(ZarejestrowaneBledy(), (std::vector<int>{11, 21}));
    menu.MenuDniClick();
    EXPECT_TRUE(p.U().Dni->isVisible());

    // One day of two hours is enough for the other windows to open. The register is cleared so the
    // empty check at the end sees only the commands below.
    p.Tydzien(1, 2);
    WyczyscRejestrBledow();
    // These go through the menu's actions rather than the click handlers, so the action wiring is
    // exercised as well.
    menu.Akcja(TPolecenieMenu::Nauczyciele)->trigger();
    menu.Akcja(TPolecenieMenu::Oddzialy)->trigger();
    menu.Akcja(TPolecenieMenu::Izby)->trigger();
    EXPECT_TRUE(p.U().Naucz->isVisible());
    EXPECT_TRUE(p.U().Oddz->isVisible());
    EXPECT_TRUE(p.U().Sale->isVisible());
    EXPECT_EQ(p.U().Naucz->windowTitle(), QStringLiteral("Nauczyciele"));
    EXPECT_EQ(p.U().Sale->windowTitle(), QStringLiteral("Izby lekcyjne"));
    EXPECT_TRUE(ZarejestrowaneBledy().empty());
}

TEST(OknaUczelni, AddingThreeAtTheCursorOfAnEmptyTable)
{
    TPlanistaUczelni p;
    p.Tydzien(1, 3);
    Tffnaucz& w = *p.U().Naucz;
    w.Pokaz();
    // An empty table still shows one row of four columns, and its first cell reads as dots.
    EXPECT_EQ(w.CellEdi1->Ily(), 1);
    EXPECT_EQ(w.CellEdi1->Ilx(), 4);
    EXPECT_EQ(w.Tabela().TekstKomorki(0, 0), QStringLiteral("....."));
    TOknoZalezne zalezne;
    // The changed flag is cleared here so that the later check proves the adding itself marks the
    // session changed.
    p.M().Prog.Zmieniony = false;

    OdpowiedzDodaj(QStringLiteral("3"));
    w.SpeedButton1->click();
    EXPECT_EQ(p.M().Nauczyciele.Ile(), 3);
    EXPECT_EQ(w.CellEdi1->Ily(), 3);
    // Each added teacher's Dysp holds three entries, matching the three hours set up by Tydzien(1,
    // 3).
    EXPECT_EQ(p.M().Nauczyciele[2].Dysp.Ile(), 3);
    EXPECT_TRUE(p.Sesja.Zmieniony());
    EXPECT_FALSE(zalezne.Okno.isVisible());
    // The batch vector holds one '1' per added teacher.
    EXPECT_EQ(p.Sesja.Wsad.Nauczyciele, TUCharWektor(3, '1'));

    // two more with the cursor on row 1: they take its place
    p.M().Nauczyciele[1].Nazwisko = "drugi";
    // Rows added at the cursor go in before that row. Two added at row 1 move "drugi" from index 1
    // to index 3.
    w.CellEdi1->UstawKursor(0, 1);
    OdpowiedzDodaj(QStringLiteral("2"));
    w.SpeedButton1->click();
    ASSERT_EQ(p.M().Nauczyciele.Ile(), 5);
    EXPECT_EQ(p.M().Nauczyciele[3].Nazwisko, "drugi");

    // Esc adds nothing, but the plan still counts as changed
    p.M().Prog.Zmieniony = false;
    // The answer has to be queued before the click, because the dialog's modal loop runs inside
    // the click. Esc here makes the dialog add nothing.
    NaModalnym([](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
    w.SpeedButton1->click();
    EXPECT_EQ(p.M().Nauczyciele.Ile(), 5);
    EXPECT_TRUE(p.Sesja.Zmieniony());
}

TEST(OknaUczelni, TypingIntoRowsTwoToFiveRenamesAllFour)
{
    TPlanistaUczelni p;
    p.Tydzien(1, 3);
    for (int i = 0; i < 7; ++i) {
        p.M().Oddzialy.Dodaj(p.M(), i);
        p.M().Oddzialy[i].Nazwa = "G" + std::to_string(i);
    }
    Tffoddz& w = *p.U().Oddz;
    w.Pokaz();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Column 0, rows 2 to 5. KomorkaDoMemo fills the text box from the cursor's cell, so the box
    // shows "G2".
    Zaznacz(*w.CellEdi1, 0, 2, 0, 5);
    w.KomorkaDoMemo();
    EXPECT_EQ(w.Memo1->text(), QStringLiteral("G2"));
    EXPECT_FALSE(w.Memo1->isReadOnly());
    w.Memo1->setFocus();
    // Typing in the box reaches the rows only while MemoAktywne is set by the box's focus.
    ASSERT_TRUE(w.MemoAktywne);
    w.Memo1->selectAll();
    // Each selected row takes the whole typed text. Rows 0, 1 and 6 keep their "G" names.
    Wpisz(w.Memo1, QStringLiteral("Łódź"));
    for (int g = 0; g < 7; ++g)
        EXPECT_EQ(Cp1250NaQString(p.M().Oddzialy[g].Nazwa),
                  g >= 2 && g <= 5 ? QStringLiteral("Łódź") : QStringLiteral("G%1").arg(g));
    // a size through the box: clamped, never cut to 16 bits
    w.CellEdi1->setFocus();
    Zaznacz(*w.CellEdi1, 1, 3, 1, 4);
    w.Memo1->setFocus();
    w.Memo1->selectAll();
    // 70000 does not fit in 16 bits and would wrap to 4464. The expected value shows it is clamped
    // to 1000 instead.
    QTest::keyClicks(w.Memo1, QStringLiteral("70000"));
    EXPECT_EQ(p.M().Oddzialy[3].Liczebnosc, 1000);
    EXPECT_EQ(p.M().Oddzialy[4].Liczebnosc, 1000);
    // a read-only column: the box shows the cell and cannot be edited
    w.CellEdi1->setFocus();
    Zaznacz(*w.CellEdi1, 2, 3);
    EXPECT_TRUE(w.Memo1->isReadOnly());
}

TEST(OknaUczelni, KeysInTheGridEditEverySelectedRow)
{
    TPlanistaUczelni p;
    p.Tydzien(1, 3);
    for (int i = 0; i < 3; ++i)
        p.M().Sale.Dodaj(p.M(), i);
    Tffsale& w = *p.U().Sale;
    w.Pokaz();
    // Typing into the grid over a selection in column 1 writes the capacity into every selected
    // room. The text box then mirrors the cursor's cell.
    Zaznacz(*w.CellEdi1, 1, 0, 1, 2);
    QTest::keyClicks(w.CellEdi1, QStringLiteral("45"));
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(p.M().Sale[r].Pojemnosc, 45);
    EXPECT_EQ(w.Memo1->text(), QStringLiteral("45"));
    Zaznacz(*w.CellEdi1, 0, 1);
    QTest::keyClicks(w.CellEdi1, QStringLiteral("Aula"));
    EXPECT_EQ(p.M().Sale[1].Nazwa, "Aula");
    QTest::keyClick(w.CellEdi1, Qt::Key_Backspace);
    EXPECT_EQ(p.M().Sale[1].Nazwa, "Aul");
    // the owner keys: a teacher through the pick list
    p.M().Nauczyciele.Dodaj(p.M(), 0);
    p.M().Nauczyciele[0].Nazwisko = "Nowak";
    Zaznacz(*w.CellEdi1, 2, 1);
    auto oferowane = OdpowiedzLista(0);
    // N in the owner column opens the pick list. The only teacher, id 0, is all it offers, and
    // choosing that teacher shows the surname in the cell.
    QTest::keyClick(w.CellEdi1, Qt::Key_N);
    EXPECT_EQ(*oferowane, std::vector<int>{0});
    EXPECT_EQ(w.Tabela().TekstKomorki(2, 1), QStringLiteral("Nowak"));
    // Delete in the owner column clears the owner back to kBrakIndeksu.
    QTest::keyClick(w.CellEdi1, Qt::Key_Delete);
    EXPECT_EQ(p.M().Sale[1].Wlasciciel[0], kBrakIndeksu);
}

TEST(OknaUczelni, DeletingATeacherWithEntriesShowsMessage14AndChangesNothing)
{
    TPlanistaUczelni p;
    p.Tydzien(2, 3);
    for (int i = 0; i < 2; ++i) {
        p.M().Nauczyciele.Dodaj(p.M(), i);
        p.M().Oddzialy.Dodaj(p.M(), i);
    }
    // Teacher 1 now has an entry, and that entry is what makes its deletion refused.
    p.M().Nauczyciele[1].Dysp.DodajWpis(4, 0);
    Tffnaucz& w = *p.U().Naucz;
    w.Pokaz();
    // The sections snapshot shows that the refused deletion leaves the model unchanged, not merely
    // the grid.
    const std::string przed = Sekcje(p.M());
    w.CellEdi1->UstawKursor(0, 1);
    w.SpeedButton2->click();
    EXPECT_EQ(ZarejestrowaneBledy(), std::vector<int>{14});
    EXPECT_EQ(Sekcje(p.M()), przed);
    EXPECT_EQ(w.CellEdi1->Ily(), 2);

    // the other one goes; the last one too, leaving a row of dots
    w.CellEdi1->UstawKursor(0, 0);
    w.SpeedButton2->click();
    EXPECT_EQ(p.M().Nauczyciele.Ile(), 1);
    // Once its entry is removed, the last teacher can go too. The grid then falls back to its
    // single row of dots.
    p.M().Nauczyciele[0].Dysp.UsunWpis(4, 0);
    w.SpeedButton2->click();
    EXPECT_EQ(p.M().Nauczyciele.Ile(), 0);
    EXPECT_EQ(w.CellEdi1->Ily(), 1);
    EXPECT_EQ(w.Tabela().TekstKomorki(0, 0), QStringLiteral("....."));
    // an empty table answers a key with its message
    WyczyscRejestrBledow();
    // On a table with no records, any key gets message 15 and changes nothing.
    QTest::keyClicks(w.CellEdi1, QStringLiteral("x"));
    EXPECT_EQ(ZarejestrowaneBledy(), std::vector<int>{15});
}

TEST(OknaUczelni, DeletingAGroupDropsTheTeamsItLeavesWithOneGroup)
{
    TPlanistaUczelni p;
    p.Tydzien(1, 3);
    for (int i = 0; i < 3; ++i)
        p.M().Oddzialy.Dodaj(p.M(), i);
    p.M().Przedmioty.Dodaj(p.M(), 0);
    auto& z = p.M().Przedmioty[0].Zespoly;
    z.DodajZespol();
    z.DodajDoOstatniego(0);
    z.DodajDoOstatniego(1);
    z.DodajZespol();
    z.DodajDoOstatniego(0);
    z.DodajDoOstatniego(1);
    z.DodajDoOstatniego(2);
    z.UstawNazweOstatniego("trzy");
    Tffoddz& w = *p.U().Oddz;
    w.Pokaz();
    w.CellEdi1->UstawKursor(0, 1);
    // Deleting group 1 leaves the first team with group 0 alone, so that team is dropped. The team
    // "trzy" keeps groups 0 and 2, and 2 is renumbered to 1, giving {0, 1}.
    w.SpeedButton2->click();
    ASSERT_EQ(z.Ile(), 1);
    EXPECT_EQ(z[0].Nazwa, "trzy");
    EXPECT_EQ(std::vector<short>(z[0].Grupy.begin(), z[0].Grupy.end()), (std::vector<short>{0, 1}));
}

TEST(OknaUczelni, SearchAndColour)
{
    TPlanistaUczelni p;
    p.Tydzien(1, 3);
    const char* nazwy[] = {"Fizyka", "fizyka B", "Chemia", "Fizyka II"};
    for (int i = 0; i < 4; ++i) {
        p.M().Przedmioty.Dodaj(p.M(), i);
        p.M().Przedmioty[i].Nazwa = nazwy[i];
    }
    Tffprzedm& w = *p.U().Przedm;
    w.Pokaz();
    w.CellEdi1->UstawKursor(0, 3);
    w.Edit1->setText(QStringLiteral("Fiz"));
    // The search from row 3 lands on row 0, and the next search (Button1) lands on row 3. Row 1,
    // "fizyka B", is never matched, so the search tells "F" from "f".
    QTest::keyClick(w.Edit1, Qt::Key_Return);
    EXPECT_EQ(w.CellEdi1->Kury(), 0);
    w.Button1->click();
    EXPECT_EQ(w.CellEdi1->Kury(), 3);
    EXPECT_EQ(w.Memo1->text(), QStringLiteral("Fizyka II"));

    Zaznacz(*w.CellEdi1, 0, 1, 0, 2);
    NaModalnym([](QWidget* d) {
        auto* c = qobject_cast<QColorDialog*>(d);
        ASSERT_NE(c, nullptr);
        c->setCurrentColor(QColor(0x11, 0x22, 0x33));
        c->accept();
    });
    // The colour is stored with red in the lowest byte: 0x11, 0x22, 0x33 becomes 0x332211. Only
    // the selected rows 1 and 2 take it.
    w.SpeedButton4->click();
    EXPECT_EQ(p.M().Przedmioty[1].Kolor, 0x332211u);
    EXPECT_EQ(p.M().Przedmioty[2].Kolor, 0x332211u);
    EXPECT_NE(p.M().Przedmioty[0].Kolor, 0x332211u);
}

TEST(OknaUczelni, PartnerPickThroughTheList)
{
    TPlanistaUczelni p;
    p.Tydzien(1, 3);
    for (int i = 0; i < 3; ++i) {
        p.M().Przedmioty.Dodaj(p.M(), i);
        p.M().Przedmioty[i].Nazwa = "P" + std::to_string(i);
    }
    Tffprzedm& w = *p.U().Przedm;
    w.Pokaz();
    Zaznacz(*w.CellEdi1, 1, 0);
    auto oferowane = OdpowiedzLista(2);
    // The list for subject 0 leaves out subject 0 itself. Choosing subject 2 pairs the two both
    // ways, so row 2's partner cell reads "P0".
    QTest::keyClicks(w.CellEdi1, QStringLiteral("p"));
    EXPECT_EQ(*oferowane, (std::vector<int>{1, 2}));
    EXPECT_EQ(p.M().Przedmioty[0].Partner, 2);
    EXPECT_EQ(p.M().Przedmioty[2].Partner, 0);
    EXPECT_EQ(w.Tabela().TekstKomorki(1, 2), QStringLiteral("P0"));
    // the same through the window's own call, closed without a choice
    OdpowiedzLista(-1);
    // If the list is closed with Esc, WybierzDzielony returns false and subject 1 keeps no
    // partner.
    EXPECT_FALSE(w.WybierzDzielony(1));
    EXPECT_EQ(p.M().Przedmioty[1].Partner, kBrakIndeksu);
}
