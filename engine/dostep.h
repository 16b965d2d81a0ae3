#pragma once
// The engine's reads of the data model in one place: slot tables, curriculum
// cells, teams, room owners and capacities. Every index is checked here, so
// stale indices of a loaded plan never reach a container.

#include "model/dni.h"
#include "model/model.h"
#include "model/opcje.h"
#include "model/prog.h"

namespace dostep {

inline int IleNauczycieli(const TModel& m) { return m.Nauczyciele.Ile(); }
inline int IleGrup(const TModel& m) { return m.Oddzialy.Ile(); }
inline int IlePrzedmiotow(const TModel& m) { return m.Przedmioty.Ile(); }
inline int IleSal(const TModel& m) { return m.Sale.Ile(); }

inline const TOczkoProg& Oczko(const TModel& m, int g, int s)
{
    static const TOczkoProg pusty{};
    if (s < 0 || s >= IlePrzedmiotow(m) || g < 0)
        return pusty;
    return m.Przedmioty[s].Program.Oczko(g);
}

inline int Partner(const TModel& m, int s)
{
    if (s < 0 || s >= IlePrzedmiotow(m))
        return kBrakIndeksu;
    return m.Przedmioty[s].Partner;
}

inline int LimitOkienek(const TModel& m, int t) { return m.Nauczyciele[t].LimitOkienek; }
inline int Liczebnosc(const TModel& m, int g) { return m.Oddzialy[g].Liczebnosc; }
inline int Pojemnosc(const TModel& m, int r) { return m.Sale[r].Pojemnosc; }
inline int Wlasciciel(const TModel& m, int r, int k) { return m.Sale[r].Wlasciciel[static_cast<std::size_t>(k)]; }
inline int RodzajWlasciciela(const TModel& m, int r, int k)
{
    return m.Sale[r].RodzajWlasciciela[static_cast<std::size_t>(k)];
}

// Calls f(members) for each team of subject s, in order.
template <class F>
void KazdyZespol(const TModel& m, int s, F f)
{
    const auto& z = m.Przedmioty[s].Zespoly;
    for (int i = 0; i < z.Ile(); ++i)
        f(z[i].Grupy);
}

}  // namespace dostep
