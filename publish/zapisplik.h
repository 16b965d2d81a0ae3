#pragma once
// Writing a whole export file: the bytes go to a temporary file beside the
// target, which replaces the target only when every byte was written and
// flushed. A failure leaves the old file as it was, removes the temporary
// file and is described once, naming the file, for the window to show.
//
// Exports can run to hundreds of megabytes (a long plan's XML), so the
// writers stream through TZapisPliku's buffer instead of building the whole
// text first; the same writers fill a TStrumienTekstu for tests and for the
// raw-write baseline of the benchmarks.

#include <QString>

#include <memory>
#include <string>
#include <string_view>

class TZapisBezpieczny;
class EStrumien;

// The outcome of an export.
struct TWynikZapisu {
    bool Udany = true;
    QString Komunikat;  // Polish, for the user; empty on success
    explicit operator bool() const { return Udany; }

    static TWynikZapisu Porazka(QString komunikat) { return {false, std::move(komunikat)}; }
};

// "Nie udało się zapisać pliku „…”: reason" (the reason ends without a dot).
QString KomunikatZapisu(const QString& nazwa, const QString& powod);
// The same for a failure of the file layer (pliki.h): its reason and the
// system's explanation after it in Polish.
QString KomunikatZapisu(const QString& nazwa, const EStrumien& e);

// Makes the folder file `plik` goes to, and the folders above it that are
// missing. A folder that cannot be made fails as the file's write fails,
// with the system's reason why it could not be made (the write itself would
// only find no folder there).
TWynikZapisu UtworzFolderPliku(const QString& plik);

// Where an exporter writes its text.
class TStrumienEksportu {
public:
    virtual ~TStrumienEksportu() = default;
    virtual void Pisz(std::string_view s) = 0;
};

// Everything in memory.
class TStrumienTekstu : public TStrumienEksportu {
public:
    void Pisz(std::string_view s) override { Tekst.append(s); }
    std::string Tekst;
};

// One file written whole, with the checks of every file the system writes
// (pliki.h): a pipe, a device or a folder in the target's place is refused,
// a symbolic link is followed, the file keeps its permissions, and a name
// that is not UTF-8 keeps its bytes. Open first; then write; Zakoncz
// commits. A writer destroyed without Zakoncz (an exception, an early
// return) leaves the target untouched and no temporary file behind.
class TZapisPliku : public TStrumienEksportu {
public:
    explicit TZapisPliku(QString nazwa);
    ~TZapisPliku() override;
    TZapisPliku(const TZapisPliku&) = delete;
    TZapisPliku& operator=(const TZapisPliku&) = delete;

    // Refuses an empty name, a target that exists but is not a regular file
    // (a folder, a pipe, a device), and a temporary file that cannot be made.
    TWynikZapisu Otworz();
    // Buffered; the first failure is kept and later writes do nothing.
    void Pisz(std::string_view s) override;
    // Flushes, checks and renames over the target.
    TWynikZapisu Zakoncz();

    const QString& Nazwa() const { return nazwa_; }

private:
    bool Oproznij();

    QString nazwa_;
    std::unique_ptr<TZapisBezpieczny> plik_;
    std::string bufor_;
    QString blad_;
};

// The whole text at once.
TWynikZapisu ZapiszPlik(const QString& nazwa, std::string_view dane);
