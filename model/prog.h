#pragma once
// The curriculum and the plan document.
//
// Every subject owns a curriculum row (TProgWiersz) with one cell (TOczkoProg)
// per student group: hours a week, block lengths, teacher, room and the days
// the lessons may lie between. TProg is the plan document: the version of the
// plan as loaded, the modified flag, the start-up parameters, and the
// operations on the curriculum that span subjects, groups, teams and slot
// tables. Groups taught together (a team of the subject) have their cells set
// together: every setter applies to GrupyRazem of the subject's teams.
//
// TProg holds no reference to the rest of the model: every operation that
// needs it takes the model as its first argument.

#include "model/indeks.h"
#include "model/parametry.h"
#include "model/strumien.h"
#include "model/wektor.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct TModel;

struct TOczkoProg {
    std::uint8_t Godziny = 0;                             // lessons a week
    std::array<std::uint8_t, 6> Bloki{1, 1, 1, 1, 1, 1};  // block lengths; 1 = a single lesson
    short Sala = kBrakIndeksu;
    short Nauczyciel = kBrakIndeksu;
    short PierwszyDzien = -1;  // earliest day allowed; active above 0
    short KoniecDnia = -1;     // lessons on this day or later are too late; active above 0

    // The cell as stored: 15 bytes now; older files lack the day limits (80
    // and before) and hold room and teacher in one byte each (before 82).
    void Odczytaj(TStrumienOdczytu& s, int rodzaj);
    void Zapisz(TStrumienZapisu& s) const;
    // Bytes of one stored cell in the layout of `wersja`.
    static int DlugoscRekordu(int wersja);
    // The newest layout's record, into `kDlugosc` bytes at p; returns its end.
    static constexpr std::size_t kDlugosc = 15;
    char* Wstaw(char* p) const;

    bool operator==(const TOczkoProg&) const = default;
};

class TProgWiersz {
public:
    TProgWiersz() = default;
    // A new row has one empty cell per student group.
    explicit TProgWiersz(int grup) : Oczka(static_cast<std::size_t>(grup > 0 ? grup : 0), TOczkoProg{}) {}

    int Ile() const { return Oczka.Rozmiar(); }
    // Cell g; a cell beyond the row (or a negative index) reads as an empty one.
    const TOczkoProg& Oczko(int g) const;
    // Cell g for writing; the row grows with empty cells to reach it.
    TOczkoProg& OczkoDoZmiany(int g);

    // Inserts an empty cell before `pozycja` (appends at or beyond the end).
    bool WstawKolumne(int pozycja);
    // Erases the cell of group g when the row has at least two cells. The
    // only cell of a row is not erased but emptied, so nothing of a deleted
    // group stays behind; the result is then false.
    bool UsunKolumne(int g);
    // For every cell: hours 0, blocks all 1, room and teacher none; each
    // only when its flag is set.
    void Przeksztalc(bool godziny, bool bloki, bool salaINauczyciel);

    // Renumbering of the cells' teachers or rooms after a resource of that
    // kind was inserted at p (p <= i < ileDotad grows) or deleted (d becomes
    // none, d < i < ileDotad shrinks); `ileDotad` is the count before the
    // change. Other kinds change nothing here.
    void PrzesunIndeksy(int rodzaj, int p, int ileDotad);
    void UsunIndeks(int rodzaj, int d, int ileDotad);

    // Reads into a fresh row and replaces this one only when the whole row
    // was read; throws EStrumien on damage.
    void Odczytaj(TStrumienOdczytu& s, int rodzaj);
    void Zapisz(TStrumienZapisu& s) const;

    bool operator==(const TProgWiersz& o) const { return Oczka == o.Oczka; }

    TWektor<TOczkoProg> Oczka;
};

// Placed-hour totals of a whole plan, counted in one pass over the groups'
// subjects tables: what summary windows ask for cell by cell.
class TUlozone {
public:
    // Occurrences of subject p in group g's subjects table (0 outside).
    int Ile(int g, int p) const
    {
        if (!IndeksWZakresie(g, grup_) || !IndeksWZakresie(p, przedmiotow_))
            return 0;
        return liczby_[static_cast<std::size_t>(g) * static_cast<std::size_t>(przedmiotow_) +
                       static_cast<std::size_t>(p)];
    }
    int Grup() const { return grup_; }
    int Przedmiotow() const { return przedmiotow_; }

private:
    friend class TProg;
    int grup_ = 0;
    int przedmiotow_ = 0;
    std::vector<int> liczby_;
};

class TProg {
public:
    TProg() = default;

    // ---- cell queries (group g, subject p) ----
    int Godziny(const TModel& m, int g, int p) const;
    int Sala(const TModel& m, int g, int p) const;
    int Nauczyciel(const TModel& m, int g, int p) const;
    int Blok(const TModel& m, int g, int p, int pozycja) const;
    bool DajTermin(const TModel& m, int g, int p, int& pierwszyDzien, int& koniecDnia) const;
    int IleBlokow(const TModel& m, int g, int p) const;
    int SumaBlokow(const TModel& m, int g, int p, int pominPozycje) const;
    bool IleRazem(const TModel& m, int g, int p) const;

