#include "model/dni.h"

#include "model/cp1250.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

// Day 0 of the stored dates.
const QDate& Epoka()
{
    static const QDate epoka(1899, 12, 30);
    return epoka;
}

// The whole days of a stored date, truncated toward zero. Values that are not
// a date at all (NaN, infinities, astronomically far) come out as the nearest
// representable day instead of undefined behaviour.
long long CaleDni(double data)
{
    if (std::isnan(data))
        return 0;
    constexpr double kGranica = 1e12;
    if (data > kGranica)
        return static_cast<long long>(kGranica);
    if (data < -kGranica)
        return -static_cast<long long>(kGranica);
    return static_cast<long long>(std::trunc(data));
}

// Stored dates span 0001-01-01 .. 9999-12-31, as the file format allows; the
// move to a Monday may carry the last days of 9999 into the next week.
constexpr double kNajwczesniejszaData = -693593.0;
constexpr double kNajpozniejszaData = 2958466.0 + 7;  // exclusive

bool DataWZakresie(double data)
{
    return std::isfinite(data) && data >= kNajwczesniejszaData && data < kNajpozniejszaData;
}

int Wersja8(const TStrumienOdczytu& s) { return static_cast<std::int8_t>(static_cast<std::uint8_t>(s.Wersja())); }

// From this version on the week stores its start date as a double, the own
// hours flag and the shown range.
constexpr int kWersjaDatyDouble = 75;

// Day 0 falls on a Monday so that day index mod 7 names the weekday. The
// date is whole days; a stray time of day is dropped, since a negative date
// with one would name another day once moved across day 0.
double NaPoniedzialek(double data)
{
    const QDate start = DataZDni(data);
    if (!start.isValid())
        return data;
    const int dzienTygodnia = start.dayOfWeek() % 7 + 1;  // 1 Sunday .. 7 Saturday
    long long dni = CaleDni(data);
    if (dzienTygodnia == 1)
        dni += 1;
    else if (dzienTygodnia != 2)
        dni += 9 - dzienTygodnia;
    return static_cast<double>(dni);
}

// The shown range clamped to a list of k days with periods.
void PrzytnijZakres(int k, int& pierwszy, int& ostatni)
{
    if (!IndeksWZakresie(pierwszy, k))
        pierwszy = 0;
    if (ostatni < pierwszy || ostatni >= k)
        ostatni = k - 1;
}

}  // namespace

double DniOdEpoki(const QDate& data) { return static_cast<double>(Epoka().daysTo(data)); }

QDate DataZDni(double data) { return Epoka().addDays(CaleDni(data)); }

TDni::TDni()
    : DataPoczatkowa(DniOdEpoki(QDate::currentDate())), DzienMomentu(static_cast<std::size_t>(Pojemnosc::kMomentow), 0),
      GodzinaMomentu(static_cast<std::size_t>(Pojemnosc::kMomentow), 0)
{
    Dni.resize(5);
    // The derived members already describe five days without periods: no
    // slots, an empty shown range. The start date stays today until the first
    // Przelicz moves it to a Monday.
}

// ---- queries -----------------------------------------------------------------

int TDni::NrGodziny(int dzien, int godzina) const
{
    if (!IndeksWZakresie(dzien, IleDni()) || dzien >= Pojemnosc::kDni)
        return kBrakMomentu;
    if (static_cast<unsigned>(godzina) >= static_cast<unsigned>(IleGodzinDnia(dzien)))
        return kBrakMomentu;
    return PierwszyMomentDnia[static_cast<std::size_t>(dzien)] + godzina;
}

void TDni::DzienIGodzina(int moment, int& dzien, int& godzina) const
{
    if (static_cast<unsigned>(moment) >= static_cast<unsigned>(IleMomentow)) {
        dzien = 0;
        godzina = 0;
        return;
    }
    dzien = DzienMomentu[static_cast<std::size_t>(moment)];
    godzina = GodzinaMomentu[static_cast<std::size_t>(moment)];
}

void TDni::ZakresDnia(int moment, int& pierwszy, int& koniec) const
{
    if (static_cast<unsigned>(moment) >= static_cast<unsigned>(IleMomentow)) {
        pierwszy = 0;
        koniec = 0;
        return;
    }
    const int d = DzienMomentu[static_cast<std::size_t>(moment)];
    pierwszy = PierwszyMomentDnia[static_cast<std::size_t>(d)];
    koniec = pierwszy + IleGodzinDnia(d);
}

int TDni::DzienZGodzinami(int i, bool wzgledny) const
{
    if (wzgledny)
        i += PierwszyWidocznyDzien;
    if (static_cast<unsigned>(i) >= DniZGodzinami.size())
        return -1;
    return DniZGodzinami[static_cast<std::size_t>(i)];
}

