/*
 * Builds the viewer's grid from the model: one column per group and one row per visible moment.
 * Each cell function first maps the row to an absolute moment with `NaBezwzgledny` and checks it
 * with `MomentGrupy`, giving nothing for a cell outside the plan. Cell text, the row labels, the
 * column headers, the drawn markers and the cursor's details are each worked out from the same
 * group and moment.
 */
#include "viewer/core/oczkoprzegladarki.h"

#include "model/cp1250.h"
#include "model/model.h"

#include <algorithm>

namespace {

// The marker radius and its reduction for narrow or low cells.
constexpr int kPromienZnacznika = 6;

// Guards every later `m.Oddzialy[x]` access: both the group and the moment must exist.
bool MomentGrupy(const TModel& m, int x, int s) { return JestGrupa(m, x) && MomentWidoczny(m, s); }

}  // namespace

// At least 1, so a plan without groups or visible moments still gives a one-cell grid.
int IlxPrzegladarki(const TModel& m) { return std::max(1, m.Oddzialy.Ile()); }

int IlyPrzegladarki(const TModel& m) { return std::max(1, m.Dni.WidoczneMomenty); }

bool TekstOczka(const TModel& m, const TPlan& p, const TWidokPlanu& w, TTekstOczka& a, int g, int s)
{
    return WypelnijOczko(m, p, w, a, g, s, TGwiazdka::Nigdy);
}

bool OczkoPrzegladarki(const TModel& m, const TPlan& p, const TWidokPlanu& w, int x, int y, TTekstOczka& a)
{
    if (y < 0)
        return false;
    const int s = m.Dni.NaBezwzgledny(y);
    if (!MomentGrupy(m, x, s))
        return false;
    // The return value tells whether the cell was retouched and is passed back as `bylRetusz` for
    // the blue marker.
    const bool retusz = TekstOczka(m, p, w, a, x, s);
    const TOddz& o = m.Oddzialy[x];
    // `Blokady` may be shorter than the moments, so the index is bounded before reading.
    if (static_cast<std::size_t>(s) < o.Blokady.size() && o.Blokady[static_cast<std::size_t>(s)] == 1)
        for (TPodoczko& pod : a.Podoczka)
            pod.Kolor = kKolorZablokowanego;
    int d = 0, h = 0;
    m.Dni.DzienIGodzina(s, d, h);
    // The first hour of each day except the first draws a 4-pixel frame, marking the day boundary:
    // d=2,h=0 gets it, d=0,h=0 does not.
    if (h == 0 && d != 0) {
        a.Ramka = 1;
        a.KolorRamki = kKolorLiniiDnia;
        a.GruboscRamki = 4;
    }
    return retusz;
}

void EtykietaMomentu(const TModel& m, int y, TTekstOczka& a)
{
    if (y < 0 || y >= m.Dni.WidoczneMomenty)
        return;
    const int s = m.Dni.NaBezwzgledny(y);
    if (!MomentWidoczny(m, s))
        return;
    int d = 0, h = 0;
    m.Dni.DzienIGodzina(s, d, h);
    a.UstawTekst(0, Cp1250NaQString(m.Dni.OpisGodziny(d, h, true, m.Opcje.BazaNumeracji)));
    if (JestDzien(m, d))
        for (TPodoczko& pod : a.Podoczka)
            pod.Kolor = m.Dni.Dni[static_cast<std::size_t>(d)].Kolor;
}

void NaglowekGrupy(const TModel& m, int x, TTekstOczka& a)
{
    if (!JestGrupa(m, x))
        return;
    const TOddz& o = m.Oddzialy[x];
    a.UstawTekst(0, Cp1250NaQString(o.Nazwa));
    a.UstawKolor(o.Kolor);
}

std::vector<TKsztalt> ZnacznikiPrzegladarki(const TModel& m, int x, int y, int left, int top, int width, int height,
                                            bool bylRetusz)
{
    TZnacznik z(left, top, width, height);
    if (x < 0 || y < 0)
        return z.Ksztalty();
    const int s = m.Dni.NaBezwzgledny(y);
    if (!MomentGrupy(m, x, s))
        return z.Ksztalty();
    // Markers shrink to fit small cells: width 8 and height 20 give min(6,4,10)=4.
    const int r = std::min({kPromienZnacznika, width / 2, height / 2});
    const TOddz& o = m.Oddzialy[x];
    if (o.Przedmioty.Znacznik(s) != 0)
        z.KoloCzerwone(1, 1, r);
    if (static_cast<std::size_t>(s) < o.Blokady.size() && o.Blokady[static_cast<std::size_t>(s)] == 1)
        z.KrzyzSzary();
    if (bylRetusz)
        z.KwadratNiebieski(2, 0, r);
    return z.Ksztalty();
}

TKursorPrzegladarki KursorPrzegladarki(const TModel& m, int x, int y)
{
    TKursorPrzegladarki k;
    if (y < 0)
        return k;
    const int s = m.Dni.NaBezwzgledny(y);
    if (!MomentGrupy(m, x, s))
        return k;
    k.Jest = true;
    k.Moment = s;
    k.Grupa = x;
    const TOddz& o = m.Oddzialy[x];
    // Only the first entry of the moment supplies the teacher and the room.
    if (o.Przedmioty.IleWpisow(s) > 0)
        k.Nauczyciel = m.Prog.Nauczyciel(m, x, o.Przedmioty.Wpis(s, 0));
    if (o.Sale.IleWpisow(s) > 0)
        k.Sala = o.Sale.Wpis(s, 0);
    return k;
}
