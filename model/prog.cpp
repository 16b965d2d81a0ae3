/*
 * Keeps the curriculum: for each subject a row of cells, one per group, each holding hours, six
 * block lengths, a room, a teacher and an allowed range of days. TOczkoProg reads and writes one
 * cell and TProgWiersz one row, while TProg answers counts over the whole model by matching cells
 * against the group, teacher and room tables. Every TProg setter applies its change to each group
 * that Razem lists as taught together with the given one. Two pieces of state are shared across
 * calls: the cursor of Start/Nastepny and the working group list of StartGrup/NastepnaGrupa.
 * StartGrup must run before NastepnaGrupa, and each teacher total restarts that list.
 */
#include "model/prog.h"

#include "model/model.h"

#include <algorithm>
#include <cstring>
#include <span>

// ---- TOczkoProg -------------------------------------------------------------

int TOczkoProg::DlugoscRekordu(int wersja)
{
    // Index fields take 2 bytes from kWersjaIndeksow16 on and 1 byte before it; versions above 80
    // add two 16-bit day fields. A version that has both gives 1 hour byte + 6 block bytes + 4 + 4
    // = 15 bytes.
    const int indeks = wersja >= kWersjaIndeksow16 ? 2 : 1;
    return 1 + 6 + 2 * indeks + (wersja > 80 ? 4 : 0);
}

void TOczkoProg::Odczytaj(TStrumienOdczytu& s, int rodzaj)
{
    // Only kinds 1 and 2 come from a file; any other kind leaves the cell as it was built.
    if (rodzaj != 1 && rodzaj != 2)
        return;
    Godziny = s.CzytajBajt();
    s.Czytaj(Bloki.data(), Bloki.size());
    Sala = OdczytajIndeks(s, true);
    Nauczyciel = OdczytajIndeks(s, true);
    if (s.Wersja() > 80) {
        PierwszyDzien = s.CzytajInt16();
        KoniecDnia = s.CzytajInt16();
    }
    // A cell without hours has no teacher, which is the same rule UstawGodziny keeps when hours
    // drop to zero.
    if (Godziny == 0)
        Nauczyciel = kBrakIndeksu;
}

// Writing always uses the full layout that Wstaw produces, whatever version was read.
void TOczkoProg::Zapisz(TStrumienZapisu& s) const { Wstaw(s.Dopisz(kDlugosc)); }

char* TOczkoProg::Wstaw(char* p) const
{
    // Layout: 1 hour byte, 6 block bytes, then room, teacher, first day and end day as
    // little-endian 16-bit fields, 15 bytes in all.
    static_assert(sizeof(Bloki) == 6);
    *p++ = static_cast<char>(Godziny);
    std::memcpy(p, Bloki.data(), Bloki.size());
    p += Bloki.size();
    // A negative index is stored as its 16-bit two's complement.
    p = WstawLE16(p, static_cast<std::uint16_t>(Sala));
    p = WstawLE16(p, static_cast<std::uint16_t>(Nauczyciel));
    p = WstawLE16(p, static_cast<std::uint16_t>(PierwszyDzien));
    return WstawLE16(p, static_cast<std::uint16_t>(KoniecDnia));
}

// ---- TProgWiersz ------------------------------------------------------------

const TOczkoProg& TProgWiersz::Oczko(int g) const
{
    // A group outside the row reads as a default cell instead of failing; the object is static so
    // the returned reference stays valid.
    static const TOczkoProg kPuste;
    if (!IndeksWZakresie(g, Ile()))
        return kPuste;
    return Oczka[static_cast<std::size_t>(g)];
}

TOczkoProg& TProgWiersz::OczkoDoZmiany(int g)
{
    // Writing past the end grows the row with default cells up to and including g.
    if (g >= Ile())
        Oczka.UstawRozmiar(static_cast<std::size_t>(g) + 1);
    return Oczka[static_cast<std::size_t>(g)];
}

bool TProgWiersz::WstawKolumne(int pozycja)
{
    // Reports success in every case.
    Oczka.Wstaw(pozycja, TOczkoProg{});
    return true;
}

bool TProgWiersz::UsunKolumne(int g)
{
    if (!IndeksWZakresie(g, Ile()))
        return false;
    // The last cell is cleared rather than removed, so a row never becomes empty; false tells the
    // caller that no column went away.
    if (Ile() < 2) {
        Oczka[static_cast<std::size_t>(g)] = TOczkoProg{};
        return false;
    }
    Oczka.UsunPozycje(g);
    return true;
}

