/*
 * Implements the subjects, their teams and the subject list: team lookups, renumbering of team
 * members when groups come and go, and the subjects section of a plan file. Each reader fills a
 * fresh object and assigns it only after the whole record was read, so a throw from the stream
 * leaves the old value in place. Adding or deleting a subject first renumbers every subject
 * reference in the model through PrzenumerujPoWstawieniu or PrzenumerujPoUsunieciu, while the list
 * still has its old count, and only then changes the list itself.
 */
#include "model/przedmioty.h"

#include "model/blad.h"
#include "model/model.h"
#include "model/oddzialy.h"
#include "model/przenumerowanie.h"

#include <algorithm>
#include <climits>

// ---- TZesp -------------------------------------------------------------------

int TZesp::LiczbaStudentow(const TOddzialy& oddzialy) const
{
    // Sizes from a file are any 32-bit values: the sum saturates.
    long long suma = 0;
    // One member outside the groups or with size 0 makes the whole result 0: sizes 30 and 25 give
    // 55, sizes 30 and 0 give 0. The sum is kept in 64 bits, so two sizes of INT_MAX clamp to
    // INT_MAX instead of wrapping.
    for (short g : Grupy) {
        if (!IndeksWZakresie(g, oddzialy.Ile()))
            return 0;
        const int n = oddzialy[g].Liczebnosc;
        if (n == 0)
            return 0;
        suma += n;
    }
    return static_cast<int>(std::clamp<long long>(suma, INT_MIN, INT_MAX));
}

void TZesp::Odczytaj(TStrumienOdczytu& s, int rodzaj)
{
    if (rodzaj != 1 && rodzaj != 2)
        return;
    // Read into t so that a throw halfway through leaves this team unchanged.
    TZesp t;
    OdczytajIndeksy(s, t.Grupy, true, kMaksCzlonkow);
    // Files before version 91 hold no team name, so it stays empty.
    if (s.Wersja() >= 91)
        CzytajNapis(s, t.Nazwa);
    *this = std::move(t);
}

void TZesp::Zapisz(TStrumienZapisu& s) const
{
    ZapiszIndeksy(s, Grupy);
    ZapiszNapis(s, Nazwa);
}

// ---- TGrupaZesp ----------------------------------------------------------------

void TGrupaZesp::DodajDoOstatniego(short g)
{
    if (!Zespoly.empty())
        Zespoly.back().Grupy.Dodaj(g);
}

void TGrupaZesp::UstawNazweOstatniego(const std::string& nazwa)
{
    if (!Zespoly.empty())
        Zespoly.back().Nazwa = nazwa;
}

void TGrupaZesp::UsunOstatniJesliPusty()
{
    // A team of one group is dropped as well as an empty one, the same rule Normalizuj applies.
    if (!Zespoly.empty() && Zespoly.back().Grupy.size() <= 1)
        Zespoly.pop_back();
}

int TGrupaZesp::ZespolGrupy(short g) const
{
    for (std::size_t i = 0; i < Zespoly.size(); ++i)
        if (Zespoly[i].Grupy.Zawiera(g))
            return static_cast<int>(i);
    return -1;
}

void TGrupaZesp::GrupyRazem(short g, TInt16Wektor& lista) const
{
    lista.clear();
    // g always comes first, also when it belongs to no team; then the list holds g alone.
    lista.Dodaj(g);
    const int z = ZespolGrupy(g);
    if (z < 0)
        return;
    for (short c : Zespoly[static_cast<std::size_t>(z)].Grupy)
        if (c != g)
            lista.Dodaj(c);
}

std::string TGrupaZesp::NazwaZespolu(short g) const
{
    const int z = ZespolGrupy(g);
    return z < 0 ? std::string() : Zespoly[static_cast<std::size_t>(z)].Nazwa;
}

// Only members below ileGrup move. Inserting at 2 with 5 groups turns member 2 into 3 and 4 into
// 5, while member 1 stays.
void TGrupaZesp::PrzesunGrupy(int p, int ileGrup)
{
    for (auto& z : Zespoly)
        for (short& g : z.Grupy)
            if (p <= g && g < ileGrup)
                ++g;
}

void TGrupaZesp::UsunGrupe(int d, int ileGrup)
{
    for (auto& z : Zespoly) {
        auto& el = z.Grupy.Elementy();
        // The walk runs backwards so that an erase only shifts elements already visited. Deleting
        // group 2 of 5 turns the team {1, 2, 4} into {1, 3}.
        for (std::size_t i = el.size(); i-- > 0;) {
            if (el[i] == d)
                el.erase(el.begin() + static_cast<std::ptrdiff_t>(i));
            else if (d < el[i] && el[i] < ileGrup)
                --el[i];
        }
    }
}

void TGrupaZesp::Normalizuj()
{
    std::erase_if(Zespoly, [](const TZesp& z) { return z.Grupy.size() <= 1; });
}

