#pragma once
// "Zaawansowanie pracy" without its window: the totals of the whole plan and,
// for every teacher (left list) and every student group (right list), the
// hours of the curriculum, the hours entered, entered in the editing period
// and still to enter, filtered by "Co widać?".

#include "publish/wspolne.h"

#include <QString>

#include <array>
#include <string>
#include <vector>

namespace Publikacja {

// One row: a teacher or group with its four numbers.
struct TOpis {
    int Osoba = 0;
    int Godziny = 0;
    int Wpisano = 0;
    int WOkresie = 0;
    bool operator==(const TOpis&) const = default;
};

struct TSumyPlanu {
    int Razem = 0;     // curriculum hours of every group
    int Wpisano = 0;   // entries of every group, whole week
    int WOkresie = 0;  // the same in the shown slots
    int DoWpisania = 0;
};

class TZaawansowanie {
public:
    // "Co widać?": "Wszyscy", "Z brakami", "Zrealizowani".
    enum TFiltr : int { kWszyscy = 0, kZBrakami = 1, kZrealizowani = 2 };

    explicit TZaawansowanie(TModel& m);
    // Its grids' sources point back at it.
    TZaawansowanie(const TZaawansowanie&) = delete;
    TZaawansowanie& operator=(const TZaawansowanie&) = delete;

    int Filtr = kWszyscy;
    bool Zespolowo = true;  // "Redukuj godziny nauczyciela w zespołach"

    // The form's grids: five columns of 60, row header 20, header row 28,
    // Arial, no row sizing.
    void UstawDomyslne(Celledi::TCellEdiModel& g) const;
    // `lewa`: the teachers' grid, else the groups'.
    void Podlacz(Celledi::TCellEdiModel& g, bool lewa);

    // Builds both lists for the current filter and switch; each grid gets a
    // row per person (at least one).
    void Buduj();
    void UstawWiersze(Celledi::TCellEdiModel& g, bool lewa) const;

    TSumyPlanu Sumy() const;
    // "Razem: 12", "Wpisano: 10", "W okresie edycyjnym: 10", "Do wpisania: 2"
    std::array<QString, 4> Etykiety() const;

    const std::vector<TOpis>& Wiersze(bool lewa) const { return lewa ? nauczyciele_ : grupy_; }
    // The teacher or group of a row, -1 outside the list.
    int Osoba(bool lewa, int y) const;

    void Naglowek(bool lewa, int x, TTekstOczka& a) const;
    void Oczko(bool lewa, int x, int y, TTekstOczka& a) const;
    // The cell's first line in the 8-bit code page.
    std::string Schowek(bool lewa, int x, int y) const;

private:
    // The source of one of the two grids.
    class TStrona : public Celledi::IZrodloSiatki {
    public:
        TStrona(const TZaawansowanie& z, bool lewa) : z_(z), lewa_(lewa) {}
        void OnTopInfo(Celledi::TCellEdiModel*, int x, TTekstOczka& a) override { z_.Naglowek(lewa_, x, a); }
        void OnOczko(Celledi::TCellEdiModel*, int x, int y, TTekstOczka& a) override { z_.Oczko(lewa_, x, y, a); }
        void OnOczkoToClipboard(Celledi::TCellEdiModel*, int x, int y, std::string& t,
                                Celledi::TPamiecSchowka*) override
        {
            t = z_.Schowek(lewa_, x, y);
        }

    private:
        const TZaawansowanie& z_;
        bool lewa_;
    };

    bool Przechodzi(const TOpis& o) const;

    TStrona lewa_{*this, true};
    TStrona prawa_{*this, false};
    TModel& m_;
    std::vector<TOpis> nauczyciele_;
    std::vector<TOpis> grupy_;
};

}  // namespace Publikacja
