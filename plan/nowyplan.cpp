/*
 * Turns an opened plan into a new one by keeping only the parts the user ticks. TWyborNowegoPlanu
 * holds a ticked and an enabled flag per box. Every change runs UstawZaleznosci, which recomputes
 * the enabled flags from kZaleznosci, and a box counts as kept only when both flags are set.
 * UsunNiezachowane strips the model in a fixed order: it transforms retouches, bans and entries
 * before any list is cleared, then blanks references into the dropped lists. UtworzNowyPlan chains
 * the save question, the read, the strip and the save-as through the supplied services and stops
 * at the first step that returns false.
 */
#include "plan/nowyplan.h"

#include <vector>

namespace {

// Indexed by EPoleNowegoPlanu, so the rows must stay in the enum's order; OpisPolaNowegoPlanu uses
// at(), which throws std::out_of_range for an index outside 0..16.
constexpr std::array<TOpisPolaNowegoPlanu, kPolNowegoPlanu> kOpisyPol = {{
    {"dni", "Dni i godziny", true},
    {"naucz", "Nauczyciele", true},
    {"nzakaz", "Zakazy", true},
    {"nwpis", "Wpisy zamień na zakazy", true},
    {"oddz", "Oddziały", false},
    {"ozakaz", "Zakazy", true},
    {"owpis", "Wpisy zamień na zakazy", false},
    {"sale", "Sale", true},
    {"szakaz", "Zakazy", true},
    {"swpis", "Wpisy zamień na zakazy", true},
    {"przedm", "Przedmioty", false},
    {"prog", "Program nauczania", false},
    {"przydz", "Przydział czynności", false},
    {"plan", "Plan", false},
    {"nret", "Retusze nauczycieli", false},
    {"oret", "Retusze oddziałów", false},
    {"sret", "Retusze sal", false},
}};

// One dependency: while any box of `Warunki` is ticked (GdyZaznaczone) or
// unticked (otherwise), the boxes of `Wylaczane` are disabled.
struct TZaleznosc {
    std::vector<int> Warunki;
    bool GdyZaznaczone;
    std::vector<int> Wylaczane;
};

// Dependencies only ever disable boxes, so their order does not matter, and a box disabled by any
// one of them stays disabled. For example, unticking Dni disables ten boxes, Plan among them.
const TZaleznosc kZaleznosci[] = {
    {{kPoleDni},
     false,
     {kPoleNZakaz, kPoleNWpis, kPoleOZakaz, kPoleOWpis, kPoleSZakaz, kPoleSWpis, kPolePlan, kPoleNRet, kPoleORet,
      kPoleSRet}},
    {{kPoleNaucz}, false, {kPoleNZakaz, kPoleNWpis, kPolePrzydz, kPolePlan, kPoleNRet}},
    {{kPoleOddz}, false, {kPoleOZakaz, kPoleOWpis, kPoleProg, kPolePrzydz, kPolePlan, kPoleORet}},
    {{kPoleSale}, false, {kPoleSZakaz, kPoleSWpis, kPolePlan, kPoleSRet}},
    // the entries cannot both stay and turn into bans
    {{kPoleNWpis, kPoleOWpis, kPoleSWpis}, true, {kPolePlan}},
    {{kPolePrzedm}, false, {kPoleProg, kPolePrzydz, kPolePlan}},
    {{kPoleProg}, false, {kPolePrzydz, kPolePlan}},
    {{kPolePrzydz}, false, {kPolePlan}},
};

// The kinds of room owner (TSala::RodzajWlasciciela) and the box that keeps
// the resources of that kind.
constexpr int kPoleWlasciciela[kBrakWlasciciela] = {kPoleNaucz, kPoleOddz, kPolePrzedm};

// A room owner's index points into the teacher, group or subject list chosen by its kind, so the
// owner is reset when that list is not kept. This assumes RodzajWlasciciela is at least as long as
// Wlasciciel.
void WyczyscWlascicieli(TSale& sale, const TWyborNowegoPlanu& w)
{
    for (TSala& s : sale.Lista) {
        for (std::size_t i = 0; i < s.Wlasciciel.size(); ++i) {
            const int rodzaj = s.RodzajWlasciciela[i];
            // The bound check keeps the kPoleWlasciciela lookup in range and skips owners already
            // marked kBrakWlasciciela. For example, kind 1 maps to kPoleOddz.
            if (rodzaj < kBrakWlasciciela && !w.Zachowany(kPoleWlasciciela[rodzaj])) {
                s.Wlasciciel[i] = kBrakIndeksu;
                s.RodzajWlasciciela[i] = kBrakWlasciciela;
            }
        }
    }
}

// Curriculum cells name rooms, days and, by their place in the row, groups.
void WyczyscProgram(TPrzedmioty& przedmioty, const TWyborNowegoPlanu& w)
{
    for (TPrzedm& p : przedmioty.Lista) {
        if (!w.Zachowany(kPoleOddz)) {
            // a row holds one cell per group: with the groups gone it is empty
            p.Program.Oczka.clear();
            continue;
        }
        for (TOczkoProg& o : p.Program.Oczka) {
            if (!w.Zachowany(kPoleSale))
                o.Sala = kBrakIndeksu;
            if (!w.Zachowany(kPoleDni)) {
                o.PierwszyDzien = -1;
                o.KoniecDnia = -1;
            }
        }
    }
}

void WyczyscPrzebiegi(TAutomat& automat, const TWyborNowegoPlanu& w)
{
    for (TAuto& a : automat.Przebiegi) {
        if (!w.Zachowany(kPoleNaucz))
            a.Nauczyciele.clear();
        if (!w.Zachowany(kPoleOddz))
            a.Grupy.clear();
        if (!w.Zachowany(kPolePrzedm))
            a.Przedmioty.clear();
        if (!w.Zachowany(kPoleSale))
            a.Sale.clear();
        if (!w.Zachowany(kPoleDni))
            a.Momenty.clear();
    }
}

// Slot tables as long as the week that is left (a week without days has no
// slots, so the kept resources start like new ones).
void DopasujTabele(TModel& m)
{
    // This is called only after the days were cleared and Przelicz ran, so n is the slot count of
    // the week that is left.
    const int n = m.Dni.IleMomentow;
    for (TNaucz& t : m.Nauczyciele.Lista)
        t.Dysp.UstawRozmiar(n);
    for (TOddz& o : m.Oddzialy.Lista) {
        o.Przedmioty.UstawRozmiar(n);
        o.Sale.UstawRozmiar(n);
        o.Blokady.UstawRozmiar(static_cast<std::size_t>(n));
    }
    for (TSala& s : m.Sale.Lista)
        s.Dysp.UstawRozmiar(n);
}

}  // namespace

