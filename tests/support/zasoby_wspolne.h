#pragma once
// Helpers shared by the tests of slot tables, maps and resource lists: weeks,
// byte buffers and a small institution.

#include "model/model.h"
#include "tests/support/sekcje.h"

#include <functional>
#include <string>
#include <vector>

namespace zasoby {

// A week whose day d has godziny[d] periods.
inline TDni Tydzien(const std::vector<int>& godziny)
{
    TDni t;
    t.Dni.assign(godziny.size(), TDzien{});
    for (std::size_t d = 0; d < godziny.size(); ++d)
        t.Dni[d].Godziny.resize(static_cast<std::size_t>(godziny[d]));
    t.Przelicz();
    return t;
}

inline std::string Zapisane(const std::function<void(TStrumienZapisu&)>& f)
{
    TStrumienZapisu s;
    f(s);
    return s.Dane();
}

inline TStrumienOdczytu Odczyt(const std::string& dane, int wersja = kNajnowszaWersja)
{
    TStrumienOdczytu s(dane);
    s.UstawWersje(wersja);
    s.UstawRodzaj(2);
    return s;
}

// Little-endian byte builder for hand-made old records.
struct TBajty {
    std::string b;
    TBajty& u8(int v)
    {
        b.push_back(static_cast<char>(v & 0xFF));
        return *this;
    }
    TBajty& i16(int v)
    {
        u8(v);
        u8(v >> 8);
        return *this;
    }
    TBajty& i32(long long v)
    {
        for (int i = 0; i < 4; ++i)
            u8(static_cast<int>(v >> (8 * i)));
        return *this;
    }
    TBajty& str(const std::string& s)
    {
        u8(static_cast<int>(s.size()));
        b += s;
        return *this;
    }
};

// A small institution: a week of 2 days x 3 periods, teachers T0..T2,
// groups G0..G3, subjects P0..P3, rooms S0..S2.
inline TModel MalyModel()
{
    TModel m;
    m.Dni = Tydzien({3, 3});
    for (int i = 0; i < 3; ++i) {
        m.Nauczyciele.Dodaj(m, i);
        m.Nauczyciele[i].Nazwisko = "T" + std::to_string(i);
    }
    for (int i = 0; i < 4; ++i) {
        m.Oddzialy.Dodaj(m, i);
        m.Oddzialy[i].Nazwa = "G" + std::to_string(i);
    }
    for (int i = 0; i < 4; ++i) {
        m.Przedmioty.Dodaj(m, i);
        m.Przedmioty[i].Nazwa = "P" + std::to_string(i);
    }
    for (int i = 0; i < 3; ++i) {
        m.Sale.Dodaj(m, i);
        m.Sale[i].Nazwa = "S" + std::to_string(i);
    }
    return m;
}

// Places subject p for group g at slot m with teacher n and room s, in every
// table that records it.
inline void Uloz(TModel& model, int g, int p, int moment, int n, int s)
{
    model.Oddzialy[g].Przedmioty.DodajWpis(moment, static_cast<short>(p));
    model.Oddzialy[g].Sale.DodajWpis(moment, static_cast<short>(s));
    if (n < kBrakIndeksu)
        model.Nauczyciele[n].Dysp.DodajWpis(moment, static_cast<short>(g));
    if (s < kBrakIndeksu)
        model.Sale[s].Dysp.DodajWpis(moment, static_cast<short>(g));
}

inline std::vector<short> Lista(std::span<const short> w) { return {w.begin(), w.end()}; }

}  // namespace zasoby
