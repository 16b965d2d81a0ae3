// Feeds arbitrary bytes to the saved-runs and curriculum-row readers. A read
// either throws EStrumien and leaves the object as it was, or yields records
// whose own bytes read back the same.
#include "model/automat.h"
#include "model/prog.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

template <class T>
void SprawdzZapis(const T& t)
{
    TStrumienZapisu w;
    t.Zapisz(w);
    TStrumienOdczytu r(w.Dane());
    T kopia;
    kopia.Odczytaj(r, kPlikPlanisty);
    TStrumienZapisu w2;
    kopia.Zapisz(w2);
    if (w2.Dane() != w.Dane() || !r.Koniec())
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::string bajty(reinterpret_cast<const char*>(data + 2), size - 2);
    const int rodzaj = data[1] % 4;

    TStrumienOdczytu s(bajty);
    s.UstawWersje(data[0]);
    TAutomat automat;
    automat.Dodaj(0);
    try {
        automat.Odczytaj(s, rodzaj);
        SprawdzZapis(automat);
    } catch (const EStrumien&) {
        if (automat.Ile() != 1 || !(automat[0] == TAuto{}))
            std::abort();
    }

    TStrumienOdczytu s2(bajty);
    s2.UstawWersje(data[0]);
    TProgWiersz wiersz(1);
    try {
        wiersz.Odczytaj(s2, rodzaj);
        if (wiersz.Ile() > Pojemnosc::kOddzialow)
            std::abort();
        SprawdzZapis(wiersz);
    } catch (const EStrumien&) {
        if (wiersz.Ile() != 1 || !(wiersz.Oczko(0) == TOczkoProg{}))
            std::abort();
    }
    return 0;
}
