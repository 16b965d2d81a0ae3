/*
 * Builds a reproducible institution into a model from a TParametryInstytucji, sets up a bench that
 * wires a model to the engine's objects, and supplies preset parameter sets. GenerujInstytucje
 * first clears the model, then lays out the week, then adds teachers, groups, rooms and subjects
 * through the model's own lists, then partners, curriculum, room owners and finally bans and
 * blocked slots. Every random choice comes from one TLosowanie seeded with p.Ziarno, taken in a
 * fixed order. Moving, adding or removing any draw therefore changes every institution generated
 * after that point.
 */
#include "bench/generator.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// splitmix64: the same sequence on every platform and compiler.
class TLosowanie {
public:
    explicit TLosowanie(std::uint64_t ziarno) : s_(ziarno) {}
    std::uint64_t Nastepna()
    {
        // Each call advances the state by a fixed step and mixes it, so the sequence depends only
        // on the seed.
        std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // a .. b inclusive
    int Z(int a, int b)
    {
        // An empty or reversed range gives a, so Z(5, 5) and Z(5, 2) both return 5; Z(-3, 3) draws
        // one of seven values.
        return b <= a ? a : a + static_cast<int>(Nastepna() % static_cast<std::uint64_t>(b - a + 1));
    }
    // A value in [0, 1) built from the high bits, so p <= 0 never succeeds and p >= 1 always does.
    bool Szansa(double p) { return static_cast<double>(Nastepna() >> 11) * (1.0 / 9007199254740992.0) < p; }

private:
    std::uint64_t s_;
};

// A given positive count wins; otherwise the factor times the groups, rounded half up. For
// example, 2.5 x 3 groups gives 7.5 + 0.5 = 8. The result is kept in 1..pojemnosc.
int Domyslna(int podana, double razy, int grup, int pojemnosc)
{
    const int n = podana > 0 ? podana : static_cast<int>(razy * grup + 0.5);
    return std::clamp(n, 1, pojemnosc);
}

// A count within 3 of the mean whose expected value is the mean.
int IleZeSredniej(TLosowanie& los, double srednia)
{
    // For a mean of 8.4: 8, plus 1 with chance 0.4, plus a draw in -3..3, and never below 1.
    const int calosc = static_cast<int>(srednia);
    const int n = calosc + (los.Szansa(srednia - calosc) ? 1 : 0) + los.Z(-3, 3);
    return std::max(1, n);
}

}  // namespace

