// The data check's rules over the entries of the slot tables: bans, day
// limits, entries without an assignment, the pairing of the groups', rooms'
// and teachers' tables, dangling indices, retouches and cell formats.

#include "dataentry/kontrola.h"
#include "engine/plan.h"
#include "model/cp1250.h"
#include "model/model.h"

#include <algorithm>
#include <vector>

namespace {

// Suffix the failing checks add after they have changed the data they report; check 30 writes its
// own capitalised form instead.
const std::string& Naprawiono()
{
    static const std::string k = " (naprawiono)";
    return k;
}

// The first entry, in the order slot, table, place, that `zle` finds wrong.
// Tables are walked one by one and each only up to the best slot found so far.
template <class Tabela, class Zle>
bool PierwszyZly(int ile, int momentow, Tabela tabela, Zle zle, int& moment, int& ktora, int& miejsce)
{
    // Starting at momentow lets the first table search all of its slots; when nothing is wrong,
    // ktora stays -1, miejsce is left as the caller passed it, and the result is false.
    moment = momentow;
    ktora = -1;
    for (int k = 0; k < ile; ++k) {
        const TDysp& d = tabela(k);
        // The bound on moment is exclusive, so a later table wins only with a strictly earlier
        // slot and a tie stays with the earlier table. Example: if table 0 is wrong at slot 5 and
        // table 1 at slots 3 and 5, table 1 searches slots 0..4 and takes 3, and table 2 then
        // searches only 0..2.
        const int koniec = std::min({d.Ile(), momentow, moment});
        for (int x = 0; x < koniec; ++x) {
            const auto w = d.Wpisy(x);
            for (std::size_t i = 0; i < w.size(); ++i) {
                if (zle(k, w[i])) {
                    moment = x;
                    ktora = k;
                    miejsce = static_cast<int>(i);
                    break;
                }
            }
            // ktora equals k only after this table's own hit, and a table's first hit is already
            // its earliest slot, so its search ends here.
            if (ktora == k)
                break;
        }
    }
    return ktora >= 0;
}

}  // namespace

void TKontrola::PogwalconeZakazy()
{
    // Bans are cleared table by table; the owner named is the last one in
    // the order slot, then teachers, groups and rooms.
    const long long wlascicieli = static_cast<long long>(IleNauczycieli) + IleGrup + IleSal;
    // ostatni is slot times the owner count plus the owner's number, so its maximum picks the
    // highest slot and, within it, the highest owner. Example: 2 teachers, 3 groups and 1 room
    // give 6 owners; group 1 at slot 4 is 4*6+3 = 27, and 27 % 6 = 3 decodes to group 3-2 = 1. The
    // long long keeps the product from overflowing.
    long long ostatni = -1;
    auto czysc = [&](TDysp& d, long long nr) {
        const int n = std::min(d.Ile(), IleMomentow);
        for (int x = 0; x < n; ++x) {
            // Only a marked slot that is also occupied is reset, and every such slot in every
            // table is cleared, not only the one named.
            if (d.Znacznik(x) != 0 && d.Zajety(x)) {
                d.UstawZnacznik(x, 0);
                ostatni = std::max(ostatni, static_cast<long long>(x) * wlascicieli + nr);
            }
        }
    };
    for (int t = 0; t < IleNauczycieli; ++t)
        czysc(m_.Nauczyciele[t].Dysp, t);
    for (int g = 0; g < IleGrup; ++g)
        czysc(m_.Oddzialy[g].Przedmioty, IleNauczycieli + g);
    for (int r = 0; r < IleSal; ++r)
        czysc(m_.Sale[r].Dysp, IleNauczycieli + IleGrup + r);
    // With no owners nothing is cleared, so this return also keeps the modulo below from dividing
    // by zero.
    if (ostatni < 0) {
        Zalicz(27);
        return;
    }
    const int nr = static_cast<int>(ostatni % wlascicieli);
    const std::string& nazwa = nr < IleNauczycieli             ? Nauczyciel(nr)
                               : nr < IleNauczycieli + IleGrup ? Grupa(nr - IleNauczycieli)
                                                               : Sala(nr - IleNauczycieli - IleGrup);
    Oblej(27, nazwa + Naprawiono());
}

