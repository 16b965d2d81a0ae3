#include "rtfoczka.h"

#include "cp1250.h"
#include "model.h"
#include "oczkoplanu.h"
#include "plan.h"

#include <algorithm>

namespace {

// More sub-cells than a cell layout can name are not shown.
constexpr int kMaksPodoczek = 250;
constexpr const char* kNowaLinia = "\r\n";

bool Wazny(int i, int ile) { return i >= 0 && i < ile; }

void DopiszLinie(std::string& t, const std::string& linia)
{
    if (!t.empty())
        t += kNowaLinia;
    t += linia;
}

// The subject placed again later in the week: searched from the last slot down.
bool PozniejWTygodniu(const TDysp& d, int ileMomentow, int s, int przedmiot)
{
    for (int x = ileMomentow - 1; x > s; --x)
        for (short v : d.Wpisy(x))
            if (v == przedmiot)
                return true;
    return false;
}

// The "*" of a subject whose last weekly lesson for a fully placed group is here.
bool OstatniaLekcja(const TModel& m, const TPlan& p, int g, int s, int przedmiot)
{
    if (!m.Opcje.EksponujOstatnie)
        return false;
    return static_cast<std::uint8_t>(m.Prog.Godziny(m, g, przedmiot)) ==
               static_cast<std::uint8_t>(p.Ulozone(g, przedmiot)) &&
           !PozniejWTygodniu(m.Oddzialy[g].Przedmioty, m.Dni.IleMomentow, s, przedmiot);
}

// The working cell goes into the target: its layout when it has several
// sub-cells, and its texts.
void Przepisz(const TTekstOczka& W, TTekstOczka& a)
{
    if (W.IlePodoczek() > 1)
        a.UstawPodzial(W.Ilx, 1);
    for (int i = 0; i < W.IlePodoczek() && i < a.IlePodoczek(); ++i)
        a.Podoczka[static_cast<std::size_t>(i)].Tekst = W.Podoczka[static_cast<std::size_t>(i)].Tekst;
}

} // namespace

bool OczkoNauczycielaRtf(const TModel& m, const TPlan& p, const TWidokPlanu& w, TTekstOczka& a, int t, int s)
{
    if (!Wazny(t, m.Nauczyciele.Ile()) || s < 0)
        return false;
    const TNaucz& n = m.Nauczyciele[t];
    std::string tekstRetuszu;
    TColor kolorRetuszu = 0;
    const bool retusz = n.Retusz.Daj(static_cast<unsigned int>(s), tekstRetuszu, kolorRetuszu);
    const int k = std::min(n.Dysp.IleWpisow(s), kMaksPodoczek);
    if (k == 0 && !retusz)
        return false;

    TTekstOczka W;
    if (k > 1)
        W.UstawPodzial(k, 1);
    TInt16Wektor grupy, przedmioty, sale;
    int pierwszyPrzedmiot = kBrakIndeksu;
    bool gwiazdka = false;
    for (int j = 0; j < k; ++j) {
        const int g = n.Dysp.Wpis(s, j);
        if (!Wazny(g, m.Oddzialy.Ile()))
            continue;
        const TOddz& o = m.Oddzialy[g];
        int poz = -1;
        for (int i = 0; i < o.Przedmioty.IleWpisow(s) && poz < 0; ++i) {
            const int przedmiot = o.Przedmioty.Wpis(s, i);
            if (Wazny(przedmiot, m.Przedmioty.Ile()) && m.Prog.Nauczyciel(m, g, przedmiot) == t)
                poz = i;
        }
        if (poz < 0) {
            if (retusz)
                break;
            continue;
        }
        const int przedmiot = o.Przedmioty.Wpis(s, poz);
        if (pierwszyPrzedmiot == kBrakIndeksu)
            pierwszyPrzedmiot = przedmiot;
        gwiazdka = OstatniaLekcja(m, p, g, s, przedmiot);
        std::string tekst;
        if (w.PokazujGrupe) {
            grupy.DodajUnikalny(static_cast<short>(g));
            tekst = o.Nazwa;
        }
        if (w.PokazujPrzedmiot) {
            przedmioty.DodajUnikalny(static_cast<short>(przedmiot));
            DopiszLinie(tekst, (gwiazdka ? "*" : "") + m.Przedmioty[przedmiot].Nazwa);
        }
        const int sala = o.Sale.Wpis(s, poz);
        if (w.PokazujSale && Wazny(sala, m.Sale.Ile())) {
            sale.DodajUnikalny(static_cast<short>(sala));
            DopiszLinie(tekst, m.Sale[sala].Nazwa);
        }
        W.Podoczka[static_cast<std::size_t>(j)].Tekst = Cp1250NaQString(tekst);
        if (retusz)
            break;
    }

    if (retusz) {
        W.UstawPodzial(1, 1);
        W.Podoczka[0].Tekst = Cp1250NaQString(tekstRetuszu);
    } else if (w.Skondensowana) {
        W.UstawPodzial(1, 1);
        std::string tekst;
        if (!grupy.empty())
            DopiszLinie(tekst, m.Prog.OpisZespolu(m, grupy, pierwszyPrzedmiot));
        if (!przedmioty.empty())
            DopiszLinie(tekst, (gwiazdka ? "*" : "") + m.Prog.OpisListy(m, przedmioty, 2, "+"));
        if (!sale.empty())
            DopiszLinie(tekst, m.Prog.OpisListy(m, sale, 3, "+"));
        W.Podoczka[0].Tekst = Cp1250NaQString(tekst);
    }
    Przepisz(W, a);
    return retusz;
}

