/*
 * Implements TPlan's option reads, bounds-checked table access, lookups of (group, subject) cells
 * and the cell edits. Each edit writes the group's subject and room slot tables and the teacher's
 * and room's tables, stamping each with the configured entry version. It then adjusts the derived
 * counters (gaps, placed and remaining hours, days used, day loads) in place instead of
 * rebuilding. The room index is told of every room whose occupancy at the moment changed.
 */
#include "engine/plan.h"

#include "engine/dostep.h"
#include "engine/kontrolki.h"
#include "model/dysp.h"

#include <algorithm>

namespace {

// g alone, for subjects outside the model: a view into this table.
const std::array<short, Pojemnosc::kOddzialow> kSameGrupy = [] {
    // Filled once at static initialisation: entry i holds i, so a one-element span starting at g
    // reads as the group g itself.
    std::array<short, Pojemnosc::kOddzialow> a{};
    for (int i = 0; i < Pojemnosc::kOddzialow; ++i)
        a[static_cast<std::size_t>(i)] = static_cast<short>(i);
    return a;
}();

}  // namespace

TPlan::TPlan(TModel& model) : m_(model)
{
    // The per-entity tables at full capacity, so that a rebuild refills them.
    grUlozone_.reserve(Pojemnosc::kOddzialow);
    grGodziny_.reserve(Pojemnosc::kOddzialow);
    grMaks_.reserve(Pojemnosc::kOddzialow);
    nOkienka_.reserve(Pojemnosc::kNauczycieli);
    nGodziny_.reserve(Pojemnosc::kNauczycieli);
    nUlozone_.reserve(Pojemnosc::kNauczycieli);
    nMaks_.reserve(Pojemnosc::kNauczycieli);
    saleNauczyciela_.reserve(Pojemnosc::kNauczycieli);
    saleGrupy_.reserve(Pojemnosc::kOddzialow);
    salePrzedmiotu_.reserve(Pojemnosc::kPrzedmiotow);
}

TPlan::~TPlan() = default;

bool TPlan::AutoZaznaczone() const { return Kontrolki && Kontrolki->AutoZaznaczone(); }

// ---- options -----------------------------------------------------------------

bool TPlan::NieZmieniajInnych() const { return m_.Opcje.PrzelacznikiPlanowania[0] != 0; }
// Each option is one entry of the planning switches; any non-zero value counts as on.
bool TPlan::PlanBezOkienek() const { return m_.Opcje.PrzelacznikiPlanowania[1] != 0; }
bool TPlan::SalaZPrzedmiotem() const { return m_.Opcje.PrzelacznikiPlanowania[2] != 0; }
bool TPlan::PoLacz() const { return m_.Opcje.PrzelacznikiPlanowania[TOpcje::kLaczTylkoDzielone] != 0; }
bool TPlan::NieOdbierajSal() const { return m_.Opcje.PrzelacznikiPlanowania[5] != 0; }
int TPlan::WersjaWpisu() const { return m_.Opcje.WersjaWpisu; }

// ---- table access ------------------------------------------------------------------

TDysp* TPlan::DyspPrzedmiotow(int g) { return g >= 0 && g < m_.Oddzialy.Ile() ? &m_.Oddzialy[g].Przedmioty : nullptr; }
TDysp* TPlan::DyspSal(int g) { return g >= 0 && g < m_.Oddzialy.Ile() ? &m_.Oddzialy[g].Sale : nullptr; }
TDysp* TPlan::DyspNauczyciela(int t) { return t >= 0 && t < m_.Nauczyciele.Ile() ? &m_.Nauczyciele[t].Dysp : nullptr; }
TDysp* TPlan::DyspSali(int r) { return r >= 0 && r < m_.Sale.Ile() ? &m_.Sale[r].Dysp : nullptr; }
// The const overloads reuse the non-const ones through const_cast; those only compute an address
// and write nothing.
const TDysp* TPlan::DyspPrzedmiotow(int g) const { return const_cast<TPlan*>(this)->DyspPrzedmiotow(g); }
const TDysp* TPlan::DyspSal(int g) const { return const_cast<TPlan*>(this)->DyspSal(g); }
const TDysp* TPlan::DyspNauczyciela(int t) const { return const_cast<TPlan*>(this)->DyspNauczyciela(t); }
const TDysp* TPlan::DyspSali(int r) const { return const_cast<TPlan*>(this)->DyspSali(r); }

