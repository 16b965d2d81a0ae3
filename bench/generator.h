#pragma once
// Seeded synthetic institutions for benchmarks and tests: a week, teachers,
// groups, subjects with teams and partners, rooms with owners and capacities,
// a curriculum with blocks, bans and blocked slots, all built through the
// model's own lists. The same parameters always give the same institution.
//
// TStanowisko wires a working model to a variant list, a batch and a plain
// "Auto" box, as the planner's windows would.

#include "engine/kontrolki.h"
#include "engine/listawariantow.h"
#include "engine/plan.h"
#include "engine/wsad.h"
#include "model/hashplanu.h"
#include "model/model.h"

#include <cstdint>
#include <memory>

struct TParametryInstytucji {
    std::uint64_t Ziarno = 1;
    int Dni = 5;
    int Godzin = 10;  // periods a day (at most 25)
    int Grup = 50;
    int Nauczycieli = 0;      // 0: 1.5 x groups, at most 600
    int Przedmiotow = 0;      // 0: 2.5 x groups, at most 999
    int Sal = 0;              // 0: 0.6 x groups, at most 250
    double Obciazenie = 0.7;  // weekly hours of a group / slots of the week
    int PrzedmiotowGrupyMin = 6;
    int PrzedmiotowGrupyMax = 12;
    // Mean subjects of a group, each group within 3 of it; 0: the range above.
    double PrzedmiotowGrupy = 0;
    double UdzialZespolow = 0.2;  // share of a group's subjects taught to a team
    int RozmiarZespoluMin = 2;
    int RozmiarZespoluMax = 4;
    double UdzialPartnerow = 0.05;  // share of subjects paired with another
    double UdzialBlokow2 = 0.3;
    double UdzialBlokow3 = 0.05;
    int LimitOkienekMin = 1;
    int LimitOkienekMax = 3;
    double UdzialZakazow = 0.02;  // banned slots of teachers, groups and rooms
    double UdzialBlokad = 0.01;   // blocked group slots
    double UdzialWlascicieli = 0.2;
    double UdzialNazwanychSal = 0.05;
    double UdzialTerminow = 0.02;  // curriculum cells with a first day
    // Planning switches: "Nie zmieniaj planu w innych oczkach", "Plan bez okienek
    // studentów", "Po przedmiocie wpisz salę", "Nie zezwalaj na odbieranie lub zamiany sal".
    bool NieZmieniaj = true;
    bool BezOkienek = false;
    bool ZSalami = true;
    bool NieOdbieraj = false;
};

// The largest institution the programs take: 400 groups, 600 teachers, 999
// subjects and 250 rooms, in a week of `dni` days of `godzin` periods.
TParametryInstytucji ParametryPelne(std::uint64_t ziarno, int dni, int godzin);

// Replaces the model's contents with a generated institution.
void GenerujInstytucje(TModel& m, const TParametryInstytucji& p);

// The institutions the batch is measured on at growing sizes: one week of
// 5 x 14 slots, teachers, subjects and rooms in proportion to the groups
// (250 rooms at 400), rooms chosen with each lesson.
TParametryInstytucji ParametrySkali(int grup);
// The same with days of 14 periods and groups that have this many subjects
// on average, as larger institutions do.
TParametryInstytucji ParametrySkali(int grup, int dni, double przedmiotowGrupy);

struct TStanowisko {
    TModel m;
    TPlan plan{m};
    TListaWariantow lista;
    TWsad wsad;
    TKontrolkiProste kontrolki{&m.Opcje};

    TStanowisko();
    // Ticks or unticks "Auto" (with the options' backup), rebuilds the model
    // and selects the whole week of every group.
    void Przygotuj(bool autoWl);
};