void TProgWiersz::Przeksztalc(bool godziny, bool bloki, bool salaINauczyciel)
{
    // Each flag resets one part of every cell: hours to 0, all blocks to 1 (no block), room and
    // teacher to none.
    for (auto& o : Oczka) {
        if (godziny)
            o.Godziny = 0;
        if (bloki)
            o.Bloki.fill(1);
        if (salaINauczyciel)
            o.Sala = o.Nauczyciel = kBrakIndeksu;
    }
}

namespace {
// Maps a kind to the index field it names; any other kind gives null, and callers then skip the
// cell.
short* PoleIndeksu(TOczkoProg& o, int rodzaj)
{
    if (rodzaj == kIndeksNauczyciela)
        return &o.Nauczyciel;
    if (rodzaj == kIndeksSali)
        return &o.Sala;
    return nullptr;
}
}  // namespace

// After an entry is inserted at p into a list of ileDotad entries, stored indexes from p upward
// move up by one. With p=2 and ileDotad=5, 2,3,4 become 3,4,5 while 0 and 1 stay.
void TProgWiersz::PrzesunIndeksy(int rodzaj, int p, int ileDotad)
{
    if (p >= ileDotad)
        return;  // appended at the end: no stored index moves
    for (auto& o : Oczka)
        if (short* v = PoleIndeksu(o, rodzaj); v && *v >= p && *v < ileDotad)
            ++*v;
}

// After entry d is deleted, references to d become none and the higher ones shift down: with d=2,
// 3 becomes 2 and 4 becomes 3.
void TProgWiersz::UsunIndeks(int rodzaj, int d, int ileDotad)
{
    for (auto& o : Oczka) {
        short* v = PoleIndeksu(o, rodzaj);
        if (!v)
            continue;
        if (*v == d)
            *v = kBrakIndeksu;
        else if (*v > d && *v < ileDotad)
            --*v;
    }
}

void TProgWiersz::Odczytaj(TStrumienOdczytu& s, int rodzaj)
{
    const bool zPliku = rodzaj == 1 || rodzaj == 2;
    // The count is bounded by the group capacity; a record length is passed only when cells come
    // from a file (kinds 1 and 2).
    const int n = s.CzytajLicznik(Pojemnosc::kOddzialow,
                                  zPliku ? static_cast<std::size_t>(TOczkoProg::DlugoscRekordu(s.Wersja())) : 0);
    // Cells are read into a new vector and moved in at the end, so the row is replaced only once
    // every cell has been read.
    TWektor<TOczkoProg> nowe(static_cast<std::size_t>(n), TOczkoProg{});
    for (auto& o : nowe)
        o.Odczytaj(s, rodzaj);
    Oczka = std::move(nowe);
}

void TProgWiersz::Zapisz(TStrumienZapisu& s) const
{
    // the whole row at once: a curriculum of the capacities is 400 thousand cells
    char* p = s.Dopisz(4 + Oczka.size() * TOczkoProg::kDlugosc);
    // A 4-byte little-endian count comes first, then each cell's 15 bytes, all written into the
    // one block reserved above.
    p = WstawLE32(p, static_cast<std::uint32_t>(Oczka.size()));
    for (const auto& o : Oczka)
        p = o.Wstaw(p);
}

// ---- TProg ------------------------------------------------------------------

namespace {

// The cell of group g and subject p; an empty one for a subject that does not
// exist or a group beyond the row.
const TOczkoProg& Komorka(const TModel& m, int g, int p)
{
    static const TOczkoProg kPuste;
    // A missing subject and a group beyond the row both give the static default cell.
    if (!JestPrzedmiot(m, p))
        return kPuste;
    return m.Przedmioty[p].Program.Oczko(g);
}

// The slots a count looks at: the shown range, or the whole week.
void Zakres(const TModel& m, bool widoczne, int& od, int& doMomentu)
{
    if (widoczne) {
        od = m.Dni.PierwszyWidocznyMoment;
        // The last visible slot is inclusive, hence the +1; a negative start is raised to 0.
        doMomentu = m.Dni.OstatniWidocznyMoment + 1;
    } else {
        od = 0;
        doMomentu = m.Dni.IleMomentow;
    }
    if (od < 0)
        od = 0;
}

int Wystapienia(std::span<const short> w, int v)
{
    int n = 0;
    for (short e : w)
        if (e == v)
            ++n;
    return n;
}

}  // namespace

