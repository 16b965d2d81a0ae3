/*
 * Compares drawn cell contents and keeps the per-cell record of the screen. The Rowne helpers
 * compare the listed fields and operator== builds on them, while the range methods tell how far a
 * cell's drawing spills. TPamiecWidoku keys cells by column and row packed into one 64-bit number.
 * Zacznij and Zapomnij drop every stored cell, so stored cells last only while the grid keeps one
 * look.
 */
#include "controls/core/pamiecwidoku.h"

#include <algorithm>

namespace Celledi {

namespace {

bool Rowne(const TPodoczko& a, const TPodoczko& b)
{
    return a.Kolor == b.Kolor && a.Just == b.Just && a.JustVert == b.JustVert && a.Tekst == b.Tekst;
}

bool Rowne(const TTekstOczka& a, const TTekstOczka& b)
{
    return a.Ilx == b.Ilx && a.Ily == b.Ily && a.KolorRamki == b.KolorRamki && a.GruboscRamki == b.GruboscRamki &&
           a.Ramka == b.Ramka && a.KolorLinii == b.KolorLinii && a.GruboscLinii == b.GruboscLinii &&
           std::equal(a.Podoczka.begin(), a.Podoczka.end(), b.Podoczka.begin(), b.Podoczka.end(),
                      [](const TPodoczko& x, const TPodoczko& y) { return Rowne(x, y); });
}

bool Rowne(const TKsztalt& a, const TKsztalt& b)
{
    return a.rodzaj == b.rodzaj && a.pioro == b.pioro && a.pedzel == b.pedzel && a.wypelniony == b.wypelniony &&
           a.punkty == b.punkty;
}

}  // namespace

int TObrazOczka::ZasiegTresci() const
{
    // A line of width w is drawn across its edge: half of it lies outside.
    int z = 0;
    if (a.Ramka != 0 && a.GruboscRamki > 0)
        z = a.GruboscRamki / 2 + 1;
    // Separator lines exist only in a cell divided into more than one part across or down.
    if (a.GruboscLinii > 0 && (a.Ilx > 1 || a.Ily > 1))
        z = std::max(z, a.GruboscLinii / 2 + 1);
    return z;
}

int TObrazOczka::ZasiegZnacznikow() const
{
    // Markers are drawn with a 1-pixel pen from their points, a pixel to the
    // right and below at most (an outline takes the pixel past its box).
    int z = 0;
    for (const TKsztalt& k : znaczniki)
        for (const TKsztalt::Punkt& p : k.punkty)
            z = std::max({z, rect.lewo - p.x, p.x + 2 - rect.prawo, rect.gora - p.y, p.y + 2 - rect.dol});
    return z;
}

int TObrazOczka::Zasieg() const { return std::max(ZasiegTresci(), ZasiegZnacznikow()); }

bool operator==(const TObrazOczka& a, const TObrazOczka& b)
{
    return a.rect == b.rect && a.stan == b.stan && a.tryb == b.tryb && a.czcionka == b.czcionka && Rowne(a.a, b.a) &&
           std::equal(a.znaczniki.begin(), a.znaczniki.end(), b.znaczniki.begin(), b.znaczniki.end(),
                      [](const TKsztalt& x, const TKsztalt& y) { return Rowne(x, y); });
}

TWygladSiatki WygladSiatki(const TCellEdiModel& g)
{
    TWygladSiatki w;
    const TColor kolory[7] = {g.InfoKolor(),          g.OczkoKolor(),         g.ZaznaczKolor(), g.KursorKolor(),
                              g.TurboMyszRuchKolor(), g.TurboMyszDragKolor(), g.Color()};
    std::copy(std::begin(kolory), std::end(kolory), w.kolory);
    w.ekstraZmiana = g.EkstraKolorZmiana();
    w.ekstraHorGrad = g.EkstraKolorHorGrad();
    w.fonty[0] = g.Font();
    w.fonty[1] = g.FontInfo();
    w.fonty[2] = g.FontKursor();
    w.opcje = g.Options();
    w.linia = g.GridLineWidth();
    w.stalychKolumn = g.FixedCols();
    w.stalychWierszy = g.FixedRows();
    w.kolumn = g.ColCount();
    w.wierszy = g.RowCount();
    w.lewa = g.LeftCol();
    w.gorny = g.TopRow();
    w.szer = g.SzerokoscWidoku();
    w.wys = g.WysokoscWidoku();
    // rog is true when an OnLeftTopAkcja handler is set.
    w.rog = static_cast<bool>(g.OnLeftTopAkcja);
    return w;
}

void TPamiecWidoku::Zapomnij()
{
    znana_ = false;
    komorki_.clear();
}

void TPamiecWidoku::Zacznij(const TWygladSiatki& w)
{
    znana_ = true;
    wyglad_ = w;
    komorki_.clear();
}

// A cell already stored is replaced.
void TPamiecWidoku::Zapisz(int col, int row, TObrazOczka o) { komorki_[Klucz(col, row)] = std::move(o); }

void TPamiecWidoku::Usun(int col, int row) { komorki_.erase(Klucz(col, row)); }

const TObrazOczka* TPamiecWidoku::Obraz(int col, int row) const
{
    const auto it = komorki_.find(Klucz(col, row));
    // The pointer stays valid until that cell is removed or the memory cleared; a later Zapisz for
    // the same cell changes what it points to.
    return it == komorki_.end() ? nullptr : &it->second;
}

}  // namespace Celledi
