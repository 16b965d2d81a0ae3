/*
 * Builds the rows and cells of two assignment tables: a view of one teacher's or one group's
 * lessons, and a summary over all teachers or all groups. Each Zbuduj clears Wiersze and refills
 * it from the data model's assignment cells and placed-lesson counts, and it must run before Oczko
 * or the lookups read the rows. A row holds a subject, a second key (a group, a teacher or none),
 * the assigned hours, the placed lessons and the lessons placed within the visible slots; the
 * summary also has person heading rows whose subject is none. Oczko turns row y and column x into
 * text and colour, taking names from the data model and, when one is given, team lists from the
 * working model.
 */
#include "dataentry/mprzydz.h"

#include "engine/plan.h"
#include "model/blad.h"
#include "model/cp1250.h"
#include "model/model.h"
#include "model/pomocnicze.h"

#include <algorithm>

namespace {

// Headings indexed by column. The second column names groups in a teacher's table and teachers in
// a group's table; the summary's teacher variant differs only by a line break.
constexpr const char* kNaglowkiNauczyciela[kKolumnPrzydzialu] = {"Przedmiot",   "Grupa studencka",        "Ile godzin",
                                                                 "Ile wpisano", "W okresie\r\nedycyjnym", "Pozostaje"};
constexpr const char* kNaglowkiOddzialu[kKolumnPrzydzialu] = {
    "Przedmiot", "Nauczyciel", "Ile godzin", "Ile wpisano", "W okresie\r\nedycyjnym", "Pozostaje"};
constexpr const char* kNaglowkiPodsumowaniaNauczycieli[kKolumnPrzydzialu] = {
    "Przedmiot", "Grupa\r\nstudencka", "Ile godzin", "Ile wpisano", "W okresie\r\nedycyjnym", "Pozostaje"};

// The summary's heading row: a blue line over the person's colour.
constexpr TColor kKolorRamkiOsoby = 0x00FF0000;
constexpr std::uint8_t kGruboscRamkiOsoby = 2;

// A column outside the table leaves the cell untouched; the literals are UTF-8 and are converted
// to QString.
void Naglowki(const char* const (&teksty)[kKolumnPrzydzialu], int x, TTekstOczka& a)
{
    if (x >= 0 && x < kKolumnPrzydzialu)
        a.UstawTekst(0, QString::fromUtf8(teksty[x]));
}

// Every sub-cell in one colour.
void Pokoloruj(TTekstOczka& a, TColor kolor)
{
    for (TPodoczko& p : a.Podoczka)
        p.Kolor = kolor;
}

// An invalid index gives an empty name rather than failing; teachers are described by Opis with
// the model's ImiePrzedNazwiskiem setting.
std::string NazwaOsoby(const TModel& m, bool nauczyciel, int i)
{
    if (nauczyciel)
        return JestNauczyciel(m, i) ? m.Nauczyciele[i].Opis(ImiePrzedNazwiskiem(m)) : std::string();
    return JestGrupa(m, i) ? m.Oddzialy[i].Nazwa : std::string();
}

// The groups taught with g in s joined by "+": the working model's list
// while the editor shows it, else the teams of the subject.
std::string GrupyRazem(const TModel& m, const TPlan* plan, int g, int s)
{
    TInt16Wektor lista;
    // With a working model, an empty team list still shows g on its own; without one, an invalid
    // subject also shows g on its own.
    if (plan) {
        for (short x : plan->GrupyZespolu(g, s))
            lista.Dodaj(x);
        if (lista.empty())
            lista.Dodaj(static_cast<short>(g));
    } else if (JestPrzedmiot(m, s)) {
        m.Przedmioty[s].Zespoly.GrupyRazem(static_cast<short>(g), lista);
    } else {
        lista.Dodaj(static_cast<short>(g));
    }
    return m.Prog.OpisListy(m, lista, 1, "+");
}

// Columns 2 to 5 of a row, green when complete.
void Liczby(const TMprzydzWiersz& w, int x, TTekstOczka& a)
{
    switch (x) {
    case 2: a.UstawTekst(0, LiczbaPrzydzialu(w.Godziny)); break;
    case 3: a.UstawTekst(0, LiczbaPrzydzialu(w.Wpisano)); break;
    case 4: a.UstawTekst(0, LiczbaPrzydzialu(w.WOkresie)); break;
    case 5: a.UstawTekst(0, LiczbaPrzydzialu(w.Godziny - w.Wpisano)); break;
    default: break;
    }
    // Liczby runs for every column, so a complete row colours its name cells too; column 5 shows a
    // negative number when more lessons are placed than assigned.
    if (w.Godziny == w.Wpisano)
        Pokoloruj(a, kKolorZrealizowany);
}

QString NazwaPrzedmiotu(const TModel& m, int s)
{
    return JestPrzedmiot(m, s) ? Cp1250NaQString(m.Przedmioty[s].Nazwa) : QString();
}

}  // namespace

