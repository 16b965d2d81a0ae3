#pragma once
// The stored sections of a model (options, week, the four resource lists and
// the saved runs) as the plan file holds them: equal bytes mean the same data.
// Header only and free of GoogleTest, so the fuzz targets use it as well.

#include "model/model.h"

#include <string>

inline std::string Sekcje(const TModel& m)
{
    TStrumienZapisu s;
    m.Opcje.Zapisz(s);
    m.Dni.Zapisz(s);
    m.Nauczyciele.Zapisz(s);
    m.Oddzialy.Zapisz(s);
    m.Sale.Zapisz(s);
    m.Przedmioty.Zapisz(s);
    m.Automat.Zapisz(s);
    return s.Dane();
}
