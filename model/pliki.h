#pragma once
// Whole files on disk, as every reader and writer of the system takes them.
//
// Only regular files are read. A named pipe, a device, a socket or a folder
// is refused at once: the open never waits for a writer, and nothing is read
// from an endless stream. What is read is capped by the bytes actually read,
// since a pipe, a device or a file of /proc reports a size of 0.
//
// A write goes to a temporary file beside the target, which replaces the
// target only when every byte is on disk. A target that exists and is not a
// regular file (a pipe, a device, a folder) is refused and left as it was;
// a symbolic link is followed, so the file it names is replaced and the link
// stays.
//
// File names are carried as the platform gives them: on Linux any sequence of
// bytes but '/' and NUL. A name that is valid UTF-8 decodes exactly as
// QFile::decodeName decodes it; the bytes of an invalid sequence, which
// QFile::decodeName would turn into U+FFFD, become the lone surrogates
// U+DC80..U+DCFF and encode back to the same bytes. So a name that is not
// UTF-8 survives a QString and opens the file it named.

#include "strumien.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>

// The bytes of a file name, as the system calls take it, and back.
QString NazwaZBajtow(const QByteArray& bajty);
QString NazwaZBajtow(const char* bajty);
QByteArray BajtyNazwy(const QString& nazwa);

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
} // namespace LimitPliku

// Reads a whole regular file of at most `limit` bytes. Throws EStrumien when
// the file cannot be opened, is not a regular file, cannot be read or holds
// more than `limit` bytes.
std::string WczytajPlik(const QString& nazwaPliku, std::int64_t limit = LimitPliku::kPlanu);

// Whether anything at all goes by that name (a dangling link included).
bool IstniejeWpis(const QString& nazwaPliku);

// Writes a whole file through a temporary file renamed over the target when
// complete; throws EStrumien and leaves the target as it was on failure.
void ZapiszPlikBezpiecznie(const QString& nazwaPliku, const std::string& dane);

// The same for a file written piece by piece (an export of hundreds of
// megabytes is never held whole): Otworz makes the temporary file beside the
// target, Pisz appends, Zatwierdz puts it in the target's place. Each throws
// EStrumien on failure; a writer destroyed before Zatwierdz removes its
// temporary file and leaves the target as it was.
class TZapisBezpieczny {
public:
    explicit TZapisBezpieczny(QString nazwaPliku);
    ~TZapisBezpieczny();
    TZapisBezpieczny(const TZapisBezpieczny&) = delete;
    TZapisBezpieczny& operator=(const TZapisBezpieczny&) = delete;

    void Otworz();
    void Pisz(const char* dane, std::size_t ile);
    void Zatwierdz();

private:
    void Porzuc();

    QString nazwa_;
    QByteArray cel_;          // the target, symbolic links followed
    QByteArray tymczasowy_;   // empty while none exists
    int fd_ = -1;
    bool istnial_ = false;
    unsigned tryb_ = 0;       // the target's permissions, kept
};