int TDni::PozycjaDnia(int dzien, bool wzgledny) const
{
    const int p = DniZGodzinami.Indeks(dzien);
    if (!wzgledny)
        return p;
    if (p >= 0 && p >= PierwszyWidocznyDzien && p <= OstatniWidocznyDzien)
        return p - PierwszyWidocznyDzien;
    return -1;
}

bool TDni::DataDnia(int dzien, double& data) const
{
    if (!DatyWlaczone)
        return false;
    data = static_cast<double>(CaleDni(DataPoczatkowa) + dzien);
    return true;
}

bool TDni::DzienDaty(double data, int& dzien) const
{
    if (!DatyWlaczone)
        return false;
    const long long d = CaleDni(data) - CaleDni(DataPoczatkowa);
    dzien = static_cast<int>(std::clamp<long long>(d, INT32_MIN, INT32_MAX));
    return IndeksWZakresie(d, IleDni());
}

std::string TDni::NazwaDnia(int dzien, int n)
{
    static const std::array<std::string, 7> nazwy = {
        Utf8NaCp1250("Poniedziałek"), Utf8NaCp1250("Wtorek"), Utf8NaCp1250("Środa"),    Utf8NaCp1250("Czwartek"),
        Utf8NaCp1250("Piątek"),       Utf8NaCp1250("Sobota"), Utf8NaCp1250("Niedziela")};
    const std::string& nazwa = nazwy[static_cast<std::size_t>(((dzien % 7) + 7) % 7)];
    if (n > 0)
        return nazwa.substr(0, static_cast<std::size_t>(n));
    return nazwa;
}

std::string TDni::DataTekst(int dzien) const
{
    const QDate data = Epoka().addDays(CaleDni(DataPoczatkowa) + dzien);
    return data.toString(QStringLiteral("dd.MM.yyyy")).toStdString();
}

std::string TDni::OpisDnia(int dzien, bool zlamanie) const
{
    if (DatyWlaczone)
        return DataTekst(dzien) + (zlamanie ? "\r\n" : ", ") + NazwaDnia(dzien, 3);
    return NazwaDnia(dzien);
}

std::string TDni::OpisGodziny(int dzien, int godzina, bool zlamanie, int bazaNumeracji) const
{
    const char* sep = zlamanie ? "\r\n" : ", ";
    std::string etykieta;
    if (IndeksWZakresie(dzien, IleDni()) &&
        static_cast<unsigned>(godzina) < static_cast<unsigned>(IleGodzinDnia(dzien)))
        etykieta = Dni[static_cast<std::size_t>(dzien)].Godziny[static_cast<std::size_t>(godzina)].Etykieta;
    if (DatyWlaczone)
        return DataTekst(dzien) + sep + NazwaDnia(dzien) + sep + etykieta;
    return std::to_string(static_cast<long long>(godzina) + bazaNumeracji) + ". " + NazwaDnia(dzien, 3) + sep +
           etykieta;
}

// ---- derived members -----------------------------------------------------------

void TDni::Przelicz()
{
    if (DzienMomentu.size() < static_cast<std::size_t>(Pojemnosc::kMomentow))
        DzienMomentu.resize(static_cast<std::size_t>(Pojemnosc::kMomentow), 0);
    if (GodzinaMomentu.size() < static_cast<std::size_t>(Pojemnosc::kMomentow))
        GodzinaMomentu.resize(static_cast<std::size_t>(Pojemnosc::kMomentow), 0);

    DniZGodzinami.clear();
    PierwszyMomentDnia[0] = 0;
    WidoczneMomenty = 0;
    NajdluzszyDzien = 0;
    NajdluzszyWidocznyDzien = 0;

    // The editing operations keep the week within its tables; should a week
    // ever exceed them, the days and slots beyond simply get no numbers.
    const int ileDni = std::min(IleDni(), Pojemnosc::kDni);
    int najwiecej = 0;
    int moment = 0;
    for (int d = 0; d < ileDni; ++d) {
        const int c = IleGodzinDnia(d);
        if (c > 0) {
            DniZGodzinami.Dodaj(d);
            if (c > najwiecej) {
                najwiecej = c;
                NajdluzszyDzien = d;
            }
        }
        if (d + 1 < ileDni)
            PierwszyMomentDnia[static_cast<std::size_t>(d + 1)] = PierwszyMomentDnia[static_cast<std::size_t>(d)] + c;
        for (int g = 0; g < c && moment < Pojemnosc::kMomentow; ++g, ++moment) {
            DzienMomentu[static_cast<std::size_t>(moment)] = static_cast<short>(d);
            GodzinaMomentu[static_cast<std::size_t>(moment)] = static_cast<short>(g);
        }
    }
    IleMomentow = moment;

    DataPoczatkowa = NaPoniedzialek(DataPoczatkowa);

    const int k = DniZGodzinami.Rozmiar();
    IleDniZGodzinami = k;
    PrzytnijZakres(k, PierwszyWidocznyDzien, OstatniWidocznyDzien);

    WidoczneDni = 0;
    int najwiecejWidocznych = 0;
    for (int i = PierwszyWidocznyDzien; i <= OstatniWidocznyDzien; ++i) {
        ++WidoczneDni;
        const int e = DniZGodzinami[static_cast<std::size_t>(i)];
        if (i == PierwszyWidocznyDzien)
            PierwszyWidocznyMoment = PierwszyMomentDnia[static_cast<std::size_t>(e)];
        const int c = IleGodzinDnia(e);
        WidoczneMomenty += c;
        if (c > najwiecejWidocznych) {
            najwiecejWidocznych = c;
            NajdluzszyWidocznyDzien = e;
        }
    }
    OstatniWidocznyMoment = PierwszyWidocznyMoment + WidoczneMomenty - 1;
}

