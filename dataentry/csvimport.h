#pragma once
// Import of an institution from the family of eight comma-separated files:
// the week, the student groups, the teachers, the subjects with partners and
// teams, the rooms, the curriculum hours and the teachers of the activity
// assignment.
//
// Each file is Windows-1250 text without a header, quoting or escaping; row r
// of a file is record r of what it fills (0-based), cell c its column c. The
// import works on a copy of the plan: teachers, groups, subjects and rooms
// (with their tables, curriculum and teams) and the days start empty, while
// options, saved runs and calendar settings stay. The open plan takes the
// result only when every file went through; a refusal of the data model shows
// its numbered message and leaves the open plan exactly as it was.

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct TModel;
struct TParametryUruchomieniowe;

// One file read into rows of trimmed cells.
//
// The reader keeps the file's bytes and finds rows and cells in them when
// asked, so that it takes little more than the file itself, however many
// cells the file holds (a line of commas is millions of empty cells). Rows
// and the cells of a row are found fastest in increasing order, as the
// import walks them; any order gives the same cells.
class TOrCsvReader {
public:
    TOrCsvReader(QString plik, std::string separatory);

    // Reads the file; a file that cannot be opened, is no regular file (a
    // pipe, a device: refused at once) or is larger than a CSV file can
    // sensibly be gives no rows (Opened() tells the two apart).
    void Read();
    // The same over bytes already in memory: copied, or taken.
    void ReadBytes(std::string_view bajty);
    void ReadOwnBytes(std::string&& bajty);

    // False when the row or the column does not exist.
    bool GetCell(int wiersz, int kolumna, QString& tekst) const;
    // False when the cell does not exist (value untouched); a cell that is
    // not an integer gives value 0 and false.
    bool GetCellInt(int wiersz, int kolumna, int& wartosc) const;

    // Lines of the file: an empty line is a row without cells.
    int RowCount() const { return wierszy_; }
    // The cells of a row: 0 for an empty line or a row that does not exist.
    int CellCount(int wiersz) const;
    // A whole row's cells.
    QStringList Row(int wiersz) const;
    bool Opened() const { return otwarty_; }

    QString plik;
    std::string separatory;

private:
    // Puts the cursor on row w (which exists).
    void DoWiersza(int w) const;
    // The bytes of cell k of the cursor's row, untrimmed; false when the row
    // has no such cell.
    bool Komorka(int k, std::string_view& bajty) const;
    std::size_t Separator(std::size_t od, std::size_t koniec) const;
    void Indeksuj();

    std::string bajty_;
    std::array<bool, 256> czySeparator_{};
    int wierszy_ = 0;
    // Where every kSkok-th row begins.
    static constexpr int kSkok = 64;
    std::vector<std::size_t> punkty_;
    bool otwarty_ = false;

    // Where the last access left off: its row, the row's bytes without the
    // line end, its cell and where that cell begins.
    struct TKursor {
        int wiersz = -1;
        std::size_t poczatek = 0, koniec = 0, nastepny = 0;
        int komorka = 0;
        std::size_t komorkaOd = 0;
        int komorek = -1;  // counted once asked for
    };
    mutable TKursor k_;
};

// An integer as the import accepts it: an optional sign and decimal digits
// filling the whole (already trimmed) text, within 32 bits.
bool CalkowitaCsv(const QString& tekst, int& wartosc);

// The files in import order.
constexpr int kPlikowCsv = 8;
extern const std::array<const char*, kPlikowCsv> kPlikiCsv;
// The place of "zespoly.csv" among them.
constexpr int kZespolyCsv = 4;

// What an import did, file by file: the counts the import window shows
// beside the file names.
struct TWynikImportuCsv {
    // Days, groups, teachers, subjects, teams created, rooms, curriculum
    // cells set, assignment cells set.
    std::array<int, kPlikowCsv> Liczby{};
    // The file could not be read; its step ran without rows.
    std::array<bool, kPlikowCsv> BrakPliku{};
    // Of those, the files that exist but are no regular file, cannot be read
    // or are too large.
    std::array<bool, kPlikowCsv> Nieczytelny{};
    // Teams beyond what a plan file holds for one subject, not created.
    int PominieteZespoly = 0;
    // The numbered message that stopped the import, 0 when it went through.
    int Blad = 0;
    // The file whose step was refused, -1 when none; later files were not read.
    int Krok = -1;

    bool Udany() const { return Blad == 0; }
    // The count as the window's label shows it.
    QString Etykieta(int plik) const;
    // "brak pliku" beside the count of a missing file, "plik nieczytelny"
    // beside one that could not be read, and the teams left out beside the
    // count of teams.
    QString Uwaga(int plik) const;
};

// Gives the bytes of a file by its name; false when there is no such file
// (or it cannot be read).
using TZrodloCsv = std::function<bool(const char* nazwa, std::string& bajty)>;

// Imports the files of `folder` into `model`. On success the model holds the
// institution (the caller marks the plan modified); on a refusal it is
// untouched.
TWynikImportuCsv ImportujFolderCsv(const QString& folder, TModel& model);
// The same with the files taken from `zrodlo`.
TWynikImportuCsv ImportujCsv(const TZrodloCsv& zrodlo, TModel& model);

// The folder the files are read from, ending in '/': "csv" beside the
// program when there is one, else "csv" in the working folder.
QString FolderCsv(const TParametryUruchomieniowe& parametry);
