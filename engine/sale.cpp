// Room options: the rooms the lessons of a variant could take, scored.
//
// Where a refused room could be listed (the "Auto" box unticked and a room
// reason signalled), every room is scored in turn. Otherwise the refusals
// would only be dropped, so the candidates are first narrowed with the sets
// of the room index to the rooms that can score at all. A room that names
// one of the lesson's groups, teachers or its subject as owner is scored in
// full; every other candidate scores by two facts the index holds as sets,
// whether it is free at every slot of the lesson and how its capacity fits
// the students, so the candidates fall into a few classes of one score each.
// A receiver that takes the options described gets those classes and the
// rooms scored in full; any other gets them one by one. The options, their
// scores and their order are the same either way.

#include "engine/dostep.h"
#include "engine/odbiorca.h"
#include "engine/plan.h"
#include "model/dysp.h"

#include <algorithm>

namespace {

// A room that holds the students with little to spare scores higher.
constexpr int kLuzCiasny = 5;
constexpr int kPremiaCiasna = 10;
constexpr int kLuzWygodny = 10;
constexpr int kPremiaWygodna = 5;
// The curriculum's own room.
constexpr int kPremiaNazwanej = 10;

// Capacity K against N students; only when both are given. The classes below
// follow these thresholds.
int PremiaPojemnosci(int K, int N, int& flagi)
{
    if (N <= 0 || K <= 0)
        return 0;
    if (K < N) {
        flagi |= kFlagaSalaZaMala;
        return 0;
    }
    if (K - N <= kLuzCiasny)
        return kPremiaCiasna;
    if (K - N <= kLuzWygodny)
        return kPremiaWygodna;
    return 0;
}

}  // namespace

void TPlan::OcenySal(TPlanIterator& it, int moment, int g, int s, int dlugosc, int pozycja, bool zSal)
{
    (void)moment;
    (void)dlugosc;
    (void)pozycja;
    if (Odbiorca == nullptr)
        return;  // nothing would be kept
    const int R = std::min(m_.Sale.Ile(), R_);
    if (!PowodyWidoczne(kPowodySal)) {
        OcenySalWybrane(it, g, s, R, zSal);
        return;
    }
    for (int r = 0; r < R; ++r)
        OcenSale(it, r, g, s, zSal);
}

void TPlan::OcenSale(TPlanIterator& it, int r, int g, int s, bool zSal)
{
    int flagi = 0;
    const int ocena = OcenaSali(it, r, g, s, flagi, zSal);
    if (ocena < 0 || (Auto && flagi != 0))
        return;
    DodajSale(ocena, r, kPowodDozwolony, flagi);
}

