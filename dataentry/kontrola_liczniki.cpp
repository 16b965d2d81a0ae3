// The data check's rules over the slot tables' lengths and the working
// model's counters: each recounts from the data model and overwrites what the
// working model holds.

#include "dataentry/kontrola.h"
#include "engine/plan.h"
#include "model/cp1250.h"
#include "model/model.h"

#include <algorithm>
#include <vector>

namespace {

const std::string& Naprawiono()
{
    // Appended to a result text when the rule overwrote what it found.
    static const std::string k = " (naprawiono)";
    return k;
}

}  // namespace

void TKontrola::DlugosciTabel()
{
    // Every teacher, group and room table is resized to the slot count taken at the start. The
    // result names only the last one resized.
    const int N = IleMomentow;
    std::string ostatni;
    bool blad = false;
    for (int t = 0; t < IleNauczycieli; ++t) {
        TDysp& d = m_.Nauczyciele[t].Dysp;
        if (d.Ile() != N) {
            d.UstawRozmiar(N);
            ostatni = Nauczyciel(t);
            blad = true;
        }
    }
    for (int g = 0; g < IleGrup; ++g) {
        TOddz& o = m_.Oddzialy[g];
        // A group's subject and room tables are resized together when either is off, so they stay
        // the same length.
        if (o.Przedmioty.Ile() != N || o.Sale.Ile() != N) {
            o.Przedmioty.UstawRozmiar(N);
            o.Sale.UstawRozmiar(N);
            ostatni = Grupa(g);
            blad = true;
        }
    }
    for (int r = 0; r < IleSal; ++r) {
        TDysp& d = m_.Sale[r].Dysp;
        if (d.Ile() != N) {
            d.UstawRozmiar(N);
            ostatni = Sala(r);
            blad = true;
        }
    }
    if (blad)
        Oblej(16, ostatni);
    else
        Zalicz(16);
}

void TKontrola::OkienkaNauczycieli()
{
    int ostatni = -1;
    for (int t = 0; t < IleNauczycieli; ++t) {
        TNaucz& n = m_.Nauczyciele[t];
        // Gaps are recounted from the teacher's slot table and written into plan_ when they
        // differ.
        const int okienka = n.Dysp.SumaOkienek(m_.Dni);
        if (plan_.OkienkaNauczyciela(t) != okienka) {
            plan_.UstawOkienkaNauczyciela(t, okienka);
            ostatni = t;
        }
        // A teacher's gap limit is raised to the gaps actually present; for example, a limit of 2
        // with 3 gaps becomes 3.
        if (n.LimitOkienek < okienka) {
            n.LimitOkienek = okienka;
            ostatni = t;
        }
    }
    if (ostatni >= 0)
        Oblej(17, Nauczyciel(ostatni) + Naprawiono());
    else
        Zalicz(17);
}

void TKontrola::ZdublowaneWpisyNauczycieli()
{
    for (int t = 0; t < IleNauczycieli; ++t) {
        TDysp& d = m_.Nauczyciele[t].Dysp;
        const int n = std::min(d.Ile(), IleMomentow);
        for (int x = 0; x < n; ++x) {
            const auto w = d.Wpisy(x);
            // Each entry is searched for later in the same slot. The first value found twice is
            // removed with UsunWartosc, and the rule ends at once, so w is not read after the
            // change and one duplicate is handled per run.
            for (std::size_t i = 0; i + 1 < w.size(); ++i) {
                if (std::find(w.begin() + static_cast<std::ptrdiff_t>(i) + 1, w.end(), w[i]) == w.end())
                    continue;
                d.UsunWartosc(x, w[i]);
                Oblej(18, Nauczyciel(t) + ", " + OpisMomentu(x) + Naprawiono());
                return;
            }
        }
    }
    Zalicz(18);
}

void TKontrola::SumyGodzinNauczycieli()
{
    // Both vectors are indexed by teacher up to the run's count. Each teacher's total and placed
    // hours overwrite plan_'s when they differ.
    const std::vector<int> godziny = m_.Prog.GodzinyNauczycieli(m_, false);
    const std::vector<int> ulozone = m_.Prog.UlozoneNauczycieli(m_, false, TProg::PoliczUlozone(m_, false));
    int ostatni = -1;
    for (int t = 0; t < IleNauczycieli; ++t) {
        const int h = godziny[static_cast<std::size_t>(t)];
        const int u = ulozone[static_cast<std::size_t>(t)];
        if (plan_.GodzinyNauczyciela(t) != h) {
            plan_.UstawGodzinyNauczyciela(t, h);
            ostatni = t;
        }
        if (plan_.UlozoneNauczyciela(t) != u) {
            plan_.UstawUlozoneNauczyciela(t, u);
            ostatni = t;
        }
    }
    if (ostatni >= 0)
        Oblej(19, Nauczyciel(ostatni) + Naprawiono());
    else
        Zalicz(19);
}

