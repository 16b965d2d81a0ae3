#pragma once
// What the plan editor's grid shows, without the grid: the cell of a student
// group at a time slot (also drawn by the micro-plans and the printouts), the
// slot labels and group headers, the markers over the cells and the text a
// cell gives to the clipboard.
//
// Grid data coordinates: column 0 holds the slot labels, column x >= 1 group
// x - 1; row 0 holds the group headers, row y >= 1 shown slot y - 1.

#include "model/tekstoczka.h"
#include "model/znacznik.h"

#include <cstdint>
#include <string>
#include <vector>

struct TModel;
class TPlan;

// Colour mode of the "&Co widać?" menu.
enum class TKolorowanie { Brak, Przedmiot, Nauczyciel, Sala, Grupa };

// The view settings of the "&Co widać?" menu, with the form's defaults.
struct TWidokPlanu {
    bool Skondensowana = false;  // "Informacja skondensowana"
    bool Mikrookienko = false;   // "Mikrookienko towarzyszące"
    bool PokazujNauczyciela = true;
    bool PokazujGrupe = true;  // read by the sheets only
    bool PokazujPrzedmiot = true;
    bool PokazujSale = true;
    TKolorowanie Kolor = TKolorowanie::Brak;
    bool operator==(const TWidokPlanu&) const = default;
};

// The colour mode as the window block stores it: 0 none (also for the group
// colour), 1 subject, 2 teacher, 3 room.
std::int32_t KodKolorowania(TKolorowanie k);
// False for a stored value outside 0..3 (the mode is then left as it is).
bool KolorowanieZKodu(std::int32_t kod, TKolorowanie& k);

inline constexpr TColor kKolorNaglowkaPlanu = 0x00E0E1BB;
inline constexpr TColor kKolorLiniiDnia = 0x00FF0000;
inline constexpr TColor kKolorKolaNaglowka = 0x0000FF00;

// The "*" of a subject's last lesson of the week: the editor shows it when
// the option "Eksponuj ostatnie zajęcia w Planie" asks for it, the viewer
// never.
enum class TGwiazdka { WedlugOpcji, Nigdy };

// Builds the cell of group g (a 16-bit index) at absolute slot s into `a`,
// whose first sub-cell brings the default colour and alignments. Returns
// whether the cell is shown as a retouch. A cell with no entry, no retouch
// and no format is left exactly as it came.
bool WypelnijOczko(const TModel& m, const TPlan& p, const TWidokPlanu& w, TTekstOczka& a, int g, int s,
                   TGwiazdka gwiazdka = TGwiazdka::WedlugOpcji);

// The cell colours of the two tables whose colours the editor compares
// against: a day (group) coloured like its table's cells keeps the header
// colour.
struct TKoloryTabel {
    TColor OczkoDni = 0xFFD0D0;   // the days-and-hours editor's grid
    TColor OczkoOddz = 0xFFD0D0;  // the groups table's grid
};

// Any cell of the editor's grid, data coordinates. Returns whether a body
// cell was shown as a retouch (false for every other cell).
bool OczkoPlanu(const TModel& m, const TPlan& p, const TWidokPlanu& w, const TKoloryTabel& k, int x, int y,
                TTekstOczka& a);

// Markers over cell (x, y) whose rectangle is (left, top, width, height);
// `bylRetusz` is what building the same cell returned.
std::vector<TKsztalt> ZnacznikiPlanu(const TModel& m, const TPlan& p, int x, int y, int left, int top, int width,
                                     int height, bool bylRetusz);

// The Windows-1250 text the cell gives to the clipboard.
std::string SchowekPlanu(const TModel& m, const TPlan& p, const TWidokPlanu& w, const TKoloryTabel& k, int x, int y);

// Whether an absolute slot lies in the shown range.
bool MomentWidoczny(const TModel& m, int s);