void TProg::Razem(const TModel& m, int g, int p, TInt16Wektor& lista) const
{
    // Without a valid subject, a group is taught together only with itself.
    if (JestPrzedmiot(m, p))
        m.Przedmioty[p].Zespoly.GrupyRazem(static_cast<short>(g), lista);
    else
        lista = {static_cast<short>(g)};
}

int TProg::Godziny(const TModel& m, int g, int p) const { return Komorka(m, g, p).Godziny; }
int TProg::Sala(const TModel& m, int g, int p) const { return Komorka(m, g, p).Sala; }
int TProg::Nauczyciel(const TModel& m, int g, int p) const { return Komorka(m, g, p).Nauczyciel; }

int TProg::Blok(const TModel& m, int g, int p, int pozycja) const
{
    // Positions outside 0..5 read as 1, a one-hour lesson with no block.
    if (!IndeksWZakresie(pozycja, 6))
        return 1;
    return Komorka(m, g, p).Bloki[static_cast<std::size_t>(pozycja)];
}

bool TProg::DajTermin(const TModel& m, int g, int p, int& pierwszyDzien, int& koniecDnia) const
{
    const TOczkoProg& o = Komorka(m, g, p);
    pierwszyDzien = o.PierwszyDzien;
    koniecDnia = o.KoniecDnia;
    // True when a day range is set: a first day after 0, or an end day inside the week. With 5
    // days, (0,5) gives false, (0,3) true and (2,0) true; -1 from UstawTermin counts as unset.
    return pierwszyDzien > 0 || (koniecDnia > 0 && koniecDnia < m.Dni.IleDni());
}

int TProg::IleBlokow(const TModel& m, int g, int p) const
{
    int n = 0;
    // A length of 1 means no block, so only longer entries are counted.
    for (auto b : Komorka(m, g, p).Bloki)
        if (b > 1)
            ++n;
    return n;
}

int TProg::SumaBlokow(const TModel& m, int g, int p, int pominPozycje) const
{
    const TOczkoProg& o = Komorka(m, g, p);
    int suma = 0;
    // Sums the real blocks, leaving one position out so UstawBlok can measure what the other
    // blocks take. Blocks {2,3,1,1,1,1} with position 1 skipped give 2.
    for (int i = 0; i < 6; ++i)
        if (i != pominPozycje && o.Bloki[static_cast<std::size_t>(i)] > 1)
            suma += o.Bloki[static_cast<std::size_t>(i)];
    return suma;
}

bool TProg::IleRazem(const TModel& m, int g, int p) const
{
    TInt16Wektor lista;
    Razem(m, g, p, lista);
    // Despite the int-like name, this is true when the group shares the lesson with at least one
    // other group.
    return lista.size() >= 2;
}

int TProg::Ulozone(const TModel& m, int g, int p, bool widoczne) const
{
    if (!JestGrupa(m, g))
        return 0;
    int od = 0, doMomentu = 0;
    Zakres(m, widoczne, od, doMomentu);
    const TDysp& d = m.Oddzialy[g].Przedmioty;
    int n = 0;
    // Counts entries equal to subject p in the group's subject table, slot by slot over the range;
    // a slot holding p twice counts twice.
    for (int s = od; s < doMomentu; ++s)
        n += Wystapienia(d.Wpisy(s), p);
    return n;
}

int TProg::IleWDniu(const TModel& m, int g, int p, int dzien) const
{
    if (!JestGrupa(m, g) || !JestDzien(m, dzien))
        return 0;
    // A day runs from its first slot for IleGodzinDnia slots.
    const int pierwszy = m.Dni.PierwszyMomentDnia[static_cast<std::size_t>(dzien)];
    const int koniec = pierwszy + m.Dni.IleGodzinDnia(dzien);
    const TDysp& d = m.Oddzialy[g].Przedmioty;
    int n = 0;
    for (int s = pierwszy; s < koniec; ++s)
        n += Wystapienia(d.Wpisy(s), p);
    return n;
}

int TProg::GodzinyGrupy(const TModel& m, int g) const
{
    int suma = 0;
    // Groups beyond a subject's row add 0 through the default cell.
    for (const auto& p : m.Przedmioty.Lista)
        suma += p.Program.Oczko(g).Godziny;
    return suma;
}

