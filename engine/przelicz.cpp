// The rebuild of the working model from the data model, pass by pass.

#include "engine/dostep.h"
#include "engine/plan.h"
#include "model/dysp.h"

#include <algorithm>
#include <climits>

namespace {

// Ceiling of a over b; a non-positive divisor returns a unchanged. Example: Sufit(7, 3) is 3 and
// Sufit(6, 3) is 2.
int Sufit(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }

// Days with a slot free of bans; a table banned throughout counts one, so its
// daily maximum is its weekly load.
int DniDostepne(const TDysp& d, const TDni& dni)
{
    const int wolne = d.IleDniWolnych(dni);
    return wolne == 0 ? 1 : wolne;
}

}  // namespace

void TPlan::Przelicz()
{
    // Sizes come first because every later pass indexes the tables assigned there. PrzeliczProgram
    // must precede PrzeliczGrupy, which divides grGodziny_ into grMaks_.
    PrzeliczRozmiary();
    PrzeliczProgram();
    PrzeliczZespoly();
    PrzeliczGrupy();
    PrzeliczNauczycieli();
    PrzeliczUprawnieniaSal();
    PrzeliczSaleDopuszczone();
    // The room index is invalidated only after every table has been rebuilt.
    indeksSal_.Uniewaznij();
}

// The counts of the model and every table sized and cleared.
void TPlan::PrzeliczRozmiary()
{
    const TDni& dni = m_.Dni;
    // Counts beyond the capacities are cut, so surplus teachers, groups, subjects and rooms of the
    // model are left out of every table here.
    T_ = std::min(dostep::IleNauczycieli(m_), Pojemnosc::kNauczycieli);
    G_ = std::min(dostep::IleGrup(m_), Pojemnosc::kOddzialow);
    S_ = std::min(dostep::IlePrzedmiotow(m_), Pojemnosc::kPrzedmiotow);
    R_ = std::min(dostep::IleSal(m_), Pojemnosc::kSal);
    D_ = dni.IleDni();
    // Words in a per-cell day set, one bit per day: 5 days give 1 and 70 days give 2; it is never
    // below 1, even with no days.
    W_ = std::max(1, (D_ + 63) / 64);
    const std::size_t GS = static_cast<std::size_t>(G_) * static_cast<std::size_t>(S_);

    gs_.assign(GS, {});
    // dniDalej_ holds the words beyond the first, W_ minus 1 per cell, so it is empty whenever
    // there are at most 64 days.
    dniDalej_.assign(GS * static_cast<std::size_t>(W_ - 1), 0);
    zespPula_.clear();

    grUlozone_.assign(static_cast<std::size_t>(G_), 0);
    grGodziny_.assign(static_cast<std::size_t>(G_), 0);
    grMaks_.assign(static_cast<std::size_t>(G_), 0);
    grDzien_.assign(static_cast<std::size_t>(G_) * static_cast<std::size_t>(D_), 0);
    // Resizing and clearing keeps each inner list's storage; wierszeGS_ later points into these
    // lists.
    grPrzedmioty_.resize(static_cast<std::size_t>(G_));
    for (auto& l : grPrzedmioty_)
        l.clear();

    nOkienka_.assign(static_cast<std::size_t>(T_), 0);
    nUlozone_.assign(static_cast<std::size_t>(T_), 0);
    nMaks_.assign(static_cast<std::size_t>(T_), 0);
    nDzien_.assign(static_cast<std::size_t>(T_) * static_cast<std::size_t>(D_), 0);
}

