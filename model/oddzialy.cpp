/*
 * Implements groups and their list. A group keeps a subject table and a room table in step, a
 * blocked-slot byte per slot, a retouch map and a per-slot layout; FormatOczka and SortujOczko
 * translate between that layout and the order of a cell's entries. The list mirrors the teacher
 * list: in-use test, choice, insertion and deletion with renumbering, slot insertion and deletion
 * across all per-slot data, bulk changes, reading and writing.
 */
#include "model/oddzialy.h"

#include "model/blad.h"
#include "model/dni.h"
#include "model/model.h"
#include "model/nauczyciele.h"
#include "model/przenumerowanie.h"

#include <algorithm>

namespace {

// A cell never shows more entries than a layout byte can name.

}  // namespace

TUCharWektor TOddz::FormatOczka(int moment, bool& retusz) const
{
    // A retouched slot shows a single sub-cell instead of its entries.
    retusz = moment >= 0 && Retusz.Daj(static_cast<unsigned int>(moment));
    const int k = retusz ? 1 : std::min(Przedmioty.IleWpisow(moment), Pojemnosc::kWpisowOczka);
    TUCharWektor uklad;
    uklad.reserve(static_cast<std::size_t>(k));
    // The layout starts as positions 0..k-1 in order; each place stored in Format then gets an
    // empty sub-cell inserted there. For example, k 2 and stored places {1} give 0, empty, 1.
    for (int i = 0; i < k; ++i)
        uklad.Dodaj(static_cast<unsigned char>(i));
    TUCharWektor miejsca;
    if (moment >= 0 && Format.Daj(static_cast<unsigned int>(moment), miejsca))
        for (unsigned char q : miejsca)
            uklad.Wstaw(q, kPustePodoczko);
    return uklad;
}

void TOddz::SortujOczko(const TUCharWektor& uklad, bool retusz, int moment)
{
    if (moment < 0)
        return;
    const int k = retusz ? 1 : std::min(Przedmioty.IleWpisow(moment), Pojemnosc::kWpisowOczka);
    std::vector<int> kolejnosc;
    TUCharWektor miejsca;
    // Bytes below k name entries in their new order, with the first mention winning; any other
    // byte marks its position as empty, which Format stores capped at 255. For example, k 2 and
    // layout {1, empty, 0} give order {1, 0} and places {1}, so the first two entries swap.
    for (std::size_t i = 0; i < uklad.size(); ++i) {
        const int b = uklad[i];
        if (b < k) {
            if (std::find(kolejnosc.begin(), kolejnosc.end(), b) == kolejnosc.end())
                kolejnosc.push_back(b);
        } else {
            miejsca.Dodaj(static_cast<unsigned char>(std::min<std::size_t>(i, 255)));
        }
    }
    Format.Ustaw(miejsca, static_cast<unsigned int>(moment));

    // Entries the layout did not name keep their order after the named ones.
    for (int i = 0; i < k; ++i)
        if (std::find(kolejnosc.begin(), kolejnosc.end(), i) == kolejnosc.end())
            kolejnosc.push_back(i);
    auto przestaw = [&](TDysp& d) {
        const auto w = d.Wpisy(moment);
        if (static_cast<int>(w.size()) < k)
            return;  // a list out of step with the subjects: left alone
        // Entries beyond k are not shown in the cell and keep their places.
        std::vector<short> nowe(w.begin(), w.end());
        for (int i = 0; i < k; ++i)
            nowe[static_cast<std::size_t>(i)] = w[static_cast<std::size_t>(kolejnosc[static_cast<std::size_t>(i)])];
        d.UstawWpisy(moment, nowe);
    };
    // Both tables are reordered the same way, so each room stays with its subject.
    przestaw(Przedmioty);
    przestaw(Sale);
}

