#include "plan/zapis/zapisplanu.h"

#include "model/blad.h"
#include "model/pliki.h"
#include "plan/stanokien.h"

#include <climits>

void ZapiszBlokiOkien(TStrumienZapisu& s, const TStanOkien& st)
{
    for (const TOpisBloku& b : OpisyBlokowOkien())
        if (b.zapisz)
            b.zapisz(s, st);
}

std::string BajtyPlanu(const TModel& m, const TStanOkien& okna, const TKursorPlanu* kursor)
{
    TOrsamZapis z;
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
    return z.Bajty();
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
