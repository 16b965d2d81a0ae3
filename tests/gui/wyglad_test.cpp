// The grid appearance dialog: permissions by the grid's counts, percent
// sizes from the moment of opening, no change means false, fonts and
// colours live, and a layout record that survives writing and reading.

#include "gui/fopcje.h"
#include "gui/sesja.h"
#include "tests/support/modalne.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

using Celledi::TCellEdi;

namespace {

// Writes the grid's record with zapisz2005 into a memory stream and returns the bytes, so a test
// can compare a grid's whole state before and after by plain string equality.
std::string Bajty(const TCellEdi& g)
{
    TStrumienZapisu s;
    g.zapisz2005(s);
    return s.Dane();
}

}  // namespace

// A grid of one column gets no fixed-column control even where the caller allows it, while five
// columns do; the same holds for rows. The spin box maximum follows ilx, the vertical alignment
// group stays off because WyrownaniePionowe is not asked for, and Zakoncz reports false since no
// control was touched.
TEST(Wyglad, FixedCountsAreOfferedOnlyWhereTheGridHasTwoDataColumnsOrRows)
{
    struct Przypadek {
        int ilx, ily;
        bool kolumny, wiersze;  // allowed by the caller
        bool kolumnyWlaczone, wierszeWlaczone;
    };
    const Przypadek przypadki[] = {
        {1, 5, true, true, false, true},
        {5, 1, true, true, true, false},
        {5, 5, true, true, true, true},
        {5, 5, false, false, false, false},
    };
    // One dialog serves all four cases, so each Otworz has to set every enable state again from
    // the new grid and options rather than keep the previous case's.
    Tffopcje d;
    for (const Przypadek& p : przypadki) {
        TCellEdi g;
        g.UstawIlx(p.ilx);
        g.UstawIly(p.ily);
        d.Otworz(g, {.StaleKolumny = p.kolumny, .StaleWiersze = p.wiersze});
        EXPECT_EQ(d.UpDown5->isEnabled(), p.kolumnyWlaczone) << p.ilx << "x" << p.ily;
        EXPECT_EQ(d.Label5->isEnabled(), p.kolumnyWlaczone);
        EXPECT_EQ(d.Label5->text(), QStringLiteral("Liczba nieruchomych kolumn: "));
        EXPECT_EQ(d.UpDown6->isEnabled(), p.wierszeWlaczone);
        EXPECT_EQ(d.UpDown5->maximum(), p.ilx);
        EXPECT_FALSE(d.RadioGroup2->isEnabled());
        EXPECT_FALSE(d.Zakoncz());
    }
}

// At 150 percent the widths 33, 60 and 10 become 49, 90 and 15; 33 × 1.5 is 49.5, so the fraction
// is dropped. Going to 200 and back to 100 restores 33 and 60 exactly, which holds only if each
// value scales the widths saved at opening rather than the last result.
TEST(Wyglad, PercentSizesScaleTheWidthsOfTheMomentOfOpening)
{
    TCellEdi g;
    g.UstawIlx(3);
    g.UstawIly(2);
    g.UstawSzerIo(0, 33);
    g.UstawSzerIo(1, 60);
    g.UstawSzerIo(2, 10);
    g.UstawWysIo(0, 20);
    Tffopcje d;
    d.Otworz(g, {.Procentowo = true});
    // The percent box opens at 100, standing for the widths as they were found.
    EXPECT_EQ(d.UpDown3->value(), 100);
    d.UpDown3->setValue(150);
    EXPECT_EQ(g.SzerIo(0), 49);
    EXPECT_EQ(g.SzerIo(1), 90);
    EXPECT_EQ(g.SzerIo(2), 15);
    d.UpDown3->setValue(200);
    d.UpDown3->setValue(100);
    EXPECT_EQ(g.SzerIo(0), 33);
    EXPECT_EQ(g.SzerIo(1), 60);
    d.UpDown4->setValue(150);
    EXPECT_EQ(g.WysIo(0), 30);
    d.UpDown3->setValue(150);
    EXPECT_TRUE(d.Zakoncz());

    // a second opening starts from the widths it finds
    d.Otworz(g, {.Procentowo = true});
    // After the second opening 49 is the saved width, so 110 and then 100 give 49 again, not the
    // 33 of the first opening.
    d.UpDown3->setValue(110);
    d.UpDown3->setValue(100);
    EXPECT_EQ(g.SzerIo(0), 49);
    EXPECT_TRUE(d.Zakoncz());
}

// Without percent, UpDown3 is an absolute width written to every column, so the 77 in column 1 is
// overwritten like the rest; UpDown1 and UpDown2 go straight to SzerInfo and WysInfo.
TEST(Wyglad, WithoutPercentTheDefaultSizeResetsEveryColumn)
{
    TCellEdi g;
    g.UstawIlx(3);
    g.UstawSzerIo(1, 77);
    Tffopcje d;
    d.Otworz(g, {});
    d.UpDown3->setValue(40);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(g.SzerIo(i), 40);
    d.UpDown1->setValue(25);
    d.UpDown2->setValue(18);
    EXPECT_EQ(g.SzerInfo(), 25);
    EXPECT_EQ(g.WysInfo(), 18);
    EXPECT_TRUE(d.Zakoncz());
}