QString LiczbaPrzydzialu(std::int32_t v) { return TLiczba(v).TekstU(); }

// ---- placed counts ----

TUlozoneGrup::TUlozoneGrup(const TModel& m)
    : m_(m), przedmiotow_(m.Przedmioty.Ile()), wiersze_(static_cast<std::size_t>(std::max(0, m.Oddzialy.Ile()))),
      pusty_(static_cast<std::size_t>(2 * przedmiotow_ + 1), 0)
{
}

// Each row holds the counts over all slots at 0..S-1, the counts within the visible slots at
// S..2S-1 and a spare zero at 2S. Example with 3 subjects: subject 1 reads index 1 or 4, and
// subject 9 reads 6.
std::size_t TUlozoneGrup::Indeks(int s, bool widoczne) const
{
    // anything outside the subjects reads the spare zero at the end
    if (!IndeksWZakresie(s, przedmiotow_))
        return static_cast<std::size_t>(2 * przedmiotow_);
    return static_cast<std::size_t>(s + (widoczne ? przedmiotow_ : 0));
}

// A group's row is counted on first request and then cached. An empty vector means not yet
// counted, since a counted row always has 2S+1 entries. wiersze_ is never resized, so returned
// references stay valid while the object lives, but later model changes are not seen.
const std::vector<int>& TUlozoneGrup::Wiersz(int g)
{
    if (!IndeksWZakresie(g, static_cast<int>(wiersze_.size())))
        return pusty_;
    std::vector<int>& w = wiersze_[static_cast<std::size_t>(g)];
    if (!w.empty())
        return w;
    w.assign(static_cast<std::size_t>(2 * przedmiotow_ + 1), 0);
    const TDysp& d = m_.Oddzialy[g].Przedmioty;
    const int koniec = std::min(m_.Dni.IleMomentow, d.Ile());
    // The visible span is inclusive at both ends, and its start is clamped at 0.
    const int odW = std::max(0, m_.Dni.PierwszyWidocznyMoment), doW = m_.Dni.OstatniWidocznyMoment;
    for (int x = 0; x < koniec; ++x) {
        const bool widoczny = x >= odW && x <= doW;
        for (short e : d.Wpisy(x)) {
            if (!IndeksWZakresie(e, przedmiotow_))
                continue;
            // Every entry counts, so a subject entered twice in one slot counts twice; entries
            // outside the subjects are dropped.
            ++w[static_cast<std::size_t>(e)];
            if (widoczny)
                ++w[static_cast<std::size_t>(e + przedmiotow_)];
        }
    }
    return w;
}

// StartGrup fills the model's shared working list. The result is returned by value, so it stays
// intact while callers make other Prog calls that restart that list.
std::vector<short> GrupySpaceru(TModel& m, int s, bool zespolowo)
{
    m.Prog.StartGrup(m, s, zespolowo);
    return m.Prog.ListaRobocza.Elementy();
}

// ---- the view ----

