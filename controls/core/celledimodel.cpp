#include "celledimodel.h"

#include "blad.h"
#include "cp1250.h"

#include <algorithm>
#include <cmath>

namespace Celledi {

namespace {

constexpr int kMaksIlosci = 49999;
constexpr int kStrefaKrawedzi = 3;  // pixels either side of a header border

int Ogranicz(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

int Trunc(double v)
{
    return static_cast<int>(std::trunc(v));
}

// The grid's own text clipboard when no system clipboard is installed.
class TSchowekWlasny : public ISchowekSystemowy {
public:
    bool MaTekst() const override { return !tekst_.isEmpty(); }
    QString Tekst() const override { return tekst_; }
    void UstawTekst(const QString& t) override { tekst_ = t; }

private:
    QString tekst_;
};

} // namespace

// ---- Private stream ----------------------------------------------------------

TStrumienOdczytu& TPamiecSchowka::Odczyt()
{
    if (!odczyt_)
        odczyt_ = std::make_unique<TStrumienOdczytu>(zapis_.Dane());
    return *odczyt_;
}

void TPamiecSchowka::Wyczysc()
{
    zapis_ = TStrumienZapisu{};
    odczyt_.reset();
    rekordy_.clear();
}

// ---- Construction --------------------------------------------------------------

TCellEdiModel::TCellEdiModel()
{
    szer_.assign(6, defaultSzerIo_);
    szer_[0] = 50;
    wys_.assign(6, defaultWysIo_);
    wys_[0] = 14;
    fontInfo_ = font_;
    fontKursor_ = font_;
    fontKursor_.kolor = 0xFFFFFF;
}

TCellEdiModel::~TCellEdiModel() = default;

// ---- Counts and sizes -----------------------------------------------------------

void TCellEdiModel::ZmienLiczbeKolumn(int n)
{
    const int ostatnia = szer_.back();
    szer_.resize(static_cast<std::size_t>(n), ostatnia);
    sumySzerAktualne_ = false;
}

void TCellEdiModel::ZmienLiczbeWierszy(int n)
{
    const int ostatni = wys_.back();
    wys_.resize(static_cast<std::size_t>(n), ostatni);
    sumyWysAktualne_ = false;
}

void TCellEdiModel::UstawIlx(int n)
{
    n = Ogranicz(n, 1, kMaksIlosci);
    if (fixedCols_ > n)
        fixedCols_ = n;
    ZmienLiczbeKolumn(n + 1);
    PoprawPoZmianieRozmiaru();
}

void TCellEdiModel::UstawIly(int n)
{
    n = Ogranicz(n, 1, kMaksIlosci);
    if (fixedRows_ > n)
        fixedRows_ = n;
    ZmienLiczbeWierszy(n + 1);
    PoprawPoZmianieRozmiaru();
}

void TCellEdiModel::UstawFixedCols(int n)
{
    fixedCols_ = Ogranicz(n, 1, ColCount() - 1);
    PoprawPoZmianieRozmiaru();
}

void TCellEdiModel::UstawFixedRows(int n)
{
    fixedRows_ = Ogranicz(n, 1, RowCount() - 1);
    PoprawPoZmianieRozmiaru();
}

// Keeps the cursor, the selection, the scroll position and the hover state
// inside the grid after a change of counts.
void TCellEdiModel::PoprawPoZmianieRozmiaru()
{
    const int maxC = ColCount() - 1, maxR = RowCount() - 1;
    kurCol_ = Ogranicz(kurCol_, fixedCols_, maxC);
    kurRow_ = Ogranicz(kurRow_, fixedRows_, maxR);
    kotCol_ = Ogranicz(kotCol_, 1, maxC);
    kotRow_ = Ogranicz(kotRow_, 1, maxR);
    sel_.Left = Ogranicz(sel_.Left, 1, maxC);
    sel_.Right = Ogranicz(sel_.Right, 1, maxC);
    sel_.Top = Ogranicz(sel_.Top, 1, maxR);
    sel_.Bottom = Ogranicz(sel_.Bottom, 1, maxR);
    leftCol_ = Ogranicz(leftCol_, fixedCols_, maxC);
    topRow_ = Ogranicz(topRow_, fixedRows_, maxR);
    if (hoverCol_ > maxC)
        hoverCol_ = 0;
    if (hoverRow_ > maxR)
        hoverRow_ = 0;
    if (moveCol_ > maxC)
        moveCol_ = -1;
    if (moveRow_ > maxR)
        moveRow_ = -1;
    ZmianaGeometrii();
    UniewaznijWszystko();
}

int TCellEdiModel::ColWidths(int col) const
{
    if (!IndeksWZakresie(col, ColCount()))
        return 0;
    return szer_[static_cast<std::size_t>(col)];
}

int TCellEdiModel::RowHeights(int row) const
{
    if (!IndeksWZakresie(row, RowCount()))
        return 0;
    return wys_[static_cast<std::size_t>(row)];
}

void TCellEdiModel::UstawColWidths(int col, int w)
{
    if (!IndeksWZakresie(col, ColCount()))
        return;
    auto& v = szer_[static_cast<std::size_t>(col)];
    if (v == w)
        return;
    v = w;
    sumySzerAktualne_ = false;
    ZmianaGeometrii();
    UniewaznijWszystko();
}

void TCellEdiModel::UstawRowHeights(int row, int h)
{
    if (!IndeksWZakresie(row, RowCount()))
        return;
    auto& v = wys_[static_cast<std::size_t>(row)];
    if (v == h)
        return;
    v = h;
    sumyWysAktualne_ = false;
    ZmianaGeometrii();
    UniewaznijWszystko();
}

void TCellEdiModel::UstawSzerIo(int i, int w)
{
    if (!IndeksWZakresie(i, Ilx()))
        return;
    UstawColWidths(i + 1, w);
}

void TCellEdiModel::UstawWysIo(int i, int h)
{
    if (!IndeksWZakresie(i, Ily()))
        return;
    UstawRowHeights(i + 1, h);
}

void TCellEdiModel::UstawDefaultSzerIo(int w)
{
    defaultSzerIo_ = w;
    zainicjuj_grid_szer(false);
}

void TCellEdiModel::UstawDefaultWysIo(int h)
{
    defaultWysIo_ = h;
    zainicjuj_grid_wys(false);
}

void TCellEdiModel::zainicjuj_grid_szer(bool od_pierwszej)
{
    for (int c = od_pierwszej ? 1 : fixedCols_; c < ColCount(); ++c)
        szer_[static_cast<std::size_t>(c)] = defaultSzerIo_;
    sumySzerAktualne_ = false;
    ZmianaGeometrii();
    UniewaznijWszystko();
}

void TCellEdiModel::zainicjuj_grid_wys(bool od_pierwszej)
{
    for (int r = od_pierwszej ? 1 : fixedRows_; r < RowCount(); ++r)
        wys_[static_cast<std::size_t>(r)] = defaultWysIo_;
    sumyWysAktualne_ = false;
    ZmianaGeometrii();
    UniewaznijWszystko();
}

void TCellEdiModel::UstawGridLineWidth(int w)
{
    gridLineWidth_ = std::max(0, w);
    ZmianaGeometrii();
    UniewaznijWszystko();
}

void TCellEdiModel::UstawOptions(TGridOptions o)
{
    options_ = o;
    UniewaznijWszystko();
}

const TCzcionka& TCellEdiModel::Czcionka(TRodzajCzcionki r) const
{
    switch (r) {
    case TRodzajCzcionki::FontInfo: return fontInfo_;
    case TRodzajCzcionki::FontKursor: return fontKursor_;
    default: return font_;
    }
}

void TCellEdiModel::UstawDefaultJust(int v)
{
    if (v == defaultJust_)
        return;
    defaultJust_ = v;
    UniewaznijWszystko();
}

void TCellEdiModel::UstawDefaultJustVert(int v)
{
    if (v == defaultJustVert_)
        return;
    defaultJustVert_ = v;
    UniewaznijWszystko();
}

void TCellEdiModel::UstawTurboMyszRuch(bool v)
{
    turboMyszRuch_ = v;
    UniewaznijWszystko();
}

// ---- Prefix sums and geometry ---------------------------------------------------

void TCellEdiModel::PrzeliczSumy() const
{
    auto przelicz = [](const std::vector<int>& v, std::vector<std::int64_t>& s) {
        s.resize(v.size() + 1);
        s[0] = 0;
        for (std::size_t i = 0; i < v.size(); ++i)
            s[i + 1] = s[i] + std::max(0, v[i]);
    };
    if (!sumySzerAktualne_) {
        przelicz(szer_, sumySzer_);
        sumySzerAktualne_ = true;
    }
    if (!sumyWysAktualne_) {
        przelicz(wys_, sumyWys_);
        sumyWysAktualne_ = true;
    }
}

std::int64_t TCellEdiModel::SumaSzerokosci(int od, int doKol) const
{
    PrzeliczSumy();
    od = Ogranicz(od, 0, ColCount());
    doKol = Ogranicz(doKol, 0, ColCount());
    return doKol > od ? sumySzer_[static_cast<std::size_t>(doKol)] - sumySzer_[static_cast<std::size_t>(od)] : 0;
}

std::int64_t TCellEdiModel::SumaWysokosci(int od, int doWier) const
{
    PrzeliczSumy();
    od = Ogranicz(od, 0, RowCount());
    doWier = Ogranicz(doWier, 0, RowCount());
    return doWier > od ? sumyWys_[static_cast<std::size_t>(doWier)] - sumyWys_[static_cast<std::size_t>(od)] : 0;
}

std::int64_t TCellEdiModel::PozycjaKolumny(int col) const
{
    col = Ogranicz(col, 0, ColCount());
    return SumaSzerokosci(0, col) + static_cast<std::int64_t>(col) * gridLineWidth_;
}

std::int64_t TCellEdiModel::PozycjaWiersza(int row) const
{
    row = Ogranicz(row, 0, RowCount());
    return SumaWysokosci(0, row) + static_cast<std::int64_t>(row) * gridLineWidth_;
}

std::int64_t TCellEdiModel::SzerokoscStalych() const
{
    return PozycjaKolumny(fixedCols_);
}

std::int64_t TCellEdiModel::WysokoscStalych() const
{
    return PozycjaWiersza(fixedRows_);
}

int TCellEdiModel::KolumnaPrzy(std::int64_t x) const
{
    // The last column whose left edge is at or before x; ColCount beyond the end.
    if (x < 0)
        return -1;
    int lo = 0, hi = ColCount();
    if (x >= PozycjaKolumny(hi))
        return hi;
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        if (PozycjaKolumny(mid) <= x)
            lo = mid;
        else
            hi = mid;
    }
    return lo;
}

int TCellEdiModel::WierszPrzy(std::int64_t y) const
{
    if (y < 0)
        return -1;
    int lo = 0, hi = RowCount();
    if (y >= PozycjaWiersza(hi))
        return hi;
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        if (PozycjaWiersza(mid) <= y)
            lo = mid;
        else
            hi = mid;
    }
    return lo;
}