void TKontrola::DniRozpoczeciaIZakonczenia()
{
    int og = -1, os = 0;
    for (int g = 0; g < IleGrup; ++g) {
        for (int s = 0; s < IlePrzedmiotow; ++s) {
            const TOczkoProg& o = m_.Przedmioty[s].Program.Oczko(g);
            // Cells without hours, or with neither day set, have nothing to check.
            if (o.Godziny == 0 || (o.PierwszyDzien == -1 && o.KoniecDnia == -1))
                continue;
            int od = o.PierwszyDzien, koniec = o.KoniecDnia;
            // An end day past the last day is dropped and the start is kept. Example with 5 days:
            // start 3 and end 7 become start 3 with no end; setting koniec to -1 then skips the
            // second test.
            if (koniec >= IleDni) {
                m_.Prog.UstawTermin(m_, g, s, od, -1);
                og = g;
                os = s;
                koniec = -1;
            }
            // A start that is not before the end is dropped and the end is kept; an end of 0 is
            // not tested. Example: start 3 and end 2 become no start and end 2.
            if (koniec > 0 && od >= koniec) {
                m_.Prog.UstawTermin(m_, g, s, -1, koniec);
                og = g;
                os = s;
            }
        }
    }
    // Every bad cell is repaired, but only the last one in group-then-subject order is named.
    if (og >= 0)
        Oblej(28, Grupa(og) + ", " + Przedmiot(os) + ", " + Naprawiono());
    else
        Zalicz(28);
}

void TKontrola::PogwalconeDniRozpoczeciaIZakonczenia()
{
    const TDni& dni = m_.Dni;
    for (int g = 0; g < IleGrup; ++g) {
        const TDysp& P = m_.Oddzialy[g].Przedmioty;
        for (int s = 0; s < IlePrzedmiotow; ++s) {
            int od = -1, koniec = -1;
            // Only cells with hours whose term DajTermin returns are checked; -1 on either side
            // leaves that side open.
            if (m_.Przedmioty[s].Program.Oczko(g).Godziny == 0 || !m_.Prog.DajTermin(m_, g, s, od, koniec))
                continue;
            bool zle = false;
            // The first slot of a day is counted over the days before it, so
            // a day without hours has one too.
            if (od > 0 && od < IleDni) {
                const int pierwszy = dni.PierwszyMomentDnia[static_cast<std::size_t>(od)];
                for (int x = 0; x < pierwszy && !zle; ++x)
                    zle = P.Zawiera(x, static_cast<short>(s));
            }
            // The end day itself is already outside, because the search runs from its first slot
            // to the last slot; koniec 3 flags lessons on day 3 and later.
            if (koniec > 0 && koniec < IleDni) {
                const int pierwszy = dni.PierwszyMomentDnia[static_cast<std::size_t>(koniec)];
                for (int x = pierwszy; x < IleMomentow && !zle; ++x)
                    zle = P.Zawiera(x, static_cast<short>(s));
            }
            // Nothing is repaired here; the first offending group and subject are reported and the
            // walk stops.
            if (zle) {
                Oblej(29, Grupa(g) + ", " + Przedmiot(s));
                return;
            }
        }
    }
    Zalicz(29);
}

