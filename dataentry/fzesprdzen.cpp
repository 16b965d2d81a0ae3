/*
 * Edits the teams of one subject through a fixed grid of team rows by group-slot columns, each row
 * with a name and a student count. WczytajZespoly copies the subject's teams into the arrays, and
 * ZapiszZespoly rebuilds the subject's team list from them. Between those two calls the grid
 * getters, UstawGrupe, Wklej and EdytujNazwe change only the arrays. Przepisz chains both calls,
 * so it switches the edited subject. A subject whose teams do not fit the grid is never loaded.
 */
#include "dataentry/fzesprdzen.h"

#include "model/cp1250.h"
#include "model/pomocnicze.h"

#include <algorithm>

namespace {

// True when column k and row t both lie inside the grid; Oczko, Wklej and EdytujNazwe return early
// on cells outside it.
bool WArkuszu(int k, int t) { return k >= 0 && k < kKolumnArkusza && t >= 0 && t < kZespolowArkusza; }

}  // namespace

// A missing subject counts as fitting, so callers pass it on and the later JestPrzedmiot checks
// decide.
bool ZespolyMieszczaSie(const TModel& m, int s)
{
    if (!JestPrzedmiot(m, s))
        return true;
    const TGrupaZesp& z = m.Przedmioty[s].Zespoly;
    if (z.Ile() > kZespolowArkusza)
        return false;
    return std::all_of(z.Zespoly.begin(), z.Zespoly.end(),
                       [](const TZesp& zesp) { return zesp.Grupy.size() <= static_cast<std::size_t>(kGrupArkusza); });
}

void TArkuszZespolow::Wyczysc()
{
    // Every slot becomes empty, every name empty and every count zero, so whatever the subject
    // does not fill stays blank.
    grupy_.fill(kBrakIndeksu);
    for (auto& n : nazwy_)
        n.clear();
    liczebnosci_.fill(0);
}

void TArkuszZespolow::WczytajZespoly()
{
    // Clearing first means a missing or oversized subject leaves an empty grid, not the previous
    // subject's teams.
    Wyczysc();
    if (!JestPrzedmiot(m_, przedmiot_) || !ZespolyMieszczaSie(m_, przedmiot_))
        return;
    const TGrupaZesp& z = m_.Przedmioty[przedmiot_].Zespoly;
    // Team i goes to row i, and its c-th group to slot c of that row.
    for (int i = 0; i < z.Ile(); ++i) {
        nazwy_[static_cast<std::size_t>(i)] = z[i].Nazwa;
        liczebnosci_[static_cast<std::size_t>(i)] = z[i].LiczbaStudentow(m_.Oddzialy);
        for (std::size_t c = 0; c < z[i].Grupy.size(); ++c)
            grupy_[Idx(static_cast<int>(c), i)] = z[i].Grupy[c];
    }
}

void TArkuszZespolow::ZapiszZespoly()
{
    if (!JestPrzedmiot(m_, przedmiot_))
        return;
    TGrupaZesp& z = m_.Przedmioty[przedmiot_].Zespoly;
    // The list is rebuilt from scratch, so teams are renumbered in row order.
    z.Wyczysc();
    for (int t = 0; t < kZespolowArkusza; ++t) {
        bool jest = false;
        for (int c = 0; c < kGrupArkusza; ++c) {
            const short g = grupy_[Idx(c, t)];
            // Any value at or above kBrakIndeksu counts as an empty slot.
            if (g >= kBrakIndeksu)
                continue;
            // A team is opened only at the row's first filled slot, so empty rows add nothing and
            // gaps close. For example, a row holding groups 7 and 2 in slots 1 and 3 becomes a
            // team of 7 then 2.
            if (!jest) {
                z.DodajZespol();
                jest = true;
            }
            z.DodajDoOstatniego(g);
        }
        if (jest) {
            // The name is set after the groups, and UsunOstatniJesliPusty then decides whether the
            // new team stays.
            z.UstawNazweOstatniego(nazwy_[static_cast<std::size_t>(t)]);
            z.UsunOstatniJesliPusty();
        }
    }
}

void TArkuszZespolow::Przepisz(int s)
{
    if (!JestPrzedmiot(m_, s))
        return;
    if (!ZespolyMieszczaSie(m_, s)) {
        // the same rule as the sheet's, with no limit on the teams
        m_.Przedmioty[s].Zespoly.Normalizuj();
        return;
    }
    // przedmiot_ is left pointing at s, so the sheet afterwards shows subject s.
    przedmiot_ = static_cast<short>(s);
    WczytajZespoly();
    ZapiszZespoly();
}

