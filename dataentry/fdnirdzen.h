#pragma once
// The days and hours editor without its window: day d is column d, the
// label of its hour h is row h. Every change goes through the week's own
// operations, which also insert or remove the slot in every slot table. A
// refused change has shown its numbered message; the commands here swallow
// it, and a walk over several cells goes on with the next one.

#include "model/minedi.h"
#include "model/model.h"
#include "model/tekstoczka.h"

#include <QString>

#include <string>
#include <utility>
#include <vector>

// Rows of the grid: the most hours a day can hold.
inline constexpr int kWierszyDni = Pojemnosc::kGodzinDnia;
// Longest hour label typed (a pasted one is kept whole).
inline constexpr int kMaksEtykiety = 20;

// Column header of day d: its caption on two lines; "....." beyond the days.
QString NaglowekDnia(const TDni& dni, int d);
// Cell (d, h): the label of hour h in the day's colour; "....." where the
// day has no such hour (a column without a day keeps the default colour).
void OczkoDnia(const TDni& dni, int d, int h, TTekstOczka& a);

// The option "Plan bez okienek studentów": the hour commands check the
// groups' gaps when it is on.
bool SprawdzajOkienkaGrup(const TModel& m);

// A key typed into the label of (d, h); true when the label changed.
bool EdytujEtykiete(TModel& m, int d, int h, TKlawisz& klawisz);
// Copy: the label of an existing hour (Windows-1250), else nothing.
std::string KopiujEtykiete(const TDni& dni, int d, int h);
// Paste: the label of an existing hour becomes the text, not cut; true
// when it was written.
bool WklejEtykiete(TModel& m, int d, int h, const std::string& tekst);

// ---- commands; each is true when the week changed ----

// "Dodaj dzień".
bool DodajDzienTygodnia(TModel& m);
// "Skasuj dzień": always the last day.
bool UsunDzienTygodnia(TModel& m);
// "Dodaj godzinę" over cells (d, h) in the order given (column by column):
// each inserts an hour at h of day d (appended below the day's last hour);
// a refused cell is skipped. Returns the days whose columns changed.
std::vector<int> DodajGodziny(TModel& m, const std::vector<std::pair<int, int>>& komorki);
// "Skasuj godzinę" at the cursor.
bool UsunGodzineTygodnia(TModel& m, int d, int h);
// "Kopiuj z poprzedniej": day d takes the hours of day d - 1; nothing in
// column 0.
bool KopiujZPoprzedniej(TModel& m, int d);
// The colour pick over the selected columns; returns the days coloured.
std::vector<int> KolorujDni(TModel& m, const std::vector<int>& kolumny, TColor kolor);