void TOddz::Odczytaj(TStrumienOdczytu& s, int rodzaj, int ileMomentow)
{
    if (rodzaj != 1 && rodzaj != 2)
        return;
    TOddz t;
    CzytajNapis(s, t.Nazwa);
    // Files before version 98 carry no head count and files before 74 no layout map; those fields
    // keep their defaults.
    if (s.Wersja() >= 98)
        t.Liczebnosc = s.CzytajInt32();
    t.Przedmioty.Odczytaj(s, rodzaj, ileMomentow);
    t.Sale.Odczytaj(s, rodzaj, ileMomentow);
    OdczytajBajty(s, t.Blokady, Pojemnosc::kMomentow);
    // Like the slot tables, the blocked-slot list must cover the week.
    if (t.Blokady.Rozmiar() < ileMomentow)
        throw EStrumien("blocked-slot list shorter than the week");
    t.Retusz.Odczytaj(s, rodzaj);
    if (s.Wersja() >= 74)
        t.Format.Odczytaj(s, rodzaj);
    t.Kolor = s.CzytajUInt32();
    *this = std::move(t);
}

void TOddz::Zapisz(TStrumienZapisu& s) const
{
    ZapiszNapis(s, Nazwa);
    s.PiszInt32(Liczebnosc);
    Przedmioty.Zapisz(s);
    Sale.Zapisz(s);
    ZapiszBajty(s, Blokady);
    Retusz.Zapisz(s);
    Format.Zapisz(s);
    s.PiszUInt32(Kolor);
}

bool TOddzialy::WPlanie(const TDni& dni, int i, bool wpisy, bool retusze, bool znaczniki, bool zakres) const
{
    if (!IndeksWZakresie(i, Ile()))
        return false;
    const TOddz& o = Lista[static_cast<std::size_t>(i)];
    // Only the subject table and the retouch map are tested; room entries are not looked at.
    return ZasobWPlanie(o.Przedmioty, o.Retusz, dni, wpisy, retusze, znaczniki, zakres);
}

int TOddzialy::Wybierz(const TDni& dni, bool wpisy, bool retusze, bool znaczniki, bool zakres)
{
    Wybor.clear();
    for (int i = 0; i < Ile(); ++i)
        if (WPlanie(dni, i, wpisy, retusze, znaczniki, zakres))
            Wybor.Dodaj(static_cast<short>(i));
    return Wybor.Rozmiar();
}

void TOddzialy::Dodaj(TModel& m, int p)
{
    if (Ile() >= Pojemnosc::kOddzialow)
        ZglosBlad(18);
    if (p < 0 || p > Ile())
        p = Ile();
    PrzenumerujPoWstawieniu(m, kIndeksOddzialu, p);
    Lista.insert(Lista.begin() + p, TOddz(m.Dni.IleMomentow));
}

void TOddzialy::Usun(TModel& m, int d)
{
    if (!IndeksWZakresie(d, Ile()))
        ZglosBlad(19);
    SprawdzUzycie(d);
    PrzenumerujPoUsunieciu(m, kIndeksOddzialu, d);
    Lista.erase(Lista.begin() + d);
}

void TOddzialy::SprawdzUzycie(int d) const
{
    // Only subject entries count as use; room entries alone do not block deletion.
    if (IndeksWZakresie(d, Ile()) && Lista[static_cast<std::size_t>(d)].Przedmioty.MaWpisy())
        ZglosBlad(20);
}

void TOddzialy::WstawOczko(int moment)
{
    for (auto& o : Lista) {
        o.Przedmioty.WstawOczko(moment);
        o.Sale.WstawOczko(moment);
        o.Retusz.WstawOczko(static_cast<unsigned int>(moment));
        o.Format.WstawOczko(static_cast<unsigned int>(moment));
    }
}

void TOddzialy::UsunOczko(int moment)
{
    for (auto& o : Lista) {
        o.Przedmioty.UsunOczko(moment);
        o.Sale.UsunOczko(moment);
        o.Retusz.UsunOczko(static_cast<unsigned int>(moment));
        o.Format.UsunOczko(static_cast<unsigned int>(moment));
    }
}

