#pragma once
// Sparse maps keyed by time slot: the retouches of a teacher, group or room
// (a text and colour shown over a cell) and the cell formats of a group (the
// places of empty sub-cells in its cell). Few slots carry either, so only
// those slots are stored.

#include "model/strumien.h"
#include "model/tekstoczka.h"
#include "model/wektor.h"

#include <limits>
#include <map>
#include <string>

class TDysp;

// The default retouch colour: a retouch in it keeps the cell's own colour.
constexpr TColor kKolorRetuszu = 0x00B6B9CD;

template <class K, class T>
class TRozproszVect {
public:
    TRozproszVect() = default;
    // Copies take the entries only.
    TRozproszVect(const TRozproszVect& o) : mapa_(o.mapa_) {}
    TRozproszVect& operator=(const TRozproszVect& o)
    {
        if (this != &o) {
            mapa_ = o.mapa_;
            biegnie_ = false;
        }
        return *this;
    }
    TRozproszVect(TRozproszVect&&) noexcept = default;
    TRozproszVect& operator=(TRozproszVect&&) noexcept = default;

    int Ile() const { return static_cast<int>(mapa_.size()); }
    bool Jest(K klucz, T& wartosc) const
    {
        auto it = mapa_.find(klucz);
        if (it == mapa_.end())
            return false;
        wartosc = it->second;
        return true;
    }
    bool Jest(K klucz) const { return mapa_.count(klucz) != 0; }

    // A value equal to the default erases the key.
    void Ustaw(K klucz, const T& wartosc)
    {
        biegnie_ = false;
        if (wartosc == T{})
            mapa_.erase(klucz);
        else
            mapa_[klucz] = wartosc;
    }
    void UsunKlucz(K klucz)
    {
        biegnie_ = false;
        mapa_.erase(klucz);
    }
    void Wyczysc()
    {
        biegnie_ = false;
        mapa_.clear();
    }

    // A walk always starts afresh and ends on any change of the map.
    void IniIterator()
    {
        biegnie_ = !mapa_.empty();
        if (biegnie_)
            nastepny_ = mapa_.begin()->first;
    }
    bool Iterator(K& klucz, T& wartosc)
    {
        if (!biegnie_)
            return false;
        auto it = mapa_.lower_bound(nastepny_);
        if (it == mapa_.end()) {
            biegnie_ = false;
            return false;
        }
        klucz = it->first;
        wartosc = it->second;
        ++it;
        if (it == mapa_.end())
            biegnie_ = false;
        else
            nastepny_ = it->first;
        return true;
    }
    void KoniecIteratora() { biegnie_ = false; }

    bool JestWZakresie(K od, K doKlucza) const
    {
        auto it = mapa_.lower_bound(od);
        return it != mapa_.end() && it->first <= doKlucza;
    }

    // The week gained a slot before `moment`: every key >= moment grows by one.
    // The largest key (a stray one from a file, never a slot) stays where it
    // is rather than wrap round onto slot 0.
    void WstawOczko(K moment)
    {
        std::map<K, T> nowa;
        for (auto& [k, v] : mapa_)
            Wloz(nowa, k >= moment && k < std::numeric_limits<K>::max() ? k + 1 : k, v);
        mapa_ = std::move(nowa);
        biegnie_ = false;
    }
    // The week lost `moment`: its entry goes, keys above it shrink by one.
    void UsunOczko(K moment)
    {
        std::map<K, T> nowa;
        for (auto& [k, v] : mapa_) {
            if (k == moment)
                continue;
            Wloz(nowa, k > moment ? k - 1 : k, v);
        }
        mapa_ = std::move(nowa);
        biegnie_ = false;
    }

    const std::map<K, T>& Mapa() const { return mapa_; }
    bool operator==(const TRozproszVect& o) const { return mapa_ == o.mapa_; }

protected:
    // A rebuild puts entries back through Ustaw: default-equal ones are dropped.
    static void Wloz(std::map<K, T>& m, K k, const T& v)
    {
        if (!(v == T{}))
            m[k] = v;
    }

    std::map<K, T> mapa_;
    bool biegnie_ = false;
    K nastepny_{};
};

struct TNewRetuszOczko {
    std::string Tekst;  // Windows-1250; empty = no retouch
    TColor Kolor = kKolorRetuszu;
    // Only the text counts.
    bool operator==(const TNewRetuszOczko& o) const { return Tekst == o.Tekst; }
};

struct TFormatOczko {
    TUCharWektor Miejsca;  // places of empty sub-cells
    std::uint8_t Flaga = 1;
    std::int32_t Liczba = 0;
    bool operator==(const TFormatOczko& o) const { return Miejsca == o.Miejsca; }
};

class TNewRetusz : public TRozproszVect<unsigned int, TNewRetuszOczko> {
public:
    // A retouch with text at the slot: its text and colour.
    bool Daj(unsigned int klucz, std::string& tekst, TColor& kolor) const;
    bool Daj(unsigned int klucz) const;
    using TRozproszVect::Ustaw;
    void Ustaw(const std::string& tekst, TColor kolor, unsigned int klucz);
    // A retouch with text at some slot from od to doKlucza inclusive.
    bool RetuszWZakresie(unsigned int od, unsigned int doKlucza) const;
    // With all three: a retouch with text of the source at momentyZrodla[i]
    // bans slot momentyCelu[i] of `cel`. With none: Wyczysc. With only some: nothing.
    void Przeksztalc(const TNewRetusz* zrodlo, TDysp* cel, const TIntWektor* momentyZrodla,
                     const TIntWektor* momentyCelu);

    // Kinds 1 and 2 read; throws EStrumien on damage, leaving the map unchanged.
    void Odczytaj(TStrumienOdczytu& s, int rodzaj);
    void Zapisz(TStrumienZapisu& s) const;
};

class TFormat : public TRozproszVect<unsigned int, TFormatOczko> {
public:
    bool Daj(unsigned int klucz, TUCharWektor& miejsca) const;
    using TRozproszVect::Ustaw;
    void Ustaw(const TUCharWektor& miejsca, unsigned int klucz);
    // With all three: the source's format at momentyZrodla[i] goes to
    // momentyCelu[i]. With none: Wyczysc. With only some: nothing.
    void Przeksztalc(const TFormat* zrodlo, const TIntWektor* momentyZrodla, const TIntWektor* momentyCelu);

    void Odczytaj(TStrumienOdczytu& s, int rodzaj);
    void Zapisz(TStrumienZapisu& s) const;
};
