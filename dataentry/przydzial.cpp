/*
 * Builds the text of an activity-assignment cell, applies the rules for entering a start or end
 * day, finds the teachers able to take a cell over, and carries out the set, repeat and remove
 * commands on a cell. Reads go through TProg getters and writes through its setters. The commands
 * check group, subject and, where needed, weekly hours first, returning false or Nic without
 * touching the model. KandydaciNauczyciela gathers the slots of the team's placed lessons once,
 * then tests each teacher's table at those slots.
 */
#include "dataentry/przydzial.h"

#include "model/blad.h"
#include "model/cp1250.h"
#include "model/model.h"
#include "model/pomocnicze.h"

#include <algorithm>

namespace {
// " Nowy nauczyciel nie może zamienić starego"
constexpr int kKomunikatNauczycielZajety = 16;
}  // namespace

void OpiszPrzydzial(const TModel& m, int g, int s, TTekstOczka& a)
{
    // A cell with no weekly hours stays blank: no teacher, room or days.
    if (!JestGrupa(m, g) || !JestPrzedmiot(m, s) || m.Prog.Godziny(m, g, s) <= 0)
        return;
    QString tekst;
    const int n = m.Prog.Nauczyciel(m, g, s);
    if (JestNauczyciel(m, n)) {
        tekst = Cp1250NaQString(m.Nauczyciele[n].Opis(ImiePrzedNazwiskiem(m)));
        a.UstawKolor(m.Nauczyciele[n].Kolor);
    } else {
        WpiszPytajniki(a, 0);
        tekst = QString::fromLatin1(kBrakNauczyciela);
    }
    const int r = m.Prog.Sala(m, g, s);
    if (JestSala(m, r))
        tekst += QStringLiteral("\r\n") + Cp1250NaQString(m.Sale[r].Nazwa);
    int od = -1, doDnia = -1;
    if (m.Prog.DajTermin(m, g, s, od, doDnia)) {
        // A start is shown only after the first day. An end is shown only when it lies after day 0
        // and within the week's days.
        if (od > 0)
            tekst += QStringLiteral("\r\nOd: ") + Cp1250NaQString(m.Dni.OpisDnia(od, false));
        if (doDnia > 0 && doDnia < m.Dni.IleDni())
            tekst += QStringLiteral("\r\nDo: ") + Cp1250NaQString(m.Dni.OpisDnia(doDnia, false));
    }
    a.UstawTekst(0, tekst);
}

bool MaSaleLubTermin(const TModel& m, int g, int s)
{
    if (!JestGrupa(m, g) || !JestPrzedmiot(m, s))
        return false;
    int od = -1, doDnia = -1;
    // A valid room alone is enough; otherwise the cell needs day limits reported by DajTermin.
    return JestSala(m, m.Prog.Sala(m, g, s)) || m.Prog.DajTermin(m, g, s, od, doDnia);
}

TTermin ZPoczatkiem(TTermin t, int d)
{
    // Worked example: limits {-1, 5} with start 3 give {3, 5}; start 6 leaves them unchanged;
    // start 0 is stored as -1.
    if (t.Do == -1 || d < t.Do)
        t.Od = d;
    if (t.Od == 0)
        t.Od = -1;
    return t;
}

TTermin ZKoncem(TTermin t, int d)
{
    // Worked example: {2, -1} with end 4 gives {2, 4}, and end 1 leaves it unchanged. With no
    // start (-1), any end of 0 or more is taken, and an end of 0 then turns back into -1.
    if (t.Od < d)
        t.Do = d;
    if (t.Do == 0)
        t.Do = -1;
    return t;
}

TTermin Termin(const TModel& m, int g, int s)
{
    TTermin t;
    m.Prog.DajTermin(m, g, s, t.Od, t.Do);
    return t;
}

std::vector<int> KandydaciNauczyciela(const TModel& m, int g, int s)
{
    std::vector<int> wynik;
    if (!JestGrupa(m, g) || !JestPrzedmiot(m, s))
        return wynik;
    // Where the team's lessons lie, with the teacher who gives each: a
    // member whose own teacher is the candidate hands nothing over.
    struct TLekcja {
        int nauczyciel;
        int moment;
    };
    std::vector<TLekcja> lekcje;
    TInt16Wektor razem;
    m.Przedmioty[s].Zespoly.GrupyRazem(static_cast<short>(g), razem);
    for (short x : razem) {
        if (!JestGrupa(m, x))
            continue;
        const int c = m.Prog.Nauczyciel(m, x, s);
        if (!JestNauczyciel(m, c))
            continue;
        const TDysp& stary = m.Nauczyciele[c].Dysp;
        const TDysp& przedmioty = m.Oddzialy[x].Przedmioty;
        const int koniec = std::min(m.Dni.IleMomentow, stary.Ile());
        for (int t = 0; t < koniec; ++t)
            for (short e : stary.Wpisy(t))
                if (e == x && przedmioty.Zawiera(t, static_cast<short>(s)))
                    lekcje.push_back({c, t});
    }
    const int obecny = m.Prog.Nauczyciel(m, g, s);
    for (int n = 0; n < m.Nauczyciele.Ile(); ++n) {
        // The cell's current teacher is never offered.
        if (n == obecny)
            continue;
        const TDysp& nowa = m.Nauczyciele[n].Dysp;
        const bool wolny = std::all_of(lekcje.begin(), lekcje.end(), [&](const TLekcja& l) {
            // A candidate must have no entries and no mark at every collected slot, except slots
            // already his own. With no placed lessons, every other teacher qualifies.
            return l.nauczyciel == n || (nowa.IleWpisow(l.moment) == 0 && nowa.Znacznik(l.moment) == 0);
        });
        if (wolny)
            wynik.push_back(n);
    }
    return wynik;
}

// ---- the commands on one cell ----

bool WpiszNauczyciela(TModel& m, int g, int s, int n)
{
    if (!JestGrupa(m, g) || !JestPrzedmiot(m, s) || m.Prog.Godziny(m, g, s) <= 0)
        return false;
    m.Prog.UstawNauczyciela(m, g, s, n);
    return true;
}

TPowtorzenie PowtorzNauczyciela(TModel& m, int g, int s, int n)
{
    if (!JestNauczyciel(m, n) || !JestGrupa(m, g) || !JestPrzedmiot(m, s) || m.Prog.Godziny(m, g, s) <= 0)
        return TPowtorzenie::Nic;
    // SprawdzNauczyciela decides whether n may take over the slots where the cell's lessons lie;
    // on refusal the model is left untouched.
    if (!m.Prog.SprawdzNauczyciela(m, n, g, s)) {
        // the message shows as the error is made; nothing is thrown here
        [[maybe_unused]] const EOrsamError komunikat(kKomunikatNauczycielZajety);
        return TPowtorzenie::Odmowa;
    }
    m.Prog.UstawNauczyciela(m, g, s, n);
    return TPowtorzenie::Wpisano;
}

bool UsunNauczyciela(TModel& m, int g, int s)
{
    // The check with no teacher must pass before anything is cleared.
    if (!JestGrupa(m, g) || !JestPrzedmiot(m, s) || !m.Prog.SprawdzNauczyciela(m, kBrakIndeksu, g, s))
        return false;
    // The teacher, room and day limits are cleared together, so no room or term outlives its
    // teacher.
    m.Prog.UstawNauczyciela(m, g, s, kBrakIndeksu);
    m.Prog.UstawSale(m, g, s, kBrakIndeksu);
    m.Prog.UstawTermin(m, g, s, -1, -1);
    return true;
}
