// The grid model's geometry (prefix sums, pixels to cells) and scrolling.

#include "controls/core/celledimodel.h"
#include "controls/core/celledimodel_wewn.h"

#include <algorithm>
#include <cstdlib>

namespace Celledi {

using namespace wewn;

// ---- Prefix sums and geometry ---------------------------------------------------

void TCellEdiModel::PrzeliczSumy() const
{
    // The lambda builds a table one entry longer than the sizes, where s[i] is the total of sizes
    // 0..i-1 and a negative size counts as 0. For example, sizes {10, -5, 20} give {0, 10, 10,
    // 30}.
    auto przelicz = [](const std::vector<int>& v, std::vector<std::int64_t>& s) {
        s.resize(v.size() + 1);
        s[0] = 0;
        for (std::size_t i = 0; i < v.size(); ++i)
            s[i + 1] = s[i] + std::max(0, v[i]);
    };
    // Each table is rebuilt only while its flag is false, so widths and heights are recomputed
    // independently of each other.
    if (!sumySzerAktualne_) {
        przelicz(szer_, sumySzer_);
        sumySzerAktualne_ = true;
    }
    if (!sumyWysAktualne_) {
        przelicz(wys_, sumyWys_);
        sumyWysAktualne_ = true;
    }
}

// Gives the total width of columns od..doKol-1 as the difference of two prefix entries, which
// costs constant time once the table is current.
std::int64_t TCellEdiModel::SumaSzerokosci(int od, int doKol) const
{
    PrzeliczSumy();
    od = Ogranicz(od, 0, ColCount());
    doKol = Ogranicz(doKol, 0, ColCount());
    // Gives 0 when doKol is not past od. With the table {0, 10, 10, 30}, SumaSzerokosci(1, 3) is
    // 30 - 10 = 20.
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
    // The left edge adds one grid line after each earlier column. With widths {10, 20} and a line
    // width of 1, column 2 starts at 30 + 2 = 32.
    return SumaSzerokosci(0, col) + static_cast<std::int64_t>(col) * gridLineWidth_;
}

std::int64_t TCellEdiModel::PozycjaWiersza(int row) const
{
    row = Ogranicz(row, 0, RowCount());
    return SumaWysokosci(0, row) + static_cast<std::int64_t>(row) * gridLineWidth_;
}

// Covers the fixed columns and the grid line after each of them.
std::int64_t TCellEdiModel::SzerokoscStalych() const { return PozycjaKolumny(fixedCols_); }

std::int64_t TCellEdiModel::WysokoscStalych() const { return PozycjaWiersza(fixedRows_); }

int TCellEdiModel::KolumnaPrzy(std::int64_t x) const
{
    // The last column whose left edge is at or before x; ColCount beyond the end.
    if (x < 0)
        return -1;
    // This is a binary search over the left edges, which never decrease because sizes count as at
    // least 0. It keeps PozycjaKolumny(lo) <= x < PozycjaKolumny(hi). With edges 0, 11 and 32 and
    // x = 15, mid 1 gives 11 <= 15, so it returns 1.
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
    // Among zero-width columns sharing one edge, the search lands on the last of them.
    return lo;
}

int TCellEdiModel::WierszPrzy(std::int64_t y) const
{
    if (y < 0)
        return -1;
    // This is the same search over row edges, giving -1 for negative y and RowCount() past the
    // end.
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

// A screen x inside the fixed part maps directly. Past it, x is shifted into content coordinates
// by the scroll start. With a fixed width of 11 and a start of 100, x = 20 looks up content
// position 109.
int TCellEdiModel::KolumnaWPunkcie(int x) const
{
    if (x < 0)
        return -1;
    const std::int64_t stale = SzerokoscStalych();
    int c;
    if (x < stale)
        c = KolumnaPrzy(x);
    else
        c = KolumnaPrzy(x - stale + PoczatekKolumn());
    // When KolumnaPrzy returns ColCount, the point is past the last column, so -1 is returned.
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
        r = WierszPrzy(y - stale + PoczatekWierszy());
    return r >= RowCount() ? -1 : r;
}

// Out-of-range indices, and scrolled cells lying between the fixed part and the first visible
// column or row, get a default-constructed TProstokat.
TProstokat TCellEdiModel::CellRect(int col, int row) const
{
    TProstokat r;
    if (!IndeksWZakresie(col, ColCount()) || !IndeksWZakresie(row, RowCount()))
        return r;
    if (col >= fixedCols_ && col < PierwszaWidocznaKolumna())
        return r;
    if (row >= fixedRows_ && row < PierwszyWidocznyWiersz())
        return r;
    // A scrolled cell is placed after the fixed part and moved left by the scroll start. A partly
    // shown first column can therefore start left of the fixed part's edge.
    const std::int64_t x =
        col < fixedCols_ ? PozycjaKolumny(col) : SzerokoscStalych() + PozycjaKolumny(col) - PoczatekKolumn();
    const std::int64_t y =
        row < fixedRows_ ? PozycjaWiersza(row) : WysokoscStalych() + PozycjaWiersza(row) - PoczatekWierszy();
    // Positions past 2^30 are returned as the default rectangle, so the int casts below stay in
    // range.
    const std::int64_t granica = 1 << 30;
    if (x > granica || y > granica)
        return r;
    r.lewo = static_cast<int>(x);
    r.gora = static_cast<int>(y);
    // The right and bottom edges exclude the grid line that follows the cell.
    r.prawo = r.lewo + std::max(0, ColWidths(col));
    r.dol = r.gora + std::max(0, RowHeights(row));
    return r;
}

// This probes every point within kStrefaKrawedzi of x, from left to right. The first column whose
// right edge lies within that distance of x is reported. The rectangle of row 0 supplies only the
// horizontal extent.
bool TCellEdiModel::NaKrawedziKolumny(int x, int& col) const
{
    // The border to the right of a column: its right edge and the line after it.
    for (int d = -kStrefaKrawedzi; d <= kStrefaKrawedzi; ++d) {
        const int c = KolumnaWPunkcie(x + d);
        if (c < 0)
            continue;
        const TProstokat r = CellRect(c, 0);
        // A column with positive width that gives an empty rectangle is hidden behind the fixed
        // part, so it is skipped. A zero-width column is still tested.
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

// This mirrors NaKrawedziKolumny, using each row's bottom edge in column 0.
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
    // the user scrolls: the view no longer follows the cursor's placing
    wokolKursora_ = false;
    // The requested column is bounded before the comparison, so a request that bounds back to the
    // current column changes nothing.
    c = LewaWGranicach(c);
    if (c == leftCol_)
        return;
    leftCol_ = c;
    // The geometry change is announced before the whole view is invalidated.
    ZmianaGeometrii();
    UniewaznijWszystko();
}

void TCellEdiModel::UstawTopRow(int r)
{
    wokolKursora_ = false;
    r = GornyWGranicach(r);
    if (r == topRow_)
        return;
    topRow_ = r;
    ZmianaGeometrii();
    UniewaznijWszystko();
}

void TCellEdiModel::UstawRozmiarWidoku(int szer, int wys)
{
    // A negative size is stored as 0.
    szer = std::max(0, szer);
    wys = std::max(0, wys);
    if (szer == widokSzer_ && wys == widokWys_)
        return;
    widokSzer_ = szer;
    widokWys_ = wys;
    // While the view follows the cursor, it is laid out again around the cursor. Otherwise the
    // kept scroll position is bounded again for the new size.
    if (wokolKursora_)
        UlozWokolKursora();
    else
        // a larger view shows the columns and rows before rather than
        // empty space after the last
        Przewin(LewaWGranicach(leftCol_), GornyWGranicach(topRow_));
}

int TCellEdiModel::VisibleColCount() const
{
    // Counts the scrolled columns from leftCol_ that fit whole in the width left after the fixed
    // part. The last column's trailing grid line does not need to fit. With 50 pixels, widths of
    // 20 and a line of 1, the tests are 20 and 41, then 62 fails, so the result is 2.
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
    // Counts rows the same way as VisibleColCount. The result is 0 when no space is left after the
    // fixed rows.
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
    // Finds the largest leftCol_ from which everything to the end still fits. It starts at the
    // last column and steps back while column c-1 through the end fits. With 50 pixels and three
    // last columns of width 20, 41 fits and 62 does not, so it returns the second-to-last column.
    const std::int64_t miejsce = widokSzer_ - SzerokoscStalych();
    const std::int64_t koniec = PozycjaKolumny(ColCount());
    int c = ColCount() - 1;
    // Walk back from the end while the columns still fit: O(shown columns).
    while (c > fixedCols_ && koniec - PozycjaKolumny(c - 1) - gridLineWidth_ <= miejsce)
        --c;
    // The result is never below fixedCols_, which also covers a grid with no scrolled columns.
    return std::max(c, fixedCols_);
}

int TCellEdiModel::MaksTopRow() const
{
    // Same backward walk as MaksLeftCol, applied to rows.
    const std::int64_t miejsce = widokWys_ - WysokoscStalych();
    const std::int64_t koniec = PozycjaWiersza(RowCount());
    int r = RowCount() - 1;
    while (r > fixedRows_ && koniec - PozycjaWiersza(r - 1) - gridLineWidth_ <= miejsce)
        --r;
    return std::max(r, fixedRows_);
}

// Past the point where the last column ends at the view's right edge the
// view does not go: a scroll position kept from a smaller view, narrower
// columns or fewer of them, or the end of the scroll bar where the last
// columns do not fill the view exactly, would leave blank space after the
// last column while earlier ones are hidden.
static std::int64_t Poczatek(std::int64_t start, std::int64_t pierwszy, std::int64_t koniec, std::int64_t miejsce)
{
    // With no space for scrolled cells, the start is kept unchanged. Otherwise it is pulled back
    // to koniec - miejsce, but not before pierwszy. For example, start 300, pierwszy 50, koniec
    // 400 and miejsce 200 give min(300, max(50, 200)) = 200.
    if (miejsce <= 0)
        return start;
    return std::min(start, std::max(pierwszy, koniec - miejsce));
}

std::int64_t TCellEdiModel::PoczatekKolumn() const
{
    // The content end leaves out the grid line after the last column.
    return Poczatek(PozycjaKolumny(leftCol_), PozycjaKolumny(fixedCols_), PozycjaKolumny(ColCount()) - gridLineWidth_,
                    widokSzer_ - SzerokoscStalych());
}

std::int64_t TCellEdiModel::PoczatekWierszy() const
{
    return Poczatek(PozycjaWiersza(topRow_), PozycjaWiersza(fixedRows_), PozycjaWiersza(RowCount()) - gridLineWidth_,
                    widokWys_ - WysokoscStalych());
}

int TCellEdiModel::PierwszaWidocznaKolumna() const
{
    // searched only where the view is shifted: every cell's rectangle asks
    const std::int64_t x0 = PoczatekKolumn();
    // When the start is leftCol_'s own edge, that is the answer. Otherwise it is the column
    // containing the start, kept between fixedCols_ and leftCol_.
    return x0 == PozycjaKolumny(leftCol_) ? leftCol_ : Ogranicz(KolumnaPrzy(x0), fixedCols_, leftCol_);
}

int TCellEdiModel::PierwszyWidocznyWiersz() const
{
    const std::int64_t y0 = PoczatekWierszy();
    return y0 == PozycjaWiersza(topRow_) ? topRow_ : Ogranicz(WierszPrzy(y0), fixedRows_, topRow_);
}

int TCellEdiModel::LewaWGranicach(int lewa) const
{
    // The column is first bounded to fixedCols_..ColCount()-1. It is capped at MaksLeftCol only
    // when it lies past the fixed columns and the view has a width.
    lewa = Ogranicz(lewa, fixedCols_, ColCount() - 1);
    // a view of no size yet has no largest position
    return lewa > fixedCols_ && widokSzer_ > 0 ? std::min(lewa, MaksLeftCol()) : lewa;
}

int TCellEdiModel::GornyWGranicach(int gorny) const
{
    gorny = Ogranicz(gorny, fixedRows_, RowCount() - 1);
    // Same bounding for rows, capped at MaksTopRow.
    return gorny > fixedRows_ && widokWys_ > 0 ? std::min(gorny, MaksTopRow()) : gorny;
}

// Returns the left column that shows col with the least movement. Fixed or out-of-range columns
// and an unsized view keep lewa. A column left of lewa becomes the new left column. If the
// column's right edge already fits from lewa, lewa is kept.
int TCellEdiModel::LewaKolumnaDla(int col, int lewa) const
{
    if (col < fixedCols_ || col >= ColCount())
        return lewa;
    if (col < lewa)
        return col;
    if (widokSzer_ <= 0)
        return lewa;
    const std::int64_t miejsce = widokSzer_ - SzerokoscStalych();
    const std::int64_t koniec = PozycjaKolumny(col + 1) - gridLineWidth_;
    if (koniec - PozycjaKolumny(lewa) <= miejsce)
        return lewa;
    int l = col;
    // Steps left while the column still ends inside the view. A column too wide for the view stays
    // its own left column. With 50 pixels and col's end at 100, it stops at the first l where 100
    // - PozycjaKolumny(l-1) exceeds 50.
    while (l > fixedCols_ && koniec - PozycjaKolumny(l - 1) <= miejsce)
        --l;
    return l;
}

int TCellEdiModel::GornyWierszDla(int row, int gorny) const
{
    // Same rule as LewaKolumnaDla, applied to rows.
    if (row < fixedRows_ || row >= RowCount())
        return gorny;
    if (row < gorny)
        return row;
    if (widokWys_ <= 0)
        return gorny;
    const std::int64_t miejsce = widokWys_ - WysokoscStalych();
    const std::int64_t koniec = PozycjaWiersza(row + 1) - gridLineWidth_;
    if (koniec - PozycjaWiersza(gorny) <= miejsce)
        return gorny;
    int t = row;
    while (t > fixedRows_ && koniec - PozycjaWiersza(t - 1) <= miejsce)
        --t;
    return t;
}

void TCellEdiModel::Przewin(int lewa, int gorny)
{
    // The values are stored as given, because callers bound them first.
    if (lewa == leftCol_ && gorny == topRow_)
        return;
    leftCol_ = lewa;
    topRow_ = gorny;
    ZmianaGeometrii();
    UniewaznijWszystko();
}

void TCellEdiModel::PokazKomorke(int col, int row)
{
    // Starts from the current scroll, so an already visible cell does not move the view.
    Przewin(LewaKolumnaDla(col, leftCol_), GornyWierszDla(row, topRow_));
}

void TCellEdiModel::UlozWokolKursora()
{
    // as scrolled from the first column and row, as far as the cursor needs
    Przewin(LewaKolumnaDla(kurCol_, fixedCols_), GornyWierszDla(kurRow_, fixedRows_));
}

void TCellEdiModel::PokazanoWidok()
{
    // Following mode stays on until the user scrolls or moves the cursor. Until then, each view
    // resize lays the view out around the cursor again.
    wokolKursora_ = true;
    UlozWokolKursora();
}

}  // namespace Celledi
