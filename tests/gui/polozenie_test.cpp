// A frame moved onto the screen's free area: wholly inside it comes back as
// it was; past an edge it is moved in with its size; larger than the area it
// is cut to the area.
#include "gui/polozenie.h"
#include "gui/rozmieszczenie.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

TEST(NaObszar, MovesAFrameOntoTheAreaAndCutsOneLargerThanIt)
{
    const TPolozenie obszar{0, 0, 1680, 1050};
    struct {
        const char* opis;
        TPolozenie ramka, oczekiwana;
    } const przypadki[] = {
        {"inside", {100, 50, 400, 350}, {100, 50, 400, 350}},
        {"touching every edge", {0, 0, 1680, 1050}, {0, 0, 1680, 1050}},
        {"past the bottom", {780, 425, 1682, 1090}, {778, 385, 1680, 1050}},
        {"past the right", {1500, 100, 1800, 300}, {1380, 100, 1680, 300}},
        {"before the top left", {-30, -20, 270, 180}, {0, 0, 300, 200}},
        {"wider than the area", {-100, 10, 1900, 300}, {0, 10, 1680, 300}},
        {"larger both ways", {200, 200, 2200, 1500}, {0, 0, 1680, 1050}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(NaObszar(p.ramka, obszar), p.oczekiwana) << p.opis;
    // an area that is no area (no screen) leaves the frame alone
    EXPECT_EQ(NaObszar({5, 5, 50, 50}, TPolozenie{}), (TPolozenie{5, 5, 50, 50}));
    // an area that does not start at the origin (a second monitor)
    EXPECT_EQ(NaObszar({1600, 900, 2000, 1300}, {1680, 0, 3600, 1200}), (TPolozenie{1680, 800, 2080, 1200}));
}

// A centred window: the frame (or client area) of a size in the middle of a
// screen's free area. The halves are rounded as Qt rounds a rectangle's
// centre, towards zero, which puts a window on a screen left of the primary
// one a pixel further right than rounding down would; the windows centred
// by moving their corner to the centre less their own centre land on the
// same corner.
TEST(RogNaSrodku, CentresASizeInTheAreaRoundingAsQtDoes)
{
    struct {
        const char* opis;
        QRect obszar;
        QSize rozmiar;
        QPoint rog;
    } const przypadki[] = {
        {"even sizes", {0, 0, 1680, 1050}, {400, 300}, {640, 375}},
        {"odd sizes", {0, 0, 1680, 1050}, {401, 301}, {639, 374}},
        {"under a panel", {0, 24, 1680, 1026}, {560, 700}, {560, 187}},
        {"a screen left of the primary", {-1920, 0, 1920, 1080}, {800, 600}, {-1359, 240}},
        {"larger than the area", {0, 0, 1024, 768}, {1100, 800}, {-38, -16}},
        {"no size", {0, 0, 1680, 1050}, {0, 0}, {839, 524}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(RogNaSrodku(p.rozmiar, p.obszar), p.rog);
        // the corner less the own centre, as some windows were moved
        EXPECT_EQ(RogNaSrodku(p.rozmiar, p.obszar), p.obszar.center() - QRect(QPoint(0, 0), p.rozmiar).center());
        // a frame anywhere, its centre moved, as others were
        QRect r(QPoint(123, -45), p.rozmiar);
        r.moveCenter(p.obszar.center());
        EXPECT_EQ(RogNaSrodku(p.rozmiar, p.obszar), r.topLeft());
    }
}

// Where a window without a place of its own opens among others: a work
// window at the top left of the free area, below no title bar; another
// window on a free part of the screen nearest the work window when one
// fits it whole, else where it covers least of the work window and never
// its cursor cell, then least of the others; every title bar in sight and
// no two windows starting at one point.
namespace {

constexpr int kTytul = 20;

TOknoNaEkranie Okno(const QRect& r, bool naWierzchu = true) { return TOknoNaEkranie{r, kTytul, naWierzchu}; }

std::int64_t Pole(const QRect& r) { return r.isEmpty() ? 0 : std::int64_t(r.width()) * r.height(); }

// The share of `r` that the frames cover.
double Pokryte(const QRect& r, const std::vector<QRect>& ramki)
{
    QRegion p;
    for (const QRect& k : ramki)
        p += k.intersected(r);
    std::int64_t suma = 0;
    for (const QRect& k : p)
        suma += Pole(k);
    return double(suma) / double(Pole(r));
}

// Every title bar shows a stretch 60 pixels wide at its full height past
// the windows above it (later in `okna`); no two frames start at one
// point; every frame lies in the area.
void SprawdzUklad(const QRect& obszar, const std::vector<TOknoNaEkranie>& okna)
{
    for (std::size_t i = 0; i < okna.size(); ++i) {
        const QRect& r = okna[i].Ramka;
        SCOPED_TRACE(testing::Message() << "window " << i << " at " << r.x() << "," << r.y());
        EXPECT_TRUE(obszar.contains(r));
        QRegion widac(QRect(r.topLeft(), QSize(r.width(), okna[i].Tytul)));
        for (std::size_t j = 0; j < okna.size(); ++j) {
            const bool nad =
                j > i ? !(okna[i].NaWierzchu && !okna[j].NaWierzchu) : (okna[j].NaWierzchu && !okna[i].NaWierzchu);
            if (j != i && nad)
                widac -= QRegion(okna[j].Ramka);
            if (j < i)
                EXPECT_NE(okna[j].Ramka.topLeft(), r.topLeft());
        }
        EXPECT_TRUE(std::any_of(widac.begin(), widac.end(), [&](const QRect& k) {
            return k.height() == okna[i].Tytul && k.width() >= 60;
        })) << "the title bar is hidden";
    }
}

}  // namespace

TEST(MiejsceNowego, PlacesAWindowByTheTableOfCases)
{
    const QRect ekran(0, 0, 1680, 1050);
    const QRect edytor(0, 0, 1100, 1000);
    const QRect pierwsze(1100, 0, 480, 320);
    // the main window in the middle of a smaller screen
    const QRect maly(0, 0, 1280, 800), menu(489, 107, 302, 586);
    struct {
        const char* opis;
        TNoweOkno nowe;
        TEkranOkien ekran;
        QRect miejsce;
    } const przypadki[] = {
        {"the free strip beside the editor",
         {QSize(480, 320), kTytul, true},
         {ekran, {Okno(edytor, false)}, edytor, {}},
         QRect(1100, 0, 480, 320)},
        {"the strip's next free part, under the first",
         {QSize(480, 320), kTytul, true},
         {ekran, {Okno(edytor, false), Okno(pierwsze)}, edytor, {}},
         QRect(1100, 320, 480, 320)},
        {"wider than the strip: least of the editor, the first one's title bar in sight",
         {QSize(700, 400), kTytul, true},
         {ekran, {Okno(edytor, false), Okno(pierwsze)}, edytor, {}},
         QRect(980, 650, 700, 400)},
        {"the same with the editor's cursor there: off the cursor",
         {QSize(700, 400), kTytul, true},
         {ekran, {Okno(edytor, false), Okno(pierwsze)}, edytor, QRect(1040, 900, 60, 30)},
         QRect(980, 320, 700, 400)},
        {"larger than the screen: cut to it", {QSize(2000, 1200), kTytul, false}, {ekran, {}, {}, {}}, ekran},
        {"a work window at the top left of the area under a panel",
         {QSize(902, 626), kTytul, false, true},
         {QRect(0, 24, 1680, 1026), {}, {}, {}},
         QRect(0, 24, 902, 626)},
        {"a work window over the middle of the main window, its title bar in sight",
         {QSize(902, 626), kTytul, false, true},
         {ekran, {Okno(QRect(689, 232, 302, 586), false)}, {}, {}},
         QRect(0, 0, 902, 626)},
        {"a work window below the main window's title bar when it would hide it",
         {QSize(902, 626), kTytul, false, true},
         {maly, {Okno(menu, false)}, {}, {}},
         QRect(0, 127, 902, 626)},
        {"a work window beside the main window when a free place fits it",
         {QSize(902, 626), kTytul, false, true},
         {ekran, {Okno(QRect(0, 0, 302, 586), false)}, {}, {}},
         QRect(302, 0, 902, 626)},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(MiejsceNowego(p.nowe, p.ekran), p.miejsce) << p.opis;
}

// Nine windows of one size on a screen the editor fills: each starts at a
// point of its own, lies on the screen, and leaves every title bar in sight.
TEST(MiejsceNowego, WindowsOverAFullScreenEditorKeepTheirTitleBarsInSight)
{
    const QRect obszar(0, 0, 1680, 1050);
    TEkranOkien ekran{obszar, {Okno(obszar, false)}, obszar, {}};
    for (int i = 0; i < 9; ++i) {
        const bool naWierzchu = i % 3 != 0;
        const QRect r = MiejsceNowego({QSize(600, 400), kTytul, naWierzchu}, ekran);
        // on top of the windows of its kind
        auto gdzie = ekran.Okna.end();
        if (!naWierzchu)
            gdzie = std::find_if(ekran.Okna.begin(), ekran.Okna.end(),
                                 [](const TOknoNaEkranie& o) { return o.NaWierzchu; });
        ekran.Okna.insert(gdzie, Okno(r, naWierzchu));
    }
    SCOPED_TRACE("nine over the editor");
    SprawdzUklad(obszar, ekran.Okna);
}

// The planner's windows as they open on a 1680x1050 screen with no bounds
// stored: the main window in the middle, the editor, then the companion
// windows of the keys 1 to 9 and A (6 opens two) in their sizes. The
// editor's cursor cell stays in sight at every step, the teachers' sheet
// alone covers less than a quarter of the editor, all of them together
// less than a third; every title bar shows.
TEST(MiejsceNowego, ThePlannersCompanionsLeaveTheEditorAndItsCursorInSight)
{
    const QRect obszar(0, 0, 1680, 1050);
    const TOknoNaEkranie menu = Okno(QRect(689, 232, 302, 586), false);
    const QRect edytor = MiejsceNowego({QSize(902, 626), kTytul, false, true}, {obszar, {menu}, {}, {}});
    ASSERT_EQ(edytor.topLeft(), QPoint(0, 0));
    const QRect kursor(225, 95, 100, 40);
    const std::vector<QSize> towarzysze{{356, 276}, {483, 344}, {483, 344}, {483, 344}, {472, 226}, {507, 246},
                                        {462, 344}, {767, 446}, {693, 446}, {405, 216}, {405, 216}};
    const auto otworz = [&](const std::vector<QSize>& rozmiary) {
        TEkranOkien ekran{obszar, {menu, Okno(edytor, false)}, edytor, kursor};
        std::vector<QRect> nad;
        for (const QSize& r : rozmiary) {
            const QRect m = MiejsceNowego({r, kTytul, true}, ekran);
            EXPECT_FALSE(m.intersects(kursor)) << "the cursor cell covered by the window " << nad.size() + 1;
            ekran.Okna.push_back(Okno(m));
            nad.push_back(m);
        }
        SprawdzUklad(obszar, ekran.Okna);
        return Pokryte(edytor, nad);
    };
    EXPECT_LT(otworz({towarzysze[7]}), 0.25) << "the teachers' sheet alone";
    EXPECT_LT(otworz({towarzysze[8]}), 0.25) << "the rooms' sheet alone";
    EXPECT_LT(otworz(towarzysze), 1.0 / 3) << "all of them";
}