int TMikroprzydzial::Zbuduj(TModel& m, const TPlan* plan, int osoba, bool zespolowo)
{
    // Wiersze, Osoba and Zespolowo are reset first, so an invalid person leaves an empty table
    // with Osoba set to none.
    Wiersze.clear();
    Osoba = static_cast<short>(osoba);
    Zespolowo = zespolowo;
    TUlozoneGrup ulozone(m);
    if (Rodzaj == kNauczyciela) {
        if (!JestNauczyciel(m, osoba)) {
            Tytul = "Bez nauczyciela";
            Osoba = kBrakIndeksu;
            return 0;
        }
        long long godziny = 0, wpisano = 0;
        for (int s = 0; s < m.Przedmioty.Ile(); ++s) {
            if (!m.Prog.UczyPrzedmiotu(m, osoba, s))
                continue;
            for (short g : GrupySpaceru(m, s, zespolowo)) {
                // The walk can list groups whose subject is taught by someone else; only cells
                // naming this teacher become rows, keyed by subject and then group.
                if (m.Prog.Nauczyciel(m, g, s) != osoba)
                    continue;
                const TMprzydzWiersz w{static_cast<short>(s), g, m.Prog.Godziny(m, g, s), ulozone.Wszystkie(g, s),
                                       ulozone.Widoczne(g, s)};
                godziny += w.Godziny;
                wpisano += w.Wpisano;
                Wiersze.push_back(w);
            }
        }
        // the same walk as the teacher's totals: each team counted once
        Tytul = m.Nauczyciele[osoba].Opis(ImiePrzedNazwiskiem(m)) + " " + " (" + std::to_string(godziny) + " : " +
                std::to_string(wpisano) + ")";
    } else {
        if (!JestGrupa(m, osoba)) {
            Tytul = Utf8NaCp1250("Bez oddziału");
            Osoba = kBrakIndeksu;
            return 0;
        }
        // The totals come from the working model when one is given, else from the data model.
        const int razem = plan ? plan->GodzinyGrupy(osoba) : m.Prog.GodzinyGrupy(m, osoba);
        const int zajete = plan ? plan->UlozoneGrupy(osoba) : m.Prog.ZajeteGrupy(m, osoba, false);
        Tytul = m.Oddzialy[osoba].Nazwa + " (" + std::to_string(razem) + " : " + std::to_string(zajete) + ")";
        for (int s = 0; s < m.Przedmioty.Ile(); ++s) {
            const int h = m.Prog.Godziny(m, osoba, s);
            // A group's rows keep only subjects with hours, keyed by subject and then teacher.
            if (h > 0)
                Wiersze.push_back({static_cast<short>(s), static_cast<short>(m.Prog.Nauczyciel(m, osoba, s)), h,
                                   ulozone.Wszystkie(osoba, s), ulozone.Widoczne(osoba, s)});
        }
    }
    // Rows are ordered by the column last chosen through Sortuj.
    SortujWiersze();
    return static_cast<int>(Wiersze.size());
}

int TMikroprzydzial::ZnajdzWiersz(int klucz1, int klucz2) const
{
    for (std::size_t i = 0; i < Wiersze.size(); ++i)
        if (Wiersze[i].Klucz1 == klucz1 && Wiersze[i].Klucz2 == klucz2)
            return static_cast<int>(i);
    // A key that is not found returns the row count, one past the last row, not -1.
    return static_cast<int>(Wiersze.size());
}

bool TMikroprzydzial::Sortuj(int p)
{
    // Choosing the current column again, or a column out of range, changes nothing and returns
    // false.
    if (p == KolumnaSortu || p < 0 || p >= kKolumnPrzydzialu)
        return false;
    KolumnaSortu = p;
    SortujWiersze();
    return true;
}

void TMikroprzydzial::SortujWiersze()
{
    // indices as signed 16-bit numbers, the counts as unsigned 32-bit ones,
    // so that a negative remainder sorts after every other
    auto klucz = [this](const TMprzydzWiersz& w) -> long long {
        switch (KolumnaSortu) {
        case 0: return w.Klucz1;
        case 1: return w.Klucz2;
        case 2: return static_cast<std::uint32_t>(w.Godziny);
        case 3: return static_cast<std::uint32_t>(w.Wpisano);
        case 4: return static_cast<std::uint32_t>(w.WOkresie);
        // Example: 3 hours with 5 placed give a remainder of -2, which as an unsigned 32-bit
        // number is 4294967294 and sorts after every non-negative remainder.
        default: return static_cast<std::uint32_t>(w.Godziny - w.Wpisano);
        }
    };
    // The sort is stable, so rows with equal keys keep their previous order, whether from the
    // build or from the last sort.
    std::stable_sort(Wiersze.begin(), Wiersze.end(),
                     [&](const TMprzydzWiersz& a, const TMprzydzWiersz& b) { return klucz(a) < klucz(b); });
}

void TMikroprzydzial::Naglowek(int x, TTekstOczka& a) const
{
    Naglowki(Rodzaj == kNauczyciela ? kNaglowkiNauczyciela : kNaglowkiOddzialu, x, a);
}

