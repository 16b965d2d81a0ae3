#include "plan/plik.h"

#include "model/blad.h"
#include "model/pliki.h"

#include <climits>
#include <memory>
#include <new>
#include <optional>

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

}  // namespace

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

namespace {

// The directory, the version byte, the data sections and the options: what
// both programs read of a plan file. Leaves the stream after the options.
TOrsamOdczyt CzytajDane(std::string dane, int rodzaj, TModel& m)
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
    m.Prog.Wersja = static_cast<signed char>(wersja);
    return s;
}

}  // namespace

void ParsujDanePlanu(std::string dane, int rodzaj, TModel& m) { CzytajDane(std::move(dane), rodzaj, m); }

void ParsujPlan(std::string dane, int rodzaj, TModel& m, TStanOkien& okna, TKursorPlanu* kursor)
{
    TOrsamOdczyt s = CzytajDane(std::move(dane), rodzaj, m);
    Czesc(s, "automat block", [&] { m.Automat.Odczytaj(s, rodzaj); });
    Czesc(s, "window blocks", [&] { CzytajBlokiOkien(s, okna, m.Opcje); });
    if (kursor) {
        Czesc(s, "plan cursor", [&] {
            kursor->Kolumna = s.CzytajInt32();
            kursor->Wiersz = s.CzytajInt32();
        });
    }
}

namespace {

// Parses with `parsuj` into a fresh model and hands it over only on success;
// the plan document's own state belongs to the program, not to the file. A
// whole plan read is what its file holds: unmodified; an undo snapshot keeps
// the flag as it was. On failure message 1 (after any message of the
// parsing) and the reason.
template <class F>
bool CzytajTransakcyjnie(TModel& m, TPowodOdmowy* powod, F&& parsuj, bool migawka = false)
{
    KlepsydrKursor klepsydra;
    try {
        auto nowy = std::make_unique<TModel>();
        parsuj(*nowy);
        nowy->Prog.Parametry = m.Prog.Parametry;
        nowy->Prog.KrokCofania = m.Prog.KrokCofania;
        nowy->Prog.Zmieniony = migawka && m.Prog.Zmieniony;
        m = std::move(*nowy);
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

// The whole file's bytes, or message 1 and nothing.
std::optional<std::string> Wczytaj(const QString& nazwa, TPowodOdmowy* powod)
{
    try {
        // every section of a plan file starts at a 32-bit offset and this
        // program writes none larger: a bigger file is no plan of ours
        return WczytajPlik(nazwa, LimitPliku::kPlanu);
    } catch (const std::exception& e) {
        Odmowa(powod, 1, e.what());
        EOrsamError pokaz(1);
        return std::nullopt;
    }
}

bool CzytajCalyPlan(TModel& m, TStanOkien& okna, std::string dane, int rodzaj, TKursorPlanu* kursor,
                    TPowodOdmowy* powod, bool migawka)
{
    std::unique_ptr<TStanOkien> noweOkna;
    TKursorPlanu nowyKursor;
    const bool ok = CzytajTransakcyjnie(
        m, powod,
        [&](TModel& nowy) {
            noweOkna = std::make_unique<TStanOkien>(okna);
            ParsujPlan(std::move(dane), rodzaj, nowy, *noweOkna, kursor ? &nowyKursor : nullptr);
        },
        migawka);
    if (ok) {
        okna = std::move(*noweOkna);
        if (kursor)
            *kursor = nowyKursor;
    }
    return ok;
}

}  // namespace

bool CzytajPlanZBajtow(TModel& m, TStanOkien& okna, std::string dane, int rodzaj, TKursorPlanu* kursor,
                       TPowodOdmowy* powod)
{
    return CzytajCalyPlan(m, okna, std::move(dane), rodzaj, kursor, powod, false);
}

bool CzytajPlan(TModel& m, TStanOkien& okna, const QString& nazwa, int rodzaj, TKursorPlanu* kursor,
                TPowodOdmowy* powod)
{
    std::optional<std::string> dane = Wczytaj(nazwa, powod);
    return dane && CzytajPlanZBajtow(m, okna, std::move(*dane), rodzaj, kursor, powod);
}

bool CzytajDanePlanuZBajtow(TModel& m, std::string dane, int rodzaj, TPowodOdmowy* powod)
{
    return CzytajTransakcyjnie(m, powod, [&](TModel& nowy) { ParsujDanePlanu(std::move(dane), rodzaj, nowy); });
}

bool CzytajDanePlanu(TModel& m, const QString& nazwa, int rodzaj, TPowodOdmowy* powod)
{
    std::optional<std::string> dane = Wczytaj(nazwa, powod);
    return dane && CzytajDanePlanuZBajtow(m, std::move(*dane), rodzaj, powod);
}

bool WczytajStan(TModel& m, TStanOkien& okna, const QString& nazwa, TKursorPlanu& kursor)
{
    std::optional<std::string> dane = Wczytaj(nazwa, nullptr);
    return dane && CzytajCalyPlan(m, okna, std::move(*dane), kPlikPlanisty, &kursor, nullptr, true);
}
