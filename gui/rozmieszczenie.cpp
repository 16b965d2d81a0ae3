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

// The screen as a window of the size `nowe` finds it: what shows of the
// title bars it may go above, the places worth trying, and what a place
// costs in title bars and shared corners.
class TUkladEkranu {
public:
    TUkladEkranu(const TNoweOkno& nowe, const TEkranOkien& ekran)
        : nowe_(nowe), ekran_(ekran), s_(nowe.Rozmiar.boundedTo(ekran.Obszar.size()).expandedTo(QSize(1, 1)))
    {
        const std::vector<TOknoNaEkranie>& okna = ekran.Okna;
        krok_ = std::max(kNajmniejszyKrok, nowe.Tytul);
        for (const TOknoNaEkranie& o : okna)
            krok_ = std::max(krok_, o.Tytul);

        // the windows the new one goes above, with what shows of their
        // title bars now, and the frames of those that stay above it
        for (std::size_t i = 0; i < okna.size(); ++i) {
            const TOknoNaEkranie& o = okna[i];
            if (o.NaWierzchu && !nowe.NaWierzchu) {
                powyzej_.push_back(o.Ramka);
                continue;
            }
            TPonizej p;
            p.pasek = PasekTytulu(o.Ramka, o.Tytul);
            p.widac = QRegion(p.pasek);
            for (std::size_t j = i + 1; j < okna.size(); ++j)
                p.widac -= QRegion(okna[j].Ramka);
            p.widacBylo = TytulWidac(p.widac, p.pasek);
            ponizej_.push_back(std::move(p));
        }

        std::vector<int> lewe, prawe, wcieciaX, gorne, dolne, wcieciaY;
        for (const TOknoNaEkranie& o : okna) {
            const QRect& r = o.Ramka;
            lewe.push_back(r.left());
            prawe.push_back(r.right() + 1);
            wcieciaX.insert(wcieciaX.end(), {r.left() + krok_, r.right() + 1 - s_.width() - krok_});
            gorne.push_back(r.top());
            dolne.push_back(r.bottom() + 1);
            wcieciaY.insert(wcieciaY.end(), {r.top() + std::max(1, o.Tytul), r.top() + krok_});
        }
        if (ekran.Kursor) {
            lewe.push_back(ekran.Kursor->left());
            prawe.push_back(ekran.Kursor->right() + 1);
            gorne.push_back(ekran.Kursor->top());
            dolne.push_back(ekran.Kursor->bottom() + 1);
        }
        const QRect& obszar = ekran.Obszar;
        xs_ = Miejsca(obszar.left(), obszar.right() + 1, s_.width(), lewe, prawe, wcieciaX);
        ys_ = Miejsca(obszar.top(), obszar.bottom() + 1, s_.height(), gorne, dolne, wcieciaY);
    }

    // The frame's size, cut to the area.
    QSize Rozmiar() const { return s_; }

    // The place of least cost among those worth trying, the first one
    // (top left) to start from; `koszt` maps a frame to a comparable cost.
    template <typename TKoszt>
    QRect Najtansze(const TKoszt& koszt) const
    {
        QRect najlepsze(QPoint(xs_.front(), ys_.front()), s_);
        auto najmniej = koszt(najlepsze);
        for (int y : ys_)
            for (int x : xs_) {
                const QRect c(QPoint(x, y), s_);
                if (const auto k = koszt(c); k < najmniej) {
                    najmniej = k;
                    najlepsze = c;
                }
            }
        return najlepsze;
    }

    // The title bars the frame `c` hides that showed before, its own
    // among them when the windows that stay above it hide that.
    int Ukryte(const QRect& c) const
    {
        int ukryte = 0;
        for (const TPonizej& p : ponizej_)
            if (p.widacBylo && c.intersects(p.pasek) && !TytulWidac(p.widac - QRegion(c), p.pasek))
                ++ukryte;
        QRegion wlasny(PasekTytulu(c, nowe_.Tytul));
        for (const QRect& r : powyzej_)
            wlasny -= QRegion(r);
        if (!TytulWidac(wlasny, PasekTytulu(c, nowe_.Tytul)))
            ++ukryte;
        return ukryte;
    }

    // The frame `c` starts at (about) the same point as another window.
    bool Rog(const QRect& c) const
    {
        return std::any_of(ekran_.Okna.begin(), ekran_.Okna.end(), [&](const TOknoNaEkranie& o) {
            return std::abs(o.Ramka.left() - c.left()) < krok_ && std::abs(o.Ramka.top() - c.top()) < krok_;
        });
    }

private:
    const TNoweOkno& nowe_;
    const TEkranOkien& ekran_;
    QSize s_;
    int krok_ = kNajmniejszyKrok;
    std::vector<TPonizej> ponizej_;
    std::vector<QRect> powyzej_;
    std::vector<int> xs_, ys_;
};

}  // namespace

QRect MiejsceNowego(const TNoweOkno& nowe, const TEkranOkien& ekran)
{
    const QRect& obszar = ekran.Obszar;
    const TUkladEkranu uklad(nowe, ekran);

    // what a place costs, least first: the cursor cell covered, title bars
    // hidden, a corner shared; then for a work window anything covered at
    // all and the way from the area's top left, for another window the
    // work window's area covered, the others' area and the way from the
    // work window
    using TKoszt = std::tuple<bool, int, bool, TPole, TPole, TPole, int, int>;
    const QRect obok = ekran.Praca.value_or(QRect(obszar.topLeft(), QSize(1, 1)));
    return uklad.Najtansze([&](const QRect& c) {
        TPole praca = 0, inne = 0;
        bool pracaPoliczona = false;
        for (const TOknoNaEkranie& o : ekran.Okna) {
            const TPole w = Pole(o.Ramka.intersected(c));
            if (ekran.Praca && !pracaPoliczona && o.Ramka == *ekran.Praca) {
                praca = w;
                pracaPoliczona = true;
            } else {
                inne += w;
            }
        }
        const bool kursor = ekran.Kursor && c.intersects(*ekran.Kursor);
        const int ukryte = uklad.Ukryte(c);
        const bool rog = uklad.Rog(c);
        if (nowe.Roboczy) {
            const TPole droga = c.left() - obszar.left() + c.top() - obszar.top();
            return TKoszt{kursor, ukryte, rog, praca + inne > 0 ? 1 : 0, droga, praca + inne, c.top(), c.left()};
        }
        return TKoszt{kursor, ukryte, rog, praca, inne, Odstep(c, obok), c.top(), c.left()};
    });
}

QRect MiejscePrzeniesionego(const TNoweOkno& nowe, const TEkranOkien& ekran, const QRect& dopasowana)
{
    const TUkladEkranu uklad(nowe, ekran);
    // the fitted place itself is worth trying first: it wins wherever it
    // hides nothing
    const QRect tam(dopasowana.topLeft(), uklad.Rozmiar());
    using TKoszt = std::tuple<int, bool, TPole, int, int>;
    const auto koszt = [&](const QRect& c) {
        const QPoint d = c.topLeft() - tam.topLeft();
        return TKoszt{uklad.Ukryte(c), uklad.Rog(c), d.manhattanLength(), c.top(), c.left()};
    };
    const QRect inne = uklad.Najtansze(koszt);
    return koszt(tam) <= koszt(inne) ? tam : inne;
}