void TKontrola::WpisyBezPrzydzialu()
{
    // Each repair reports through this with a sub-code: 1 teacher, 2 room, 3 placed lesson, and 4
    // to 7 a dangling index in a group's subjects, a group's rooms, a teacher's table or a room's
    // table.
    auto oblej = [this](int kod, int g, int s) {
        Oblej(30, "Kod: " + std::to_string(kod) + " :: Oddz=" + std::to_string(static_cast<short>(g)) +
                      " : Przedm=" + std::to_string(static_cast<short>(s)) + " (Naprawiono)");
    };
    // Cells without hours that still name a teacher, a room or placed lessons.
    const TUlozone ulozone = TProg::PoliczUlozone(m_, false);
    for (int g = 0; g < IleGrup; ++g) {
        for (int s = 0; s < IlePrzedmiotow; ++s) {
            TProgWiersz& w = m_.Przedmioty[s].Program;
            const TOczkoProg& o = w.Oczko(g);
            if (o.Godziny != 0)
                continue;
            if (JestNauczyciel(o.Nauczyciel)) {
                w.OczkoDoZmiany(g).Nauczyciel = kBrakIndeksu;
                oblej(1, g, s);
                return;
            }
            if (JestSala(o.Sala)) {
                w.OczkoDoZmiany(g).Sala = kBrakIndeksu;
                oblej(2, g, s);
                return;
            }
            if (ulozone.Ile(g, s) == 0)
                continue;
            TOddz& grupa = m_.Oddzialy[g];
            for (int x = 0; x < IleMomentow; ++x) {
                const auto p = grupa.Przedmioty.Wpisy(x);
                const auto it = std::find(p.rbegin(), p.rend(), static_cast<short>(s));
                if (it == p.rend())
                    continue;
                // The room paired with the lesson goes with it.
                const int i = static_cast<int>(p.rend() - it) - 1;
                grupa.Przedmioty.UsunWpis(x, i);
                // The rooms table may be shorter than the subjects table, so the paired room is
                // removed only when it exists.
                if (i < grupa.Sale.IleWpisow(x))
                    grupa.Sale.UsunWpis(x, i);
                oblej(3, g, s);
                return;
            }
        }
    }
    // Indices that name nothing become "none": at each slot the groups
    // (subjects, then rooms), the teachers, the rooms.
    const int G = IleGrup, T = IleNauczycieli;
    // An even k below 2G is the subjects table of group k/2 and an odd k is its rooms table;
    // teachers and then rooms follow. Example with G 2 and T 1: k 3 is group 1's rooms, k 4 the
    // teacher, k 5 room 0.
    auto tabela = [&](int k) -> TDysp& {
        if (k < 2 * G)
            return k % 2 ? m_.Oddzialy[k / 2].Sale : m_.Oddzialy[k / 2].Przedmioty;
        if (k < 2 * G + T)
            return m_.Nauczyciele[k - 2 * G].Dysp;
        return m_.Sale[k - 2 * G - T].Dysp;
    };
    // A group's subjects and rooms tables must hold subject and room indices, and teachers' and
    // rooms' tables must hold group indices; the none value is never wrong.
    auto zly = [&](int k, short e) {
        if (e == kBrakIndeksu)
            return false;
        if (k < 2 * G)
            return k % 2 ? !JestSala(e) : !JestPrzedmiot(e);
        return !JestGrupa(e);
    };
    int x = 0, k = 0, i = 0;
    if (PierwszyZly(2 * G + T + IleSal, IleMomentow, tabela, zly, x, k, i)) {
        // The entry is overwritten rather than removed, so a group's subjects and rooms stay
        // paired by place.
        tabela(k).UstawWpis(x, i, kBrakIndeksu);
        if (k < 2 * G)
            oblej(k % 2 ? 5 : 4, k / 2, kBrakIndeksu);
        else
            oblej(k < 2 * G + T ? 6 : 7, kBrakIndeksu, kBrakIndeksu);
        return;
    }
    Zalicz(30);
}

void TKontrola::SaleWpisaneNiewlasciwie()
{
    static const std::string kNieznana = "Sala ???";
    int og = -1, orr = 0;
    for (int x = 0; x < IleMomentow; ++x) {
        // Each room a group is in lists the group; the rooms table is as
        // long as the subjects table.
        for (int g = 0; g < IleGrup; ++g) {
            TOddz& grupa = m_.Oddzialy[g];
            const int ileSal = grupa.Sale.IleWpisow(x);
            for (int i = 0; i < ileSal; ++i) {
                // A room entry is paired with the subject at the same place; places without a
                // valid room or without a valid subject are skipped.
                const int r = grupa.Sale.Wpis(x, i);
                if (!JestSala(r) || !JestPrzedmiot(grupa.Przedmioty.Wpis(x, i)))
                    continue;
                TDysp& sala = m_.Sale[r].Dysp;
                if (!sala.Zawiera(x, static_cast<short>(g))) {
                    // Missing groups are added without a report each; og and orr keep the last
                    // change for the message.
                    sala.DodajWpis(x, static_cast<short>(g));
                    og = g;
                    orr = r;
                }
            }
            const int ileP = grupa.Przedmioty.IleWpisow(x);
            // A rooms table shorter than the subjects table gets one none entry appended at its
            // end.
            if (ileSal < ileP) {
                grupa.Sale.DodajWpis(x, kBrakIndeksu);
                og = g;
                orr = 0;
            } else if (ileSal > ileP) {
                // Trailing entries are removed from the back down to the subjects' count, so
                // earlier places keep their indices. Example: with 4 rooms and 2 subjects, place 3
                // goes and then place 2.
                for (int i = ileSal; i-- > ileP;)
                    grupa.Sale.UsunWpis(x, i);
                og = g;
                orr = 0;
            }
        }
        // Each group a room lists is in that room.
        for (int r = 0; r < IleSal; ++r) {
            TDysp& sala = m_.Sale[r].Dysp;
            for (short g : sala.Wpisy(x)) {
                if (!JestGrupa(g) || GrupaMaSale(g, x, r))
                    continue;
                // Removing the value changes the list being walked, so this room's slot is left at
                // once; at most one stray group per room and slot goes per call.
                sala.UsunWartosc(x, g);
                og = g;
                orr = r;
                break;
            }
        }
    }
    if (og >= 0)
        Oblej(31, Grupa(og) + ", " + (JestSala(orr) ? Sala(orr) : kNieznana) + Naprawiono());
    else
        Zalicz(31);
}

