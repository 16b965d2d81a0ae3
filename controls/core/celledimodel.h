#pragma once
// The grid without its window: geometry, colours, fonts, cursor and selection,
// the owner's events, clipboard text, the input rules, layout records and
// pagination. The grid holds no cell data; it asks its owner for every cell
// it shows, copies, pastes or prints.
//
// Two coordinate systems meet here. Grid coordinates count the info column
// and row (grid column 0 holds the row headers, grid row 0 the column
// headers). Every event and the cursor use data coordinates: grid - 1, with
// -1 for the info column or row.
//
// The Qt widget derives from this class and overrides the protected hooks to
// repaint; without a widget (exporters, tests) the hooks do nothing.

#include "controls/core/strony.h"
#include "controls/core/uklad.h"
#include "model/strumien.h"
#include "model/tekstoczka.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Celledi {

// The shift state that comes with a key or a click.
using TShiftState = unsigned;
enum : unsigned {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64,
};

// Grid options.
using TGridOptions = unsigned;
enum : unsigned {
    goFixedVertLine = 1,
    goFixedHorzLine = 2,
    goVertLine = 4,
    goHorzLine = 8,
    goRangeSelect = 16,
    goRowSizing = 32,
    goColSizing = 64,
    goRowMoving = 128,
    goColMoving = 256,
};
constexpr TGridOptions kDomyslneOpcje =
    goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goRowSizing | goColSizing;

// How a cell is to be drawn.
using TGridDrawState = unsigned;
enum : unsigned { gdSelected = 1, gdFocused = 2, gdFixed = 4 };

// A rectangle of grid cells, corners inclusive.
struct TGridRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TGridRect&) const = default;
};

// Virtual-key codes owners receive.
namespace VK {
constexpr std::uint16_t Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Escape = 27, Space = 32,
                        Prior = 33, Next = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40,
                        Insert = 45, Delete = 46, Numpad0 = 0x60, Multiply = 0x6A, Add = 0x6B, Subtract = 0x6D,
                        Decimal = 0x6E, Divide = 0x6F, F1 = 0x70, F5 = 0x74, F24 = 0x87;
}  // namespace VK

// Delete as it reaches OnAkcjaEdit.
constexpr std::uint16_t kKlawiszKasuj = 126;

class TCellEdiModel;

// The grid's private clipboard: one (dx, dy, owner payload) record per copied
// cell, filled by a copy and read by a paste of the same grid. The owner
// appends its payload to Zapis() while copying and reads the same amount
// back from Odczyt() while pasting.
class TPamiecSchowka {
public:
    TStrumienZapisu& Zapis() { return zapis_; }
    TStrumienOdczytu& Odczyt();
    bool Pusta() const { return zapis_.Dane().empty(); }
    std::int64_t Rozmiar() const { return zapis_.Pozycja(); }

private:
    friend class TCellEdiModel;
    void Wyczysc();
    TStrumienZapisu zapis_;
    std::unique_ptr<TStrumienOdczytu> odczyt_;
    std::vector<std::int64_t> rekordy_;  // where each record starts
};

// The system clipboard as the grid sees it: Unicode text.
class ISchowekSystemowy {
public:
    virtual ~ISchowekSystemowy() = default;
    virtual bool MaTekst() const = 0;
    virtual QString Tekst() const = 0;
    virtual void UstawTekst(const QString& tekst) = 0;
};

// Events. Sender is the grid, or null when a caller asks a grid's owner for
// cells without a grid; owners never dereference it as a window.
using TInfoEvent = std::function<void(TCellEdiModel* Sender, int poz, TTekstOczka& Ato)>;
using TOczkoEvent = std::function<void(TCellEdiModel* Sender, int x, int y, TTekstOczka& Ato)>;
using TGrafOczkoEvent = std::function<void(TCellEdiModel* Sender, int x, int y, int x0, int y0)>;
using TZmianaKomorkiEvent = std::function<void(TCellEdiModel* Sender, int oldx, int oldy)>;
using TAkcjaEvent =
    std::function<void(TCellEdiModel* Sender, int x, int y, std::uint16_t& Key, int Button, TShiftState Shift)>;