void TPlan::OcenySalWybrane(TPlanIterator& it, int g, int s, int ileSal, bool zSal)
{
    const auto& wst = it.Wstawienia();
    // The curriculum's room refuses every other.
    const int nazwana = dostep::Oczko(m_, g, s).Sala;
    if (nazwana >= 0 && nazwana < m_.Sale.Ile()) {
        if (nazwana < ileSal)
            OcenSale(it, nazwana, g, s, zSal);
        return;
    }

    if (!wOperacji_)
        indeksSal_.Uniewaznij();
    indeksSal_.Przygotuj(m_, Wsad, ileSal);
    TZbiorSal kandydaci = indeksSal_.WeWsadzie();

    // Giving rooms: the room that every existing entry holds already is not
    // offered; with no existing entry, no room is.
    if (zSal) {
        bool jest = false, rozne = false;
        int wspolna = kBrakIndeksu;
        for (const auto& p : wst) {
            const int x = it.Moment() + p.Offset;
            const TDysp* Sr = DyspSal(p.Grupa);
            if (!Sr || p.Wpis >= Sr->IleWpisow(x))
                continue;
            const int q = Sr->Wpis(x, p.Wpis);
            rozne = rozne || (jest && q != wspolna);
            wspolna = q;
            jest = true;
        }
        if (!jest)
            return;
        if (!rozne)
            kandydaci.Ustaw(wspolna, false);
    }

    // Permissions of every group, its teacher and the subject; the rooms
    // naming one of them as owner add a bonus.
    static const TZbiorSal kZadna{};
    TZbiorSal premiowane = indeksSal_.Nazywajace(2, s);
    for (const auto& p : wst) {
        kandydaci &= WG(p.Grupa) ? saleGrupy_[static_cast<std::size_t>(p.Grupa)] : kZadna;
        premiowane |= indeksSal_.Nazywajace(1, p.Grupa);
        const int t = Nauczyciel(p.Grupa, s);
        if (t != kBrakIndeksu) {
            kandydaci &= WT(t) ? saleNauczyciela_[static_cast<std::size_t>(t)] : kZadna;
            premiowane |= indeksSal_.Nazywajace(0, t);
        }
    }
    kandydaci &= WS(s) ? salePrzedmiotu_[static_cast<std::size_t>(s)] : kZadna;

    // Bans refuse; a room in use is flagged, or refused, so with auto on only
    // free rooms big enough can give an option.
    TZbiorSal zajete;
    for (const auto& p : wst) {
        const int x = it.Moment() + p.Offset;
        kandydaci.Odejmij(indeksSal_.Zakazane(x));
        zajete |= indeksSal_.Zajete(x);
    }
    const int N = RozmiarZespolu(g, s);
    if (Auto) {
        kandydaci.Odejmij(zajete);
        kandydaci &= indeksSal_.DosycDuze(N);
    }

    const int wolna = static_cast<int>(wst.size());
    if (Odbiorca->PrzyjmieOpisSal()) {
        OpiszSale(it, g, s, kandydaci, zajete, premiowane, N, zSal);
        return;
    }
    Odbiorca->ZapowiedzSale(kandydaci.Ile());
    kandydaci.KazdaSala([&](int r) {
        if (zajete.Ma(r) || premiowane.Ma(r)) {
            OcenSale(it, r, g, s, zSal);
            return;
        }
        // Admitted, free at every slot, no owner bonus: the score is the
        // free room's and the capacity's.
        int flagi = 0;
        const int ocena = wolna + PremiaPojemnosci(indeksSal_.Pojemnosc(r), N, flagi);
        if (Auto && flagi != 0)
            return;
        DodajSale(ocena, r, kPowodDozwolony, flagi);
    });
}

void TPlan::OpiszSale(TPlanIterator& it, int g, int s, const TZbiorSal& kandydaci, const TZbiorSal& zajete,
                      const TZbiorSal& premiowane, int N, bool zSal)
{
    const auto& wst = it.Wstawienia();
    TSaleWariantu opis;

    // Owners add a bonus that depends on the room: these are scored in full.
    opisPojedyncze_.clear();
    (kandydaci & premiowane).KazdaSala([&](int r) {
        int flagi = 0;
        const int ocena = OcenaSali(it, r, g, s, flagi, zSal);
        if (ocena < 0 || (Auto && flagi != 0))
            return;
        opisPojedyncze_.push_back({static_cast<short>(r), static_cast<std::uint8_t>(flagi), ocena});
    });
    opis.Pojedyncze = opisPojedyncze_;

    // The rest: free at every slot scores the slots, a room in use is flagged
    // and refused where that would take it from a blocked cell or where rooms
    // may not be taken at all; then the capacity's bonus.
    TZbiorSal reszta = kandydaci;
    reszta.Odejmij(premiowane);
    TZbiorSal wolne = reszta;
    wolne.Odejmij(zajete);
    TZbiorSal wUzyciu = reszta & zajete;
    if (!wUzyciu.Pusty()) {
        if (NieOdbierajSal())
            wUzyciu = {};
        for (const auto& p : wst)
            wUzyciu.Odejmij(indeksSal_.ZajeteZablokowane(it.Moment() + p.Offset));
    }
    const int wolna = static_cast<int>(wst.size());
    auto klasy = [&](const TZbiorSal& sale, int ocena, int flagi) {
        if (sale.Pusty())
            return;
        if (N <= 0) {
            opis.DodajKlase(sale, ocena, flagi);
            return;
        }
        const TZbiorSal od = indeksSal_.CoNajmniej(N);
        const TZbiorSal ponadCiasne = indeksSal_.CoNajmniej(N + kLuzCiasny + 1);
        const TZbiorSal ponadWygodne = indeksSal_.CoNajmniej(N + kLuzWygodny + 1);
        TZbiorSal ciasne = sale & od;
        ciasne.Odejmij(ponadCiasne);
        TZbiorSal wygodne = sale & ponadCiasne;
        wygodne.Odejmij(ponadWygodne);
        TZbiorSal luzne = sale & ponadWygodne;
        luzne |= sale & indeksSal_.BezPojemnosci();
        TZbiorSal zaMale = sale;
        zaMale.Odejmij(od);
        zaMale.Odejmij(indeksSal_.BezPojemnosci());
        opis.DodajKlase(ciasne, ocena + kPremiaCiasna, flagi);
        opis.DodajKlase(wygodne, ocena + kPremiaWygodna, flagi);
        opis.DodajKlase(luzne, ocena, flagi);
        if (!Auto)
            opis.DodajKlase(zaMale, ocena, flagi | kFlagaSalaZaMala);
    };
    klasy(wolne, wolna, 0);
    if (!Auto)
        klasy(wUzyciu, 0, kFlagaSalaZajeta);
    Odbiorca->DodajOpisSal(opis);
}

