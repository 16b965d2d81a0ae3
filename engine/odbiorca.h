#pragma once
// Where the variant generator sends what it finds for one cell: scored
// variants, reason records and room options. The variant list is the usual
// receiver; it applies its own filter.

#include "engine/wariant.h"
#include "engine/zbiorsal.h"

#include <array>
#include <cstdint>
#include <span>

// One acceptable room option as the scoring gives it.
struct TOpcjaSali {
    short Sala = 0;
    std::uint8_t Flagi = 0;
    int Ocena = 0;
};

// The acceptable room options of one variant described rather than listed:
// the rooms scored one by one, ascending, and classes of rooms that share one
// score and flags. A room is in at most one of them. Listing the options in
// ascending room order gives them as the scoring of every room in turn would
// have added them.
struct TSaleWariantu {
    struct TKlasa {
        TZbiorSal Sale;
        int Ocena = 0;
        std::uint8_t Flagi = 0;
    };
    static constexpr int kKlas = 8;

    std::span<const TOpcjaSali> Pojedyncze;
    std::array<TKlasa, kKlas> Klasy{};
    int IleKlas = 0;

    void DodajKlase(const TZbiorSal& sale, int ocena, int flagi)
    {
        if (sale.Pusty() || IleKlas >= kKlas)
            return;
        Klasy[static_cast<std::size_t>(IleKlas++)] = {sale, ocena, static_cast<std::uint8_t>(flagi)};
    }
    int Ile() const
    {
        int n = static_cast<int>(Pojedyncze.size());
        for (int k = 0; k < IleKlas; ++k)
            n += Klasy[static_cast<std::size_t>(k)].Sale.Ile();
        return n;
    }
    // The best option: the highest score, of those the lowest room; Sala is
    // -1 when there is none. Within a class the lowest room is the first.
    TOpcjaSali Najlepsza() const
    {
        TOpcjaSali b{-1, 0, -1};
        auto lepsza = [&](int sala, int ocena) {
            return b.Sala < 0 || ocena > b.Ocena || (ocena == b.Ocena && sala < b.Sala);
        };
        for (const TOpcjaSali& o : Pojedyncze)
            if (lepsza(o.Sala, o.Ocena))
                b = o;
        for (int k = 0; k < IleKlas; ++k) {
            const TKlasa& c = Klasy[static_cast<std::size_t>(k)];
            const int r = c.Sale.Pierwsza();
            if (r >= 0 && lepsza(r, c.Ocena))
                b = {static_cast<short>(r), c.Flagi, c.Ocena};
        }
        return b;
    }
    // f(option) for every option, ascending by room.
    template <class F>
    void KazdaOpcja(F f) const
    {
        TZbiorSal wszystkie;
        for (int k = 0; k < IleKlas; ++k)
            wszystkie |= Klasy[static_cast<std::size_t>(k)].Sale;
        std::size_t j = 0;
        wszystkie.KazdaSala([&](int r) {
            for (; j < Pojedyncze.size() && Pojedyncze[j].Sala < r; ++j)
                f(Pojedyncze[j]);
            for (int k = 0; k < IleKlas; ++k) {
                const TKlasa& c = Klasy[static_cast<std::size_t>(k)];
                if (c.Sale.Ma(r)) {
                    f(TOpcjaSali{static_cast<short>(r), c.Flagi, c.Ocena});
                    break;
                }
            }
        });
        for (; j < Pojedyncze.size(); ++j)
            f(Pojedyncze[j]);
    }
};

class IOdbiorcaWariantow {
public:
    virtual ~IOdbiorcaWariantow() = default;
    // One variant or reason record; true when it was taken.
    virtual bool DodajWariant(const TWariant& w) = 0;
    // One room option of the last variant taken.
    virtual void DodajSale(int ocena, int sala, int powod, int flagi) = 0;
    // Nothing more will be taken (stop at the first choosable variant, and one is in).
    virtual bool Zamkniety() const = 0;
    // Whether a record refused for this reason could be taken now; the
    // generator leaves out what would only be dropped. A receiver that cannot
    // tell takes every reason.
    virtual bool PrzyjmiePowod(int powod) const { return true; }
    // At most this many room options of the last variant follow.
    virtual void ZapowiedzSale(int ile) {}
    // Whether the acceptable room options of the last variant may come as one
    // description (DodajOpisSal) instead of one by one; asked only where no
    // refused option would be kept. A receiver that says so takes from the
    // description exactly what it would have taken of those options one by
    // one, in ascending room order.
    virtual bool PrzyjmieOpisSal() const { return false; }
    virtual void DodajOpisSal(const TSaleWariantu& opis) {}
};
