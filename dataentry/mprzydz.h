#pragma once
// The assignment lists without their windows. An assignment view lists what
// the activity assignment gives one teacher (every subject and group taught)
// or one student group (every subject with its teacher); the summary lists
// it for every teacher or every group, each under a heading row. Every row
// carries the weekly hours, how many of them are entered in the timetable,
// how many of those lie in the editing period (the shown days) and what
// remains; complete rows are green.
//
// Placed counts come from one pass over each group's subjects table (the
// groups a list needs, or all of them for the summary), never from a scan
// per row.

#include "model/prog.h"
#include "model/tekstoczka.h"

#include <cstdint>
#include <string>
#include <vector>

struct TModel;
class TPlan;

// One row of the assignment lists.
struct TMprzydzWiersz {
    short Klucz1 = kBrakIndeksu;  // subject; none in a summary's heading row
    short Klucz2 = kBrakIndeksu;  // group or teacher (see the lists)
    std::int32_t Godziny = 0;     // weekly hours of the curriculum
    std::int32_t Wpisano = 0;     // entries over the whole week
    std::int32_t WOkresie = 0;    // entries in the shown slots
    bool operator==(const TMprzydzWiersz&) const = default;
};

// The colour of a complete row (hours equal to entries).
inline constexpr TColor kKolorZrealizowany = 0x0000FF00;
// Columns of both lists.
inline constexpr int kKolumnPrzydzialu = 6;

// Entries of subjects in the groups' subjects tables, over the whole week
// and over the shown slots: a group's table is read once, when its first
// count is asked for.
class TUlozoneGrup {
public:
    explicit TUlozoneGrup(const TModel& m);
    int Wszystkie(int g, int s) { return Wiersz(g)[Indeks(s, false)]; }
    int Widoczne(int g, int s) { return Wiersz(g)[Indeks(s, true)]; }

private:
    const std::vector<int>& Wiersz(int g);
    std::size_t Indeks(int s, bool widoczne) const;

    const TModel& m_;
    int przedmiotow_;
    std::vector<std::vector<int>> wiersze_;  // per group: all then shown, per subject
    std::vector<int> pusty_;
};

// The groups of subject s in the order of TProg::StartGrup (each team once,
// through its member with the most hours, when `zespolowo`).
std::vector<short> GrupySpaceru(TModel& m, int s, bool zespolowo);

// ---- the view of one teacher or one group ----

class TMikroprzydzial {
public:
    enum TRodzaj { kNauczyciela, kOddzialu };

    explicit TMikroprzydzial(TRodzaj rodzaj) : Rodzaj(rodzaj) {}

    // Builds the rows of `osoba` (teams once for a teacher when
    // `zespolowo`), sorts them and sets the title; a person that names no
    // teacher or group gives "Bez nauczyciela" / "Bez oddziału", person
    // none and no rows. `plan`: the working model while the plan editor is
    // visible, else null. Returns the number of rows.
    int Zbuduj(TModel& m, const TPlan* plan, int osoba, bool zespolowo);
    // The first row with both keys; the row count when none; 0 without rows.
    int ZnajdzWiersz(int klucz1, int klucz2) const;
    // A click on header p: sorts by it unless it is the sort column already.
    bool Sortuj(int p);

    void Naglowek(int x, TTekstOczka& a) const;
    void Oczko(const TModel& m, const TPlan* plan, int x, int y, TTekstOczka& a) const;
    // The print title: the teacher's first name and surname, the group's
    // name, or "Orsam 05" without a person.
    std::string TytulWydruku(const TModel& m) const;

    const TRodzaj Rodzaj;
    short Osoba = kBrakIndeksu;
    bool Zespolowo = true;
    int KolumnaSortu = 1;
    std::vector<TMprzydzWiersz> Wiersze;
    std::string Tytul;  // Windows-1250; empty until the first build

private:
    void SortujWiersze();
};

// ---- the summary of every teacher or every group ----

class TPodsumowaniePrzydzialu {
public:
    // "Co widać?"
    enum TFiltr : int { kWszyscy = 0, kZBrakami = 1, kZrealizowani = 2 };

    // Builds the rows: for every person with rows passing the filter, a
    // heading row and then the person's rows. Returns the number of rows.
    int Zbuduj(TModel& m);
    // The heading row of `osoba`; the row count when there is none.
    int ZnajdzOsobe(int osoba) const;

    void Naglowek(int x, TTekstOczka& a) const;
    // Column 1 of a teacher's row with teams once reads the working model's
    // team list of (group, subject); without a model the group alone.
    void Oczko(const TModel& m, const TPlan* plan, int x, int y, TTekstOczka& a) const;
    std::string TytulWydruku() const;

    int Rodzaj = 1;  // 1 student groups, 0 teachers
    bool Zespolowo = true;
    int Filtr = kWszyscy;
    bool Zwin = false;  // "Zwiń powtórzenia" (teachers only)
    std::vector<TMprzydzWiersz> Wiersze;

private:
    bool Przechodzi(const TMprzydzWiersz& w) const;
};

// The numbers of a row as the lists show them, with digit groups; 0 shows
// nothing and -123 reads "- 123".
QString LiczbaPrzydzialu(std::int32_t v);
