#pragma once
// The week: days with their lesson hours (periods), the day-major numbering of
// every period as one time slot, the optional calendar and the shown range.

#include "model/strumien.h"
#include "model/tekstoczka.h"
#include "model/wektor.h"

#include <array>
#include <string>
#include <vector>

struct TGodz {
    std::string Etykieta;  // Windows-1250, shown in row headers
};

struct TDzien {
    std::vector<TGodz> Godziny;  // at most 25
    TColor Kolor = 0x00A0F0F0;
    int IleGodzin() const { return static_cast<int>(Godziny.size()); }
};

class TOpcje;
class QDate;

// Stored dates are doubles of whole days, day 0 = 1899-12-30.
double DniOdEpoki(const QDate& data);
QDate DataZDni(double data);

class TDni {
public:
    TDni();

    // ---- queries (slots compared unsigned; a day or slot outside the week gives
    // the no-slot answers, never a read outside the tables) ----
    int NrGodziny(int dzien, int godzina) const;
    void DzienIGodzina(int moment, int& dzien, int& godzina) const;
    void ZakresDnia(int moment, int& pierwszy, int& koniec) const;
    int DzienZGodzinami(int i, bool wzgledny) const;  // -1 outside the list
    int PozycjaDnia(int dzien, bool wzgledny) const;
    int NaBezwzgledny(int moment) const { return moment + PierwszyWidocznyMoment; }
    int NaWzgledny(int moment) const { return moment - PierwszyWidocznyMoment; }
    bool DataDnia(int dzien, double& data) const;
    bool DzienDaty(double data, int& dzien) const;
    // Polish day name of day mod 7, Monday first (Windows-1250); n > 0 cuts it.
    static std::string NazwaDnia(int dzien, int n = 0);
    std::string DataTekst(int dzien) const;
    std::string OpisDnia(int dzien, bool zlamanie) const;
    // `bazaNumeracji`: the options' lesson numbering base (1 by default).
    std::string OpisGodziny(int dzien, int godzina, bool zlamanie, int bazaNumeracji = 1) const;

    // Rebuilds every derived member; ends every change of days or periods.
    void Przelicz();

    void Zapisz(TStrumienZapisu& s) const;
    // Reads section 0; throws EStrumien on damage or counts beyond capacity.
    void Odczytaj(TStrumienOdczytu& s, int rodzaj);

    int IleDni() const { return static_cast<int>(Dni.size()); }
    int IleGodzinDnia(int dzien) const { return Dni[static_cast<std::size_t>(dzien)].IleGodzin(); }

    // ---- stored members ----
    std::vector<TDzien> Dni;         // at most 390
    double DataPoczatkowa = 0;       // date of day 0 (days since 1899-12-30)
    bool DatyWlaczone = false;       // "Pokazuj daty, począwszy od: "
    bool WlasneGodzinyDnia = false;  // "Mam różne godziny nauczania w różnych dniach"
    int PierwszyWidocznyDzien = -1;  // position in the days-with-periods list
    int OstatniWidocznyDzien = -1;

    // ---- derived by Przelicz ----
    std::array<int, Pojemnosc::kDni> PierwszyMomentDnia{};
    std::vector<short> DzienMomentu;    // 9,750 entries
    std::vector<short> GodzinaMomentu;  // 9,750 entries
    TIntWektor DniZGodzinami;
    int PierwszyWidocznyMoment = 0;
    int OstatniWidocznyMoment = -1;
    int WidoczneDni = 0;
    int IleDniZGodzinami = 0;
    int IleMomentow = 0;
    int WidoczneMomenty = 0;
    int NajdluzszyDzien = 0;
    int NajdluzszyWidocznyDzien = 0;
};