using TAkcjaEditEvent = std::function<void(TCellEdiModel* Sender, int x, int y, std::uint16_t& Key, int Button)>;
using TMyszWOczkuAkcjaEvent = std::function<void(TCellEdiModel* Sender, int x, int y, int xm, int ym, int Button)>;
using TLeftTopAkcjaEvent = std::function<void(TCellEdiModel* Sender, int Button, TShiftState Shift)>;
using TInfoAkcjaEvent = std::function<void(TCellEdiModel* Sender, int poz, int Button, TShiftState Shift)>;
// txt is 8-bit Windows-1250 text.
using TSchowekEvent =
    std::function<void(TCellEdiModel* Sender, int x, int y, std::string& txt, TPamiecSchowka* schowek)>;
using TToTxtFileEvent = std::function<void(TCellEdiModel* Sender, QString& file, int& x1, int& y1, int& x2, int& y2)>;
// Declared for owners that assign them; the grid never fires these.
using TEdycjaEvent = std::function<void(TCellEdiModel* Sender, int x, int y, std::string& txt)>;
using TDozwolonaEdycjaEvent = std::function<void(TCellEdiModel* Sender, int x, int y, bool& dozwolona)>;

// Which font a cell is drawn with.
enum class TRodzajCzcionki { Font, FontInfo, FontKursor };

// A pixel rectangle, right and bottom exclusive.
struct TProstokat {
    int lewo = 0, gora = 0, prawo = 0, dol = 0;
    int Szerokosc() const { return prawo - lewo; }
    int Wysokosc() const { return dol - gora; }
    bool Pusty() const { return prawo <= lewo || dol <= gora; }
    bool operator==(const TProstokat&) const = default;
};

// What a button press on the grid asks of the window.
enum class TWynikMyszy {
    Nic,               // handled (or ignored); nothing more to do
    ZmianaSzerokosci,  // the press starts resizing a column
    ZmianaWysokosci,   // the press starts resizing a row
    Zaznaczanie,       // the press moved the cursor; a drag extends the selection
};

class TCellEdiModel {
public:
    TCellEdiModel();
    virtual ~TCellEdiModel();
    TCellEdiModel(const TCellEdiModel&) = delete;
    TCellEdiModel& operator=(const TCellEdiModel&) = delete;

    // ---- Counts and sizes -----------------------------------------------
    int Ilx() const { return ColCount() - 1; }
    void UstawIlx(int n);
    int Ily() const { return RowCount() - 1; }
    void UstawIly(int n);
    int ColCount() const { return static_cast<int>(szer_.size()); }
    int RowCount() const { return static_cast<int>(wys_.size()); }
    int FixedCols() const { return fixedCols_; }
    void UstawFixedCols(int n);
    int FixedRows() const { return fixedRows_; }
    void UstawFixedRows(int n);

    int SzerInfo() const { return szer_[0]; }
    void UstawSzerInfo(int w) { UstawColWidths(0, w); }
    int WysInfo() const { return wys_[0]; }
    void UstawWysInfo(int h) { UstawRowHeights(0, h); }
    // Data column or row sizes; a read outside the grid gives 0 and a write
    // there is ignored.
    int SzerIo(int i) const { return ColWidths(i + 1); }
    void UstawSzerIo(int i, int w);
    int WysIo(int i) const { return RowHeights(i + 1); }
    void UstawWysIo(int i, int h);
    // The same in grid coordinates.
    int ColWidths(int col) const;
    void UstawColWidths(int col, int w);
    int RowHeights(int row) const;
    void UstawRowHeights(int row, int h);

    int DefaultSzerIo() const { return defaultSzerIo_; }
    void UstawDefaultSzerIo(int w);
    int DefaultWysIo() const { return defaultWysIo_; }
    void UstawDefaultWysIo(int h);
    void zainicjuj_grid_szer(bool od_pierwszej);
    void zainicjuj_grid_wys(bool od_pierwszej);

    int GridLineWidth() const { return gridLineWidth_; }
    void UstawGridLineWidth(int w);
    TGridOptions Options() const { return options_; }
    void UstawOptions(TGridOptions o);

