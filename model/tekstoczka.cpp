/*
 * Keeps a cell's sub-cells in one vector in row-major order, where index i + j * Ilx addresses
 * column i of row j, sized Ilx * Ily by UstawPodzial. Text access by flat index ignores indexes
 * outside that vector.
 */
#include "model/tekstoczka.h"

TTekstOczka::TTekstOczka() : Podoczka(1) {}

// The frame width is 1 here but stays 0 in the default constructor.
TTekstOczka::TTekstOczka(TColor kolor, int just, int justvert) : Podoczka(1), GruboscRamki(1)
{
    Podoczka[0].Kolor = kolor;
    Podoczka[0].Just = just;
    Podoczka[0].JustVert = justvert;
}

void TTekstOczka::UstawPodzial(int ilx, int ily)
{
    // New sub-cells take the look the first sub-cell had before the change.
    TPodoczko wzor;
    if (!Podoczka.empty()) {
        wzor.Kolor = Podoczka[0].Kolor;
        wzor.Just = Podoczka[0].Just;
        wzor.JustVert = Podoczka[0].JustVert;
    }
    // When only the row count changes, existing sub-cells are kept. Row-major resize then adds or
    // drops whole rows at the end; for example, going from 2x3 to 2x2 drops indexes 4 and 5.
    if (ilx != Ilx) {
        // Another column count reflows every sub-cell: start from scratch.
        Podoczka.clear();
        Ilx = ilx < 1 ? 1 : ilx;
    }
    Ily = ily < 1 ? 1 : ily;
    Podoczka.resize(static_cast<std::size_t>(Ilx) * static_cast<std::size_t>(Ily), wzor);
}

QString TTekstOczka::DajTekst(int k) const
{
    if (k < 0 || static_cast<std::size_t>(k) >= Podoczka.size())
        return {};
    return Podoczka[static_cast<std::size_t>(k)].Tekst;
}

void TTekstOczka::UstawTekst(int k, const QString& tekst)
{
    if (k < 0 || static_cast<std::size_t>(k) >= Podoczka.size())
        return;
    Podoczka[static_cast<std::size_t>(k)].Tekst = tekst;
}

void TTekstOczka::UstawKolor(TColor kolor)
{
    for (auto& p : Podoczka)
        p.Kolor = kolor;
}
