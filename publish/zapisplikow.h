#pragma once
// Many export files written as one batch (a publication's hundreds of
// pages, a calendar per teacher): each file goes to a temporary file beside
// its target; when all are written, the file system is flushed once and
// every temporary file is renamed over its target. A file is therefore
// whole or not there, as with TZapisPliku, but the batch waits for the disk
// once instead of once per file (which on a real disk costs seconds for a
// few hundred pages).
//
// A batch abandoned before Zatwierdz (a failure the caller stops at, an
// exception) changes no target and leaves no temporary file.

#include "zapisplik.h"

#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>

class TZapisPlikow {
public:
    TZapisPlikow() = default;
    ~TZapisPlikow();
    TZapisPlikow(const TZapisPlikow&) = delete;
    TZapisPlikow& operator=(const TZapisPlikow&) = delete;

    // Writes `dane` to a temporary file beside `nazwa`. Refuses what
    // TZapisPliku refuses (no name, a target that is a folder, a pipe or a
    // device); a failure names the file and leaves nothing behind.
    TWynikZapisu Dodaj(const QString& nazwa, std::string_view dane);

    // Puts every file written into place, in the order added; the messages
    // of the files that could not be (none on success).
    QStringList Zatwierdz();

    // Drops every file written and not yet in place.
    void Porzuc();

    int Oczekujacych() const { return static_cast<int>(pliki_.size()); }

private:
    struct TPlik {
        QString Tymczasowy;
        QString Cel;
    };
    std::vector<TPlik> pliki_;
};
