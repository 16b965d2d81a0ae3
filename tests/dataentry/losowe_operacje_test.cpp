// Seeded random sequences of model operations over a generated institution:
// teachers, groups, subjects and rooms inserted and deleted, days and periods
// added and removed, curriculum cells changed, saved runs kept, batches
// placed, given rooms and deleted through the engine, and CSV imports of
// random, sometimes outsized, files. After every step the file written reads
// back and the canonical text of what it read equals the model's (whatever an
// operation lets the model hold, the file keeps), a refused operation left
// the model as it was, every stored index names something (or is 1000), the
// engine's working model equals a fresh rebuild, and the data check runs over
// a copy.

#include "bench/generator.h"
#include "dataentry/csvimport.h"
#include "dataentry/kontrola.h"
#include "model/blad.h"
#include "model/zmianydni.h"
#include "plan/plik.h"
#include "plan/zapis/zapisplanu.h"
#include "tests/tools/zrzut.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The whole plan file's bytes, with the window blocks a fresh store holds.
std::string BajtyModelu(const TModel& m) { return BajtyPlanu(m, TStanOkien{}); }

void CzytajModel(const std::string& dane, TModel& m)
{
    TStanOkien okna;
    ParsujPlan(dane, 2, m, okna, nullptr);
}

// Every stored index names an element of its kind, or is 1000.
// Without `wszystko`, only what the data check repairs: not the saved runs
// (filtered where they are loaded), room owners, partners, teams or the
// curriculum's teachers and rooms (which it reports).
std::string ZleIndeksy(const TModel& m, bool wszystko = true)
{
    std::ostringstream o;
    const int X = m.Dni.IleMomentow;
    const int T = m.Nauczyciele.Ile(), G = m.Oddzialy.Ile(), S = m.Przedmioty.Ile(), R = m.Sale.Ile();
    auto dobry = [](int i, int ile) { return i == kBrakIndeksu || (i >= 0 && i < ile); };
    auto tabela = [&](const TDysp& d, int ile, const char* co, int nr) {
        if (d.Ile() < X)
            o << co << nr << " table " << d.Ile() << " < " << X << "; ";
        for (int x = 0; x < d.Ile(); ++x)
            for (short e : d.Wpisy(x))
                if (!dobry(e, ile))
                    o << co << nr << " slot " << x << " entry " << e << "; ";
    };
    for (int t = 0; t < T; ++t)
        tabela(m.Nauczyciele[t].Dysp, G, "teacher", t);
    for (int r = 0; r < R; ++r) {
        tabela(m.Sale[r].Dysp, G, "room", r);
        for (int k = 0; k < 3; ++k) {
            const int rodzaj = m.Sale[r].RodzajWlasciciela[k];
            const int ile = rodzaj == 0 ? T : rodzaj == 1 ? G : rodzaj == 2 ? S : 0;
            if (wszystko && rodzaj < 3 && !dobry(m.Sale[r].Wlasciciel[k], ile))
                o << "room" << r << " owner " << m.Sale[r].Wlasciciel[k] << " kind " << rodzaj << "; ";
        }
    }
    for (int g = 0; g < G; ++g) {
        const auto& gr = m.Oddzialy[g];
        tabela(gr.Przedmioty, S, "group subjects", g);
        tabela(gr.Sale, R, "group rooms", g);
        if (static_cast<int>(gr.Blokady.size()) < X)
            o << "group" << g << " blocked list short; ";
        for (int x = 0; x < std::min(gr.Przedmioty.Ile(), gr.Sale.Ile()); ++x)
            if (gr.Przedmioty.IleWpisow(x) != gr.Sale.IleWpisow(x))
                o << "group" << g << " slot " << x << " unpaired; ";
    }
    for (int s = 0; s < S; ++s) {
        const auto& p = m.Przedmioty[s];
        if (wszystko && !dobry(p.Partner, S))
            o << "subject" << s << " partner " << p.Partner << "; ";
        // (a row keeps one emptied cell when its only group goes)
        if (p.Program.Ile() < G)
            o << "subject" << s << " row " << p.Program.Ile() << " < " << G << "; ";
        for (int g = 0; g < p.Program.Ile(); ++g) {
            const auto& c = p.Program.Oczko(g);
            if (g >= G && !(c == TOczkoProg{}))
                o << "subject" << s << " cell " << g << " beyond the groups is not empty; ";
            if (wszystko && (!dobry(c.Nauczyciel, T) || !dobry(c.Sala, R)))
                o << "cell " << g << "," << s << " teacher " << c.Nauczyciel << " room " << c.Sala << "; ";
        }
        for (const auto& z : p.Zespoly.Zespoly)
            for (short g : z.Grupy)
                if (wszystko && (g < 0 || g >= G))
                    o << "subject" << s << " team member " << g << "; ";
    }
    for (int a = 0; wszystko && a < m.Automat.Ile(); ++a) {
        const auto& run = m.Automat[a];
        const int ile[4] = {T, G, S, R};
        for (int k = 0; k < 4; ++k)
            for (short i : run.Lista(k))
                if (i < 0 || i >= ile[k])
                    o << "run" << a << " kind " << k << " index " << i << "; ";
        for (short x : run.Momenty)
            if (x < 0 || x >= X)
                o << "run" << a << " slot " << x << "; ";
    }
    return o.str();
}

