// The grid model's cursor and selection, and its keyboard and mouse input.

#include "controls/core/celledimodel.h"
#include "controls/core/celledimodel_wewn.h"
#include "model/blad.h"
#include "model/cp1250.h"

#include <algorithm>

namespace Celledi {

using namespace wewn;

// ---- Cursor and selection ----------------------------------------------------------

void TCellEdiModel::UniewaznijProstokat(const TGridRect& r)
{
    // Only what can be on screen: the fixed part and the scrolled window.
    const int c2 = std::min(r.Right, leftCol_ + VisibleColCount() + 1);
    // Only cells up to one past the visible count can be on screen, so the rectangle is cut there.
    const int r2 = std::min(r.Bottom, topRow_ + VisibleRowCount() + 1);
    // Counts the cells to invalidate. Above 4096 cells, the whole view is invalidated instead of
    // each cell.
    const long long ile = static_cast<long long>(std::max(0, c2 - r.Left + 1)) * std::max(0, r2 - r.Top + 1);
    if (ile > 4096) {
        UniewaznijWszystko();
        return;
    }
    // Found once before the loops, these skip scrolled cells hidden behind the fixed part.
    const int pierwszaKol = PierwszaWidocznaKolumna(), pierwszyWier = PierwszyWidocznyWiersz();
    for (int row = r.Top; row <= r2; ++row) {
        if (row >= fixedRows_ && row < pierwszyWier)
            continue;
        for (int col = r.Left; col <= c2; ++col) {
            if (col >= fixedCols_ && col < pierwszaKol)
                continue;
            UniewaznijKomorke(col, row);
        }
    }
}

// x is a data column counted from 0, while kurCol_ counts grid columns, hence the +1.
void TCellEdiModel::UstawKurx(int x)
{
    // The lower bound fixedCols_ - 1 places the cursor at column fixedCols_ at the least.
    x = Ogranicz(x, fixedCols_ - 1, Ilx() - 1);
    // The old selection is invalidated before it is replaced, so its cells are repainted.
    UniewaznijProstokat(sel_);
    kurCol_ = kotCol_ = x + 1;
    sel_ = {kurCol_, kurRow_, kurCol_, kurRow_};
    kotRow_ = kurRow_;
    UniewaznijKomorke(kurCol_, kurRow_);
    PokazKomorke(kurCol_, kurRow_);
    // zglX_ and zglY_ hold the last position reported to OnZmianaKomorki. The handler receives
    // that old position.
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
    // Sets both coordinates and reports the change once, as (ox, oy), when either data index
    // differs.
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
    // Reports only when the selection is a single cell and the cursor differs from the last
    // report. A range drag therefore fires nothing until it shrinks back to one cell.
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
    wokolKursora_ = false;
    // Takes grid coordinates bounded to the scrolled area. Moving the cursor ends the
    // follow-the-cursor mode.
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

// The cursor stays as the fixed corner, and kotCol_/kotRow_ is the moving end. Without
// goRangeSelect this is a plain cursor move.
void TCellEdiModel::RozciagnijZaznaczenie(int col, int row)
{
    wokolKursora_ = false;
    if (!(options_ & goRangeSelect)) {
        PrzesunKursorUzytkownika(col, row);
        return;
    }
    col = Ogranicz(col, fixedCols_, ColCount() - 1);
    row = Ogranicz(row, fixedRows_, RowCount() - 1);
    // When the moving end has not changed, nothing is repainted or reported.
    if (col == kotCol_ && row == kotRow_)
        return;
    const TGridRect stare = sel_;
    kotCol_ = col;
    kotRow_ = row;
    sel_ = {std::min(kurCol_, col), std::min(kurRow_, row), std::max(kurCol_, col), std::max(kurRow_, row)};
    // The union of the old and new selection is invalidated, so a shrinking part is repainted too.
    // With the cursor at (2,2), an old end at (4,4) and a new end at (3,5), the selection becomes
    // {2,2,3,5} and {2,2,4,5} is invalidated.
    UniewaznijProstokat({std::min(stare.Left, sel_.Left), std::min(stare.Top, sel_.Top),
                         std::max(stare.Right, sel_.Right), std::max(stare.Bottom, sel_.Bottom)});
    PokazKomorke(col, row);
    ZglosKursorJesliTrzeba();
}

void TCellEdiModel::UstawSelection(const TGridRect& r)
{
    const int maxC = ColCount() - 1, maxR = RowCount() - 1;
    TGridRect n;
    // The corners are ordered and bounded to 1..max. The cursor itself is not moved.
    n.Left = Ogranicz(std::min(r.Left, r.Right), 1, maxC);
    n.Right = Ogranicz(std::max(r.Left, r.Right), 1, maxC);
    n.Top = Ogranicz(std::min(r.Top, r.Bottom), 1, maxR);
    n.Bottom = Ogranicz(std::max(r.Top, r.Bottom), 1, maxR);
    UniewaznijProstokat(sel_);
    sel_ = n;
    // The moving end goes to the opposite side from the cursor on each axis. With the cursor in
    // column 3, a selection of 3..7 gives kotCol_ 7, and 1..3 gives 1.
    kotCol_ = n.Left == kurCol_ ? n.Right : n.Left;
    kotRow_ = n.Top == kurRow_ ? n.Bottom : n.Top;
    UniewaznijProstokat(sel_);
}

// Mode 0 walks the whole rectangle, mode 1 its top row and mode 2 its left column. Any other mode
// finishes at once.
void TCellEdiModel::ini_sel_iterator(int tryb)
{
    iterTryb_ = tryb;
    iterSel_ = sel_;  // the selection as it is now; later changes do not move the walk
    iterX_ = sel_.Left;
    iterY_ = sel_.Top;
    iterKoniec_ = tryb < 0 || tryb > 2;
}

// Returns data indices (grid minus 1), and false once the walk is done. In mode 0, y advances
// fastest, so the walk goes column by column.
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
    default: iterKoniec_ = true; return false;
    }
}

