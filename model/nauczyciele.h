#pragma once
// Teachers: each with a slot table of the student groups taught at every slot
// (its marks are the banned slots) and a map of retouched cells.

#include "model/dysp.h"
#include "model/retusz.h"
#include "model/strumien.h"
#include "model/wektor.h"

#include <string>
#include <vector>

class TDni;
struct TModel;

class TNaucz {
public:
    TNaucz() = default;
    // A new teacher has one empty position per slot of the week.
    explicit TNaucz(int ileMomentow) : Dysp(ileMomentow) {}

    // The display name: first name (degree), a blank and the surname when the
    // option asks for it and there is a first name; else the surname.
    std::string Opis(bool imiePrzedNazwiskiem) const;

    // One teacher record; `ileMomentow` is the shortest slot table accepted.
    void Odczytaj(TStrumienOdczytu& s, int rodzaj, int ileMomentow = 0);
    void Zapisz(TStrumienZapisu& s) const;

    bool operator==(const TNaucz& o) const
    {
        return Nazwisko == o.Nazwisko && Imie == o.Imie && LimitOkienek == o.LimitOkienek && Kolor == o.Kolor &&
               Dysp == o.Dysp && Retusz == o.Retusz;
    }

    std::string Nazwisko;           // Windows-1250
    std::string Imie;               // first name or degree
    std::int32_t LimitOkienek = 0;  // largest number of gaps allowed in the week
    TColor Kolor = 0x00A0F0F0;
    TDysp Dysp;  // entries: student groups
    TNewRetusz Retusz;
};

// Whether a slot table / retouch map is in use over the given slots: shared by
// the teacher, group and room lists.
bool ZasobWPlanie(const TDysp& dysp, const TNewRetusz& retusz, const TDni& dni, bool wpisy, bool retusze,
                  bool znaczniki, bool zakres);

class TNauczle {
public:
    int Ile() const { return static_cast<int>(Lista.size()); }
    TNaucz& operator[](int i) { return Lista[static_cast<std::size_t>(i)]; }
    const TNaucz& operator[](int i) const { return Lista[static_cast<std::size_t>(i)]; }

    // In use: entries or marks in the slots looked at (the shown range with
    // `zakres`, else the whole week), or a retouch with text there.
    bool WPlanie(const TDni& dni, int i, bool wpisy, bool retusze, bool znaczniki, bool zakres) const;
    int Wybierz(const TDni& dni, bool wpisy, bool retusze, bool znaczniki, bool zakres);
    short Wybrany(int i) const { return Wybor[static_cast<std::size_t>(i)]; }
    int NrWybranego(short indeks) const { return Wybor.Indeks(indeks); }

    // Inserts a default teacher before p (appends at the count) and renumbers
    // every teacher reference of the model. Message 12 at the capacity.
    void Dodaj(TModel& m, int p);
    // Deletes teacher d and renumbers. Message 13 when there is no such
    // teacher, 14 when it has entries; nothing changes then.
    void Usun(TModel& m, int d);
    // Message 14 when the teacher has entries in any slot.
    void SprawdzUzycie(int d) const;

    void WstawOczko(int moment);
    void UsunOczko(int moment);
    // Bulk change: entries to marks, clear marks, clear entries, retouches.
    // With another list and both slot lists, teacher i takes its source from
    // teacher i of that list (teachers beyond it are left alone).
    void Przeksztalc(bool wpisyNaZnaczniki, bool czyscZnaczniki, bool czyscWpisy, bool retusze,
                     const TNauczle* inne = nullptr, const TIntWektor* momentyZrodla = nullptr,
                     const TIntWektor* momentyCelu = nullptr);

    // Section 1. Slot tables shorter than `ileMomentow` are damage. Throws
    // EStrumien and leaves the list unchanged on damage.
    void Odczytaj(TStrumienOdczytu& s, int rodzaj, int ileMomentow = 0);
    void Zapisz(TStrumienZapisu& s) const;

    TWektor<short> Wybor;  // chosen by the last Wybierz
    std::vector<TNaucz> Lista;
};