// The working model against one rebuilt from scratch over a copy of the model.
std::string RoznicePlanu(const TPlan& p)
{
    TModel kopia = p.Model();
    TPlan swiezy(kopia);
    swiezy.Przelicz();
    std::ostringstream o;
    auto porownaj = [&](const char* co, int a, int b, int i, int j = -1) {
        if (a != b)
            o << co << "(" << i << (j >= 0 ? "," + std::to_string(j) : std::string()) << ") " << a << " != " << b
              << "; ";
    };
    if (p.IleGrup() != swiezy.IleGrup() || p.IlePrzedmiotow() != swiezy.IlePrzedmiotow() ||
        p.IleNauczycieli() != swiezy.IleNauczycieli() || p.IleSalModelu() != swiezy.IleSalModelu() ||
        p.IleDni() != swiezy.IleDni())
        return "counts differ";
    porownaj("SumaGodzin", p.SumaGodzin(), swiezy.SumaGodzin(), 0);
    porownaj("Pozostale", p.PozostaleGodziny(), swiezy.PozostaleGodziny(), 0);
    porownaj("NajwiecejSal", p.NajwiecejSal(), swiezy.NajwiecejSal(), 0);
    for (int g = 0; g < p.IleGrup(); ++g) {
        porownaj("UlozoneGrupy", p.UlozoneGrupy(g), swiezy.UlozoneGrupy(g), g);
        porownaj("GodzinyGrupy", p.GodzinyGrupy(g), swiezy.GodzinyGrupy(g), g);
        porownaj("MaksDziennyGrupy", p.MaksDziennyGrupy(g), swiezy.MaksDziennyGrupy(g), g);
        for (int d = 0; d < p.IleDni(); ++d)
            porownaj("GrupaDzien", p.GrupaDzien(g, d), swiezy.GrupaDzien(g, d), g, d);
        for (int s = 0; s < p.IlePrzedmiotow(); ++s) {
            porownaj("Ulozone", p.Ulozone(g, s), swiezy.Ulozone(g, s), g, s);
            porownaj("Rozmiar", p.RozmiarZespolu(g, s), swiezy.RozmiarZespolu(g, s), g, s);
            porownaj("SaleDop", p.SaleDopuszczone(g, s), swiezy.SaleDopuszczone(g, s), g, s);
            for (int d = 0; d < p.IleDni(); ++d)
                porownaj("DzienUzyty", p.DzienUzyty(g, s, d), swiezy.DzienUzyty(g, s, d), g, s);
        }
    }
    for (int t = 0; t < p.IleNauczycieli(); ++t) {
        porownaj("OkienkaN", p.OkienkaNauczyciela(t), swiezy.OkienkaNauczyciela(t), t);
        porownaj("GodzinyN", p.GodzinyNauczyciela(t), swiezy.GodzinyNauczyciela(t), t);
        porownaj("UlozoneN", p.UlozoneNauczyciela(t), swiezy.UlozoneNauczyciela(t), t);
        porownaj("MaksN", p.MaksDziennyNauczyciela(t), swiezy.MaksDziennyNauczyciela(t), t);
        for (int d = 0; d < p.IleDni(); ++d)
            porownaj("NauczycielDzien", p.NauczycielDzien(t, d), swiezy.NauczycielDzien(t, d), t, d);
    }
    return o.str();
}

