#pragma once
// Many export files written as one batch (a publication's hundreds of
// pages, a calendar per teacher): each file is written as TZapisBezpieczny
// writes one (pliki.h: unnamed until whole, links followed, permissions
// kept, names kept as their bytes); when all are written, every file starts
// its way to the disk, then each is waited for, and every file is put in
// its target's place and the folder's entries flushed. A file is therefore
// whole or not there, as with TZapisPliku, but the batch waits for the disk
// about once instead of once per file in turn (which on a real disk costs
// seconds for a few hundred pages), and only for its own files: what other
// programs have written and not yet flushed is none of its wait.
//
// The batch holds no more descriptors at once than the process may still
// open when it starts, less a few left to the rest of the program: under a
// low limit of open files it keeps fewer files open and waits for fewer at
// a time, and still writes every one.
//
// A batch abandoned before Zatwierdz (a failure the caller stops at, an
// exception) changes no target and leaves no temporary file.

#include "publish/zapisplik.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <string_view>
#include <vector>

class TZapisPlikow {
public:
    TZapisPlikow();
    ~TZapisPlikow();
    TZapisPlikow(const TZapisPlikow&) = delete;
    TZapisPlikow& operator=(const TZapisPlikow&) = delete;

    // Writes `dane` to a temporary file for `nazwa`. Refuses what
    // TZapisPliku refuses (no name, a target that is a folder, a pipe or a
    // device, a read-only file); a failure names the file and leaves nothing
    // behind.
    TWynikZapisu Dodaj(const QString& nazwa, std::string_view dane);

    // Puts every file written into place, in the order added; the messages
    // of the files that could not be (none on success).
    QStringList Zatwierdz();

    // Drops every file written and not yet in place.
    void Porzuc();

private:
    struct TPlik;
    std::vector<TPlik> pliki_;
    int deskryptorow_ = 1;  // what the batch may hold open at once
    int otwartych_ = 0;
    int najwiecejOtwartych_ = 0;
};
