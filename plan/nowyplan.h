#pragma once
// A new plan from an existing one: the user picks an old plan file and ticks
// which of its parts the new plan keeps; the old file is read as the open
// plan, everything not kept is stripped, and the result is saved under a new
// name. The usual choice keeps the week, teachers and rooms and turns the old
// timetable into bans, so that a second timetable can be built around it.
//
// The dialog is a shell over TWyborNowegoPlanu: its seventeen boxes are the
// fields of that struct, every click runs UstawZaleznosci and the dialog
// enables its boxes as the struct says. UtworzNowyPlan runs what follows the
// dialog, through the services the planner supplies (the save question, the
// whole-plan read, the save-as dialog).

#include "model/model.h"

#include <QString>

#include <array>
#include <functional>

// The keep boxes, top to bottom as the dialog shows them.
enum EPoleNowegoPlanu : int {
    kPoleDni,     // days and lesson hours
    kPoleNaucz,   // teachers
    kPoleNZakaz,  // teachers' bans
    kPoleNWpis,   // teachers' entries become bans
    kPoleOddz,    // student groups
    kPoleOZakaz,  // groups' bans
    kPoleOWpis,   // groups' entries become bans
    kPoleSale,    // rooms
    kPoleSZakaz,  // rooms' bans
    kPoleSWpis,   // rooms' entries become bans
    kPolePrzedm,  // subjects
    kPoleProg,    // curriculum: weekly hours and block lengths
    kPolePrzydz,  // activity assignment: teacher and room of each curriculum cell
    kPolePlan,    // the timetable's entries and cell formats
    kPoleNRet,    // teachers' retouches
    kPoleORet,    // groups' retouches and cell formats
    kPoleSRet,    // rooms' retouches
    kPolNowegoPlanu
};

// What the dialog shows for a box: the control's name, its caption (UTF-8)
// and whether the form ticks it.
struct TOpisPolaNowegoPlanu {
    const char* Nazwa;
    const char* Etykieta;
    bool Domyslnie;
};
const TOpisPolaNowegoPlanu& OpisPolaNowegoPlanu(int pole);

// The dialog's choices. A box counts as kept only when it is ticked and
// enabled; disabling a box does not untick it.
struct TWyborNowegoPlanu {
    TWyborNowegoPlanu();

    std::array<bool, kPolNowegoPlanu> Zaznaczone{};
    std::array<bool, kPolNowegoPlanu> Wlaczone{};

    bool Zaznaczony(int pole) const { return Zaznaczone[static_cast<std::size_t>(pole)]; }
    bool Wlaczony(int pole) const { return Wlaczone[static_cast<std::size_t>(pole)]; }
    bool Zachowany(int pole) const { return Zaznaczony(pole) && Wlaczony(pole); }
    // Ticks or unticks a box and recomputes which boxes are enabled.
    void Zaznacz(int pole, bool zaznaczone);
};

// Recomputes which boxes are enabled from which are ticked.
void UstawZaleznosci(TWyborNowegoPlanu& w);

// Strips the model of every part the choice does not keep, in the fixed
// order: retouches, bans, entries turned into bans, the plan cleared (one
// undo step through the plan document's hook), assignment, curriculum,
// teams, the lists, the week. Afterwards nothing kept points at what was
// dropped: room owners, curriculum rooms, curriculum cells of dropped groups,
// day limits of a dropped week, saved batch runs and the length of the slot
// tables all follow what is left.
void UsunNiezachowane(TModel& m, const TWyborNowegoPlanu& w);

// What the tool asks of the planner around it.
struct TUslugiNowegoPlanu {
    // "Zapisać zmiany na dysku?" about the open plan; false when the user
    // cancelled (or a save after "Tak" failed): nothing more happens.
    std::function<bool()> ZapytajOZapis;
    // Reads the file as the whole open plan (a plan file of kind 2, without
    // the plan cursor); a refused file leaves the open plan as it was, its
    // message shown. The planner restarts its undo ring here.
    std::function<bool(const QString& plik)> CzytajPlan;
    // The save-as dialog of the plan writer; false when cancelled or failed.
    std::function<bool()> ZapiszPlanJako;
};

// Everything after the dialog was closed with "Utwórz" on the file `plik`:
// the save question, the read, the strip and the save-as. True when a new
// plan was made and saved (the save cleared the modified flag). In every
// other case the caller marks the plan in memory modified: the old one when
// the question was cancelled or the read failed, the stripped one when the
// save-as was.
bool UtworzNowyPlan(TModel& m, const QString& plik, const TWyborNowegoPlanu& w, const TUslugiNowegoPlanu& uslugi);