// Offset of the first differing byte; -1 when equal.
long PierwszaRoznica(const std::string& a, const std::string& b)
{
    const auto n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return static_cast<long>(i);
    return a.size() == b.size() ? -1 : static_cast<long>(n);
}

class Los {
public:
    explicit Los(unsigned ziarno) : g_(ziarno) {}
    int Do(int n) { return n <= 0 ? 0 : static_cast<int>(g_() % static_cast<unsigned>(n)); }

private:
    std::mt19937 g_;
};

// One saved run selecting a random part of everything.
void DodajPrzebieg(TModel& m, Los& los)
{
    m.Automat.Dodaj(m.Automat.Ile());
    TAuto& a = m.Automat[m.Automat.Ile() - 1];
    const int ile[4] = {m.Nauczyciele.Ile(), m.Oddzialy.Ile(), m.Przedmioty.Ile(), m.Sale.Ile()};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < ile[k]; ++i)
            if (los.Do(3) == 0)
                a.Lista(k).Dodaj(static_cast<short>(i));
    for (int x = 0; x < m.Dni.IleMomentow; ++x)
        if (los.Do(3) == 0)
            a.Momenty.Dodaj(static_cast<short>(x));
}

// A random family of CSV files: a few records of each kind, names now and
// then longer than a plan file keeps, teams with repeated and foreign
// members, a file sometimes missing.
std::map<std::string, std::string> LosoweCsv(Los& los)
{
    auto nazwa = [&](const char* przedrostek, int i) {
        return los.Do(8) == 0 ? std::string(256 + static_cast<std::size_t>(los.Do(100)), 'n')
                              : przedrostek + std::to_string(i);
    };
    std::map<std::string, std::string> f;
    const int dni = 1 + los.Do(5), grup = 1 + los.Do(8), naucz = 1 + los.Do(8), przedm = 1 + los.Do(10),
              sal = 1 + los.Do(5);
    for (int d = 0; d < dni; ++d) {
        const int godzin = 1 + los.Do(6);
        for (int g = 0; g < godzin; ++g)
            f["dni_i_godziny.csv"] += (g ? "," : "") + nazwa("h", g);
        f["dni_i_godziny.csv"] += "\n";
    }
    for (int g = 0; g < grup; ++g)
        f["grupy.csv"] += nazwa("g", g) + "," + std::to_string(los.Do(40)) + "\n";
    for (int n = 0; n < naucz; ++n)
        f["nauczyciele.csv"] += nazwa("n", n) + "," + nazwa("i", n) + "," + std::to_string(los.Do(4)) + "\n";
    for (int p = 0; p < przedm; ++p)
        f["przedmioty.csv"] += nazwa("p", p) + (los.Do(4) ? "" : ",p" + std::to_string(los.Do(przedm))) + "\n";
    const int zespolow = los.Do(6);
    for (int z = 0; z < zespolow; ++z) {
        f["zespoly.csv"] += std::to_string(los.Do(przedm + 1));
        const int czlonkow = 1 + los.Do(6);
        for (int c = 0; c < czlonkow; ++c)
            f["zespoly.csv"] += "," + std::to_string(los.Do(grup + 1));
        f["zespoly.csv"] += "\n";
    }
    for (int s = 0; s < sal; ++s)
        f["izby.csv"] += nazwa("s", s) + "," + std::to_string(los.Do(50)) + "\n";
    for (int p = 0; p < przedm; ++p) {
        for (int g = 0; g < grup; ++g) {
            f["program_nauczania.csv"] += (g ? "," : "") + std::to_string(los.Do(4));
            f["przydzial_czynnosci.csv"] += (g ? "," : "") + std::to_string(los.Do(naucz + 1));
        }
        f["program_nauczania.csv"] += "\n";
        f["przydzial_czynnosci.csv"] += "\n";
    }
    if (los.Do(6) == 0)
        f.erase(std::next(f.begin(), los.Do(static_cast<int>(f.size()))));
    return f;
}