void TGrupaZesp::Odczytaj(TStrumienOdczytu& s, int rodzaj)
{
    if (rodzaj != 1 && rodzaj != 2)
        return;
    // The second argument is the smallest stored size of one team: a 4-byte member count, plus one
    // byte for the name from version 91.
    const int n = s.CzytajLicznik(kMaksZespolow, 4 + (s.Wersja() >= 91 ? 1 : 0));
    std::vector<TZesp> nowe(static_cast<std::size_t>(n));
    for (auto& z : nowe)
        z.Odczytaj(s, rodzaj);
    // All teams were read, so the old teams are replaced at once.
    Zespoly = std::move(nowe);
}

void TGrupaZesp::Zapisz(TStrumienZapisu& s) const
{
    s.PiszInt32(static_cast<std::int32_t>(Zespoly.size()));
    for (const auto& z : Zespoly)
        z.Zapisz(s);
}

// ---- TPrzedm ---------------------------------------------------------------------

void TPrzedm::Odczytaj(TStrumienOdczytu& s, int rodzaj)
{
    if (rodzaj != 1 && rodzaj != 2)
        return;
    TPrzedm t;
    CzytajNapis(s, t.Nazwa);
    t.Partner = OdczytajIndeks(s, true);
    t.Program.Odczytaj(s, rodzaj);
    t.Zespoly.Odczytaj(s, rodzaj);
    t.Kolor = s.CzytajUInt32();
    *this = std::move(t);
}

void TPrzedm::Zapisz(TStrumienZapisu& s) const
{
    ZapiszNapis(s, Nazwa);
    ZapiszIndeks(s, Partner);
    Program.Zapisz(s);
    Zespoly.Zapisz(s);
    s.PiszUInt32(Kolor);
}

// ---- TPrzedmioty ---------------------------------------------------------------------

void TPrzedmioty::WstawKolumne(int grupa)
{
    for (auto& p : Lista)
        p.Program.WstawKolumne(grupa);
}

void TPrzedmioty::UsunKolumne(int grupa)
{
    for (auto& p : Lista)
        p.Program.UsunKolumne(grupa);
}

int TPrzedmioty::GrupaZPrzedmiotem(const TOddzialy& oddzialy, int przedmiot, int moment) const
{
    // Groups are tried in index order, so the lowest-numbered group wins.
    for (int g = 0; g < oddzialy.Ile(); ++g)
        if (oddzialy[g].Przedmioty.Zawiera(moment, static_cast<short>(przedmiot)))
            return g;
    return kBrakIndeksu;
}

void TPrzedmioty::SprawdzUzycie(const TOddzialy& oddzialy, int d) const
{
    for (int g = 0; g < oddzialy.Ile(); ++g) {
        const TDysp& t = oddzialy[g].Przedmioty;
        for (int m = 0; m < t.Ile(); ++m)
            if (t.Zawiera(m, static_cast<short>(d)))
                ZglosBlad(25);
    }
}

void TPrzedmioty::Dodaj(TModel& m, int p)
{
    if (Ile() >= Pojemnosc::kPrzedmiotow)
        ZglosBlad(23);
    // A position below 0 or past the end appends: p = -1 with 7 subjects inserts at 7.
    if (p < 0 || p > Ile())
        p = Ile();
    // Renumbering runs before the insert, so the counts it reads from the model are still the
    // counts before the change.
    PrzenumerujPoWstawieniu(m, kIndeksPrzedmiotu, p);
    // The new subject gets one empty curriculum cell for each current group.
    Lista.insert(Lista.begin() + p, TPrzedm(m.Oddzialy.Ile()));
}

void TPrzedmioty::Usun(TModel& m, int d)
{
    if (!IndeksWZakresie(d, Ile()))
        ZglosBlad(24);
    // Every slot of every group's subjects table is checked before anything is renumbered or
    // erased.
    SprawdzUzycie(m.Oddzialy, d);
    PrzenumerujPoUsunieciu(m, kIndeksPrzedmiotu, d);
    Lista.erase(Lista.begin() + d);
}

void TPrzedmioty::Przeksztalc(bool f1, bool f2, bool f3, bool f4)
{
    for (auto& p : Lista) {
        if (f1)
            p.Zespoly.Wyczysc();
        // f2, f3 and f4 pass straight on as the row's hours, blocks and room-and-teacher flags.
        p.Program.Przeksztalc(f2, f3, f4);
    }
}

void TPrzedmioty::Odczytaj(TStrumienOdczytu& s, int rodzaj)
{
    if (rodzaj != 1 && rodzaj != 2)
        return;
    // Name, partner, row count, team count, colour.
    const std::size_t minRekordu = 1 + (s.IndeksySzesnastobitowe() ? 2 : 1) + 4 + 4 + 4;
    // With 16-bit indices one subject takes at least 1 + 2 + 12 = 15 bytes, with 8-bit ones 14.
    const int n = s.CzytajLicznik(Pojemnosc::kPrzedmiotow, minRekordu);
    std::vector<TPrzedm> nowa(static_cast<std::size_t>(n));
    for (auto& p : nowa)
        p.Odczytaj(s, rodzaj);
    Lista = std::move(nowa);
}

void TPrzedmioty::Zapisz(TStrumienZapisu& s) const
{
    s.PiszInt32(static_cast<std::int32_t>(Lista.size()));
    for (const auto& p : Lista)
        p.Zapisz(s);
}
