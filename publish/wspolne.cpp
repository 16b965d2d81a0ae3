/*
 * Clipboard text of a cell, a marker radius that fits small cells, and the day separator frame.
 */
#include "publish/wspolne.h"

#include "model/model.h"

#include <algorithm>

namespace Publikacja {

std::string TekstDoSchowka(const TTekstOczka& a)
{
    QString t;
    for (int i = 0; i < a.IlePodoczek(); ++i) {
        if (i)
            t += QStringLiteral("\r\n");
        t += a.Podoczka[static_cast<std::size_t>(i)].Tekst;
    }
    return QStringNaCp1250(t);
}

// A cell 10 wide and 20 high gives min(6, 5, 10) = 5.
int PromienZnacznika(int szerokosc, int wysokosc) { return std::min({kPromienZnacznika, szerokosc / 2, wysokosc / 2}); }

void LiniaDnia(const TModel& m, int moment, TTekstOczka& a)
{
    int d = 0, h = 0;
    m.Dni.DzienIGodzina(moment, d, h);
    // Day 0 gets no frame, so the separator only ever parts two days.
    if (h == 0 && d != 0) {
        a.Ramka = 1;
        a.KolorRamki = kKolorLiniiDnia;
        a.GruboscRamki = kGruboscLiniiDnia;
    }
}

}  // namespace Publikacja