int TCellEdiModel::KolumnaWPunkcie(int x) const
{
    if (x < 0)
        return -1;
    const std::int64_t stale = SzerokoscStalych();
    int c;
    if (x < stale)
        c = KolumnaPrzy(x);
    else
        c = KolumnaPrzy(x - stale + PozycjaKolumny(leftCol_));
    return c >= ColCount() ? -1 : c;
}

int TCellEdiModel::WierszWPunkcie(int y) const
{
    if (y < 0)
        return -1;
    const std::int64_t stale = WysokoscStalych();
    int r;
    if (y < stale)
        r = WierszPrzy(y);
    else
        r = WierszPrzy(y - stale + PozycjaWiersza(topRow_));
    return r >= RowCount() ? -1 : r;
}

TProstokat TCellEdiModel::CellRect(int col, int row) const
{
    TProstokat r;
    if (!IndeksWZakresie(col, ColCount()) || !IndeksWZakresie(row, RowCount()))
        return r;
    if (col >= fixedCols_ && col < leftCol_)
        return r;
    if (row >= fixedRows_ && row < topRow_)
        return r;
    const std::int64_t x = col < fixedCols_ ? PozycjaKolumny(col)
                                           : SzerokoscStalych() + PozycjaKolumny(col) - PozycjaKolumny(leftCol_);
    const std::int64_t y = row < fixedRows_ ? PozycjaWiersza(row)
                                           : WysokoscStalych() + PozycjaWiersza(row) - PozycjaWiersza(topRow_);
    const std::int64_t granica = 1 << 30;
    if (x > granica || y > granica)
        return r;
    r.lewo = static_cast<int>(x);
    r.gora = static_cast<int>(y);
    r.prawo = r.lewo + std::max(0, ColWidths(col));
    r.dol = r.gora + std::max(0, RowHeights(row));
    return r;
}

bool TCellEdiModel::NaKrawedziKolumny(int x, int& col) const
{
    // The border to the right of a column: its right edge and the line after it.
    for (int d = -kStrefaKrawedzi; d <= kStrefaKrawedzi; ++d) {
        const int c = KolumnaWPunkcie(x + d);
        if (c < 0)
            continue;
        const TProstokat r = CellRect(c, 0);
        if (r.Pusty() && ColWidths(c) > 0)
            continue;
        const int krawedz = r.prawo;
        if (std::abs(x - krawedz) <= kStrefaKrawedzi) {
            col = c;
            return true;
        }
    }
    return false;
}

bool TCellEdiModel::NaKrawedziWiersza(int y, int& row) const
{
    for (int d = -kStrefaKrawedzi; d <= kStrefaKrawedzi; ++d) {
        const int r0 = WierszWPunkcie(y + d);
        if (r0 < 0)
            continue;
        const TProstokat r = CellRect(0, r0);
        if (r.Pusty() && RowHeights(r0) > 0)
            continue;
        if (std::abs(y - r.dol) <= kStrefaKrawedzi) {
            row = r0;
            return true;
        }
    }
    return false;
}

// ---- Scrolling ------------------------------------------------------------------------

void TCellEdiModel::UstawLeftCol(int c)
{
    c = Ogranicz(c, fixedCols_, ColCount() - 1);
    if (c == leftCol_)
        return;
    leftCol_ = c;
    ZmianaGeometrii();
    UniewaznijWszystko();
}

void TCellEdiModel::UstawTopRow(int r)
{
    r = Ogranicz(r, fixedRows_, RowCount() - 1);
    if (r == topRow_)
        return;
    topRow_ = r;
    ZmianaGeometrii();
    UniewaznijWszystko();
}

