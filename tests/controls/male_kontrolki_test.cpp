/*
 * Widget tests for a foldable panel, a colour picker and a button that changes colour on hover.
 * Each test builds the widget and drives it with QTest mouse clicks or events sent through
 * QApplication::sendEvent. It then checks state getters, callback counters and pixels from grab().
 * The panel tests call show() and processEvents() first, so geometry is settled before the
 * square's position is read.
 */
#include "controls/apanel.h"
#include "controls/kolor.h"
#include "controls/przycisk.h"
#include "controls/rysowanie.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>

TEST(APanel, FoldsToTheSquareStripAndBack)
{
    QWidget okno;
    okno.resize(300, 200);
    TAPanel panel(&okno);
    panel.setGeometry(0, 0, 300, 120);
    QLabel a(&panel), b(&panel);
    int mini = 0, maxi = 0;
    panel.OnAMini = [&](TAPanel*) { ++mini; };
    panel.OnAMaxi = [&](TAPanel*) { ++maxi; };
    okno.show();
    QApplication::processEvents();

    // Top-docked, square at the near end of the bottom edge.
    EXPECT_EQ(panel.daj_wspolrzedne(), QPoint(5, 120 - 5 - 8));
    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(100, 60));  // off the square: nothing
    EXPECT_TRUE(panel.Rozwiniety());
    // A click at the square's origin plus (8, 8) still folds, so the hit test includes the far
    // edge.
    QTest::mouseClick(&panel, Qt::LeftButton, {}, panel.daj_wspolrzedne() + QPoint(8, 8));  // inclusive
    EXPECT_FALSE(panel.Rozwiniety());
    // Folded height 18 equals 5 + 8 + 5, the square with its margin on both sides.
    EXPECT_EQ(panel.height(), 18);
    EXPECT_FALSE(a.isVisible());
    EXPECT_FALSE(b.isVisible());
    EXPECT_EQ(mini, 1);
    // Once folded, the square moves to (5, 5), so the click at (9, 9) lands on it.
    EXPECT_EQ(panel.daj_wspolrzedne(), QPoint(5, 5));
    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(9, 9));
    EXPECT_TRUE(panel.Rozwiniety());
    EXPECT_EQ(panel.height(), 120);
    EXPECT_TRUE(a.isVisible());
    EXPECT_EQ(maxi, 1);

    // With AktywneCalePole set, a click anywhere on the panel folds it, not only on the square.
    panel.AktywneCalePole = true;
    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(200, 50));
    EXPECT_FALSE(panel.Rozwiniety());
}

TEST(APanel, SquareHighlightFollowsTheMouseAcrossPanels)
{
    QWidget okno;
    okno.resize(300, 200);
    TAPanel p1(&okno), p2(&okno);
    p1.setGeometry(0, 0, 300, 50);
    p2.setGeometry(0, 60, 300, 50);
    okno.show();
    QApplication::processEvents();
    QTest::mouseMove(&p1, p1.daj_wspolrzedne() + QPoint(4, 4));
    EXPECT_TRUE(p1.MyszNadKwadratem());
    // Straight onto the square of the other panel.
    QEvent wyjscie(QEvent::Leave);
    QApplication::sendEvent(&p1, &wyjscie);
    QTest::mouseMove(&p2, p2.daj_wspolrzedne() + QPoint(4, 4));
    EXPECT_FALSE(p1.MyszNadKwadratem());
    EXPECT_TRUE(p2.MyszNadKwadratem());
}

TEST(APanel, GradientPanelShowsOnlyGradientAndSquare)
{
    TAPanel p;
    p.resize(100, 50);
    p.UstawCaption("Napis panelu");
    p.UstawColor(0x000000);
    p.UstawAKolorGrad(0xFFFFFF);
    // grab() renders the widget without showing it.
    const QImage obraz = p.grab().toImage();
    // Top row dark, bottom row light, no bevel at the edge.
    EXPECT_LT(QColor(obraz.pixel(50, 0)).lightness(), 20);
    EXPECT_GT(QColor(obraz.pixel(50, 49)).lightness(), 230);
    // The corner pixel must be as dark as the gradient's top.
    EXPECT_LT(QColor(obraz.pixel(0, 0)).lightness(), 20);
}

TEST(Kolor, PickerPaletteResizeAndClick)
{
    Kolor::TKolor k;
    k.setFrameStyle(QFrame::NoFrame);
    k.show();
    k.resize(100, 40);
    QApplication::processEvents();
    // 100 rounds down to 98 = 7 × 14, so each of the seven columns is 14 pixels wide. x = 3 × 14 +
    // 5 = 47 lies in the fourth column.
    EXPECT_EQ(k.width(), 98);  // the client width stays a multiple of 7
    const QImage obraz = k.grab().toImage();
    EXPECT_EQ(QColor(obraz.pixel(1, 0)), QColor(20, 20, 20));
    EXPECT_EQ(QColor(obraz.pixel(1, 20)), QColor(235, 20, 20));
    EXPECT_EQ(QColor(obraz.pixel(0, 5)), QColor(0xC0, 0xC0, 0xC0));         // the silver line
    EXPECT_EQ(QColor(obraz.pixel(3 * 14 + 5, 30)), QColor(235, 235, 235));  // lower half of the grey column
    TColor wybrany = 1;
    k.OnAkcja = [&](Kolor::TKolor*, TColor c) { wybrany = c; };
    QTest::mouseClick(&k, Qt::LeftButton, {}, QPoint(1, 20));
    // RGB(235, 20, 20) comes back as 0x1414EB, so TColor keeps red in its low byte (0xEB = 235).
    EXPECT_EQ(wybrany, 0x1414EBu);

    // Too small to divide: nothing drawn, black picked, no crash.
    Kolor::TKolor maly;
    maly.setFrameStyle(QFrame::NoFrame);
    maly.resize(5, 1);
    maly.grab();
    // A 5 by 1 picker cannot hold the palette; daj_kolor then returns 0.
    EXPECT_EQ(maly.daj_kolor(2, 0), 0u);
}

TEST(Przycisk, HoverColoursAndDisabledState)
{
    TPrzycisk p;
    p.resize(80, 30);
    EXPECT_EQ(p.Napis(), "Napis");
    EXPECT_EQ(p.BiezaceTlo(), 0xFFFF00u);
    QEnterEvent wejscie(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
    // The enter event alone switches the button to its hover colours.
    QApplication::sendEvent(&p, &wejscie);
    EXPECT_TRUE(p.Podswietlony());
    EXPECT_EQ(p.BiezaceTlo(), 0xFF0000u);
    EXPECT_EQ(p.BiezacaLinia(), 0x808080u);
    const QImage obraz = p.grab().toImage();
    EXPECT_EQ(QColor(obraz.pixel(40, 4)), Celledi::NaQColor(0xFF0000));
    p.setEnabled(false);
    // Disabling the button right after hovering restores its normal background.
    EXPECT_EQ(p.BiezaceTlo(), 0xFFFF00u);  // a disabled button keeps its normal colours
    p.setEnabled(true);
    int klik = 0;
    bool podswietlonyPrzyKliku = true;
    p.OnClick = [&](TPrzycisk* s) {
        ++klik;
        podswietlonyPrzyKliku = s->Podswietlony();
    };
    QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(klik, 1);
    // The callback sees Podswietlony() as false when it runs.
    EXPECT_FALSE(podswietlonyPrzyKliku);
}