    // ---- placed lessons ----
    // `widoczne`: only the shown slots of the week, else all.
    int Ulozone(const TModel& m, int g, int p, bool widoczne) const;
    int IleWDniu(const TModel& m, int g, int p, int dzien) const;
    int GodzinyGrupy(const TModel& m, int g) const;
    int ZajeteGrupy(const TModel& m, int g, bool widoczne) const;
    int SumaGodzin(const TModel& m) const;
    int SumaZajetych(const TModel& m, bool widoczne) const;
    // The teacher of group g's first lesson at the slot; none when the slot
    // is empty or g, the slot or the subject lies outside the model.
    int NauczycielOczka(const TModel& m, int g, int moment) const;

    // ---- teacher totals (restart the group walk) ----
    // Whether some group's cell of subject p names teacher n (a cell beyond
    // the row as an empty one). Without one every total of n in p is 0.
    bool UczyPrzedmiotu(const TModel& m, int n, int p) const;
    int GodzinyNauczycielaWPrzedmiocie(const TModel& m, int n, int p, bool zespolowo);
    int UlozoneNauczycielaWPrzedmiocie(const TModel& m, int n, int p, bool zespolowo, bool widoczne);
    int GodzinyNauczyciela(const TModel& m, int n, bool zespolowo);
    int UlozoneNauczyciela(const TModel& m, int n, bool zespolowo, bool widoczne);
    int WszystkieGodzinyNauczyciela(const TModel& m, int n);
    // The same placed totals taken from counts made once (PoliczUlozone).
    int UlozoneNauczycielaWPrzedmiocie(const TModel& m, int n, int p, bool zespolowo, const TUlozone& ulozone);
    int UlozoneNauczyciela(const TModel& m, int n, bool zespolowo, const TUlozone& ulozone);

    // ---- one-pass totals for whole matrices (same results as above) ----
    static TUlozone PoliczUlozone(const TModel& m, bool widoczne);
    // Per teacher (index 0 .. teacher count - 1): GodzinyNauczyciela, and
    // UlozoneNauczyciela counted from `ulozone`.
    std::vector<int> GodzinyNauczycieli(const TModel& m, bool zespolowo);
    std::vector<int> UlozoneNauczycieli(const TModel& m, bool zespolowo, const TUlozone& ulozone);

    // ---- teams ----
    bool ZgodnyZespol(const TModel& m, int p, int zespol, int tryb) const;
    bool ZgodneZespoly(const TModel& m, int p) const;
    bool SprawdzNauczyciela(const TModel& m, int nowy, int g, int p) const;

    // ---- names ----
    // kind 0 teachers, 1 groups, 2 subjects, 3 rooms, 4 numbers.
    std::string OpisListy(const TModel& m, const TInt16Wektor& lista, int rodzaj, const std::string& separator) const;
    std::string OpisZespolu(const TModel& m, const TInt16Wektor& lista, int p) const;

    // ---- walks ----
    void Start();
    // The next cell with hours, subjects outer, groups inner.
    bool Nastepny(const TModel& m, int& n, int& g, int& p);
    // Fills the work list with the groups of subject p (each team once,
    // through its member with the most hours when `zespolowo`).
    int StartGrup(const TModel& m, int p, bool zespolowo);
    bool NastepnaGrupa(int& g);

    // ---- setters over GrupyRazem ----
    void UstawGodziny(TModel& m, int g, int p, int godziny);
    void UstawSale(TModel& m, int g, int p, int sala);
    void UstawTermin(TModel& m, int g, int p, int pierwszyDzien, int koniecDnia);
    void UstawNauczyciela(TModel& m, int g, int p, int nowy);
    void UstawBlok(TModel& m, int g, int p, int pozycja, int dlugosc);
    void ZerujBlok(TModel& m, int dlugosc, int g, int p);

    // ---- plan-wide changes ----
    // Clears retouches, then cell formats, then placements, each by its flag,
    // then records one undo step through KrokCofania.
    void KasujPlan(TModel& m, bool plan, bool retusze, bool formaty);
    // Stamps every slot of every table with the options' version marker.
    void UstawZnaczniki(TModel& m);

    // ---- members ----
    short GrupaSpaceru = 0;      // curriculum walk: group position
    short PrzedmiotSpaceru = 0;  // curriculum walk: subject position
    TInt16Wektor ListaRobocza;   // the group walk's list
    bool Zmieniony = false;      // unsaved changes
    signed char Wersja = 0;      // version of the plan as loaded
    TParametryUruchomieniowe Parametry;
    // Records one undo step; the planner installs it. Without one, nothing.
    std::function<void()> KrokCofania;

private:
    // GrupyRazem of subject p for group g, with a guard for stale indices.
    void Razem(const TModel& m, int g, int p, TInt16Wektor& lista) const;
};
