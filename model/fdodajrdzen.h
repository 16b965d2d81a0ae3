#pragma once
// The answer of the add-count dialog ("Ile dodać?") without its window: how
// many records to add to a list of `dotychczas` records that holds at most
// `limit`. The record tables ask with their capacities and the automat with
// its limit of saved runs.

#include <string_view>

// How the dialog was left.
enum class TZamkniecieDodaj {
    Akceptuj,  // "Zamknij" or Enter: the typed number counts
    Esc,       // nothing is added
    Tytul,     // closed by the title bar: the default given stays
};

// The typed text is read as a whole number with the number-text rules
// ("1x2" gives 12, "2,5" gives 2); below 0 it becomes 0, above what still
// fits it becomes what fits.
int IleDodac(int dotychczas, int limit, int domyslnie, std::string_view tekst, TZamkniecieDodaj jak);
