/*
 * Reads, writes and maintains the room list. A single room record is read into a temporary and
 * moved in only when complete, and a whole list is built in a new vector before it replaces the
 * old one, so a thrown EStrumien leaves the previous data. Adding and deleting rooms renumber room
 * references across the model and then change the list. Owner indices follow insertions and
 * deletions of other resources, and slot insertions and deletions go to each room's slot table and
 * retouch map together, so retouches stay over their cells.
 */
#include "model/sale.h"

#include "model/blad.h"
#include "model/dni.h"
#include "model/model.h"
#include "model/nauczyciele.h"
#include "model/przenumerowanie.h"

void TSala::Odczytaj(TStrumienOdczytu& s, int rodzaj, int ileMomentow)
{
    if (rodzaj != 1 && rodzaj != 2)
        return;
    // Reading goes into a fresh room, and only the final move replaces *this.
    TSala t;
    CzytajNapis(s, t.Nazwa);
    // Capacity exists only from version 98; older files keep 0, meaning not given.
    if (s.Wersja() >= 98)
        t.Pojemnosc = s.CzytajInt32();
    for (auto& w : t.Wlasciciel)
        w = OdczytajIndeks(s, true);
    for (auto& r : t.RodzajWlasciciela)
        r = s.CzytajBajt();
    for (int j = 0; j < 3; ++j) {
        // An unknown kind resets both kind and index to none, so owner shifts by kind 0-2 never
        // match it.
        if (t.RodzajWlasciciela[static_cast<std::size_t>(j)] > 2) {
            t.RodzajWlasciciela[static_cast<std::size_t>(j)] = kBrakWlasciciela;
            t.Wlasciciel[static_cast<std::size_t>(j)] = kBrakIndeksu;
        }
    }
    t.Dysp.Odczytaj(s, rodzaj, ileMomentow);
    t.Retusz.Odczytaj(s, rodzaj);
    t.Kolor = s.CzytajUInt32();
    *this = std::move(t);
}

void TSala::Zapisz(TStrumienZapisu& s) const
{
    // Always the newest layout: capacity is written unconditionally and ZapiszIndeks writes 16
    // bits, whatever version was read.
    ZapiszNapis(s, Nazwa);
    s.PiszInt32(Pojemnosc);
    for (short w : Wlasciciel)
        ZapiszIndeks(s, w);
    for (std::uint8_t r : RodzajWlasciciela)
        s.PiszBajt(r);
    Dysp.Zapisz(s);
    Retusz.Zapisz(s);
    s.PiszUInt32(Kolor);
}

bool TSale::WPlanie(const TDni& dni, int i, bool wpisy, bool retusze, bool znaczniki, bool zakres) const
{
    if (!IndeksWZakresie(i, Ile()))
        return false;
    const TSala& s = Lista[static_cast<std::size_t>(i)];
    return ZasobWPlanie(s.Dysp, s.Retusz, dni, wpisy, retusze, znaczniki, zakres);
}

int TSale::Wybierz(const TDni& dni, bool wpisy, bool retusze, bool znaczniki, bool zakres)
{
    // Wybor holds room indices, so Wybrany(k) maps a selection position back to a room.
    Wybor.clear();
    for (int i = 0; i < Ile(); ++i)
        if (WPlanie(dni, i, wpisy, retusze, znaczniki, zakres))
            Wybor.Dodaj(static_cast<short>(i));
    return Wybor.Rozmiar();
}

void TSale::Dodaj(TModel& m, int p)
{
    if (Ile() >= Pojemnosc::kSal)
        ZglosBlad(27);
    // A position outside 0..Ile() appends; for example p = -1 with 5 rooms inserts at 5.
    if (p < 0 || p > Ile())
        p = Ile();
    // References are renumbered for the insertion point before the room is inserted there.
    PrzenumerujPoWstawieniu(m, kIndeksSali, p);
    Lista.insert(Lista.begin() + p, TSala(m.Dni.IleMomentow));
}

void TSale::Usun(TModel& m, int d)
{
    if (!IndeksWZakresie(d, Ile()))
        ZglosBlad(28);
    SprawdzUzycie(d);
    // References to d are renumbered before the room leaves the list.
    PrzenumerujPoUsunieciu(m, kIndeksSali, d);
    Lista.erase(Lista.begin() + d);
}

void TSale::SprawdzUzycie(int d) const
{
    if (IndeksWZakresie(d, Ile()) && Lista[static_cast<std::size_t>(d)].Dysp.MaWpisy())
        ZglosBlad(29);
}

