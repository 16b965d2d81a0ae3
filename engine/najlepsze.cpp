/*
 * Runs the variant generator over the batch mask without placing anything, and fills the cells of
 * the best-variants and finishing-tool grids. SzukajNajlepszych gathers every cell's variants into
 * one list, drops their room options, scores incomplete ones -1 and sorts them. ZnacznikiDogrywki
 * narrows the batch to one group and subject and records, for each slot, whether a stop-at-first
 * automatic choice succeeded and whether it rebuilds. Both make the list the receiver and open an
 * operation for the walk while TAutoNaCzas holds the "Auto" box. The cell functions only read the
 * model and plan.
 */
#include "engine/najlepsze.h"

#include "engine/kontrolki.h"
#include "engine/listawariantow.h"
#include "engine/plan.h"
#include "engine/wsad.h"
#include "model/cp1250.h"
#include "model/dysp.h"
#include "model/model.h"
#include "model/pomocnicze.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kNaglowkiNajlepszych[kKolumnNajlepszych] = {"Kiedy", "Oddział", "Przedmiot", "Nauczyciel", "Moc"};
constexpr const char* kNaglowkiDogrywki[kKolumnDogrywki] = {"Przedmiot", "Nauczyciel", "Niedobór", "Zespół"};

// Text goes into sub-cell 0, converted from the model's code page.
void Ustaw(TTekstOczka& a, const std::string& cp1250) { a.UstawTekst(0, Cp1250NaQString(cp1250)); }

// Team groups of (g, s), g alone when the model lists none.
TInt16Wektor Zespol(const TPlan& p, int g, int s)
{
    TInt16Wektor grupy;
    for (short x : p.GrupyZespolu(g, s))
        grupy.Dodaj(x);
    // An empty team list falls back to g alone, so a team column still names the group.
    if (grupy.empty())
        grupy.Dodaj(static_cast<short>(g));
    return grupy;
}

std::string EtykietaGodziny(const TModel& m, int d, int h)
{
    // Out-of-range day or hour gives an empty label rather than failing.
    if (JestDzien(m, d) && IndeksWZakresie(h, m.Dni.IleGodzinDnia(d)))
        return m.Dni.Dni[static_cast<std::size_t>(d)].Godziny[static_cast<std::size_t>(h)].Etykieta;
    return {};
}

}  // namespace

// ---- best variants ----------------------------------------------------------------------

int SzukajNajlepszych(TPlan& plan)
{
    if (plan.Lista == nullptr || plan.Wsad == nullptr)
        return 0;
    TListaWariantow& lista = *plan.Lista;
    // Read before TAutoNaCzas ticks the box, so the guard can leave the box as it found it.
    const bool bylo = plan.AutoZaznaczone();
    plan.Wsad->BudujMaske();
    // Ticked, the list refuses every reason record; the options go into
    // "Auto" mode, so the generation runs with "Łącz tylko Przedmioty
    // Dzielone" on.
    TAutoNaCzas zaznaczone(plan.Kontrolki, bylo);
    TPlan::TOdbiorcaListy odbiorca(plan);
    TPlan::TOperacja operacja(plan);
    plan.Auto = 0;
    // The list is cleared once, before the walk and not per cell, so it gathers the variants of
    // every cell; neither auto-choice nor stop-at-first is on.
    lista.Zeruj(false, false);
    int x = 0;
    int g = 0;
    while (plan.Wsad->NastepneOczko(x, g)) {
        if (!plan.OczkoIstnieje(x, g))
            continue;
        // Only the variants this cell adds, from index od on, have their room options stripped.
        const int od = lista.Ile();
        plan.GenerujWarianty(x, g, kPozycjaPoOstatnim);
        // The room options only tell whether a variant is complete; nobody
        // shows them here, and a whole plan's worth of them would not fit.
        for (int i = od; i < lista.Ile(); ++i) {
            auto& sale = lista[i].Sale;
            sale.clear();
            sale.shrink_to_fit();
        }
    }
    for (int i = 0; i < lista.Ile(); ++i)
        if (!lista[i].Kompletny)
            lista[i].Ocena = -1;
    lista.SortujWarianty(7, true);
    return lista.Ile();
}

bool NajlepszyDozwolony(const TPozycjaMenuPrzedm& w) { return w.Ocena >= 0; }

bool KursorNajlepszego(const TModel& m, const TPozycjaMenuPrzedm& w, TKursorNajlepszego& k)
{
    if (!NajlepszyDozwolony(w) || w.Moment < 0 || w.Moment >= m.Dni.IleMomentow || !JestGrupa(m, w.Grupa))
        return false;
    // Both coordinates are offset by one: group 0 goes to column 1, and relative moment 4 goes to
    // row 5.
    k.Kolumna = w.Grupa + 1;
    const int wzgledny = m.Dni.NaWzgledny(w.Moment);
    // A moment outside the visible range leaves the row at 0, so only the column moves.
    k.ZWierszem = wzgledny >= 0 && wzgledny < m.Dni.WidoczneMomenty;
    k.Wiersz = k.ZWierszem ? wzgledny + 1 : 0;
    return true;
}

const char* NaglowekNajlepszych(int kolumna)
{
    return IndeksWZakresie(kolumna, kKolumnNajlepszych) ? kNaglowkiNajlepszych[kolumna] : "";
}