// Applies one random operation; returns its name. A refused operation
// (EOrsamError) must leave the model's bytes as they were.
std::string Krok(TStanowisko& e, Los& los)
{
    TModel& m = e.m;
    const std::string przed = BajtyModelu(m);
    std::string nazwa;
    bool silnik = false;
    try {
        switch (los.Do(27)) {
        case 0:
            nazwa = "add teacher";
            m.Nauczyciele.Dodaj(m, los.Do(m.Nauczyciele.Ile() + 1));
            break;
        case 1:
            nazwa = "delete teacher";
            m.Nauczyciele.Usun(m, los.Do(m.Nauczyciele.Ile() + 1));
            break;
        case 2:
            nazwa = "add group";
            m.Oddzialy.Dodaj(m, los.Do(m.Oddzialy.Ile() + 1));
            break;
        case 3:
            nazwa = "delete group";
            m.Oddzialy.Usun(m, los.Do(m.Oddzialy.Ile() + 1));
            break;
        case 4:
            nazwa = "add subject";
            m.Przedmioty.Dodaj(m, los.Do(m.Przedmioty.Ile() + 1));
            break;
        case 5:
            nazwa = "delete subject";
            m.Przedmioty.Usun(m, los.Do(m.Przedmioty.Ile() + 1));
            break;
        case 6:
            nazwa = "add room";
            m.Sale.Dodaj(m, los.Do(m.Sale.Ile() + 1));
            break;
        case 7:
            nazwa = "delete room";
            m.Sale.Usun(m, los.Do(m.Sale.Ile() + 1));
            break;
        case 8: {
            nazwa = "add period";
            if (m.Dni.IleDni() > 0) {
                const int d = los.Do(m.Dni.IleDni());
                DodajGodzine(m, d, los.Do(m.Dni.IleGodzinDnia(d) + 2), los.Do(2) == 0);
            }
            break;
        }
        case 9: {
            nazwa = "delete period";
            if (m.Dni.IleDni() > 0) {
                const int d = los.Do(m.Dni.IleDni());
                UsunGodzine(m, d, los.Do(m.Dni.IleGodzinDnia(d) + 1));
            }
            break;
        }
        case 10:
            nazwa = los.Do(2) ? "add day" : "delete day";
            if (nazwa == "add day")
                DodajDzien(m);
            else
                UsunDzien(m);
            break;
        case 11:
            nazwa = "copy periods";
            if (m.Dni.IleDni() > 0)
                KopiujGodziny(m, los.Do(m.Dni.IleDni()), los.Do(m.Dni.IleDni()), false);
            break;
        case 12: {
            nazwa = "curriculum";
            if (m.Oddzialy.Ile() > 0 && m.Przedmioty.Ile() > 0) {
                const int g = los.Do(m.Oddzialy.Ile()), s = los.Do(m.Przedmioty.Ile());
                const int h = los.Do(4);
                m.Prog.UstawGodziny(m, g, s, h);
                // (a teacher on a cell without hours is dropped by reading)
                if (h > 0)
                    m.Prog.UstawNauczyciela(m, g, s, m.Nauczyciele.Ile() ? los.Do(m.Nauczyciele.Ile()) : kBrakIndeksu);
            }
            break;
        }
        case 13:
            nazwa = "saved run";
            DodajPrzebieg(m, los);
            break;
        case 14: {
            // A placed lesson loses its hours: its entries stay with teacher 1000.
            nazwa = "hours to zero";
            const int G = m.Oddzialy.Ile(), X = m.Dni.IleMomentow;
            if (G == 0 || X == 0)
                break;
            const int g = los.Do(G), x = los.Do(X);
            const auto w = m.Oddzialy[g].Przedmioty.Wpisy(x);
            if (!w.empty())
                m.Prog.UstawGodziny(m, g, w[0], 0);
            break;
        }
        case 15: {
            nazwa = "data check";
            TKontrola k(m, e.plan);
            k.Sprawdz();
            break;
        }
        case 16: {
            nazwa = "bulk change";
            const int f = los.Do(5);
            m.Oddzialy.Przeksztalc(f == 0, f == 1, f == 2, f == 3, f == 4);
            break;
        }
        case 17: {
            // The planning switches and the signals steer the engine only.
            nazwa = "options";
            silnik = true;
            for (auto& p : m.Opcje.PrzelacznikiPlanowania)
                p = static_cast<std::uint8_t>(los.Do(2));
            for (auto& p : m.Opcje.Sygnaly)
                p = static_cast<std::uint8_t>(los.Do(4) != 0);
            e.kontrolki.UstawAuto(los.Do(3) == 0);
            break;
        }
        case 18: {
            nazwa = "retouch and format";
            const int X = m.Dni.IleMomentow;
            if (X == 0)
                break;
            const auto x = static_cast<unsigned>(los.Do(X + 2));  // sometimes beyond the week
            const std::string tekst = los.Do(3) ? "r" + std::to_string(x) : std::string();
            if (m.Nauczyciele.Ile())
                m.Nauczyciele[los.Do(m.Nauczyciele.Ile())].Retusz.Ustaw(tekst, 0x123456, x);
            if (m.Sale.Ile())
                m.Sale[los.Do(m.Sale.Ile())].Retusz.Ustaw(tekst, 0x123456, x);
            if (m.Oddzialy.Ile()) {
                TOddz& o = m.Oddzialy[los.Do(m.Oddzialy.Ile())];
                o.Retusz.Ustaw(tekst, 0x654321, x);
                o.Format.Ustaw(TUCharWektor{static_cast<unsigned char>(los.Do(3))}, x);
            }
            break;
        }
        case 19: {
            // A layout chosen by the user: entries reordered, empty places put in.
            nazwa = "cell layout";
            const int G = m.Oddzialy.Ile(), X = m.Dni.IleMomentow;
            if (G == 0 || X == 0)
                break;
            TOddz& o = m.Oddzialy[los.Do(G)];
            const int x = los.Do(X);
            const int n = o.Przedmioty.IleWpisow(x);
            std::vector<unsigned char> kolejnosc;
            for (int i = 0; i < n; ++i)
                kolejnosc.push_back(static_cast<unsigned char>(i));
            for (int i = n - 1; i > 0; --i)
                std::swap(kolejnosc[static_cast<std::size_t>(i)], kolejnosc[static_cast<std::size_t>(los.Do(i + 1))]);
            TUCharWektor uklad;
            for (unsigned char k : kolejnosc) {
                if (los.Do(3) == 0)
                    uklad.Dodaj(kPustePodoczko);
                uklad.Dodaj(k);
            }
            o.SortujOczko(uklad, false, x);
            break;
        }
        case 20: {
            nazwa = "curriculum room, days and blocks";
            if (m.Oddzialy.Ile() == 0 || m.Przedmioty.Ile() == 0)
                break;
            const int g = los.Do(m.Oddzialy.Ile()), s = los.Do(m.Przedmioty.Ile());
            m.Prog.UstawSale(m, g, s, m.Sale.Ile() && los.Do(2) ? los.Do(m.Sale.Ile()) : kBrakIndeksu);
            m.Prog.UstawTermin(m, g, s, los.Do(4) - 1, los.Do(6) - 1);
            m.Prog.UstawBlok(m, g, s, los.Do(6), 1 + los.Do(3));
            break;
        }
        case 21: {
            // A saved run chosen as the batch.
            nazwa = "saved run as batch";
            silnik = true;
            if (m.Automat.Ile() == 0)
                break;
            e.wsad.WczytajZAuto(m.Automat[los.Do(m.Automat.Ile())]);
            if (los.Do(2))
                e.plan.WpiszWsad(kPozycjaPoOstatnim);
            else
                e.plan.UsunWsad(kPozycjaOstatni);
            break;
        }
        case 22: {
            nazwa = "CSV import";
            const auto pliki = LosoweCsv(los);
            const TWynikImportuCsv w = ImportujCsv(
                [&pliki](const char* plik, std::string& bajty) {
                    const auto it = pliki.find(plik);
                    if (it == pliki.end())
                        return false;
                    bajty = it->second;
                    return true;
                },
                m);
            if (!w.Udany())
                throw EOrsamError(w.Blad);
            // The import keeps the saved runs, which name the institution
            // before it; the walk goes on with runs of the new one.
            m.Automat = TAutomat{};
            DodajPrzebieg(m, los);
            break;
        }
        default: {
            silnik = true;
            const int G = m.Oddzialy.Ile(), X = m.Dni.IleMomentow;
            if (G == 0 || X == 0) {
                nazwa = "engine (empty)";
                break;
            }
            const int g0 = los.Do(G), g1 = g0 + los.Do(G - g0);
            const int x0 = los.Do(X), x1 = x0 + los.Do(X - x0);
            e.wsad.ZaznaczObszar(g0, x0, g1, x1);
            const int rodzaj = los.Do(4);
            const int pozycje[] = {0, 1, kPozycjaPoOstatnim, kPozycjaOstatni};
            const int pozycja = pozycje[los.Do(4)];
            if (rodzaj <= 1) {
                nazwa = "place batch";
                e.plan.WpiszWsad(pozycja);
            } else if (rodzaj == 2) {
                nazwa = "rooms batch";
                e.plan.WpiszSale(pozycja);
            } else {
                nazwa = "delete batch";
                e.plan.UsunWsad(pozycja);
            }
            nazwa += " at " + std::to_string(pozycja);
            break;
        }
        }
    } catch (const EOrsamError& b) {
        nazwa += " (refused " + std::to_string(b.Kod()) + ")";
        EXPECT_EQ(PierwszaRoznica(BajtyModelu(m), przed), -1) << nazwa << " changed the model before refusing";
        return nazwa;
    }
    // The planner rebuilds the working model after every change of the data;
    // the engine keeps it current by itself.
    if (!silnik)
        e.plan.Przelicz();
    return nazwa;
}

