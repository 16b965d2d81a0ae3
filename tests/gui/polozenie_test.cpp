// A frame moved onto the screen's free area: wholly inside it comes back as
// it was; past an edge it is moved in with its size; larger than the area it
// is cut to the area.
#include "gui/polozenie.h"
#include "gui/rozmieszczenie.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <QSize>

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

// Where a window without a place of its own opens among others: a free part
// of the screen nearest the window it opens beside, else a cascade from the
// last one placed whose corners differ and whose title bars stay in sight.
namespace {

constexpr int kTytul = 22;

bool KtorysWRogu(const std::vector<TOknoNaEkranie>& okna, const QRect& r)
{
    for (const TOknoNaEkranie& o : okna)
        if (std::abs(o.Ramka.left() - r.left()) < kTytul && std::abs(o.Ramka.top() - r.top()) < kTytul)
            return true;
    return false;
}

}  // namespace

TEST(MiejsceNowego, TakesTheFreePartBesideTheEditorElseCascadesWithTitleBarsInSight)
{
    const QRect obszar(0, 0, 1680, 1050);
    const QRect edytor(0, 0, 1100, 1000);
    const TOknoNaEkranie e{edytor, kTytul, false};
    // beside the editor: the strip at its right holds a small window
    EXPECT_EQ(MiejsceNowego({QSize(480, 320), kTytul, true}, obszar, {e}, edytor, std::nullopt),
              QRect(1100, 0, 480, 320));
    // the strip's next free part is under the first
    const TOknoNaEkranie pierwsze{QRect(1100, 0, 480, 320), kTytul, true};
    EXPECT_EQ(MiejsceNowego({QSize(480, 320), kTytul, true}, obszar, {e, pierwsze}, edytor, pierwsze.Ramka),
              QRect(1100, 320, 480, 320));
    // a window wider than the strip: no free part, a cascade from the last
    // placed one, its title bar below the last one's
    const QRect c = MiejsceNowego({QSize(700, 400), kTytul, true}, obszar, {e, pierwsze}, edytor, pierwsze.Ramka);
    EXPECT_TRUE(obszar.contains(c));
    EXPECT_FALSE(c.intersects(QRect(pierwsze.Ramka.topLeft(), QSize(480, kTytul))));
    EXPECT_FALSE(c.intersects(QRect(edytor.topLeft(), QSize(edytor.width(), kTytul))));

    // nine windows of one size on a screen the editor fills: each starts at a
    // point of its own, lies on the screen, and covers no title bar of one
    // opened before it
    const QRect caly(0, 0, 1680, 1050);
    std::vector<TOknoNaEkranie> okna{{caly, kTytul, false}};
    std::optional<QRect> ostatnie;
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const QRect r = MiejsceNowego({QSize(600, 400), kTytul, i % 3 != 0}, obszar, okna, caly, ostatnie);
        EXPECT_TRUE(obszar.contains(r));
        EXPECT_FALSE(KtorysWRogu(okna, r));
        for (const TOknoNaEkranie& o : okna) {
            const bool nad = o.NaWierzchu && i % 3 == 0;
            const QRect pasek = nad ? QRect(r.topLeft(), QSize(r.width(), kTytul))
                                    : QRect(o.Ramka.topLeft(), QSize(o.Ramka.width(), kTytul));
            EXPECT_FALSE((nad ? o.Ramka : r).intersects(pasek));
        }
        okna.push_back({r, kTytul, i % 3 != 0});
        ostatnie = r;
    }
    // larger than the screen: cut to it
    EXPECT_EQ(MiejsceNowego({QSize(2000, 1200), kTytul, false}, obszar, {}, QRect(), std::nullopt), obszar);
}
