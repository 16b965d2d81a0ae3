// Feeds arbitrary bytes to every record codec; a reader must either succeed
// or throw EStrumien, never read out of bounds.
#include "model/strumien.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    TStrumienOdczytu s(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    s.UstawWersje(data[0] & 1 ? 104 : 81);
    try {
        std::string t;
        TWektor<short> w;
        TWektor<unsigned char> b;
        TCzcionka f;
        TPolozenie p;
        while (!s.Koniec()) {
            switch (s.CzytajBajt() % 7) {
            case 0: CzytajNapis(s, t); break;
            case 1: CzytajTekst(s, t); break;
            case 2: OdczytajIndeksy(s, w, true); break;
            case 3: OdczytajBajty(s, b); break;
            case 4: CzytajCzcionke(s, f); break;
            case 5: CzytajPolozenie(s, p, {0, 0, 1920, 1080}); break;
            default: OdczytajIndeks(s, false); break;
            }
        }
    } catch (const EStrumien&) {
    }
    return 0;
}
