// Feeds arbitrary bytes to the whole-plan reader, as a plan file and as a
// snapshot. A read either succeeds or is refused with its message; a plan it
// accepts must write out as a file that reads back.
//
// Its seeds (tests/data/fuzz/plan) are a placed plan of the sample faculty,
// its snapshot and a generated plan of 400 groups; the test suite replays
// them and every fixture of tests/data/plan, damaged ones included.
#include "model/blad.h"
#include "plan/plik.h"
#include "plan/zapis/zapisplanu.h"

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bajty(reinterpret_cast<const char*>(data), size);
    for (bool migawka : {false, true}) {
        auto m = std::make_unique<TModel>();
        TStanOkien okna;
        TKursorPlanu kursor;
        const bool ok = CzytajPlanZBajtow(*m, okna, bajty, 2, migawka ? &kursor : nullptr);
        WyczyscRejestrBledow();
        if (!ok)
            continue;
        const std::string zapisany = BajtyPlanu(*m, okna, migawka ? &kursor : nullptr);
        auto m2 = std::make_unique<TModel>();
        TStanOkien okna2;
        if (!CzytajPlanZBajtow(*m2, okna2, zapisany, 2, migawka ? &kursor : nullptr))
            __builtin_trap();  // this program wrote a file it cannot read
        WyczyscRejestrBledow();
    }
    return 0;
}