// ---- Input ----------------------------------------------------------------------------------

bool TCellEdiModel::KlawiszWDol(std::uint16_t& Key, TShiftState Shift)
{
    flagaKlawisza_ = false;
    // Keys from VK::Prior to VK::Down go only to WlasnaObslugaKlawisza, and false is returned.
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
        // Zeroing Key and setting the flag tell the caller the key was consumed.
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
        // A copy always puts the selection's text on the text clipboard, even when the stream was
        // filled as well.
        SchowekSystemowy()->UstawTekst(Cp1250NaQString(oczka_to_txt(true, 0, 0, 0, 0)));
        Key = 0;
        flagaKlawisza_ = true;
        return true;
    }
    // The text file export.
    if (Key == VK::F5 && OnToTxtFile) {
        QString plik;
        // By default the export covers all data. The handler may change the file name and the
        // range.
        int x1 = 0, y1 = 0, x2 = Ilx(), y2 = Ily();
        OnToTxtFile(this, plik, x1, y1, x2, y2);
        to_txt_file(plik, x1, y1, x2, y2);
        Key = 0;
        flagaKlawisza_ = true;
        return true;
    }
    // OnAkcja gets the key first. Setting Key to 0 consumes it.
    if (OnAkcja) {
        OnAkcja(this, Kurx(), Kury(), Key, 0, Shift);
        if (Key == 0) {
            flagaKlawisza_ = true;
            return true;
        }
    }
    if (Key == VK::Delete) {
        // Delete reaches OnAkcjaEdit as kKlawiszKasuj. If the handler leaves that value, Delete is
        // restored.
        Key = kKlawiszKasuj;
        if (OnAkcjaEdit)
            OnAkcjaEdit(this, Kurx(), Kury(), Key, 0);
        if (Key == kKlawiszKasuj)
            Key = VK::Delete;
    }
    WlasnaObslugaKlawisza(Key, Shift);
    // Returns whatever flagaKlawisza_ holds after the built-in handling.
    return flagaKlawisza_;
}

void TCellEdiModel::KlawiszZnak(std::uint16_t& Key, bool obsluzony)
{
    // A character goes to OnAkcjaEdit unless it was already handled, and the key flag is reset in
    // either case.
    if (!obsluzony && OnAkcjaEdit)
        OnAkcjaEdit(this, Kurx(), Kury(), Key, 0);
    flagaKlawisza_ = false;
}

