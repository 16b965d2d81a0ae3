/*
 * Writes files through a buffered writer over TZapisBezpieczny and turns the file layer's
 * EStrumien errors into Polish messages. TZapisPliku needs Otworz, then any number of Pisz calls,
 * then Zakoncz. Pisz gathers data into a 1 MiB buffer and flushes when it fills. The first failure
 * is kept in blad_ and drops the file, so later Pisz calls do nothing and Zakoncz reports that
 * failure. Powod matches the English reason at the start of an exception's text, adds the errno
 * explanation, and passes unrecognised text through. ZapiszPlik is the one-call form for data
 * already in memory.
 */
#include "publish/zapisplik.h"

#include "model/pliki.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

namespace {

// Large enough that a long export makes few system calls, small enough not
// to matter beside the plan itself.
constexpr std::size_t kRozmiarBufora = 1 << 20;

// The system's explanations the file layer's calls can give (open, stat,
// access, write, fsync, close, link, rename on a local or a network file
// system), in the user's words, by the failure's errno.
QString WyjasnienieSystemu(int kodSystemu)
{
    // The search is linear. An errno missing from the table gives an empty text, and Powod then
    // falls back to the system's own words.
    static constexpr std::array<std::pair<int, const char*>, 34> kBledy{{
        {ENOSPC, "brak miejsca na dysku"},
        {EDQUOT, "przekroczony przydział miejsca na dysku"},
        {EACCES, "brak uprawnień"},
        {EPERM, "operacja niedozwolona"},
        {EROFS, "system plików tylko do odczytu"},
        {EIO, "błąd wejścia/wyjścia"},
        {ENOENT, "nie ma takiego pliku ani folderu"},
        {ENOTDIR, "część ścieżki nie jest folderem"},
        {EISDIR, "to jest folder"},
        {ENAMETOOLONG, "za długa nazwa pliku"},
        {ELOOP, "zbyt wiele poziomów dowiązań symbolicznych"},
        {EEXIST, "plik już istnieje"},
        {ENOTEMPTY, "folder nie jest pusty"},
        {EMFILE, "za dużo otwartych plików"},
        {ENFILE, "za dużo otwartych plików w systemie"},
        {ENOMEM, "brak pamięci"},
        {EFBIG, "plik jest za duży"},
        {EOVERFLOW, "wartość za duża"},
        {EXDEV, "plik na innym urządzeniu"},
        {EMLINK, "za dużo dowiązań"},
        {EBUSY, "urządzenie lub zasób jest zajęty"},
        {ETXTBSY, "plik jest w użyciu"},
        {EAGAIN, "zasób chwilowo niedostępny"},
        {EINTR, "przerwane wywołanie systemowe"},
        {EINVAL, "nieprawidłowy argument"},
        {EBADF, "nieprawidłowy deskryptor pliku"},
        {EFAULT, "nieprawidłowy adres"},
        {EPIPE, "przerwany potok"},
        {ENXIO, "nie ma takiego urządzenia ani adresu"},
        {ENODEV, "nie ma takiego urządzenia"},
        {EOPNOTSUPP, "operacja nie jest obsługiwana"},
        {ESTALE, "nieaktualne odwołanie do pliku sieciowego"},
        {ETIMEDOUT, "przekroczony czas oczekiwania"},
        {ENOLCK, "brak wolnych blokad"},
    }};
    for (const auto& [kod, pl] : kBledy)
        if (kod == kodSystemu)
            return QString::fromUtf8(pl);
    return {};
}

// An explanation the table lacks: the system's own words, named as such.
QString SlowaSystemu(const std::string& tekst)
{
    return QStringLiteral("błąd systemu (%1)").arg(QString::fromLocal8Bit(tekst));
}

// The file layer's reason in the user's words, and the system's explanation
// (after ": ") likewise.
QString Powod(const EStrumien& e)
{
    static constexpr std::array<std::pair<const char*, const char*>, 10> kPowody{{
        {"no file name", "nie podano nazwy pliku"},
        {"not a regular file", "to nie jest zwykły plik"},
        {"file is not writable", "plik jest tylko do odczytu"},
        {"cannot create file", "nie można utworzyć pliku"},
        {"cannot replace file", "nie można zastąpić pliku"},
        {"write failed", "błąd zapisu"},
        {"too many symbolic links", "zbyt wiele dowiązań symbolicznych"},
        {"file not open", "plik nie został otwarty"},
        {"cannot open file", "nie można otworzyć pliku"},
        {"cannot read file", "błąd odczytu"},
    }};
    constexpr std::string_view kWiekszy = "file larger than ";
    constexpr std::string_view kBajtow = " bytes";
    const std::string tekst = e.what();
    QString powod;
    std::size_t reszta = std::string::npos;
    for (const auto& [en, pl] : kPowody) {
        const std::size_t n = std::strlen(en);
        // A prefix matches only at the end of the text or before ':'. For "cannot create file: …"
        // the match leaves reszta at 18.
        if (tekst.compare(0, n, en) == 0 && (tekst.size() == n || tekst[n] == ':')) {
            powod = QString::fromUtf8(pl);
            reszta = n;
            break;
        }
    }
    // Take "file larger than 123 bytes": the digits run from 17 to 20 and are followed by "
    // bytes", so the reason reads "plik jest większy niż 123 B" and reszta is 26. A missing number
    // or a missing " bytes" leaves the text unmatched.
    if (reszta == std::string::npos && tekst.starts_with(kWiekszy)) {
        // "file larger than 123 bytes"
        const std::size_t cyfry = tekst.find_first_not_of("0123456789", kWiekszy.size());
        if (cyfry != std::string::npos && cyfry > kWiekszy.size() &&
            tekst.compare(cyfry, kBajtow.size(), kBajtow) == 0) {
            powod = QStringLiteral("plik jest większy niż %1 B")
                        .arg(QString::fromLatin1(tekst.substr(kWiekszy.size(), cyfry - kWiekszy.size())));
            reszta = cyfry + kBajtow.size();
        }
    }
    // Text that is not recognised is shown as it came, read in the local 8-bit encoding.
    if (reszta == std::string::npos)
        return QString::fromLocal8Bit(tekst);
    constexpr std::string_view kOdstep = ": ";
    // The explanation is added only when ": " follows the matched part; a bare ':' or nothing at
    // all gives the reason alone.
    if (tekst.compare(reszta, kOdstep.size(), kOdstep) != 0)
        return powod;
    // The table is keyed by the exception's errno, not by its text. The text after ": " is used
    // only when that errno has no entry.
    const QString wyjasnienie = WyjasnienieSystemu(e.KodSystemu());
    return powod + QStringLiteral(": ") +
           (wyjasnienie.isEmpty() ? SlowaSystemu(tekst.substr(reszta + kOdstep.size())) : wyjasnienie);
}

}  // namespace