// Curriculum: hours of every group, the subjects each group has hours of.
void TPlan::PrzeliczProgram()
{
    sumaGodzin_ = 0;
    for (int s = 0; s < S_; ++s) {
        const TProgWiersz& w = m_.Przedmioty[s].Program;
        // Rows shorter than G_ leave the remaining groups without hours, and longer rows are cut
        // at G_.
        const int n = std::min(w.Ile(), G_);
        for (int g = 0; g < n; ++g) {
            const int h = w.Oczko(g).Godziny;
            if (h > 0) {
                grGodziny_[static_cast<std::size_t>(g)] += h;
                // Each group's list is in ascending subject order, because the subject is the
                // outer loop.
                grPrzedmioty_[static_cast<std::size_t>(g)].push_back(static_cast<short>(s));
            }
        }
    }
    for (int g = 0; g < G_; ++g)
        sumaGodzin_ += grGodziny_[static_cast<std::size_t>(g)];

    // The cells of every group's subjects with hours first in gs_, group by
    // group, then those of the other subjects, group by group.
    wierszeGS_.resize(static_cast<std::size_t>(G_));
    int zGodzinami = 0;
    for (int g = 0; g < G_; ++g)
        zGodzinami += static_cast<int>(grPrzedmioty_[static_cast<std::size_t>(g)].size());
    // od is where a group's subjects with hours start and reszta is where its other subjects
    // start. Example: G_ 2, S_ 3, group 0 with 2 subjects with hours, group 1 with 1 gives
    // zGodzinami 3. Group 0 then gets od 0, reszta 3, and group 1 gets od 2, reszta 4.
    int od = 0, reszta = zGodzinami;
    for (int g = 0; g < G_; ++g) {
        const std::vector<short>& lista = grPrzedmioty_[static_cast<std::size_t>(g)];
        TWierszGS& w = wierszeGS_[static_cast<std::size_t>(g)];
        // These pointers into grPrzedmioty_ stay valid until those lists are rebuilt.
        w.przedmioty = lista.data();
        w.ile = static_cast<int>(lista.size());
        w.od = od;
        w.reszta = reszta;
        od += w.ile;
        reszta += S_ - w.ile;
    }
}

// Teams: the first team of s holding g gives g's team groups, and their students.
void TPlan::PrzeliczZespoly()
{
    // Per group, the index of the lowest-numbered team of the subject holding it, or -1.
    std::vector<int> pierwszy(static_cast<std::size_t>(G_));
    for (int s = 0; s < S_; ++s) {
        const TGrupaZesp& zesp = m_.Przedmioty[s].Zespoly;
        const bool zespoly = zesp.Ile() > 0;
        if (zespoly) {
            std::fill(pierwszy.begin(), pierwszy.end(), -1);
            // Teams are walked downward so the lowest index is written last: a group in teams 1
            // and 3 gets 1.
            for (int z = zesp.Ile(); z-- > 0;) {
                for (short c : zesp[z].Grupy)
                    if (c >= 0 && c < G_)
                        pierwszy[static_cast<std::size_t>(c)] = z;
            }
        }
        for (int g = 0; g < G_; ++g) {
            const std::size_t i = Idx(g, s);
            const int od = static_cast<int>(zespPula_.size());
            // Each slice starts with g itself, so a group with no team has a slice of one, itself.
            zespPula_.push_back(static_cast<short>(g));
            if (zespoly && pierwszy[static_cast<std::size_t>(g)] >= 0) {
                for (short c : zesp[pierwszy[static_cast<std::size_t>(g)]].Grupy) {
                    // Out-of-range indices and g itself are skipped, and the search within this
                    // slice keeps each member once.
                    if (c < 0 || c >= G_ || c == g)
                        continue;
                    if (std::find(zespPula_.begin() + od, zespPula_.end(), c) == zespPula_.end())
                        zespPula_.push_back(c);
                }
            }
            gs_[i].zespOd = od;
            gs_[i].zespIle = static_cast<short>(static_cast<int>(zespPula_.size()) - od);
            // Sizes from a file are any 32-bit values: the sum saturates.
            long long suma = 0;
            for (int k = od; k < static_cast<int>(zespPula_.size()); ++k) {
                const int l = dostep::Liczebnosc(m_, zespPula_[static_cast<std::size_t>(k)]);
                // Any member of size zero makes the whole team size zero.
                if (l == 0) {
                    suma = 0;
                    break;
                }
                suma += l;
            }
            gs_[i].zespRozmiar = static_cast<int>(std::clamp<long long>(suma, INT_MIN, INT_MAX));
        }
    }

    // The teams in the order of gs_, each group's row together.
    std::vector<short> wgKolejnosci;
    wgKolejnosci.reserve(zespPula_.size());
    // The pool was built subject by subject. This copies each cell's slice in gs_ storage order
    // and rewrites zespOd to its new start, while zespIle stays as it was.
    for (TKomorkaGS& k : gs_) {
        const auto od = zespPula_.begin() + k.zespOd;
        k.zespOd = static_cast<int>(wgKolejnosci.size());
        wgKolejnosci.insert(wgKolejnosci.end(), od, od + k.zespIle);
    }
    zespPula_.swap(wgKolejnosci);
}

