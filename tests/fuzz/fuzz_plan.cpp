// Feeds arbitrary bytes to the whole-plan reader, as a plan file and as a
// snapshot. A read either succeeds or is refused with its message; a plan it
// accepts must write out as a file that reads back.
//
// Seed it with the fixtures, in a scratch corpus folder:
//   mkdir -p /tmp/plan && cp tests/data/plan/*.pln /tmp/plan
//   build/fuzz/tests/fuzz/fuzz_plan /tmp/plan
// A crash it finds goes to tests/data/plan/zle/, which the plan tests replay.
#include "blad.h"
#include "plik.h"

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