void TKontrola::SumyGodzinGrup()
{
    int ostatni = -1;
    for (int g = 0; g < IleGrup; ++g) {
        // Group totals are recounted from the model and overwrite plan_'s, the last group changed
        // being named.
        const int h = m_.Prog.GodzinyGrupy(m_, g);
        const int u = m_.Prog.ZajeteGrupy(m_, g, false);
        if (plan_.GodzinyGrupy(g) != h) {
            plan_.UstawGodzinyGrupy(g, h);
            ostatni = g;
        }
        if (plan_.UlozoneGrupy(g) != u) {
            plan_.UstawUlozoneGrupy(g, u);
            ostatni = g;
        }
    }
    if (ostatni >= 0)
        Oblej(20, Grupa(ostatni) + Naprawiono());
    else
        Zalicz(20);
}

void TKontrola::SumyGodzinPrzedmiotowWGrupach()
{
    const TUlozone ulozone = TProg::PoliczUlozone(m_, false);
    int wynik = 0, og = 0, os = 0;
    for (int g = 0; g < IleGrup; ++g) {
        for (int s = 0; s < IlePrzedmiotow; ++s) {
            // Placed hours for group g and subject s are recounted once for the whole grid.
            const int p = ulozone.Ile(g, s);
            if (plan_.Ulozone(g, s) != p) {
                plan_.UstawUlozone(g, s, p);
                wynik = 1;
                og = g;
                os = s;
            }
            // Placing more hours than the curriculum cell gives sets wynik to 2 without a repair.
            // The last pair with either event decides the text, and within one pair the 2 wins.
            // For example, placed 5 against 4 hours gives no "(naprawiono)".
            if (m_.Przedmioty[s].Program.Oczko(g).Godziny < p) {
                wynik = 2;
                og = g;
                os = s;
            }
        }
    }
    if (wynik == 1)
        Oblej(21, Grupa(og) + ", " + Przedmiot(os) + ", " + Naprawiono());
    else if (wynik == 2)
        Oblej(21, Grupa(og) + ", " + Przedmiot(os));
    else
        Zalicz(21);
}

void TKontrola::ZnacznikiPrzedmiotuWDniu()
{
    const int D = IleDni;
    const int S = IlePrzedmiotow;
    // Per group: the days each subject occurs on, one bit row per subject.
    const int slowa = std::max(1, (D + 63) / 64);
    std::vector<std::uint64_t> dni(static_cast<std::size_t>(S) * static_cast<std::size_t>(slowa));
    int og = -1, os = 0, od = 0;
    for (int g = 0; g < IleGrup; ++g) {
        std::fill(dni.begin(), dni.end(), 0);
        const TDysp& P = m_.Oddzialy[g].Przedmioty;
        for (int d = 0; d < D; ++d) {
            // Day d spans the moments from its first moment for as many moments as it has hours.
            const int pierwszy = m_.Dni.PierwszyMomentDnia[static_cast<std::size_t>(d)];
            const int koniec = pierwszy + m_.Dni.IleGodzinDnia(d);
            for (int x = pierwszy; x < koniec; ++x)
                for (short s : P.Wpisy(x))
                    if (JestPrzedmiot(s))
                        dni[static_cast<std::size_t>(s) * static_cast<std::size_t>(slowa) +
                            static_cast<std::size_t>(d / 64)] |= std::uint64_t{1} << (d % 64);
        }
        for (int s = 0; s < S; ++s) {
            const std::uint64_t* wiersz = dni.data() + static_cast<std::size_t>(s) * static_cast<std::size_t>(slowa);
            // A subject the group neither has in its table nor is counted as
            // having has no day marked in a working model rebuilt at the start.
            if (!std::any_of(wiersz, wiersz + slowa, [](std::uint64_t w) { return w != 0; }) &&
                plan_.Ulozone(g, s) == 0)
                continue;
            // Each day's flag in plan_ is overwritten with whether the subject appears that day.
            for (int d = 0; d < D; ++d) {
                const bool jest = (wiersz[d / 64] >> (d % 64)) & 1u;
                if (plan_.DzienUzyty(g, s, d) == jest)
                    continue;
                plan_.UstawDzienUzyty(g, s, d, jest);
                og = g;
                os = s;
                od = d;
            }
        }
    }
    if (og >= 0)
        Oblej(22, Grupa(og) + ", " + Przedmiot(os) + ", " + NazwaDnia(od) + Naprawiono());
    else
        Zalicz(22);
}