void GenerujInstytucje(TModel& m, const TParametryInstytucji& p)
{
    // The model is replaced whole, so nothing from an earlier institution survives.
    m = TModel{};
    TLosowanie los(p.Ziarno);

    const int G = std::clamp(p.Grup, 1, Pojemnosc::kOddzialow);
    const int T = Domyslna(p.Nauczycieli, 1.5, G, Pojemnosc::kNauczycieli);
    const int S = Domyslna(p.Przedmiotow, 2.5, G, Pojemnosc::kPrzedmiotow);
    const int R = Domyslna(p.Sal, 0.6, G, Pojemnosc::kSal);
    const int godzin = std::clamp(p.Godzin, 1, Pojemnosc::kGodzinDnia);
    // Days are capped at kMomentow / godzin, so days times periods never exceed the week's slot
    // capacity.
    const int dni = std::clamp(p.Dni, 1, Pojemnosc::kMomentow / godzin);

    m.Dni.Dni.assign(static_cast<std::size_t>(dni), TDzien{});
    for (auto& d : m.Dni.Dni)
        d.Godziny.assign(static_cast<std::size_t>(godzin), TGodz{});
    m.Dni.Przelicz();
    // N, the slots of the week, is read only after Przelicz has run over the days just assigned.
    const int N = m.Dni.IleMomentow;

    // The four switches go to fixed positions 0, 1, 2 and 5, in the order the header lists them.
    auto& pp = m.Opcje.PrzelacznikiPlanowania;
    pp[0] = p.NieZmieniaj;
    pp[1] = p.BezOkienek;
    pp[2] = p.ZSalami;
    pp[5] = p.NieOdbieraj;

    // Resources are appended, so nothing needs renumbering.
    for (int t = 0; t < T; ++t) {
        m.Nauczyciele.Dodaj(m, t);
        auto& n = m.Nauczyciele[t];
        n.Nazwisko = "N" + std::to_string(t);
        n.LimitOkienek = los.Z(p.LimitOkienekMin, p.LimitOkienekMax);
    }
    for (int g = 0; g < G; ++g) {
        m.Oddzialy.Dodaj(m, g);
        auto& o = m.Oddzialy[g];
        o.Nazwa = "G" + std::to_string(g);
        o.Liczebnosc = los.Z(10, 35);
    }
    for (int r = 0; r < R; ++r) {
        m.Sale.Dodaj(m, r);
        auto& s = m.Sale[r];
        s.Nazwa = "S" + std::to_string(r);
        s.Pojemnosc = los.Z(15, 80);
    }
    for (int s = 0; s < S; ++s) {
        m.Przedmioty.Dodaj(m, s);
        m.Przedmioty[s].Nazwa = "P" + std::to_string(s);
    }

    // Partners: pairs of neighbouring subjects.
    for (int s = 0; s + 1 < S; s += 2)
        if (los.Szansa(p.UdzialPartnerow)) {
            // Only the pairs (0,1), (2,3) and so on are candidates; with an odd count the last
            // subject is never paired.
            m.Przedmioty[s].Partner = static_cast<short>(s + 1);
            m.Przedmioty[s + 1].Partner = static_cast<short>(s);
        }

    // Curriculum. Each group gets its subjects until its weekly hours are
    // reached; some subjects are taught to a team of neighbouring groups.
    const int docelowe = std::max(1, static_cast<int>(p.Obciazenie * N));
    // Running weekly hours and subject counts per group; these are shared with the lambda and
    // checked by the loop below.
    std::vector<int> godzinyGrupy(static_cast<std::size_t>(G), 0);
    std::vector<int> przedmiotowGrupy(static_cast<std::size_t>(G), 0);
    auto komorka = [&](int g, int s) -> TOczkoProg& { return m.Przedmioty[s].Program.OczkoDoZmiany(g); };
    auto ustaw = [&](const std::vector<int>& grupy, int s, int h, int t) {
        // Every block is 1 unless the first is raised to 3 or 2. The hours must allow the block,
        // and 3 is tried before 2.
        std::array<std::uint8_t, 6> bloki{1, 1, 1, 1, 1, 1};
        if (h >= 3 && los.Szansa(p.UdzialBlokow3))
            bloki[0] = 3;
        else if (h >= 2 && los.Szansa(p.UdzialBlokow2))
            bloki[0] = 2;
        // The room, first day and blocks are drawn once, so every group of a team gets the same
        // cell settings.
        short sala = kBrakIndeksu;
        if (los.Szansa(p.UdzialNazwanychSal))
            sala = static_cast<short>(los.Z(0, R - 1));
        short pierwszy = -1;
        // The first day is drawn from 1..dni-1, so only a week of two or more days can set one.
        if (dni > 1 && los.Szansa(p.UdzialTerminow))
            pierwszy = static_cast<short>(los.Z(1, dni - 1));
        for (int g : grupy) {
            TOczkoProg& c = komorka(g, s);
            c.Godziny = static_cast<std::uint8_t>(h);
            c.Nauczyciel = static_cast<short>(t);
            c.Bloki = bloki;
            c.Sala = sala;
            c.PierwszyDzien = pierwszy;
            godzinyGrupy[static_cast<std::size_t>(g)] += h;
            ++przedmiotowGrupy[static_cast<std::size_t>(g)];
        }
    };
    for (int g = 0; g < G; ++g) {
        const int ile = p.PrzedmiotowGrupy > 0 ? IleZeSredniej(los, p.PrzedmiotowGrupy)
                                               : los.Z(p.PrzedmiotowGrupyMin, p.PrzedmiotowGrupyMax);
        // At most 4 x ile tries, which stops a group whose free subjects keep colliding. The loop
        // also ends once the group has its subjects or its hours.
        for (int proba = 0; proba < 4 * ile && przedmiotowGrupy[static_cast<std::size_t>(g)] < ile &&
                            godzinyGrupy[static_cast<std::size_t>(g)] < docelowe;
             ++proba) {
            const int s = los.Z(0, S - 1);
            // A subject already in the group, including one set by an earlier group's team, is
            // skipped.
            if (komorka(g, s).Godziny > 0)
                continue;
            const int zostalo = docelowe - godzinyGrupy[static_cast<std::size_t>(g)];
            const int pozostale = std::max(1, ile - przedmiotowGrupy[static_cast<std::size_t>(g)]);
            // Spreads the hours left over the subjects still wanted. For example, 35 left over 10
            // subjects gives ceil 4, then 3..5, capped at 6 and at what is left. Since zostalo >=
            // 1 here, the clamp range is never empty.
            const int h = std::clamp((zostalo + pozostale - 1) / pozostale + los.Z(-1, 1), 1, std::min(zostalo, 6));
            const int t = los.Z(0, T - 1);
            std::vector<int> grupy{g};
            if (los.Szansa(p.UdzialZespolow)) {
                const int rozmiar = los.Z(p.RozmiarZespoluMin, p.RozmiarZespoluMax);
                // A team takes only later groups that lack this subject and still have room for h
                // hours in their week.
                for (int h2 = g + 1; h2 < G && static_cast<int>(grupy.size()) < rozmiar; ++h2)
                    if (komorka(h2, s).Godziny == 0 && godzinyGrupy[static_cast<std::size_t>(h2)] + h <= docelowe)
                        grupy.push_back(h2);
                // A subject gets at most one team here. A team that stays a single group, or a
                // subject that already has one, falls back to group g alone.
                if (grupy.size() >= 2 && m.Przedmioty[s].Zespoly.Ile() == 0) {
                    auto& z = m.Przedmioty[s].Zespoly;
                    z.DodajZespol();
                    for (int h2 : grupy)
                        z.DodajDoOstatniego(static_cast<short>(h2));
                } else {
                    grupy.resize(1);
                }
            }
            ustaw(grupy, s, h, t);
        }
    }

    // Rooms' owners.
    for (int r = 0; r < R; ++r) {
        if (!los.Szansa(p.UdzialWlascicieli))
            continue;
        auto& s = m.Sale[r];
        const int rodzaj = los.Z(0, 2);
        // The owner kind picks the list the owner index is drawn from: 0 teachers, 1 groups,
        // otherwise subjects. Only the first owner slot is set.
        const int ile = rodzaj == 0 ? T : rodzaj == 1 ? G : S;
        s.RodzajWlasciciela[0] = static_cast<std::uint8_t>(rodzaj);
        s.Wlasciciel[0] = static_cast<short>(los.Z(0, ile - 1));
    }

    // Bans and blocked slots.
    for (int t = 0; t < T; ++t)
        for (int x = 0; x < N; ++x)
            if (los.Szansa(p.UdzialZakazow))
                m.Nauczyciele[t].Dysp.UstawZnacznik(x, 1);
    // Each slot of each group draws independently, first for a ban and then for a block.
    for (int g = 0; g < G; ++g)
        for (int x = 0; x < N; ++x) {
            if (los.Szansa(p.UdzialZakazow))
                m.Oddzialy[g].Przedmioty.UstawZnacznik(x, 1);
            if (los.Szansa(p.UdzialBlokad))
                m.Oddzialy[g].Blokady[static_cast<std::size_t>(x)] = 1;
        }
    for (int r = 0; r < R; ++r)
        for (int x = 0; x < N; ++x)
            if (los.Szansa(p.UdzialZakazow))
                m.Sale[r].Dysp.UstawZnacznik(x, 1);
}

