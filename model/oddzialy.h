#pragma once
// Student groups: the columns of the timetable. A group has two slot tables
// kept position by position in step (subjects and their rooms), a byte per
// slot that blocks the slot in the plan editor, retouches and cell formats.

#include "model/dysp.h"
#include "model/retusz.h"
#include "model/strumien.h"
#include "model/wektor.h"

#include <string>
#include <vector>

class TDni;
struct TModel;

// The byte that marks an empty sub-cell in a cell layout.
constexpr unsigned char kPustePodoczko = 251;

class TOddz {
public:
    TOddz() = default;
    // A new group has one empty position and one byte 0 per slot of the week.
    explicit TOddz(int ileMomentow)
        : Przedmioty(ileMomentow), Sale(ileMomentow),
          Blokady(static_cast<std::size_t>(ileMomentow > 0 ? ileMomentow : 0), 0)
    {
    }

    // The layout of the cell at the slot: entry indices, 251 for an empty
    // sub-cell. A retouched cell lays out as one sub-cell.
    TUCharWektor FormatOczka(int moment, bool& retusz) const;
    // Stores a layout chosen by the user: the places of its empty sub-cells
    // become the slot's format, and the entries of both tables are put in the
    // layout's order (the entry at place i is the former entry order[i]).
    void SortujOczko(const TUCharWektor& uklad, bool retusz, int moment);

    // One group record; tables and blocked lists shorter than `ileMomentow`
    // are damage.
    void Odczytaj(TStrumienOdczytu& s, int rodzaj, int ileMomentow = 0);
    void Zapisz(TStrumienZapisu& s) const;

    bool operator==(const TOddz& o) const
    {
        return Nazwa == o.Nazwa && Liczebnosc == o.Liczebnosc && Kolor == o.Kolor && Przedmioty == o.Przedmioty &&
               Sale == o.Sale && Blokady == o.Blokady && Retusz == o.Retusz && Format == o.Format;
    }

    std::string Nazwa;            // Windows-1250
    std::int32_t Liczebnosc = 0;  // students; 0 = not given
    TColor Kolor = 0x00A0F0F0;
    TDysp Przedmioty;      // entries: subjects; marks: banned slots
    TDysp Sale;            // entries: rooms, paired with Przedmioty (1000 = no room)
    TUCharWektor Blokady;  // 1 = slot blocked against changes in the editor
    TNewRetusz Retusz;
    TFormat Format;
};

class TOddzialy {
public:
    int Ile() const { return static_cast<int>(Lista.size()); }
    TOddz& operator[](int i) { return Lista[static_cast<std::size_t>(i)]; }
    const TOddz& operator[](int i) const { return Lista[static_cast<std::size_t>(i)]; }

    // As for teachers, over the subjects table and the retouches.
    bool WPlanie(const TDni& dni, int i, bool wpisy, bool retusze, bool znaczniki, bool zakres) const;
    int Wybierz(const TDni& dni, bool wpisy, bool retusze, bool znaczniki, bool zakres);
    short Wybrany(int i) const { return Wybor[static_cast<std::size_t>(i)]; }
    int NrWybranego(short indeks) const { return Wybor.Indeks(indeks); }

    // Message 18 at the capacity; renumbers every group reference.
    void Dodaj(TModel& m, int p);
    // Message 19 when there is no such group, 20 when it has entries.
    void Usun(TModel& m, int d);
    void SprawdzUzycie(int d) const;

    // Subjects table, rooms table, retouches and formats.
    void WstawOczko(int moment);
    void UsunOczko(int moment);
    // The blocked-slot bytes.
    void WstawBajt(int moment);
    void UsunBajt(int moment);

    // Bulk change: f1 entries to marks (the subjects table; the paired rooms
    // are emptied with it), f2 clear marks and f3 clear entries (both tables),
    // f4 retouches, f5 formats. With another list and both slot lists, group
    // i takes its source from group i of that list (groups beyond it are left
    // alone).
    void Przeksztalc(bool f1, bool f2, bool f3, bool f4, bool f5, const TOddzialy* inne = nullptr,
                     const TIntWektor* momentyZrodla = nullptr, const TIntWektor* momentyCelu = nullptr);

    // Section 2; throws EStrumien and leaves the list unchanged on damage.
    void Odczytaj(TStrumienOdczytu& s, int rodzaj, int ileMomentow = 0);
    void Zapisz(TStrumienZapisu& s) const;

    TWektor<short> Wybor;
    std::vector<TOddz> Lista;
};