void TCellEdiModel::UstawRozmiarWidoku(int szer, int wys)
{
    widokSzer_ = std::max(0, szer);
    widokWys_ = std::max(0, wys);
}

int TCellEdiModel::VisibleColCount() const
{
    const std::int64_t miejsce = widokSzer_ - SzerokoscStalych();
    int n = 0;
    const std::int64_t start = PozycjaKolumny(leftCol_);
    for (int c = leftCol_; c < ColCount(); ++c) {
        if (PozycjaKolumny(c + 1) - start - gridLineWidth_ > miejsce)
            break;
        ++n;
    }
    return n;
}

int TCellEdiModel::VisibleRowCount() const
{
    const std::int64_t miejsce = widokWys_ - WysokoscStalych();
    int n = 0;
    const std::int64_t start = PozycjaWiersza(topRow_);
    for (int r = topRow_; r < RowCount(); ++r) {
        if (PozycjaWiersza(r + 1) - start - gridLineWidth_ > miejsce)
            break;
        ++n;
    }
    return n;
}

int TCellEdiModel::MaksLeftCol() const
{
    const std::int64_t miejsce = widokSzer_ - SzerokoscStalych();
    const std::int64_t koniec = PozycjaKolumny(ColCount());
    int c = ColCount() - 1;
    // Walk back from the end while the columns still fit: O(shown columns).
    while (c > fixedCols_ && koniec - PozycjaKolumny(c - 1) - gridLineWidth_ <= miejsce)
        --c;
    return std::max(c, fixedCols_);
}

int TCellEdiModel::MaksTopRow() const
{
    const std::int64_t miejsce = widokWys_ - WysokoscStalych();
    const std::int64_t koniec = PozycjaWiersza(RowCount());
    int r = RowCount() - 1;
    while (r > fixedRows_ && koniec - PozycjaWiersza(r - 1) - gridLineWidth_ <= miejsce)
        --r;
    return std::max(r, fixedRows_);
}

void TCellEdiModel::PokazKomorke(int col, int row)
{
    int nowaL = leftCol_, nowaT = topRow_;
    if (col >= fixedCols_ && col < ColCount()) {
        if (col < leftCol_) {
            nowaL = col;
        } else if (widokSzer_ > 0) {
            const std::int64_t miejsce = widokSzer_ - SzerokoscStalych();
            const std::int64_t koniec = PozycjaKolumny(col + 1) - gridLineWidth_;
            if (koniec - PozycjaKolumny(leftCol_) > miejsce) {
                int l = col;
                while (l > fixedCols_ && koniec - PozycjaKolumny(l - 1) <= miejsce)
                    --l;
                nowaL = l;
            }
        }
    }
    if (row >= fixedRows_ && row < RowCount()) {
        if (row < topRow_) {
            nowaT = row;
        } else if (widokWys_ > 0) {
            const std::int64_t miejsce = widokWys_ - WysokoscStalych();
            const std::int64_t koniec = PozycjaWiersza(row + 1) - gridLineWidth_;
            if (koniec - PozycjaWiersza(topRow_) > miejsce) {
                int t = row;
                while (t > fixedRows_ && koniec - PozycjaWiersza(t - 1) <= miejsce)
                    --t;
                nowaT = t;
            }
        }
    }
    if (nowaL != leftCol_ || nowaT != topRow_) {
        leftCol_ = nowaL;
        topRow_ = nowaT;
        ZmianaGeometrii();
        UniewaznijWszystko();
    }
}

// ---- Cursor and selection ----------------------------------------------------------

void TCellEdiModel::UniewaznijProstokat(const TGridRect& r)
{
    // Only what can be on screen: the fixed part and the scrolled window.
    const int c2 = std::min(r.Right, leftCol_ + VisibleColCount() + 1);
    const int r2 = std::min(r.Bottom, topRow_ + VisibleRowCount() + 1);
    const long long ile = static_cast<long long>(std::max(0, c2 - r.Left + 1)) * std::max(0, r2 - r.Top + 1);
    if (ile > 4096) {
        UniewaznijWszystko();
        return;
    }
    for (int row = r.Top; row <= r2; ++row) {
        if (row >= fixedRows_ && row < topRow_)
            continue;
        for (int col = r.Left; col <= c2; ++col) {
            if (col >= fixedCols_ && col < leftCol_)
                continue;
            UniewaznijKomorke(col, row);
        }
    }
}

void TCellEdiModel::UstawKurx(int x)
{
    x = Ogranicz(x, fixedCols_ - 1, Ilx() - 1);
    UniewaznijProstokat(sel_);
    kurCol_ = kotCol_ = x + 1;
    sel_ = {kurCol_, kurRow_, kurCol_, kurRow_};
    kotRow_ = kurRow_;
    UniewaznijKomorke(kurCol_, kurRow_);
    PokazKomorke(kurCol_, kurRow_);
    if (kurCol_ != zglX_ + 1) {
        const int ox = zglX_, oy = zglY_;
        zglX_ = x;
        if (OnZmianaKomorki)
            OnZmianaKomorki(this, ox, oy);
    }
}

void TCellEdiModel::UstawKury(int y)
{
    y = Ogranicz(y, fixedRows_ - 1, Ily() - 1);
    UniewaznijProstokat(sel_);
    kurRow_ = kotRow_ = y + 1;
    kotCol_ = kurCol_;
    sel_ = {kurCol_, kurRow_, kurCol_, kurRow_};
    UniewaznijKomorke(kurCol_, kurRow_);
    PokazKomorke(kurCol_, kurRow_);
    if (kurRow_ != zglY_ + 1) {
        const int ox = zglX_, oy = zglY_;
        zglY_ = y;
        if (OnZmianaKomorki)
            OnZmianaKomorki(this, ox, oy);
    }
}

void TCellEdiModel::UstawKursor(int x, int y)
{
    x = Ogranicz(x, fixedCols_ - 1, Ilx() - 1);
    y = Ogranicz(y, fixedRows_ - 1, Ily() - 1);
    UniewaznijProstokat(sel_);
    kurCol_ = kotCol_ = x + 1;
    kurRow_ = kotRow_ = y + 1;
    sel_ = {kurCol_, kurRow_, kurCol_, kurRow_};
    UniewaznijKomorke(kurCol_, kurRow_);
    PokazKomorke(kurCol_, kurRow_);
    if (x != zglX_ || y != zglY_) {
        const int ox = zglX_, oy = zglY_;
        zglX_ = x;
        zglY_ = y;
        if (OnZmianaKomorki)
            OnZmianaKomorki(this, ox, oy);
    }
}

void TCellEdiModel::ZglosKursorJesliTrzeba()
{
    const bool jedna = sel_.Left == sel_.Right && sel_.Top == sel_.Bottom;
    if (!jedna || (Kurx() == zglX_ && Kury() == zglY_))
        return;
    const int ox = zglX_, oy = zglY_;
    zglX_ = Kurx();
    zglY_ = Kury();
    if (OnZmianaKomorki)
        OnZmianaKomorki(this, ox, oy);
}

void TCellEdiModel::PrzesunKursorUzytkownika(int col, int row)
{
    col = Ogranicz(col, fixedCols_, ColCount() - 1);
    row = Ogranicz(row, fixedRows_, RowCount() - 1);
    UniewaznijProstokat(sel_);
    kurCol_ = kotCol_ = col;
    kurRow_ = kotRow_ = row;
    sel_ = {col, row, col, row};
    UniewaznijKomorke(col, row);
    PokazKomorke(col, row);
    ZglosKursorJesliTrzeba();
}