void TOddzialy::WstawBajt(int moment)
{
    // Each group's blocked-slot list gains a 0 at the slot, keeping its length in step with the
    // tables that WstawOczko widens.
    for (auto& o : Lista)
        o.Blokady.Wstaw(moment, 0);
}

void TOddzialy::UsunBajt(int moment)
{
    for (auto& o : Lista) {
        if (o.Blokady.Rozmiar() == 1 && moment == 0)
            o.Blokady[0] = 0;  // the last slot of the week: reset, keep the length in step with the tables
        else
            o.Blokady.UsunPozycje(moment);
    }
}

void TOddzialy::Przeksztalc(bool f1, bool f2, bool f3, bool f4, bool f5, const TOddzialy* inne,
                            const TIntWektor* momentyZrodla, const TIntWektor* momentyCelu)
{
    const bool mapa = inne && momentyZrodla && momentyCelu;
    for (int i = 0; i < Ile(); ++i) {
        TOddz& o = Lista[static_cast<std::size_t>(i)];
        if (!mapa) {
            if (f1) {
                // A room entry never outlives the subject entry it belongs to.
                for (int m = 0; m < o.Przedmioty.Ile(); ++m)
                    if (o.Przedmioty.Zajety(m))
                        o.Sale.WyczyscWpisy(m);
            }
            o.Przedmioty.Przeksztalc(f1, f2, f3);
            // Room tables never turn entries into marks; only the clearing flags apply to them.
            o.Sale.Przeksztalc(false, f2, f3);
            if (f4)
                o.Retusz.Przeksztalc(nullptr, nullptr, nullptr, nullptr);
            if (f5)
                o.Format.Przeksztalc(nullptr, nullptr, nullptr);
            continue;
        }
        if (i >= inne->Ile())
            continue;
        const TOddz& z = (*inne)[i];
        o.Przedmioty.Przeksztalc(f1, f2, f3, &z.Przedmioty, momentyZrodla, momentyCelu);
        o.Sale.Przeksztalc(false, f2, f3, &z.Sale, momentyZrodla, momentyCelu);
        if (f4) {
            // Retouches are mapped twice, first against the subject table and then against the
            // room table.
            o.Retusz.Przeksztalc(&z.Retusz, &o.Przedmioty, momentyZrodla, momentyCelu);
            o.Retusz.Przeksztalc(&z.Retusz, &o.Sale, momentyZrodla, momentyCelu);
        }
        if (f5)
            o.Format.Przeksztalc(&z.Format, momentyZrodla, momentyCelu);
    }
}

void TOddzialy::Odczytaj(TStrumienOdczytu& s, int rodzaj, int ileMomentow)
{
    if (rodzaj != 1 && rodzaj != 2)
        return;
    // The smallest record size depends on the version: the name's byte, a 4-byte head count from
    // version 98, four 4-byte fields, a 4-byte layout from version 74, and the colour. Version 98
    // gives 29 bytes, version 80 gives 25.
    const std::size_t minRekordu = 1 + (s.Wersja() >= 98 ? 4 : 0) + 4 + 4 + 4 + 4 + (s.Wersja() >= 74 ? 4 : 0) + 4;
    const int n = s.CzytajLicznik(Pojemnosc::kOddzialow, minRekordu);
    // The groups are read into a fresh vector, so damage leaves the list and its choice as they
    // were.
    std::vector<TOddz> nowa(static_cast<std::size_t>(n));
    for (auto& o : nowa)
        o.Odczytaj(s, rodzaj, ileMomentow);
    Lista = std::move(nowa);
    Wybor.clear();
}

void TOddzialy::Zapisz(TStrumienZapisu& s) const
{
    s.PiszInt32(static_cast<std::int32_t>(Lista.size()));
    for (const auto& o : Lista)
        o.Zapisz(s);
}
