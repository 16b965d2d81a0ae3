#include "plan/ograniczenia.h"

#include "model/blad.h"
#include "model/pliki.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The oldest layout the tool reads; the whole-plan reader goes further back.
constexpr int kNajstarszaWersjaDrugiegoPlanu = 60;

constexpr std::array<TOpisPolaOgraniczen, kPolOgraniczen> kOpisyPol = {{
    {"nzakaz", "Zakazy nauczycieli"},
    {"nwpis", "Wpisy zamień na zakazy"},
    {"nret", "Retusze zamień na zakazy"},
    {"ozakaz", "Zakazy oddziałów"},
    {"owpis", "Wpisy zamień na zakazy"},
    {"oret", "Retusze zamień na zakazy"},
    {"szakaz", "Zakazy sal"},
    {"swpis", "Wpisy zamień na zakazy"},
    {"sret", "Retusze zamień na zakazy"},
}};

// The dates of a week's first and last day; false without dates or days.
bool ZakresDat(const TDni& dni, double& pierwsza, double& ostatnia)
{
    return dni.IleDni() > 0 && dni.DataDnia(0, pierwsza) && dni.DataDnia(dni.IleDni() - 1, ostatnia);
}

}  // namespace

bool WersjaDrugiegoPlanu(int wersja) { return wersja >= kNajstarszaWersjaDrugiegoPlanu && wersja <= kNajnowszaWersja; }

void ParsujDrugiPlan(std::string dane, TDrugiPlan& cel)
{
    TOrsamOdczyt s(std::move(dane));
    // the version byte counts as signed, as for the whole-plan reader
    const int wersja = static_cast<std::int8_t>(s.CzytajBajt());
    s.UstawWersje(wersja);
    s.UstawRodzaj(2);
    if (!WersjaDrugiegoPlanu(wersja))
        ZglosBlad(4);

    if (s.Sekcja(0))
        cel.Dni.Odczytaj(s, 2);  // recomputes the week
    const int momentow = cel.Dni.IleMomentow;
    if (s.Sekcja(1))
        cel.Nauczyciele.Odczytaj(s, 2, momentow);
    if (s.Sekcja(2))
        cel.Oddzialy.Odczytaj(s, 2, momentow);
    if (s.Sekcja(3))
        cel.Sale.Odczytaj(s, 2, momentow);
    if (s.Sekcja(4))
        cel.Przedmioty.Odczytaj(s, 2);
    cel.Wersja = wersja;
}

const TOpisPolaOgraniczen& OpisPolaOgraniczen(int pole) { return kOpisyPol.at(static_cast<std::size_t>(pole)); }

void ParujMomenty(const TDni& drugi, const TDni& biezacy, double odDnia, double doDnia, TIntWektor& zrodla,
                  TIntWektor& cele)
{
    zrodla.clear();
    cele.clear();
    if (!std::isfinite(odDnia) || !std::isfinite(doDnia))
        return;
    const double od = std::floor(odDnia);
    const double doD = std::floor(doDnia);
    // The days of a week are consecutive dates, so walking the other week's
    // days visits the period's dates in order, and never more than the week holds.
    for (int dz = 0; dz < drugi.IleDni(); ++dz) {
        double data = 0;
        int db = 0;
        if (!drugi.DataDnia(dz, data) || data < od || data > doD || !biezacy.DzienDaty(data, db))
            continue;
        const int n = std::min(drugi.IleGodzinDnia(dz), biezacy.IleGodzinDnia(db));
        for (int g = 0; g < n; ++g) {
            zrodla.Dodaj(drugi.NrGodziny(dz, g));
            cele.Dodaj(biezacy.NrGodziny(db, g));
        }
    }
}

void TNalozenieOgraniczen::Porzuc()
{
    drugi_ = std::make_unique<TDrugiPlan>();
    start_ = false;
    od_ = do_ = 0;
}

bool TNalozenieOgraniczen::Odczytaj(const QString& plik, const TDni& biezacy)
{
    KlepsydrKursor klepsydra;
    std::string dane;
    try {
        // a pipe or a device is refused at once, and what is read is capped:
        // section offsets are 32-bit, a bigger file is no plan file
        dane = WczytajPlik(plik, LimitPliku::kPlanu);
    } catch (const std::exception&) {
        Porzuc();
        EOrsamError pokaz(1);
        return false;
    }
    return OdczytajZBajtow(std::move(dane), biezacy);
}

bool TNalozenieOgraniczen::OdczytajZBajtow(std::string dane, const TDni& biezacy)
{
    KlepsydrKursor klepsydra;
    auto nowy = std::make_unique<TDrugiPlan>();
    try {
        ParsujDrugiPlan(std::move(dane), *nowy);
    } catch (const std::exception&) {
        // a foreign version showed message 4 already; what was read is not used
        Porzuc();
        EOrsamError pokaz(1);
        return false;
    }
    drugi_ = std::move(nowy);

    start_ = false;
    od_ = do_ = 0;
    double biezacaOd = 0, biezacaDo = 0, drugaOd = 0, drugaDo = 0;
    if (ZakresDat(biezacy, biezacaOd, biezacaDo) && ZakresDat(drugi_->Dni, drugaOd, drugaDo)) {
        const double od = std::max(biezacaOd, drugaOd);
        const double doD = std::min(biezacaDo, drugaDo);
        if (od <= doD) {
            od_ = od;
            do_ = doD;
            start_ = true;
        }
    }
    return true;
}

bool TNalozenieOgraniczen::Naloz(TModel& m, const TWyborOgraniczen& w)
{
    if (!start_)
        return false;
    KlepsydrKursor klepsydra;
    TIntWektor zr, cel;
    ParujMomenty(drugi_->Dni, m.Dni, std::max(w.OdDnia, od_), std::min(w.DoDnia, do_), zr, cel);
    const TDrugiPlan& d = *drugi_;
    auto k = [&w](int pole) { return w.Zaznaczony(pole); };

    // retouches, then bans, then entries; each resource by its position in the lists
    if (k(kOgrNRet))
        m.Nauczyciele.Przeksztalc(false, false, false, true, &d.Nauczyciele, &zr, &cel);
    if (k(kOgrORet))
        m.Oddzialy.Przeksztalc(false, false, false, true, false, &d.Oddzialy, &zr, &cel);
    if (k(kOgrSRet))
        m.Sale.Przeksztalc(false, false, false, true, &d.Sale, &zr, &cel);
    if (k(kOgrNZakaz))
        m.Nauczyciele.Przeksztalc(false, true, false, false, &d.Nauczyciele, &zr, &cel);
    if (k(kOgrOZakaz))
        m.Oddzialy.Przeksztalc(false, true, false, false, false, &d.Oddzialy, &zr, &cel);
    if (k(kOgrSZakaz))
        m.Sale.Przeksztalc(false, true, false, false, &d.Sale, &zr, &cel);
    if (k(kOgrNWpis))
        m.Nauczyciele.Przeksztalc(true, false, false, false, &d.Nauczyciele, &zr, &cel);
    if (k(kOgrOWpis))
        m.Oddzialy.Przeksztalc(true, false, false, false, false, &d.Oddzialy, &zr, &cel);
    if (k(kOgrSWpis))
        m.Sale.Przeksztalc(true, false, false, false, &d.Sale, &zr, &cel);

    uruchomiono_ = true;
    return true;
}
