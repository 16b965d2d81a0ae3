#pragma once
// Small hand-built institutions for the data check tests: a week, groups,
// teachers, subjects and rooms with Polish names, curriculum cells set
// through the curriculum setters, and lessons written into all four kinds of
// slot table the way the planner keeps them.

#include "dataentry/kontrola.h"
#include "engine/plan.h"
#include "model/cp1250.h"
#include "model/model.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

struct Uczelnia {
    TModel m;
    TPlan plan{m};
    TKontrola k{m, plan};

    // `godzin` lists the lesson hours of each day.
    Uczelnia(std::initializer_list<int> godzin, int grup, int nauczycieli, int przedmiotow, int sal)
    {
        static const char* kGrupy[] = {"Fizyka I", "Łódź II", "Matematyka", "Śląsk IV", "Grupa 5", "Grupa 6"};
        static const char* kNauczyciele[] = {"Kowalski", "Żak", "Nowak", "Źrebiec", "Wójcik", "Mazur"};
        static const char* kPrzedmioty[] = {"Algebra", "Ćwiczenia", "Analiza", "Język polski", "Fizyka", "WF"};
        static const char* kSale[] = {"Aula Ś", "s. 101", "s. 102", "Lab", "s. 201", "s. 202"};
        m.Dni.Dni.clear();
        for (int h : godzin) {
            TDzien d;
            for (int i = 0; i < h; ++i)
                d.Godziny.push_back(TGodz{std::to_string(8 + i) + ":00"});
            m.Dni.Dni.push_back(d);
        }
        m.Dni.Przelicz();
        for (int i = 0; i < grup; ++i) {
            m.Oddzialy.Dodaj(m, i);
            m.Oddzialy[i].Nazwa = Utf8NaCp1250(kGrupy[i % 6]);
            m.Oddzialy[i].Liczebnosc = 20;
        }
        for (int i = 0; i < nauczycieli; ++i) {
            m.Nauczyciele.Dodaj(m, i);
            m.Nauczyciele[i].Nazwisko = Utf8NaCp1250(kNauczyciele[i % 6]);
            m.Nauczyciele[i].LimitOkienek = 10;
        }
        for (int i = 0; i < przedmiotow; ++i) {
            m.Przedmioty.Dodaj(m, i);
            m.Przedmioty[i].Nazwa = Utf8NaCp1250(kPrzedmioty[i % 6]);
        }
        for (int i = 0; i < sal; ++i) {
            m.Sale.Dodaj(m, i);
            m.Sale[i].Nazwa = Utf8NaCp1250(kSale[i % 6]);
            m.Sale[i].Pojemnosc = 30;
        }
    }

    void Zespol(int s, std::initializer_list<short> grupy)
    {
        auto& z = m.Przedmioty[s].Zespoly;
        z.DodajZespol();
        for (short g : grupy)
            z.DodajDoOstatniego(g);
    }

    // Curriculum cell (g, s) for the whole team of g.
    void Lekcja(int g, int s, int godziny, int nauczyciel, std::initializer_list<int> bloki = {})
    {
        m.Prog.UstawGodziny(m, g, s, godziny);
        m.Prog.UstawNauczyciela(m, g, s, nauczyciel);
        int i = 0;
        for (int b : bloki)
            m.Prog.UstawBlok(m, g, s, i++, b);
    }

    // A placed lesson of group g: subject and room in the group's tables, the
    // group in the cell teacher's and the room's tables.
    void Wpisz(int x, int g, int s, int r)
    {
        m.Oddzialy[g].Przedmioty.DodajWpis(x, static_cast<short>(s));
        m.Oddzialy[g].Sale.DodajWpis(x, static_cast<short>(r));
        const int t = m.Przedmioty[s].Program.Oczko(g).Nauczyciel;
        if (t >= 0 && t < m.Nauczyciele.Ile())
            m.Nauczyciele[t].Dysp.DodajWpis(x, static_cast<short>(g));
        if (r >= 0 && r < m.Sale.Ile())
            m.Sale[r].Dysp.DodajWpis(x, static_cast<short>(g));
    }

    int Slot(int dzien, int godzina) const { return m.Dni.NrGodziny(dzien, godzina); }

    // The result of a row in UTF-8.
    std::string Wynik(int regula) const { return Cp1250NaUtf8(k.Wynik[static_cast<std::size_t>(regula)]); }
    bool Zaliczona(int regula) const { return k.Zaliczona[static_cast<std::size_t>(regula)] != 0; }

    // Rows that failed, in order.
    std::vector<int> Oblane() const
    {
        std::vector<int> w;
        for (int i = 0; i < kRegulKontroli; ++i)
            if (!k.Zaliczona[static_cast<std::size_t>(i)])
                w.push_back(i);
        return w;
    }
};

// Three groups, three teachers, four subjects and three rooms over a week of
// five days of four hours, every lesson placed consistently in all tables.
struct CzystyPlan : Uczelnia {
    CzystyPlan() : Uczelnia({4, 4, 4, 4, 4}, 3, 3, 4, 3)
    {
        Zespol(0, {0, 1});
        Lekcja(0, 0, 2, 0);  // a lecture of groups 0 and 1
        Lekcja(0, 1, 2, 1);
        Lekcja(1, 1, 1, 1);
        Lekcja(2, 2, 3, 2, {2});  // one block of two still to place
        Lekcja(2, 3, 1, 0);
        for (int d : {0, 1}) {
            Wpisz(Slot(d, 0), 0, 0, 0);
            Wpisz(Slot(d, 0), 1, 0, 0);
        }
        Wpisz(Slot(0, 1), 0, 1, 1);
        Wpisz(Slot(2, 1), 0, 1, 1);
        Wpisz(Slot(0, 2), 1, 1, 1);
        Wpisz(Slot(3, 0), 2, 2, 2);
        Wpisz(Slot(4, 0), 2, 3, 2);
        m.Nauczyciele[0].Retusz.Ustaw(Utf8NaCp1250("Zebranie"), 0x00FF0000, 5);
    }
};

// Every slot table of a model, bans and entries: equal plans give equal values.
inline std::uint64_t SkrotTabel(const TModel& m)
{
    std::uint64_t h = 1469598103934665603ull;
    auto dodaj = [&h](std::uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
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
        dodaj(static_cast<std::uint64_t>(o.Format.Ile()));
    }
    for (const auto& n : m.Nauczyciele.Lista) {
        tabela(n.Dysp);
        dodaj(static_cast<std::uint64_t>(n.LimitOkienek));
    }
    for (const auto& r : m.Sale.Lista)
        tabela(r.Dysp);
    for (const auto& p : m.Przedmioty.Lista)
        for (const auto& o : p.Program.Oczka)
            dodaj(static_cast<std::uint64_t>(o.Nauczyciel) << 32 | static_cast<std::uint16_t>(o.Sala) << 16 |
                  static_cast<std::uint16_t>(o.PierwszyDzien ^ (o.KoniecDnia << 8)));
    return h;
}