void TMikroprzydzial::Oczko(const TModel& m, const TPlan* plan, int x, int y, TTekstOczka& a) const
{
    // Rows past the end show the WpiszKropki filler.
    if (!IndeksWZakresie(y, static_cast<int>(Wiersze.size()))) {
        WpiszKropki(a, 0);
        return;
    }
    const TMprzydzWiersz& w = Wiersze[static_cast<std::size_t>(y)];
    if (x == 0) {
        a.UstawTekst(0, NazwaPrzedmiotu(m, w.Klucz1));
    } else if (x == 1) {
        // Column 1 names the teacher in a group's table, the joined team groups in a teacher's
        // team-wise table, and otherwise the group.
        if (Rodzaj == kOddzialu)
            a.UstawTekst(0, Cp1250NaQString(NazwaOsoby(m, true, w.Klucz2)));
        else if (Zespolowo)
            a.UstawTekst(0, Cp1250NaQString(GrupyRazem(m, plan, w.Klucz2, w.Klucz1)));
        else
            a.UstawTekst(0, Cp1250NaQString(NazwaOsoby(m, false, w.Klucz2)));
    }
    Liczby(w, x, a);
}

std::string TMikroprzydzial::TytulWydruku(const TModel& m) const
{
    // The print title joins Imie and Nazwisko directly instead of using Opis, and falls back to a
    // fixed title when no valid person is shown.
    if (Rodzaj == kNauczyciela && JestNauczyciel(m, Osoba))
        return m.Nauczyciele[Osoba].Imie + " " + m.Nauczyciele[Osoba].Nazwisko;
    if (Rodzaj == kOddzialu && JestGrupa(m, Osoba))
        return m.Oddzialy[Osoba].Nazwa;
    return "Orsam 05";
}

// ---- the summary ----

bool TPodsumowaniePrzydzialu::Przechodzi(const TMprzydzWiersz& w) const
{
    // Any other filter value lets every row through.
    switch (Filtr) {
    case kZBrakami: return w.Godziny != w.Wpisano;
    case kZrealizowani: return w.Godziny == w.Wpisano;
    default: return true;
    }
}

int TPodsumowaniePrzydzialu::Zbuduj(TModel& m)
{
    // The cursor object lives for the whole build.
    KlepsydrKursor klepsydra;
    Wiersze.clear();
    // Counts over all slots and over the visible slots are taken once, up front, for every row.
    const TUlozone wszystkie = TProg::PoliczUlozone(m, false);
    const TUlozone widoczne = TProg::PoliczUlozone(m, true);
    // Rodzaj 0 selects teachers; any other value builds the table per group.
    const bool nauczyciele = Rodzaj == 0;
    const int osob = nauczyciele ? m.Nauczyciele.Ile() : m.Oddzialy.Ile();
    // Rows are first gathered per person, then flattened with a heading row before each person's
    // rows.
    std::vector<std::vector<TMprzydzWiersz>> wiersze(static_cast<std::size_t>(std::max(0, osob)));
    auto rzad = [&](int g, int s, int klucz2) {
        return TMprzydzWiersz{static_cast<short>(s), static_cast<short>(klucz2), m.Prog.Godziny(m, g, s),
                              wszystkie.Ile(g, s), widoczne.Ile(g, s)};
    };
    if (!nauczyciele) {
        for (int g = 0; g < osob; ++g)
            for (int s = 0; s < m.Przedmioty.Ile(); ++s)
                if (m.Prog.Godziny(m, g, s) > 0)
                    wiersze[static_cast<std::size_t>(g)].push_back(rzad(g, s, m.Prog.Nauczyciel(m, g, s)));
    } else {
        // one walk per subject hands each row to its teacher: the subjects
        // stay in index order and the groups in the walk's order
        for (int s = 0; s < m.Przedmioty.Ile(); ++s)
            for (short g : GrupySpaceru(m, s, Zespolowo)) {
                const int n = m.Prog.Nauczyciel(m, g, s);
                if (!JestNauczyciel(m, n))
                    continue;
                auto& w = wiersze[static_cast<std::size_t>(n)];
                // When not collapsed, each group is a row of its own, keyed by that group.
                if (!Zwin) {
                    w.push_back(rzad(g, s, g));
                    continue;
                }
                // When collapsed, a teacher's groups in one subject merge into one row with no
                // group; subjects are walked in order, so a new row starts whenever the teacher's
                // last row has another subject. Example: groups 0 with 3 hours and 4 with 2 hours
                // of subject 2 give one row of 5 hours.
                if (w.empty() || w.back().Klucz1 != s)
                    w.push_back({static_cast<short>(s), kBrakIndeksu, 0, 0, 0});
                const TMprzydzWiersz jeden = rzad(g, s, g);
                w.back().Godziny += jeden.Godziny;
                w.back().Wpisano += jeden.Wpisano;
                w.back().WOkresie += jeden.WOkresie;
            }
    }
    for (int p = 0; p < osob; ++p) {
        const std::size_t m0 = Wiersze.size();
        for (const TMprzydzWiersz& w : wiersze[static_cast<std::size_t>(p)])
            if ((!Zwin || !nauczyciele || w.Godziny > 0) && Przechodzi(w))
                Wiersze.push_back(w);
        // The heading row, with subject none and the person as key, is inserted only before at
        // least one kept row, so a person with no rows gets no heading.
        if (Wiersze.size() > m0)
            Wiersze.insert(Wiersze.begin() + static_cast<std::ptrdiff_t>(m0),
                           TMprzydzWiersz{kBrakIndeksu, static_cast<short>(p), 0, 0, 0});
    }
    return static_cast<int>(Wiersze.size());
}