void TCellEdiModel::RozciagnijZaznaczenie(int col, int row)
{
    if (!(options_ & goRangeSelect)) {
        PrzesunKursorUzytkownika(col, row);
        return;
    }
    col = Ogranicz(col, fixedCols_, ColCount() - 1);
    row = Ogranicz(row, fixedRows_, RowCount() - 1);
    if (col == kotCol_ && row == kotRow_)
        return;
    const TGridRect stare = sel_;
    kotCol_ = col;
    kotRow_ = row;
    sel_ = {std::min(kurCol_, col), std::min(kurRow_, row), std::max(kurCol_, col), std::max(kurRow_, row)};
    UniewaznijProstokat({std::min(stare.Left, sel_.Left), std::min(stare.Top, sel_.Top),
                         std::max(stare.Right, sel_.Right), std::max(stare.Bottom, sel_.Bottom)});
    PokazKomorke(col, row);
    ZglosKursorJesliTrzeba();
}

void TCellEdiModel::UstawSelection(const TGridRect& r)
{
    const int maxC = ColCount() - 1, maxR = RowCount() - 1;
    TGridRect n;
    n.Left = Ogranicz(std::min(r.Left, r.Right), 1, maxC);
    n.Right = Ogranicz(std::max(r.Left, r.Right), 1, maxC);
    n.Top = Ogranicz(std::min(r.Top, r.Bottom), 1, maxR);
    n.Bottom = Ogranicz(std::max(r.Top, r.Bottom), 1, maxR);
    UniewaznijProstokat(sel_);
    sel_ = n;
    kotCol_ = n.Left == kurCol_ ? n.Right : n.Left;
    kotRow_ = n.Top == kurRow_ ? n.Bottom : n.Top;
    UniewaznijProstokat(sel_);
}

void TCellEdiModel::ini_sel_iterator(int tryb)
{
    iterTryb_ = tryb;
    iterSel_ = sel_;  // the selection as it is now; later changes do not move the walk
    iterX_ = sel_.Left;
    iterY_ = sel_.Top;
    iterKoniec_ = tryb < 0 || tryb > 2;
}

bool TCellEdiModel::sel_iterator(int& x, int& y)
{
    if (iterKoniec_)
        return false;
    switch (iterTryb_) {
    case 0:
        x = iterX_ - 1;
        y = iterY_ - 1;
        if (++iterY_ > iterSel_.Bottom) {
            iterY_ = iterSel_.Top;
            if (++iterX_ > iterSel_.Right)
                iterKoniec_ = true;
        }
        return true;
    case 1:
        x = iterX_ - 1;
        y = iterSel_.Top - 1;
        if (++iterX_ > iterSel_.Right)
            iterKoniec_ = true;
        return true;
    case 2:
        x = iterSel_.Left - 1;
        y = iterY_ - 1;
        if (++iterY_ > iterSel_.Bottom)
            iterKoniec_ = true;
        return true;
    default:
        iterKoniec_ = true;
        return false;
    }
}

// ---- Repainting ---------------------------------------------------------------------

void TCellEdiModel::OdswiezCell(int x, int y)
{
    UniewaznijKomorke(x + 1, y + 1);
}

void TCellEdiModel::OdswiezRow(int y)
{
    if (OnOdswiezenie)
        OnOdswiezenie(this, -1, y);
    const int row = y + 1;
    for (int c = 0; c < fixedCols_ && c < ColCount(); ++c)
        UniewaznijKomorke(c, row);
    const int koniec = std::min(leftCol_ + VisibleColCount(), ColCount() - 1);
    for (int c = leftCol_; c <= koniec; ++c)
        UniewaznijKomorke(c, row);
}

void TCellEdiModel::OdswiezCol(int x)
{
    if (OnOdswiezenie)
        OnOdswiezenie(this, x, -1);
    const int col = x + 1;
    for (int r = 0; r < fixedRows_ && r < RowCount(); ++r)
        UniewaznijKomorke(col, r);
    const int koniec = std::min(topRow_ + VisibleRowCount(), RowCount() - 1);
    for (int r = topRow_; r <= koniec; ++r)
        UniewaznijKomorke(col, r);
}

void TCellEdiModel::OdswiezAll()
{
    if (!Pokazany())
        return;
    if (OnOdswiezenie)
        OnOdswiezenie(this, -1, -1);
    UniewaznijWszystko();
}

// ---- Cell content -----------------------------------------------------------------------

QString NaglowekKolumny(int x)
{
    if (x < 0)
        return {};
    if (x < 26)
        return QString(QChar(' ')) + QChar('A' + x);
    // Spreadsheet letters: AA .. ZZ, then AAA on.
    QString s;
    long long n = static_cast<long long>(x) + 1;
    while (n > 0) {
        const int r = static_cast<int>((n - 1) % 26);
        s.prepend(QChar('A' + r));
        n = (n - 1) / 26;
    }
    return s;
}

TTekstOczka TCellEdiModel::PrzygotujOczko(int col, int row, TGridDrawState stan,
                                          TRodzajCzcionki& czcionka)
{
    const TColor kolor = (col > 0 && row > 0) ? oczkoKolor_ : infoKolor_;
    TTekstOczka a(kolor, defaultJust_, defaultJustVert_);
    czcionka = TRodzajCzcionki::Font;
    if (col == 0 && row == 0)
        return a;
    if (col == 0) {
        czcionka = TRodzajCzcionki::FontInfo;
        if (OnLeftInfo) {
            OnLeftInfo(this, row - 1, a);
        } else {
            a.Podoczka[0].Tekst = QString::number(row);
            a.Podoczka[0].Just = 1;
            a.Podoczka[0].JustVert = 1;
        }
        return a;
    }
    if (row == 0) {
        czcionka = TRodzajCzcionki::FontInfo;
        if (OnTopInfo) {
            OnTopInfo(this, col - 1, a);
        } else {
            a.Podoczka[0].Tekst = NaglowekKolumny(col - 1);
            a.Podoczka[0].Just = 1;
            a.Podoczka[0].JustVert = 1;
        }
        return a;
    }
    czcionka = (stan & gdSelected) ? TRodzajCzcionki::FontKursor : TRodzajCzcionki::Font;
    if (OnOczko)
        OnOczko(this, col - 1, row - 1, a);
    return a;
}

TGridDrawState TCellEdiModel::StanKomorki(int col, int row) const
{
    TGridDrawState s = 0;
    if (col < fixedCols_ || row < fixedRows_)
        s |= gdFixed;
    else if (col >= sel_.Left && col <= sel_.Right && row >= sel_.Top && row <= sel_.Bottom)
        s |= gdSelected;
    if (col == kurCol_ && row == kurRow_)
        s |= gdFocused;
    return s;
}

int TCellEdiModel::TrybKoloruKomorki(int col, int row) const
{
    if (!turboMyszRuch_ || !hoverAktywny_)
        return 1;
    if (row == 0 && col == hoverCol_)
        return moveCol_ >= 0 ? 4 : 3;
    if (col == 0 && row == hoverRow_)
        return moveRow_ >= 0 ? 4 : 3;
    return 1;
}

