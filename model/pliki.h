#pragma once
// Whole files on disk, as every reader and writer of the system takes them.
//
// Only regular files are read. A named pipe, a device, a socket or a folder
// is refused at once: the open never waits for a writer, and nothing is read
// from an endless stream. What is read is capped by the bytes actually read,
// since a pipe, a device or a file of /proc reports a size of 0.
//
// A write goes to a file without a name in the target's folder (O_TMPFILE),
// which gets a name only when every byte is on disk and is then renamed over
// the target: a save killed at any point leaves the old file or the new one
// and nothing beside it. Where the file system makes no unnamed files, the
// write goes to a named temporary file beside the target instead. Either
// way a temporary name is ".tabulon-" with 16 hexadecimal digits and ".tmp"
// (a file of a batch closed before it is put in place, see Odloz, has 16
// more after a '-': those of its writer's marker), and the first save of a
// run into a folder removes such files there that a killed program left:
// ours, not in use, and older than the running program.
// A target that exists and is not a regular file (a pipe, a device, a
// folder) or is read-only is refused and left as it was; a symbolic link is
// followed, so the file it names is replaced and the link stays; the file
// keeps its permissions.
//
// File names are carried as the platform gives them: on Linux any sequence of
// bytes but '/' and NUL. A name that is valid UTF-8 decodes exactly as
// QFile::decodeName decodes it; the bytes of an invalid sequence, which
// QFile::decodeName would turn into U+FFFD, become the lone surrogates
// U+DC80..U+DCFF and encode back to the same bytes. So a name that is not
// UTF-8 survives a QString and opens the file it named.

#include "model/strumien.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <memory>
#include <string>

// The bytes of a file name, as the system calls take it, and back.
QString NazwaZBajtow(const QByteArray& bajty);
QString NazwaZBajtow(const char* bajty);
QByteArray BajtyNazwy(const QString& nazwa);

// The folder part of a file's name ("." for a bare name, "/" for a name
// in the root), and a name within a folder. Plain text operations, so the
// bytes of a name stay as they are (the library's own path functions may
// pass a name through its UTF-8 form).
QString FolderPliku(const QString& nazwa);
QString PlikWFolderze(const QString& folder, const QString& nazwa);

// A name the library's file dialog gave: the dialog decodes a name that is
// not UTF-8 with U+FFFD in place of its bytes, so each part of the path
// holding U+FFFD is replaced by the one entry of its folder that decodes so
// (as its bytes; a part no entry or several entries match stays as it is).
QString NazwaZDialogu(const QString& nazwa);

// The working folder, as the system spells it.
QString FolderRoboczy();

// Makes a folder and the folders above it that are missing; whether it
// exists as a folder afterwards. When it does not, errno says why.
bool UtworzFolder(const QString& folder);

// The file:// address of a file, its name's bytes percent-encoded as they
// are (the library's own address of a name that is not UTF-8 names
// another file), for handing the file to another program.
QUrl AdresPliku(const QString& nazwa);

// Whether the name is a regular file, or a folder (links followed).
bool JestPlikiem(const QString& nazwa);
bool JestFolderem(const QString& nazwa);

// The arguments after the program's name, decoded by NazwaZBajtow (the
// application object's own list turns bytes that are not UTF-8 into U+FFFD).
QStringList ArgumentyProgramu(int argc, const char* const* argv);

// Upper bounds of what a reader takes from a file.
namespace LimitPliku {
// Every section of a plan file starts at a 32-bit offset.
constexpr std::int64_t kPlanu = INT32_MAX;
// 'h', a path of at most 32767 bytes with its length, one byte; the rest of a
// larger file is none of ours.
constexpr std::int64_t kKonfiguracji = 1 << 20;
// A CSV file: the largest institution's curriculum matrix (999 subjects by
// 400 groups of numbers) is under 5 MB; every cell costs a string in memory.
constexpr std::int64_t kCsv = 16LL << 20;
}  // namespace LimitPliku

// Reads a whole regular file of at most `limit` bytes. Throws EStrumien when
// the file cannot be opened, is not a regular file, cannot be read or holds
// more than `limit` bytes.
std::string WczytajPlik(const QString& nazwaPliku, std::int64_t limit = LimitPliku::kPlanu);

// Whether anything at all goes by that name (a dangling link included).
bool IstniejeWpis(const QString& nazwaPliku);

// Writes a whole file through a temporary file renamed over the target when
// complete; throws EStrumien and leaves the target as it was on failure.
void ZapiszPlikBezpiecznie(const QString& nazwaPliku, const std::string& dane);

class TZnacznikOdlozonych;

// The same for a file written piece by piece (an export of hundreds of
// megabytes is never held whole): Otworz makes the temporary file in the
// target's folder, Pisz appends, Zatwierdz puts it in the target's place.
// Each throws EStrumien on failure; a writer destroyed before Zatwierdz
// removes its temporary file and leaves the target as it was.
class TZapisBezpieczny {
public:
    explicit TZapisBezpieczny(QString nazwaPliku);
    ~TZapisBezpieczny();
    TZapisBezpieczny(const TZapisBezpieczny&) = delete;
    TZapisBezpieczny& operator=(const TZapisBezpieczny&) = delete;

    void Otworz();
    void Pisz(const char* dane, std::size_t ile);
    // `synchronizuj` false: the caller has waited for the file's bytes
    // itself (RozpocznijZapis and Synchronizuj), so that a batch of many
    // files waits for the disk once rather than once per file.
    void Zatwierdz(bool synchronizuj = true);

    // Starts writing the file's bytes to the disk and returns at once.
    void RozpocznijZapis();
    // Returns when the file's bytes are on the disk (a deferred file is
    // opened again for it). Throws EStrumien and drops the file on failure.
    void Synchronizuj();

    // For a batch that holds more files than it may keep open: the written
    // file starts its way to the disk, takes a deferred temporary name and
    // its descriptor is closed; Zatwierdz renames it later. While any file
    // of this run waits so in a folder, a marker there holds the lock that
    // keeps other programs' sweeps away from them.
    void Odloz();

    // The folder the file goes to (the target's, links followed), as bytes.
    QByteArray Folder() const;
    // Whether the descriptor is still open (Odloz was not called).
    bool Otwarty() const { return fd_ >= 0; }

private:
    void Porzuc();
    // A temporary name; with the marker's digits, a deferred one.
    void NadajNazweTymczasowa(const QByteArray& znacznika = {});

    QString nazwa_;
    QByteArray cel_;         // the target, symbolic links followed
    QByteArray tymczasowy_;  // the temporary file's name; empty while it has none
    int fd_ = -1;
    bool nienazwany_ = false;  // fd_ is a file without a name (O_TMPFILE)
    bool istnial_ = false;
    unsigned tryb_ = 0;                              // the target's permissions, kept
    std::shared_ptr<TZnacznikOdlozonych> znacznik_;  // held while deferred
};

// How an unnamed file is made in a folder: open(2) with O_TMPFILE, giving a
// descriptor or -1 with errno set. Tests put a file system that refuses
// such files in its place.
using TOtworzNienazwany = int (*)(const char* folder, unsigned tryb);
extern TOtworzNienazwany OtworzNienazwany;