// ---- section 0 ------------------------------------------------------------------

void TDni::Zapisz(TStrumienZapisu& s) const
{
    s.PiszInt32(IleDni());
    for (const TDzien& dzien : Dni) {
        s.PiszInt32(dzien.IleGodzin());
        for (const TGodz& g : dzien.Godziny)
            ZapiszNapis(s, g.Etykieta);
        s.PiszInt32(static_cast<std::int32_t>(dzien.Kolor));
    }
    // The start date and the shown range as the rebuild leaves them, which is
    // what reading gives back: a new week keeps today and an unset range
    // until its first rebuild, and still writes the same bytes as its copy.
    int k = 0;
    for (int d = 0; d < std::min(IleDni(), Pojemnosc::kDni); ++d)
        if (IleGodzinDnia(d) > 0)
            ++k;
    int pierwszy = PierwszyWidocznyDzien, ostatni = OstatniWidocznyDzien;
    PrzytnijZakres(k, pierwszy, ostatni);
    s.PiszBool(DatyWlaczone);
    s.PiszDouble(NaPoniedzialek(DataPoczatkowa));
    s.PiszBool(WlasneGodzinyDnia);
    s.PiszInt32(pierwszy);
    s.PiszInt32(ostatni);
}

void TDni::Odczytaj(TStrumienOdczytu& s, int rodzaj)
{
    // Parsed aside and swapped in only when the whole section was read, so a
    // damaged file leaves the week as it was.
    TDni nowy(*this);
    const bool czytajDni = rodzaj == kPlikPrzegladarki || rodzaj == kPlikPlanisty;

    // A day takes at least its period count and its colour.
    const int ileDni = s.CzytajLicznik(Pojemnosc::kDni, czytajDni ? 8 : 0);
    nowy.Dni.resize(static_cast<std::size_t>(ileDni));
    int momentow = 0;
    for (TDzien& dzien : nowy.Dni) {
        dzien.Godziny.clear();
        if (!czytajDni)
            continue;
        const int ile = s.CzytajLicznik(Pojemnosc::kGodzinDnia, 1);
        momentow += ile;
        if (momentow > Pojemnosc::kMomentow)
            throw EStrumien("the week holds more slots than its tables");
        dzien.Godziny.resize(static_cast<std::size_t>(ile));
        for (TGodz& g : dzien.Godziny)
            CzytajNapis(s, g.Etykieta);
        dzien.Kolor = s.CzytajUInt32();
    }

    nowy.DatyWlaczone = s.CzytajBool();
    if (Wersja8(s) >= kWersjaDatyDouble) {
        const double data = s.CzytajDouble();
        if (!DataWZakresie(data))
            throw EStrumien("start date out of range");
        nowy.DataPoczatkowa = data;
        nowy.WlasneGodzinyDnia = s.CzytajBool();
        nowy.PierwszyWidocznyDzien = s.CzytajInt32();
        nowy.OstatniWidocznyDzien = s.CzytajInt32();
    } else {
        const int rok = s.CzytajUInt16();
        const int miesiac = s.CzytajUInt16();
        const int dzien = s.CzytajUInt16();
        // An impossible date says nothing worth refusing the plan for: the
        // week keeps the start date it had.
        const QDate data(rok, miesiac, dzien);
        if (data.isValid() && rok <= 9999)
            nowy.DataPoczatkowa = DniOdEpoki(data);
    }

    nowy.Przelicz();
    *this = std::move(nowy);
}
