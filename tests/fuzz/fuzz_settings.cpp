// Feeds arbitrary bytes to the settings-file reader.
#include "model/blad.h"
#include "model/konfiguracja.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TKonfiguracja k;
    CzytajKonfiguracjeZBajtow(std::string(reinterpret_cast<const char*>(data), size), k);
    WyczyscRejestrBledow();
    return 0;
}
