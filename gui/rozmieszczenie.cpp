#include "gui/rozmieszczenie.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace {

// The least step of a cascade: a title bar thinner than this is no title bar.
constexpr int kNajmniejszyKrok = 20;
// The cascade tries this many places before it lets title bars be covered.
constexpr int kMiejscKaskady = 400;

QRect PasekTytulu(const QRect& ramka, int tytul) { return QRect(ramka.topLeft(), QSize(ramka.width(), tytul)); }

// The gap between two rectangles, 0 where they touch or overlap.
int Odstep(const QRect& a, const QRect& b)
{
    const int dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
    const int dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    return dx + dy;
}

// The nearest place to `obok` where the frame covers no window at all.
std::optional<QRect> WolneMiejsce(const QSize& s, const QRect& obszar, const std::vector<TOknoNaEkranie>& inne,
                                  const QRect& obok)
{
    std::vector<int> xs{obszar.left(), obszar.right() + 1 - s.width()};
    std::vector<int> ys{obszar.top(), obszar.bottom() + 1 - s.height()};
    for (const TOknoNaEkranie& o : inne) {
        const QRect& r = o.Ramka;
        xs.insert(xs.end(), {r.left(), r.right() + 1, r.left() - s.width(), r.right() + 1 - s.width()});
        ys.insert(ys.end(), {r.top(), r.bottom() + 1, r.top() - s.height(), r.bottom() + 1 - s.height()});
    }
    std::optional<QRect> najlepsze;
    std::tuple<int, int, int> klucz;
    for (int y : ys)
        for (int x : xs) {
            const QRect c(QPoint(x, y), s);
            if (!obszar.contains(c))
                continue;
            if (std::any_of(inne.begin(), inne.end(), [&c](const TOknoNaEkranie& o) { return o.Ramka.intersects(c); }))
                continue;
            const std::tuple<int, int, int> k{Odstep(c, obok), y, x};
            if (!najlepsze || k < klucz) {
                najlepsze = c;
                klucz = k;
            }
        }
    return najlepsze;
}

// `p` folded into [od, od + miejsca): a cascade that runs off the area's
// edge comes back at its other side.
int Zloz(int p, int od, int miejsca)
{
    miejsca = std::max(1, miejsca);
    return od + ((p - od) % miejsca + miejsca) % miejsca;
}

}  // namespace

QRect MiejsceNowego(const TNoweOkno& nowe, const QRect& obszar, const std::vector<TOknoNaEkranie>& inne,
                    const QRect& obok, const std::optional<QRect>& ostatnie)
{
    const QSize s = nowe.Rozmiar.boundedTo(obszar.size()).expandedTo(QSize(1, 1));
    if (const auto wolne = WolneMiejsce(s, obszar, inne, obok))
        return *wolne;

    int krok = std::max(kNajmniejszyKrok, nowe.Tytul);
    for (const TOknoNaEkranie& o : inne)
        krok = std::max(krok, o.Tytul);
    // no other window starts this close: each keeps its own top left corner
    const auto wlasnyRog = [&](const QRect& c) {
        return std::none_of(inne.begin(), inne.end(), [&](const TOknoNaEkranie& o) {
            return std::abs(o.Ramka.left() - c.left()) < krok && std::abs(o.Ramka.top() - c.top()) < krok;
        });
    };
    // the title bars stay in sight: its own under no window above it, and
    // no title bar of a window below it under it
    const auto tytulyWidac = [&](const QRect& c) {
        const QRect wlasny = PasekTytulu(c, std::max(1, nowe.Tytul));
        return std::none_of(inne.begin(), inne.end(), [&](const TOknoNaEkranie& o) {
            const bool nad = o.NaWierzchu && !nowe.NaWierzchu;
            return nad ? o.Ramka.intersects(wlasny) : c.intersects(PasekTytulu(o.Ramka, std::max(1, o.Tytul)));
        });
    };
    const QPoint od = (ostatnie ? *ostatnie : obok).topLeft();
    const int miejscX = obszar.width() - s.width() + 1, miejscY = obszar.height() - s.height() + 1;
    const auto miejsce = [&](int k) {
        const QPoint p = od + QPoint(k * krok, k * krok);
        return QRect(QPoint(Zloz(p.x(), obszar.left(), miejscX), Zloz(p.y(), obszar.top(), miejscY)), s);
    };
    for (int k = 1; k <= kMiejscKaskady; ++k)
        if (const QRect c = miejsce(k); wlasnyRog(c) && tytulyWidac(c))
            return c;
    for (int k = 1; k <= kMiejscKaskady; ++k)
        if (const QRect c = miejsce(k); wlasnyRog(c))
            return c;
    return miejsce(1);
}