bool OczkoSaliRtf(const TModel& m, const TWidokPlanu& w, TTekstOczka& a, int r, int s)
{
    if (!Wazny(r, m.Sale.Ile()) || s < 0)
        return false;
    const TSala& sala = m.Sale[r];
    std::string tekstRetuszu;
    TColor kolorRetuszu = 0;
    const bool retusz = sala.Retusz.Daj(static_cast<unsigned int>(s), tekstRetuszu, kolorRetuszu);
    const int k = std::min(sala.Dysp.IleWpisow(s), kMaksPodoczek);
    if (k == 0 && !retusz)
        return false;

    TTekstOczka W;
    if (k > 1)
        W.UstawPodzial(k, 1);
    TInt16Wektor grupy, przedmioty, nauczyciele;
    int pierwszyPrzedmiot = kBrakIndeksu;
    const bool imie = ImiePrzedNazwiskiem(m);
    for (int j = 0; j < k && !retusz; ++j) {
        const int g = sala.Dysp.Wpis(s, j);
        if (!Wazny(g, m.Oddzialy.Ile()))
            continue;
        const TOddz& o = m.Oddzialy[g];
        // A group that does not list this room here (inconsistent tables)
        // shows only its name.
        const int poz = o.Sale.Indeks(s, static_cast<short>(r));
        const int przedmiot = poz >= 0 ? o.Przedmioty.Wpis(s, poz) : kBrakIndeksu;
        const bool przedmiotJest = Wazny(przedmiot, m.Przedmioty.Ile());
        const int t = przedmiotJest ? m.Prog.Nauczyciel(m, g, przedmiot) : kBrakIndeksu;
        if (przedmiotJest && pierwszyPrzedmiot == kBrakIndeksu)
            pierwszyPrzedmiot = przedmiot;
        std::string tekst;
        if (w.PokazujGrupe) {
            grupy.DodajUnikalny(static_cast<short>(g));
            tekst = o.Nazwa;
        }
        if (w.PokazujPrzedmiot && przedmiotJest) {
            przedmioty.DodajUnikalny(static_cast<short>(przedmiot));
            DopiszLinie(tekst, m.Przedmioty[przedmiot].Nazwa);
        }
        if (w.PokazujNauczyciela && Wazny(t, m.Nauczyciele.Ile())) {
            nauczyciele.DodajUnikalny(static_cast<short>(t));
            DopiszLinie(tekst, m.Nauczyciele[t].Opis(imie));
        }
        W.Podoczka[static_cast<std::size_t>(j)].Tekst = Cp1250NaQString(tekst);
    }

    if (retusz) {
        W.UstawPodzial(1, 1);
        W.Podoczka[0].Tekst = Cp1250NaQString(tekstRetuszu);
    } else if (w.Skondensowana) {
        W.UstawPodzial(1, 1);
        std::string tekst;
        if (!grupy.empty())
            DopiszLinie(tekst, m.Prog.OpisZespolu(m, grupy, pierwszyPrzedmiot));
        if (!przedmioty.empty())
            DopiszLinie(tekst, m.Prog.OpisListy(m, przedmioty, 2, "+"));
        if (!nauczyciele.empty())
            DopiszLinie(tekst, m.Prog.OpisListy(m, nauczyciele, 0, "+"));
        W.Podoczka[0].Tekst = Cp1250NaQString(tekst);
    }
    Przepisz(W, a);
    return retusz;
}

TBudowniczyOczka BudowniczyOczekRtf(int rodzaj, const TModel& m, const TPlan& p, const TWidokPlanu& w)
{
    switch (rodzaj) {
    case kRtfGrupy:
        return [&m, &p, &w](int g, int s, TTekstOczka& a) { return WypelnijOczko(m, p, w, a, g, s); };
    case kRtfSale:
        return [&m, &w](int r, int s, TTekstOczka& a) { return OczkoSaliRtf(m, w, a, r, s); };
    default:
        return [&m, &p, &w](int t, int s, TTekstOczka& a) { return OczkoNauczycielaRtf(m, p, w, a, t, s); };
    }
}