    // ---- Colours, fonts, switches ----------------------------------------
    TColor InfoKolor() const { return infoKolor_; }
    void UstawInfoKolor(TColor c)
    {
        infoKolor_ = c;
        UniewaznijWszystko();
    }
    TColor OczkoKolor() const { return oczkoKolor_; }
    void UstawOczkoKolor(TColor c)
    {
        oczkoKolor_ = c;
        UniewaznijWszystko();
    }
    TColor ZaznaczKolor() const { return zaznaczKolor_; }
    void UstawZaznaczKolor(TColor c)
    {
        zaznaczKolor_ = c;
        UniewaznijWszystko();
    }
    TColor KursorKolor() const { return kursorKolor_; }
    void UstawKursorKolor(TColor c)
    {
        kursorKolor_ = c;
        UniewaznijWszystko();
    }
    TColor TurboMyszRuchKolor() const { return ruchKolor_; }
    void UstawTurboMyszRuchKolor(TColor c)
    {
        ruchKolor_ = c;
        UniewaznijWszystko();
    }
    TColor TurboMyszDragKolor() const { return dragKolor_; }
    void UstawTurboMyszDragKolor(TColor c)
    {
        dragKolor_ = c;
        UniewaznijWszystko();
    }
    int EkstraKolorZmiana() const { return ekstraZmiana_; }
    void UstawEkstraKolorZmiana(int v)
    {
        ekstraZmiana_ = v;
        UniewaznijWszystko();
    }
    bool EkstraKolorHorGrad() const { return ekstraHorGrad_; }
    void UstawEkstraKolorHorGrad(bool v)
    {
        ekstraHorGrad_ = v;
        UniewaznijWszystko();
    }
    // The window's background colour behind the cells.
    TColor Color() const { return color_; }
    void UstawColor(TColor c)
    {
        color_ = c;
        UniewaznijWszystko();
    }

    const TCzcionka& Font() const { return font_; }
    void UstawFont(const TCzcionka& f)
    {
        font_ = f;
        UniewaznijWszystko();
    }
    const TCzcionka& FontInfo() const { return fontInfo_; }
    void UstawFontInfo(const TCzcionka& f)
    {
        fontInfo_ = f;
        UniewaznijWszystko();
    }
    const TCzcionka& FontKursor() const { return fontKursor_; }
    void UstawFontKursor(const TCzcionka& f)
    {
        fontKursor_ = f;
        UniewaznijWszystko();
    }
    const TCzcionka& Czcionka(TRodzajCzcionki r) const;

    int DefaultJust() const { return defaultJust_; }
    void UstawDefaultJust(int v);
    int DefaultJustVert() const { return defaultJustVert_; }
    void UstawDefaultJustVert(int v);

    bool TurboMyszRuch() const { return turboMyszRuch_; }
    void UstawTurboMyszRuch(bool v);
    bool SchowekExcelStyl = true;
    bool SchowekFile = false;

    // ---- Cursor and selection ---------------------------------------------
    int Kurx() const { return kurCol_ - 1; }
    void UstawKurx(int x);
    int Kury() const { return kurRow_ - 1; }
    void UstawKury(int y);
    void UstawKursor(int x, int y);
    // Grid coordinates of the cursor.
    int Col() const { return kurCol_; }
    int Row() const { return kurRow_; }
    // The last cell passed on as the cursor (data coordinates).
    int ZgloszonyX() const { return zglX_; }
    int ZgloszonyY() const { return zglY_; }

    // The selection in grid coordinates. Setting it leaves the cursor where
    // it is; the rectangle is put inside the grid.
    TGridRect Selection() const { return sel_; }
    void UstawSelection(const TGridRect& r);

    void ini_sel_iterator(int tryb);
    bool sel_iterator(int& x, int& y);

    // ---- Scrolling (by whole cells) and the view ---------------------------
    int LeftCol() const { return leftCol_; }
    void UstawLeftCol(int c);
    int TopRow() const { return topRow_; }
    void UstawTopRow(int r);
    void UstawRozmiarWidoku(int szer, int wys);
    int SzerokoscWidoku() const { return widokSzer_; }
    int WysokoscWidoku() const { return widokWys_; }
    // Scrolling columns and rows wholly or partly shown.
    int VisibleColCount() const;
    int VisibleRowCount() const;
    // The largest LeftCol / TopRow from which every column (row) to the end
    // is shown whole.
    int MaksLeftCol() const;
    int MaksTopRow() const;
    // The first scrolled column (row) in view. Scrolled to its end, the grid
    // keeps the last column at the view's right edge (the last row at its
    // bottom) rather than showing blank space while earlier ones are hidden:
    // the column before LeftCol then shows in part, under the fixed ones.
    int PierwszaWidocznaKolumna() const;
    int PierwszyWidocznyWiersz() const;
    // The width of the fixed columns (height of the fixed rows) with their lines.
    std::int64_t SzerokoscStalych() const;
    std::int64_t WysokoscStalych() const;
    // Scrolls so that the cell (grid coordinates) is in view.
    void PokazKomorke(int col, int row);
    // The grid was shown: the view is laid around the cursor, with as many
    // columns and rows before it as fit (from the first when the cursor fits
    // there), and laid so again at every change of the view's size until the
    // user scrolls or moves in the grid. A window takes its size in steps
    // (layout, stored bounds, the window manager) after it shows.
    void PokazanoWidok();
    bool WidokWokolKursora() const { return wokolKursora_; }