bool TPlan::Zablokowane(int g, int moment) const
{
    if (g < 0 || g >= m_.Oddzialy.Ile() || moment < 0)
        return false;
    const auto& b = m_.Oddzialy[g].Blokady;
    // A moment past the group's block table reads as not blocked, and only the value 1 marks a
    // block.
    return static_cast<std::size_t>(moment) < b.size() && b[static_cast<std::size_t>(moment)] == 1;
}

int TPlan::DzienMomentu(int moment) const
{
    const TDni& dni = m_.Dni;
    // -1 for a moment outside the week, which callers then reject through WD.
    if (moment < 0 || moment >= dni.IleMomentow)
        return -1;
    return dni.DzienMomentu[static_cast<std::size_t>(moment)];
}

// ---- lookups -------------------------------------------------------------------

std::span<const short> TPlan::GrupyZespolu(int g, int s) const
{
    if (WGS(g, s))
        return ZespolKomorki(Idx(g, s));
    // The capacity test keeps the view inside kSameGrupy even when the model holds more groups
    // than the table.
    if (g >= 0 && g < Pojemnosc::kOddzialow && g < m_.Oddzialy.Ile())
        return {kSameGrupy.data() + g, 1};
    return {};
}

int TPlan::RozmiarZespolu(int g, int s) const
{
    if (WGS(g, s))
        return gs_[Idx(g, s)].zespRozmiar;
    // Outside the (g, s) tables the size falls back to the group's own headcount in the data
    // model.
    return g >= 0 && g < m_.Oddzialy.Ile() ? dostep::Liczebnosc(m_, g) : 0;
}

int TPlan::Ulozone(int g, int s) const { return WGS(g, s) ? gs_[Idx(g, s)].ulozone : 0; }

bool TPlan::DzienUzyty(int g, int s, int d) const { return WGS(g, s) && DzienUzytyKomorki(Idx(g, s), d); }

void TPlan::UstawDzienUzyty(int g, int s, int d, bool v)
{
    if (!WGS(g, s) || !WD(d))
        return;
    // Days 0..63 live in the cell's own word and later days in dniDalej_, with d % 64 picking the
    // bit: d = 70 is bit 6 of the cell's first extra word.
    auto& slowo = SlowoDni(Idx(g, s), d);
    const std::uint64_t bit = std::uint64_t{1} << (d % 64);
    slowo = v ? (slowo | bit) : (slowo & ~bit);
}

bool TPlan::SalaDopuszcza(int rodzaj, int r, int i) const
{
    if (!WR(r))
        return false;
    switch (rodzaj) {
    case 0: return WT(i) && saleNauczyciela_[static_cast<std::size_t>(i)].Ma(r);
    case 1: return WG(i) && saleGrupy_[static_cast<std::size_t>(i)].Ma(r);
    case 2: return WS(i) && salePrzedmiotu_[static_cast<std::size_t>(i)].Ma(r);
    default: return false;
    }
}

void TPlan::UstawSaleDopuszczone(int g, int s, int v)
{
    if (WGS(g, s))
        gs_[Idx(g, s)].saleDop = v;
}
void TPlan::UstawGrupaDzien(int g, int d, int v)
{
    if (WG(g) && WD(d))
        grDzien_[static_cast<std::size_t>(g * D_ + d)] = v;
}
void TPlan::UstawNauczycielDzien(int t, int d, int v)
{
    if (WT(t) && WD(d))
        nDzien_[static_cast<std::size_t>(t * D_ + d)] = v;
}

