#pragma once
// What one grid cell shows: a rectangle divided evenly into sub-cells, each
// with a text, a colour and two alignments, with an optional frame and
// separator lines. A plain value filled by owners and the data model and read
// back by the grid and the exporters.

#include <QString>

#include <cstdint>
#include <vector>

using TColor = std::uint32_t;  // 0x00BBGGRR; a set high byte names a system colour

struct TPodoczko {
    QString Tekst;            // CR LF separates lines
    TColor Kolor = 0xFFFFFF;  // background in colour mode 1, text in mode 2
    int Just = 0;             // 0 left, 1 centre, 2 right
    int JustVert = 0;         // 0 top, 1 centre, 2 bottom
};

class TTekstOczka {
public:
    TTekstOczka();
    TTekstOczka(TColor kolor, int just, int justvert);

    // Sets the division; see the cell content rules in tekstoczka.cpp.
    void UstawPodzial(int ilx, int ily);
    QString DajTekst(int k) const;
    void UstawTekst(int k, const QString& tekst);
    void UstawKolor(TColor kolor);
    // Unchecked: the caller keeps (i, j) inside the division.
    TPodoczko& Podoczko(int i, int j) { return Podoczka[static_cast<std::size_t>(i + j * Ilx)]; }
    const TPodoczko& Podoczko(int i, int j) const { return Podoczka[static_cast<std::size_t>(i + j * Ilx)]; }
    int IlePodoczek() const { return static_cast<int>(Podoczka.size()); }

    int Ilx = 1;
    int Ily = 1;
    std::vector<TPodoczko> Podoczka;
    TColor KolorRamki = 0xC0C0C0;
    std::uint8_t GruboscRamki = 0;
    std::uint8_t Ramka = 0;  // sides drawn: 1 top, 2 right, 4 bottom, 8 left
    TColor KolorLinii = 0xC0C0C0;
    std::uint8_t GruboscLinii = 1;
};
