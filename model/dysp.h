#pragma once
// Slot tables: the week of one teacher, group or room, one position per time
// slot. A position holds a ban mark, a version byte and a list of resource
// indices (1000 = none).
//
// Storage: a full plan has some sixteen million positions, so TDysp keeps them
// packed, 8 bytes each (mark, version, entry count and two entries inline);
// a position with more than two entries keeps them in a block of the table's
// own pool. TPozycjaDysp is the plain value callers copy positions in and out
// with; the hot paths use the accessors that work on the table directly and
// allocate nothing.

#include "model/strumien.h"
#include "model/wektor.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

class TDni;
class TTekstOczka;
class TNauczle;
class TOddzialy;
class TPrzedmioty;
class TSale;
struct TModel;

// The most entries one position can hold (a file with more is refused).
constexpr int kMaksWpisowPozycji = 65535;

// Gaps of a run of slots, such as one day: the free slots lying between its
// first and its last occupied one. zajety(x) tells whether slot x of
// [od, koniec) is occupied. Every count of gaps (the slot tables, the
// engine's counters and its gap check) is this one.
template <class Zajety>
int OkienkaZakresu(int od, int koniec, Zajety zajety)
{
    int wynik = 0, wolne = 0;
    bool bylZajety = false;
    for (int x = od; x < koniec; ++x) {
        if (zajety(x)) {
            wynik += wolne;
            wolne = 0;
            bylZajety = true;
        } else if (bylZajety) {
            ++wolne;
        }
    }
    return wynik;
}

class TPozycjaDysp {
public:
    std::uint8_t Znacznik = 0;  // non-zero: the slot is banned
    std::uint8_t Wersja = 0;    // entry version of the last placement
    TInt16Wektor Wpisy;         // resource indices, 1000 = none

    bool Zajeta() const { return !Wpisy.empty(); }

    // Kind 0 teachers, 1 groups, 2 subjects, 3 rooms. More than one entry
    // splits the cell into as many sub-cells side by side.
    void WpiszDoOczka(TTekstOczka& oczko, int rodzaj, const TNauczle& nauczyciele, const TOddzialy& oddzialy,
                      const TPrzedmioty& przedmioty, const TSale& sale, bool imiePrzedNazwiskiem) const;
    void WpiszDoOczka(TTekstOczka& oczko, int rodzaj, const TModel& model) const;

    void Odczytaj(TStrumienOdczytu& s, int rodzaj);
    void Zapisz(TStrumienZapisu& s) const;

    bool operator==(const TPozycjaDysp& o) const
    {
        return Znacznik == o.Znacznik && Wersja == o.Wersja && Wpisy == o.Wpisy;
    }
};

class TDysp {
public:
    TDysp() = default;
    explicit TDysp(int ileMomentow) { UstawRozmiar(ileMomentow); }

    // ---- size ----
    int Ile() const { return static_cast<int>(poz_.size()); }
    // Grows with empty positions or drops positions from the end.
    void UstawRozmiar(int n);
    // Inserts an empty position before the slot (appends when slot == size).
    bool WstawOczko(int moment);
    // Erases the slot's position and returns true. A table of one position
    // keeps its length and returns false, but that position is emptied, so no
    // lessons of a removed slot stay behind.
    bool UsunOczko(int moment);

    // ---- positions as values ----
    TPozycjaDysp Pozycja(int moment) const;
    void UstawPozycje(int moment, const TPozycjaDysp& p);

    // ---- non-allocating access (slots outside the table read as empty and
    // writes to them are ignored). Views are valid until the table changes.
    std::uint8_t Znacznik(int moment) const { return W(moment) ? poz_[moment].znacznik : 0; }
    void UstawZnacznik(int moment, std::uint8_t z)
    {
        if (W(moment))
            poz_[moment].znacznik = z;
    }
    std::uint8_t Wersja(int moment) const { return W(moment) ? poz_[moment].wersja : 0; }
    void UstawWersje(int moment, std::uint8_t v)
    {
        if (W(moment))
            poz_[moment].wersja = v;
    }
    int IleWpisow(int moment) const { return W(moment) ? poz_[moment].ile : 0; }
    bool Zajety(int moment) const { return IleWpisow(moment) > 0; }
    std::span<const short> Wpisy(int moment) const;
    // Entry i of the slot; 1000 when there is no such entry.
    short Wpis(int moment, int i) const;
    void UstawWpis(int moment, int i, short v);
    void DodajWpis(int moment, short v);
    // Inserts before place i; a place not below the count appends.
    void WstawWpis(int moment, int i, short v);
    void UsunWpis(int moment, int i);
    // Removes the last occurrence of v: 0 when removed, -1 when absent.
    int UsunWartosc(int moment, short v);
    void UstawWpisy(int moment, std::span<const short> w);
    void WyczyscWpisy(int moment);
    bool Zawiera(int moment, short v) const;
    // Place of the first occurrence of v, -1 when absent.
    int Indeks(int moment, short v) const;
    // Sets every position's version byte (forcing the entry version).
    void UstawWersjeWszystkich(std::uint8_t v);

