// The data check's run, its rows and names, and the rules over counts, the
// curriculum, the activity assignment, teams and unused resources.

#include "dataentry/kontrola.h"

#include "engine/plan.h"
#include "model/cp1250.h"
#include "model/model.h"

#include <algorithm>
#include <vector>

namespace {

// Entry i is the title of row i, in UTF-8 and each with a leading blank; Tytul converts them and
// TytulUtf8 returns them as they stand.
constexpr std::array<const char*, kRegulKontroli> kTytuly = {
    " Nie zdefiniowano żadnej godziny lekcyjnej",
    " Nie zdefiniowano żadnego nauczyciela",
    " Nie zdefiniowano żadnej grupy studenckiej",
    " Nie zdefiniowano żadnego przedmiotu",
    " Nie zdefiniowano żadnej sali lekcyjnej",
    " Niewypełniony program nauczania",
    " Niewypełnione oczko przydziału czynności",
    " Grupa studencka, przedmiot i nauczyciel wymagają różnych sal",
    " Niezgodność wymiaru przedmiotu w kilkugrupowym zespole",
    " Niezgodność wymiaru poszczególnych bloków w zespole",
    " Różni nauczyciele w zespole",
    " Nauczyciel bez obciążeń",
    " Grupa studencka bez obciążeń",
    " Przedmiot niewykorzystany",
    " Sala niewykorzystana",
    " Zespół bez obciążeń dydaktycznych?",
    " Złe długości wektorów czasowych N, O, P, S",
    " Niewłaściwie zliczone okienka nauczycieli",
    " Nauczyciel ma zdublowany wpis",
    " Niepoprawna suma godzin nauczyciela",
    " Niepoprawna suma godzin grupy studenckiej",
    " Niepoprawna suma godzin przedmiotu w grupie studenckiej",
    " Niepoprawne znaczniki <Grupa Ma Przedmiot W Dniu>",
    " Niepoprawne wartości <Ile Wpisów Ma Grupa W Dniu>",
    " Niepoprawne wartości <Ile Wpisów Ma Nauczyciel W Dniu>",
    " Kłopot z rozłożeniem przedmiotu w tygodniu nauki",
    " Zbyt duże bloki lekcyjne",
    " Pogwałcony zakaz wpisu",
    " Złe określenie dnia rozpoczęcia albo zakończenia zajęć",
    " Pogwałcony dzień rozpoczęcia lub zakończenia zajęć",
    " Nie ma przydziału, ale jest wpis",
    " Sala wpisana niewłaściwie",
    " Nauczyciel wpisany niewłaściwie",
    " Różne sale w zespole",
    " Wpis niezgodny z Przydziałem Czynności",
    " Nauczyciel zawiera pusty wpis",
    " Oddział/grupa zawiera pusty wpis",
    " Sala zawiera pusty wpis",
    " Retusze",
    " Formaty",
};

// Rows whose failure is only an awkwardness.
bool Niezrecznosc(int i)
{
    return (i >= 0 && i <= 5) || (i >= 11 && i <= 15) || i == 25 || i == 26 || i == 38 || i == 39;
}

// Rows whose failure means the model was (or must be) repaired.
bool Znaczaca(int i) { return (i >= 16 && i <= 22) || (i >= 26 && i <= 37); }

// Rows before which pending messages are processed.
bool ZPompa(int i) { return i == 6 || i == 8 || i == 17 || i == 22 || i == 23 || i == 24 || i == 25 || i == 26; }

const std::string& Nieznany()
{
    // Shown in place of the name of any index that names no teacher, group, subject or room.
    static const std::string k = "???";
    return k;
}

}  // namespace

// Zeruj runs here so the rows read "?" before the first run.
TKontrola::TKontrola(TModel& model, TPlan& plan) : m_(model), plan_(plan) { Zeruj(); }

const std::string& TKontrola::Tytul(int regula)
{
    // The table is converted to Windows-1250 once, on the first call, and kept for the program's
    // lifetime.
    static const std::vector<std::string> tytuly = [] {
        std::vector<std::string> t;
        for (const char* s : kTytuly)
            t.push_back(Utf8NaCp1250(s));
        return t;
    }();
    static const std::string pusty;
    // An index outside 0-39 gets an empty title rather than a lookup.
    if (!IndeksWZakresie(regula, kRegulKontroli))
        return pusty;
    return tytuly[static_cast<std::size_t>(regula)];
}