int TProg::ZajeteGrupy(const TModel& m, int g, bool widoczne) const
{
    if (!JestGrupa(m, g))
        return 0;
    int od = 0, doMomentu = 0;
    Zakres(m, widoczne, od, doMomentu);
    const TDysp& d = m.Oddzialy[g].Przedmioty;
    int n = 0;
    // Counts every entry in each slot, whatever the subject.
    for (int s = od; s < doMomentu; ++s)
        n += d.IleWpisow(s);
    return n;
}

int TProg::SumaGodzin(const TModel& m) const
{
    int suma = 0;
    for (int g = 0; g < m.Oddzialy.Ile(); ++g)
        suma += GodzinyGrupy(m, g);
    return suma;
}

int TProg::SumaZajetych(const TModel& m, bool widoczne) const
{
    int suma = 0;
    for (int g = 0; g < m.Oddzialy.Ile(); ++g)
        suma += ZajeteGrupy(m, g, widoczne);
    return suma;
}

int TProg::NauczycielOczka(const TModel& m, int g, int moment) const
{
    if (!JestGrupa(m, g))
        return kBrakIndeksu;
    const auto w = m.Oddzialy[g].Przedmioty.Wpisy(moment);
    // Only the first subject entry of the slot decides the teacher.
    if (w.empty() || !JestPrzedmiot(m, w[0]))
        return kBrakIndeksu;
    return Nauczyciel(m, g, w[0]);
}

// ---- teacher totals --------------------------------------------------------

bool TProg::UczyPrzedmiotu(const TModel& m, int n, int p) const
{
    const int grup = m.Oddzialy.Ile();
    // Stored cells are checked first; groups beyond a short row read as default cells. With 10
    // groups and a row of 7, n matches when it equals the default cell's teacher.
    const int ile = JestPrzedmiot(m, p) ? std::min(grup, m.Przedmioty[p].Program.Ile()) : 0;
    for (int g = 0; g < ile; ++g)
        if (m.Przedmioty[p].Program.Oczka[static_cast<std::size_t>(g)].Nauczyciel == n)
            return true;
    return ile < grup && TOczkoProg{}.Nauczyciel == n;
}

int TProg::GodzinyNauczycielaWPrzedmiocie(const TModel& m, int n, int p, bool zespolowo)
{
    int suma = 0;
    // the walk only visits groups of the model: none of them teaches here
    if (!UczyPrzedmiotu(m, n, p))
        return 0;
    // In team mode each team is visited once, through its representative, so a lesson shared by
    // the team adds its hours once and not once per member.
    StartGrup(m, p, zespolowo);
    for (int g = 0; NastepnaGrupa(g);) {
        const TOczkoProg& o = Komorka(m, g, p);
        if (o.Nauczyciel == n)
            suma += o.Godziny;
    }
    return suma;
}

int TProg::UlozoneNauczycielaWPrzedmiocie(const TModel& m, int n, int p, bool zespolowo, bool widoczne)
{
    int suma = 0;
    if (!UczyPrzedmiotu(m, n, p))
        return 0;
    StartGrup(m, p, zespolowo);
    for (int g = 0; NastepnaGrupa(g);)
        if (Komorka(m, g, p).Nauczyciel == n)
            suma += Ulozone(m, g, p, widoczne);
    return suma;
}

int TProg::GodzinyNauczyciela(const TModel& m, int n, bool zespolowo)
{
    int suma = 0;
    for (int p = 0; p < m.Przedmioty.Ile(); ++p)
        suma += GodzinyNauczycielaWPrzedmiocie(m, n, p, zespolowo);
    return suma;
}

int TProg::UlozoneNauczyciela(const TModel& m, int n, bool zespolowo, bool widoczne)
{
    int suma = 0;
    for (int p = 0; p < m.Przedmioty.Ile(); ++p)
        suma += UlozoneNauczycielaWPrzedmiocie(m, n, p, zespolowo, widoczne);
    return suma;
}

int TProg::UlozoneNauczycielaWPrzedmiocie(const TModel& m, int n, int p, bool zespolowo, const TUlozone& ulozone)
{
    int suma = 0;
    if (!UczyPrzedmiotu(m, n, p))
        return 0;
    StartGrup(m, p, zespolowo);
    for (int g = 0; NastepnaGrupa(g);)
        if (Komorka(m, g, p).Nauczyciel == n)
            suma += ulozone.Ile(g, p);
    return suma;
}

int TProg::UlozoneNauczyciela(const TModel& m, int n, bool zespolowo, const TUlozone& ulozone)
{
    int suma = 0;
    for (int p = 0; p < m.Przedmioty.Ile(); ++p)
        suma += UlozoneNauczycielaWPrzedmiocie(m, n, p, zespolowo, ulozone);
    return suma;
}