    // ---- counts ----
    int IleZablokowanych() const;
    int IleDniWolnych(const TDni& dni) const;
    // Entries in any position at all.
    bool MaWpisy() const;
    // Gaps of the day holding the slot, its end extended by n slots.
    int OkienkaDnia(const TDni& dni, int moment, int n) const;
    int SumaOkienek(const TDni& dni) const;
    int ZajeteWDniu(const TDni& dni, int moment, int& wpisy) const;
    int ZajeteWDniach(const TDni& dni, int pierwszyDzien, int ostatniDzien, int& wpisy) const;

    // ---- renumbering ----
    // After a resource was inserted at `indeks`: every e with indeks <= e < 1000 grows by one.
    void PrzesunIndeksy(int indeks);
    // After the resource at `indeks` was deleted: every occurrence of it is
    // removed and every e with indeks < e < 1000 shrinks by one.
    void UsunIndeks(int indeks);
    // As UsunIndeks, but occurrences become 1000 and stay in place (tables
    // paired position by position with another, like a group's rooms).
    void ZastapIndeks(int indeks);

    // ---- walk ----
    // From `od` to min(do, the week's slot count), filtered when value < 1000.
    void StartIteracji(const TDni& dni, int wartosc, int od, int doMomentu);
    void StartIteracji(int ileMomentow, int wartosc, int od, int doMomentu);
    // Next hit; `miejsce` is set by a filtered walk only.
    bool Nastepna(TPozycjaDysp& kopia, int& moment, int& miejsce);
    bool Nastepna(int& moment, int& miejsce);

    // ---- day buffer (25 lists, one per period) ----
    void DzienDoBufora(const TDni& dni, int moment);
    void BuforDoDnia(const TDni& dni, int moment);
    TInt16Wektor& Bufor(int k) { return bufor_[static_cast<std::size_t>(k)]; }
    const TInt16Wektor& Bufor(int k) const { return bufor_[static_cast<std::size_t>(k)]; }

    // ---- bulk change ----
    // Without a source and slot lists: per position, entries to marks, clear
    // marks, clear entries. With all three: marks of the target slots from the
    // source's occupied slots (and, with `czyscZnaczniki`, its bans). With only
    // some of them: nothing.
    void Przeksztalc(bool wpisyNaZnaczniki, bool czyscZnaczniki, bool czyscWpisy, const TDysp* zrodlo = nullptr,
                     const TIntWektor* momentyZrodla = nullptr, const TIntWektor* momentyCelu = nullptr);

    // ---- file ----
    // Kinds 1 and 2 read; a table shorter than `minimum` positions, longer than
    // the slot capacity, or damaged throws EStrumien and leaves this unchanged.
    void Odczytaj(TStrumienOdczytu& s, int rodzaj, int minimum = 0);
    void Zapisz(TStrumienZapisu& s) const;

    // Same positions (walk state and buffers aside).
    bool operator==(const TDysp& o) const;

    // Bytes held by the table: packed positions and the pool of long lists.
    std::size_t ZajetaPamiec() const;

private:
    struct TKomorka {
        std::uint8_t znacznik = 0;
        std::uint8_t wersja = 0;
        std::uint16_t ile = 0;
        // Up to two entries; with more, the first four bytes name a pool block.
        short w[2] = {0, 0};
    };
    static_assert(sizeof(TKomorka) == 8, "a slot position takes 8 bytes");

    bool W(int moment) const { return moment >= 0 && static_cast<std::size_t>(moment) < poz_.size(); }
    static std::uint32_t Blok(const TKomorka& k)
    {
        std::uint32_t b;
        std::memcpy(&b, k.w, sizeof b);
        return b;
    }
    static void UstawBlok(TKomorka& k, std::uint32_t b);
    short* Dane(TKomorka& k) { return k.ile <= 2 ? k.w : pula_.data() + Blok(k) + 1; }
    const short* Dane(const TKomorka& k) const { return k.ile <= 2 ? k.w : pula_.data() + Blok(k) + 1; }
    // Makes room for n entries, keeping the first min(n, ile) of them.
    short* Rezerwuj(TKomorka& k, int n);
    void Zwolnij(TKomorka& k);
    void Kompaktuj();
    template <class F>
    void KazdyWpis(F f);

    std::vector<TKomorka> poz_;
    // Pool blocks: [capacity, entries...]. Freed blocks are counted in odpad_
    // and dropped by compaction.
    std::vector<short> pula_;
    std::size_t odpad_ = 0;

    // walk state
    int walkPoz_ = 0;
    int walkKoniec_ = 0;
    short walkWartosc_ = 0;
    bool walkFiltr_ = false;
    int walkMiejsce_ = 0;  // search cursor inside the current slot

    std::array<TInt16Wektor, Pojemnosc::kGodzinDnia> bufor_;
};

// Hot in every walk over a table: kept inline.
inline std::span<const short> TDysp::Wpisy(int moment) const
{
    if (!W(moment))
        return {};
    const TKomorka& k = poz_[static_cast<std::size_t>(moment)];
    return {Dane(k), k.ile};
}
