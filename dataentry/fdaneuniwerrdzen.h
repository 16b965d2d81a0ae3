#pragma once
// The four record tables of the institution (teachers, student groups,
// subjects, rooms) without their windows: what every column shows, what a
// key, a click, the text box or a paste does to it, the search, adding and
// deleting. The windows forward their grid's events here and repaint what
// the answer names; they mark the plan modified when it says so.
//
// A table works on the model it was given for its whole life; row y is
// record y in container order. Rows at or beyond the count (the grid of an
// empty table keeps one row, a stale grid may ask for more) show "....."
// and take no action. A refused model operation has shown its numbered
// message already; the table swallows it and changes nothing more.

#include "controls/core/listawyboru.h"
#include "model/minedi.h"
#include "model/model.h"
#include "model/tekstoczka.h"

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

enum class TRodzajTabeli { Nauczyciele, Oddzialy, Przedmioty, Sale };

// What a window opens for the cursor's record after a cell action.
enum class TOknoAkcji { Brak, Dyspozycja, Zespoly };

struct TSkutekAkcji {
    bool Zmiana = false;       // the plan changed
    bool CalaKolumna = false;  // several rows changed: repaint the column
    TOknoAkcji Otworz = TOknoAkcji::Brak;
};

// The pick list: a list of `rodzaj` with these candidates, opened narrowed
// to `znak` (0 = none); the id chosen or -1.
using TWyborListy = std::function<int(int rodzaj, const std::vector<TPozycjaMenu>& pozycje, char16_t znak)>;

// Colours of the text box: a column typed as text, and any other.
inline constexpr TColor kKolorPolaTekstowego = 0x00A0F0F0;
inline constexpr TColor kKolorPolaInnego = 0x00B6B9CD;
// Longest text typed into a name (the subjects' names are longer).
inline constexpr int kMaksNazwy = 50;
inline constexpr int kMaksNazwyPrzedmiotu = 200;
// Sizes and capacities as typed, pasted or written through the text box.
inline constexpr int kMaksLiczebnosci = 1000;
// Largest gap limit of a teacher.
inline constexpr int kMaksLimituOkienek = 200;

// A size or capacity from a text box: an optional sign and digits filling
// the trimmed text, else 0; kept within 0..1000, never cut to 16 bits.
std::int32_t LiczebnoscZTekstu(std::string_view tekst);
// A size or capacity pasted: the leading whole number as the C run time
// reads one (none gives 0), kept within 0..1000.
std::int32_t LiczebnoscZeSchowka(std::string_view tekst);

class TTabelaDanych {
public:
    explicit TTabelaDanych(TModel& m) : m_(m) {}
    virtual ~TTabelaDanych() = default;
    TTabelaDanych(const TTabelaDanych&) = delete;
    TTabelaDanych& operator=(const TTabelaDanych&) = delete;

    // ---- the table's parameters ----
    virtual int Ile() const = 0;
    virtual int Kolumn() const = 0;
    // The capacity the add dialog stops at.
    virtual int LimitDodawania() const = 0;
    // The message shown when an empty table gets a cell action.
    virtual int KodPustejTabeli() const = 0;
    // The kind given to the main window's closing of dependent windows.
    virtual int RodzajZaleznych() const = 0;
    // The text box's length.
    virtual int MaksTekstu() const { return kMaksNazwy; }
    virtual QString Naglowek(int x) const = 0;

    // ---- cells ----
    // The cell as the grid shows it (row y beyond the records: ".....").
    void Oczko(int x, int y, TTekstOczka& a) const;
    // The text of the cell's first sub-cell.
    QString TekstKomorki(int x, int y) const;
    // Copy: the cell's text in Windows-1250; nothing beyond the records.
    std::string Kopiuj(int x, int y) const;
    // Paste into record y; true when the plan is to be marked modified.
    bool Wklej(int x, int y, const std::string& tekst);

    // ---- the text box ----
    // Whether column x is typed as text (the box's colour says so).
    virtual bool KolumnaTekstowa(int x) const { return x == 0; }
    // Whether the box may be edited in column x.
    virtual bool MemoEdytowalne(int x) const { return x <= 1; }
    // Writes the box's text into column x of every listed row below the
    // count; the rows written (none when the column holds no text field).
    std::vector<int> ZapiszTekst(int x, const std::vector<int>& wiersze, const std::string& tekst);

    // ---- commands ----
    // The name the search looks in (the surname for teachers).
    virtual const std::string& Nazwa(int y) const = 0;
    // The next row after `kursor` whose name holds `wzor` (case-sensitive),
    // going round, the cursor's own row last; -1 when none or `wzor` is empty.
    int Szukaj(const std::string& wzor, int kursor) const;
    virtual TColor Kolor(int y) const = 0;
    virtual void UstawKolor(int y, TColor c) = 0;
    // Inserts k default records at y, y + 1, ...; stops at the first refusal.
    // Returns how many were inserted.
    int Dodaj(int y, int k);
    // Deletes record y; false when the model refused.
    bool Usun(int y);

    // A typed character, Delete ('~'), or a click (klawisz 0, przycisk 1 or 2)
    // on cell (x, y). `wiersze` are the selected rows, `siatka` identifies
    // the grid for the number editor. On an empty table every action is
    // consumed and shows the table's message.
    TSkutekAkcji Akcja(int x, int y, TKlawisz& klawisz, int przycisk, const std::vector<int>& wiersze, TMiniEdi& edytor,
                       const void* siatka, const TWyborListy& wybierz);

    TModel& Model() { return m_; }

protected:
    // Text of the first sub-cell of a cell of an existing record.
    virtual QString Tekst(int x, int y) const = 0;
    // Whether the cell takes the record's colour.
    virtual bool KolorowanaKolumna(int x) const { return true; }
    // The text field of column x, or null when the column has none.
    virtual std::string* PoleTekstu(int x, int y) = 0;
    // Columns holding a size or capacity (a number read from text).
    virtual std::int32_t* PoleLiczby(int x, int y) { return nullptr; }
    virtual void DodajRekord(int p) = 0;
    virtual void UsunRekord(int d) = 0;
    // The table's own action on an existing record.
    virtual TSkutekAkcji AkcjaKolumny(int x, int y, TKlawisz& klawisz, int przycisk, const std::vector<int>& wiersze,
                                      TMiniEdi& edytor, const void* siatka, const TWyborListy& wybierz) = 0;

    // Shared editors.
    TSkutekAkcji EdytujTekst(std::string& pole, TKlawisz& klawisz, int maks);
    // A size or capacity over the selected rows: step 1, 0..1000.
    TSkutekAkcji EdytujLiczebnosc(int x, int y, TKlawisz& klawisz, int przycisk, const std::vector<int>& wiersze,
                                  TMiniEdi& edytor, const void* siatka);

    TModel& m_;
};

std::unique_ptr<TTabelaDanych> NowaTabela(TRodzajTabeli rodzaj, TModel& m);

// The number editor's action of a click: the left button adds the step,
// the right one subtracts it, a key (0) types.
int AkcjaLiczby(int przycisk);
// Whether a key clears a value ('~' for Delete, or '.').
inline bool KlawiszKasujacy(TKlawisz k) { return k == '~' || k == '.'; }
