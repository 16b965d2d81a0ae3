#pragma once
// Small hand-built institutions for the batch tests: a week of equal days,
// groups, teachers, subjects and rooms added through the model's own lists,
// curriculum cells set through the curriculum setters.

#include "model/model.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <span>
#include <string>
#include <vector>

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
inline std::uint64_t SkrotPlanu(const TModel& m)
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

// A seeded synthetic institution: teams, blocks, partner subjects, bans,
// blocked slots, room owners and capacities, at a chosen size. The same seed
// gives the same institution on every platform (plain mt19937 words, no
// library distributions).
struct ParametryLosowe {
    int dni = 5;
    int godzin = 8;
    int grup = 12;
    int nauczycieli = 16;
    int przedmiotow = 24;
    int sal = 8;
    int obciazenie = 60;   // percent of the week a group is taught
    int zespoly = 20;      // percent of subjects taught to a team
    int bloki = 30;        // percent of cells with a block of 2
    int partnerzy = 10;    // percent of subjects paired with another
    int zakazy = 3;        // percent of banned slots (groups, teachers, rooms)
    int blokady = 2;       // percent of blocked group slots
    int wlasciciele = 20;  // percent of rooms with an owner
};

class Losowanie {
public:
    explicit Losowanie(unsigned seed) : g_(seed) {}
    int Do(int n) { return n <= 0 ? 0 : static_cast<int>(g_() % static_cast<unsigned>(n)); }
    bool Procent(int p) { return Do(100) < p; }

private:
    std::mt19937 g_;
};

inline void WypelnijLosowo(Instytucja& in, unsigned seed, const ParametryLosowe& p)
{
    TModel& m = in.m;
    Losowanie los(seed);
    const int X = in.Momentow();
    for (int g = 0; g < p.grup; ++g)
        m.Oddzialy[g].Liczebnosc = 10 + los.Do(26);
    for (int t = 0; t < p.nauczycieli; ++t)
        m.Nauczyciele[t].LimitOkienek = 1 + los.Do(3);
    for (int r = 0; r < p.sal; ++r) {
        m.Sale[r].Pojemnosc = 15 + los.Do(50);
        if (los.Procent(p.wlasciciele)) {
            const int rodzaj = los.Do(3);
            const int ile = rodzaj == 0 ? p.nauczycieli : rodzaj == 1 ? p.grup : p.przedmiotow;
            m.Sale[r].Wlasciciel[0] = static_cast<short>(los.Do(ile));
            m.Sale[r].RodzajWlasciciela[0] = static_cast<std::uint8_t>(rodzaj);
        }
    }
    for (int s = 0; s + 1 < p.przedmiotow; s += 2)
        if (los.Procent(p.partnerzy)) {
            m.Przedmioty[s].Partner = static_cast<short>(s + 1);
            m.Przedmioty[s + 1].Partner = static_cast<short>(s);
        }
    std::vector<int> godziny(static_cast<std::size_t>(p.grup), 0);
    const int cel = X * p.obciazenie / 100;
    auto lekcja = [&](int g, int s) {
        const int h = 1 + los.Do(3);
        const int t = los.Do(p.nauczycieli);
        in.Lekcja(g, s, h, t);
        if (h >= 2 && los.Procent(p.bloki))
            m.Prog.UstawBlok(m, g, s, 0, 2);
        TInt16Wektor razem;
        m.Przedmioty[s].Zespoly.GrupyRazem(static_cast<short>(g), razem);
        for (short x : razem)
            godziny[static_cast<std::size_t>(x)] += h;
    };
    // Teams first: their cells are set once, through the first member.
    std::vector<char> zespolowy(static_cast<std::size_t>(p.przedmiotow), 0);
    for (int s = 0; s < p.przedmiotow; ++s) {
        if (!los.Procent(p.zespoly) || p.grup < 2)
            continue;
        zespolowy[static_cast<std::size_t>(s)] = 1;
        const int ile = 2 + los.Do(std::min(3, p.grup - 1));
        const int start = los.Do(p.grup);
        auto& z = m.Przedmioty[s].Zespoly;
        z.DodajZespol();
        for (int i = 0; i < ile; ++i)
            z.DodajDoOstatniego(static_cast<short>((start + i) % p.grup));
        lekcja(start, s);
    }
    for (int g = 0; g < p.grup; ++g) {
        for (int proba = 0; proba < 4 * p.przedmiotow && godziny[static_cast<std::size_t>(g)] < cel; ++proba) {
            const int s = los.Do(p.przedmiotow);
            if (zespolowy[static_cast<std::size_t>(s)] || m.Prog.Godziny(m, g, s) > 0)
                continue;
            lekcja(g, s);
        }
    }
    for (int x = 0; x < X; ++x) {
        for (int g = 0; g < p.grup; ++g) {
            if (los.Procent(p.zakazy))
                m.Oddzialy[g].Przedmioty.UstawZnacznik(x, 1);
            if (los.Procent(p.blokady))
                m.Oddzialy[g].Blokady[static_cast<std::size_t>(x)] = 1;
        }
        for (int t = 0; t < p.nauczycieli; ++t)
            if (los.Procent(p.zakazy))
                m.Nauczyciele[t].Dysp.UstawZnacznik(x, 1);
        for (int r = 0; r < p.sal; ++r)
            if (los.Procent(p.zakazy))
                m.Sale[r].Dysp.UstawZnacznik(x, 1);
    }
}
