/*
 * Passes a coming insert or delete of one teacher, group, subject or room to every structure that
 * stores an index of that kind, chosen by a switch on the kind, and finally to m.Automat. An
 * unknown kind returns before anything, Automat included, is touched. Every count read here from
 * the model is the count before the change, and the called helpers use it as the upper bound of
 * the indices they shift.
 */
#include "model/przenumerowanie.h"

#include "model/model.h"

namespace {

// Teachers and rooms named by curriculum cells.
void PrzesunWProgramie(TModel& m, int rodzaj, int p, int ileDotad)
{
    // Every subject's curriculum row applies the shift; which cell field it touches depends on the
    // kind.
    for (auto& pr : m.Przedmioty.Lista)
        pr.Program.PrzesunIndeksy(rodzaj, p, ileDotad);
}

void UsunWProgramie(TModel& m, int rodzaj, int d, int ileDotad)
{
    for (auto& pr : m.Przedmioty.Lista)
        pr.Program.UsunIndeks(rodzaj, d, ileDotad);
}

}  // namespace

void PrzenumerujPoWstawieniu(TModel& m, int rodzaj, int p)
{
    switch (rodzaj) {
    case kIndeksNauczyciela:
        // Teachers appear in the curriculum and among room owners only.
        PrzesunWProgramie(m, rodzaj, p, m.Nauczyciele.Ile());
        m.Sale.PrzesunWlasciciela(p, rodzaj);
        break;
    case kIndeksOddzialu: {
        const int ile = m.Oddzialy.Ile();
        // A new empty cell is inserted at p in every subject's row, so each row stays one cell per
        // group.
        m.Przedmioty.WstawKolumne(p);
        for (auto& n : m.Nauczyciele.Lista)
            n.Dysp.PrzesunIndeksy(p);
        for (auto& pr : m.Przedmioty.Lista)
            pr.Zespoly.PrzesunGrupy(p, ile);
        for (auto& s : m.Sale.Lista)
            s.Dysp.PrzesunIndeksy(p);
        m.Sale.PrzesunWlasciciela(p, rodzaj);
        PrzesunWProgramie(m, rodzaj, p, ile);
        break;
    }
    case kIndeksPrzedmiotu: {
        const int ile = m.Przedmioty.Ile();
        // Only partners from p up to the old count grow: inserting at 3 with 10 subjects turns
        // partner 3 into 4 and leaves partner 2.
        for (auto& pr : m.Przedmioty.Lista)
            if (p <= pr.Partner && pr.Partner < ile)
                ++pr.Partner;
        for (auto& o : m.Oddzialy.Lista)
            o.Przedmioty.PrzesunIndeksy(p);
        m.Sale.PrzesunWlasciciela(p, rodzaj);
        PrzesunWProgramie(m, rodzaj, p, ile);
        break;
    }
    case kIndeksSali:
        PrzesunWProgramie(m, rodzaj, p, m.Sale.Ile());
        for (auto& o : m.Oddzialy.Lista)
            o.Sale.PrzesunIndeksy(p);
        break;
    default: return;
    }
    m.Automat.PrzesunIndeksy(rodzaj, p);
}

void PrzenumerujPoUsunieciu(TModel& m, int rodzaj, int d)
{
    switch (rodzaj) {
    case kIndeksNauczyciela:
        UsunWProgramie(m, rodzaj, d, m.Nauczyciele.Ile());
        m.Sale.UsunWlasciciela(d, rodzaj);
        break;
    case kIndeksOddzialu: {
        const int ile = m.Oddzialy.Ile();
        UsunWProgramie(m, rodzaj, d, ile);
        // Each row loses the cell of group d; a row's only cell is emptied instead.
        m.Przedmioty.UsunKolumne(d);
        for (auto& n : m.Nauczyciele.Lista)
            n.Dysp.UsunIndeks(d);
        for (auto& pr : m.Przedmioty.Lista) {
            pr.Zespoly.UsunGrupe(d, ile);
            // A team that losing d left with one member is dropped: deleting group 2 turns {2, 5}
            // into {4}, and that team goes.
            pr.Zespoly.Normalizuj();
        }
        for (auto& s : m.Sale.Lista)
            s.Dysp.UsunIndeks(d);
        m.Sale.UsunWlasciciela(d, rodzaj);
        break;
    }
    case kIndeksPrzedmiotu: {
        const int ile = m.Przedmioty.Ile();
        UsunWProgramie(m, rodzaj, d, ile);
        for (auto& pr : m.Przedmioty.Lista) {
            // A partner equal to the deleted subject becomes none; deleting 3 of 10 turns partner
            // 7 into 6.
            if (pr.Partner == d)
                pr.Partner = kBrakIndeksu;
            else if (d < pr.Partner && pr.Partner < ile)
                --pr.Partner;
        }
        for (auto& o : m.Oddzialy.Lista)
            o.Przedmioty.UsunIndeks(d);
        m.Sale.UsunWlasciciela(d, rodzaj);
        break;
    }
    case kIndeksSali:
        UsunWProgramie(m, rodzaj, d, m.Sale.Ile());
        // The rooms table stays paired with the subjects table: the deleted
        // room leaves a "no room" in its place.
        for (auto& o : m.Oddzialy.Lista)
            o.Sale.ZastapIndeks(d);
        break;
    default: return;
    }
    // Reached only for the four known kinds, after the model's own lists were renumbered.
    m.Automat.UsunIndeks(rodzaj, d);
}
