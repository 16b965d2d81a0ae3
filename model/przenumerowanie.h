#pragma once
// Renumbering of every stored reference to teachers, groups, subjects or rooms
// across the whole model, in one place so that no kind of reference is missed:
// slot tables, teams, groups' rooms tables, room owners, partners, the
// curriculum and the saved batch runs. The resource lists call it after their
// checks and before they insert or remove the element itself, so the counts
// in the model are still the counts before the change.

#include "model/indeks.h"

struct TModel;

// A resource of that kind is about to be inserted at p.
void PrzenumerujPoWstawieniu(TModel& m, int rodzaj, int p);
// The resource d of that kind is about to be deleted.
void PrzenumerujPoUsunieciu(TModel& m, int rodzaj, int d);
