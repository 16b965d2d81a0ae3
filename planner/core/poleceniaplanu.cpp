/*
 * Editing commands on the plan grid. Grid columns and rows 0–1 are headers, so column 2 is group
 * 0, and row 2 is the first shown moment, mapped through NaBezwzgledny. Each toggle takes its new
 * value from the cursor's cell, applies it to every selected cell of an existing group in a
 * visible moment, and returns the changed cells as (column − 1, row − 1). There are also
 * whole-plan unlocking and font size steps.
 */
#include "planner/core/poleceniaplanu.h"

#include "cells/oczkoplanu.h"
#include "model/model.h"

#include <algorithm>
#include <cstdint>

namespace {

// Each selected body cell (data coordinates) of an existing group in the
// shown range.
template <class F>
void KazdeZaznaczone(const TModel& m, const Celledi::TGridRect& sel, F f)
{
    // The selection is clipped to the body, and the first column past the last group ends the
    // scan.
    for (int col = std::max(sel.Left, 2); col <= sel.Right; ++col) {
        const int g = col - 2;
        if (g >= m.Oddzialy.Ile())
            break;
        for (int row = std::max(sel.Top, 2); row <= sel.Bottom; ++row) {
            const int s = m.Dni.NaBezwzgledny(row - 2);
            if (MomentWidoczny(m, s))
                f(col - 1, row - 1, g, s);
        }
    }
}

}  // namespace

bool ObszarZaznaczenia(const TModel& m, const Celledi::TGridRect& sel, TObszarPlanu& o)
{
    // The area is clipped to group 0 and the visible moments. False means nothing is left.
    o.PierwszaGrupa = std::max(sel.Left - 2, 0);
    o.OstatniaGrupa = sel.Right - 2;
    o.PierwszyMoment = std::max(m.Dni.NaBezwzgledny(sel.Top - 2), m.Dni.PierwszyWidocznyMoment);
    o.OstatniMoment = std::min(m.Dni.NaBezwzgledny(sel.Bottom - 2), m.Dni.OstatniWidocznyMoment);
    return o.OstatniaGrupa >= o.PierwszaGrupa && o.OstatniMoment >= o.PierwszyMoment;
}

bool OczkoKursora(const TModel& m, int kurx, int kury, int& g, int& s)
{
    // Cursor coordinates are one less than the grid's, so kurx 1 is group 0.
    g = static_cast<std::int16_t>(kurx - 1);
    s = m.Dni.NaBezwzgledny(kury - 1);
    return JestGrupa(m, g) && kury >= 1 && MomentWidoczny(m, s);
}

TOczkaZmienione PrzelaczBlokady(TModel& m, int kurx, int kury, const Celledi::TGridRect& sel)
{
    TOczkaZmienione wynik;
    int g = 0, s = 0;
    if (!OczkoKursora(m, kurx, kury, g, s))
        return wynik;
    const auto& b = m.Oddzialy[g].Blokady;
    // A moment beyond the lock table reads as unlocked. The new value is 1 unless the cursor's
    // cell holds exactly 1.
    const int v = static_cast<std::size_t>(s) < b.size() ? b[static_cast<std::size_t>(s)] : 0;
    const unsigned char nowa = v != 1 ? 1 : 0;
    KazdeZaznaczone(m, sel, [&](int x, int y, int gi, int si) {
        auto& bl = m.Oddzialy[gi].Blokady;
        if (static_cast<std::size_t>(si) >= bl.size())
            return;
        bl[static_cast<std::size_t>(si)] = nowa;
        wynik.emplace_back(x, y);
    });
    return wynik;
}

TOczkaZmienione PrzelaczZakazy(TModel& m, int kurx, int kury, const Celledi::TGridRect& sel)
{
    TOczkaZmienione wynik;
    int g = 0, s = 0;
    if (!OczkoKursora(m, kurx, kury, g, s))
        return wynik;
    const TDysp& kursor = m.Oddzialy[g].Przedmioty;
    // A lesson in the cursor's cell cancels the whole toggle, and selected cells holding lessons
    // are left alone.
    if (kursor.IleWpisow(s) > 0)
        return wynik;
    const std::uint8_t nowy = kursor.Znacznik(s) == 0 ? 1 : 0;
    KazdeZaznaczone(m, sel, [&](int x, int y, int gi, int si) {
        TDysp& d = m.Oddzialy[gi].Przedmioty;
        if (d.IleWpisow(si) > 0)
            return;
        d.UstawZnacznik(si, nowy);
        wynik.emplace_back(x, y);
    });
    return wynik;
}

void OdblokujWszystkie(TModel& m)
{
    // Only locks in the visible moments are cleared.
    const int od = std::max(m.Dni.PierwszyWidocznyMoment, 0);
    for (auto& o : m.Oddzialy.Lista)
        for (int s = od; s <= m.Dni.OstatniWidocznyMoment && static_cast<std::size_t>(s) < o.Blokady.size(); ++s)
            o.Blokady[static_cast<std::size_t>(s)] = 0;
}

int Pomniejszony(int rozmiar)
{
    // Sizes below 10 stay as they are. Otherwise a tenth is cut, rounded down: 25 becomes 23.
    if (rozmiar < 10)
        return rozmiar;
    return rozmiar - rozmiar * 10 / 100;
}

// Grows by a tenth but at least 1: 5 becomes 6, and 25 becomes 27.
int Powiekszony(int rozmiar) { return rozmiar + std::max(1, rozmiar * 10 / 100); }
