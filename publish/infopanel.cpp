/*
 * Builds the info panel's lines for a group at one slot, places the panel over the grid, and finds
 * the stored retouch the retouch editor starts from. TekstInfoPanelu gathers distinct subjects and
 * distinct teachers from the group's entries at that slot. A parallel vector keeps each teacher
 * paired with the subject of the entry where the teacher first appeared. Linia formats every line
 * after the slot's.
 */
#include "publish/infopanel.h"

#include "cells/oczkoplanu.h"
#include "model/model.h"

namespace Publikacja {

namespace {

// Example: name "1a", 30 and 12 give "1a, 30 (12)".
QString Linia(const std::string& nazwa, int liczba, int wNawiasie)
{
    return Tekst(nazwa + ", " + std::to_string(liczba) + " (" + std::to_string(wNawiasie) + ")");
}

bool Przecinaja(const Celledi::TProstokat& a, const Celledi::TProstokat& b)
{
    // Strict comparisons: rectangles that only share an edge do not meet.
    return a.lewo < b.prawo && b.lewo < a.prawo && a.gora < b.dol && b.gora < a.dol;
}

}  // namespace

QStringList TekstInfoPanelu(TModel& m, int g, int moment)
{
    QStringList linie;
    if (!JestGrupa(m, g) || moment < 0 || moment >= m.Dni.IleMomentow)
        return linie;
    int d = 0, h = 0;
    m.Dni.DzienIGodzina(moment, d, h);
    linie << Tekst(m.Dni.OpisGodziny(d, h, false, m.Opcje.BazaNumeracji));
    const TOddz& o = m.Oddzialy[g];
    linie << Linia(o.Nazwa, m.Prog.GodzinyGrupy(m, g), m.Prog.ZajeteGrupy(m, g, false));

    TInt16Wektor przedmioty, nauczyciele;
    // Same length as nauczyciele: index i holds the subject of the entry where teacher i first
    // appeared.
    std::vector<int> przedmiotNauczyciela;
    for (short s : o.Przedmioty.Wpisy(moment)) {
        if (!JestPrzedmiot(m, s))
            continue;
        przedmioty.DodajUnikalny(s);
        const int t = m.Prog.Nauczyciel(m, g, s);
        // A teacher met again under another subject is skipped, so only the first subject's hours
        // are shown.
        if (JestNauczyciel(m, t) && !nauczyciele.Zawiera(static_cast<short>(t))) {
            nauczyciele.Dodaj(static_cast<short>(t));
            przedmiotNauczyciela.push_back(s);
        }
    }
    for (short s : przedmioty)
        linie << Linia(m.Przedmioty[s].Nazwa, m.Prog.Godziny(m, g, s), m.Prog.Ulozone(m, g, s, false));
    const bool imie = ImiePrzedNazwiskiem(m);
    for (std::size_t i = 0; i < nauczyciele.size(); ++i) {
        const int t = nauczyciele[i];
        const int s = przedmiotNauczyciela[i];
        linie << Linia(m.Nauczyciele[t].Opis(imie), m.Prog.GodzinyNauczycielaWPrzedmiocie(m, t, s, true),
                       m.Prog.UlozoneNauczycielaWPrzedmiocie(m, t, s, true, false));
    }
    return linie;
}

TPunkt PolozenieInfoPanelu(const Celledi::TProstokat& panel, const Celledi::TProstokat& siatka, TPunkt oczko)
{
    if (!Przecinaja(panel, siatka))
        return {panel.lewo, panel.gora};
    // Example: a 200×80 panel over a cell at (500, 300) moves to (299, 219).
    return {oczko.x - panel.Szerokosc() - 1, oczko.y - panel.Wysokosc() - 1};
}

bool RetuszDoEdycji(const TModel& m, int rodzaj, int indeks, int moment, std::string& tekst, TColor& kolor)
{
    const TNewRetusz* mapa = nullptr;
    if (rodzaj == kNauczyciel && JestNauczyciel(m, indeks))
        mapa = &m.Nauczyciele[indeks].Retusz;
    else if (rodzaj == kGrupa && JestGrupa(m, indeks))
        mapa = &m.Oddzialy[indeks].Retusz;
    else if (rodzaj == kSala && JestSala(m, indeks))
        mapa = &m.Sale[indeks].Retusz;
    // An unknown kind or index leaves mapa null. A negative moment is refused before the unsigned
    // cast would turn it into a huge slot.
    if (mapa == nullptr || moment < 0)
        return false;
    return mapa->Daj(static_cast<unsigned int>(moment), tekst, kolor);
}

}  // namespace Publikacja
