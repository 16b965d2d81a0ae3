#pragma once
// Constraints from another plan: faculties that share teachers, groups and
// rooms between long, dated plans carry the occupation of one plan into the
// other. The other plan's week and resources are read into a second model of
// their own; over a chosen period of calendar days its bans, entries and
// retouches become bans of the open plan.
//
// The dialog is a shell over TNalozenieOgraniczen, which lives while the
// dialog is open: "Odczytaj" calls Odczytaj, the date pickers take the range
// it found, "Start" calls Naloz with the boxes ticked at that moment.
//
// The other file is read with its own version, which travels with the read
// stream: the open plan's version byte, options and window states are never
// touched by it.

#include "model/model.h"

#include <QString>

#include <array>
#include <memory>
#include <string>

// The second model: what the tool reads of the other plan file.
struct TDrugiPlan {
    TDni Dni;
    TNauczle Nauczyciele;
    TOddzialy Oddzialy;
    TPrzedmioty Przedmioty;
    TSale Sale;
    int Wersja = 0;  // the other file's version byte
};

// The versions the tool reads: 60 to the newest (older layouts are refused).
bool WersjaDrugiegoPlanu(int wersja);

// Reads the week, teachers, groups, rooms and subjects of a plan file's
// bytes into `cel` (pass a fresh one). Throws EOrsamError after message 4 for
// a version the tool does not read, EStrumien on damage.
void ParsujDrugiPlan(std::string dane, TDrugiPlan& cel);

// The nine boxes of "Na bieżący plan nałóż", as the dialog shows them.
enum EPoleOgraniczen : int {
    kOgrNZakaz,  // teachers' bans
    kOgrNWpis,   // teachers' entries become bans
    kOgrNRet,    // teachers' retouches become bans
    kOgrOZakaz,  // groups' bans
    kOgrOWpis,   // groups' entries become bans
    kOgrORet,    // groups' retouches become bans
    kOgrSZakaz,  // rooms' bans
    kOgrSWpis,   // rooms' entries become bans
    kOgrSRet,    // rooms' retouches become bans
    kPolOgraniczen
};

// A box's control name and caption (UTF-8); the form ticks all nine.
struct TOpisPolaOgraniczen {
    const char* Nazwa;
    const char* Etykieta;
};
const TOpisPolaOgraniczen& OpisPolaOgraniczen(int pole);

// The dialog's choices at "Start": the boxes and the period, both ends
// included, in whole days since 1899-12-30 as the week keeps its dates.
struct TWyborOgraniczen {
    TWyborOgraniczen() { Zaznaczone.fill(true); }
    std::array<bool, kPolOgraniczen> Zaznaczone{};
    double OdDnia = 0;
    double DoDnia = 0;
    bool Zaznaczony(int pole) const { return Zaznaczone[static_cast<std::size_t>(pole)]; }
};

// Slot pairing: for every day of the period that both weeks hold, the slots
// of that date's first n lesson hours, n the shorter day's hour count;
// `zrodla` are the other week's slots, `cele` the open week's.
void ParujMomenty(const TDni& drugi, const TDni& biezacy, double odDnia, double doDnia, TIntWektor& zrodla,
                  TIntWektor& cele);

class TNalozenieOgraniczen {
public:
    // "Odczytaj": the file into a second model built anew. With both weeks
    // dated and overlapping, the overlap becomes the period offered and
    // "Start" is enabled; otherwise "Start" is disabled. A failed read shows
    // message 1 (after 4 for a foreign version), keeps nothing of the file
    // and disables "Start". Returns whether the file was read.
    bool Odczytaj(const QString& plik, const TDni& biezacy);
    bool OdczytajZBajtow(std::string dane, const TDni& biezacy);

    // Whether "Start" (with the date pickers and steps 3 and 4) is enabled.
    bool StartDostepny() const { return start_; }
    // The period offered: the pickers' range and their values after a read.
    double ZakresOd() const { return od_; }
    double ZakresDo() const { return do_; }
    const TDrugiPlan& DrugiPlan() const { return *drugi_; }

    // "Start": bans of the open plan from the second model, by resource
    // position (teacher i from the other plan's teacher i; resources beyond
    // its count get nothing) over the paired slots of the chosen period,
    // clamped to the period offered. Marks are only ever set, so a second run
    // changes nothing more. Nothing happens while "Start" is disabled;
    // returns whether it ran (the caller then marks the plan modified).
    bool Naloz(TModel& m, const TWyborOgraniczen& w);

    // Whether "Start" ran at least once: the dialog's result.
    bool Uruchomiono() const { return uruchomiono_; }

private:
    void Porzuc();

    std::unique_ptr<TDrugiPlan> drugi_ = std::make_unique<TDrugiPlan>();
    bool start_ = false;
    double od_ = 0;
    double do_ = 0;
    bool uruchomiono_ = false;
};
