#pragma once
// What the grid's window shows: for every cell painted on the screen the
// content it was painted with, and the look of the whole grid at the last
// full paint. A refresh of the whole grid then repaints only the cells whose
// content differs from what the screen shows; the rest of the screen is
// already what a full paint would give.
//
// A cell's drawing may reach past its rectangle (a thick frame line is drawn
// across the edge): Zasieg() says how far, and whoever repaints a cell
// repaints that much around it, with every neighbour that draws there.

#include "controls/core/celledimodel.h"
#include "model/znacznik.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Celledi {

// One cell as it is drawn: where, in which state, and what the owner gave.
struct TObrazOczka {
    TProstokat rect;
    TGridDrawState stan = 0;
    int tryb = 1;  // colour mode
    TRodzajCzcionki czcionka = TRodzajCzcionki::Font;
    TTekstOczka a;
    std::vector<TKsztalt> znaczniki;

    // Pixels the cell's drawing may reach beyond its rectangle: its frame and
    // separator lines, its markers, both.
    int ZasiegTresci() const;
    int ZasiegZnacznikow() const;
    int Zasieg() const;
};
bool operator==(const TObrazOczka& a, const TObrazOczka& b);

// What every cell's drawing depends on besides its own content.
struct TWygladSiatki {
    TColor kolory[7] = {};
    int ekstraZmiana = 0;
    bool ekstraHorGrad = false;
    TCzcionka fonty[3];
    TGridOptions opcje = 0;
    int linia = 0;
    int stalychKolumn = 0, stalychWierszy = 0;
    int kolumn = 0, wierszy = 0;
    int lewa = 0, gorny = 0;
    int szer = 0, wys = 0;  // the view
    bool rog = false;       // the corner is clickable (its squares are drawn)
    bool operator==(const TWygladSiatki&) const = default;
};
TWygladSiatki WygladSiatki(const TCellEdiModel& g);

class TPamiecWidoku {
public:
    // Nothing is known of the screen: the next refresh paints everything.
    void Zapomnij();
    // A full paint with this look begins: what the screen showed before is gone.
    void Zacznij(const TWygladSiatki& w);
    // Whether the screen was last fully painted with this look.
    bool Zgodna(const TWygladSiatki& w) const { return znana_ && wyglad_ == w; }

    // Grid cell (col, row) now shows `o` on the screen.
    void Zapisz(int col, int row, TObrazOczka o);
    // Grid cell (col, row) was painted only in part: what it shows is unknown.
    void Usun(int col, int row);
    // What the screen shows at (col, row); null when not known.
    const TObrazOczka* Obraz(int col, int row) const;
    std::size_t Ile() const { return komorki_.size(); }

    // The cells the screen shows content of, with what it shows.
    template <class F>
    void KazdaKomorka(F f) const
    {
        for (const auto& [klucz, o] : komorki_)
            f(static_cast<int>(klucz >> 32), static_cast<int>(klucz & 0xFFFFFFFFu), o);
    }

private:
    static std::uint64_t Klucz(int col, int row)
    {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(col)) << 32) | static_cast<std::uint32_t>(row);
    }
    bool znana_ = false;
    TWygladSiatki wyglad_;
    std::unordered_map<std::uint64_t, TObrazOczka> komorki_;
};

}  // namespace Celledi
