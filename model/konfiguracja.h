#pragma once
// The planner's settings file "plan2025.cfg" in the user's Documents folder:
// the byte 'h', the name of the last plan file as a long string, and the
// state of the guide window's "Więcej nie pokazuj ..." box (a file that ends
// before that byte is valid). The name is the path's bytes as the platform
// gives them (UTF-8 as a rule, any bytes in fact), never recoded.

#include "model/parametry.h"

#include <QString>

#include <string>

struct TKonfiguracja {
    QString OstatniPlan;                     // empty: no plan remembered
    bool WiecejNiePokazuj = false;           // the guide window's check box
    bool WiecejNiePokazujOdczytane = false;  // the file held that byte
};

// Longest path the settings file keeps; a longer one is not stored cut, the
// file then remembers no plan.
constexpr int kMaksSciezki = 32767;

QString NazwaPlikuKonfiguracji(const TParametryUruchomieniowe& p);

// Reads the settings file. False without a message when the file cannot be
// opened, is no regular file (a pipe, a device: refused at once) or is
// damaged; message 4 and false when it does not begin with 'h'.
// `k` changes only on success.
bool CzytajKonfiguracje(const QString& plik, TKonfiguracja& k);
// The same over the bytes of the file.
bool CzytajKonfiguracjeZBajtow(std::string dane, TKonfiguracja& k);
// Writes the settings file through a temporary file; false without a message
// on failure, the previous file then stays as it was.
bool ZapiszKonfiguracje(const QString& plik, const TKonfiguracja& k);

// The plan to open at start-up: the one named on the command line, whether a
// settings file was read or not; else the remembered one. Empty: none.
QString PlanStartowy(const TParametryUruchomieniowe& p, bool konfiguracjaOdczytana, const TKonfiguracja& k);