const TOpisPolaNowegoPlanu& OpisPolaNowegoPlanu(int pole) { return kOpisyPol.at(static_cast<std::size_t>(pole)); }

TWyborNowegoPlanu::TWyborNowegoPlanu()
{
    for (int i = 0; i < kPolNowegoPlanu; ++i)
        Zaznaczone[static_cast<std::size_t>(i)] = kOpisyPol[static_cast<std::size_t>(i)].Domyslnie;
    UstawZaleznosci(*this);
}

void TWyborNowegoPlanu::Zaznacz(int pole, bool zaznaczone)
{
    Zaznaczone.at(static_cast<std::size_t>(pole)) = zaznaczone;
    UstawZaleznosci(*this);
}

// Enabled flags are rebuilt from scratch on every call, so ticking a box back re-enables what it
// had disabled. For example, with NWpis ticked, Plan is disabled, so Zachowany(kPolePlan) is false
// and the plan is cleared even though its box stays ticked.
void UstawZaleznosci(TWyborNowegoPlanu& w)
{
    w.Wlaczone.fill(true);
    for (const TZaleznosc& z : kZaleznosci) {
        bool spelniony = false;
        // A dependency holds when any one of its condition boxes matches GdyZaznaczone.
        for (int pole : z.Warunki)
            spelniony = spelniony || w.Zaznaczony(pole) == z.GdyZaznaczone;
        if (!spelniony)
            continue;
        for (int pole : z.Wylaczane)
            w.Wlaczone[static_cast<std::size_t>(pole)] = false;
    }
}