TEST(Wyglad, OpeningAndClosingWithoutAChangeLeavesThePlanUnmodified)
{
    TSesja sesja;
    Tffopcje d;
    // OpcjeKraty reaches the dialog through Uslugi.Wyglad, so the actions below work on this very
    // d and may touch its controls by name.
    sesja.Uslugi.Wyglad = &d;
    TCellEdi g;
    g.UstawIlx(4);
    g.UstawIly(4);
    const std::string przed = Bajty(g);
    // Escape closes the dialog without a change: OpcjeKraty returns false, the session stays
    // unmarked and the record's bytes are unchanged.
    NaModalnym([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_FALSE(OpcjeKraty(sesja, g, {.StaleKolumny = true}, true));
    EXPECT_FALSE(sesja.Zmieniony());
    EXPECT_EQ(Bajty(g), przed);

    // a change through "Zamknij" stays and marks the plan when asked to
    NaModalnym([&d](QWidget*) {
        d.UpDown5->setValue(3);
        d.Button4->click();
    });
    // The last argument asks for the plan to be marked, so after the change Zmieniony turns true.
    EXPECT_TRUE(OpcjeKraty(sesja, g, {.StaleKolumny = true}, true));
    EXPECT_EQ(g.FixedCols(), 3);
    EXPECT_TRUE(sesja.Zmieniony());
}

TEST(Wyglad, FontsFollowTheTableFontWhereJakTabeliIsTicked)
{
    TCellEdi g;
    Tffopcje d;
    TCzcionka wybrana;
    wybrana.nazwa = "Courier New";
    wybrana.rozmiar = 14;
    wybrana.pogrubiona = true;
    // The picker writes the chosen font into f and returns true as an accepted choice; its second
    // parameter, an apply callback, is left unused here.
    d.WybierzCzcionke = [&](TCzcionka& f, const std::function<void(const TCzcionka&)>&) {
        f = wybrana;
        return true;
    };
    d.Otworz(g, {});
    // With CheckBox3 cleared, the chosen table font reaches Font and FontInfo but not FontKursor.
    d.CheckBox3->setChecked(false);
    d.Button2->click();
    EXPECT_EQ(g.Font(), wybrana);
    EXPECT_EQ(g.FontInfo(), wybrana);
    EXPECT_NE(g.FontKursor(), wybrana);
    // ticking copies the table font at once, but is no change of its own
    EXPECT_TRUE(d.Zakoncz());
    d.Otworz(g, {});
    d.CheckBox3->setChecked(true);
    EXPECT_EQ(g.FontKursor(), wybrana);
    EXPECT_FALSE(d.Zakoncz());

    // the header font alone; its "Zastosuj" applies before the dialog closes
    TCzcionka naglowek = wybrana;
    naglowek.rozmiar = 9;
    // This picker applies naglowek through the callback and then returns false; FontInfo already
    // holds it inside the callback, and Zakoncz still reports true, so an applied choice counts as
    // a change even when the picker is cancelled.
    d.WybierzCzcionke = [&](TCzcionka& f, const std::function<void(const TCzcionka&)>& zastosuj) {
        zastosuj(naglowek);
        EXPECT_EQ(g.FontInfo(), naglowek);
        return false;
    };
    d.Otworz(g, {});
    d.Button1->click();
    EXPECT_EQ(g.Font(), wybrana);
    EXPECT_TRUE(d.Zakoncz());
}

TEST(Wyglad, ColoursAlignmentAndShadingGoToTheGridAndItsRecordRoundTrips)
{
    TCellEdi g;
    g.UstawIlx(3);
    g.UstawIly(3);
    Tffopcje d;
    TColor nowy = 0x123456;
    // The picker hands back whatever nowy holds at the moment of the click, so setting nowy
    // between clicks gives each shape its own colour: Ksztalty[0] sets InfoKolor, Ksztalty[5]
    // TurboMyszDragKolor.
    d.WybierzKolor = [&](TColor& k) {
        k = nowy;
        return true;
    };
    d.Otworz(g, {.StaleKolumny = true, .StaleWiersze = true, .WyrownaniePionowe = true});
    QTest::mouseClick(d.Ksztalty[0], Qt::LeftButton);
    EXPECT_EQ(g.InfoKolor(), 0x123456u);
    nowy = 0x00FF00;
    QTest::mouseClick(d.Ksztalty[5], Qt::LeftButton);
    EXPECT_EQ(g.TurboMyszDragKolor(), 0x00FF00u);
    // Buttons are taken in the order findChildren returns them: the third of RadioGroup1 gives
    // DefaultJust 2, the second of RadioGroup2 gives DefaultJustVert 1.
    d.RadioGroup1->findChildren<QRadioButton*>()[2]->click();
    d.RadioGroup2->findChildren<QRadioButton*>()[1]->click();
    EXPECT_EQ(g.DefaultJust(), 2);
    EXPECT_EQ(g.DefaultJustVert(), 1);
    d.UpDown7->setValue(0);
    EXPECT_EQ(g.EkstraKolorZmiana(), 0);
    d.UpDown6->setValue(2);
    d.UpDown3->setValue(70);
    EXPECT_TRUE(d.Zakoncz());

    // the record written, read into another grid and written again is the same
    const std::string zapis = Bajty(g);
    // The record read by odczytaj2005 into a fresh grid and written again must equal the first
    // bytes, and it carries the two fixed rows and the info colour set above.
    TStrumienOdczytu s(zapis);
    TCellEdi h;
    h.odczytaj2005(s);
    EXPECT_EQ(Bajty(h), zapis);
    EXPECT_EQ(h.FixedRows(), 2);
    EXPECT_EQ(h.InfoKolor(), 0x123456u);
}
