#pragma once
// What the window tests of the sheets and companions share: a session over
// a small institution with the engine choosing by itself, the hooks the
// windows share, and helpers that answer a modal window from inside its loop.

#include "controls/celledi.h"
#include "engine/kontrolki.h"
#include "gui/sesja.h"
#include "model/blad.h"
#include "publish/ui/towarzysze.h"
#include "tests/publish_ui/dialogi.h"
#include "tests/support/instytucja.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

// Three days of four periods, groups G0.., teachers T0.., subjects S0..,
// rooms R0..; the engine's "Auto" ticked.
struct Sesja {
    TSesja s;
    TKontrolkiProste kontrolki{nullptr, true};
    TTowarzysze tow;
    // editor calls the windows made, for the tests to read
    std::vector<std::tuple<TRodzajPomocniczego, int, int>> skoki;  // who, group, slot
    std::vector<TRodzajPomocniczego> zwolnione;

    explicit Sesja(Instytucja&& in)
    {
        WyczyscRejestrBledow();
        auto krok = s.Model.Prog.KrokCofania;
        s.Model = std::move(in.m);
        s.Model.Prog.KrokCofania = krok;
        s.PoZastapieniuPlanu();
        s.Plan.Kontrolki = &kontrolki;
        s.Model.Prog.Zmieniony = false;
        tow.EdytorWidoczny = [] { return true; };
        tow.Skok = [this](const TSkokPomocniczego& k) { skoki.emplace_back(k.Wywolujacy, k.Grupa, k.Moment); };
        tow.Zwolnij = [this](TRodzajPomocniczego r) { zwolnione.push_back(r); };
    }
    ~Sesja()
    {
        ZatrzymajObserwatory();
        s.Model.Prog.Zmieniony = false;
    }
    TModel& m() { return s.Model; }
    // An entry of subject s for group g at slot x in room r, as the engine puts it.
    void Wpisz(int x, int g, int przedmiot, int r = kBrakIndeksu)
    {
        s.Plan.WstawWpis(x, m().Prog.Nauczyciel(m(), g, przedmiot), g, przedmiot, r, kPozycjaPoOstatnim);
    }
};

// The text of data cell (x, y) of a grid as it is drawn.
inline QString TekstOczka(Celledi::TCellEdi& g, int x, int y, int podoczko = 0)
{
    Celledi::TRodzajCzcionki cz;
    return g.PrzygotujOczko(x + 1, y + 1, 0, cz).DajTekst(podoczko);
}

// Grid coordinates of a selection from data cell (x1, y1) to (x2, y2).
inline Celledi::TGridRect Zaznaczenie(int x1, int y1, int x2, int y2) { return {x1 + 1, y1 + 1, x2 + 1, y2 + 1}; }