int TPlan::IleSal(int t, int g, int s) const
{
    if (!WT(t) || !WG(g) || !WS(s))
        return 0;
    // The three permission sets are intersected: teacher {1,2,3}, group {2,3} and subject {3,4}
    // leave room 3, so 1.
    return (saleNauczyciela_[static_cast<std::size_t>(t)] & saleGrupy_[static_cast<std::size_t>(g)] &
            salePrzedmiotu_[static_cast<std::size_t>(s)])
        .Ile();
}

int TPlan::Nauczyciel(int g, int s) const
{
    const int t = dostep::Oczko(m_, g, s).Nauczyciel;
    // Teacher indices outside the model, negative ones included, read as kBrakIndeksu.
    return t >= 0 && t < m_.Nauczyciele.Ile() ? t : kBrakIndeksu;
}

int TPlan::Partner(int s) const
{
    const int p = dostep::Partner(m_, s);
    return p >= 0 && p < m_.Przedmioty.Ile() ? p : kBrakIndeksu;
}

void TPlan::NauczycieleZespolu(int s, std::span<const short> grupy, TInt16Wektor& wynik, bool unikalne) const
{
    wynik.clear();
    for (short h : grupy) {
        const int t = Nauczyciel(h, s);
        if (t >= m_.Nauczyciele.Ile())
            continue;
        // With unikalne, a teacher shared by several groups of the team is listed once.
        if (unikalne)
            wynik.DodajUnikalny(static_cast<short>(t));
        else
            wynik.Dodaj(static_cast<short>(t));
    }
}

int TPlan::PozycjaWpisu(int moment, int g, int pozycja) const
{
    const TDysp* P = DyspPrzedmiotow(g);
    const int n = P ? P->IleWpisow(moment) : 0;
    if (pozycja == kPozycjaPoOstatnim)
        return n;
    if (pozycja == kPozycjaOstatni)
        return n > 0 ? n - 1 : 0;
    // With 3 entries: after-last gives 3, last gives 2, 1 gives 1, and 5 or -2 give 3; an empty
    // cell gives 0 for every code.
    return pozycja >= 0 && pozycja < n ? pozycja : n;
}

void TPlan::DajWpis(int moment, int g, int pozycja, int& przedmiot, int& sala) const
{
    przedmiot = kBrakIndeksu;
    sala = kBrakIndeksu;
    if (pozycja == kPozycjaPoOstatnim)
        return;
    const TDysp* P = DyspPrzedmiotow(g);
    if (!P)
        return;
    const int i = PozycjaWpisu(moment, g, pozycja);
    // An index equal to the count names no entry, so both outputs stay kBrakIndeksu.
    if (i < P->IleWpisow(moment)) {
        przedmiot = P->Wpis(moment, i);
        // DyspSal has the same bounds as DyspPrzedmiotow, so it is not null here.
        sala = DyspSal(g)->Wpis(moment, i);
    }
}

// ---- cell edits ----------------------------------------------------------------

void TPlan::PrzeliczDzienGrupy(int g, int moment)
{
    const int d = DzienMomentu(moment);
    if (!WG(g) || !WD(d))
        return;
    int wpisy = 0;
    // The day's value is recomputed from the slot table instead of adjusted, so it holds after any
    // edit; the count returned through wpisy is not used.
    grDzien_[static_cast<std::size_t>(g * D_ + d)] = m_.Oddzialy[g].Przedmioty.ZajeteWDniu(m_.Dni, moment, wpisy);
}

void TPlan::PrzeliczDzienNauczyciela(int t, int moment)
{
    const int d = DzienMomentu(moment);
    if (!WT(t) || !WD(d))
        return;
    int wpisy = 0;
    nDzien_[static_cast<std::size_t>(t * D_ + d)] = m_.Nauczyciele[t].Dysp.ZajeteWDniu(m_.Dni, moment, wpisy);
}