// The canonical text of the model, with the window states a fresh store holds.
std::string Zrzut(const TModel& m) { return ZrzutPlanu(m, TStanOkien{}); }

// The first line where two canonical texts differ, for the message.
std::string PierwszaRoznaLinia(const std::string& a, const std::string& b)
{
    std::istringstream x(a), y(b);
    std::string la, lb;
    while (true) {
        const bool ja = static_cast<bool>(std::getline(x, la)), jb = static_cast<bool>(std::getline(y, lb));
        if (!ja && !jb)
            return {};
        if (!ja || !jb || la != lb)
            return (ja ? la : "(end)") + "  <>  " + (jb ? lb : "(end)");
    }
}

void Sprawdz(TStanowisko& e, const std::string& krok)
{
    const std::string bajty = BajtyModelu(e.m);
    TModel odczytany;
    CzytajModel(bajty, odczytany);
    // the version is that of the file last read, not part of the plan
    odczytany.Prog.Wersja = e.m.Prog.Wersja;
    EXPECT_EQ(PierwszaRoznaLinia(Zrzut(odczytany), Zrzut(e.m)), "") << krok << ": what was read differs";
    EXPECT_EQ(PierwszaRoznica(BajtyModelu(odczytany), bajty), -1) << krok << ": read-back differs";
    EXPECT_EQ(ZleIndeksy(e.m), "") << krok;
    EXPECT_EQ(RoznicePlanu(e.plan), "") << krok;

    TModel kopia = e.m;
    TPlan plan(kopia);
    TKontrola k(kopia, plan);
    k.Sprawdz();
    EXPECT_EQ(ZleIndeksy(kopia), "") << krok << " (after the data check)";
}

