#pragma once
// Where a window with no place of its own (a plan that stores no bounds for
// it) opens: on a free part of the screen, nearest the window it opens
// beside, else cascaded from the last window placed so: no two windows
// start at one point, its title bar lies under no window above it, and it
// covers the title bar of no window below it. Only rectangles here; the
// windows themselves are gui/polozenie.h's.

#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

// A window on the screen as the placement sees it.
struct TOknoNaEkranie {
    QRect Ramka;              // the frame, title bar and borders included
    int Tytul = 0;            // the height of its title bar
    bool NaWierzchu = false;  // it stays on top of the others
};

// What is to be placed: its frame's size, its title bar, whether it stays
// on top.
struct TNoweOkno {
    QSize Rozmiar;
    int Tytul = 0;
    bool NaWierzchu = false;
};

// The frame for `nowe` inside the free area `obszar`, among the windows
// `inne` on screen; `obok` is the window to open beside, `ostatnie` the
// frame of the last window placed so (the cascade starts there, else at
// `obok`). A window larger than the area is cut to it.
QRect MiejsceNowego(const TNoweOkno& nowe, const QRect& obszar, const std::vector<TOknoNaEkranie>& inne,
                    const QRect& obok, const std::optional<QRect>& ostatnie);