void TPlan::WstawWpis(int moment, int t, int g, int s, int r, int i)
{
    TDysp* P = DyspPrzedmiotow(g);
    // A moment outside the week or past the group's table changes nothing, and neither does a full
    // cell.
    if (!P || DzienMomentu(moment) < 0 || moment >= P->Ile())
        return;
    const int n = P->IleWpisow(moment);
    if (n >= kMaksWpisowOczka)
        return;
    const auto v = static_cast<std::uint8_t>(WersjaWpisu());
    // Both tables take the entry at the same index clamped to their end, so entry i of the
    // subjects pairs with entry i of the rooms.
    P->WstawWpis(moment, std::min(i, n), static_cast<short>(s));
    P->UstawWersje(moment, v);
    TDysp* Sr = DyspSal(g);
    Sr->WstawWpis(moment, std::min(i, Sr->IleWpisow(moment)), static_cast<short>(r));
    Sr->UstawWersje(moment, v);
    if (TDysp* Dt = DyspNauczyciela(t)) {
        // Gaps of the moment's day are counted before and after the insert and only the difference
        // is added, so the teacher's total needs no full recount.
        const int g0 = Dt->OkienkaDnia(m_.Dni, moment, 0);
        Dt->DodajWpis(moment, static_cast<short>(g));
        Dt->UstawWersje(moment, v);
        // The model may have the teacher while the tables sized at the last rebuild do not; then
        // only the slot tables change.
        if (WT(t)) {
            nOkienka_[static_cast<std::size_t>(t)] += Dt->OkienkaDnia(m_.Dni, moment, 0) - g0;
            ++nUlozone_[static_cast<std::size_t>(t)];
        }
        PrzeliczDzienNauczyciela(t, moment);
    }
    if (TDysp* Ds = DyspSali(r)) {
        Ds->DodajWpis(moment, static_cast<short>(g));
        Ds->UstawWersje(moment, v);
        indeksSal_.PoZmianie(r, moment, true);
    }
    // The remaining hours drop by one on every insert, whether or not the teacher or the room
    // exists.
    --pozostale_;
    if (WG(g))
        ++grUlozone_[static_cast<std::size_t>(g)];
    if (WGS(g, s)) {
        ++gs_[Idx(g, s)].ulozone;
        UstawDzienUzyty(g, s, DzienMomentu(moment), true);
    }
    PrzeliczDzienGrupy(g, moment);
}

void TPlan::UsunWpis(int moment, int t, int g, int s, int r, int i)
{
    TDysp* P = DyspPrzedmiotow(g);
    if (!P || DzienMomentu(moment) < 0)
        return;
    const int n = P->IleWpisow(moment);
    if (n == 0)
        return;  // nothing there to remove: nothing changes
    const auto v = static_cast<std::uint8_t>(WersjaWpisu());
    // Out-of-range positions are clamped, e.g. i = 7 in a cell of 3 removes entry 2; the counters
    // below follow that removed subject u, not s.
    const int j = std::clamp(i, 0, n - 1);
    const int u = P->Wpis(moment, j);  // the subject actually removed
    P->UsunWpis(moment, j);
    P->UstawWersje(moment, v);
    TDysp* Sr = DyspSal(g);
    // The room table is clamped on its own count, so a shorter room table still loses its matching
    // entry.
    if (const int n2 = Sr->IleWpisow(moment); n2 > 0)
        Sr->UsunWpis(moment, std::clamp(i, 0, n2 - 1));
    Sr->UstawWersje(moment, v);
    if (TDysp* Dt = DyspNauczyciela(t)) {
        const int g0 = Dt->OkienkaDnia(m_.Dni, moment, 0);
        // The teacher's placed count drops only when UsunWartosc returns 0.
        const bool usuniety = Dt->UsunWartosc(moment, static_cast<short>(g)) == 0;
        Dt->UstawWersje(moment, v);
        if (WT(t)) {
            nOkienka_[static_cast<std::size_t>(t)] += Dt->OkienkaDnia(m_.Dni, moment, 0) - g0;
            if (usuniety)
                --nUlozone_[static_cast<std::size_t>(t)];
        }
        PrzeliczDzienNauczyciela(t, moment);
    }
    if (TDysp* Ds = DyspSali(r)) {
        Ds->UsunWartosc(moment, static_cast<short>(g));
        Ds->UstawWersje(moment, v);
        // The room stays marked occupied while another group still holds it at this moment.
        indeksSal_.PoZmianie(r, moment, Ds->Zajety(moment));
    }
    ++pozostale_;
    if (WG(g))
        --grUlozone_[static_cast<std::size_t>(g)];
    if (WGS(g, u)) {
        --gs_[Idx(g, u)].ulozone;
        // The day bit follows what is left of the subject in that day.
        int od = 0, koniec = 0;
        m_.Dni.ZakresDnia(moment, od, koniec);
        bool jest = false;
        // Scans the day's moments from od up to koniec after the removal, stopping at the first
        // that still holds u.
        for (int x = od; x < koniec && !jest; ++x)
            jest = P->Zawiera(x, static_cast<short>(u));
        UstawDzienUzyty(g, u, DzienMomentu(moment), jest);
    }
    PrzeliczDzienGrupy(g, moment);
    (void)s;
}