const char* TKontrola::TytulUtf8(int regula)
{
    if (!IndeksWZakresie(regula, kRegulKontroli))
        return "";
    return kTytuly[static_cast<std::size_t>(regula)];
}

std::uint32_t TKontrola::Kolor(int regula) const
{
    // An index out of range is coloured as a critical failure.
    if (!IndeksWZakresie(regula, kRegulKontroli))
        return kKolorKrytycznej;
    const auto i = static_cast<std::size_t>(regula);
    if (Zaliczona[i])
        return kKolorZaliczonej;
    // The row's weight is read only when it failed. Sprawdz sets it to 0 for awkward rows, and a
    // row that was never run keeps Zeruj's 1, so it shows critical.
    return Waga[i] ? kKolorKrytycznej : kKolorNiezrecznosci;
}

void TKontrola::Zeruj()
{
    Wynik.fill("?");
    Zaliczona.fill(0);
    Waga.fill(1);
}

void TKontrola::Pompuj()
{
    // Both hooks are optional; an unset Pompa is skipped.
    if (Pompa)
        Pompa();
}

void TKontrola::Zalicz(int regula) { Zalicz(regula, "OK"); }

void TKontrola::Zalicz(int regula, const std::string& tekst)
{
    // The row is used unchecked, so callers pass only 0-39.
    Zaliczona[static_cast<std::size_t>(regula)] = 1;
    Wynik[static_cast<std::size_t>(regula)] = tekst;
}

void TKontrola::Oblej(int regula, const std::string& tekst)
{
    Zaliczona[static_cast<std::size_t>(regula)] = 0;
    Wynik[static_cast<std::size_t>(regula)] = tekst;
}

bool TKontrola::Uruchom() { return Sprawdz(); }

bool TKontrola::Sprawdz()
{
    // Every result returns to "?", so a rule that neither passes nor fails its row leaves it
    // unknown.
    Zeruj();
    usunietoFormaty_ = false;
    // The counts are fixed here for the whole run. The member Jest* checks and the loops in the
    // rules use them, not the model's live sizes, even after a rule repairs the model.
    IleNauczycieli = static_cast<short>(m_.Nauczyciele.Ile());
    IleGrup = static_cast<short>(m_.Oddzialy.Ile());
    IlePrzedmiotow = static_cast<short>(m_.Przedmioty.Ile());
    IleSal = static_cast<short>(m_.Sale.Ile());
    IleDni = m_.Dni.IleDni();
    IleMomentow = m_.Dni.IleMomentow;
    Pompuj();
    // The working model is rebuilt before any rule reads plan_, which rules 11, 12 and 17-26
    // compare against or overwrite.
    plan_.Przelicz();

    bool zmiany = false;
    // Row order matters, because later rules read what earlier ones repaired. For example, rule 25
    // reads the day flags that rule 22 corrected.
    for (int i = 0; i < kRegulKontroli; ++i) {
        if (ZPompa(i))
            Pompuj();
        Regula(i);
        // The weight is lowered after the rule runs, so Kolor shows these rows as awkward only
        // once the rule is done.
        if (Niezrecznosc(i))
            Waga[static_cast<std::size_t>(i)] = 0;
        if (Znaczaca(i) && !Zaliczona[static_cast<std::size_t>(i)])
            zmiany = true;
        if (PoRegule)
            PoRegule(i);
    }
    // The return value asks the caller to mark the plan modified.
    return zmiany || usunietoFormaty_;
}