QString KomunikatZapisu(const QString& nazwa, const QString& powod)
{
    return QStringLiteral("Nie udało się zapisać pliku „%1”: %2.").arg(nazwa, powod);
}

QString KomunikatZapisu(const QString& nazwa, const EStrumien& e) { return KomunikatZapisu(nazwa, Powod(e)); }

TWynikZapisu UtworzFolderPliku(const QString& plik)
{
    // errno is cleared first so a stale value is not reported. It is saved straight after the
    // failure, before any other call can change it.
    errno = 0;
    if (UtworzFolder(FolderPliku(plik)))
        return {};
    const int e = errno;
    return TWynikZapisu::Porazka(KomunikatZapisu(plik, EStrumien::ZSystemu("cannot create file", e)));
}

TZapisPliku::TZapisPliku(QString nazwa) : nazwa_(std::move(nazwa)) {}

// the temporary file goes with the writer
TZapisPliku::~TZapisPliku() = default;

TWynikZapisu TZapisPliku::Otworz()
{
    // Each call makes a new writer and clears any earlier error, so the object can be reopened.
    // After a failed open plik_ is null, which Pisz ignores and Zakoncz reports.
    plik_ = std::make_unique<TZapisBezpieczny>(nazwa_);
    blad_.clear();
    try {
        plik_->Otworz();
    } catch (const EStrumien& e) {
        plik_.reset();
        return TWynikZapisu::Porazka(KomunikatZapisu(nazwa_, Powod(e)));
    }
    // The buffer is reserved only after a successful open, so a refused file allocates nothing.
    bufor_.reserve(kRozmiarBufora);
    return {};
}

// This returns false when an error is already held or no file is open. A failed write keeps its
// reason, drops the file and leaves the buffer unflushed.
bool TZapisPliku::Oproznij()
{
    if (!blad_.isEmpty() || !plik_)
        return false;
    try {
        plik_->Pisz(bufor_.data(), bufor_.size());
    } catch (const EStrumien& e) {
        blad_ = Powod(e);
        plik_.reset();
        return false;
    }
    bufor_.clear();
    return true;
}

void TZapisPliku::Pisz(std::string_view s)
{
    if (!blad_.isEmpty() || !plik_)
        return;
    bufor_.append(s);
    // A single append larger than the buffer is written whole in one call.
    if (bufor_.size() >= kRozmiarBufora)
        Oproznij();
}

TWynikZapisu TZapisPliku::Zakoncz()
{
    // The checks run in a fixed order: a stored write error, then a missing file, then the final
    // flush, then the commit. The earliest failure is the one reported.
    if (!blad_.isEmpty())
        return TWynikZapisu::Porazka(KomunikatZapisu(nazwa_, blad_));
    if (!plik_)
        return TWynikZapisu::Porazka(KomunikatZapisu(nazwa_, QStringLiteral("plik nie został otwarty")));
    if (!Oproznij())
        return TWynikZapisu::Porazka(KomunikatZapisu(nazwa_, blad_));
    try {
        plik_->Zatwierdz();
    } catch (const EStrumien& e) {
        plik_.reset();
        return TWynikZapisu::Porazka(KomunikatZapisu(nazwa_, Powod(e)));
    }
    // After a successful commit the writer is released, so a second Zakoncz reports that the file
    // was not opened.
    plik_.reset();
    return {};
}

TWynikZapisu ZapiszPlik(const QString& nazwa, std::string_view dane)
{
    TZapisPliku f(nazwa);
    if (TWynikZapisu w = f.Otworz(); !w)
        return w;
    // Write errors are not checked here; Zakoncz returns them.
    f.Pisz(dane);
    return f.Zakoncz();
}
