#pragma once
// TZbiorSal: a set of rooms as four machine words, enough for every room the
// model can hold. The room scoring narrows its candidates with these (free,
// unbanned, admitted, big enough) a word at a time, so a candidate lesson
// never walks the rooms that cannot score.

#include "model/strumien.h"

#include <array>
#include <bit>
#include <cstdint>

class TZbiorSal {
public:
    static constexpr int kSlow = 4;
    static_assert(kSlow * 64 >= Pojemnosc::kSal, "every room fits into the set");

    // Rooms 0 .. n - 1.
    static TZbiorSal Pierwsze(int n)
    {
        TZbiorSal z;
        for (int i = 0; i < kSlow && n > 0; ++i, n -= 64)
            z.s_[static_cast<std::size_t>(i)] = n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
        return z;
    }

    bool Ma(int r) const { return W(r) && ((s_[Slowo(r)] >> (r % 64)) & 1u) != 0; }
    void Ustaw(int r, bool v = true)
    {
        if (!W(r))
            return;
        const std::uint64_t bit = std::uint64_t{1} << (r % 64);
        s_[Slowo(r)] = v ? (s_[Slowo(r)] | bit) : (s_[Slowo(r)] & ~bit);
    }
    int Ile() const
    {
        int n = 0;
        for (std::uint64_t w : s_)
            n += std::popcount(w);
        return n;
    }
    bool Pusty() const { return (s_[0] | s_[1] | s_[2] | s_[3]) == 0; }
    // The lowest room of the set, -1 when empty.
    int Pierwsza() const
    {
        for (int i = 0; i < kSlow; ++i)
            if (const std::uint64_t w = s_[static_cast<std::size_t>(i)]; w != 0)
                return i * 64 + std::countr_zero(w);
        return -1;
    }

    TZbiorSal& operator&=(const TZbiorSal& o)
    {
        for (int i = 0; i < kSlow; ++i)
            s_[static_cast<std::size_t>(i)] &= o.s_[static_cast<std::size_t>(i)];
        return *this;
    }
    TZbiorSal& operator|=(const TZbiorSal& o)
    {
        for (int i = 0; i < kSlow; ++i)
            s_[static_cast<std::size_t>(i)] |= o.s_[static_cast<std::size_t>(i)];
        return *this;
    }
    // Removes the rooms of o.
    TZbiorSal& Odejmij(const TZbiorSal& o)
    {
        for (int i = 0; i < kSlow; ++i)
            s_[static_cast<std::size_t>(i)] &= ~o.s_[static_cast<std::size_t>(i)];
        return *this;
    }
    friend TZbiorSal operator&(TZbiorSal a, const TZbiorSal& b) { return a &= b; }
    bool operator==(const TZbiorSal&) const = default;

    // f(room) for every room of the set, ascending.
    template <class F>
    void KazdaSala(F f) const
    {
        for (int i = 0; i < kSlow; ++i) {
            for (std::uint64_t w = s_[static_cast<std::size_t>(i)]; w != 0; w &= w - 1)
                f(i * 64 + std::countr_zero(w));
        }
    }

private:
    static bool W(int r) { return r >= 0 && r < kSlow * 64; }
    static std::size_t Slowo(int r) { return static_cast<std::size_t>(r / 64); }

    std::array<std::uint64_t, kSlow> s_{};
};