int TPlan::OcenaSali(TPlanIterator& it, int r, int g, int s, int& flagi, bool zSal)
{
    const auto& wst = it.Wstawienia();
    // 1. Giving rooms: nothing to do where every entry holds this room.
    if (zSal) {
        bool wszystkie = true;
        for (const auto& p : wst) {
            const int x = it.Moment() + p.Offset;
            const TDysp* Sr = DyspSal(p.Grupa);
            if (Sr && p.Wpis < Sr->IleWpisow(x) && Sr->Wpis(x, p.Wpis) != r) {
                wszystkie = false;
                break;
            }
        }
        if (wszystkie)
            return kZatrzymany;
    }
    // 2. The batch.
    if (!WBatchuSala(r)) {
        DodajSale(-1, r, kPowodSalaPozaWsadem, 0);
        return kZatrzymany;
    }
    // 3. The curriculum's room, or the room's permissions.
    int ocena = 0;
    auto premia = [&](int rodzaj, int indeks) {
        for (int k = 0; k < 3; ++k)
            if (dostep::RodzajWlasciciela(m_, r, k) == rodzaj && dostep::Wlasciciel(m_, r, k) == indeks)
                return 3 - k;
        return 0;
    };
    const int sala = dostep::Oczko(m_, g, s).Sala;
    if (sala >= 0 && sala < m_.Sale.Ile()) {
        if (r != sala) {
            DodajSale(-1, r, kPowodInnaSala, 0);
            return kZatrzymany;
        }
        ocena = kPremiaNazwanej;
    } else {
        for (const auto& p : wst) {
            if (!SalaDopuszcza(1, r, p.Grupa)) {
                DodajSale(-1, r, kPowodSalaGrupy, 0);
                return kZatrzymany;
            }
            ocena += premia(1, p.Grupa);
            const int t = Nauczyciel(p.Grupa, s);
            if (t != kBrakIndeksu) {
                if (!SalaDopuszcza(0, r, t)) {
                    DodajSale(-1, r, kPowodSalaNauczyciela, 0);
                    return kZatrzymany;
                }
                ocena += premia(0, t);
            }
        }
        if (!SalaDopuszcza(2, r, s)) {
            DodajSale(-1, r, kPowodSalaPrzedmiotu, 0);
            return kZatrzymany;
        }
        ocena += premia(2, s);
    }
    // 4. Occupancy.
    const TDysp* Ds = DyspSali(r);
    bool zajeta = false;
    for (const auto& p : wst) {
        const int x = it.Moment() + p.Offset;
        if (Ds->Znacznik(x)) {
            DodajSale(-1, r, kPowodZakazSali, 0);
            return kZatrzymany;
        }
        if (!Ds->Zajety(x))
            continue;
        if (NieOdbierajSal()) {
            DodajSale(-1, r, kPowodOdbierzeSale, 0);
            return kZatrzymany;
        }
        for (short h2 : Ds->Wpisy(x))
            if (Zablokowane(h2, x)) {
                DodajSale(-1, r, kPowodZablokowane, 0);
                return kZatrzymany;
            }
        zajeta = true;
    }
    if (zajeta)
        flagi |= kFlagaSalaZajeta;
    else
        ocena += static_cast<int>(wst.size());
    // 5. Capacity.
    return ocena + PremiaPojemnosci(dostep::Pojemnosc(m_, r), RozmiarZespolu(g, s), flagi);
}