TEST(RandomOperations, ModelStaysConsistent)
{
    WyczyscRejestrBledow();
    for (unsigned ziarno = 1; ziarno <= 30; ++ziarno) {
        TStanowisko e;
        TParametryInstytucji p;
        p.Ziarno = ziarno;
        p.Dni = 3 + static_cast<int>(ziarno % 3);
        p.Godzin = 4 + static_cast<int>(ziarno % 4);
        p.Grup = 5 + static_cast<int>(ziarno % 4);
        p.BezOkienek = ziarno % 2 == 0;
        GenerujInstytucje(e.m, p);
        e.Przygotuj(ziarno % 3 == 0);
        Los los(ziarno * 7919u);
        DodajPrzebieg(e.m, los);
        std::string historia;
        int odmowy = 0;
        for (int i = 0; i < 150; ++i) {
            const std::string krok = Krok(e, los);
            historia += std::to_string(i) + ":" + krok + " ";
            odmowy += krok.find("refused") != std::string::npos;
            SCOPED_TRACE("seed " + std::to_string(ziarno) + " steps " + historia);
            Sprawdz(e, krok);
            if (::testing::Test::HasFailure())
                return;
        }
        // Most steps must do something for the walk to mean anything.
        EXPECT_LT(odmowy, 75) << historia;
    }
}

}  // namespace

