#pragma once
// What the plan options dialog edits, without the dialog: the values it
// loads from the options and the week, how it stores them back (what counts
// as a change of the week's display and of the undo store), the text of the
// shown range and the listing of the snapshot folder.

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

struct TModel;
class TDni;

struct TWartosciOpcji {
    // "Ogólne"
    bool Daty = false;
    double DataPoczatkowa = 0;  // days since 1899-12-30
    bool WlasneGodziny = false;
    bool ZakresDostepny = false;  // the week has a day with lesson hours
    int OdDnia = 0;               // positions in the days-with-hours list
    int DoDnia = 0;
    int BazaNumeracji = 1;
    bool ImiePrzedNazwiskiem = true;
    bool EksponujOstatnie = false;
    int WersjaWpisu = 0;
    // "Planowanie"
    std::array<std::uint8_t, 23> Sygnaly{};
    std::array<std::uint8_t, 6> Przelaczniki{};
    // "Przywracanie"
    int Glebokosc = 5;
    int Odstep = 3;
};

// Ranges of the dialog's counters.
inline constexpr int kMaksBazyNumeracji = 255;
inline constexpr int kMaksWersjiWpisu = 255;
inline constexpr int kMaksGlebokosciCofania = 10;
inline constexpr int kMinOdstepuCofania = 1;
inline constexpr int kMaksOdstepuCofania = 10;

TWartosciOpcji WartosciOpcji(const TModel& m);

struct TSkutekOpcji {
    bool ZmianaDni = false;      // the week's display changed: it was recomputed
    bool ZmianaCofania = false;  // depth or interval changed: the undo store starts anew
};
// Stores the values as "OK" does. `zmianaZakresu`: a first or last day
// other than the week's was picked. Marks nothing modified itself.
TSkutekOpcji ZapiszOpcje(TModel& m, const TWartosciOpcji& w, bool zmianaZakresu);

// "Obszar obejmuje " and the number of days the range will show (as the
// week's recomputation clamps it), then " dzień" for one, else " dni".
QString OpisObszaru(const TDni& dni, int od, int doDnia);

// "Zajrzyj do katalogu śmieciowego": "Katalog śmieciowy " and the folder,
// then the name of each "*.pln" file in it, sorted.
QStringList KatalogSmieci(const QString& folder);
