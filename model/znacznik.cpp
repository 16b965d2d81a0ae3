/*
 * Turns anchor codes and radii into pixel shapes inside a cell rectangle given by Left, Top, Width
 * and Height, and appends them to Ksztalty_ in drawing order. Each marker method first resolves
 * its centre through PozycjaX and PozycjaY, then adds one or more shapes, so later shapes are
 * drawn over earlier ones.
 */
#include "model/znacznik.h"

namespace {

// With Left 10, Width 30 and r 5: code 0 gives 16, code 2 gives 34, and any other code gives 25.
int Pozycja(int kod, int r, int poczatek, int rozmiar)
{
    if (kod == 0)
        return poczatek + r + 1;
    if (kod == 2)
        return poczatek + rozmiar - r - 1;
    return poczatek + rozmiar / 2;  // integer division rounds toward zero
}

TKsztalt Prostokat(int x1, int y1, int x2, int y2, TColor pioro, TColor pedzel)
{
    return {TKsztalt::Rodzaj::Prostokat, {{x1, y1}, {x2, y2}}, pioro, pedzel, true};
}

TKsztalt Linia(int x1, int y1, int x2, int y2, TColor pioro)
{
    // The brush repeats the pen colour. The shape stays unfilled.
    return {TKsztalt::Rodzaj::Linia, {{x1, y1}, {x2, y2}}, pioro, pioro, false};
}

}  // namespace

int TZnacznik::PozycjaX(int kod, int r) const { return Pozycja(kod, r, Left, Width); }

int TZnacznik::PozycjaY(int kod, int r) const { return Pozycja(kod, r, Top, Height); }

void TZnacznik::DodajKolo(int x, int y, int r, TColor wypelnienie, TColor obwod)
{
    // The bounding box is 2r + 1 pixels wide and centred on (x, y). The outline uses obwod and the
    // fill uses wypelnienie.
    Ksztalty_.push_back({TKsztalt::Rodzaj::Elipsa, {{x - r, y - r}, {x + r, y + r}}, obwod, wypelnienie, true});
}

void TZnacznik::Kolo(int kodX, int kodY, int r, TColor wypelnienie, TColor obwod)
{
    DodajKolo(PozycjaX(kodX, r), PozycjaY(kodY, r), r, wypelnienie, obwod);
}

void TZnacznik::KoloOdsuniete(int dx, int dy, int r, TColor wypelnienie, TColor obwod)
{
    DodajKolo(Left + dx, Top + dy, r, wypelnienie, obwod);
}

void TZnacznik::KoloCzerwone(int kodX, int kodY, int r)
{
    const int x = PozycjaX(kodX, r);
    const int y = PozycjaY(kodY, r);
    DodajKolo(x, y, r, kKolorCzerwony, kKolorCzerwony);
    // The bar is 7 pixels high and inset one pixel from each side of the circle, so it is drawn
    // over the red fill.
    Ksztalty_.push_back(Prostokat(x - r + 1, y - 3, x + r - 1, y + 3, kKolorBialy, kKolorBialy));
}

void TZnacznik::KoloZielone(int kodX, int kodY, int r)
{
    const int x = PozycjaX(kodX, r);
    const int y = PozycjaY(kodY, r);
    DodajKolo(x, y, r, kKolorZielony, kKolorZielony);
    Ksztalty_.push_back(Prostokat(x - 3, y - r + 1, x + 3, y + r - 1, kKolorBialy, kKolorBialy));
}

void TZnacznik::KwadratNiebieski(int kodX, int kodY, int r)
{
    const int x = PozycjaX(kodX, r);
    const int y = PozycjaY(kodY, r);
    // The white pen draws the frame, and the two diagonals follow over the blue fill.
    Ksztalty_.push_back(Prostokat(x - r, y - r, x + r, y + r, kKolorBialy, kKolorNiebieski));
    Ksztalty_.push_back(Linia(x - r, y - r, x + r, y + r, kKolorBialy));
    Ksztalty_.push_back(Linia(x - r, y + r, x + r, y - r, kKolorBialy));
}

void TZnacznik::KrzyzSzary()
{
    // The minus 1 is needed because corners are inclusive. Without it, the diagonals would end one
    // pixel outside the cell.
    const int prawa = Left + Width - 1;
    const int dol = Top + Height - 1;
    Ksztalty_.push_back(Linia(Left, Top, prawa, dol, kKolorSzary));
    Ksztalty_.push_back(Linia(Left, dol, prawa, Top, kKolorSzary));
}

void TZnacznik::Trojkat(int kodX, int kodY, bool wGore, TColor kolor)
{
    constexpr int kPol = 7;
    const int x = PozycjaX(kodX, kPol);
    const int y = PozycjaY(kodY, kPol);
    // The triangle is 15 pixels wide and 8 tall (y - 4 to y + 3). Passing kPol as r to the anchor
    // keeps it 8 pixels inside the chosen edge.
    const int podstawa = wGore ? y + 3 : y - 4;
    const int wierzcholek = wGore ? y - 4 : y + 3;
    Ksztalty_.push_back({TKsztalt::Rodzaj::Wielokat,
                         {{x - kPol, podstawa}, {x + kPol, podstawa}, {x, wierzcholek}},
                         kolor,
                         kolor,
                         true});
}
