// The size a window opens at on a screen's free area: its natural size where
// the area holds it; else wider where wrapped text then takes fewer lines and
// the window fits; never below what its rows need, which the least size the
// window may take afterwards keeps as well.
#include "gui/rozmiar.h"

#include <gtest/gtest.h>

#include <QSize>
#include <QWidget>

#include <algorithm>
#include <ostream>

inline std::ostream& operator<<(std::ostream& o, const QSize& s) { return o << s.width() << "x" << s.height(); }

namespace {

// A form like the export dialogs': rows of a fixed height and a wrapped
// hint of `znakow` characters, 8 px each, in lines of 18 px between margins
// of 10 px; 560 px the least width the form sets, its hint 493 px wide.
struct TFormaZPodpowiedzia {
    int stale = 500;
    int znakow = 400;
    int najmniejStalych = 480;  // what the fixed rows need at least

    int Linii(int w) const
    {
        const int wLinii = std::max(1, (w - 20) / 8);
        return (znakow + wLinii - 1) / wLinii;
    }
    TPotrzebyOkna Potrzeby() const
    {
        TPotrzebyOkna p;
        p.Naturalny = QSize(493, stale + 18 * Linii(493));
        p.Najmniejszy = QSize(560, najmniejStalych);
        p.Najwiekszy = QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        p.WysokoscDla = [*this](int w) { return stale + 18 * Linii(w); };
        p.NajmniejszaDla = [*this](int w) { return najmniejStalych + 18 * Linii(w); };
        return p;
    }
};

}  // namespace

TEST(RozmiarNaObszarze, NaturalWhereTheAreaHoldsItWiderOrWholeWhereItDoesNot)
{
    const TFormaZPodpowiedzia forma;
    // 400 characters: 7 lines at the hint's width, 6 from 556 px, 5 from 660,
    // 4 from 820; the natural height is 626 (at the hint's width), 608 at
    // the form's least width
    struct {
        const char* opis;
        QSize obszar, rozmiar, najmniejszy;
    } const przypadki[] = {
        {"a large screen", {1900, 1150}, {560, 626}, {560, 588}},
        {"the area just holds it", {600, 626}, {560, 626}, {560, 588}},
        {"lower: the natural height at its width", {1000, 610}, {560, 608}, {560, 588}},
        {"lower still: wider by the fewest pixels that save a line", {1000, 590}, {660, 590}, {560, 588}},
        {"lower than any width allows: every row whole", {1000, 560}, {560, 588}, {560, 588}},
        {"narrower than the form's least width", {500, 1000}, {560, 608}, {560, 588}},
    };
    for (const auto& p : przypadki) {
        const TRozmiarOkna r = RozmiarNaObszarze(forma.Potrzeby(), p.obszar);
        EXPECT_EQ(r.Rozmiar, p.rozmiar) << p.opis;
        EXPECT_EQ(r.Najmniejszy, p.najmniejszy) << p.opis;
    }
}

TEST(RozmiarNaObszarze, TheLeastSizeKeepsTheRowsWholeAtTheHeightTheWindowOpensWith)
{
    // rows needing more at the form's least width than the window's natural
    // height: the window opens at its natural size and may be made only as
    // narrow as keeps its rows whole at that height
    TFormaZPodpowiedzia forma;
    forma.najmniejStalych = 495;
    TPotrzebyOkna p = forma.Potrzeby();
    p.Naturalny = QSize(700, 590);
    const TRozmiarOkna r = RozmiarNaObszarze(p, QSize(1900, 1150));
    EXPECT_EQ(r.Rozmiar, QSize(700, 590));
    EXPECT_EQ(r.Najmniejszy, QSize(660, 585));
}

TEST(RozmiarNaObszarze, AWindowWithoutWrappedTextIsCutToTheAreaButNotBelowItsLeast)
{
    TPotrzebyOkna p;
    p.Naturalny = QSize(749, 576);
    p.Najmniejszy = QSize(713, 540);
    p.Najwiekszy = QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    struct {
        QSize obszar, rozmiar;
    } const przypadki[] = {
        {{1900, 1150}, {749, 576}},
        {{1000, 560}, {749, 560}},
        {{720, 500}, {720, 540}},
        {{600, 500}, {713, 540}},
    };
    for (const auto& k : przypadki) {
        const TRozmiarOkna r = RozmiarNaObszarze(p, k.obszar);
        EXPECT_EQ(r.Rozmiar, k.rozmiar) << "area " << k.obszar;
        EXPECT_EQ(r.Najmniejszy, p.Najmniejszy) << "area " << k.obszar;
    }
}