// ---- Clipboard -----------------------------------------------------------------------------

ISchowekSystemowy* TCellEdiModel::SchowekSystemowy()
{
    if (schowek_)
        return schowek_;
    if (!schowekWlasny_)
        schowekWlasny_ = std::make_unique<TSchowekWlasny>();
    return schowekWlasny_.get();
}

std::string TCellEdiModel::oczka_to_txt(bool zaznaczenie, int x1, int y1, int x2, int y2)
{
    if (zaznaczenie) {
        x1 = sel_.Left - 1;
        y1 = sel_.Top - 1;
        x2 = sel_.Right;
        y2 = sel_.Bottom;
    } else {
        if (x2 < 1 || x2 > Ilx())
            x2 = Ilx();
        if (y2 < 1 || y2 > Ily())
            y2 = Ily();
        x1 = std::max(0, x1);
        y1 = std::max(0, y1);
    }
    std::string wynik;
    if (x1 >= x2 || y1 >= y2)
        return wynik;
    const std::size_t komorek = static_cast<std::size_t>(x2 - x1) * static_cast<std::size_t>(y2 - y1);
    wynik.reserve(komorek * 4 + static_cast<std::size_t>(y2 - y1) * 2);
    std::string txt;
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) {
            txt.clear();
            if (OnOczkoToClipboard)
                OnOczkoToClipboard(this, x, y, txt, nullptr);
            // CR LF and a lone CR become LF.
            std::string t;
            t.reserve(txt.size());
            for (std::size_t k = 0; k < txt.size(); ++k) {
                if (txt[k] == '\r') {
                    t.push_back('\n');
                    if (k + 1 < txt.size() && txt[k + 1] == '\n')
                        ++k;
                } else {
                    t.push_back(txt[k]);
                }
            }
            if (SchowekExcelStyl && t.find('\n') != std::string::npos) {
                wynik.push_back('"');
                for (char c : t) {
                    if (c == '"')
                        wynik.push_back('"');  // a spreadsheet reads "" as one quote
                    wynik.push_back(c);
                }
                wynik.push_back('"');
            } else {
                wynik += t;
            }
            wynik.push_back('\t');
        }
        wynik.pop_back();
        wynik += "\r\n";
    }
    return wynik;
}

