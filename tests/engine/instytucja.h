#pragma once
// Small hand-built institutions for the batch tests: a week of equal days,
// groups, teachers, subjects and rooms added through the model's own lists,
// curriculum cells set through the curriculum setters.

#include "model.h"

#include <initializer_list>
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