void TKontrola::NauczycieleWpisaniNiewlasciwie()
{
    int og = -1, ot = 0;
    for (int x = 0; x < IleMomentow; ++x) {
        for (int g = 0; g < IleGrup; ++g) {
            const auto p = m_.Oddzialy[g].Przedmioty.Wpisy(x);
            for (std::size_t i = 0; i < p.size(); ++i) {
                const int s = p[i];
                if (!JestPrzedmiot(s))
                    continue;
                // The teacher comes from the group's cell for the subject, not from the teachers'
                // own tables.
                const int t = m_.Przedmioty[s].Program.Oczko(g).Nauczyciel;
                if (!JestNauczyciel(t))
                    continue;
                TDysp& d = m_.Nauczyciele[t].Dysp;
                // Only missing groups are added here; groups that a teacher lists without teaching
                // them are removed by check 34.
                if (!d.Zawiera(x, static_cast<short>(g))) {
                    d.DodajWpis(x, static_cast<short>(g));
                    og = g;
                    ot = t;
                }
            }
        }
    }
    if (og >= 0)
        Oblej(32, Grupa(og) + ", " + Nauczyciel(ot) + Naprawiono());
    else
        Zalicz(32);
}

void TKontrola::RozneSaleWZespolach()
{
    static const std::string kNieznana = "Sala ???";
    for (int s = 0; s < IlePrzedmiotow; ++s) {
        const TGrupaZesp& zespoly = m_.Przedmioty[s].Zespoly;
        for (int z = 0; z < zespoly.Ile(); ++z) {
            const TInt16Wektor& grupy = zespoly[z].Grupy;
            // Teams of one, or whose first member is invalid, have nothing to compare; the first
            // member's room is the reference.
            if (grupy.size() <= 1 || !JestGrupa(grupy[0]))
                continue;
            const TOddz& pierwsza = m_.Oddzialy[grupy[0]];
            for (int x = 0; x < IleMomentow; ++x) {
                // Slots where the first member lacks the subject are skipped, even when other
                // members have it there.
                const int i = pierwsza.Przedmioty.Indeks(x, static_cast<short>(s));
                if (i < 0)
                    continue;
                const int sala = pierwsza.Sale.Wpis(x, i);
                for (std::size_t k = 1; k < grupy.size(); ++k) {
                    const int h = grupy[k];
                    if (!JestGrupa(h))
                        continue;
                    const TOddz& czlonek = m_.Oddzialy[h];
                    const int j = czlonek.Przedmioty.Indeks(x, static_cast<short>(s));
                    if (j < 0)
                        continue;
                    const int jego = czlonek.Sale.Wpis(x, j);
                    // Members without the subject at this slot are skipped; the first room that
                    // differs is reported, and nothing is changed.
                    if (jego == sala)
                        continue;
                    Oblej(33, OpisMomentu(x) + ", " + Grupa(h) + ", " + (JestSala(jego) ? Sala(jego) : kNieznana));
                    return;
                }
            }
        }
    }
    Zalicz(33);
}

void TKontrola::WpisyNiezgodneZPrzydzialem()
{
    int og = -1, ot = 0;
    for (int t = 0; t < IleNauczycieli; ++t) {
        TDysp& d = m_.Nauczyciele[t].Dysp;
        for (int x = 0; x < IleMomentow; ++x) {
            for (short g : d.Wpisy(x)) {
                if (!JestGrupa(g))
                    continue;
                bool uczy = false;
                // The group counts as taught when any of its subjects at this slot names t in the
                // group's cell.
                for (short s : m_.Oddzialy[g].Przedmioty.Wpisy(x))
                    if (JestPrzedmiot(s) && m_.Przedmioty[s].Program.Oczko(g).Nauczyciel == t) {
                        uczy = true;
                        break;
                    }
                if (uczy)
                    continue;
                // The removal changes the list being iterated, so the loop stops after it: one
                // stray group per teacher and slot per call.
                d.UsunWartosc(x, g);
                og = g;
                ot = t;
                break;
            }
        }
    }
    if (og >= 0)
        Oblej(34, Grupa(og) + ", " + Nauczyciel(ot) + Naprawiono());
    else
        Zalicz(34);
}

