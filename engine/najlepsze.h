#pragma once
// The variant generator run without placing anything: the best variants of
// a selection, and the finishing tool's trial of one missing subject at every
// slot of the week. Both tick the plan editor's "Auto" box through the
// engine's controls (so the options go into "Auto" mode as for a user's
// click) and give it back as the windows' rules say; the windows that show
// the results are thin over these.
//
// Each works on the plan's wiring: its variant list, batch and controls
// (TPlan::Lista, Wsad, Kontrolki); without a list or a batch nothing is done.

#include "model/tekstoczka.h"
#include "model/wektor.h"

struct TModel;
class TPlan;
struct TPozycjaMenuPrzedm;

// ---- best variants ----

// Generates the variants of every cell of the batch mask into the plan's
// list, incomplete ones scored -1, sorted by score, best first; the box is
// left as it was. Returns the number of variants.
int SzukajNajlepszych(TPlan& plan);

// Whether variant `w` may be chosen from the best-variants list: by itself,
// whatever a room list's cursor says.
bool NajlepszyDozwolony(const TPozycjaMenuPrzedm& w);

// Where the plan editor's cursor goes for a chosen variant, in the editor's
// data coordinates: false when it may not move. `zWierszem` is false when the
// slot lies outside the shown range (only the column moves).
struct TKursorNajlepszego {
    int Kolumna = 0;
    int Wiersz = 0;
    bool ZWierszem = false;
};
bool KursorNajlepszego(const TModel& m, const TPozycjaMenuPrzedm& w, TKursorNajlepszego& k);

// The five columns of the best-variants grid: "Kiedy", "Oddział",
// "Przedmiot", "Nauczyciel", "Moc".
inline constexpr int kKolumnNajlepszych = 5;
const char* NaglowekNajlepszych(int kolumna);  // UTF-8
// A variant's cell; a row beyond the variants (`w` null) shows dots. A
// variant that may not be chosen is drawn fuchsia.
void OczkoNajlepszego(const TModel& m, const TPlan& p, const TPozycjaMenuPrzedm* w, int kolumna, TTekstOczka& a);
inline constexpr TColor kKolorNiedozwolonego = 0x00FF00FF;

// ---- the finishing tool ----

// Subjects of group g with hours still to place, ascending.
TInt16Wektor BrakujacePrzedmioty(const TModel& m, const TPlan& p, int g);

// Marks of the finishing tool, one per slot of the week.
enum TZnakDogrywki : unsigned char {
    kDogrywkaBrak = 0,        // no variant
    kDogrywkaPrzebudowa = 1,  // the first fitting variant rebuilds another group
    kDogrywkaWolne = 2,       // it fits without that
};

// Tries subject s of group g at every slot of the week: the batch becomes
// (g, s) with every slot, teacher and room, and the box is ticked for the
// trial and unticked afterwards (it stays unticked, whatever it was). The
// marks have one byte per slot of the week; all 0 for a subject outside the
// model.
TUCharWektor ZnacznikiDogrywki(TPlan& plan, int g, int s);

// The four columns of the finishing tool: "Przedmiot", "Nauczyciel",
// "Niedobór", "Zespół".
inline constexpr int kKolumnDogrywki = 4;
const char* NaglowekDogrywki(int kolumna);  // UTF-8
// The cell of missing subject s of group g; s < 0 shows dots (the single row
// of a group that lacks nothing).
void OczkoDogrywki(const TModel& m, const TPlan& p, int g, int s, int kolumna, TTekstOczka& a);
