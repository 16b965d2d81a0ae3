#pragma once
// Small hand-built institutions for the batch tests: a week of equal days,
// groups, teachers, subjects and rooms added through the model's own lists,
// curriculum cells set through the curriculum setters.

#include "model.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

struct Instytucja {
    TModel m;

    Instytucja(int dni, int godzin, int grup, int nauczycieli, int przedmiotow, int sal = 0)
    {
        m.Dni.Dni.assign(static_cast<std::size_t>(dni), TDzien{});
        for (auto& d : m.Dni.Dni)
            d.Godziny.assign(static_cast<std::size_t>(godzin), TGodz{});
        m.Dni.Przelicz();
        for (int i = 0; i < grup; ++i) {
            m.Oddzialy.Dodaj(m, i);
            m.Oddzialy[i].Nazwa = "G" + std::to_string(i);
            m.Oddzialy[i].Liczebnosc = 20;
        }
        for (int i = 0; i < nauczycieli; ++i) {
            m.Nauczyciele.Dodaj(m, i);
            m.Nauczyciele[i].Nazwisko = "T" + std::to_string(i);
            m.Nauczyciele[i].LimitOkienek = 10;
        }
        for (int i = 0; i < przedmiotow; ++i) {
            m.Przedmioty.Dodaj(m, i);
            m.Przedmioty[i].Nazwa = "S" + std::to_string(i);
        }
        for (int i = 0; i < sal; ++i) {
            m.Sale.Dodaj(m, i);
            m.Sale[i].Nazwa = "R" + std::to_string(i);
            m.Sale[i].Pojemnosc = 30;
        }
    }

    // Groups taught together in subject s (set before the cells).
    void Zespol(int s, std::initializer_list<short> grupy)
    {
        auto& z = m.Przedmioty[s].Zespoly;
        z.DodajZespol();
        for (short g : grupy)
            z.DodajDoOstatniego(g);
    }

    // Curriculum cell (g, s): hours, teacher, and block lengths in order.
    void Lekcja(int g, int s, int godziny, int nauczyciel, std::initializer_list<int> bloki = {})
    {
        m.Prog.UstawGodziny(m, g, s, godziny);
        m.Prog.UstawNauczyciela(m, g, s, nauczyciel);
        int i = 0;
        for (int b : bloki)
            m.Prog.UstawBlok(m, g, s, i++, b);
    }

    int Momentow() const { return m.Dni.IleMomentow; }
};

// FNV-1a over every slot table of the plan: ban marks and entries of the
// groups' subject and room tables, the teachers' and the rooms' tables.
inline std::uint64_t HashPlanu(const TModel& m)
{
    std::uint64_t h = 1469598103934665603ull;
    auto dodaj = [&h](std::uint64_t v) {
        for (int i = 0; i < 2; ++i) {
            h ^= (v >> (8 * i)) & 0xFF;
            h *= 1099511628211ull;
        }
    };
    auto tabela = [&](const TDysp& d) {
        dodaj(static_cast<std::uint64_t>(d.Ile()));
        for (int x = 0; x < d.Ile(); ++x) {
            dodaj(d.Znacznik(x));
            const std::span<const short> w = d.Wpisy(x);
            dodaj(w.size());
            for (short e : w)
                dodaj(static_cast<std::uint16_t>(e));
        }
    };
    for (const auto& o : m.Oddzialy.Lista) {
        tabela(o.Przedmioty);
        tabela(o.Sale);
    }
    for (const auto& n : m.Nauczyciele.Lista)
        tabela(n.Dysp);
    for (const auto& r : m.Sale.Lista)
        tabela(r.Dysp);
    return h;
}