void UsunNiezachowane(TModel& m, const TWyborNowegoPlanu& w)
{
    auto k = [&w](int pole) { return w.Zachowany(pole); };

    // Retouches and bans go first, while the resource lists and the week they refer to still
    // exist.
    if (!k(kPoleNRet))
        m.Nauczyciele.Przeksztalc(false, false, false, true);
    if (!k(kPoleORet))
        m.Oddzialy.Przeksztalc(false, false, false, true, true);
    if (!k(kPoleSRet))
        m.Sale.Przeksztalc(false, false, false, true);

    if (!k(kPoleNZakaz))
        m.Nauczyciele.Przeksztalc(false, true, false, false);
    if (!k(kPoleOZakaz))
        m.Oddzialy.Przeksztalc(false, true, false, false, false);
    if (!k(kPoleSZakaz))
        m.Sale.Przeksztalc(false, true, false, false);

    // entries become bans before the plan is cleared, or nothing would be left to turn
    if (k(kPoleNWpis))
        m.Nauczyciele.Przeksztalc(true, false, false, false);
    if (k(kPoleOWpis))
        m.Oddzialy.Przeksztalc(true, false, false, false, true);
    if (k(kPoleSWpis))
        m.Sale.Przeksztalc(true, false, false, false);

    if (!k(kPolePlan))
        m.Prog.KasujPlan(m, true, false, true);

    if (!k(kPolePrzydz))
        m.Przedmioty.Przeksztalc(false, false, false, true);
    if (!k(kPoleProg))
        m.Przedmioty.Przeksztalc(false, true, true, false);
    // The curriculum rows depend on both subjects and groups, so losing either one triggers this
    // step.
    if (!k(kPolePrzedm) || !k(kPoleOddz))
        m.Przedmioty.Przeksztalc(true, false, false, false);

    if (!k(kPoleNaucz))
        m.Nauczyciele.Lista.clear();
    if (!k(kPoleOddz))
        m.Oddzialy.Lista.clear();
    if (!k(kPoleSale))
        m.Sale.Lista.clear();
    if (!k(kPolePrzedm))
        m.Przedmioty.Lista.clear();

    // Przelicz recomputes IleMomentow for the empty week before the slot tables are resized to it.
    if (!k(kPoleDni)) {
        m.Dni.Dni.clear();
        m.Dni.Przelicz();
        DopasujTabele(m);
    }

    // what is left must not point at what went
    WyczyscWlascicieli(m.Sale, w);
    // These run last, after every list that is going to be cleared has been cleared.
    WyczyscProgram(m.Przedmioty, w);
    WyczyscPrzebiegi(m.Automat, w);
}

bool UtworzNowyPlan(TModel& m, const QString& plik, const TWyborNowegoPlanu& w, const TUslugiNowegoPlanu& uslugi)
{
    // An empty ZapytajOZapis counts as consent, while an empty CzytajPlan counts as failure. The
    // model is stripped only after a successful read, so a cancelled question or a failed read
    // leaves the open plan untouched.
    if ((!uslugi.ZapytajOZapis || uslugi.ZapytajOZapis()) && uslugi.CzytajPlan && uslugi.CzytajPlan(plik)) {
        UsunNiezachowane(m, w);
        // If this returns false, the stripped model stays in memory unsaved.
        return uslugi.ZapiszPlanJako && uslugi.ZapiszPlanJako();
    }
    return false;
}