void TKontrola::WpisyGrupWDniu()
{
    int og = -1, od = 0;
    for (int g = 0; g < IleGrup; ++g) {
        const TDysp& P = m_.Oddzialy[g].Przedmioty;
        for (int d = 0; d < IleDni; ++d) {
            int o = 0;
            // A day with no hours counts as 0. Otherwise ZajeteWDniu gives the value kept, and its
            // entry count is not used.
            if (m_.Dni.IleGodzinDnia(d) > 0) {
                int wpisy = 0;
                o = P.ZajeteWDniu(m_.Dni, m_.Dni.PierwszyMomentDnia[static_cast<std::size_t>(d)], wpisy);
            }
            if (plan_.GrupaDzien(g, d) != o) {
                plan_.UstawGrupaDzien(g, d, o);
                og = g;
                od = d;
            }
        }
    }
    if (og >= 0)
        Oblej(23, Grupa(og) + ", " + NazwaDnia(od) + ", " + Naprawiono());
    else
        Zalicz(23);
}

void TKontrola::WpisyNauczycieliWDniu()
{
    int ot = -1, od = 0;
    for (int t = 0; t < IleNauczycieli; ++t) {
        const TDysp& N = m_.Nauczyciele[t].Dysp;
        for (int d = 0; d < IleDni; ++d) {
            int o = 0;
            // Same recount as for groups, over each teacher's table.
            if (m_.Dni.IleGodzinDnia(d) > 0) {
                int wpisy = 0;
                o = N.ZajeteWDniu(m_.Dni, m_.Dni.PierwszyMomentDnia[static_cast<std::size_t>(d)], wpisy);
            }
            if (plan_.NauczycielDzien(t, d) != o) {
                plan_.UstawNauczycielDzien(t, d, o);
                ot = t;
                od = d;
            }
        }
    }
    if (ot >= 0)
        Oblej(24, Nauczyciel(ot) + ", " + NazwaDnia(od) + ", " + Naprawiono());
    else
        Zalicz(24);
}

void TKontrola::RozlozeniePrzedmiotowWTygodniu()
{
    static const std::string kPowieksz = Utf8NaCp1250(" (powiększ Blok)");
    const TUlozone ulozone = TProg::PoliczUlozone(m_, false);
    int og = -1, os = 0;
    for (int g = 0; g < IleGrup; ++g) {
        for (int s = 0; s < IlePrzedmiotow; ++s) {
            const int godziny = m_.Przedmioty[s].Program.Oczko(g).Godziny;
            // For example, 5 hours with 1 placed, 1 block and block sum 2 leaves 1 needed.
            const int potrzeba =
                godziny - ulozone.Ile(g, s) - m_.Prog.IleBlokow(m_, g, s) - m_.Prog.SumaBlokow(m_, g, s, kBrakIndeksu);
            if (potrzeba <= 0)
                continue;
            int wolne = 0;
            // Days without the subject are counted only until there are enough. The rule fails
            // when fewer free days remain than needed, and the last failing pair is named.
            for (int d = 0; d < IleDni && wolne < potrzeba; ++d)
                if (!plan_.DzienUzyty(g, s, d))
                    ++wolne;
            if (wolne < potrzeba) {
                og = g;
                os = s;
            }
        }
    }
    if (og >= 0)
        Oblej(25, Grupa(og) + ", " + Przedmiot(os) + ", " + kPowieksz);
    else
        Zalicz(25);
}

void TKontrola::ZbytDuzeBloki()
{
    const TUlozone ulozone = TProg::PoliczUlozone(m_, false);
    int og = -1, os = 0;
    for (int g = 0; g < IleGrup; ++g) {
        for (int s = 0; s < IlePrzedmiotow; ++s) {
            const int godziny = m_.Przedmioty[s].Program.Oczko(g).Godziny;
            // The rule fails when the hours left to place are fewer than the blocks' total; for
            // example, 4 hours with 1 placed leaves 3, and blocks summing to 4 fail.
            if (godziny - ulozone.Ile(g, s) < m_.Prog.SumaBlokow(m_, g, s, kBrakIndeksu)) {
                og = g;
                os = s;
            }
        }
    }
    if (og >= 0)
        Oblej(26, Grupa(og) + ", " + Przedmiot(os) + ", " + " (zmniejsz Blok)");
    else
        Zalicz(26);
}
