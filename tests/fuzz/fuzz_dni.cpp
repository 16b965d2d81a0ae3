// Feeds arbitrary bytes to the week and options readers. A read either throws
// EStrumien or yields a week within its tables whose own bytes read back the
// same; every query and caption stays inside the tables.
#include "model/dni.h"
#include "model/opcje.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    TStrumienOdczytu s(std::string(reinterpret_cast<const char*>(data + 2), size - 2));
    s.UstawWersje(data[0]);
    const int rodzaj = data[1] % 4;
    TDni dni;
    TOpcje opcje;
    try {
        dni.Odczytaj(s, rodzaj);
        opcje.Odczytaj(s, rodzaj);
    } catch (const EStrumien&) {
        return 0;
    }

    if (dni.IleMomentow > Pojemnosc::kMomentow || dni.IleDni() > Pojemnosc::kDni)
        std::abort();
    for (int m = -1; m <= dni.IleMomentow; ++m) {
        int d = 0, g = 0, p = 0, k = 0;
        dni.DzienIGodzina(m, d, g);
        dni.ZakresDnia(m, p, k);
        if (m >= 0 && m < dni.IleMomentow && (dni.NrGodziny(d, g) != m || m < p || m >= k))
            std::abort();
        (void)dni.OpisGodziny(d, g, true, opcje.BazaNumeracji);
    }
    for (int i = 0; i < dni.IleDni(); ++i)
        (void)dni.OpisDnia(i, false);

    TStrumienZapisu w;
    dni.Zapisz(w);
    TStrumienOdczytu r(w.Dane());
    TDni kopia;
    kopia.Odczytaj(r, kPlikPlanisty);
    TStrumienZapisu w2;
    kopia.Zapisz(w2);
    if (w2.Dane() != w.Dane())
        std::abort();
    return 0;
}