void TKontrola::PusteWpisyNauczycieli()
{
    int x = 0, t = 0, i = 0;
    const int G = IleGrup;
    // The search is for the earliest entry, by slot, then teacher, then place, that lies outside
    // the group range 0..G-1.
    if (!PierwszyZly(
            IleNauczycieli, IleMomentow, [this](int k) -> const TDysp& { return m_.Nauczyciele[k].Dysp; },
            [G](int, short e) { return !IndeksWZakresie(e, G); }, x, t, i)) {
        Zalicz(35);
        return;
    }
    // The entry is removed, not overwritten, so later places of the slot shift down; only one
    // entry goes per call.
    m_.Nauczyciele[t].Dysp.UsunWpis(x, i);
    Oblej(35, OpisMomentu(x) + ", " + Nauczyciel(t) + Naprawiono());
}

void TKontrola::PusteWpisyGrup()
{
    int x = 0, g = 0, i = 0;
    const int S = IlePrzedmiotow;
    if (!PierwszyZly(
            IleGrup, IleMomentow, [this](int k) -> const TDysp& { return m_.Oddzialy[k].Przedmioty; },
            [S](int, short e) { return !IndeksWZakresie(e, S); }, x, g, i)) {
        Zalicz(36);
        return;
    }
    TOddz& grupa = m_.Oddzialy[g];
    grupa.Przedmioty.UsunWpis(x, i);
    // The room at the same place goes too, which keeps the pairing by place, but only when the
    // rooms table reaches that place.
    if (i < grupa.Sale.IleWpisow(x))
        grupa.Sale.UsunWpis(x, i);
    Oblej(36, OpisMomentu(x) + ", " + Grupa(g) + Naprawiono());
}

void TKontrola::PusteWpisySal()
{
    int x = 0, r = 0, i = 0;
    const int G = IleGrup;
    if (!PierwszyZly(
            IleSal, IleMomentow, [this](int k) -> const TDysp& { return m_.Sale[k].Dysp; },
            [G](int, short e) { return !IndeksWZakresie(e, G); }, x, r, i)) {
        Zalicz(37);
        return;
    }
    // A room's table must hold group indices; as with teachers, one entry is removed per call.
    m_.Sale[r].Dysp.UsunWpis(x, i);
    Oblej(37, OpisMomentu(x) + ", " + Sala(r) + Naprawiono());
}

void TKontrola::LiczbaRetuszy()
{
    // The label has a non-ASCII letter, so it is converted once into the code page of the other
    // texts joined to it.
    static const std::string kOddzialy = Utf8NaCp1250("Oddziały - ");
    int grup = 0, nauczycieli = 0, sal = 0;
    for (const TOddz& o : m_.Oddzialy.Lista)
        grup += o.Retusz.Ile();
    for (const TNaucz& n : m_.Nauczyciele.Lista)
        nauczycieli += n.Retusz.Ile();
    for (const TSala& s : m_.Sale.Lista)
        sal += s.Retusz.Ile();
    // This check only counts, and it always passes.
    Zalicz(38, kOddzialy + std::to_string(grup) + ", Nauczyciele - " + std::to_string(nauczycieli) + ", Sale - " +
                   std::to_string(sal));
}

void TKontrola::PusteFormaty()
{
    static const std::string kUsunieto = Utf8NaCp1250(", usunięto pustych - ");
    int wszystkie = 0, usuniete = 0;
    std::vector<unsigned int> puste;
    for (int g = 0; g < IleGrup; ++g) {
        TOddz& o = m_.Oddzialy[g];
        puste.clear();
        for (const auto& [moment, format] : o.Format.Mapa()) {
            // Breaking instead of skipping relies on Mapa yielding slots in ascending order, so
            // that every later key is also past the last slot.
            if (moment >= static_cast<unsigned int>(IleMomentow))
                break;
            // Formats with no places are neither counted nor removed.
            if (format.Miejsca.empty())
                continue;
            ++wszystkie;
            // A format counts as empty when its slot has no subjects, has no retouch and holds
            // exactly one place.
            if (!o.Przedmioty.Zajety(static_cast<int>(moment)) && !o.Retusz.Daj(moment) && format.Miejsca.size() == 1)
                puste.push_back(moment);
        }
        // Clearing waits until after the walk, since Ustaw changes the map that is being iterated.
        for (unsigned int moment : puste)
            o.Format.Ustaw(TUCharWektor{}, moment);
        usuniete += static_cast<int>(puste.size());
    }
    // A run that removes nothing leaves usunietoFormaty_ as it was.
    if (usuniete > 0)
        usunietoFormaty_ = true;
    Zalicz(39, "Wszystkie - " + std::to_string(wszystkie) + kUsunieto + std::to_string(usuniete));
}