void TKontrola::Regula(int i)
{
    switch (i) {
    case 6: PrzydzialWypelniony(); break;
    case 7: SaleDlaPrzydzialu(); break;
    case 8: ZgodnoscZespolow(8, 0); break;
    case 9: ZgodnoscZespolow(9, 1); break;
    case 10: ZgodnoscZespolow(10, 2); break;
    case 11: NauczycieleBezObciazen(); break;
    case 12: GrupyBezObciazen(); break;
    case 13: PrzedmiotyNiewykorzystane(); break;
    case 14: SaleNiewykorzystane(); break;
    case 15: ZgodnoscZespolow(15, 3); break;
    case 16: DlugosciTabel(); break;
    case 17: OkienkaNauczycieli(); break;
    case 18: ZdublowaneWpisyNauczycieli(); break;
    case 19: SumyGodzinNauczycieli(); break;
    case 20: SumyGodzinGrup(); break;
    case 21: SumyGodzinPrzedmiotowWGrupach(); break;
    case 22: ZnacznikiPrzedmiotuWDniu(); break;
    case 23: WpisyGrupWDniu(); break;
    case 24: WpisyNauczycieliWDniu(); break;
    case 25: RozlozeniePrzedmiotowWTygodniu(); break;
    case 26: ZbytDuzeBloki(); break;
    case 27: PogwalconeZakazy(); break;
    case 28: DniRozpoczeciaIZakonczenia(); break;
    case 29: PogwalconeDniRozpoczeciaIZakonczenia(); break;
    case 30: WpisyBezPrzydzialu(); break;
    case 31: SaleWpisaneNiewlasciwie(); break;
    case 32: NauczycieleWpisaniNiewlasciwie(); break;
    case 33: RozneSaleWZespolach(); break;
    case 34: WpisyNiezgodneZPrzydzialem(); break;
    case 35: PusteWpisyNauczycieli(); break;
    case 36: PusteWpisyGrup(); break;
    case 37: PusteWpisySal(); break;
    case 38: LiczbaRetuszy(); break;
    case 39: PusteFormaty(); break;
    // Rows 0-5 fall through to here.
    default: CzySaDane(i); break;
    }
}

// ---- names -----------------------------------------------------------------

const std::string& TKontrola::Nauczyciel(int t) const
{
    // Unlike the member JestNauczyciel, this checks the model's live count, so a name is found
    // even for an index beyond the run's count.
    return ::JestNauczyciel(m_, t) ? m_.Nauczyciele[t].Nazwisko : Nieznany();
}

const std::string& TKontrola::Grupa(int g) const { return ::JestGrupa(m_, g) ? m_.Oddzialy[g].Nazwa : Nieznany(); }

const std::string& TKontrola::Przedmiot(int s) const
{
    return ::JestPrzedmiot(m_, s) ? m_.Przedmioty[s].Nazwa : Nieznany();
}

const std::string& TKontrola::Sala(int r) const { return ::JestSala(m_, r) ? m_.Sale[r].Nazwa : Nieznany(); }

std::string TKontrola::OpisMomentu(int moment) const
{
    int dzien = 0, godzina = 0;
    // The moment is split into day and hour, which are then formatted with the user's numbering
    // base.
    m_.Dni.DzienIGodzina(moment, dzien, godzina);
    return m_.Dni.OpisGodziny(dzien, godzina, false, m_.Opcje.BazaNumeracji);
}

std::string TKontrola::NazwaDnia(int dzien) const { return TDni::NazwaDnia(dzien, 0); }

bool TKontrola::GrupaMaSale(int g, int moment, int r) const
{
    const TOddz& o = m_.Oddzialy[g];
    const auto sale = o.Sale.Wpisy(moment);
    // Room entry i is paired with subject entry i at the same moment, and only pairs whose subject
    // is within the run's subject count match.
    for (std::size_t i = 0; i < sale.size(); ++i)
        if (sale[i] == r && JestPrzedmiot(o.Przedmioty.Wpis(moment, static_cast<int>(i))))
            return true;
    return false;
}

// ---- rows 0-15 -------------------------------------------------------------

void TKontrola::CzySaDane(int regula)
{
    int ile = 0;
    switch (regula) {
    case 0: ile = IleMomentow; break;
    case 1: ile = IleNauczycieli; break;
    case 2: ile = IleGrup; break;
    case 3: ile = IlePrzedmiotow; break;
    case 4: ile = IleSal; break;
    // Row 5 counts the curriculum's total hours.
    default: ile = m_.Prog.SumaGodzin(m_); break;
    }
    // A count of zero leaves the row at "?" and not passed, so Sprawdz counts it as failed. For
    // example, three teachers give "OK (3)".
    if (ile > 0)
        Zalicz(regula, "OK (" + std::to_string(ile) + ")");
}

bool TKontrola::PrzydzialKompletny(short& grupa, short& przedmiot)
{
    // The teacher count is refreshed so a call outside a run checks teachers against the current
    // model.
    IleNauczycieli = static_cast<short>(m_.Nauczyciele.Ile());
    const int S = m_.Przedmioty.Ile();
    const int G = m_.Oddzialy.Ile();
    for (int s = 0; s < S; ++s) {
        const TProgWiersz& w = m_.Przedmioty[s].Program;
        // Only cells that exist both in the row and as groups are checked.
        const int n = std::min(w.Ile(), G);
        for (int g = 0; g < n; ++g) {
            const TOczkoProg& o = w.Oczko(g);
            if (o.Godziny > 0 && !JestNauczyciel(o.Nauczyciel)) {
                grupa = static_cast<short>(g);
                przedmiot = static_cast<short>(s);
                return false;
            }
        }
    }
    return true;
}