    // ---- Geometry (view pixels; lines of GridLineWidth after every cell) ---
    // Left edge of a grid column as if nothing were scrolled.
    std::int64_t PozycjaKolumny(int col) const;
    std::int64_t PozycjaWiersza(int row) const;
    // Sum of the widths of grid columns [od, do) (no lines).
    std::int64_t SumaSzerokosci(int od, int doKol) const;
    std::int64_t SumaWysokosci(int od, int doWier) const;
    // Grid column / row under a view pixel; -1 outside the cells.
    int KolumnaWPunkcie(int x) const;
    int WierszWPunkcie(int y) const;
    // The rectangle of a grid cell in the view; empty when it is not shown.
    TProstokat CellRect(int col, int row) const;
    // Whether the point lies on the right (bottom) border of the column (row)
    // it falls in, within the sizing zone.
    bool NaKrawedziKolumny(int x, int& col) const;
    bool NaKrawedziWiersza(int y, int& row) const;

    // ---- Repainting ---------------------------------------------------------
    void OdswiezCell(int x, int y);
    void OdswiezRow(int y);
    void OdswiezCol(int x);
    void OdswiezAll();

    // ---- Cell content ------------------------------------------------------
    // Steps of the cell drawing that ask the owner: a fresh record, the
    // header texts or the owner's content. `czcionka` says which font.
    TTekstOczka PrzygotujOczko(int col, int row, TGridDrawState stan, TRodzajCzcionki& czcionka);
    // Draw state of a grid cell as the grid itself shows it.
    TGridDrawState StanKomorki(int col, int row) const;
    // Colour mode of a header cell under the mouse: 3, 4 while moving, else 1.
    int TrybKoloruKomorki(int col, int row) const;

    // ---- Clipboard ---------------------------------------------------------
    void do_schowka();
    void ze_schowka();
    std::string oczka_to_txt(bool zaznaczenie, int x1, int y1, int x2, int y2);
    bool to_txt_file(const QString& nazwa, int x1, int y1, int x2, int y2);
    // Pastes clipboard text at the cursor.
    void WklejTekst(const QString& tekst);
    TPamiecSchowka& Strumien() { return strumien_; }
    // The system clipboard; without one the grid keeps its own text.
    void UstawSchowekSystemowy(ISchowekSystemowy* s) { schowek_ = s; }
    ISchowekSystemowy* SchowekSystemowy();

    // ---- Input -------------------------------------------------------------
    // Key down with a virtual-key code. Returns true when the key was
    // consumed before the grid's own handling (the owner or a grid command).
    bool KlawiszWDol(std::uint16_t& Key, TShiftState Shift);
    // A typed character (UTF-16 code unit), after a key down of the same key
    // press that was consumed (`obsluzony`) or not.
    void KlawiszZnak(std::uint16_t& Key, bool obsluzony);
    bool FlagaKlawisza() const { return flagaKlawisza_; }
    // Button press at a grid cell (-1 outside); (xm, ym) relative to the
    // cell; `naKrawedzi*` when the point is in a header's sizing zone.
    TWynikMyszy MyszWDol(int col, int row, int xm, int ym, int Button, TShiftState Shift,
                         bool naKrawedziKolumny = false, bool naKrawedziWiersza = false);
    // The mouse at a grid cell (-1 outside); `wcisniety` when the left button
    // is held over the cells (a selection being dragged).
    void MyszRuch(int col, int row, bool wcisniety);
    void MyszWGore(int col, int row);
    void MyszOpuscila();
    int HoverCol() const { return hoverCol_; }
    int HoverRow() const { return hoverRow_; }
    int MoveStartCol() const { return moveCol_; }
    int MoveStartRow() const { return moveRow_; }

