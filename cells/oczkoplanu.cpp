/*
 * Turns the model and plan into what each grid cell shows. OczkoPlanu dispatches on grid
 * coordinates: the slot-label column and group-header row are built inline, and body cells go to
 * WypelnijOczko. WypelnijOczko gathers a group's entries at a slot into a working cell, replaces
 * them with a retouch or a condensed summary when asked, and then maps them onto the cell through
 * the group's layout. ZnacznikiPlanu adds markers and needs the retouch flag that building the
 * same cell returned. SchowekPlanu rebuilds a cell through OczkoPlanu and joins its texts. Model
 * text is Windows-1250 and is converted at both ends.
 */
#include "cells/oczkoplanu.h"

#include "engine/plan.h"
#include "model/cp1250.h"
#include "model/model.h"
#include "model/oddzialy.h"

#include <algorithm>

namespace {

// More sub-cells than a cell layout can name are not shown.

void DodajRaz(TInt16Wektor& lista, int v) { lista.DodajUnikalny(static_cast<short>(v)); }

QString Tekst(const std::string& cp1250) { return Cp1250NaQString(cp1250); }

// The subject placed again later in the week: searched from the last slot down.
bool PozniejWTygodniu(const TDysp& d, int ileMomentow, int s, int przedmiot)
{
    // Only slots after s are searched; the first match ends the search.
    for (int x = ileMomentow - 1; x > s; --x)
        for (short v : d.Wpisy(x))
            if (v == przedmiot)
                return true;
    return false;
}

}  // namespace

std::int32_t KodKolorowania(TKolorowanie k)
{
    // Brak and Grupa both map to 0, so Grupa read back through KolorowanieZKodu becomes Brak.
    switch (k) {
    case TKolorowanie::Przedmiot: return 1;
    case TKolorowanie::Nauczyciel: return 2;
    case TKolorowanie::Sala: return 3;
    default: return 0;
    }
}

bool KolorowanieZKodu(std::int32_t kod, TKolorowanie& k)
{
    // On false, k is left unwritten.
    switch (kod) {
    case 0: k = TKolorowanie::Brak; return true;
    case 1: k = TKolorowanie::Przedmiot; return true;
    case 2: k = TKolorowanie::Nauczyciel; return true;
    case 3: k = TKolorowanie::Sala; return true;
    default: return false;
    }
}

bool MomentWidoczny(const TModel& m, int s)
{
    // The slot must be in both the shown range and the week's slot range.
    return s >= m.Dni.PierwszyWidocznyMoment && s <= m.Dni.OstatniWidocznyMoment && s >= 0 && s < m.Dni.IleMomentow;
}