namespace {

// An index a valid file may hold although it names nothing.
short ZlyIndeks(Los& los, int ile)
{
    switch (los.Do(4)) {
    case 0: return static_cast<short>(-1 - los.Do(3));
    case 1: return static_cast<short>(ile + los.Do(3));
    case 2: return static_cast<short>(999 - los.Do(2));
    default: return static_cast<short>(1001 + los.Do(30000));
    }
}

// Indices that point nowhere everywhere a plan file keeps one, and slot
// tables longer than the week.
void Uszkodz(TModel& m, Los& los, int ile)
{
    const int X = m.Dni.IleMomentow;
    const int T = m.Nauczyciele.Ile(), G = m.Oddzialy.Ile(), S = m.Przedmioty.Ile(), R = m.Sale.Ile();
    if (X == 0 || T == 0 || G == 0 || S == 0 || R == 0)
        return;
    for (int i = 0; i < ile; ++i) {
        const int x = los.Do(X);
        switch (los.Do(10)) {
        case 0: {
            // A dangling subject keeps its room entry paired.
            TOddz& o = m.Oddzialy[los.Do(G)];
            o.Przedmioty.DodajWpis(x, ZlyIndeks(los, S));
            o.Sale.DodajWpis(x, los.Do(2) ? ZlyIndeks(los, R) : static_cast<short>(los.Do(R)));
            break;
        }
        case 1: m.Nauczyciele[los.Do(T)].Dysp.DodajWpis(x, ZlyIndeks(los, G)); break;
        case 2: m.Sale[los.Do(R)].Dysp.DodajWpis(x, ZlyIndeks(los, G)); break;
        case 3: {
            auto& z = m.Przedmioty[los.Do(S)].Zespoly;
            z.DodajZespol();
            z.DodajDoOstatniego(static_cast<short>(los.Do(G)));
            z.DodajDoOstatniego(ZlyIndeks(los, G));
            break;
        }
        case 4: {
            TOczkoProg& c = m.Przedmioty[los.Do(S)].Program.OczkoDoZmiany(los.Do(G));
            if (c.Godziny == 0)
                c.Godziny = 2;
            c.Nauczyciel = ZlyIndeks(los, T);
            if (los.Do(2))
                c.Sala = ZlyIndeks(los, R);
            break;
        }
        case 5: m.Przedmioty[los.Do(S)].Partner = ZlyIndeks(los, S); break;
        case 6: {
            TSala& s = m.Sale[los.Do(R)];
            const auto k = static_cast<std::size_t>(los.Do(3));
            s.RodzajWlasciciela[k] = static_cast<std::uint8_t>(los.Do(3));
            s.Wlasciciel[k] = ZlyIndeks(los, 600);
            break;
        }
        case 7: {
            if (m.Automat.Ile() == 0)
                m.Automat.Dodaj(0);
            TAuto& a = m.Automat[los.Do(m.Automat.Ile())];
            a.Lista(los.Do(4)).Dodaj(ZlyIndeks(los, 600));
            a.Momenty.Dodaj(ZlyIndeks(los, X));
            break;
        }
        case 8: m.Nauczyciele[los.Do(T)].Dysp.UstawRozmiar(X + 1 + los.Do(3)); break;
        default: {
            TOddz& o = m.Oddzialy[los.Do(G)];
            const int n = X + 1 + los.Do(3);
            o.Przedmioty.UstawRozmiar(n);
            o.Sale.UstawRozmiar(n);
            o.Przedmioty.DodajWpis(n - 1, static_cast<short>(los.Do(S)));
            o.Sale.DodajWpis(n - 1, kBrakIndeksu);
            break;
        }
        }
    }
}

}  // namespace

