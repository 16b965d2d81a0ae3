#pragma once
// A plan grid as calendar files: one iCalendar file per column (one per
// teacher of the teachers' sheet, one per student group of the plan
// editor) and an HTML page linking to all of them, for calendar programs
// such as "Google Kalendarz".
//
// The grid is read through its owner's cell handler exactly as it paints:
// data column c >= 1 is entity c - 1, row 0 holds the names and row r >= 1
// the shown slot r - 1. Every non-empty cell is an event with the texts the
// grid shows; its times come from the slot's period label ("8.15-9.00"), its
// date from the plan's calendar or, for a repeating plan, from the first-day
// date plus the day's index, and a repeating plan's events recur weekly up
// to the last-day date.
//
// The labels of every row that holds an event are read before any file is
// written, so a label that reads as no time stops the export with nothing
// changed. The calendar files come first and the index page last, each
// written whole in one batch (zapisplikow.h): a failure changes no file, and
// the index never links to a file that was not written.

#include "publish/zapisplik.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TModel;
struct TStanICalendar;

namespace Celledi {
class TCellEdiModel;
}

namespace Publikacja {

inline constexpr int kMinutDoKonca = 45;  // a period without an end lasts this long

// Every number of the dialog's block inside its control's range.
void Ogranicz(TStanICalendar& st);
// A date picker's stored date; a block that never held one (day 0, the
// epoch) gives today.
QDate DataWyboru(double zapisana, const QDate& dzis);

// What the callers put into the title and the prefix: the teachers' sheet
// and the plan editor.
inline constexpr const char* kTytulNauczycieli = "Kalendarze nauczycieli";
inline constexpr const char* kTytulOddzialow = "Kalendarze oddziałów";  // UTF-8
inline constexpr const char* kPrzedrostekNauczycieli = "n";
inline constexpr const char* kPrzedrostekOddzialow = "o";

// The time of day in a label part ("8.15", "08:15", "8,15", "8:15:00"): the
// last of ':', '.' or ',' separates hours from minutes; seconds may follow.
// "HHMM00", with 45 minutes added when asked (never past 23:59); nothing
// when the text reads as no time of day.
std::optional<std::string> GodzinaIcs(std::string_view tekst, bool plus45);

// Lines of a cell text (Windows-1250) separated by CR, LF dropped: line n,
// or with n = -1 all of them joined by "/".
std::string LinieTekstu(std::string_view tekst, int n);

// One event's times: "20250901T081500".
struct TCzasZajec {
    std::string Start;
    std::string Koniec;
};

class TEksportIcal {
public:
    // The dialog's settings (title and prefix as the caller set them).
    TEksportIcal(const TModel& m, const Celledi::TCellEdiModel& g, const TStanICalendar& st);

    // Calendar files: grid columns 1 .. Ilx - 1.
    int Kolumn() const;
    // The name in row 0 of column c: the first line of its first sub-cell
    // (Windows-1250).
    std::string NazwaKolumny(int c) const;
    // The summary of cell (c, r) (Windows-1250); empty: no event.
    std::string Podsumowanie(int c, int r) const;
    // The times of grid row r; false with the failure text (naming the day
    // and the label) when the date or a time cannot be read.
    bool CzasZajec(int r, TCzasZajec& czas, QString& blad) const;

    // The file of column c inside `katalog`, and its link on the index.
    QString NazwaPliku(int c) const;
    // Why the file prefix cannot be used; empty when it can.
    QString PowodOdmowyPrzedrostka() const;

    // The calendar of column c (UTF-8). A row whose times cannot be read
    // gives no event: Sprawdz first to stop on it instead.
    std::string Ics(int c, const QDateTime& teraz) const;
    // The index page in the chosen encoding.
    std::string Indeks() const;

    // Reads the times of every row holding an event; the failure text of
    // the first bad one (columns left to right, rows top to bottom).
    bool Sprawdz(QString& blad);

    // The whole export into the folder of `plikIndeksu`: refused with
    // nothing written, or every calendar file and then the index; a file
    // that fails stops it, and the index is then not written. `Komunikat`
    // is the text to show before message 34 (empty on success).
    TWynikZapisu Eksportuj(const QString& plikIndeksu, const QDateTime& teraz);

private:
    std::string Cel(int c) const;  // the index's href of column c
    void Zdarzenie(std::string& t, int c, int r, const TCzasZajec& czas, const std::string& podsumowanie,
                   const QDateTime& teraz) const;

    const TModel& m_;
    const Celledi::TCellEdiModel& g_;
    const TStanICalendar& st_;
    std::string regula_;                            // the repeat rule of a repeating plan, or empty
    std::vector<std::optional<TCzasZajec>> czasy_;  // per grid row, once read
};

}  // namespace Publikacja