bool WypelnijOczko(const TModel& m, const TPlan& p, const TWidokPlanu& w, TTekstOczka& a, int g, int s,
                   TGwiazdka trybGwiazdki)
{
    // The index is cut to 16 bits, so g = 65536 becomes group 0.
    g = static_cast<short>(g);
    if (!JestGrupa(m, g) || s < 0)
        return false;
    const TOddz& o = m.Oddzialy[g];

    // 1. The working cell starts with the look of the given one.
    TPodoczko wzor;
    if (!a.Podoczka.empty()) {
        wzor.Kolor = a.Podoczka[0].Kolor;
        wzor.Just = a.Podoczka[0].Just;
        wzor.JustVert = a.Podoczka[0].JustVert;
    }
    // Target sub-cells left without content get this colour back in step 9.
    const TColor domyslny = wzor.Kolor;
    TTekstOczka W;
    W.Podoczka[0] = wzor;
    TInt16Wektor przedmioty, nauczyciele, sale;

    // 2., 3. Layout and retouch; only a retouch with text counts.
    bool retusz = false;
    TUCharWektor uklad = o.FormatOczka(s, retusz);
    std::string tekstRetuszu;
    TColor kolorRetuszu = kKolorRetuszu;
    if (retusz)
        retusz = o.Retusz.Daj(static_cast<unsigned int>(s), tekstRetuszu, kolorRetuszu);

    // 4.
    const int k = std::min(o.Przedmioty.IleWpisow(s), Pojemnosc::kWpisowOczka);
    if (k < 1 && !retusz && uklad.empty())
        return false;
    // 5.
    if (k > 1)
        W.UstawPodzial(k, 1);

    // 6.
    const bool imie = ImiePrzedNazwiskiem(m);
    const std::string nowaLinia = "\r\n";
    bool gwiazdka = false;
    // Entries beyond kWpisowOczka are not visited.
    for (int i = 0; i < k; ++i) {
        const int przedmiot = o.Przedmioty.Wpis(s, i);
        const int sala = i < o.Sale.IleWpisow(s) ? o.Sale.Wpis(s, i) : kBrakIndeksu;
        const bool przedmiotJest = JestPrzedmiot(m, przedmiot);
        const int nauczyciel = przedmiotJest ? m.Prog.Nauczyciel(m, g, przedmiot) : kBrakIndeksu;
        const bool nauczycielJest = JestNauczyciel(m, nauczyciel);
        const bool salaJest = JestSala(m, sala);

        // Reset for each entry, so after the loop it holds the last entry's star, which is all the
        // condensed line uses.
        gwiazdka = false;
        // The star needs the option, a known subject and placed hours equal to curriculum hours,
        // compared on their low 8 bits. It also needs no later placement in the week.
        if (trybGwiazdki == TGwiazdka::WedlugOpcji && m.Opcje.EksponujOstatnie && przedmiotJest &&
            static_cast<std::uint8_t>(m.Prog.Godziny(m, g, przedmiot)) ==
                static_cast<std::uint8_t>(p.Ulozone(g, przedmiot)))
            gwiazdka = !PozniejWTygodniu(o.Przedmioty, m.Dni.IleMomentow, s, przedmiot);

        TPodoczko& pod = W.Podoczka[static_cast<std::size_t>(i)];
        std::string t;
        bool linia = false;
        if (w.PokazujPrzedmiot) {
            // The indices are collected without duplicates and only for the kinds shown, for the
            // condensed summary.
            DodajRaz(przedmioty, przedmiot);
            t = (gwiazdka ? "*" : "") + (przedmiotJest ? m.Przedmioty[przedmiot].Nazwa : std::string(" ? "));
            linia = true;
        }
        // An entry whose subject has no teacher in the curriculum shows no teacher line.
        if (w.PokazujNauczyciela && nauczycielJest) {
            DodajRaz(nauczyciele, nauczyciel);
            const std::string opis = m.Nauczyciele[nauczyciel].Opis(imie);
            t = linia ? t + nowaLinia + opis : opis;
            linia = true;
        }
        if (w.PokazujSale && salaJest) {
            DodajRaz(sale, sala);
            t = linia ? t + nowaLinia + m.Sale[sala].Nazwa : m.Sale[sala].Nazwa;
        }
        pod.Tekst = Tekst(t);

        // Without a matching mode, or when the entity is missing, the sub-cell keeps the colour it
        // already has.
        if (w.Kolor == TKolorowanie::Przedmiot && przedmiotJest)
            pod.Kolor = m.Przedmioty[przedmiot].Kolor;
        else if (w.Kolor == TKolorowanie::Nauczyciel && nauczycielJest)
            pod.Kolor = m.Nauczyciele[nauczyciel].Kolor;
        else if (w.Kolor == TKolorowanie::Sala && salaJest)
            pod.Kolor = m.Sale[sala].Kolor;
        // A retouch replaces all entry text, so only the first entry is built.
        if (retusz)
            break;
    }

    if (retusz) {
        // 7.
        W.UstawPodzial(1, 1);
        W.Podoczka[0].Tekst = Tekst(tekstRetuszu);
        if (kolorRetuszu != kKolorRetuszu)
            W.Podoczka[0].Kolor = kolorRetuszu;
    } else if (w.Skondensowana) {
        // 8.
        uklad.Wypelnij(1, 0);
        W.UstawPodzial(1, 1);
        std::string t;
        auto dodajLinie = [&](const std::string& l) { t = t.empty() ? l : t + nowaLinia + l; };
        if (!przedmioty.empty())
            dodajLinie((gwiazdka ? "*" : "") + m.Prog.OpisListy(m, przedmioty, 2, "+"));
        if (!nauczyciele.empty())
            dodajLinie(m.Prog.OpisListy(m, nauczyciele, 0, "+"));
        if (!sale.empty())
            dodajLinie(m.Prog.OpisListy(m, sale, 3, "+"));
        W.Podoczka[0].Tekst = Tekst(t);
    }

    // 9.
    const int L = static_cast<int>(uklad.size());
    if (L > 1)
        a.UstawPodzial(L, 1);
    for (int j = 0; j < L && j < a.IlePodoczek(); ++j) {
        const int v = uklad[static_cast<std::size_t>(j)];
        TPodoczko& cel = a.Podoczka[static_cast<std::size_t>(j)];
        // With a retouch, any layout value below kPustePodoczko may show a working sub-cell;
        // otherwise the value must be an entry index.
        if ((v < k || (v < kPustePodoczko && retusz)) && v < W.IlePodoczek()) {
            cel = W.Podoczka[static_cast<std::size_t>(v)];
        } else {
            cel.Tekst.clear();
            cel.Kolor = domyslny;
        }
    }
    return retusz;
}

