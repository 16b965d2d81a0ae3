// The grid model's layout records (read and written) and printed pages.

#include "controls/core/celledimodel.h"
#include "controls/core/celledimodel_wewn.h"

#include <algorithm>
#include <cmath>

namespace Celledi {

using namespace wewn;

// ---- Layout records ---------------------------------------------------------------------

TUkladSiatki TCellEdiModel::DajUklad() const
{
    // A snapshot of the current layout tagged with rok 2005, so ZastosujUklad takes every field
    // from it. The read methods below start from this snapshot, so any field a reader leaves alone
    // comes back unchanged.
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
    // With rok 0 the layout is left exactly as it is. odczytaj and odczytaj2005 clear rok before
    // reading, so only a reader that sets it gets anything applied.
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
        // Any rok other than 0 and 2002 also takes the two other fonts and the later colour and
        // mouse settings.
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
    // These fields are taken for every non-zero rok.
    defaultJust_ = u.DefaultJust;
    defaultSzerIo_ = u.DefaultSzerIo;
    defaultWysIo_ = u.DefaultWysIo;
    infoKolor_ = u.InfoKolor;
    oczkoKolor_ = u.OczkoKolor;
    // Only rok 2005 brings the drag colour; other values keep the current one.
    if (u.rok == 2005)
        dragKolor_ = u.TurboMyszDragKolor;
    // Sizes straight into the stored values: the default sizes re-initialise nothing.
    if (u.Szerokosci.size() >= 2 && u.Szerokosci.size() <= static_cast<std::size_t>(kMaksIlosci) + 1) {
        // A list is taken only with 2 to kMaksIlosci + 1 (50000) entries; any other size keeps the
        // current widths. sumySzerAktualne_ is cleared because the stored widths changed.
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
    // Whatever the record held, the fixed counts are clamped to 1..ColCount()-1 and
    // 1..RowCount()-1, as those stand after the sizes above. For example, FixedCols 7 with 5
    // columns becomes 4, and 0 becomes 1.
    fixedCols_ = Ogranicz(fixedCols_, 1, ColCount() - 1);
    fixedRows_ = Ogranicz(fixedRows_, 1, RowCount() - 1);
    PoprawPoZmianieRozmiaru();
}

void TCellEdiModel::odczytaj2005(TStrumienOdczytu& s)
{
    // rok is cleared after the snapshot, so the result is applied only if CzytajUklad2005 sets it.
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
    // Here rok stays 2005 from the snapshot unless CzytajUklad2004 changes it, so the result is
    // applied even if the reader leaves rok alone.
    TUkladSiatki u = DajUklad();
    CzytajUklad2004(s, u);
    ZastosujUklad(u);
}

void TCellEdiModel::zapisz2004(TStrumienZapisu& s) const { ZapiszUklad2004(s, DajUklad()); }

void TCellEdiModel::odczytaj2002(TStrumienOdczytu& s)
{
    // rok stays 2005 unless the reader changes it; the font-only branch of ZastosujUklad runs only
    // if CzytajUklad2002 sets rok to 2002.
    TUkladSiatki u = DajUklad();
    CzytajUklad2002(s, u);
    ZastosujUklad(u);
}

void TCellEdiModel::zapisz2002(TStrumienZapisu& s) const { ZapiszUklad2002(s, DajUklad()); }

void TCellEdiModel::odczytaj(TStrumienOdczytu& s)
{
    TUkladSiatki u = DajUklad();
    u.rok = 0;
    CzytajUklad(s, u);
    ZastosujUklad(u);
}

// ---- Printed pages -------------------------------------------------------------------------

int TCellEdiModel::IniStrony(const TParametryDruku& d, int szer, int wys, int y0, float zoom, bool zaznaczenie,
                             double lewy, double prawy, double gorny, double dolny, bool leweNaglowki,
                             bool gorneNaglowki, int trybKoloru)
{
    // Works out where the columns and rows break into pages for one print job and stores that,
    // with the scale factors, in druk_. OpisStrony and UkladStrony read druk_ afterwards, so this
    // must run before them.
    TStanDruku& p = druk_;
    p.zoom = zoom;
    p.leweNaglowki = leweNaglowki;
    p.gorneNaglowki = gorneNaglowki;
    p.trybKoloru = trybKoloru;
    // Device values below 1 are taken as 1, so no division below can divide by zero.
    const double px = std::max(1, d.px), py = std::max(1, d.py);
    const double sx = std::max(1, d.sx), sy = std::max(1, d.sy);
    const double W = std::max(1, d.W), H = std::max(1, d.H);
    // Margins come in millimetres and become device units at px (py) per inch: 20 mm at 600 gives
    // Trunc(20*600/25.4) = 472. D is a fixed 10 mm gap.
    p.L = Trunc(lewy * px / 25.4);
    p.R = Trunc(prawy * px / 25.4);
    p.T = Trunc(gorny * py / 25.4);
    p.B = Trunc(dolny * py / 25.4);
    p.D = Trunc(10 * py / 25.4);
    const double z = static_cast<double>(zoom);
    // kx and ky turn a grid size into device units, zoom included: px 600, sx 96 and zoom 1 give
    // 6.25.
    p.kx = px * z / sx;
    p.ky = py * z / sy;
    p.podgladX = szer / W;
    p.podgladY = wys / H;
    p.podgladF = (szer / sx) / (W / px);
    p.niePasuje = false;

    int c1, c2, r1, r2;
    // With zaznaczenie only the selection is printed; otherwise every non-fixed column and row is.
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
        // x starts at the left margin, plus the fixed columns' widths when they head the page.
        // Every addition is truncated, as the drawing in UkladStrony does.
        double x = p.L;
        if (leweNaglowki)
            for (int c = 0; c < fixedCols_; ++c)
                x = std::trunc(std::max(0, ColWidths(c)) * p.kx + x);
        int naStronie = 0;
        for (int c = c1; c <= c2; ++c) {
            const double w = std::max(0, ColWidths(c)) * p.kx;
            x = std::trunc(w + x);
            // naStronie > 0 places a column wider than the page alone rather than leaving an empty
            // page. The new page starts with that column right after the margin, without the fixed
            // columns, which only the first page across shows.
            if (x > W - p.R && naStronie > 0) {
                p.kolumny.push_back(c);
                x = std::trunc(w + p.L + 1);
                naStronie = 1;
            } else {
                ++naStronie;
            }
        }
        // kolumny holds the first column of each page across and then c2+1, so page p spans
        // kolumny[p] to kolumny[p+1]-1. For example, columns 2..9 breaking before 6 give {2, 6,
        // 10}.
        p.kolumny.push_back(c2 + 1);
    }

    // With y0 0 the job starts on a fresh sheet. Any other y0 is where output already ends on the
    // current sheet; the first row, or row 0 when fixed rows head the page, must fit below it plus
    // the gap D.
    if (y0 == 0) {
        p.pierwszaGora = p.T + p.D;
    } else {
        const int h = Trunc(std::max(0, RowHeights(gorneNaglowki ? 0 : r1)) * p.ky);
        if (y0 + p.D > H - p.B - h) {
            // niePasuje sends the first page to a new sheet; UkladStrony reports it once.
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
            // Rows break as columns do, except that later pages start at T + D.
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
    // A page out of range, or no row pages, gives a default description.
    if (!IndeksWZakresie(strona, druk_.Stron()) || wierszy <= 0)
        return o;
    // Pages run down first: with 3 pages of rows, page 4 is p = 1 across and q = 1 down.
    o.p = strona / wierszy;
    o.q = strona % wierszy;
    o.kolumna1 = druk_.kolumny[static_cast<std::size_t>(o.p)];
    o.kolumna2 = druk_.kolumny[static_cast<std::size_t>(o.p) + 1] - 1;
    o.wiersz1 = druk_.wiersze[static_cast<std::size_t>(o.q)];
    o.wiersz2 = druk_.wiersze[static_cast<std::size_t>(o.q) + 1] - 1;
    o.x0 = druk_.L;
    // Only the first page down starts at pierwszaGora, which may lie below earlier output; later
    // pages start at T + D.
    o.y0 = o.q == 0 ? druk_.pierwszaGora : druk_.T + druk_.D;
    o.staleKolumny = o.p == 0 && druk_.leweNaglowki;
    o.staleWiersze = o.q == 0 && druk_.gorneNaglowki;
    return o;
}

bool TCellEdiModel::UkladStrony(int strona, const QString& tytul, bool podglad, bool powtorz_tytul, TUkladStrony& u)
{
    u = TUkladStrony{};
    if (!IndeksWZakresie(strona, druk_.Stron()))
        return false;
    u.opis = OpisStrony(strona);
    // Unless the title is repeated, pages after the first are titled with their place: page 4 with
    // 3 pages down becomes [x=2 : y=2].
    u.tytul =
        (strona == 0 || powtorz_tytul) ? tytul : QStringLiteral(" [x=%1 : y=%2]").arg(u.opis.p + 1).arg(u.opis.q + 1);
    // Only the preview scales; for printing, fx, fy and ff keep the values of a fresh
    // TUkladStrony.
    if (podglad) {
        u.fx = druk_.podgladX;
        u.fy = druk_.podgladY;
        u.ff = druk_.podgladF;
    }
    // The preview shows the page as it will come out (at the top of a new
    // sheet); only printing uses the flag up.
    if (druk_.niePasuje && !podglad) {
        // The flag is consumed: the first printing call clears it and returns false, and the next
        // call for the page goes on.
        druk_.niePasuje = false;
        return false;
    }
    u.tytulX = Trunc(u.opis.x0 * u.fx);
    u.yOrigin = Trunc(u.opis.y0 * u.fy);

    if (u.opis.staleWiersze)
        for (int r = 0; r < fixedRows_; ++r)
            u.wiersze.push_back(r);
    // When fixed rows head the page, the range starts no earlier than fixedRows_, so a selection
    // reaching into the fixed rows does not list them twice.
    for (int r = std::max(u.opis.wiersz1, u.opis.staleWiersze ? fixedRows_ : 0); r <= u.opis.wiersz2; ++r)
        u.wiersze.push_back(r);
    if (u.opis.staleKolumny)
        for (int c = 0; c < fixedCols_; ++c)
            u.kolumny.push_back(c);
    for (int c = std::max(u.opis.kolumna1, u.opis.staleKolumny ? fixedCols_ : 0); c <= u.opis.kolumna2; ++c)
        u.kolumny.push_back(c);

    double y = u.yOrigin;
    // yKrawedzie gets one more entry than wiersze: the top edge, then each row's bottom. Each step
    // is truncated, and negative heights count as 0.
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
    // dol is the bottom of the last row, or yOrigin when there are no rows.
    u.dol = u.yKrawedzie.back();
    return true;
}

}  // namespace Celledi
