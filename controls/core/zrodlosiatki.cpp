/*
 * Connects a grid's event slots to a source object. Each slot chosen is given a lambda that
 * forwards the event, with the same arguments, to the matching virtual member of the source.
 * Because the call is virtual, it reaches the override in the source's own class. Each lambda
 * holds the source by reference, so the source must outlive the handlers bound here. Every event
 * is handled by the same rule, and slots that neither mask names are left untouched.
 */
#include "controls/core/zrodlosiatki.h"

namespace Celledi {

namespace {

// Sets one event: a handler that calls the source when it is in `zdarzenia`,
// none when it is in `bez`, else leaves it.
template <class Event, class F>
void Ustaw(Event& e, TZdarzenia zdarzenie, TZdarzenia zdarzenia, TZdarzenia bez, F handler)
{
    // When an event is in both sets, binding wins over clearing.
    if (zdarzenia & zdarzenie)
        e = handler;
    else if (bez & zdarzenie)
        e = nullptr;
}

}  // namespace

// Podlacz never passes the same event in both masks; a direct caller that does gets that event
// bound.
void PodlaczZdarzenia(TCellEdiModel& g, IZrodloSiatki& z, TZdarzenia zd, TZdarzenia bez)
{
    namespace Z = Zdarzenie;
    // Each slot is paired with its own bit, so an event's mask bit, its slot and the member called
    // must stay matched.
    Ustaw(g.OnLeftInfo, Z::OnLeftInfo, zd, bez,
          [&z](TCellEdiModel* s, int p, TTekstOczka& a) { z.OnLeftInfo(s, p, a); });
    Ustaw(g.OnTopInfo, Z::OnTopInfo, zd, bez, [&z](TCellEdiModel* s, int p, TTekstOczka& a) { z.OnTopInfo(s, p, a); });
    Ustaw(g.OnOczko, Z::OnOczko, zd, bez,
          [&z](TCellEdiModel* s, int x, int y, TTekstOczka& a) { z.OnOczko(s, x, y, a); });
    Ustaw(g.OnGrafOczko, Z::OnGrafOczko, zd, bez,
          [&z](TCellEdiModel* s, int x, int y, int x0, int y0) { z.OnGrafOczko(s, x, y, x0, y0); });
    Ustaw(g.OnZmianaKomorki, Z::OnZmianaKomorki, zd, bez,
          [&z](TCellEdiModel* s, int x, int y) { z.OnZmianaKomorki(s, x, y); });
    Ustaw(g.OnOdswiezenie, Z::OnOdswiezenie, zd, bez,
          [&z](TCellEdiModel* s, int x, int y) { z.OnOdswiezenie(s, x, y); });
    Ustaw(g.OnAkcja, Z::OnAkcja, zd, bez,
          [&z](TCellEdiModel* s, int x, int y, std::uint16_t& k, int b, TShiftState sh) {
              z.OnAkcja(s, x, y, k, b, sh);
          });
    Ustaw(g.OnAkcjaEdit, Z::OnAkcjaEdit, zd, bez,
          [&z](TCellEdiModel* s, int x, int y, std::uint16_t& k, int b) { z.OnAkcjaEdit(s, x, y, k, b); });
    Ustaw(g.OnMyszWOczkuAkcja, Z::OnMyszWOczkuAkcja, zd, bez,
          [&z](TCellEdiModel* s, int x, int y, int xm, int ym, int b) { z.OnMyszWOczkuAkcja(s, x, y, xm, ym, b); });
    Ustaw(g.OnLeftTopAkcja, Z::OnLeftTopAkcja, zd, bez,
          [&z](TCellEdiModel* s, int b, TShiftState sh) { z.OnLeftTopAkcja(s, b, sh); });
    Ustaw(g.OnLeftInfoAkcja, Z::OnLeftInfoAkcja, zd, bez,
          [&z](TCellEdiModel* s, int p, int b, TShiftState sh) { z.OnLeftInfoAkcja(s, p, b, sh); });
    Ustaw(g.OnTopInfoAkcja, Z::OnTopInfoAkcja, zd, bez,
          [&z](TCellEdiModel* s, int p, int b, TShiftState sh) { z.OnTopInfoAkcja(s, p, b, sh); });
    Ustaw(g.OnPrzeniesionoCol, Z::OnPrzeniesionoCol, zd, bez,
          [&z](TCellEdiModel* s, int a, int b) { z.OnPrzeniesionoCol(s, a, b); });
    Ustaw(g.OnPrzeniesionoRow, Z::OnPrzeniesionoRow, zd, bez,
          [&z](TCellEdiModel* s, int a, int b) { z.OnPrzeniesionoRow(s, a, b); });
    Ustaw(g.OnMyszRuszona, Z::OnMyszRuszona, zd, bez,
          [&z](TCellEdiModel* s, int x, int y, int sx, int sy) { z.OnMyszRuszona(s, x, y, sx, sy); });
    Ustaw(g.OnOczkoToClipboard, Z::OnOczkoToClipboard, zd, bez,
          [&z](TCellEdiModel* s, int x, int y, std::string& t, TPamiecSchowka* p) {
              z.OnOczkoToClipboard(s, x, y, t, p);
          });
    Ustaw(g.OnClipboardToOczko, Z::OnClipboardToOczko, zd, bez,
          [&z](TCellEdiModel* s, int x, int y, std::string& t, TPamiecSchowka* p) {
              z.OnClipboardToOczko(s, x, y, t, p);
          });
    Ustaw(g.OnToTxtFile, Z::OnToTxtFile, zd, bez,
          [&z](TCellEdiModel* s, QString& f, int& x1, int& y1, int& x2, int& y2) {
              z.OnToTxtFile(s, f, x1, y1, x2, y2);
          });
}

}  // namespace Celledi