bool OczkoPlanu(const TModel& m, const TPlan& p, const TWidokPlanu& w, const TKoloryTabel& k, int x, int y,
                TTekstOczka& a)
{
    // The corner cell and negative coordinates show nothing.
    if (x < 0 || y < 0 || (x == 0 && y == 0))
        return false;
    if (x == 0) {
        const int s = m.Dni.NaBezwzgledny(y - 1);
        if (!MomentWidoczny(m, s))
            return false;
        int d = 0, h = 0;
        m.Dni.DzienIGodzina(s, d, h);
        a.UstawTekst(0, Tekst(m.Dni.OpisGodziny(d, h, true, m.Opcje.BazaNumeracji)));
        TColor kolor = kKolorNaglowkaPlanu;
        // A day coloured exactly like the days-editor grid keeps the header colour.
        if (JestDzien(m, d) && m.Dni.Dni[static_cast<std::size_t>(d)].Kolor != k.OczkoDni)
            kolor = m.Dni.Dni[static_cast<std::size_t>(d)].Kolor;
        a.UstawKolor(kolor);
        return false;
    }
    const int g = x - 1;
    if (y == 0) {
        if (!JestGrupa(m, g))
            return false;
        const TOddz& o = m.Oddzialy[g];
        std::string t = o.Nazwa;
        const int T = p.GodzinyGrupy(g), P = p.UlozoneGrupy(g);
        // The text shows curriculum hours and, in brackets, placed hours only when they differ,
        // for example "G3\r30 [28]".
        if (T != P)
            t += "\r" + std::to_string(T) + " [" + std::to_string(P) + "]";
        a.UstawTekst(0, Tekst(t));
        a.UstawKolor(o.Kolor != k.OczkoOddz ? o.Kolor : kKolorNaglowkaPlanu);
        return false;
    }
    const int s = m.Dni.NaBezwzgledny(y - 1);
    if (!MomentWidoczny(m, s))
        return false;
    const bool retusz = WypelnijOczko(m, p, w, a, g, s);
    int d = 0, h = 0;
    m.Dni.DzienIGodzina(s, d, h);
    // The first period of each day after the first gets a thick frame in the day-line colour.
    if (h == 0 && d != 0) {
        a.Ramka = 1;
        a.KolorRamki = kKolorLiniiDnia;
        a.GruboscRamki = 4;
    }
    return retusz;
}

