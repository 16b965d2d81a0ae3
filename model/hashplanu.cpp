/*
 * Folds every slot table of the model into one FNV-1a hash in a fixed order: teachers, then each
 * group's subject and room tables, then rooms. Each slot adds its mark, its entry count and each
 * entry's low and high byte.
 */
#include "model/hashplanu.h"

#include "model/model.h"

namespace {

void HashBajt(std::uint64_t& h, std::uint8_t b)
{
    h ^= b;
    h *= 0x100000001B3ull;
}

void HashDysp(std::uint64_t& h, const TDysp& d)
{
    for (int x = 0; x < d.Ile(); ++x) {
        HashBajt(h, d.Znacznik(x));
        const auto w = d.Wpisy(x);
        // The count keeps entry boundaries apart; only its low byte is hashed.
        HashBajt(h, static_cast<std::uint8_t>(w.size()));
        for (short v : w) {
            HashBajt(h, static_cast<std::uint8_t>(v & 0xFF));
            HashBajt(h, static_cast<std::uint8_t>((v >> 8) & 0xFF));
        }
    }
}

}  // namespace

std::uint64_t HashPlanu(const TModel& m)
{
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (int t = 0; t < m.Nauczyciele.Ile(); ++t)
        HashDysp(h, m.Nauczyciele[t].Dysp);
    for (int g = 0; g < m.Oddzialy.Ile(); ++g) {
        HashDysp(h, m.Oddzialy[g].Przedmioty);
        HashDysp(h, m.Oddzialy[g].Sale);
    }
    for (int r = 0; r < m.Sale.Ile(); ++r)
        HashDysp(h, m.Sale[r].Dysp);
    return h;
}
