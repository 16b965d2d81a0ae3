#pragma once
// The one-key cell editor: table windows pass every typed character, Delete
// (as '~') and click on the cursor cell here, and it turns them into a text
// or a number within a range. One object serves the whole program; it
// remembers which cell is being typed into so that digits accumulate there.

#include <cstdint>
#include <string>

// A key as the grid passes it to its owner: a character code, or 126 ('~')
// for Delete; 0 once an owner has consumed it.
using TKlawisz = std::uint16_t;

class TMiniEdi {
public:
    // Applies one key to an 8-bit cell text of at most `maks` bytes:
    // Backspace deletes the last character, '~' clears the text, Enter adds a
    // line break in a multi-line text, a character from 32 up is appended.
    // When it returns true the key is consumed (set to 0).
    static bool EdytujTekst(std::string& tekst, TKlawisz& klawisz, int maks, bool wieleLinii);

    // Applies one key or one step to the numeric cell (siatka, kolumna,
    // wiersz) whose value is `v`. akcja 1 adds `krok`, 2 subtracts it, 0 uses
    // the key: '+', '-', '~' (to 0), digits, Backspace, and ',' or '.' as a
    // decimal point when `miejsca` > 0. A result outside [minimum, maksimum]
    // is refused: false, and nothing changes. On success `v` is rounded to
    // `miejsca` decimals and the key is consumed. `siatka` only identifies
    // the grid; it is never dereferenced.
    bool EdytujLiczbe(double& v, TKlawisz& klawisz, int akcja, double krok, double minimum, double maksimum,
                      int miejsca, const void* siatka, int kolumna, int wiersz);

    // The cell being typed into and the digits typed so far.
    const void* Siatka = nullptr;
    std::int32_t Kolumna = -1;
    std::int32_t Wiersz = -1;
    std::string Wpisane;

    static constexpr std::size_t kMaksWpisanych = 100;
    static constexpr int kMaksCyfr = 10;
};
