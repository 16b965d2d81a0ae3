#pragma once
// The teams editor's sheet without its window: the teams of one subject laid
// out as 30 rows (teams) by 40 group slots, with a name and a size per row.
// Loading fills the sheet from the subject; storing writes back every row
// that holds at least two groups, in row order, its groups in slot order, so
// empty and one-group rows vanish and gaps between slots close.
//
// A subject whose teams do not fit the sheet (more than 30 teams or a team
// of more than 40 groups; a CSV import allows both) is never loaded: the
// editor refuses to open it, and Przepisz normalises it in place instead,
// so nothing of it is ever lost.

#include "controls/core/listawyboru.h"
#include "model/minedi.h"
#include "model/model.h"
#include "model/tekstoczka.h"

#include <QString>

#include <array>
#include <string>
#include <vector>

inline constexpr int kZespolowArkusza = Pojemnosc::kZespolowEdytora;  // rows
inline constexpr int kGrupArkusza = Pojemnosc::kGrupZespoluEdytora;   // slot columns
// Columns before the slots: the name and the size.
inline constexpr int kKolumnNazwy = 0;
inline constexpr int kKolumnLiczebnosci = 1;
inline constexpr int kPierwszaKolumnaGrup = 2;
inline constexpr int kKolumnArkusza = kPierwszaKolumnaGrup + kGrupArkusza;
// Longest team name typed.
inline constexpr int kMaksNazwyZespolu = 50;

// Whether the teams of subject s fit the sheet.
bool ZespolyMieszczaSie(const TModel& m, int s);

class TArkuszZespolow {
public:
    explicit TArkuszZespolow(TModel& m) : m_(m) { Wyczysc(); }

    // The subject being edited.
    int Przedmiot() const { return przedmiot_; }
    void UstawPrzedmiot(int s) { przedmiot_ = static_cast<short>(s); }

    // Loads the sheet from the subject (which must fit; see above).
    void WczytajZespoly();
    // Stores the sheet into the subject.
    void ZapiszZespoly();
    // Loads and stores subject s at once; a subject that does not fit is
    // normalised in the model the same way, without the sheet.
    void Przepisz(int s);

    // Group g when it is in no slot of the sheet, else -1.
    int WolnaGrupa(int g) const;
    // The groups a slot may take: every group in no slot of the sheet.
    std::vector<TPozycjaMenu> KandydaciGrupy() const;

    int Grupa(int slot, int zespol) const { return grupy_[Idx(slot, zespol)]; }
    void UstawGrupe(int slot, int zespol, int g);
    const std::string& Nazwa(int zespol) const { return nazwy_[static_cast<std::size_t>(zespol)]; }
    void UstawNazwe(int zespol, const std::string& nazwa) { nazwy_[static_cast<std::size_t>(zespol)] = nazwa; }
    std::int32_t Liczebnosc(int zespol) const { return liczebnosci_[static_cast<std::size_t>(zespol)]; }

    // ---- what the grid shows ----
    // "Zespół t+1"; `czerwony` when the stored team t disagrees on weekly hours.
    QString NaglowekWiersza(int t, bool& czerwony) const;
    static QString NaglowekKolumny(int k);
    void Oczko(int k, int t, TTekstOczka& a) const;
    std::string Kopiuj(int k, int t) const;
    // Paste: column 0 takes the name; true when written.
    bool Wklej(int k, int t, const std::string& tekst);
    // A key typed into the name of the cursor row t: the edited name goes
    // to every listed row. True when anything changed.
    bool EdytujNazwe(int t, TKlawisz& klawisz, const std::vector<int>& wiersze);

private:
    static std::size_t Idx(int slot, int zespol)
    {
        return static_cast<std::size_t>(slot) * kZespolowArkusza + static_cast<std::size_t>(zespol);
    }
    void Wyczysc();

    TModel& m_;
    short przedmiot_ = kBrakIndeksu;
    // by slot column, then team row; kBrakIndeksu = empty
    std::array<short, static_cast<std::size_t>(kGrupArkusza) * kZespolowArkusza> grupy_{};
    std::array<std::string, kZespolowArkusza> nazwy_;
    std::array<std::int32_t, kZespolowArkusza> liczebnosci_{};
};