// Example: kind-1 owners 3, 5 and 1000 with a group inserted at p = 4 give 3, 6 and 1000.
void TSale::PrzesunWlasciciela(int p, int rodzaj)
{
    if (rodzaj < 0 || rodzaj > 2)
        return;
    for (auto& s : Lista)
        for (std::size_t j = 0; j < 3; ++j)
            if (s.RodzajWlasciciela[j] == rodzaj && s.Wlasciciel[j] >= p && s.Wlasciciel[j] < kBrakIndeksu)
                ++s.Wlasciciel[j];
}

// Example: deleting teacher 4 turns an owner 4 into none (1000, kind 3), 7 into 6, and leaves 2.
void TSale::UsunWlasciciela(int d, int rodzaj)
{
    if (rodzaj < 0 || rodzaj > 2)
        return;
    for (auto& s : Lista) {
        for (std::size_t j = 0; j < 3; ++j) {
            if (s.RodzajWlasciciela[j] != rodzaj)
                continue;
            if (s.Wlasciciel[j] == d) {
                s.Wlasciciel[j] = kBrakIndeksu;
                s.RodzajWlasciciela[j] = kBrakWlasciciela;
            } else if (d < s.Wlasciciel[j] && s.Wlasciciel[j] < kBrakIndeksu) {
                --s.Wlasciciel[j];
            }
        }
    }
}

void TSale::WstawOczko(int moment)
{
    for (auto& s : Lista) {
        s.Dysp.WstawOczko(moment);
        s.Retusz.WstawOczko(static_cast<unsigned int>(moment));
    }
}

void TSale::UsunOczko(int moment)
{
    for (auto& s : Lista) {
        s.Dysp.UsunOczko(moment);
        s.Retusz.UsunOczko(static_cast<unsigned int>(moment));
    }
}

void TSale::Przeksztalc(bool wpisyNaZnaczniki, bool czyscZnaczniki, bool czyscWpisy, bool retusze, const TSale* inne,
                        const TIntWektor* momentyZrodla, const TIntWektor* momentyCelu)
{
    // Without all three, each room is transformed in place and, when retusze is set, its retouches
    // are cleared. With all three, room i draws from room i of inne.
    const bool mapa = inne && momentyZrodla && momentyCelu;
    for (int i = 0; i < Ile(); ++i) {
        TSala& s = Lista[static_cast<std::size_t>(i)];
        if (!mapa) {
            s.Dysp.Przeksztalc(wpisyNaZnaczniki, czyscZnaczniki, czyscWpisy);
            if (retusze)
                s.Retusz.Przeksztalc(nullptr, nullptr, nullptr, nullptr);
            continue;
        }
        // Rooms beyond the other list's count are left untouched.
        if (i >= inne->Ile())
            continue;
        const TSala& z = (*inne)[i];
        s.Dysp.Przeksztalc(wpisyNaZnaczniki, czyscZnaczniki, czyscWpisy, &z.Dysp, momentyZrodla, momentyCelu);
        if (retusze)
            s.Retusz.Przeksztalc(&z.Retusz, &s.Dysp, momentyZrodla, momentyCelu);
    }
}

void TSale::Odczytaj(TStrumienOdczytu& s, int rodzaj, int ileMomentow)
{
    if (rodzaj != 1 && rodzaj != 2)
        return;
    const std::size_t szer = s.IndeksySzesnastobitowe() ? 2 : 1;
    // The fixed part of one room record, used to check the count before allocation. At version 104
    // with 16-bit indices it is 1+4+6+3+12 = 26 bytes, so n rooms need 26·n bytes left.
    const std::size_t minRekordu = 1 + (s.Wersja() >= 98 ? 4 : 0) + 3 * szer + 3 + 4 + 4 + 4;
    const int n = s.CzytajLicznik(Pojemnosc::kSal, minRekordu);
    std::vector<TSala> nowa(static_cast<std::size_t>(n));
    for (auto& r : nowa)
        r.Odczytaj(s, rodzaj, ileMomentow);
    Lista = std::move(nowa);
    // Wybor held indices into the old list.
    Wybor.clear();
}

void TSale::Zapisz(TStrumienZapisu& s) const
{
    s.PiszInt32(static_cast<std::int32_t>(Lista.size()));
    for (const auto& r : Lista)
        r.Zapisz(s);
}
