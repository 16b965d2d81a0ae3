#include "gui/rozmieszczenie.h"

#include <QRegion>

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace {

// The least step between two windows' corners: a title bar thinner than
// this is no title bar.
constexpr int kNajmniejszyKrok = 20;
// A title bar is in sight while a stretch of it this wide (the whole bar of
// a narrower window) shows at its full height: room for the title and a
// place to take the window by.
constexpr int kWidacTytulu = 80;

using TPole = std::int64_t;

TPole Pole(const QRect& r) { return r.isEmpty() ? 0 : static_cast<TPole>(r.width()) * r.height(); }

QRect PasekTytulu(const QRect& ramka, int tytul)
{
    return QRect(ramka.topLeft(), QSize(ramka.width(), std::max(1, tytul)));
}

// The gap between two rectangles, 0 where they touch or overlap.
int Odstep(const QRect& a, const QRect& b)
{
    const int dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
    const int dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    return dx + dy;
}

// The part `widac` of a title bar shows enough of it.
bool TytulWidac(const QRegion& widac, const QRect& pasek)
{
    const int szerokosc = std::min(kWidacTytulu, pasek.width());
    return std::any_of(widac.begin(), widac.end(),
                       [&](const QRect& k) { return k.height() >= pasek.height() && k.width() >= szerokosc; });
}

// A window below the new one: its title bar, what of it the windows above
// it leave, and whether that was enough before the new one came.
struct TPonizej {
    QRect pasek;
    QRegion widac;
    bool widacBylo = false;
};

// The places worth trying along one axis: the area's edges, the edges of
// every window and beside them, just under a title bar and a step in, and
// beside the cursor cell; all moved into the area.
std::vector<int> Miejsca(int od, int dokad, int dlugosc, const std::vector<int>& poczatki,
                         const std::vector<int>& konce, const std::vector<int>& wciecia)
{
    std::vector<int> p{od, dokad - dlugosc};
    for (int a : poczatki)
        p.insert(p.end(), {a, a - dlugosc});
    for (int k : konce)
        p.insert(p.end(), {k, k - dlugosc});
    p.insert(p.end(), wciecia.begin(), wciecia.end());
    for (int& v : p)
        v = std::clamp(v, od, std::max(od, dokad - dlugosc));
    std::sort(p.begin(), p.end());
    p.erase(std::unique(p.begin(), p.end()), p.end());
    return p;
}

}  // namespace

QRect MiejsceNowego(const TNoweOkno& nowe, const TEkranOkien& ekran)
{
    const QRect& obszar = ekran.Obszar;
    const QSize s = nowe.Rozmiar.boundedTo(obszar.size()).expandedTo(QSize(1, 1));
    const std::vector<TOknoNaEkranie>& okna = ekran.Okna;

    int krok = std::max(kNajmniejszyKrok, nowe.Tytul);
    for (const TOknoNaEkranie& o : okna)
        krok = std::max(krok, o.Tytul);

    // the windows the new one goes above, with what shows of their title
    // bars now, and the frames of those that stay above it
    std::vector<TPonizej> ponizej;
    std::vector<QRect> powyzej;
    for (std::size_t i = 0; i < okna.size(); ++i) {
        const TOknoNaEkranie& o = okna[i];
        if (o.NaWierzchu && !nowe.NaWierzchu) {
            powyzej.push_back(o.Ramka);
            continue;
        }
        TPonizej p;
        p.pasek = PasekTytulu(o.Ramka, o.Tytul);
        p.widac = QRegion(p.pasek);
        for (std::size_t j = i + 1; j < okna.size(); ++j)
            p.widac -= QRegion(okna[j].Ramka);
        p.widacBylo = TytulWidac(p.widac, p.pasek);
        ponizej.push_back(std::move(p));
    }

    std::vector<int> lewe, prawe, wcieciaX, gorne, dolne, wcieciaY;
    for (const TOknoNaEkranie& o : okna) {
        const QRect& r = o.Ramka;
        lewe.push_back(r.left());
        prawe.push_back(r.right() + 1);
        wcieciaX.insert(wcieciaX.end(), {r.left() + krok, r.right() + 1 - s.width() - krok});
        gorne.push_back(r.top());
        dolne.push_back(r.bottom() + 1);
        wcieciaY.insert(wcieciaY.end(), {r.top() + std::max(1, o.Tytul), r.top() + krok});
    }
    if (ekran.Kursor) {
        lewe.push_back(ekran.Kursor->left());
        prawe.push_back(ekran.Kursor->right() + 1);
        gorne.push_back(ekran.Kursor->top());
        dolne.push_back(ekran.Kursor->bottom() + 1);
    }
    const std::vector<int> xs = Miejsca(obszar.left(), obszar.right() + 1, s.width(), lewe, prawe, wcieciaX);
    const std::vector<int> ys = Miejsca(obszar.top(), obszar.bottom() + 1, s.height(), gorne, dolne, wcieciaY);

    // what a place costs, least first: the cursor cell covered, title bars
    // hidden, a corner shared; then for a work window anything covered at
    // all and the way from the area's top left, for another window the
    // work window's area covered, the others' area and the way from the
    // work window
    using TKoszt = std::tuple<bool, int, bool, TPole, TPole, TPole, int, int>;
    const QRect obok = ekran.Praca.value_or(QRect(obszar.topLeft(), QSize(1, 1)));
    const auto koszt = [&](const QRect& c) {
        int ukryte = 0;
        for (const TPonizej& p : ponizej)
            if (p.widacBylo && c.intersects(p.pasek) && !TytulWidac(p.widac - QRegion(c), p.pasek))
                ++ukryte;
        QRegion wlasny(PasekTytulu(c, nowe.Tytul));
        for (const QRect& r : powyzej)
            wlasny -= QRegion(r);
        if (!TytulWidac(wlasny, PasekTytulu(c, nowe.Tytul)))
            ++ukryte;
        const bool rog = std::any_of(okna.begin(), okna.end(), [&](const TOknoNaEkranie& o) {
            return std::abs(o.Ramka.left() - c.left()) < krok && std::abs(o.Ramka.top() - c.top()) < krok;
        });
        TPole praca = 0, inne = 0;
        bool pracaPoliczona = false;
        for (const TOknoNaEkranie& o : okna) {
            const TPole w = Pole(o.Ramka.intersected(c));
            if (ekran.Praca && !pracaPoliczona && o.Ramka == *ekran.Praca) {
                praca = w;
                pracaPoliczona = true;
            } else {
                inne += w;
            }
        }
        const bool kursor = ekran.Kursor && c.intersects(*ekran.Kursor);
        if (nowe.Roboczy) {
            const TPole droga = c.left() - obszar.left() + c.top() - obszar.top();
            return TKoszt{kursor, ukryte, rog, praca + inne > 0 ? 1 : 0, droga, praca + inne, c.top(), c.left()};
        }
        return TKoszt{kursor, ukryte, rog, praca, inne, Odstep(c, obok), c.top(), c.left()};
    };

    QRect najlepsze(QPoint(xs.front(), ys.front()), s);
    TKoszt najmniej = koszt(najlepsze);
    for (int y : ys)
        for (int x : xs) {
            const QRect c(QPoint(x, y), s);
            if (const TKoszt k = koszt(c); k < najmniej) {
                najmniej = k;
                najlepsze = c;
            }
        }
    return najlepsze;
}
