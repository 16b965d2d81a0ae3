#pragma once
// Subjects with their curriculum rows and teams. A team is a set of student
// groups taught a subject together; a subject may be paired with a partner
// subject into which a group is split at the same time.

#include "model/prog.h"
#include "model/strumien.h"
#include "model/tekstoczka.h"
#include "model/wektor.h"

#include <string>
#include <vector>

class TOddzialy;
struct TModel;

class TZesp {
public:
    TZesp() = default;
    explicit TZesp(const TWektor<short>& grupy) : Grupy(grupy) {}

    // Students of the member groups; 0 as soon as one size is not given.
    // Members that are no group count as not given.
    int LiczbaStudentow(const TOddzialy& oddzialy) const;

    void Odczytaj(TStrumienOdczytu& s, int rodzaj);
    void Zapisz(TStrumienZapisu& s) const;

    bool operator==(const TZesp& o) const { return Grupy == o.Grupy && Nazwa == o.Nazwa; }

    TWektor<short> Grupy;  // member groups
    std::string Nazwa;     // Windows-1250
};

// Teams of one subject and groups of one team that a plan file may hold;
// whatever builds teams stays within them (a reader refuses more as damage).
constexpr int kMaksZespolow = 65535;
constexpr int kMaksCzlonkow = 65535;

class TGrupaZesp {
public:
    int Ile() const { return static_cast<int>(Zespoly.size()); }
    TZesp& operator[](int i) { return Zespoly[static_cast<std::size_t>(i)]; }
    const TZesp& operator[](int i) const { return Zespoly[static_cast<std::size_t>(i)]; }

    // Building protocol: Wyczysc, then per team DodajZespol, DodajDoOstatniego
    // for each member, UstawNazweOstatniego, UsunOstatniJesliPusty.
    void DodajZespol() { Zespoly.emplace_back(); }
    void DodajDoOstatniego(short g);
    void UstawNazweOstatniego(const std::string& nazwa);
    // Drops the last team when it holds at most one group.
    void UsunOstatniJesliPusty();
    void Wyczysc() { Zespoly.clear(); }

    // g first, then the other members of the first team holding g.
    void GrupyRazem(short g, TInt16Wektor& lista) const;
    std::string NazwaZespolu(short g) const;
    // Index of the first team holding g, -1 when none.
    int ZespolGrupy(short g) const;

    // A group was inserted at p: members p <= g < ileGrup grow by one.
    void PrzesunGrupy(int p, int ileGrup);
    // Group d was deleted: it leaves every team, members d < g < ileGrup
    // shrink by one.
    void UsunGrupe(int d, int ileGrup);
    // Drops teams of one member or none, keeping the order and names of the rest.
    void Normalizuj();

    void Odczytaj(TStrumienOdczytu& s, int rodzaj);
    void Zapisz(TStrumienZapisu& s) const;

    bool operator==(const TGrupaZesp& o) const { return Zespoly == o.Zespoly; }

    std::vector<TZesp> Zespoly;
};

class TPrzedm {
public:
    TPrzedm() = default;
    // A new subject has one empty curriculum cell per group.
    explicit TPrzedm(int ileGrup) : Program(ileGrup) {}

    void Odczytaj(TStrumienOdczytu& s, int rodzaj);
    void Zapisz(TStrumienZapisu& s) const;

    bool operator==(const TPrzedm& o) const
    {
        return Nazwa == o.Nazwa && Kolor == o.Kolor && Partner == o.Partner && Program == o.Program &&
               Zespoly == o.Zespoly;
    }

    std::string Nazwa;  // Windows-1250
    TColor Kolor = 0x00A0F0F0;
    short Partner = kBrakIndeksu;  // the subject it is split with ("Dzielony z")
    TProgWiersz Program;           // one curriculum cell per group
    TGrupaZesp Zespoly;
};

class TPrzedmioty {
public:
    int Ile() const { return static_cast<int>(Lista.size()); }
    TPrzedm& operator[](int i) { return Lista[static_cast<std::size_t>(i)]; }
    const TPrzedm& operator[](int i) const { return Lista[static_cast<std::size_t>(i)]; }

    void WstawKolumne(int grupa);
    void UsunKolumne(int grupa);
    // The first group having the subject at the slot; 1000 when none.
    int GrupaZPrzedmiotem(const TOddzialy& oddzialy, int przedmiot, int moment) const;
    // Message 25 when some group has the subject at some slot.
    void SprawdzUzycie(const TOddzialy& oddzialy, int d) const;

    // Message 23 at the capacity; renumbers every subject reference.
    void Dodaj(TModel& m, int p);
    // Message 24 when there is no such subject, 25 when it is placed.
    void Usun(TModel& m, int d);

    // f1 removes every team; f2, f3, f4 clear hours, reset blocks, clear room
    // and teacher in every curriculum row.
    void Przeksztalc(bool f1, bool f2, bool f3, bool f4);

    // Section 4; throws EStrumien and leaves the list unchanged on damage.
    void Odczytaj(TStrumienOdczytu& s, int rodzaj);
    void Zapisz(TStrumienZapisu& s) const;

    std::vector<TPrzedm> Lista;
};