int TProg::WszystkieGodzinyNauczyciela(const TModel& m, int n) { return GodzinyNauczyciela(m, n, false); }

// Builds a group-by-subject table in row-major order: with 3 subjects, group 2 and subject 1 sit
// at index 7.
TUlozone TProg::PoliczUlozone(const TModel& m, bool widoczne)
{
    TUlozone u;
    u.grup_ = m.Oddzialy.Ile();
    u.przedmiotow_ = m.Przedmioty.Ile();
    u.liczby_.assign(static_cast<std::size_t>(u.grup_) * static_cast<std::size_t>(u.przedmiotow_), 0);
    int od = 0, doMomentu = 0;
    Zakres(m, widoczne, od, doMomentu);
    for (int g = 0; g < u.grup_; ++g) {
        const TDysp& d = m.Oddzialy[g].Przedmioty;
        int* wiersz = u.liczby_.data() + static_cast<std::size_t>(g) * static_cast<std::size_t>(u.przedmiotow_);
        // The end is cut to the table's length, and entries that name no subject are skipped.
        const int koniec = std::min(doMomentu, d.Ile());
        for (int s = od; s < koniec; ++s)
            for (short e : d.Wpisy(s))
                if (IndeksWZakresie(e, u.przedmiotow_))
                    ++wiersz[e];
    }
    return u;
}

std::vector<int> TProg::GodzinyNauczycieli(const TModel& m, bool zespolowo)
{
    // One pass over all subjects fills every teacher's total; cells whose teacher names nobody are
    // left out.
    std::vector<int> suma(static_cast<std::size_t>(m.Nauczyciele.Ile()), 0);
    for (int p = 0; p < m.Przedmioty.Ile(); ++p) {
        StartGrup(m, p, zespolowo);
        for (int g = 0; NastepnaGrupa(g);) {
            const TOczkoProg& o = Komorka(m, g, p);
            if (JestNauczyciel(m, o.Nauczyciel))
                suma[static_cast<std::size_t>(o.Nauczyciel)] += o.Godziny;
        }
    }
    return suma;
}

std::vector<int> TProg::UlozoneNauczycieli(const TModel& m, bool zespolowo, const TUlozone& ulozone)
{
    std::vector<int> suma(static_cast<std::size_t>(m.Nauczyciele.Ile()), 0);
    for (int p = 0; p < m.Przedmioty.Ile(); ++p) {
        StartGrup(m, p, zespolowo);
        for (int g = 0; NastepnaGrupa(g);) {
            const int n = Komorka(m, g, p).Nauczyciel;
            if (JestNauczyciel(m, n))
                suma[static_cast<std::size_t>(n)] += ulozone.Ile(g, p);
        }
    }
    return suma;
}

// ---- teams ------------------------------------------------------------------

bool TProg::ZgodnyZespol(const TModel& m, int p, int zespol, int tryb) const
{
    // A missing subject, a bad team index or a team of at most one member counts as consistent.
    // Mode 0 compares hours, 1 blocks and 2 the teacher against the first member's cell; mode 3
    // needs hours in every member; any other mode accepts.
    if (!JestPrzedmiot(m, p))
        return true;
    const TGrupaZesp& zespoly = m.Przedmioty[p].Zespoly;
    if (!IndeksWZakresie(zespol, zespoly.Ile()))
        return true;
    const TInt16Wektor& czlonkowie = zespoly[zespol].Grupy;
    if (czlonkowie.size() <= 1)
        return true;
    const TOczkoProg& wzor = Komorka(m, czlonkowie[0], p);
    for (std::size_t i = 0; i < czlonkowie.size(); ++i) {
        // The first member is the pattern, so it is checked only in mode 3, which compares
        // nothing.
        if (i == 0 && tryb != 3)
            continue;
        const TOczkoProg& o = Komorka(m, czlonkowie[i], p);
        switch (tryb) {
        case 0:
            if (o.Godziny != wzor.Godziny)
                return false;
            break;
        case 1:
            if (o.Bloki != wzor.Bloki)
                return false;
            break;
        case 2:
            if (o.Nauczyciel != wzor.Nauczyciel)
                return false;
            break;
        case 3:
            if (o.Godziny == 0)
                return false;
            break;
        default: break;
        }
    }
    return true;
}

