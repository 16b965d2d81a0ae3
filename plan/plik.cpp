#include "plik.h"

#include "blad.h"

#include <QFileInfo>
#include <climits>

#include <memory>
#include <new>

bool WersjaCzytelna(int wersja)
{
    return (wersja >= 60 && wersja <= kNajnowszaWersja) || (wersja >= 56 && wersja <= 57);
}

void ParsujPlan(std::string dane, int rodzaj, TModel& m, TStanOkien& okna, TKursorPlanu* kursor)
{
    TOrsamOdczyt s(std::move(dane));
    // the version byte counts as signed: 0x80 and above are no version
    const int wersja = static_cast<std::int8_t>(s.CzytajBajt());
    s.UstawWersje(wersja);
    s.UstawRodzaj(rodzaj);
    if (!WersjaCzytelna(wersja))
        ZglosBlad(4);

    if (s.Sekcja(kSekcjaTygodnia))
        m.Dni.Odczytaj(s, rodzaj);
    const int momentow = m.Dni.IleMomentow;
    if (s.Sekcja(kSekcjaNauczycieli))
        m.Nauczyciele.Odczytaj(s, rodzaj, momentow);
    if (s.Sekcja(kSekcjaOddzialow))
        m.Oddzialy.Odczytaj(s, rodzaj, momentow);
    if (s.Sekcja(kSekcjaSal))
        m.Sale.Odczytaj(s, rodzaj, momentow);
    if (s.Sekcja(kSekcjaPrzedmiotow))
        m.Przedmioty.Odczytaj(s, rodzaj);
    // everything else follows in sequence from where the last section ended
    m.Opcje.Odczytaj(s, rodzaj);
    m.Automat.Odczytaj(s, rodzaj);
    CzytajBlokiOkien(s, okna, m.Opcje);
    if (kursor) {
        kursor->Kolumna = s.CzytajInt32();
        kursor->Wiersz = s.CzytajInt32();
    }
    m.Prog.Wersja = static_cast<signed char>(wersja);
}

bool CzytajPlanZBajtow(TModel& m, TStanOkien& okna, std::string dane, int rodzaj, TKursorPlanu* kursor)
{
    KlepsydrKursor klepsydra;
    try {
        auto nowy = std::make_unique<TModel>();
        auto noweOkna = std::make_unique<TStanOkien>(okna);
        TKursorPlanu nowyKursor;
        ParsujPlan(std::move(dane), rodzaj, *nowy, *noweOkna, kursor ? &nowyKursor : nullptr);

        // the plan document's own state belongs to the program, not to the file
        nowy->Prog.Parametry = m.Prog.Parametry;
        nowy->Prog.KrokCofania = m.Prog.KrokCofania;
        nowy->Prog.Zmieniony = false;
        m = std::move(*nowy);
        okna = std::move(*noweOkna);
        if (kursor)
            *kursor = nowyKursor;
        return true;
    } catch (const EOrsamError&) {
        // its message is shown already (4 for a foreign version)
    } catch (const std::exception&) {
    }
    EOrsamError pokaz(1);
    return false;
}

bool CzytajPlan(TModel& m, TStanOkien& okna, const QString& nazwa, int rodzaj, TKursorPlanu* kursor)
{
    std::string dane;
    try {
        // every section of a plan file starts at a 32-bit offset and this
        // program writes none larger: a bigger file is no plan of ours
        if (QFileInfo(nazwa).size() > INT32_MAX)
            throw EStrumien("file too large for a plan");
        dane = WczytajPlik(nazwa);
    } catch (const std::exception&) {
        EOrsamError pokaz(1);
        return false;
    }
    return CzytajPlanZBajtow(m, okna, std::move(dane), rodzaj, kursor);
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

bool ZapiszPlan(TModel& m, const TStanOkien& okna, const QString& nazwa, const TKursorPlanu* kursor)
{
    KlepsydrKursor klepsydra;
    try {
        ZapiszPlikBezpiecznie(nazwa, BajtyPlanu(m, okna, kursor));
    } catch (const std::exception&) {
        EOrsamError pokaz(3);
        return false;
    }
    m.Prog.Zmieniony = false;
    return true;
}

bool WczytajStan(TModel& m, TStanOkien& okna, const QString& nazwa, TKursorPlanu& kursor)
{
    const bool zmieniony = m.Prog.Zmieniony;
    const bool ok = CzytajPlan(m, okna, nazwa, kPlikPlanisty, &kursor);
    m.Prog.Zmieniony = zmieniony;
    return ok;
}

bool ZapiszStan(TModel& m, const TStanOkien& okna, const QString& nazwa, const TKursorPlanu& kursor)
{
    return ZapiszPlan(m, okna, nazwa, &kursor);
}