void TKontrola::PrzydzialWypelniony()
{
    short g = 0, s = 0;
    if (PrzydzialKompletny(g, s))
        Zalicz(6);
    else
        Oblej(6, Grupa(g) + ", " + Przedmiot(s));
}

void TKontrola::SaleDlaPrzydzialu()
{
    for (int s = 0; s < IlePrzedmiotow; ++s) {
        const TProgWiersz& w = m_.Przedmioty[s].Program;
        const int n = std::min<int>(w.Ile(), IleGrup);
        for (int g = 0; g < n; ++g) {
            const TOczkoProg& o = w.Oczko(g);
            if (o.Godziny == 0 || !JestNauczyciel(o.Nauczyciel))
                continue;
            // The count comes from plan_ and is written back below when it differs.
            const int sal = plan_.IleSal(o.Nauczyciel, g, s);
            // Having no room for a cell fails only when rooms exist at all. The rule then stops,
            // leaving later cells' counts unwritten.
            if (sal == 0 && IleSal > 0) {
                Oblej(7, Grupa(g) + ", " + Przedmiot(s) + ", " + Nauczyciel(o.Nauczyciel));
                return;
            }
            if (sal != plan_.SaleDopuszczone(g, s))
                plan_.UstawSaleDopuszczone(g, s, sal);
        }
    }
    Zalicz(7);
}

void TKontrola::ZgodnoscZespolow(int regula, int tryb)
{
    // Converted once; teams are shown counted from 1, so team 0 reads "zespół nr 1".
    static const std::string kZespol = Utf8NaCp1250(", zespół nr ");
    for (int s = 0; s < IlePrzedmiotow; ++s) {
        const int ile = m_.Przedmioty[s].Zespoly.Ile();
        for (int z = 0; z < ile; ++z) {
            // tryb 0-3 selects what ZgodnyZespol compares, one mode per row 8, 9, 10 and 15; the
            // first mismatch ends the rule.
            if (!m_.Prog.ZgodnyZespol(m_, s, z, tryb)) {
                Oblej(regula, Przedmiot(s) + kZespol + std::to_string(z + 1));
                return;
            }
        }
    }
    Zalicz(regula);
}

namespace {
// The list holds indices counted from 1, and its items are joined with ", ".
std::string Lista(const TModel& m, const TInt16Wektor& lista) { return m.Prog.OpisListy(m, lista, 4, ", "); }
}  // namespace

void TKontrola::NauczycieleBezObciazen()
{
    lista_.clear();
    for (int t = 0; t < IleNauczycieli; ++t)
        if (plan_.GodzinyNauczyciela(t) == 0)
            lista_.Dodaj(static_cast<short>(t + 1));
    if (lista_.empty())
        Zalicz(11);
    else
        Oblej(11, Lista(m_, lista_));
}

void TKontrola::GrupyBezObciazen()
{
    lista_.clear();
    for (int g = 0; g < IleGrup; ++g)
        if (plan_.GodzinyGrupy(g) == 0)
            lista_.Dodaj(static_cast<short>(g + 1));
    if (lista_.empty())
        Zalicz(12);
    else
        Oblej(12, Lista(m_, lista_));
}

void TKontrola::PrzedmiotyNiewykorzystane()
{
    lista_.clear();
    for (int s = 0; s < IlePrzedmiotow; ++s) {
        const TProgWiersz& w = m_.Przedmioty[s].Program;
        const int n = std::min<int>(w.Ile(), IleGrup);
        bool godziny = false;
        // The loop stops at the first group with hours, so a subject is listed only when none of
        // its cells has any.
        for (int g = 0; g < n && !godziny; ++g)
            godziny = w.Oczko(g).Godziny > 0;
        if (!godziny)
            lista_.Dodaj(static_cast<short>(s + 1));
    }
    if (lista_.empty())
        Zalicz(13);
    else
        Oblej(13, Lista(m_, lista_));
}

void TKontrola::SaleNiewykorzystane()
{
    lista_.clear();
    for (int r = 0; r < IleSal; ++r)
        if (!m_.Sale.WPlanie(m_.Dni, r, true, true, false, false))
            lista_.Dodaj(static_cast<short>(r + 1));
    if (lista_.empty())
        Zalicz(14);
    else
        Oblej(14, Lista(m_, lista_));
}