bool TProg::ZgodneZespoly(const TModel& m, int p) const
{
    if (!JestPrzedmiot(m, p))
        return true;
    for (int z = 0; z < m.Przedmioty[p].Zespoly.Ile(); ++z)
        if (!ZgodnyZespol(m, p, z, 0))
            return false;
    return true;
}

bool TProg::SprawdzNauczyciela(const TModel& m, int nowy, int g, int p) const
{
    TInt16Wektor razem;
    Razem(m, g, p, razem);
    // For each group taught with g, every slot where its current teacher has an entry for that
    // group while the group has subject p must move to nowy. Such a move is refused when nowy
    // names nobody or already has an entry or a mark in that slot.
    for (short x : razem) {
        if (!JestGrupa(m, x))
            continue;
        const int c = Nauczyciel(m, x, p);
        if (c == nowy || !JestNauczyciel(m, c))
            continue;
        const TDysp& stary = m.Nauczyciele[c].Dysp;
        const TDysp& przedmioty = m.Oddzialy[x].Przedmioty;
        const int koniec = std::min(m.Dni.IleMomentow, stary.Ile());
        for (int s = 0; s < koniec; ++s) {
            for (short e : stary.Wpisy(s)) {
                if (e != x || !przedmioty.Zawiera(s, static_cast<short>(p)))
                    continue;
                // A teacher index that names nobody cannot take a lesson over.
                if (!JestNauczyciel(m, nowy))
                    return false;
                const TDysp& nowa = m.Nauczyciele[nowy].Dysp;
                if (nowa.IleWpisow(s) != 0 || nowa.Znacznik(s) != 0)
                    return false;
            }
        }
    }
    return true;
}

// ---- names ------------------------------------------------------------------

std::string TProg::OpisListy(const TModel& m, const TInt16Wektor& lista, int rodzaj, const std::string& separator) const
{
    // Kinds: 0 teachers, 1 groups, 2 subjects, 3 rooms, 4 raw numbers. None gives "---", an index
    // naming nothing gives " ? ", and other kinds add only separators.
    static const std::string kBrak = "---";
    static const std::string kNieznany = " ? ";
    std::string wynik;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        if (i)
            wynik += separator;
        const int v = lista[i];
        if (rodzaj == 4) {
            wynik += std::to_string(v);
            continue;
        }
        if (v == kBrakIndeksu) {
            wynik += kBrak;
            continue;
        }
        switch (rodzaj) {
        case 0:
            if (!JestNauczyciel(m, v))
                wynik += kNieznany;
            else if (lista.size() == 1)
                wynik += m.Nauczyciele[v].Opis(ImiePrzedNazwiskiem(m));
            else
                wynik += m.Nauczyciele[v].Nazwisko;
            break;
        case 1: wynik += JestGrupa(m, v) ? m.Oddzialy[v].Nazwa : kNieznany; break;
        case 2: wynik += JestPrzedmiot(m, v) ? m.Przedmioty[v].Nazwa : kNieznany; break;
        case 3: wynik += JestSala(m, v) ? m.Sale[v].Nazwa : kNieznany; break;
        default: break;
        }
    }
    return wynik;
}

std::string TProg::OpisZespolu(const TModel& m, const TInt16Wektor& lista, int p) const
{
    std::string nazwa;
    // The team is named after its first member; without a name, the group names are joined with
    // "+".
    if (!lista.empty() && JestPrzedmiot(m, p))
        nazwa = m.Przedmioty[p].Zespoly.NazwaZespolu(lista[0]);
    if (nazwa.empty())
        nazwa = OpisListy(m, lista, 1, "+");
    return nazwa;
}

// ---- walks ------------------------------------------------------------------

void TProg::Start()
{
    // Resets the cursor that Nastepny resumes from.
    GrupaSpaceru = 0;
    PrzedmiotSpaceru = 0;
}

bool TProg::Nastepny(const TModel& m, int& n, int& g, int& p)
{
    while (PrzedmiotSpaceru < m.Przedmioty.Ile()) {
        while (GrupaSpaceru < m.Oddzialy.Ile()) {
            // The cursor moves on before a cell is returned, so the next call resumes after it.
            // Cells are walked subject by subject, and only those with hours are yielded.
            const int grupa = GrupaSpaceru++;
            const TOczkoProg& o = Komorka(m, grupa, PrzedmiotSpaceru);
            if (o.Godziny > 0) {
                n = o.Nauczyciel;
                g = grupa;
                p = PrzedmiotSpaceru;
                return true;
            }
        }
        ++PrzedmiotSpaceru;
        GrupaSpaceru = 0;
    }
    return false;
}