    // The grid's own key handling (navigation, Shift extension).
    void WlasnaObslugaKlawisza(std::uint16_t Key, TShiftState Shift);

    // ---- Layout records -----------------------------------------------------
    TUkladSiatki DajUklad() const;
    // Applies a record read by one of the readers; its generation says which
    // fields it carries.
    void ZastosujUklad(const TUkladSiatki& u);
    void odczytaj2005(TStrumienOdczytu& s);
    // Plan files take the newest version byte.
    void zapisz2005(TStrumienZapisu& s, std::uint8_t wersja = kNajnowszaWersja) const;
    void odczytaj2004(TStrumienOdczytu& s);
    void zapisz2004(TStrumienZapisu& s) const;
    void odczytaj2002(TStrumienOdczytu& s);
    void zapisz2002(TStrumienZapisu& s) const;
    // The reader the version of the stream asks for.
    void odczytaj(TStrumienOdczytu& s);

    // ---- Printed pages ------------------------------------------------------
    int IniStrony(const TParametryDruku& drukarka, int szer, int wys, int y0, float zoom, bool zaznaczenie, double lewy,
                  double prawy, double gorny, double dolny, bool leweNaglowki, bool gorneNaglowki, int trybKoloru);
    TOpisStrony OpisStrony(int strona) const;
    const TStanDruku& StanDruku() const { return druk_; }
    // Geometry of page `strona`. False when it is no page, or when the table
    // does not fit on the current sheet (printing only: the flag is then
    // cleared and the caller starts a new sheet); `uklad.dol` is then 0.
    bool UkladStrony(int strona, const QString& tytul, bool podglad, bool powtorz_tytul, TUkladStrony& uklad);

    // ---- Events -------------------------------------------------------------
    TInfoEvent OnLeftInfo;
    TInfoEvent OnTopInfo;
    TOczkoEvent OnOczko;
    TGrafOczkoEvent OnGrafOczko;
    TZmianaKomorkiEvent OnZmianaKomorki;
    TZmianaKomorkiEvent OnOdswiezenie;
    TAkcjaEvent OnAkcja;
    TAkcjaEditEvent OnAkcjaEdit;
    TMyszWOczkuAkcjaEvent OnMyszWOczkuAkcja;
    TLeftTopAkcjaEvent OnLeftTopAkcja;
    TInfoAkcjaEvent OnLeftInfoAkcja;
    TInfoAkcjaEvent OnTopInfoAkcja;
    TZmianaKomorkiEvent OnPrzeniesionoCol;
    TZmianaKomorkiEvent OnPrzeniesionoRow;
    TGrafOczkoEvent OnMyszRuszona;
    TSchowekEvent OnOczkoToClipboard;
    TSchowekEvent OnClipboardToOczko;
    TToTxtFileEvent OnToTxtFile;
    TEdycjaEvent OnMaskaEdycji;
    TEdycjaEvent OnStartEdycji;
    TEdycjaEvent OnEdycja;
    TDozwolonaEdycjaEvent OnDozwolonaEdycja;

protected:
    // Hooks of the window. Grid coordinates.
    virtual void UniewaznijKomorke(int col, int row) {}
    virtual void UniewaznijWszystko() {}
    virtual bool Pokazany() const { return false; }
    // Counts, sizes or the scroll position changed.
    virtual void ZmianaGeometrii() {}
    // A move by dragging began (true) or ended (false): the screen cursor.
    virtual void KursorPrzeciagania(bool wlaczony) {}

