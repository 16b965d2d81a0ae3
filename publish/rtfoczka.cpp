/*
 * Picks the builder for a kind as a lambda that forwards each cell request to that kind's filler.
 * Groups go to WypelnijOczko and rooms to WypelnijOczkoSali; every other value, teachers included,
 * goes to the teachers' filler.
 */
#include "publish/rtfoczka.h"

#include "cells/oczkoplanu.h"
#include "engine/plan.h"
#include "model/model.h"
#include "publish/arkusz.h"

TBudowniczyOczka BudowniczyOczekRtf(int rodzaj, const TModel& m, const TPlan& p, const TWidokPlanu& w)
{
    switch (rodzaj) {
    case kRtfGrupy: return [&m, &p, &w](int g, int s, TTekstOczka& a) { return WypelnijOczko(m, p, w, a, g, s); };
    case kRtfSale:
        return [&m, &p, &w](int r, int s, TTekstOczka& a) { return Publikacja::WypelnijOczkoSali(m, p, w, a, r, s); };
    default:
        return [&m, &p, &w](int t, int s, TTekstOczka& a) {
            return Publikacja::WypelnijOczkoNauczyciela(m, p, w, a, t, s);
        };
    }
}
