/*
 * Turns the way the add-count dialog was closed into a record count: Esc gives 0, the title bar
 * gives the default, and acceptance clamps the typed number to the room left below the limit.
 */
#include "model/fdodajrdzen.h"

#include "model/pomocnicze.h"

#include <algorithm>
#include <cstdint>
#include <limits>

int IleDodac(int dotychczas, int limit, int domyslnie, std::string_view tekst, TZamkniecieDodaj jak)
{
    switch (jak) {
    case TZamkniecieDodaj::Esc: return 0;
    case TZamkniecieDodaj::Tytul: return domyslnie;
    case TZamkniecieDodaj::Akceptuj: break;
    }
    // a full list takes nothing; the difference never goes negative
    const long long miejsca = std::max(0LL, static_cast<long long>(limit) - dotychczas);
    TLiczba liczba(tekst);
    // Room above the int32 maximum is capped, so WZakresie always gets an upper bound it can hold.
    const auto maks = static_cast<std::int32_t>(std::min<long long>(miejsca, std::numeric_limits<std::int32_t>::max()));
    return liczba.WZakresie(0, maks);
}
