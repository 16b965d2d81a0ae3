#include "plik.h"

#include "blad.h"
#include "pliki.h"

#include <climits>

#include <memory>
#include <new>

bool WersjaCzytelna(int wersja)
{
    return (wersja >= 60 && wersja <= kNajnowszaWersja) || (wersja >= 56 && wersja <= 57);
}

namespace {

constexpr std::int64_t kPrzesuniecieWersji = kDlugoscKatalogu;

// Runs one part of the reading and names it in a failure that does not say
// where it happened yet.
template <class F>
void Czesc(TStrumienOdczytu& s, const char* nazwa, F&& czytaj)
{
    try {
        czytaj();
    } catch (EStrumien& e) {
        e.UzupelnijMiejsce(nazwa, s.Pozycja());
        throw;
    }
}

void Odmowa(TPowodOdmowy* powod, int kod, std::string tekst, std::string czesc = {}, std::int64_t gdzie = -1)
{
    if (powod)
        *powod = TPowodOdmowy{kod, std::move(tekst), std::move(czesc), gdzie};
}

} // namespace

std::string TPowodOdmowy::Opis() const
{
    std::string w = Tekst;
    std::string miejsce = Czesc;
    if (Przesuniecie >= 0)
        miejsce += (miejsce.empty() ? "" : ", ") + std::string("offset ") + std::to_string(Przesuniecie);
    if (!miejsce.empty())
        w += " (" + miejsce + ")";
    return w;
}

void ParsujPlan(std::string dane, int rodzaj, TModel& m, TStanOkien& okna, TKursorPlanu* kursor)
{
    TOrsamOdczyt s = [&] {
        try {
            return TOrsamOdczyt(std::move(dane));
        } catch (EStrumien& e) {
            e.UzupelnijMiejsce("section directory", 0);
            throw;
        }
    }();
    int wersja = 0;
    Czesc(s, "version byte", [&] {
        // the version byte counts as signed: 0x80 and above are no version
        wersja = static_cast<std::int8_t>(s.CzytajBajt());
    });
    s.UstawWersje(wersja);
    s.UstawRodzaj(rodzaj);
    if (!WersjaCzytelna(wersja)) {
        EStrumien e("version " + std::to_string(wersja) + " is not one this program reads", kPrzesuniecieWersji);
        e.UzupelnijMiejsce("version byte", kPrzesuniecieWersji);
        EOrsamError pokaz(4);
        throw e;
    }

    Czesc(s, "section 0 (week)", [&] {
        if (s.Sekcja(kSekcjaTygodnia))
            m.Dni.Odczytaj(s, rodzaj);
        else
            m.Dni.Przelicz();  // a new plan's week as any read leaves a week
    });
    const int momentow = m.Dni.IleMomentow;
    Czesc(s, "section 1 (teachers)", [&] {
        if (s.Sekcja(kSekcjaNauczycieli))
            m.Nauczyciele.Odczytaj(s, rodzaj, momentow);
    });
    Czesc(s, "section 2 (student groups)", [&] {
        if (s.Sekcja(kSekcjaOddzialow))
            m.Oddzialy.Odczytaj(s, rodzaj, momentow);
    });
    Czesc(s, "section 3 (rooms)", [&] {
        if (s.Sekcja(kSekcjaSal))
            m.Sale.Odczytaj(s, rodzaj, momentow);
    });
    Czesc(s, "section 4 (subjects)", [&] {
        if (s.Sekcja(kSekcjaPrzedmiotow))
            m.Przedmioty.Odczytaj(s, rodzaj);
    });
    // everything else follows in sequence from where the last section ended
    Czesc(s, "options block", [&] { m.Opcje.Odczytaj(s, rodzaj); });
    Czesc(s, "automat block", [&] { m.Automat.Odczytaj(s, rodzaj); });
    Czesc(s, "window blocks", [&] { CzytajBlokiOkien(s, okna, m.Opcje); });
    if (kursor) {
        Czesc(s, "plan cursor", [&] {
            kursor->Kolumna = s.CzytajInt32();
            kursor->Wiersz = s.CzytajInt32();
        });
    }
    m.Prog.Wersja = static_cast<signed char>(wersja);
}

bool CzytajPlanZBajtow(TModel& m, TStanOkien& okna, std::string dane, int rodzaj, TKursorPlanu* kursor,
                       TPowodOdmowy* powod)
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
    } catch (const EStrumien& e) {
        Odmowa(powod, 1, e.what(), e.Czesc(), e.Przesuniecie());
    } catch (const EOrsamError& e) {
        // its message is shown already
        Odmowa(powod, 1, std::string("message ") + std::to_string(e.Kod()) + " while reading");
    } catch (const std::bad_alloc&) {
        Odmowa(powod, 1, "out of memory");
    } catch (const std::exception& e) {
        Odmowa(powod, 1, e.what());
    }
    EOrsamError pokaz(1);
    return false;
}

bool CzytajPlan(TModel& m, TStanOkien& okna, const QString& nazwa, int rodzaj, TKursorPlanu* kursor,
                TPowodOdmowy* powod)
{
    std::string dane;
    try {
        // every section of a plan file starts at a 32-bit offset and this
        // program writes none larger: a bigger file is no plan of ours
        dane = WczytajPlik(nazwa, LimitPliku::kPlanu);
    } catch (const std::exception& e) {
        Odmowa(powod, 1, e.what());
        EOrsamError pokaz(1);
        return false;
    }
    return CzytajPlanZBajtow(m, okna, std::move(dane), rodzaj, kursor, powod);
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
