#pragma once
// A small faculty whose plan the data check finds sound, for the tests of the
// tools that build one plan from another: a dated week, teachers, groups
// with a lecture team, subjects, rooms with owners of every kind, placed
// lessons in all four kinds of slot table, bans, retouches, a cell format, a
// blocked slot, day limits and a saved batch run.

#include "model/cp1250.h"
#include "model/model.h"

#include <initializer_list>
#include <string>

struct TUczelnia {
    // Day 0 of the week: 2024-01-01, a Monday (days since 1899-12-30).
    static constexpr double kPoniedzialek = 45292;

    TModel m;

    // `godzin` lists the lesson hours of each day.
    explicit TUczelnia(std::initializer_list<int> godzin, int nauczycieli = 0, int grup = 0, int sal = 0,
                       int przedmiotow = 0, double poczatek = kPoniedzialek)
    {
        m.Dni.Dni.clear();  // a new week comes with days of its own
        for (int h : godzin) {
            TDzien d;
            for (int i = 0; i < h; ++i)
                d.Godziny.push_back(TGodz{std::to_string(8 + i) + ":00"});
            m.Dni.Dni.push_back(d);
        }
        m.Dni.DatyWlaczone = true;
        m.Dni.DataPoczatkowa = poczatek;
        m.Dni.Przelicz();
        for (int i = 0; i < nauczycieli; ++i) {
            m.Nauczyciele.Dodaj(m, i);
            m.Nauczyciele[i].Nazwisko = Utf8NaCp1250("Nauczyciel Ż") + std::to_string(i);
            m.Nauczyciele[i].LimitOkienek = 10;
        }
        for (int i = 0; i < grup; ++i) {
            m.Oddzialy.Dodaj(m, i);
            m.Oddzialy[i].Nazwa = Utf8NaCp1250("Grupa ś") + std::to_string(i);
            m.Oddzialy[i].Liczebnosc = 20;
        }
        for (int i = 0; i < sal; ++i) {
            m.Sale.Dodaj(m, i);
            m.Sale[i].Nazwa = "s. " + std::to_string(101 + i);
            m.Sale[i].Pojemnosc = 60;
        }
        for (int i = 0; i < przedmiotow; ++i) {
            m.Przedmioty.Dodaj(m, i);
            m.Przedmioty[i].Nazwa = Utf8NaCp1250("Przedmiot ą") + std::to_string(i);
        }
    }

    int Slot(int dzien, int godzina) const { return m.Dni.NrGodziny(dzien, godzina); }

    // Curriculum cell (g, s) for the whole team of g, with its room.
    void Lekcja(int g, int s, int godziny, int nauczyciel, int sala)
    {
        m.Prog.UstawGodziny(m, g, s, godziny);
        m.Prog.UstawNauczyciela(m, g, s, nauczyciel);
        m.Prog.UstawSale(m, g, s, sala);
    }

    // A placed lesson of group g as the engine writes it: subject and room in
    // the group's tables, the group in the teacher's and the room's tables.
    void Wpisz(int x, int g, int s)
    {
        const TOczkoProg& o = m.Przedmioty[s].Program.Oczko(g);
        m.Oddzialy[g].Przedmioty.DodajWpis(x, static_cast<short>(s));
        m.Oddzialy[g].Sale.DodajWpis(x, o.Sala);
        m.Nauczyciele[o.Nauczyciel].Dysp.DodajWpis(x, static_cast<short>(g));
        m.Sale[o.Sala].Dysp.DodajWpis(x, static_cast<short>(g));
    }
};

// Three days of four hours; teachers 0-2, groups 0-1, rooms 0-2, subjects 0-2.
struct TWydzial : TUczelnia {
    TWydzial() : TUczelnia({4, 4, 4}, 3, 2, 3, 3)
    {
        auto& zespoly = m.Przedmioty[0].Zespoly;
        zespoly.DodajZespol();
        zespoly.DodajDoOstatniego(0);
        zespoly.DodajDoOstatniego(1);
        zespoly.UstawNazweOstatniego(Utf8NaCp1250("wykład"));

        Lekcja(0, 0, 2, 0, 0);  // the lecture of both groups
        Lekcja(0, 1, 1, 1, 1);
        Lekcja(1, 2, 2, 2, 2);
        m.Prog.UstawTermin(m, 0, 1, -1, 2);  // before the third day
        for (int d : {0, 1}) {
            Wpisz(Slot(d, 0), 0, 0);
            Wpisz(Slot(d, 0), 1, 0);
        }
        Wpisz(Slot(0, 1), 0, 1);
        Wpisz(Slot(2, 0), 1, 2);
        Wpisz(Slot(2, 1), 1, 2);

        m.Nauczyciele[1].Dysp.UstawZnacznik(Slot(1, 2), 1);
        m.Oddzialy[1].Przedmioty.UstawZnacznik(Slot(2, 3), 1);
        m.Sale[2].Dysp.UstawZnacznik(Slot(0, 3), 1);

        m.Nauczyciele[0].Retusz.Ustaw(Utf8NaCp1250("zebranie"), 0x00FF0000, static_cast<unsigned>(Slot(1, 3)));
        m.Oddzialy[0].Retusz.Ustaw(Utf8NaCp1250("wycieczka"), 0x000000FF, static_cast<unsigned>(Slot(2, 2)));
        m.Sale[1].Retusz.Ustaw(Utf8NaCp1250("remont"), 0x00B6B9CD, static_cast<unsigned>(Slot(1, 1)));
        TUCharWektor miejsca;
        miejsca.Dodaj(1);
        m.Oddzialy[0].Format.Ustaw(miejsca, static_cast<unsigned>(Slot(0, 0)));
        m.Oddzialy[0].Blokady.Elementy().at(static_cast<std::size_t>(Slot(0, 1))) = 1;

        m.Sale[0].Wlasciciel = {0, kBrakIndeksu, kBrakIndeksu};
        m.Sale[0].RodzajWlasciciela = {0, kBrakWlasciciela, kBrakWlasciciela};
        m.Sale[1].Wlasciciel = {1, 1, kBrakIndeksu};
        m.Sale[1].RodzajWlasciciela = {1, 0, kBrakWlasciciela};
        m.Sale[2].Wlasciciel = {kBrakIndeksu, kBrakIndeksu, 2};
        m.Sale[2].RodzajWlasciciela = {kBrakWlasciciela, kBrakWlasciciela, 2};

        TAuto a;
        a.Nazwa = "wszystko";
        a.Grupy = {0, 1};
        a.Momenty = {0, 5, static_cast<short>(m.Dni.IleMomentow - 1)};
        a.Nauczyciele = {0, 2};
        a.Przedmioty = {1, 2};
        a.Sale = {0};
        m.Automat.Przebiegi.push_back(a);
    }
};
