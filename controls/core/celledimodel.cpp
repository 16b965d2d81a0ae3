// The grid model: construction, counts and sizes, repainting, the cells it
// asks its owner for. Geometry and scrolling, cursor and input, the
// clipboard, layout records and pages are in celledimodel_*.cpp.

#include "controls/core/celledimodel.h"

#include "controls/core/celledimodel_wewn.h"

#include <algorithm>

namespace Celledi {

using namespace wewn;

// ---- Construction --------------------------------------------------------------

TCellEdiModel::TCellEdiModel()
{
    // Grid column 0 is the info column, so six entries give a new grid five data columns at the
    // default width beside a 50-pixel header column; rows are laid out the same way.
    szer_.assign(6, defaultSzerIo_);
    szer_[0] = 50;
    wys_.assign(6, defaultWysIo_);
    wys_[0] = 14;
    // The info and cursor fonts start as copies of the default font, and the cursor font differs
    // only by its white text.
    fontInfo_ = font_;
    fontKursor_ = font_;
    fontKursor_.kolor = 0xFFFFFF;
}

TCellEdiModel::~TCellEdiModel() = default;

// ---- Counts and sizes -----------------------------------------------------------

void TCellEdiModel::ZmienLiczbeKolumn(int n)
{
    // New columns copy the width of the current last column, and shrinking drops columns from the
    // end. The vector is never empty here because UstawIlx passes at least 2. Marking the prefix
    // sums stale makes the next geometry query rebuild them.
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
    // n counts data columns and the info column is added on top. For example, UstawIlx(3) with
    // five fixed columns leaves fixedCols_ at 3 and ColCount() at 4.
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
    // Fixed columns include the info column, so there is at least 1. The upper bound ColCount() -
    // 1 keeps at least one scrolling column: with ColCount() 6 at most columns 0..4 are fixed and
    // column 5 still scrolls.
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
    // The cursor is kept off the fixed cells. The selection and its anchor are only kept off the
    // info column and row, because they start at 1.
    const int maxC = ColCount() - 1, maxR = RowCount() - 1;
    const int staraKol = kurCol_, staryWier = kurRow_;
    kurCol_ = Ogranicz(kurCol_, fixedCols_, maxC);
    kurRow_ = Ogranicz(kurRow_, fixedRows_, maxR);
    kotCol_ = Ogranicz(kotCol_, 1, maxC);
    kotRow_ = Ogranicz(kotRow_, 1, maxR);
    sel_.Left = Ogranicz(sel_.Left, 1, maxC);
    sel_.Right = Ogranicz(sel_.Right, 1, maxC);
    sel_.Top = Ogranicz(sel_.Top, 1, maxR);
    sel_.Bottom = Ogranicz(sel_.Bottom, 1, maxR);
    // A cursor the counts moved (off fixed columns made more, past rows
    // taken away) takes the selection with it: commands act on the
    // selection, and a click on the cursor cell acts at once, so the two
    // must not part while the user has not moved yet.
    const bool wZaznaczeniu =
        kurCol_ >= sel_.Left && kurCol_ <= sel_.Right && kurRow_ >= sel_.Top && kurRow_ <= sel_.Bottom;
    // Example: the cursor is at grid (1,1) with selection (1,1)-(1,1), and fixed columns are
    // raised to 3. The cursor moves to (3,1), which is outside the selection, so the selection and
    // its anchor collapse onto (3,1).
    if ((kurCol_ != staraKol || kurRow_ != staryWier) && !wZaznaczeniu) {
        sel_ = {kurCol_, kurRow_, kurCol_, kurRow_};
        kotCol_ = kurCol_;
        kotRow_ = kurRow_;
    }
    // The new counts or fixed sizes can leave the old scroll position past the largest allowed
    // one.
    leftCol_ = LewaWGranicach(leftCol_);
    topRow_ = GornyWGranicach(topRow_);
    // Hover falls back to 0, the info column or row. A move start of -1 means no move is in
    // progress, which TrybKoloruKomorki reads through its >= 0 test.
    if (hoverCol_ > maxC)
        hoverCol_ = 0;
    if (hoverRow_ > maxR)
        hoverRow_ = 0;
    if (moveCol_ > maxC)
        moveCol_ = -1;
    if (moveRow_ > maxR)
        moveRow_ = -1;
    // The geometry hook runs before the full repaint, so the window lays out its new sizes first.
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
    // The reference writes straight into the vector. Setting an unchanged width returns before the
    // sums are marked stale or anything is repainted.
    auto& v = szer_[static_cast<std::size_t>(col)];
    if (v == w)
        return;
    v = w;
    sumySzerAktualne_ = false;
    // A different width can change MaksLeftCol, so the current left column is brought back into
    // range.
    leftCol_ = LewaWGranicach(leftCol_);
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
    topRow_ = GornyWGranicach(topRow_);
    ZmianaGeometrii();
    UniewaznijWszystko();
}

void TCellEdiModel::UstawSzerIo(int i, int w)
{
    // Data index i is grid column i + 1. The check against Ilx() rejects -1, so the info column
    // cannot be reached this way.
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
    // The new default is applied at once to every scrolling column. The fixed ones, including the
    // info column, keep their widths.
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
    // With od_pierwszej the reset starts at column 1 and so also covers fixed data columns. Column
    // 0 is never reset.
    for (int c = od_pierwszej ? 1 : fixedCols_; c < ColCount(); ++c)
        szer_[static_cast<std::size_t>(c)] = defaultSzerIo_;
    sumySzerAktualne_ = false;
    leftCol_ = LewaWGranicach(leftCol_);
    ZmianaGeometrii();
    UniewaznijWszystko();
}

void TCellEdiModel::zainicjuj_grid_wys(bool od_pierwszej)
{
    for (int r = od_pierwszej ? 1 : fixedRows_; r < RowCount(); ++r)
        wys_[static_cast<std::size_t>(r)] = defaultWysIo_;
    sumyWysAktualne_ = false;
    topRow_ = GornyWGranicach(topRow_);
    ZmianaGeometrii();
    UniewaznijWszystko();
}

void TCellEdiModel::UstawGridLineWidth(int w)
{
    // Negative widths become 0. A line follows every cell, so its width shifts all positions and
    // both scroll positions are rechecked.
    gridLineWidth_ = std::max(0, w);
    leftCol_ = LewaWGranicach(leftCol_);
    topRow_ = GornyWGranicach(topRow_);
    ZmianaGeometrii();
    UniewaznijWszystko();
}

void TCellEdiModel::UstawOptions(TGridOptions o)
{
    // The options are followed only by a repaint; no geometry hook is called.
    options_ = o;
    UniewaznijWszystko();
}

const TCzcionka& TCellEdiModel::Czcionka(TRodzajCzcionki r) const
{
    switch (r) {
    case TRodzajCzcionki::FontInfo: return fontInfo_;
    case TRodzajCzcionki::FontKursor: return fontKursor_;
    // Font, and any value not matched above, gives the default font.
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

// ---- Repainting ---------------------------------------------------------------------

void TCellEdiModel::OdswiezCell(int x, int y) { UniewaznijKomorke(x + 1, y + 1); }

void TCellEdiModel::OdswiezRow(int y)
{
    // The owner is told first, with -1 in the column place to mark a whole row. The grid then
    // repaints the fixed cells of that row, which are always on screen, followed by the scrolled
    // ones in view.
    if (OnOdswiezenie)
        OnOdswiezenie(this, -1, y);
    const int row = y + 1;
    for (int c = 0; c < fixedCols_ && c < ColCount(); ++c)
        UniewaznijKomorke(c, row);
    // The end is capped at the last column. For example, with leftCol_ 4, three visible columns
    // and 20 columns, cells 4..7 are repainted, starting earlier when a part-shown column precedes
    // LeftCol.
    const int koniec = std::min(leftCol_ + VisibleColCount(), ColCount() - 1);
    for (int c = PierwszaWidocznaKolumna(); c <= koniec; ++c)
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
    for (int r = PierwszyWidocznyWiersz(); r <= koniec; ++r)
        UniewaznijKomorke(col, r);
}

void TCellEdiModel::OdswiezAll()
{
    // A grid that is not shown tells no owner and repaints nothing. The base class always reports
    // it is not shown, so without a window this call does nothing.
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
    // This is bijective base 26, built in 64 bits so that x + 1 cannot overflow. For x = 26, n is
    // 27, which gives 'A' and then n = 1, which gives 'A', so the result is "AA". For x = 701, n
    // is 702, which gives 'Z' with n = 26 and then 'Z', so the result is "ZZ".
    long long n = static_cast<long long>(x) + 1;
    while (n > 0) {
        const int r = static_cast<int>((n - 1) % 26);
        s.prepend(QChar('A' + r));
        n = (n - 1) / 26;
    }
    return s;
}

TTekstOczka TCellEdiModel::PrzygotujOczko(int col, int row, TGridDrawState stan, TRodzajCzcionki& czcionka)
{
    // Header cells, in column 0 or row 0, take the info colour and body cells take the cell
    // colour.
    const TColor kolor = (col > 0 && row > 0) ? oczkoKolor_ : infoKolor_;
    TTekstOczka a(kolor, defaultJust_, defaultJustVert_);
    czcionka = TRodzajCzcionki::Font;
    // The corner cell comes back blank in the default font, and no event is fired.
    if (col == 0 && row == 0)
        return a;
    if (col == 0) {
        czcionka = TRodzajCzcionki::FontInfo;
        if (OnLeftInfo) {
            // The owner gets the data row, row - 1. The default label is the grid row itself, so
            // the first data row reads "1".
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
    // Selected body cells use the cursor font. StanKomorki never marks fixed cells as selected.
    czcionka = (stan & gdSelected) ? TRodzajCzcionki::FontKursor : TRodzajCzcionki::Font;
    if (OnOczko)
        OnOczko(this, col - 1, row - 1, a);
    return a;
}

TGridDrawState TCellEdiModel::StanKomorki(int col, int row) const
{
    TGridDrawState s = 0;
    // Fixed cells are never selected, even inside sel_, while focus is added independently of
    // both.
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
    // A column header matches the hovered column and a row header the hovered row. When
    // highlighting is off, or the mouse is away from the grid, the mode is 1.
    if (!turboMyszRuch_ || !hoverAktywny_)
        return 1;
    if (row == 0 && col == hoverCol_)
        return moveCol_ >= 0 ? 4 : 3;
    if (col == 0 && row == hoverRow_)
        return moveRow_ >= 0 ? 4 : 3;
    return 1;
}

// ---- Helpers ------------------------------------------------------------------------------

int SzerokoscSiatki(const TCellEdiModel& g)
{
    // A negative info width counts as 0. Data widths are summed in 64 bits without grid lines and
    // capped at INT32_MAX, so a huge grid returns the largest int instead of overflowing.
    const std::int64_t info = g.FixedCols() >= 1 ? std::max(0, g.SzerInfo()) : 0;
    const std::int64_t w = info + g.SumaSzerokosci(1, g.ColCount());
    return static_cast<int>(std::min<std::int64_t>(w, INT32_MAX));
}

}  // namespace Celledi
