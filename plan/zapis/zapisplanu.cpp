#include "plan/zapis/zapisplanu.h"

#include "model/blad.h"
#include "model/pliki.h"
#include "plan/stanokien.h"

#include <algorithm>
#include <climits>

void ZapiszBlokiOkien(TStrumienZapisu& s, const TStanOkien& st)
{
    for (const TOpisBloku& b : OpisyBlokowOkien())
        if (b.zapisz)
            b.zapisz(s, st);
}

namespace {

// A little more than the file of a usual plan takes: the slot tables at one
// entry per slot and the whole curriculum, so the buffer is taken once
// instead of growing (and being copied) step by step.
std::size_t Szacunek(const TModel& m)
{
    const auto ile = [](int n) { return static_cast<std::size_t>(std::max(n, 0)); };
    const std::size_t tabel = ile(m.Nauczyciele.Ile()) + 2 * ile(m.Oddzialy.Ile()) + ile(m.Sale.Ile());
    return (64u << 10) + tabel * (ile(m.Dni.IleMomentow) * 9 + 64) +
           ile(m.Przedmioty.Ile()) * (ile(m.Oddzialy.Ile()) * TOczkoProg::kDlugosc + 64);
}

}  // namespace

std::string BajtyPlanu(const TModel& m, const TStanOkien& okna, const TKursorPlanu* kursor)
{
    TOrsamZapis z;
    z.Rezerwuj(Szacunek(m));
    z.PiszBajt(static_cast<std::uint8_t>(kNajnowszaWersja));
    z.Sekcja(kSekcjaTygodnia);
    m.Dni.Zapisz(z);
    z.Sekcja(kSekcjaNauczycieli);
    m.Nauczyciele.Zapisz(z);
    z.Sekcja(kSekcjaOddzialow);
    m.Oddzialy.Zapisz(z);
    z.Sekcja(kSekcjaSal);
    m.Sale.Zapisz(z);
    z.Sekcja(kSekcjaPrzedmiotow);
    m.Przedmioty.Zapisz(z);
    m.Opcje.Zapisz(z);
    m.Automat.Zapisz(z);
    ZapiszBlokiOkien(z, okna);
    if (kursor) {
        z.PiszInt32(kursor->Kolumna);
        z.PiszInt32(kursor->Wiersz);
    }
    // the directory holds 32-bit offsets
    if (z.Pozycja() > INT32_MAX)
        throw EStrumien("plan too large for its directory");
    return z.WezBajty();
}

bool ZapiszPlan(const TModel& m, const TStanOkien& okna, const QString& nazwa, const TKursorPlanu* kursor)
{
    KlepsydrKursor klepsydra;
    try {
        ZapiszPlikBezpiecznie(nazwa, BajtyPlanu(m, okna, kursor));
    } catch (const std::exception&) {
        EOrsamError pokaz(3);
        return false;
    }
    return true;
}

bool ZapiszStan(const TModel& m, const TStanOkien& okna, const QString& nazwa, const TKursorPlanu& kursor)
{
    return ZapiszPlan(m, okna, nazwa, &kursor);
}
