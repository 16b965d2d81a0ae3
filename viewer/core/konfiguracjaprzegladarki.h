#pragma once
// The viewer's settings file "przegladarka2025.cfg" in the user's Documents
// folder: the layout version, the plan file last opened, the main window's
// bounds and grid, the blocks of the three availability windows and the two
// plan sheets, and the guide window's "Więcej nie pokazuj ..." byte. The
// viewer keeps its windows' states here, never in a plan file.
//
// Reading applies what it read record by record: a file damaged halfway
// keeps every record before the damage and drops the rest. A window's block
// is flagged below once its bounds record was read; its grid layout counts
// when its `rok` is set, and its own fields by their flags. A version outside
// 60..104 shows message 4 and nothing is used.

#include "model/parametry.h"
#include "plan/stanokien.h"

#include <QString>

#include <string>

// The layout this program writes.
inline constexpr int kWersjaKonfiguracjiPrzegladarki = 104;
// The oldest and newest layouts it reads.
inline constexpr int kNajstarszaKonfiguracjaPrzegladarki = 60;
// The rooms' plan sheet is there above this version, the old HTML block up
// to the next.
inline constexpr int kWersjaBezPlanuSal = 74;
inline constexpr int kOstatniaZeStarymHtml = 80;
// A settings file holds six grid records of at most 50,000 columns and
// rows; anything larger is no settings file of ours.
inline constexpr std::int64_t kLimitKonfiguracjiPrzegladarki = 16LL << 20;

struct TKonfiguracjaPrzegladarki {
    int Wersja = kWersjaKonfiguracjiPrzegladarki;  // the version byte read (the plan document takes it)
    QString PlikPlanu;                             // empty: none remembered
    TRamkaOkna Menu;                               // Tfvmenu: bounds and the grid CellEdi1
    TOknoNaWierzchu DyspSala, DyspOddz, DyspNaucz;
    TStanArkusza PlanNaucz, PlanSal;
    bool WiecejNiePokazuj = false;

    // What the last read brought, in file order.
    bool WersjaOdczytana = false;
    bool PlikOdczytany = false;
    bool MenuOdczytane = false;
    bool DyspSalaOdczytana = false, DyspOddzOdczytana = false, DyspNauczOdczytana = false;
    bool PlanNauczOdczytany = false, PlanSalOdczytany = false;
    bool IntroOdczytane = false;
};

QString NazwaKonfiguracjiPrzegladarki(const TParametryUruchomieniowe& p);

// Reads the bytes of a settings file into `k`, record after record, each
// taken once read whole (a grid layout record's `rok` is 0 until one was
// read); the flags say which blocks came. What the file lacks keeps the
// value `k` held. True when the whole file was read; message 4 and false for
// a version outside 60..104; false without a message for damage (what was
// read before it stays in `k`).
bool CzytajKonfiguracjePrzegladarki(std::string dane, TKonfiguracjaPrzegladarki& k);
// The same from the file; a missing file, or anything that is no regular
// file, gives false without a message and leaves `k` as it was.
bool CzytajKonfiguracjePrzegladarki(const QString& plik, TKonfiguracjaPrzegladarki& k);

// The bytes of the newest layout. The main window's grid record is stamped
// with `wersjaPlanu`, the plan document's version byte. A plan file name
// longer than its short string holds is not stored cut: none is stored.
std::string BajtyKonfiguracjiPrzegladarki(const TKonfiguracjaPrzegladarki& k, int wersjaPlanu);
// Writes the file through a temporary file; false without a message on
// failure, the previous file then stays as it was.
bool ZapiszKonfiguracjePrzegladarki(const QString& plik, const TKonfiguracjaPrzegladarki& k, int wersjaPlanu);