// Only the seed, the four sizes, days and periods are set; every other field keeps its default.
TParametryInstytucji ParametryPelne(std::uint64_t ziarno, int dni, int godzin)
{
    TParametryInstytucji p;
    p.Ziarno = ziarno;
    p.Grup = 400;
    p.Nauczycieli = 600;
    p.Przedmiotow = 999;
    p.Sal = 250;
    p.Dni = dni;
    p.Godzin = godzin;
    return p;
}

TParametryInstytucji ParametrySkali(int grup)
{
    constexpr int kSalPrzy400 = 250;
    TParametryInstytucji p;
    // Each size gets its own seed, so different sizes are different institutions, not prefixes of
    // one.
    p.Ziarno = 7200 + static_cast<std::uint64_t>(grup);
    p.Grup = grup;
    p.Dni = 5;
    p.Godzin = 14;
    // Rooms in proportion to groups, rounded up, so at least one room for any positive group
    // count. At grup equal to kOddzialow this gives exactly 250.
    p.Sal = (kSalPrzy400 * grup + Pojemnosc::kOddzialow - 1) / Pojemnosc::kOddzialow;
    p.ZSalami = true;
    return p;
}

TParametryInstytucji ParametrySkali(int grup, int dni, double przedmiotowGrupy)
{
    // Starts from the one-argument preset, so seed, rooms and periods stay as they are there.
    TParametryInstytucji p = ParametrySkali(grup);
    p.Dni = dni;
    p.PrzedmiotowGrupy = przedmiotowGrupy;
    return p;
}

TStanowisko::TStanowisko()
{
    // The list, batch and plan hold pointers to this object's own members, so they refer to the
    // members of this very instance.
    lista.Podlacz(&plan);
    wsad.Podlacz(&m);
    plan.Lista = &lista;
    plan.Odbiorca = &lista;
    plan.Wsad = &wsad;
    plan.Kontrolki = &kontrolki;
}

void TStanowisko::Przygotuj(bool autoWl)
{
    // The Auto box is set before Przelicz, then the selection spans rows 0..groups-1 and columns
    // 0..slots-1 of the rebuilt model.
    kontrolki.UstawAuto(autoWl);
    plan.Przelicz();
    wsad.ZaznaczObszar(0, 0, m.Oddzialy.Ile() - 1, m.Dni.IleMomentow - 1);
}
