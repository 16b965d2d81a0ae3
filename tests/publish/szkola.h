#pragma once
// A small institution with an engine wired as the planner wires it ("Auto"
// ticked, so the engine chooses without asking), for the builders' tests.

#include "controls/core/celledimodel.h"
#include "engine/kontrolki.h"
#include "engine/listawariantow.h"
#include "engine/plan.h"
#include "engine/wsad.h"
#include "tests/support/instytucja.h"

#include <QString>

struct Szkola {
    // Three days of four periods, groups G0.., teachers T0.., subjects S0..,
    // rooms R0...
    explicit Szkola(int dni = 3, int godzin = 4, int grup = 3, int nauczycieli = 3, int przedmiotow = 3, int sal = 2)
        : in(dni, godzin, grup, nauczycieli, przedmiotow, sal), m(in.m), p(in.m), kontrolki(&in.m.Opcje)
    {
        p.Lista = &lista;
        p.Odbiorca = &lista;
        p.Wsad = &wsad;
        p.Kontrolki = &kontrolki;
        lista.Podlacz(&p);
        wsad.Podlacz(&m);
        kontrolki.UstawAuto(true);
        p.Przelicz();
    }
    // Curriculum cell (g, s): hours and teacher; the working model follows.
    void Lekcja(int g, int s, int godziny, int nauczyciel)
    {
        in.Lekcja(g, s, godziny, nauczyciel);
        p.Przelicz();
    }
    // An entry of subject s for group g at slot x in room r, with the
    // curriculum's teacher, through the engine's own cell edit.
    void Wpisz(int x, int g, int s, int r = kBrakIndeksu)
    {
        p.WstawWpis(x, m.Prog.Nauczyciel(m, g, s), g, s, r, kPozycjaPoOstatnim);
    }

    Instytucja in;
    TModel& m;
    TPlan p;
    TListaWariantow lista;
    TWsad wsad;
    TKontrolkiProste kontrolki;
};

// Grid coordinates of a selection from data cell (x1, y1) to (x2, y2).
inline Celledi::TGridRect Zaznaczenie(int x1, int y1, int x2, int y2) { return {x1 + 1, y1 + 1, x2 + 1, y2 + 1}; }

inline QString U(const char* s) { return QString::fromUtf8(s); }