// Groups: one pass over each subjects table gives placed, the days used, the
// day loads and the remaining hours.
void TPlan::PrzeliczGrupy()
{
    const TDni& dni = m_.Dni;
    const int N = dni.IleMomentow;
    int zajete = 0;
    for (int g = 0; g < G_; ++g) {
        const TDysp& P = m_.Oddzialy[g].Przedmioty;
        // A table longer than the moment count is read only up to N.
        const int n = std::min(P.Ile(), N);
        int ulozoneG = 0;
        for (int x = 0; x < n; ++x) {
            const auto w = P.Wpisy(x);
            if (w.empty())
                continue;
            const int d = dni.DzienMomentu[static_cast<std::size_t>(x)];
            // This counts slots, not entries: a slot with two entries adds 1 to the day load and 2
            // to ulozoneG.
            ++grDzien_[static_cast<std::size_t>(g) * static_cast<std::size_t>(D_) + static_cast<std::size_t>(d)];
            ulozoneG += static_cast<int>(w.size());
            for (short s : w) {
                // An out-of-range subject still counts toward the group's placed entries, but it
                // touches no cell.
                if (s < 0 || s >= S_)
                    continue;
                const std::size_t i = Idx(g, s);
                ++gs_[i].ulozone;
                // Day d sets bit d mod 64 in the word SlowoDni selects for it.
                SlowoDni(i, d) |= std::uint64_t{1} << (d % 64);
            }
        }
        grUlozone_[static_cast<std::size_t>(g)] = ulozoneG;
        zajete += ulozoneG;
        // Example: 30 hours over 5 free days gives 6 a day; with no free day the maximum is 30.
        grMaks_[static_cast<std::size_t>(g)] = Sufit(grGodziny_[static_cast<std::size_t>(g)], DniDostepne(P, dni));
    }
    // The remaining hours are the curriculum total minus the entries placed in all groups.
    pozostale_ = sumaGodzin_ - zajete;
}

// Teachers: hours, and per day the occupied slots, the entries and the gaps.
void TPlan::PrzeliczNauczycieli()
{
    const TDni& dni = m_.Dni;
    const std::vector<int> wszystkie = m_.Prog.GodzinyNauczycieli(m_, false);
    const std::vector<int> zespolowo = m_.Prog.GodzinyNauczycieli(m_, true);
    // The teacher hours are truncated to T_, or padded with zeros when the list is shorter.
    nGodziny_.assign(wszystkie.begin(), wszystkie.begin() + std::min<std::ptrdiff_t>(T_, wszystkie.size()));
    nGodziny_.resize(static_cast<std::size_t>(T_), 0);
    for (int t = 0; t < T_; ++t) {
        const TDysp& Dt = m_.Nauczyciele[t].Dysp;
        auto zajety = [&Dt](int x) { return Dt.IleWpisow(x) > 0; };
        int okienka = 0, ulozone = 0;
        for (int d = 0; d < D_; ++d) {
            const int ile = dni.IleGodzinDnia(d);
            if (ile == 0)
                continue;
            const int od = dni.PierwszyMomentDnia[static_cast<std::size_t>(d)];
            // Slots past the end of the teacher's table are not read.
            const int koniec = std::min(od + ile, Dt.Ile());
            int zaj = 0;
            for (int x = od; x < koniec; ++x) {
                const int e = Dt.IleWpisow(x);
                // zaj counts occupied slots, while ulozone sums the entries in them.
                zaj += e > 0;
                ulozone += e;
            }
            okienka += OkienkaZakresu(od, koniec, zajety);
            nDzien_[static_cast<std::size_t>(t) * static_cast<std::size_t>(D_) + static_cast<std::size_t>(d)] = zaj;
        }
        nOkienka_[static_cast<std::size_t>(t)] = okienka;
        nUlozone_[static_cast<std::size_t>(t)] = ulozone;
        // The daily maximum comes from the count made with true. A teacher missing from that count
        // gets 0 hours, so the maximum is 0.
        const int H = t < static_cast<int>(zespolowo.size()) ? zespolowo[static_cast<std::size_t>(t)] : 0;
        nMaks_[static_cast<std::size_t>(t)] = Sufit(H, DniDostepne(Dt, dni));
    }
}

