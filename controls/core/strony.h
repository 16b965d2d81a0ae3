#pragma once
// Printed pages of a grid: the grid is cut into column strips and row strips
// for a printer, its margins and a zoom; page n runs down a column strip
// first. Pure arithmetic over the grid's sizes; the Qt side draws a page.

#include <QString>

#include <vector>

// What pagination needs to know of the printer and of the screen.
struct TParametryDruku {
    int px = 600, py = 600;  // printer resolution, pixels per inch
    int W = 4800, H = 6800;  // printable width and height, printer pixels
    int sx = 96, sy = 96;    // screen resolution of the grid, pixels per inch
};

// The print state a grid keeps from one IniStrony to the next.
struct TStanDruku {
    float zoom = 1.0f;
    bool leweNaglowki = false;
    bool gorneNaglowki = false;
    int trybKoloru = 1;
    int L = 0, R = 0, T = 0, B = 0;  // margins, printer pixels
    int D = 0;                       // title band of 10 mm
    double kx = 1.0, ky = 1.0;       // printer pixels per grid pixel
    double podgladX = 1.0, podgladY = 1.0, podgladF = 1.0;
    int pierwszaGora = 0;    // top of the grid on the first row strip
    bool niePasuje = false;  // the table cannot start on the current sheet
    // Page starts (grid columns / rows) followed by the end (exclusive).
    std::vector<int> kolumny{1, 2};
    std::vector<int> wiersze{1, 2};

    int StronKolumn() const { return static_cast<int>(kolumny.size()) - 1; }
    int StronWierszy() const { return static_cast<int>(wiersze.size()) - 1; }
    int Stron() const { return StronKolumn() * StronWierszy(); }
};

struct TOpisStrony {
    int p = 0, q = 0;                // column strip, row strip
    int kolumna1 = 0, kolumna2 = 0;  // first and last grid column (inclusive)
    int wiersz1 = 0, wiersz2 = 0;    // first and last grid row (inclusive)
    int x0 = 0, y0 = 0;              // origin, printer pixels
    bool staleKolumny = false;       // the fixed columns are printed on this page
    bool staleWiersze = false;       // the fixed rows are printed on this page
};

// Where everything of one page goes, in the pixels of the canvas drawn on
// (printer pixels, or preview pixels scaled by the preview factors).
struct TUkladStrony {
    TOpisStrony opis;
    QString tytul;
    double fx = 1.0, fy = 1.0, ff = 1.0;
    int tytulX = 0;
    // Grid columns and rows in drawing order; xKrawedzie[i] .. xKrawedzie[i+1]
    // spans kolumny[i], likewise for rows.
    std::vector<int> kolumny, wiersze;
    std::vector<int> xKrawedzie, yKrawedzie;
    int yOrigin = 0;  // trunc(y origin x fy)
    int dol = 0;      // lowest drawn edge
};