int TArkuszZespolow::WolnaGrupa(int g) const
{
    // This is a linear search over every slot of every row, so a group used anywhere on the sheet
    // is not free.
    return std::find(grupy_.begin(), grupy_.end(), g) == grupy_.end() ? g : -1;
}

std::vector<TPozycjaMenu> TArkuszZespolow::KandydaciGrupy() const
{
    std::vector<TPozycjaMenu> k;
    // Each free group fills all three fields of its menu entry with its own index.
    for (int g = 0; g < m_.Oddzialy.Ile(); ++g)
        if (WolnaGrupa(g) == g)
            k.push_back({g, g, g});
    return k;
}

void TArkuszZespolow::UstawGrupe(int slot, int zespol, int g)
{
    // A slot or team outside the grid is ignored.
    if (slot < 0 || slot >= kGrupArkusza || zespol < 0 || zespol >= kZespolowArkusza)
        return;
    // A g that names no group in the model clears the slot.
    grupy_[Idx(slot, zespol)] = JestGrupa(m_, g) ? static_cast<short>(g) : kBrakIndeksu;
}

QString TArkuszZespolow::NaglowekWiersza(int t, bool& czerwony) const
{
    // Mode 0 checks the stored team, the same mode that row 8 of the data check uses, so unsaved
    // edits do not change the colour.
    czerwony = !m_.Prog.ZgodnyZespol(m_, przedmiot_, t, 0);
    return QStringLiteral("Zespół %1").arg(t + 1);
}

QString TArkuszZespolow::NaglowekKolumny(int k)
{
    if (k == kKolumnNazwy)
        return QStringLiteral("Nazwa");
    if (k == kKolumnLiczebnosci)
        return QStringLiteral("Liczebność");
    // Slot columns are numbered from 1, so column 2 shows "Grupa 1".
    return QStringLiteral("Grupa %1").arg(k - 1);
}

void TArkuszZespolow::Oczko(int k, int t, TTekstOczka& a) const
{
    if (!WArkuszu(k, t))
        return;
    if (k == kKolumnNazwy) {
        a.UstawTekst(0, Cp1250NaQString(nazwy_[static_cast<std::size_t>(t)]));
    } else if (k == kKolumnLiczebnosci) {
        const std::int32_t n = liczebnosci_[static_cast<std::size_t>(t)];
        // A count of zero or below shows as blank.
        a.UstawTekst(0, n <= 0 ? QString() : QString::number(n));
    } else {
        const short g = grupy_[Idx(k - kPierwszaKolumnaGrup, t)];
        // a group the model no longer holds shows as an empty slot
        if (!JestGrupa(m_, g))
            WpiszKropki(a, 0);
        else
            a.UstawTekst(0, Cp1250NaQString(m_.Oddzialy[g].Nazwa));
    }
}

std::string TArkuszZespolow::Kopiuj(int k, int t) const
{
    TTekstOczka a;
    Oczko(k, t, a);
    // The copy is the displayed text converted back, so an empty slot yields whatever WpiszKropki
    // wrote.
    return QStringNaCp1250(a.DajTekst(0));
}

bool TArkuszZespolow::Wklej(int k, int t, const std::string& tekst)
{
    // Only the name column accepts a paste, and here the length is not limited to
    // kMaksNazwyZespolu.
    if (k != kKolumnNazwy || !WArkuszu(k, t))
        return false;
    nazwy_[static_cast<std::size_t>(t)] = tekst;
    return true;
}

bool TArkuszZespolow::EdytujNazwe(int t, TKlawisz& klawisz, const std::vector<int>& wiersze)
{
    if (!WArkuszu(kKolumnNazwy, t))
        return false;
    // A copy of row t's name is edited, so a refused key leaves every row unchanged.
    std::string nazwa = nazwy_[static_cast<std::size_t>(t)];
    if (!TMiniEdi::EdytujTekst(nazwa, klawisz, kMaksNazwyZespolu, false))
        return false;
    // Listed rows outside the grid are skipped, and row t itself changes only if it is listed.
    for (int r : wiersze)
        if (WArkuszu(kKolumnNazwy, r))
            nazwy_[static_cast<std::size_t>(r)] = nazwa;
    return true;
}