// Room permissions. An entity named as owner by some room is admitted only
// by the rooms naming it; one named by no room is admitted by every room.
void TPlan::PrzeliczUprawnieniaSal()
{
    saleNauczyciela_.assign(static_cast<std::size_t>(T_), {});
    saleGrupy_.assign(static_cast<std::size_t>(G_), {});
    salePrzedmiotu_.assign(static_cast<std::size_t>(S_), {});
    std::vector<char> wlN(static_cast<std::size_t>(T_), 0), wlG(static_cast<std::size_t>(G_), 0),
        wlS(static_cast<std::size_t>(S_), 0);
    for (int r = 0; r < R_; ++r) {
        // Each room names up to three owners: kind 0 is a teacher, 1 a group and 2 a subject.
        // Other kinds and out-of-range indices are ignored.
        for (int k = 0; k < 3; ++k) {
            const int rodzaj = dostep::RodzajWlasciciela(m_, r, k);
            const int i = dostep::Wlasciciel(m_, r, k);
            if (rodzaj == 0 && i >= 0 && i < T_) {
                saleNauczyciela_[static_cast<std::size_t>(i)].Ustaw(r);
                wlN[static_cast<std::size_t>(i)] = 1;
            } else if (rodzaj == 1 && i >= 0 && i < G_) {
                saleGrupy_[static_cast<std::size_t>(i)].Ustaw(r);
                wlG[static_cast<std::size_t>(i)] = 1;
            } else if (rodzaj == 2 && i >= 0 && i < S_) {
                salePrzedmiotu_[static_cast<std::size_t>(i)].Ustaw(r);
                wlS[static_cast<std::size_t>(i)] = 1;
            }
        }
    }
    const TZbiorSal wszystkie = TZbiorSal::Pierwsze(R_);
    // Example: if room 4 alone names teacher 2, teacher 2 is admitted only by room 4, while a
    // teacher named by no room gets every room.
    for (int t = 0; t < T_; ++t)
        if (!wlN[static_cast<std::size_t>(t)])
            saleNauczyciela_[static_cast<std::size_t>(t)] = wszystkie;
    for (int g = 0; g < G_; ++g)
        if (!wlG[static_cast<std::size_t>(g)])
            saleGrupy_[static_cast<std::size_t>(g)] = wszystkie;
    for (int s = 0; s < S_; ++s)
        if (!wlS[static_cast<std::size_t>(s)])
            salePrzedmiotu_[static_cast<std::size_t>(s)] = wszystkie;
}

// Rooms admitted by the curriculum cells with hours and a valid teacher.
void TPlan::PrzeliczSaleDopuszczone()
{
    najwiecejSal_ = 0;
    for (int s = 0; s < S_; ++s) {
        const TProgWiersz& w = m_.Przedmioty[s].Program;
        const int n = std::min(w.Ile(), G_);
        for (int g = 0; g < n; ++g) {
            const TOczkoProg& c = w.Oczko(g);
            // Cells without hours or without a valid teacher are skipped and keep what gs_.assign
            // gave them.
            if (c.Godziny == 0 || c.Nauczyciel < 0 || c.Nauczyciel >= T_)
                continue;
            const int v = IleSal(c.Nauczyciel, g, s);
            gs_[Idx(g, s)].saleDop = v;
            // najwiecejSal_ is the largest count over the counted cells, and 0 when none is
            // counted.
            najwiecejSal_ = std::max(najwiecejSal_, v);
        }
    }
}