    // Moves the cursor as a user action does: collapses the selection and
    // reports the new cell when it differs from the last reported one.
    void PrzesunKursorUzytkownika(int col, int row);
    // Extends the selection from the cursor to (col, row).
    void RozciagnijZaznaczenie(int col, int row);

private:
    void ZmienLiczbeKolumn(int n);
    void ZmienLiczbeWierszy(int n);
    void PoprawPoZmianieRozmiaru();
    void UniewaznijProstokat(const TGridRect& r);
    void ZglosKursorJesliTrzeba();
    void OdswiezNaglowekKolumny(int col);
    void OdswiezNaglowekWiersza(int row);
    void PrzeliczSumy() const;
    void WypelnijStrumien();
    void WklejStrumien();
    int KolumnaPrzy(std::int64_t x) const;  // unscrolled grid pixel -> column
    int WierszPrzy(std::int64_t y) const;
    // The first scrolling column (row) that shows `col` (`row`) when the view
    // now starts at `lewa` (`gorny`): unchanged when it shows already.
    int LewaKolumnaDla(int col, int lewa) const;
    int GornyWierszDla(int row, int gorny) const;
    void Przewin(int lewa, int gorny);
    // A scroll position put between the first scrolling column (row) and the
    // largest position: one beyond shows what the largest shows (the view
    // keeps the last column at its edge), and brought back to it the scroll
    // bars and LeftCol / TopRow tell what the view shows.
    int LewaWGranicach(int lewa) const;
    int GornyWGranicach(int gorny) const;
    // The grid pixel at the left (top) edge of the scrolled part of the view.
    std::int64_t PoczatekKolumn() const;
    std::int64_t PoczatekWierszy() const;
    void UlozWokolKursora();

    std::vector<int> szer_;
    std::vector<int> wys_;
    mutable std::vector<std::int64_t> sumySzer_;  // prefix sums, rebuilt lazily
    mutable std::vector<std::int64_t> sumyWys_;
    mutable bool sumySzerAktualne_ = false;
    mutable bool sumyWysAktualne_ = false;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int defaultSzerIo_ = 100;
    int defaultWysIo_ = 14;
    int gridLineWidth_ = 1;
    TGridOptions options_ = kDomyslneOpcje;

    TColor infoKolor_ = 0xFFB0B0;
    TColor oczkoKolor_ = 0xFFD0D0;
    TColor zaznaczKolor_ = 0xD0A0A0;
    TColor kursorKolor_ = 0xA07070;
    TColor ruchKolor_ = 0xFF90F0;
    TColor dragKolor_ = 0xFFFFFF;
    TColor color_ = 0xFFFFFF;
    int ekstraZmiana_ = 40;
    bool ekstraHorGrad_ = false;
    TCzcionka font_;
    TCzcionka fontInfo_;
    TCzcionka fontKursor_;
    int defaultJust_ = 0;
    int defaultJustVert_ = 0;
    bool turboMyszRuch_ = true;

    int kurCol_ = 1, kurRow_ = 1;
    int kotCol_ = 1, kotRow_ = 1;  // the other corner of the selection
    TGridRect sel_{1, 1, 1, 1};
    int zglX_ = 0, zglY_ = 0;

    int iterTryb_ = 0;
    TGridRect iterSel_;
    int iterX_ = 0, iterY_ = 0;
    bool iterKoniec_ = true;

    int leftCol_ = 1, topRow_ = 1;
    int widokSzer_ = 0, widokWys_ = 0;
    bool wokolKursora_ = false;  // the view follows the cursor as it takes its size

    int hoverCol_ = 0, hoverRow_ = 0;
    bool hoverAktywny_ = false;  // the mouse is over the grid
    bool zaznaczanie_ = false;   // a selection is being dragged
    int moveCol_ = -1, moveRow_ = -1;
    bool flagaKlawisza_ = false;

    TPamiecSchowka strumien_;
    ISchowekSystemowy* schowek_ = nullptr;
    std::unique_ptr<ISchowekSystemowy> schowekWlasny_;

    TStanDruku druk_;
};

// Text of a column header when the owner gives none: " A" .. " Z", "AA" ..
// "ZZ", then on in the same way ("AAA").
QString NaglowekKolumny(int x);

// Width of a grid: its info column when shown and every data column.
int SzerokoscSiatki(const TCellEdiModel& siatka);

// Parses clipboard text into cells. `oddaj` gets the offset (i, j) of each
// cell from the start and its Windows-1250 text. With `excelStyl`, a quote at
// the start of a cell opens a quoted cell where "" is a quote and line breaks
// are kept (as CR LF); without it quotes are dropped. A last cell without a
// line break after it is delivered too.
void RozbierzTekstSchowka(const QString& tekst, bool excelStyl,
                          const std::function<void(int i, int j, std::string& txt)>& oddaj);

}  // namespace Celledi
