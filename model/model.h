#pragma once
// The data model of one plan: one of each object the planner keeps about an
// institution and its timetable. There are no global model objects: a whole
// plan can be read into a fresh TModel and swapped in, and operations that
// span several objects take the model they work on.

#include "model/automat.h"
#include "model/dni.h"
#include "model/nauczyciele.h"
#include "model/oddzialy.h"
#include "model/opcje.h"
#include "model/prog.h"
#include "model/przedmioty.h"
#include "model/sale.h"

struct TModel {
    TOpcje Opcje;
    TDni Dni;
    TNauczle Nauczyciele;
    TOddzialy Oddzialy;
    TPrzedmioty Przedmioty;
    TSale Sale;
    TAutomat Automat;
    TProg Prog;
};

// Whether an index names an existing teacher, group, subject, room or day.
inline bool JestNauczyciel(const TModel& m, int t) { return IndeksWZakresie(t, m.Nauczyciele.Ile()); }
inline bool JestGrupa(const TModel& m, int g) { return IndeksWZakresie(g, m.Oddzialy.Ile()); }
inline bool JestPrzedmiot(const TModel& m, int s) { return IndeksWZakresie(s, m.Przedmioty.Ile()); }
inline bool JestSala(const TModel& m, int r) { return IndeksWZakresie(r, m.Sale.Ile()); }
inline bool JestDzien(const TModel& m, int d) { return IndeksWZakresie(d, m.Dni.IleDni()); }

// The option "first name (degree) before the surname".
inline bool ImiePrzedNazwiskiem(const TModel& m) { return m.Opcje.ImiePrzedNazwiskiem != 0; }