int TProg::StartGrup(const TModel& m, int p, bool zespolowo)
{
    // The list starts as every group index. In team mode each team's members are removed and its
    // representative, the member with the most hours (the first one on ties), is appended. Groups
    // 0..4 with team {1,3} holding 2 and 4 hours give 0,2,4,3.
    auto& lista = ListaRobocza.Elementy();
    lista.resize(static_cast<std::size_t>(m.Oddzialy.Ile()));
    for (std::size_t i = 0; i < lista.size(); ++i)
        lista[i] = static_cast<short>(i);
    if (zespolowo && JestPrzedmiot(m, p)) {
        for (const TZesp& z : m.Przedmioty[p].Zespoly.Zespoly) {
            // Members that name no group take no part (a damaged file).
            int przedstawiciel = -1, godziny = 0;
            for (short g : z.Grupy) {
                if (!JestGrupa(m, g))
                    continue;
                const int h = Komorka(m, g, p).Godziny;
                if (przedstawiciel < 0 || h > godziny) {
                    przedstawiciel = g;
                    godziny = h;
                }
            }
            if (przedstawiciel < 0)
                continue;
            for (short g : z.Grupy)
                ListaRobocza.UsunWartosc(g);
            ListaRobocza.Dodaj(static_cast<short>(przedstawiciel));
        }
    }
    ListaRobocza.IniIterator();
    return ListaRobocza.Rozmiar();
}

bool TProg::NastepnaGrupa(int& g)
{
    short v = 0;
    // False once the iterator started by StartGrup has run past the end.
    if (!ListaRobocza.Iterator(v))
        return false;
    g = v;
    return true;
}

// ---- setters ----------------------------------------------------------------

void TProg::UstawGodziny(TModel& m, int g, int p, int godziny)
{
    if (!JestPrzedmiot(m, p) || !JestGrupa(m, g))
        return;
    // Hours are kept in a byte: 300 becomes 255 and -3 becomes 0.
    const auto h = static_cast<std::uint8_t>(std::clamp(godziny, 0, 255));
    TInt16Wektor razem;
    Razem(m, g, p, razem);
    for (short x : razem)
        if (JestGrupa(m, x))
            m.Przedmioty[p].Program.OczkoDoZmiany(x).Godziny = h;
    // Hours are stored before the clearing calls, so with zero hours the room and days accept only
    // none; the teacher change also takes placed lessons off the old teacher's table.
    if (h == 0) {
        UstawNauczyciela(m, g, p, kBrakIndeksu);
        UstawSale(m, g, p, kBrakIndeksu);
        UstawTermin(m, g, p, -1, -1);
    }
    // The blocks of the given group, fitted to the new hours.
    for (int i = 0; i < 6; ++i)
        UstawBlok(m, g, p, i, Blok(m, g, p, i));
}

void TProg::UstawSale(TModel& m, int g, int p, int sala)
{
    if (!JestPrzedmiot(m, p))
        return;
    TInt16Wektor razem;
    Razem(m, g, p, razem);
    for (short x : razem) {
        if (!JestGrupa(m, x))
            continue;
        TOczkoProg& o = m.Przedmioty[p].Program.OczkoDoZmiany(x);
        // A room is stored only in cells with hours, while clearing it is always allowed.
        if (o.Godziny > 0 || sala == kBrakIndeksu)
            o.Sala = static_cast<short>(sala);
    }
}

void TProg::UstawTermin(TModel& m, int g, int p, int pierwszyDzien, int koniecDnia)
{
    if (!JestPrzedmiot(m, p))
        return;
    TInt16Wektor razem;
    Razem(m, g, p, razem);
    for (short x : razem) {
        if (!JestGrupa(m, x))
            continue;
        TOczkoProg& o = m.Przedmioty[p].Program.OczkoDoZmiany(x);
        // As with rooms, a day range is set only where there are hours, but -1 (unset) is always
        // accepted.
        if (o.Godziny > 0 || pierwszyDzien == -1)
            o.PierwszyDzien = static_cast<short>(pierwszyDzien);
        if (o.Godziny > 0 || koniecDnia == -1)
            o.KoniecDnia = static_cast<short>(koniecDnia);
    }
}