bool TCellEdiModel::to_txt_file(const QString& nazwa, int x1, int y1, int x2, int y2)
{
    if (!OnOczkoToClipboard)
        return false;
    try {
        ZapiszPlikBezpiecznie(nazwa, oczka_to_txt(false, x1, y1, x2, y2));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void RozbierzTekstSchowka(const QString& tekst, bool excelStyl,
                          const std::function<void(int i, int j, std::string& txt)>& oddaj)
{
    std::string komorka;
    int i = 0, j = 0;
    bool wCudzyslowie = false;
    bool poczatek = true;  // nothing of the current cell read yet
    const qsizetype n = tekst.size();
    auto dodaj = [&](qsizetype& k) {
        const QChar c = tekst[k];
        char32_t kod = c.unicode();
        if (c.isHighSurrogate() && k + 1 < n && tekst[k + 1].isLowSurrogate()) {
            kod = QChar::surrogateToUcs4(c, tekst[k + 1]);
            ++k;
        }
        const int b = UnicodeNaCp1250(kod);
        komorka.push_back(b < 0 ? '?' : static_cast<char>(b));
        poczatek = false;
    };
    auto oddajKomorke = [&]() {
        oddaj(i, j, komorka);
        komorka.clear();
        poczatek = true;
    };
    for (qsizetype k = 0; k < n; ++k) {
        const char16_t c = tekst[k].unicode();
        if (wCudzyslowie) {
            if (c == u'"') {
                if (k + 1 < n && tekst[k + 1] == QChar('"')) {
                    komorka.push_back('"');
                    ++k;
                } else {
                    wCudzyslowie = false;
                }
            } else if (c == u'\n') {
                komorka += "\r\n";
            } else if (c == u'\r') {
                // ignored
            } else {
                dodaj(k);
            }
            continue;
        }
        switch (c) {
        case u'\t':
            if (k + 1 < n && tekst[k + 1] == QChar('\r'))
                break;  // a tab before the line break ends nothing
            oddajKomorke();
            ++i;
            break;
        case u'\n':
            oddajKomorke();
            i = 0;
            ++j;
            break;
        case u'\r':
            break;
        case u'"':
            if (!excelStyl)
                break;  // dropped
            if (poczatek) {
                wCudzyslowie = true;
                poczatek = false;
            } else {
                komorka.push_back('"');
            }
            break;
        default:
            dodaj(k);
            break;
        }
    }
    // The last cell counts even without a line break after it.
    if (!komorka.empty())
        oddajKomorke();
}

void TCellEdiModel::WklejTekst(const QString& tekst)
{
    if (!OnClipboardToOczko)
        return;
    const int x0 = Kurx(), y0 = Kury();
    RozbierzTekstSchowka(tekst, SchowekExcelStyl, [&](int i, int j, std::string& txt) {
        const long long x = static_cast<long long>(x0) + i;
        const long long y = static_cast<long long>(y0) + j;
        if (x < 0 || y < 0 || x >= Ilx() || y >= Ily())
            return;
        OnClipboardToOczko(this, static_cast<int>(x), static_cast<int>(y), txt, nullptr);
        OdswiezCell(static_cast<int>(x), static_cast<int>(y));
    });
}

void TCellEdiModel::WypelnijStrumien()
{
    strumien_.Wyczysc();
    std::string txt;
    try {
        for (int row = sel_.Top; row <= sel_.Bottom; ++row)
            for (int col = sel_.Left; col <= sel_.Right; ++col) {
                strumien_.rekordy_.push_back(strumien_.zapis_.Pozycja());
                strumien_.zapis_.PiszInt32(col - sel_.Left);
                strumien_.zapis_.PiszInt32(row - sel_.Top);
                txt.clear();
                OnOczkoToClipboard(this, col - 1, row - 1, txt, &strumien_);
            }
    } catch (const std::exception&) {
        // The stream keeps what was written before the failure.
    }
}

void TCellEdiModel::WklejStrumien()
{
    strumien_.odczyt_ = std::make_unique<TStrumienOdczytu>(strumien_.zapis_.Dane());
    TStrumienOdczytu& s = *strumien_.odczyt_;
    std::string txt;
    try {
        // Each record is found from where the copy put it, so a target that
        // is dropped (outside the grid) does not leave its payload unread.
        for (const std::int64_t poczatek : strumien_.rekordy_) {
            s.Ustaw(poczatek);
            const int dx = s.CzytajInt32();
            const int dy = s.CzytajInt32();
            const long long x = static_cast<long long>(sel_.Left) - 1 + dx;
            const long long y = static_cast<long long>(sel_.Top) - 1 + dy;
            if (x < 0 || y < 0 || x >= Ilx() || y >= Ily())
                continue;
            txt.clear();
            OnClipboardToOczko(this, static_cast<int>(x), static_cast<int>(y), txt, &strumien_);
            OdswiezCell(static_cast<int>(x), static_cast<int>(y));
        }
    } catch (const std::exception&) {
        // A payload that cannot be read ends the paste.
    }
}

void TCellEdiModel::do_schowka()
{
    std::uint16_t k = 'C';
    KlawiszWDol(k, ssCtrl);
}

void TCellEdiModel::ze_schowka()
{
    std::uint16_t k = 'V';
    KlawiszWDol(k, ssCtrl);
}

// ---- Input ----------------------------------------------------------------------------------

bool TCellEdiModel::KlawiszWDol(std::uint16_t& Key, TShiftState Shift)
{
    flagaKlawisza_ = false;
    if (Key >= VK::Prior && Key <= VK::Down) {
        WlasnaObslugaKlawisza(Key, Shift);
        return false;
    }
    const bool alt = Shift & ssAlt, ctrl = Shift & ssCtrl, shift = Shift & ssShift;
    // Paste.
    if (!alt && ((shift && Key == VK::Insert) || (ctrl && Key == 'V')) && OnClipboardToOczko &&
        (SchowekFile || SchowekSystemowy()->MaTekst())) {
        KlepsydrKursor klepsydra;
        if (SchowekFile)
            WklejStrumien();
        else
            WklejTekst(SchowekSystemowy()->Tekst());
        Key = 0;
        flagaKlawisza_ = true;
        return true;
    }
    // Copy.
    if (!alt && ctrl && (Key == VK::Insert || Key == 'C') && OnOczkoToClipboard) {
        KlepsydrKursor klepsydra;
        // Only a paste reads the private stream; a grid that cannot paste
        // does not fill it.
        if (SchowekFile && OnClipboardToOczko)
            WypelnijStrumien();
        SchowekSystemowy()->UstawTekst(Cp1250NaQString(oczka_to_txt(true, 0, 0, 0, 0)));
        Key = 0;
        flagaKlawisza_ = true;
        return true;
    }
    // The text file export.
    if (Key == VK::F5 && OnToTxtFile) {
        QString plik;
        int x1 = 0, y1 = 0, x2 = Ilx(), y2 = Ily();
        OnToTxtFile(this, plik, x1, y1, x2, y2);
        to_txt_file(plik, x1, y1, x2, y2);
        Key = 0;
        flagaKlawisza_ = true;
        return true;
    }
    if (OnAkcja) {
        OnAkcja(this, Kurx(), Kury(), Key, 0, Shift);
        if (Key == 0) {
            flagaKlawisza_ = true;
            return true;
        }
    }
    if (Key == VK::Delete) {
        Key = kKlawiszKasuj;
        if (OnAkcjaEdit)
            OnAkcjaEdit(this, Kurx(), Kury(), Key, 0);
        if (Key == kKlawiszKasuj)
            Key = VK::Delete;
    }
    WlasnaObslugaKlawisza(Key, Shift);
    return flagaKlawisza_;
}

void TCellEdiModel::KlawiszZnak(std::uint16_t& Key, bool obsluzony)
{
    if (!obsluzony && OnAkcjaEdit)
        OnAkcjaEdit(this, Kurx(), Kury(), Key, 0);
    flagaKlawisza_ = false;
}

void TCellEdiModel::WlasnaObslugaKlawisza(std::uint16_t Key, TShiftState Shift)
{
    if (Key < VK::Prior || Key > VK::Down)
        return;
    const bool rozciagaj = (Shift & ssShift) && (options_ & goRangeSelect);
    const bool ctrl = Shift & ssCtrl;
    int c = rozciagaj ? kotCol_ : kurCol_;
    int r = rozciagaj ? kotRow_ : kurRow_;
    const int strona = std::max(1, VisibleRowCount());
    switch (Key) {
    case VK::Left: --c; break;
    case VK::Right: ++c; break;
    case VK::Up: --r; break;
    case VK::Down: ++r; break;
    case VK::Prior: r -= strona; break;
    case VK::Next: r += strona; break;
    case VK::Home:
        c = fixedCols_;
        if (ctrl)
            r = fixedRows_;
        break;
    case VK::End:
        c = ColCount() - 1;
        if (ctrl)
            r = RowCount() - 1;
        break;
    default: return;
    }
    if (rozciagaj)
        RozciagnijZaznaczenie(c, r);
    else
        PrzesunKursorUzytkownika(c, r);
}

void TCellEdiModel::OdswiezNaglowekKolumny(int col)
{
    if (IndeksWZakresie(col, ColCount()))
        UniewaznijKomorke(col, 0);
}

void TCellEdiModel::OdswiezNaglowekWiersza(int row)
{
    if (IndeksWZakresie(row, RowCount()))
        UniewaznijKomorke(0, row);
}

TWynikMyszy TCellEdiModel::MyszWDol(int col, int row, int xm, int ym, int Button, TShiftState Shift,
                                    bool naKrawedziKolumny, bool naKrawedziWiersza)
{
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount())
        return TWynikMyszy::Nic;
    if (col == 0 && row == 0) {
        if (OnLeftTopAkcja)
            OnLeftTopAkcja(this, Button, Shift);
        else if (options_ & goRangeSelect) {
            UstawSelection({1, 1, ColCount() - 1, RowCount() - 1});
            OdswiezAll();
        }
        return TWynikMyszy::Nic;
    }
    if (col == 0) {
        if (naKrawedziWiersza && (options_ & goRowSizing))
            return TWynikMyszy::ZmianaWysokosci;
        if (OnLeftInfoAkcja) {
            OnLeftInfoAkcja(this, row - 1, Button, Shift);
        } else if (options_ & goRowMoving) {
            moveRow_ = row;
            KursorPrzeciagania(true);
            OdswiezNaglowekWiersza(hoverRow_);
        } else if (options_ & goRangeSelect) {
            UstawSelection({1, row, ColCount() - 1, row});
        }
        return TWynikMyszy::Nic;
    }
    if (row == 0) {
        if (naKrawedziKolumny && (options_ & goColSizing))
            return TWynikMyszy::ZmianaSzerokosci;
        if (OnTopInfoAkcja) {
            OnTopInfoAkcja(this, col - 1, Button, Shift);
        } else if (options_ & goColMoving) {
            moveCol_ = col;
            KursorPrzeciagania(true);
            OdswiezNaglowekKolumny(hoverCol_);
        } else if (options_ & goRangeSelect) {
            UstawSelection({col, 1, col, RowCount() - 1});
        }
        return TWynikMyszy::Nic;
    }
    if (col < fixedCols_ || row < fixedRows_)
        return TWynikMyszy::Nic;  // fixed data cells take no clicks
    if (col == kurCol_ && row == kurRow_) {
        const int x = col - 1, y = row - 1;
        if (OnAkcja) {
            std::uint16_t k = 0;
            OnAkcja(this, x, y, k, Button, Shift);
        }
        if (OnAkcjaEdit) {
            std::uint16_t k = 0;
            OnAkcjaEdit(this, x, y, k, Button);
        }
        if (OnMyszWOczkuAkcja)
            OnMyszWOczkuAkcja(this, x, y, xm, ym, Button);
        return TWynikMyszy::Nic;
    }
    // Only the left button moves the cursor or starts a selection.
    if (Button != 1)
        return TWynikMyszy::Nic;
    if ((Shift & ssShift) && (options_ & goRangeSelect))
        RozciagnijZaznaczenie(col, row);
    else
        PrzesunKursorUzytkownika(col, row);
    zaznaczanie_ = true;
    return TWynikMyszy::Zaznaczanie;
}

void TCellEdiModel::MyszRuch(int col, int row, bool wcisniety)
{
    const int staraK = hoverCol_, staryW = hoverRow_;
    const bool bylAktywny = hoverAktywny_;
    hoverAktywny_ = true;
    if (turboMyszRuch_) {
        if (col >= 0 && (col != staraK || !bylAktywny)) {
            OdswiezNaglowekKolumny(staraK);
            OdswiezNaglowekKolumny(col);
        }
        if (row >= 0 && (row != staryW || !bylAktywny)) {
            OdswiezNaglowekWiersza(staryW);
            OdswiezNaglowekWiersza(row);
        }
    }
    if (col >= 0)
        hoverCol_ = col;
    if (row >= 0)
        hoverRow_ = row;
    // The owner hears of every cell the mouse enters; the grid's own drag
    // handling runs in any case, so a selection still extends.
    if (OnMyszRuszona && col >= 0 && row >= 0 && (col != staraK || row != staryW))
        OnMyszRuszona(this, col - 1, row - 1, staraK - 1, staryW - 1);
    if (zaznaczanie_ && wcisniety && col >= 0 && row >= 0)
        RozciagnijZaznaczenie(col, row);
}

void TCellEdiModel::MyszWGore(int col, int row)
{
    const int mc = moveCol_, mr = moveRow_;
    moveCol_ = -1;
    moveRow_ = -1;
    zaznaczanie_ = false;
    // A move fires only between two real columns or rows: a release on the
    // corner would name the info row or column as the target.
    if (mc >= 0 && row == 0 && col >= 1 && (options_ & goColMoving) && OnPrzeniesionoCol && mc >= 1)
        OnPrzeniesionoCol(this, mc - 1, col - 1);
    if (mr >= 0 && col == 0 && row >= 1 && (options_ & goRowMoving) && OnPrzeniesionoRow && mr >= 1)
        OnPrzeniesionoRow(this, mr - 1, row - 1);
    KursorPrzeciagania(false);
    if (mc >= 0 || mr >= 0) {
        OdswiezNaglowekKolumny(hoverCol_);
        OdswiezNaglowekWiersza(hoverRow_);
    }
}

void TCellEdiModel::MyszOpuscila()
{
    if (!hoverAktywny_)
        return;
    hoverAktywny_ = false;
    OdswiezNaglowekKolumny(hoverCol_);
    OdswiezNaglowekWiersza(hoverRow_);
}

// ---- Layout records ---------------------------------------------------------------------

TUkladSiatki TCellEdiModel::DajUklad() const
{
    TUkladSiatki u;
    u.rok = 2005;
    u.Font = font_;
    u.FontInfo = fontInfo_;
    u.FontKursor = fontKursor_;
    u.DefaultJust = defaultJust_;
    u.DefaultJustVert = defaultJustVert_;
    u.DefaultSzerIo = defaultSzerIo_;
    u.DefaultWysIo = defaultWysIo_;
    u.EkstraKolorHorGrad = ekstraHorGrad_;
    u.EkstraKolorZmiana = ekstraZmiana_;
    u.InfoKolor = infoKolor_;
    u.KursorKolor = kursorKolor_;
    u.OczkoKolor = oczkoKolor_;
    u.TurboMyszRuchKolor = ruchKolor_;
    u.TurboMyszDragKolor = dragKolor_;
    u.TurboMyszRuch = turboMyszRuch_;
    u.FixedCols = fixedCols_;
    u.FixedRows = fixedRows_;
    u.Szerokosci.assign(szer_.begin(), szer_.end());
    u.Wysokosci.assign(wys_.begin(), wys_.end());
    return u;
}

void TCellEdiModel::ZastosujUklad(const TUkladSiatki& u)
{
    if (u.rok == 0)
        return;
    if (u.rok == 2002) {
        // One font without its character set.
        font_.nazwa = u.Font.nazwa;
        font_.rozmiar = u.Font.rozmiar;
        font_.pogrubiona = u.Font.pogrubiona;
        font_.kursywa = u.Font.kursywa;
        font_.podkreslona = u.Font.podkreslona;
        font_.przekreslona = u.Font.przekreslona;
        font_.kolor = u.Font.kolor;
    } else {
        font_ = u.Font;
        fontInfo_ = u.FontInfo;
        fontKursor_ = u.FontKursor;
        defaultJustVert_ = u.DefaultJustVert;
        ekstraHorGrad_ = u.EkstraKolorHorGrad;
        ekstraZmiana_ = u.EkstraKolorZmiana;
        kursorKolor_ = u.KursorKolor;
        ruchKolor_ = u.TurboMyszRuchKolor;
        turboMyszRuch_ = u.TurboMyszRuch;
    }
    defaultJust_ = u.DefaultJust;
    defaultSzerIo_ = u.DefaultSzerIo;
    defaultWysIo_ = u.DefaultWysIo;
    infoKolor_ = u.InfoKolor;
    oczkoKolor_ = u.OczkoKolor;
    if (u.rok == 2005)
        dragKolor_ = u.TurboMyszDragKolor;
    // Sizes straight into the stored values: the default sizes re-initialise nothing.
    if (u.Szerokosci.size() >= 2 && u.Szerokosci.size() <= static_cast<std::size_t>(kMaksIlosci) + 1) {
        szer_.assign(u.Szerokosci.begin(), u.Szerokosci.end());
        sumySzerAktualne_ = false;
    }
    if (u.Wysokosci.size() >= 2 && u.Wysokosci.size() <= static_cast<std::size_t>(kMaksIlosci) + 1) {
        wys_.assign(u.Wysokosci.begin(), u.Wysokosci.end());
        sumyWysAktualne_ = false;
    }
    // The fixed counts last.
    if (u.rok == 2005) {
        fixedCols_ = u.FixedCols;
        fixedRows_ = u.FixedRows;
    }
    fixedCols_ = Ogranicz(fixedCols_, 1, ColCount() - 1);
    fixedRows_ = Ogranicz(fixedRows_, 1, RowCount() - 1);
    PoprawPoZmianieRozmiaru();
}

void TCellEdiModel::odczytaj2005(TStrumienOdczytu& s)
{
    TUkladSiatki u = DajUklad();
    u.rok = 0;
    CzytajUklad2005(s, u);
    ZastosujUklad(u);
}

void TCellEdiModel::zapisz2005(TStrumienZapisu& s, std::uint8_t wersja) const
{
    ZapiszUklad2005(s, DajUklad(), wersja);
}

void TCellEdiModel::odczytaj2004(TStrumienOdczytu& s)
{
    TUkladSiatki u = DajUklad();
    CzytajUklad2004(s, u);
    ZastosujUklad(u);
}

void TCellEdiModel::zapisz2004(TStrumienZapisu& s) const
{
    ZapiszUklad2004(s, DajUklad());
}

void TCellEdiModel::odczytaj2002(TStrumienOdczytu& s)
{
    TUkladSiatki u = DajUklad();
    CzytajUklad2002(s, u);
    ZastosujUklad(u);
}

void TCellEdiModel::zapisz2002(TStrumienZapisu& s) const
{
    ZapiszUklad2002(s, DajUklad());
}

void TCellEdiModel::odczytaj(TStrumienOdczytu& s)
{
    TUkladSiatki u = DajUklad();
    u.rok = 0;
    CzytajUklad(s, u);
    ZastosujUklad(u);
}

// ---- Printed pages -------------------------------------------------------------------------

int TCellEdiModel::IniStrony(const TParametryDruku& d, int szer, int wys, int y0, float zoom,
                             bool zaznaczenie, double lewy, double prawy, double gorny, double dolny,
                             bool leweNaglowki, bool gorneNaglowki, int trybKoloru)
{
    TStanDruku& p = druk_;
    p.zoom = zoom;
    p.leweNaglowki = leweNaglowki;
    p.gorneNaglowki = gorneNaglowki;
    p.trybKoloru = trybKoloru;
    const double px = std::max(1, d.px), py = std::max(1, d.py);
    const double sx = std::max(1, d.sx), sy = std::max(1, d.sy);
    const double W = std::max(1, d.W), H = std::max(1, d.H);
    p.L = Trunc(lewy * px / 25.4);
    p.R = Trunc(prawy * px / 25.4);
    p.T = Trunc(gorny * py / 25.4);
    p.B = Trunc(dolny * py / 25.4);
    p.D = Trunc(10 * py / 25.4);
    const double z = static_cast<double>(zoom);
    p.kx = px * z / sx;
    p.ky = py * z / sy;
    p.podgladX = szer / W;
    p.podgladY = wys / H;
    p.podgladF = (szer / sx) / (W / px);
    p.niePasuje = false;

    int c1, c2, r1, r2;
    if (zaznaczenie) {
        c1 = sel_.Left;
        c2 = sel_.Right;
        r1 = sel_.Top;
        r2 = sel_.Bottom;
    } else {
        c1 = fixedCols_;
        c2 = ColCount() - 1;
        r1 = fixedRows_;
        r2 = RowCount() - 1;
    }

    // A page break only ever falls between two range columns (rows): the
    // fixed ones never start a page, and no page is left without one.
    p.kolumny.assign(1, c1);
    {
        double x = p.L;
        if (leweNaglowki)
            for (int c = 0; c < fixedCols_; ++c)
                x = std::trunc(std::max(0, ColWidths(c)) * p.kx + x);
        int naStronie = 0;
        for (int c = c1; c <= c2; ++c) {
            const double w = std::max(0, ColWidths(c)) * p.kx;
            x = std::trunc(w + x);
            if (x > W - p.R && naStronie > 0) {
                p.kolumny.push_back(c);
                x = std::trunc(w + p.L + 1);
                naStronie = 1;
            } else {
                ++naStronie;
            }
        }
        p.kolumny.push_back(c2 + 1);
    }

    if (y0 == 0) {
        p.pierwszaGora = p.T + p.D;
    } else {
        const int h = Trunc(std::max(0, RowHeights(gorneNaglowki ? 0 : r1)) * p.ky);
        if (y0 + p.D > H - p.B - h) {
            p.niePasuje = true;
            p.pierwszaGora = p.T + p.D;
        } else {
            p.pierwszaGora = y0 + p.D;
        }
    }

    p.wiersze.assign(1, r1);
    {
        double y = p.pierwszaGora;
        if (gorneNaglowki)
            for (int r = 0; r < fixedRows_; ++r)
                y = std::trunc(std::max(0, RowHeights(r)) * p.ky + y);
        int naStronie = 0;
        for (int r = r1; r <= r2; ++r) {
            const double h = std::max(0, RowHeights(r)) * p.ky;
            y = std::trunc(h + y);
            if (y > H - p.B && naStronie > 0) {
                p.wiersze.push_back(r);
                y = std::trunc(h + p.D + p.T + 1);
                naStronie = 1;
            } else {
                ++naStronie;
            }
        }
        p.wiersze.push_back(r2 + 1);
    }
    return p.Stron();
}

TOpisStrony TCellEdiModel::OpisStrony(int strona) const
{
    TOpisStrony o;
    const int wierszy = druk_.StronWierszy();
    if (!IndeksWZakresie(strona, druk_.Stron()) || wierszy <= 0)
        return o;
    o.p = strona / wierszy;
    o.q = strona % wierszy;
    o.kolumna1 = druk_.kolumny[static_cast<std::size_t>(o.p)];
    o.kolumna2 = druk_.kolumny[static_cast<std::size_t>(o.p) + 1] - 1;
    o.wiersz1 = druk_.wiersze[static_cast<std::size_t>(o.q)];
    o.wiersz2 = druk_.wiersze[static_cast<std::size_t>(o.q) + 1] - 1;
    o.x0 = druk_.L;
    o.y0 = o.q == 0 ? druk_.pierwszaGora : druk_.T + druk_.D;
    o.staleKolumny = o.p == 0 && druk_.leweNaglowki;
    o.staleWiersze = o.q == 0 && druk_.gorneNaglowki;
    return o;
}

bool TCellEdiModel::UkladStrony(int strona, const QString& tytul, bool podglad, bool powtorz_tytul,
                                TUkladStrony& u)
{
    u = TUkladStrony{};
    if (!IndeksWZakresie(strona, druk_.Stron()))
        return false;
    u.opis = OpisStrony(strona);
    u.tytul = (strona == 0 || powtorz_tytul)
                  ? tytul
                  : QStringLiteral(" [x=%1 : y=%2]").arg(u.opis.p + 1).arg(u.opis.q + 1);
    if (podglad) {
        u.fx = druk_.podgladX;
        u.fy = druk_.podgladY;
        u.ff = druk_.podgladF;
    }
    // The preview shows the page as it will come out (at the top of a new
    // sheet); only printing uses the flag up.
    if (druk_.niePasuje && !podglad) {
        druk_.niePasuje = false;
        return false;
    }
    u.tytulX = Trunc(u.opis.x0 * u.fx);
    u.yOrigin = Trunc(u.opis.y0 * u.fy);

    if (u.opis.staleWiersze)
        for (int r = 0; r < fixedRows_; ++r)
            u.wiersze.push_back(r);
    for (int r = std::max(u.opis.wiersz1, u.opis.staleWiersze ? fixedRows_ : 0); r <= u.opis.wiersz2; ++r)
        u.wiersze.push_back(r);
    if (u.opis.staleKolumny)
        for (int c = 0; c < fixedCols_; ++c)
            u.kolumny.push_back(c);
    for (int c = std::max(u.opis.kolumna1, u.opis.staleKolumny ? fixedCols_ : 0); c <= u.opis.kolumna2; ++c)
        u.kolumny.push_back(c);

    double y = u.yOrigin;
    u.yKrawedzie.push_back(u.yOrigin);
    for (int r : u.wiersze) {
        y = std::trunc(std::max(0, RowHeights(r)) * druk_.ky * u.fy + y);
        u.yKrawedzie.push_back(static_cast<int>(y));
    }
    double x = u.tytulX;
    u.xKrawedzie.push_back(u.tytulX);
    for (int c : u.kolumny) {
        x = std::trunc(std::max(0, ColWidths(c)) * druk_.kx * u.fx + x);
        u.xKrawedzie.push_back(static_cast<int>(x));
    }
    u.dol = u.yKrawedzie.back();
    return true;
}

// ---- Helpers ------------------------------------------------------------------------------

int SzerokoscSiatki(const TCellEdiModel& g)
{
    const std::int64_t info = g.FixedCols() >= 1 ? std::max(0, g.SzerInfo()) : 0;
    const std::int64_t w = info + g.SumaSzerokosci(1, g.ColCount());
    return static_cast<int>(std::min<std::int64_t>(w, INT32_MAX));
}

} // namespace Celledi
