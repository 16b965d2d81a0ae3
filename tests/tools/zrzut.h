#pragma once
// The canonical text of a whole plan: one fact per line, in file order,
// texts as UTF-8 in quotes with escapes, colours in hexadecimal. Two plans
// give the same text exactly when they hold the same data, options, saved
// runs and window states.

#include "plan/plik.h"

#include <string>

std::string ZrzutPlanu(const TModel& m, const TStanOkien& okna);