int TPodsumowaniePrzydzialu::ZnajdzOsobe(int osoba) const
{
    // Finds a person's heading row; a person without one returns the row count.
    for (std::size_t i = 0; i < Wiersze.size(); ++i)
        if (Wiersze[i].Klucz1 == kBrakIndeksu && Wiersze[i].Klucz2 == osoba)
            return static_cast<int>(i);
    return static_cast<int>(Wiersze.size());
}

void TPodsumowaniePrzydzialu::Naglowek(int x, TTekstOczka& a) const
{
    Naglowki(Rodzaj == 0 ? kNaglowkiPodsumowaniaNauczycieli : kNaglowkiOddzialu, x, a);
}

void TPodsumowaniePrzydzialu::Oczko(const TModel& m, const TPlan* plan, int x, int y, TTekstOczka& a) const
{
    if (!IndeksWZakresie(y, static_cast<int>(Wiersze.size()))) {
        WpiszKropki(a, 0);
        return;
    }
    const TMprzydzWiersz& w = Wiersze[static_cast<std::size_t>(y)];
    const bool nauczyciele = Rodzaj == 0;
    // A heading row shows the name in column 0 and a blank elsewhere. It takes the person's colour
    // when the index is valid, is framed across every column, and skips Liczby.
    if (w.Klucz1 == kBrakIndeksu) {
        a.UstawTekst(0, x == 0 ? Cp1250NaQString(NazwaOsoby(m, nauczyciele, w.Klucz2)) : QStringLiteral(" "));
        const bool jest = nauczyciele ? JestNauczyciel(m, w.Klucz2) : JestGrupa(m, w.Klucz2);
        if (jest)
            Pokoloruj(a, nauczyciele ? m.Nauczyciele[w.Klucz2].Kolor : m.Oddzialy[w.Klucz2].Kolor);
        a.KolorRamki = kKolorRamkiOsoby;
        a.GruboscRamki = kGruboscRamkiOsoby;
        a.Ramka = 1;
        return;
    }
    if (x == 0) {
        a.UstawTekst(0, NazwaPrzedmiotu(m, w.Klucz1));
    } else if (x == 1) {
        // Collapsed teacher rows have no group, so column 1 stays empty for them.
        if (!nauczyciele)
            a.UstawTekst(0, Cp1250NaQString(NazwaOsoby(m, true, w.Klucz2)));
        else if (JestGrupa(m, w.Klucz2))
            a.UstawTekst(
                0, Cp1250NaQString(Zespolowo ? GrupyRazem(m, plan, w.Klucz2, w.Klucz1) : m.Oddzialy[w.Klucz2].Nazwa));
    }
    Liczby(w, x, a);
}

std::string TPodsumowaniePrzydzialu::TytulWydruku() const
{
    return Utf8NaCp1250(Rodzaj == 1 ? "Przydział - grupy studenckie" : "Przydział - nauczyciele");
}
