#pragma once
// The small markers drawn over grid cells (a banned slot, a blocked cell, a
// retouched entry, ...), kept as a list of plain shapes with their colours so
// that the grid's painter draws them and tests can measure them.

#include "model/tekstoczka.h"

#include <vector>

// One shape in pixels. Rectangles and ellipses are given by their bounding
// box, both corners inclusive; a line joins its two points; a polygon is
// closed. Every shape names its own colours, so nothing of one marker's pen
// carries over to whatever the owner draws next.
struct TKsztalt {
    enum class Rodzaj { Elipsa, Prostokat, Linia, Wielokat };
    struct Punkt {
        int x = 0;
        int y = 0;
        bool operator==(const Punkt&) const = default;
    };

    Rodzaj rodzaj = Rodzaj::Linia;
    std::vector<Punkt> punkty;
    TColor pioro = 0;   // outline
    TColor pedzel = 0;  // fill
    bool wypelniony = false;
};

// Standard colours of the markers (0x00BBGGRR).
inline constexpr TColor kKolorCzerwony = 0x0000FF;
inline constexpr TColor kKolorZielony = 0x008000;
inline constexpr TColor kKolorNiebieski = 0xFF0000;
inline constexpr TColor kKolorSzary = 0x808080;
inline constexpr TColor kKolorBialy = 0xFFFFFF;

// A marker painter bound to one cell.
class TZnacznik {
public:
    TZnacznik(int left, int top, int width, int height) : Left(left), Top(top), Width(width), Height(height) {}

    // Anchors: code 0 is r + 1 pixels inside the left (top) edge, code 2
    // r + 1 inside the right (bottom) edge, any other code the middle.
    int PozycjaX(int kod, int r) const;
    int PozycjaY(int kod, int r) const;

    void Kolo(int kodX, int kodY, int r, TColor wypelnienie, TColor obwod);
    void KoloOdsuniete(int dx, int dy, int r, TColor wypelnienie, TColor obwod);
    // Red circle with a white horizontal bar: a banned slot.
    void KoloCzerwone(int kodX, int kodY, int r);
    // Green circle with a white vertical bar.
    void KoloZielone(int kodX, int kodY, int r);
    // Blue square with a white frame and a white X: a retouched entry.
    void KwadratNiebieski(int kodX, int kodY, int r);
    // Grey diagonals of the whole cell: a blocked cell.
    void KrzyzSzary();
    // Filled triangle of half-width 7 pointing up or down.
    void Trojkat(int kodX, int kodY, bool wGore, TColor kolor);

    const std::vector<TKsztalt>& Ksztalty() const { return Ksztalty_; }

    int Left, Top, Width, Height;

private:
    void DodajKolo(int x, int y, int r, TColor wypelnienie, TColor obwod);
    std::vector<TKsztalt> Ksztalty_;
};