void OczkoNajlepszego(const TModel& m, const TPlan& p, const TPozycjaMenuPrzedm* w, int kolumna, TTekstOczka& a)
{
    if (w == nullptr) {
        WpiszKropki(a, 0);
        return;
    }
    if (!NajlepszyDozwolony(*w))
        a.UstawKolor(kKolorNiedozwolonego);
    const int g = w->Grupa, s = w->Przedmiot;
    switch (kolumna) {
    case 0:
        if (w->Moment < 0 || w->Moment >= m.Dni.IleMomentow) {
            WpiszKropki(a, 0);
        } else {
            int d = 0, h = 0;
            m.Dni.DzienIGodzina(w->Moment, d, h);
            std::string t = TDni::NazwaDnia(d, 3) + ", " + EtykietaGodziny(m, d, h);
            // The block length is appended only from 2 upward and never for the whole-subject
            // marker; a 2-slot block adds ", 2 lekcje".
            if (w->Dlugosc >= 2 && w->Dlugosc != kCalyPrzedmiot)
                t += ", " + std::to_string(w->Dlugosc) + " lekcje";
            Ustaw(a, t);
        }
        break;
    case 1:
        if (!JestGrupa(m, g))
            WpiszKropki(a, 0);
        else if (!JestPrzedmiot(m, s))
            Ustaw(a, m.Oddzialy[g].Nazwa);
        else
            Ustaw(a, m.Prog.OpisListy(m, Zespol(p, g, s), 1, "+"));
        break;
    case 2:
        if (JestPrzedmiot(m, s))
            Ustaw(a, m.Przedmioty[s].Nazwa);
        else
            WpiszKropki(a, 0);
        break;
    case 3:
        if (JestGrupa(m, g) && JestPrzedmiot(m, s)) {
            const TInt16Wektor grupy = Zespol(p, g, s);
            TPozycjaDysp poz;
            p.NauczycieleZespolu(s, std::span<const short>(grupy.Elementy()), poz.Wpisy, true);
            // the sub-cells take the row's colour
            const TColor kolor = a.Podoczka[0].Kolor;
            poz.WpiszDoOczka(a, 0, m);
            a.UstawKolor(kolor);
        }
        break;
    case 4: Ustaw(a, TLiczba::Grupuj(w->Ocena)); break;
    default: break;
    }
}

// ---- the finishing tool -----------------------------------------------------------------

TInt16Wektor BrakujacePrzedmioty(const TModel& m, const TPlan& p, int g)
{
    TInt16Wektor wynik;
    if (!JestGrupa(m, g))
        return wynik;
    for (int s = 0; s < m.Przedmioty.Ile(); ++s)
        if (m.Prog.Godziny(m, g, s) - p.Ulozone(g, s) > 0)
            wynik.Dodaj(static_cast<short>(s));
    return wynik;
}

TUCharWektor ZnacznikiDogrywki(TPlan& plan, int g, int s)
{
    const TModel& m = plan.Model();
    TUCharWektor znaki;
    // One mark per moment of the week, all starting as kDogrywkaBrak; a negative moment count
    // gives an empty vector.
    znaki.Elementy().assign(static_cast<std::size_t>(std::max(m.Dni.IleMomentow, 0)), kDogrywkaBrak);
    if (plan.Lista == nullptr || plan.Wsad == nullptr || !JestGrupa(m, g) || !JestPrzedmiot(m, s))
        return znaki;
    TListaWariantow& lista = *plan.Lista;
    plan.Wsad->ZaznaczGrupePrzedmiot(g, s);
    plan.Wsad->BudujMaske();
    // Ticked for the trial (the options into "Auto" mode), unticked after it
    // whatever it was, which gives the options back.
    TAutoNaCzas zaznaczone(plan.Kontrolki, false);
    TPlan::TOdbiorcaListy odbiorca(plan);
    TPlan::TOperacja operacja(plan);
    int y = 0;
    int h = 0;
    while (plan.Wsad->NastepneOczko(y, h)) {
        if (!plan.OczkoIstnieje(y, h))
            continue;
        plan.Auto = 0;
        // Cleared per cell with stop-at-first on, so the generator stops at the first choosable
        // variant and each slot is tried alone.
        lista.Zeruj(false, true);
        plan.GenerujWarianty(y, h, kPozycjaPoOstatnim);
        // With the box ticked the choice is automatic, so no window opens during the trial.
        const TWybor w = lista.WybierzWariant();
        if (w.Wybrany())
            znaki[static_cast<std::size_t>(y)] = (w.Flagi & kFlagaPrzebudowa) ? kDogrywkaPrzebudowa : kDogrywkaWolne;
    }
    return znaki;
}

const char* NaglowekDogrywki(int kolumna)
{
    return IndeksWZakresie(kolumna, kKolumnDogrywki) ? kNaglowkiDogrywki[kolumna] : "";
}

void OczkoDogrywki(const TModel& m, const TPlan& p, int g, int s, int kolumna, TTekstOczka& a)
{
    if (s < 0 || !JestGrupa(m, g) || !JestPrzedmiot(m, s)) {
        // An invalid subject or group puts dots in column 0 only; other columns are left
        // untouched.
        if (kolumna == 0)
            WpiszKropki(a, 0);
        return;
    }
    switch (kolumna) {
    case 0: Ustaw(a, m.Przedmioty[s].Nazwa); break;
    case 1: {
        const int t = m.Prog.Nauczyciel(m, g, s);
        if (JestNauczyciel(m, t))
            Ustaw(a, m.Nauczyciele[t].Nazwisko);
        break;
    }
    // The shortfall shown is the same difference BrakujacePrzedmioty tests.
    case 2: Ustaw(a, std::to_string(m.Prog.Godziny(m, g, s) - p.Ulozone(g, s))); break;
    case 3: Ustaw(a, m.Prog.OpisListy(m, Zespol(p, g, s), 1, "+")); break;
    default: break;
    }
}