TEST(RandomOperations, DamagedFileDoesNotUpsetOperations)
{
    // Damage a valid file may carry (the data check repairs it later); every
    // operation before that must guard its indices. Run under the sanitizers.
    WyczyscRejestrBledow();
    for (unsigned ziarno = 1; ziarno <= 30; ++ziarno) {
        TStanowisko e;
        TParametryInstytucji p;
        p.Ziarno = 500 + ziarno;
        p.Dni = 3 + static_cast<int>(ziarno % 3);
        p.Godzin = 5;
        p.Grup = 6;
        GenerujInstytucje(e.m, p);
        e.Przygotuj(ziarno % 2 == 0);
        e.plan.WpiszWsad(kPozycjaPoOstatnim);
        Los los(ziarno * 104729u);
        Uszkodz(e.m, los, 3 + static_cast<int>(ziarno % 12));
        // Such a model is what a file holds: it reads back as it was written.
        const std::string bajty = BajtyModelu(e.m);
        TModel odczytany;
        CzytajModel(bajty, odczytany);
        ASSERT_EQ(PierwszaRoznica(BajtyModelu(odczytany), bajty), -1) << "seed " << ziarno;
        e.m = std::move(odczytany);
        e.Przygotuj(ziarno % 2 == 0);

        std::string historia;
        for (int i = 0; i < 40; ++i) {
            historia += Krok(e, los) + "; ";
            SCOPED_TRACE("seed " + std::to_string(ziarno) + " steps " + historia);
            const std::string b = BajtyModelu(e.m);
            TModel kopia;
            CzytajModel(b, kopia);
            EXPECT_EQ(PierwszaRoznica(BajtyModelu(kopia), b), -1);
            EXPECT_EQ(RoznicePlanu(e.plan), "");
            if (::testing::Test::HasFailure())
                return;
        }
        // Some rules mend one fault a run: run until a run changes nothing.
        TKontrola k(e.m, e.plan);
        for (int run = 0;; ++run) {
            const std::string przed = BajtyModelu(e.m);
            k.Sprawdz();
            if (BajtyModelu(e.m) == przed)
                break;
            ASSERT_LT(run, 60) << "seed " << ziarno;
        }
        EXPECT_EQ(ZleIndeksy(e.m, false), "") << "seed " << ziarno << " after the data check";
    }
}
