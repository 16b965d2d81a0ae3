#include "model/zmianydni.h"

#include "model/blad.h"
#include "model/model.h"

namespace {

// Gaps of the slots [pierwszy, koniec) of a table with an empty slot put in
// before slot `wstawiony`: what the day would count after the insertion,
// without touching the table.
int OkienkaZWstawionym(const TDysp& d, int pierwszy, int koniec, int wstawiony)
{
    const bool wewnatrz = wstawiony >= pierwszy && wstawiony < koniec;
    if (!wewnatrz)
        return OkienkaZakresu(pierwszy, koniec, [&](int s) { return d.Zajety(s); });
    // One slot longer: the empty one at `wstawiony`, the later ones shifted.
    return OkienkaZakresu(pierwszy, koniec + 1, [&](int s) {
        if (s == wstawiony)
            return false;
        return d.Zajety(s < wstawiony ? s : s - 1);
    });
}

void PokazCalyTydzien(TModel& m)
{
    m.Dni.PierwszyWidocznyDzien = 0;
    m.Dni.OstatniWidocznyDzien = m.Dni.IleDni();
    m.Dni.Przelicz();
}

// Raises 17 or 22 when inserting an empty slot before `s` would open gaps
// beyond what is allowed. Runs on the week as it is before the insertion.
void SprawdzOkienka(const TModel& m, int s, bool sprawdzajGrupy)
{
    if (s == kBrakMomentu)
        return;  // appending at the end of a day opens no gap
    int pierwszy = 0, koniec = 0;
    m.Dni.ZakresDnia(s, pierwszy, koniec);
    for (const auto& n : m.Nauczyciele.Lista) {
        const int t = n.Dysp.SumaOkienek(m.Dni);
        const int b = n.Dysp.OkienkaDnia(m.Dni, s, 0);
        const int a = OkienkaZWstawionym(n.Dysp, pierwszy, koniec, s);
        if (n.LimitOkienek < t + a - b)
            ZglosBlad(17);
    }
    if (!sprawdzajGrupy)
        return;
    for (const auto& o : m.Oddzialy.Lista) {
        const int b = o.Przedmioty.OkienkaDnia(m.Dni, s, 0);
        const int a = OkienkaZWstawionym(o.Przedmioty, pierwszy, koniec, s);
        if (a > b)
            ZglosBlad(22);
    }
}

}  // namespace

void DodajGodzine(TModel& m, int dzien, int pozycja, bool sprawdzajGrupy)
{
    if (!JestDzien(m, dzien))
        ZglosBlad(10);
    auto& godziny = m.Dni.Dni[static_cast<std::size_t>(dzien)].Godziny;
    const auto ile = static_cast<unsigned>(godziny.size());
    if (ile >= static_cast<unsigned>(Pojemnosc::kGodzinDnia))
        ZglosBlad(6);
    if (static_cast<unsigned>(pozycja) > ile)
        pozycja = static_cast<int>(ile);

    SprawdzOkienka(m, m.Dni.NrGodziny(dzien, pozycja), sprawdzajGrupy);

    godziny.insert(godziny.begin() + pozycja, TGodz{});
    // The day's first slot does not move when one of its periods is added.
    const int s = m.Dni.PierwszyMomentDnia[static_cast<std::size_t>(dzien)] + pozycja;
    m.Nauczyciele.WstawOczko(s);
    m.Oddzialy.WstawOczko(s);
    m.Oddzialy.WstawBajt(s);
    m.Sale.WstawOczko(s);
    m.Automat.WstawMoment(s);
    PokazCalyTydzien(m);
}

void UsunGodzine(TModel& m, int dzien, int pozycja)
{
    if (!JestDzien(m, dzien))
        ZglosBlad(10);
    auto& godziny = m.Dni.Dni[static_cast<std::size_t>(dzien)].Godziny;
    if (godziny.empty() || static_cast<unsigned>(pozycja) >= godziny.size())
        ZglosBlad(7);

    const int s = m.Dni.NrGodziny(dzien, pozycja);
    m.Nauczyciele.UsunOczko(s);
    m.Oddzialy.UsunOczko(s);
    m.Oddzialy.UsunBajt(s);
    m.Sale.UsunOczko(s);
    m.Automat.UsunMoment(s);

    godziny.erase(godziny.begin() + pozycja);
    PokazCalyTydzien(m);
}

void KopiujGodziny(TModel& m, int cel, int zrodlo, bool sprawdzajGrupy)
{
    if (!JestDzien(m, cel) || !JestDzien(m, zrodlo))
        ZglosBlad(10);
    const int ile = m.Dni.IleGodzinDnia(zrodlo);
    while (m.Dni.IleGodzinDnia(cel) < ile)
        DodajGodzine(m, cel, m.Dni.IleGodzinDnia(cel), sprawdzajGrupy);
    while (m.Dni.IleGodzinDnia(cel) > ile)
        UsunGodzine(m, cel, m.Dni.IleGodzinDnia(cel) - 1);
    auto& docelowe = m.Dni.Dni[static_cast<std::size_t>(cel)].Godziny;
    const auto& zrodlowe = m.Dni.Dni[static_cast<std::size_t>(zrodlo)].Godziny;
    for (std::size_t i = 0; i < docelowe.size(); ++i)
        docelowe[i].Etykieta = zrodlowe[i].Etykieta;
    PokazCalyTydzien(m);
}

void DodajDzien(TModel& m)
{
    if (m.Dni.IleDni() >= Pojemnosc::kDni)
        ZglosBlad(9);
    m.Dni.Dni.emplace_back();
    PokazCalyTydzien(m);
}

void UsunDzien(TModel& m)
{
    if (m.Dni.IleDni() == 0)
        ZglosBlad(10);
    const int ostatni = m.Dni.IleDni() - 1;
    while (m.Dni.IleGodzinDnia(ostatni) > 0)
        UsunGodzine(m, ostatni, 0);
    m.Dni.Dni.pop_back();
    PokazCalyTydzien(m);
}
