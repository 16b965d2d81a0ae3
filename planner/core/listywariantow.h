#pragma once
// The cells of the variant list and the room list of a variant: texts,
// row colours and the warning dots, without the windows.

#include "model/tekstoczka.h"
#include "model/znacznik.h"
#include "plan/siatkiokien.h"

#include <array>
#include <vector>

struct TModel;
class TPlan;
struct TPozycjaMenuPrzedm;
struct TPozycjaMenuSal;

// The header captions (UTF-8).
const char* NaglowekWariantow(int kolumna);
const char* NaglowekSal(int kolumna);

// Row colours: not choosable, doubtful, clean.
inline constexpr TColor kKolorZabroniony = 0x9696FA;
inline constexpr TColor kKolorWatpliwy = 0xFA64FA;
inline constexpr TColor kKolorDozwolony = 0xFA9696;
TColor KolorWiersza(int ocena, int flagi);

// Fills the cell of a variant's column (colour included). Indices out of
// range show dots.
void OczkoWariantu(const TModel& m, const TPlan& p, const TPozycjaMenuPrzedm& w, int kolumna, TTekstOczka& a);
// Fills the cell of a room option's column; `w` is the variant it belongs to.
// Without an option (`o` null) the row is the dots of a variant with no rooms.
void OczkoSali(const TModel& m, const TPozycjaMenuPrzedm& w, const TPozycjaMenuSal* o, int kolumna, TTekstOczka& a);

// The warning dots of a variant's message cell: one per set flag, in flag
// order, in that flag's legend colour.
std::vector<TKsztalt> KropkiWariantu(const TPozycjaMenuPrzedm& w, const std::array<TColor, 7>& kolory, int left,
                                     int top, int width, int height);
// The dots of a room option's message cell.
std::vector<TKsztalt> KropkiSali(const TPozycjaMenuSal& o, TColor kolor1, TColor kolor2, int left, int top, int width,
                                 int height);
// The triangle under the header of the sorted column.
std::vector<TKsztalt> TrojkatSortowania(int left, int top, int width, int height);