void TPlan::UstawSaleWpisu(int moment, int g, int r, int i)
{
    TDysp* Sr = DyspSal(g);
    if (!Sr || i < 0 || i >= Sr->IleWpisow(moment))
        return;
    const auto v = static_cast<std::uint8_t>(WersjaWpisu());
    // A room outside the model gives the entry kBrakIndeksu and touches no room table.
    if (TDysp* Ds = DyspSali(r)) {
        Ds->DodajWpis(moment, static_cast<short>(g));
        Ds->UstawWersje(moment, v);
        indeksSal_.PoZmianie(r, moment, true);
        Sr->UstawWpis(moment, i, static_cast<short>(r));
    } else {
        Sr->UstawWpis(moment, i, kBrakIndeksu);
    }
    Sr->UstawWersje(moment, v);
}

void TPlan::UsunSaleWpisu(int moment, int g, int r, int i)
{
    TDysp* Sr = DyspSal(g);
    if (!Sr)
        return;
    const int n = Sr->IleWpisow(moment);
    if (n == 0)
        return;
    const auto v = static_cast<std::uint8_t>(WersjaWpisu());
    // The index is clamped as in UsunWpis, and room r loses the group as given, whatever room the
    // entry held.
    Sr->UstawWpis(moment, std::clamp(i, 0, n - 1), kBrakIndeksu);
    Sr->UstawWersje(moment, v);
    if (TDysp* Ds = DyspSali(r)) {
        Ds->UsunWartosc(moment, static_cast<short>(g));
        Ds->UstawWersje(moment, v);
        indeksSal_.PoZmianie(r, moment, Ds->Zajety(moment));
    }
}

void TPlan::ZamienSaleWpisu(int moment, int g, int nowa, int stara, int i)
{
    TDysp* Sr = DyspSal(g);
    if (!Sr || i < 0 || i >= Sr->IleWpisow(moment))
        return;
    const auto v = static_cast<std::uint8_t>(WersjaWpisu());
    TDysp* Dq = DyspSali(stara);
    // The entry goes from room nowa back to stara: nowa's table drops the group and stara's gains
    // it. A stara outside the model leaves the entry without a room.
    Sr->UstawWpis(moment, i, Dq ? static_cast<short>(stara) : kBrakIndeksu);
    Sr->UstawWersje(moment, v);
    if (TDysp* Dr = DyspSali(nowa)) {
        Dr->UsunWartosc(moment, static_cast<short>(g));
        Dr->UstawWersje(moment, v);
        indeksSal_.PoZmianie(nowa, moment, Dr->Zajety(moment));
    }
    if (Dq) {
        Dq->DodajWpis(moment, static_cast<short>(g));
        Dq->UstawWersje(moment, v);
        indeksSal_.PoZmianie(stara, moment, true);
    }
}