void TProg::UstawNauczyciela(TModel& m, int g, int p, int nowy)
{
    if (!JestPrzedmiot(m, p))
        return;
    TInt16Wektor razem;
    Razem(m, g, p, razem);
    for (short x : razem) {
        if (!JestGrupa(m, x))
            continue;
        const int c = Nauczyciel(m, x, p);
        // Giving a teacher his own lessons moves nothing (and a walk that
        // appended to the table it walks would never end).
        if (c != nowy && JestNauczyciel(m, c)) {
            TDysp& stary = m.Nauczyciele[c].Dysp;
            const TDysp& przedmioty = m.Oddzialy[x].Przedmioty;
            // Walks the old teacher's entries for group x over the whole week; each slot where the
            // group has subject p is removed there and added to the new teacher when one exists.
            stary.StartIteracji(m.Dni, x, 0, m.Dni.IleMomentow);
            for (int s = 0, miejsce = 0; stary.Nastepna(s, miejsce);) {
                if (!przedmioty.Zawiera(s, static_cast<short>(p)))
                    continue;
                stary.UsunWpis(s, miejsce);
                if (JestNauczyciel(m, nowy))
                    m.Nauczyciele[nowy].Dysp.DodajWpis(s, x);
            }
        }
        // The index is stored even when it names no teacher, for example none.
        m.Przedmioty[p].Program.OczkoDoZmiany(x).Nauczyciel = static_cast<short>(nowy);
    }
}

void TProg::UstawBlok(TModel& m, int g, int p, int pozycja, int dlugosc)
{
    if (!JestPrzedmiot(m, p) || !IndeksWZakresie(pozycja, 6))
        return;
    TInt16Wektor razem;
    Razem(m, g, p, razem);
    // A block length is kept between 1 and 255.
    int c = std::clamp(dlugosc, 1, 255);
    // A block of one hour always fits; only a longer one is cut to the hours
    // still free, which needs the placed count (a walk over the whole week).
    for (short x : razem) {
        if (c == 1)
            break;
        if (!JestGrupa(m, x))
            continue;
        // Free hours are the hours minus the placed ones minus the other blocks. With 5 hours, 1
        // placed and 2 in other blocks, 2 remain, so a requested 4 becomes 2; fewer than 2 means
        // no block.
        int reszta = Godziny(m, x, p) - Ulozone(m, x, p, false) - SumaBlokow(m, x, p, pozycja);
        if (reszta < 2)
            reszta = 1;
        c = std::min(c, reszta);
    }
    // Every group taught together gets the same length, the smallest that fits all of them.
    for (short x : razem)
        if (JestGrupa(m, x))
            m.Przedmioty[p].Program.OczkoDoZmiany(x).Bloki[static_cast<std::size_t>(pozycja)] =
                static_cast<std::uint8_t>(c);
}

void TProg::ZerujBlok(TModel& m, int dlugosc, int g, int p)
{
    for (int i = 0; i < 6; ++i) {
        // Only the first position holding that length is reset.
        if (Blok(m, g, p, i) == dlugosc) {
            UstawBlok(m, g, p, i, 1);
            return;
        }
    }
}

// ---- plan-wide changes ------------------------------------------------------

void TProg::KasujPlan(TModel& m, bool plan, bool retusze, bool formaty)
{
    // Each flag switches on one argument position of the lists' Przeksztalc; retouches, formats
    // and plan are handled in that order.
    if (retusze) {
        m.Nauczyciele.Przeksztalc(false, false, false, true);
        m.Oddzialy.Przeksztalc(false, false, false, true, false);
        m.Sale.Przeksztalc(false, false, false, true);
    }
    if (formaty)
        m.Oddzialy.Przeksztalc(false, false, false, false, true);
    if (plan) {
        m.Nauczyciele.Przeksztalc(false, false, true, false);
        m.Oddzialy.Przeksztalc(false, false, true, false, false);
        m.Sale.Przeksztalc(false, false, true, false);
    }
    // The undo hook, when one is set, runs once at the end, even when every flag is false.
    if (KrokCofania)
        KrokCofania();
}

void TProg::UstawZnaczniki(TModel& m)
{
    // Every table of teachers, groups and rooms is stamped with the model's current entry version.
    const std::uint8_t v = m.Opcje.WersjaWpisu;
    for (auto& n : m.Nauczyciele.Lista)
        n.Dysp.UstawWersjeWszystkich(v);
    for (auto& o : m.Oddzialy.Lista) {
        o.Przedmioty.UstawWersjeWszystkich(v);
        o.Sale.UstawWersjeWszystkich(v);
    }
    for (auto& s : m.Sale.Lista)
        s.Dysp.UstawWersjeWszystkich(v);
}