std::vector<TKsztalt> ZnacznikiPlanu(const TModel& m, const TPlan& p, int x, int y, int left, int top, int width,
                                     int height, bool bylRetusz)
{
    TZnacznik z(left, top, width, height);
    // The radius is 6, cut to half the cell. For example, a 10 x 30 cell gives 5.
    int r = 6;
    r = std::min(r, width / 2);
    r = std::min(r, height / 2);
    if (x >= 1 && y == 0) {
        const int g = x - 1;
        // The header circle appears exactly when the "T [P]" suffix of OczkoPlanu does not.
        if (JestGrupa(m, g) && p.GodzinyGrupy(g) == p.UlozoneGrupy(g))
            z.Kolo(2, 2, 6, kKolorKolaNaglowka, kKolorBialy);
        return z.Ksztalty();
    }
    if (y < 1 || x < 0)
        return z.Ksztalty();
    const int s = m.Dni.NaBezwzgledny(y - 1);
    if (!MomentWidoczny(m, s))
        return z.Ksztalty();
    if (x == 0) {
        bool wolna = false;
        // Stops at the first room with no entry at s. With no rooms at all, the red circle is
        // drawn.
        for (int i = 0; i < m.Sale.Ile() && !wolna; ++i)
            wolna = m.Sale[i].Dysp.IleWpisow(s) == 0;
        if (!wolna)
            z.KoloCzerwone(2, 1, r);
        return z.Ksztalty();
    }
    const int g = x - 1;
    if (!JestGrupa(m, g))
        return z.Ksztalty();
    const TOddz& o = m.Oddzialy[g];
    // A nonzero marker on the group's entries at s; the generator sets one for its bans.
    if (o.Przedmioty.Znacznik(s) != 0)
        z.KoloCzerwone(1, 1, r);
    if (static_cast<std::size_t>(s) < o.Blokady.size() && o.Blokady[static_cast<std::size_t>(s)] == 1)
        z.KrzyzSzary();
    if (bylRetusz)
        z.KwadratNiebieski(2, 0, r);
    return z.Ksztalty();
}

std::string SchowekPlanu(const TModel& m, const TPlan& p, const TWidokPlanu& w, const TKoloryTabel& k, int x, int y)
{
    if (x < 0 || y < 0)
        return {};
    // The corner gives this fixed text, even though OczkoPlanu shows nothing there.
    if (x == 0 && y == 0)
        return "Orsam 05";
    if (y == 0)
        return JestGrupa(m, x - 1) ? m.Oddzialy[x - 1].Nazwa : std::string();
    if (x == 0) {
        const int s = m.Dni.NaBezwzgledny(y - 1);
        if (!MomentWidoczny(m, s))
            return {};
        int d = 0, h = 0;
        m.Dni.DzienIGodzina(s, d, h);
        std::string etykieta;
        // The hour's label is used only when day and hour are in range; otherwise only the day
        // name and comma remain.
        if (JestDzien(m, d) && IndeksWZakresie(h, m.Dni.IleGodzinDnia(d)))
            etykieta = m.Dni.Dni[static_cast<std::size_t>(d)].Godziny[static_cast<std::size_t>(h)].Etykieta;
        return TDni::NazwaDnia(d, 3) + ", " + etykieta;
    }
    TTekstOczka a;
    // A fresh cell is built, so the clipboard text depends on the view but not on any colour or
    // alignment brought in.
    OczkoPlanu(m, p, w, k, x, y, a);
    QString t;
    for (int i = 0; i < a.IlePodoczek(); ++i) {
        if (i)
            t += QStringLiteral("\r\n");
        t += a.Podoczka[static_cast<std::size_t>(i)].Tekst;
    }
    return QStringNaCp1250(t);
}
