#pragma once
// Rooms: capacity, up to three owners (teachers, groups or subjects the room
// belongs to), a slot table of the groups in the room at every slot and a
// map of retouched cells.

#include "model/dysp.h"
#include "model/retusz.h"
#include "model/strumien.h"
#include "model/wektor.h"

#include <array>
#include <string>
#include <vector>

class TDni;
struct TModel;

// Owner kinds: the resource kinds 0 teacher, 1 group, 2 subject; 3 none.
constexpr std::uint8_t kBrakWlasciciela = 3;

class TSala {
public:
    TSala() = default;
    explicit TSala(int ileMomentow) : Dysp(ileMomentow) {}

    // One room record; an owner kind above 2 reads as no owner.
    void Odczytaj(TStrumienOdczytu& s, int rodzaj, int ileMomentow = 0);
    void Zapisz(TStrumienZapisu& s) const;

    bool operator==(const TSala& o) const
    {
        return Nazwa == o.Nazwa && Pojemnosc == o.Pojemnosc && Kolor == o.Kolor && Wlasciciel == o.Wlasciciel &&
               RodzajWlasciciela == o.RodzajWlasciciela && Dysp == o.Dysp && Retusz == o.Retusz;
    }

    std::string Nazwa;           // Windows-1250
    std::int32_t Pojemnosc = 0;  // seats; 0 = not given
    TColor Kolor = 0x00A0F0F0;
    std::array<short, 3> Wlasciciel{kBrakIndeksu, kBrakIndeksu, kBrakIndeksu};
    std::array<std::uint8_t, 3> RodzajWlasciciela{kBrakWlasciciela, kBrakWlasciciela, kBrakWlasciciela};
    TDysp Dysp;  // entries: student groups
    TNewRetusz Retusz;
};

class TSale {
public:
    int Ile() const { return static_cast<int>(Lista.size()); }
    TSala& operator[](int i) { return Lista[static_cast<std::size_t>(i)]; }
    const TSala& operator[](int i) const { return Lista[static_cast<std::size_t>(i)]; }

    bool WPlanie(const TDni& dni, int i, bool wpisy, bool retusze, bool znaczniki, bool zakres) const;
    int Wybierz(const TDni& dni, bool wpisy, bool retusze, bool znaczniki, bool zakres);
    short Wybrany(int i) const { return Wybor[static_cast<std::size_t>(i)]; }
    int NrWybranego(short indeks) const { return Wybor.Indeks(indeks); }

    // Message 27 at the capacity; renumbers every room reference.
    void Dodaj(TModel& m, int p);
    // Message 28 when there is no such room, 29 when it has entries.
    void Usun(TModel& m, int d);
    void SprawdzUzycie(int d) const;

    // A resource of kind k (0-2) was inserted at p: owners of that kind with
    // p <= index < 1000 grow by one.
    void PrzesunWlasciciela(int p, int rodzaj);
    // Resource d of kind k was deleted: such an owner becomes none (1000,
    // kind 3); owners above d and below 1000 shrink by one.
    void UsunWlasciciela(int d, int rodzaj);

    void WstawOczko(int moment);
    void UsunOczko(int moment);
    void Przeksztalc(bool wpisyNaZnaczniki, bool czyscZnaczniki, bool czyscWpisy, bool retusze,
                     const TSale* inne = nullptr, const TIntWektor* momentyZrodla = nullptr,
                     const TIntWektor* momentyCelu = nullptr);

    // Section 3; throws EStrumien and leaves the list unchanged on damage.
    void Odczytaj(TStrumienOdczytu& s, int rodzaj, int ileMomentow = 0);
    void Zapisz(TStrumienZapisu& s) const;

    TWektor<short> Wybor;
    std::vector<TSala> Lista;
};