void TCellEdiModel::WlasnaObslugaKlawisza(std::uint16_t Key, TShiftState Shift)
{
    if (Key < VK::Prior || Key > VK::Down)
        return;
    // Shift with range selection moves the moving end. Otherwise it moves the cursor.
    const bool rozciagaj = (Shift & ssShift) && (options_ & goRangeSelect);
    const bool ctrl = Shift & ssCtrl;
    int c = rozciagaj ? kotCol_ : kurCol_;
    int r = rozciagaj ? kotRow_ : kurRow_;
    // A page is the visible row count, and at least 1 so that Prior and Next always move.
    const int strona = std::max(1, VisibleRowCount());
    switch (Key) {
    case VK::Left: --c; break;
    case VK::Right: ++c; break;
    case VK::Up: --r; break;
    case VK::Down: ++r; break;
    case VK::Prior: r -= strona; break;
    case VK::Next: r += strona; break;
    case VK::Home:
        // Home goes to the first scrolled column. With Ctrl it also goes to the first scrolled
        // row.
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
    // The target may lie outside the grid. The called method bounds it.
    if (rozciagaj)
        RozciagnijZaznaczenie(c, r);
    else
        PrzesunKursorUzytkownika(c, r);
}

void TCellEdiModel::OdswiezNaglowekKolumny(int col)
{
    // Repaints the header cell in row 0, ignoring indices outside the grid.
    if (IndeksWZakresie(col, ColCount()))
        UniewaznijKomorke(col, 0);
}

void TCellEdiModel::OdswiezNaglowekWiersza(int row)
{
    if (IndeksWZakresie(row, RowCount()))
        UniewaznijKomorke(0, row);
}

// Dispatches by region in this order: the corner, column 0, row 0, fixed cells, the cursor cell,
// then any other cell. Handlers receive data indices, which are grid minus 1.
TWynikMyszy TCellEdiModel::MyszWDol(int col, int row, int xm, int ym, int Button, TShiftState Shift,
                                    bool naKrawedziKolumny, bool naKrawedziWiersza)
{
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount())
        return TWynikMyszy::Nic;
    if (col == 0 && row == 0) {
        if (OnLeftTopAkcja)
            OnLeftTopAkcja(this, Button, Shift);
        else if (options_ & goRangeSelect) {
            // The corner selects every data cell, then repaints everything.
            UstawSelection({1, 1, ColCount() - 1, RowCount() - 1});
            OdswiezAll();
        }
        return TWynikMyszy::Nic;
    }
    if (col == 0) {
        // A row border in column 0 starts resizing before any handler is consulted.
        if (naKrawedziWiersza && (options_ & goRowSizing))
            return TWynikMyszy::ZmianaWysokosci;
        if (OnLeftInfoAkcja) {
            OnLeftInfoAkcja(this, row - 1, Button, Shift);
        } else if (options_ & goRowMoving) {
            // The dragged row is remembered here, and MyszWGore completes the move.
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
    // A click on the cursor cell goes to OnAkcja, OnAkcjaEdit and OnMyszWOczkuAkcja in turn, with
    // key 0. It starts no selection.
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
    // While zaznaczanie_ is set, MyszRuch extends the selection as long as the button is held.
    zaznaczanie_ = true;
    return TWynikMyszy::Zaznaczanie;
}

void TCellEdiModel::MyszRuch(int col, int row, bool wcisniety)
{
    // A negative col or row means the mouse is outside; the last hover index is kept.
    const int staraK = hoverCol_, staryW = hoverRow_;
    const bool bylAktywny = hoverAktywny_;
    hoverAktywny_ = true;
    // The old and new hover headers are repainted, also when the mouse comes back after leaving.
    // Moving from column 3 to column 5 repaints headers 3 and 5.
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
    // The drag and selection state is cleared before any move handler runs.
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
    // After a row or column drag, the hover headers are repainted to drop any drag marking.
    if (mc >= 0 || mr >= 0) {
        OdswiezNaglowekKolumny(hoverCol_);
        OdswiezNaglowekWiersza(hoverRow_);
    }
}

void TCellEdiModel::MyszOpuscila()
{
    // Repaints the hover headers only once per leave.
    if (!hoverAktywny_)
        return;
    hoverAktywny_ = false;
    OdswiezNaglowekKolumny(hoverCol_);
    OdswiezNaglowekWiersza(hoverRow_);
}

}  // namespace Celledi
