// Whole files read and written safely (pliki.h): the checked read, the
// write through a temporary file and the sweep of what killed writers left.
#include "model/pliki.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

// Closes a descriptor on every way out.
class TDeskryptor {
public:
    explicit TDeskryptor(int fd) : fd_(fd) {}
    ~TDeskryptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    TDeskryptor(const TDeskryptor&) = delete;
    TDeskryptor& operator=(const TDeskryptor&) = delete;
    int Fd() const { return fd_; }

private:
    int fd_;
};

[[noreturn]] void Odmowa(const char* co)
{
    const int e = errno;  // before anything else may set it
    throw EStrumien::ZSystemu(co, e);
}

// Follows symbolic links to the name of the file they lead to, as far as they
// lead (a dangling link gives the name it points at).
QByteArray KoniecDowiazan(QByteArray sciezka)
{
    constexpr int kNajwiecejDowiazan = 40;
    for (int i = 0; i < kNajwiecejDowiazan; ++i) {
        struct stat st {};
        if (::lstat(sciezka.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return sciezka;
        QByteArray cel(PATH_MAX, '\0');
        const ssize_t n = ::readlink(sciezka.constData(), cel.data(), static_cast<std::size_t>(cel.size()));
        if (n <= 0 || n >= cel.size())
            return sciezka;
        cel.truncate(n);
        if (!cel.startsWith('/')) {
            const qsizetype ukosnik = sciezka.lastIndexOf('/');
            cel.prepend(ukosnik < 0 ? QByteArray() : sciezka.left(ukosnik + 1));
        }
        sciezka = cel;
    }
    errno = ELOOP;
    Odmowa("too many symbolic links");
}

void PiszWszystko(int fd, const char* dane, std::size_t ile)
{
    std::size_t zapisane = 0;
    while (zapisane < ile) {
        const ssize_t n = ::write(fd, dane + zapisane, ile - zapisane);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            Odmowa("write failed");
        }
        if (n == 0) {
            errno = ENOSPC;
            Odmowa("write failed");
        }
        zapisane += static_cast<std::size_t>(n);
    }
}

// When this program started (before main), less two seconds: a file's time
// may lag the clock (coarse clocks, file systems that count in seconds or in
// two). A temporary file older than that was left by a program that has gone.
const timespec kStartProgramu = [] {
    timespec t{};
    ::clock_gettime(CLOCK_REALTIME, &t);
    t.tv_sec -= 2;
    return t;
}();

// A write past the process's file-size limit (ulimit -f) fails with EFBIG
// once SIGXFSZ is ignored; by default the signal ends the program in the
// middle of a save, and the user is told nothing. Set before main, once,
// in every program that writes a file, since they all write through here.
[[maybe_unused]] const bool kZapisPonadLimitZawodzi = [] {
    struct sigaction ignoruj {};
    ignoruj.sa_handler = SIG_IGN;
    return ::sigaction(SIGXFSZ, &ignoruj, nullptr) == 0;
}();

bool Wczesniej(const timespec& a, const timespec& b)
{
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// Every temporary file of the writers is named so, whatever the target's
// name: a long target's name leaves no room for more, and the pattern is
// nothing a user names a file. A file of a batch that was closed before it
// is put in place (TZapisBezpieczny::Odloz) carries the digits of its
// writer's marker as well: ".tabulon-" marker "-" own digits ".tmp".
constexpr std::string_view kPrzedrostekTymczasowego = ".tabulon-";
constexpr std::string_view kKoncowkaTymczasowego = ".tmp";
constexpr std::size_t kCyfrTymczasowego = 16;
constexpr char kLacznikOdlozonego = '-';

QByteArray CyfryTymczasowe()
{
    char cyfry[kCyfrTymczasowego + 1];
    std::snprintf(cyfry, sizeof cyfry, "%016llx",
                  static_cast<unsigned long long>(QRandomGenerator::global()->generate64()));
    return QByteArray(cyfry, static_cast<qsizetype>(kCyfrTymczasowego));
}

QByteArray NazwaTymczasowa(const QByteArray& cyfry)
{
    return QByteArray(kPrzedrostekTymczasowego.data(), static_cast<qsizetype>(kPrzedrostekTymczasowego.size())) +
           cyfry + QByteArray(kKoncowkaTymczasowego.data(), static_cast<qsizetype>(kKoncowkaTymczasowego.size()));
}

QByteArray NazwaTymczasowa() { return NazwaTymczasowa(CyfryTymczasowe()); }

// A deferred file of the writer whose marker has the digits `znacznika`.
QByteArray NazwaOdlozona(const QByteArray& znacznika)
{
    return NazwaTymczasowa(znacznika + kLacznikOdlozonego + CyfryTymczasowe());
}

bool SameCyfry(std::string_view cyfry)
{
    return cyfry.size() == kCyfrTymczasowego && std::all_of(cyfry.begin(), cyfry.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// What a name in a folder is to the sweep: none of ours, a temporary file
// (a marker among them), or a deferred file, with its marker's digits.
struct TNazwaTymczasowa {
    enum TRodzaj { Obca, Zwykla, Odlozona } Rodzaj = Obca;
    std::string_view Znacznik;
};

TNazwaTymczasowa RozpoznajNazwe(std::string_view n)
{
    if (!n.starts_with(kPrzedrostekTymczasowego) || !n.ends_with(kKoncowkaTymczasowego))
        return {};
    const std::string_view srodek = n.substr(kPrzedrostekTymczasowego.size(),
                                             n.size() - kPrzedrostekTymczasowego.size() - kKoncowkaTymczasowego.size());
    if (SameCyfry(srodek))
        return {TNazwaTymczasowa::Zwykla, {}};
    if (srodek.size() == 2 * kCyfrTymczasowego + 1 && srodek[kCyfrTymczasowego] == kLacznikOdlozonego &&
        SameCyfry(srodek.substr(0, kCyfrTymczasowego)) && SameCyfry(srodek.substr(kCyfrTymczasowego + 1)))
        return {TNazwaTymczasowa::Odlozona, srodek.substr(0, kCyfrTymczasowego)};
    return {};
}

QByteArray FolderBajtow(const QByteArray& sciezka)
{
    const qsizetype ukosnik = sciezka.lastIndexOf('/');
    if (ukosnik < 0)
        return QByteArrayLiteral(".");
    if (ukosnik == 0)
        return QByteArrayLiteral("/");
    return sciezka.left(ukosnik);
}

// Whether the writer whose marker has these digits is gone: its marker is
// not there, or nothing holds its lock. A marker that cannot be looked at
// counts as a live writer's.
bool ZnacznikPorzucony(int fdFolderu, std::string_view cyfry)
{
    const QByteArray nazwa = NazwaTymczasowa(QByteArray(cyfry.data(), static_cast<qsizetype>(cyfry.size())));
    const int fd = ::openat(fdFolderu, nazwa.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return errno == ENOENT;
    struct stat st {};
    const bool porzucony = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_SH | LOCK_NB) == 0;
    ::close(fd);
    return porzucony;
}

// Removes the temporary files a killed writer left in the folder: named as
// ours, regular, the user's own, older than this program, and not locked
// (a live writer holds a lock on its file until it has been renamed, and
// on the marker of the files it closed before renaming them, until the last
// of them has been). Once a run for each folder: what is left later was
// left by a program younger than this one.
void UsunPozostawione(const QByteArray& folder)
{
    static std::mutex blokada;
    static std::set<QByteArray> przejrzane;
    {
        const std::lock_guard<std::mutex> z(blokada);
        if (!przejrzane.insert(folder).second)
            return;
    }
    const int fdFolderu = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fdFolderu < 0)
        return;
    DIR* d = ::fdopendir(fdFolderu);
    if (!d) {
        ::close(fdFolderu);
        return;
    }
    const uid_t ja = ::geteuid();
    std::map<std::string, bool> porzucone;  // marker's digits -> its writer is gone
    while (const dirent* e = ::readdir(d)) {
        const TNazwaTymczasowa rodzaj = RozpoznajNazwe(e->d_name);
        if (rodzaj.Rodzaj == TNazwaTymczasowa::Obca)
            continue;
        struct stat st {};
        if (::fstatat(fdFolderu, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ja ||
            !Wczesniej(st.st_mtim, kStartProgramu))
            continue;
        if (rodzaj.Rodzaj == TNazwaTymczasowa::Odlozona) {
            const std::string cyfry(rodzaj.Znacznik);
            auto it = porzucone.find(cyfry);
            if (it == porzucone.end())
                it = porzucone.emplace(cyfry, ZnacznikPorzucony(fdFolderu, cyfry)).first;
            if (!it->second)
                continue;
        }
        const int fd = ::openat(fdFolderu, e->d_name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
        if (fd < 0)
            continue;
        struct stat otwarty {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &otwarty) == 0 && otwarty.st_ino == st.st_ino &&
            otwarty.st_dev == st.st_dev)
            ::unlinkat(fdFolderu, e->d_name, 0);
        ::close(fd);
    }
    ::closedir(d);
}

int OtworzONazwie(const char* folder, unsigned tryb)
{
    return ::open(folder, O_TMPFILE | O_WRONLY | O_CLOEXEC, static_cast<mode_t>(tryb));
}

// Whether an unnamed file can get a name: through its descriptor's link in
// /proc.
bool MoznaNazwacNienazwany()
{
    static const bool jest = ::access("/proc/self/fd", X_OK) == 0;
    return jest;
}

// Gives the unnamed file of `fd` the name; errno EEXIST when it is taken.
bool Nazwij(int fd, const QByteArray& nazwa)
{
    char sciezka[64];
    std::snprintf(sciezka, sizeof sciezka, "/proc/self/fd/%d", fd);
    return ::linkat(AT_FDCWD, sciezka, AT_FDCWD, nazwa.constData(), AT_SYMLINK_FOLLOW) == 0;
}

}  // namespace

TOtworzNienazwany OtworzNienazwany = OtworzONazwie;

// The marker of a writer's deferred files in one folder: a file named as a
// temporary file, locked from before it has a name (where the file system
// makes unnamed files) until the last deferred file of the folder is in
// place or dropped, and then removed. A sweep leaves a deferred file alone
// while its marker is locked; a killed writer's lock goes with it, and its
// marker and files are swept as any temporary file.
class TZnacznikOdlozonych {
public:
    explicit TZnacznikOdlozonych(const QByteArray& folder)
    {
        constexpr int kProb = 100;
        if (MoznaNazwacNienazwany()) {
            fd_ = OtworzNienazwany(folder.constData(), 0600);
            if (fd_ >= 0) {
                ::flock(fd_, LOCK_EX | LOCK_NB);
                for (int proba = 0; proba < kProb; ++proba) {
                    cyfry_ = CyfryTymczasowe();
                    sciezka_ = folder + '/' + NazwaTymczasowa(cyfry_);
                    if (Nazwij(fd_, sciezka_))
                        return;
                    if (errno != EEXIST)
                        break;
                }
                ::close(fd_);
                fd_ = -1;
            }
        }
        for (int proba = 0; proba < kProb && fd_ < 0; ++proba) {
            cyfry_ = CyfryTymczasowe();
            sciezka_ = folder + '/' + NazwaTymczasowa(cyfry_);
            fd_ = ::open(sciezka_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0600);
            if (fd_ < 0 && errno != EEXIST)
                break;
        }
        if (fd_ < 0)
            Odmowa("cannot create file");
        ::flock(fd_, LOCK_EX | LOCK_NB);
    }
    ~TZnacznikOdlozonych()
    {
        // the name goes first: a marker found unlocked is a gone writer's
        ::unlink(sciezka_.constData());
        ::close(fd_);
    }
    TZnacznikOdlozonych(const TZnacznikOdlozonych&) = delete;
    TZnacznikOdlozonych& operator=(const TZnacznikOdlozonych&) = delete;

    const QByteArray& Cyfry() const { return cyfry_; }

private:
    QByteArray sciezka_;
    QByteArray cyfry_;
    int fd_ = -1;
};

namespace {

// One marker per folder for all the deferred files of this run there.
std::shared_ptr<TZnacznikOdlozonych> ZnacznikFolderu(const QByteArray& folder)
{
    static std::mutex blokada;
    static std::map<QByteArray, std::weak_ptr<TZnacznikOdlozonych>> znaczniki;
    const std::lock_guard<std::mutex> z(blokada);
    std::weak_ptr<TZnacznikOdlozonych>& w = znaczniki[folder];
    if (std::shared_ptr<TZnacznikOdlozonych> jest = w.lock())
        return jest;
    auto nowy = std::make_shared<TZnacznikOdlozonych>(folder);
    w = nowy;
    return nowy;
}

// Renames a file to a name that must be free; errno EEXIST when it is taken.
bool PrzemianujNaWolna(const QByteArray& z, const QByteArray& na)
{
    if (::renameat2(AT_FDCWD, z.constData(), AT_FDCWD, na.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // a file system without the flag: the name was free a moment ago
    struct stat st {};
    if (::lstat(na.constData(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(z.constData(), na.constData()) == 0;
}

}  // namespace

std::string WczytajPlik(const QString& nazwaPliku, std::int64_t limit)
{
    errno = 0;
    const QByteArray sciezka = BajtyNazwy(nazwaPliku);
    if (sciezka.isEmpty())
        throw EStrumien("no file name");
    // Refused before it is opened: opening a device may do something by itself.
    struct stat st {};
    if (::stat(sciezka.constData(), &st) != 0)
        Odmowa("cannot open file");
    if (!S_ISREG(st.st_mode))
        throw EStrumien("not a regular file");
    // Without O_NONBLOCK, a pipe put in the file's place since would wait
    // for a writer; the check on the open descriptor is the one that holds.
    TDeskryptor fd(::open(sciezka.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.Fd() < 0)
        Odmowa("cannot open file");
    if (::fstat(fd.Fd(), &st) != 0)
        Odmowa("cannot open file");
    if (!S_ISREG(st.st_mode))
        throw EStrumien("not a regular file");
    if (st.st_size > limit)
        throw EStrumien("file larger than " + std::to_string(limit) + " bytes");
    const int flagi = ::fcntl(fd.Fd(), F_GETFL);
    if (flagi >= 0)
        ::fcntl(fd.Fd(), F_SETFL, flagi & ~O_NONBLOCK);

    // The buffer takes the size the file reports, once: a file that keeps its
    // size while read is never copied, so the read needs its size and no more.
    // A small probe past the end tells the end from a file that grew since
    // (or that reports no size at all, as the files of /proc do); only then
    // does the buffer grow.
    std::string dane(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t dlugosc = 0;
    constexpr std::size_t kProba = 4096;
    char proba[kProba];
    for (;;) {
        const bool pelny = dlugosc == dane.size();
        const ssize_t n =
            pelny ? ::read(fd.Fd(), proba, kProba) : ::read(fd.Fd(), dane.data() + dlugosc, dane.size() - dlugosc);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            Odmowa("cannot read file");
        }
        if (n == 0)
            break;  // the end, also of a file that shrank while read
        const auto ile = static_cast<std::size_t>(n);
        if (!pelny) {
            dlugosc += ile;
            continue;
        }
        // The bytes actually read count, not the size reported.
        if (static_cast<std::uint64_t>(dlugosc) + ile > static_cast<std::uint64_t>(limit))
            throw EStrumien("file larger than " + std::to_string(limit) + " bytes");
        dane.append(proba, ile);
        dlugosc += ile;
        // the room the string grew by (geometrically) takes the next reads,
        // never more than the cap
        dane.resize(std::max(dlugosc, static_cast<std::size_t>(std::min<std::uint64_t>(
                                          dane.capacity(), static_cast<std::uint64_t>(limit)))));
    }
    dane.resize(dlugosc);
    return dane;
}

void ZapiszPlikBezpiecznie(const QString& nazwaPliku, const std::string& dane)
{
    TZapisBezpieczny z(nazwaPliku);
    z.Otworz();
    z.Pisz(dane.data(), dane.size());
    z.Zatwierdz();
}

TZapisBezpieczny::TZapisBezpieczny(QString nazwaPliku) : nazwa_(std::move(nazwaPliku)) {}

TZapisBezpieczny::~TZapisBezpieczny() { Porzuc(); }

QByteArray TZapisBezpieczny::Folder() const { return FolderBajtow(cel_); }

void TZapisBezpieczny::Porzuc()
{
    // an unnamed file goes with its descriptor
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!tymczasowy_.isEmpty())
        ::unlink(tymczasowy_.constData());
    tymczasowy_.clear();
    nienazwany_ = false;
    znacznik_.reset();
}

void TZapisBezpieczny::Otworz()
{
    Porzuc();
    errno = 0;
    if (nazwa_.isEmpty())
        throw EStrumien("no file name");
    cel_ = KoniecDowiazan(BajtyNazwy(nazwa_));
    struct stat st {};
    istnial_ = ::stat(cel_.constData(), &st) == 0;
    if (!istnial_ && errno != ENOENT)
        Odmowa("cannot create file");
    // A pipe or a device would be replaced by a plain file and the write
    // reported as done, while whatever reads it never gets a byte.
    if (istnial_ && !S_ISREG(st.st_mode))
        throw EStrumien("not a regular file");
    if (istnial_ && ::access(cel_.constData(), W_OK) != 0)
        Odmowa("file is not writable");
    tryb_ = istnial_ ? (st.st_mode & 07777) : 0;

    const QByteArray folder = Folder();
    UsunPozostawione(folder);

    // The file has no name until it is whole; where the file system makes
    // no such files, a named one beside the target.
    if (MoznaNazwacNienazwany()) {
        fd_ = OtworzNienazwany(folder.constData(), 0666);
        if (fd_ >= 0)
            nienazwany_ = true;
        else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            Odmowa("cannot create file");
    }
    constexpr int kProb = 100;
    for (int proba = 0; proba < kProb && fd_ < 0; ++proba) {
        const QByteArray nazwa = folder + '/' + NazwaTymczasowa();
        fd_ = ::open(nazwa.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd_ >= 0)
            tymczasowy_ = nazwa;
        else if (errno != EEXIST)
            break;
    }
    if (fd_ < 0)
        Odmowa("cannot create file");
    // held until the file is in the target's place: a sweep of another run
    // leaves a locked file alone
    ::flock(fd_, LOCK_EX | LOCK_NB);
    // the file keeps the permissions it had
    if (istnial_)
        ::fchmod(fd_, tryb_);
}

void TZapisBezpieczny::Pisz(const char* dane, std::size_t ile)
{
    if (fd_ < 0)
        throw EStrumien("file not open");
    try {
        PiszWszystko(fd_, dane, ile);
    } catch (...) {
        Porzuc();
        throw;
    }
}

void TZapisBezpieczny::NadajNazweTymczasowa(const QByteArray& znacznika)
{
    const QByteArray folder = Folder();
    constexpr int kProb = 100;
    for (int proba = 0; proba < kProb; ++proba) {
        const QByteArray nazwa = folder + '/' + (znacznika.isEmpty() ? NazwaTymczasowa() : NazwaOdlozona(znacznika));
        if (nienazwany_ ? Nazwij(fd_, nazwa) : PrzemianujNaWolna(tymczasowy_, nazwa)) {
            tymczasowy_ = nazwa;
            nienazwany_ = false;
            return;
        }
        if (errno != EEXIST)
            break;
    }
    Odmowa("cannot create file");
}

void TZapisBezpieczny::Odloz()
{
    if (fd_ < 0)
        throw EStrumien("file not open");
    try {
        RozpocznijZapis();
        // the marker is locked before the file takes a name that points to it
        std::shared_ptr<TZnacznikOdlozonych> znacznik = ZnacznikFolderu(Folder());
        NadajNazweTymczasowa(znacznik->Cyfry());
        znacznik_ = std::move(znacznik);
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0)
            Odmowa("write failed");
    } catch (...) {
        Porzuc();
        throw;
    }
}

void TZapisBezpieczny::RozpocznijZapis()
{
    if (fd_ >= 0)
        ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
}

void TZapisBezpieczny::Synchronizuj()
{
    if (fd_ < 0 && tymczasowy_.isEmpty())
        throw EStrumien("file not open");
    try {
        // a deferred file is opened again for the wait
        const TDeskryptor odlozony(
            fd_ < 0 ? ::open(tymczasowy_.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY) : -1);
        const int fd = fd_ >= 0 ? fd_ : odlozony.Fd();
        if (fd < 0)
            Odmowa("write failed");
        if (::fdatasync(fd) != 0 && errno != EINVAL && errno != EROFS)
            Odmowa("write failed");
    } catch (...) {
        Porzuc();
        throw;
    }
}

void TZapisBezpieczny::Zatwierdz(bool synchronizuj)
{
    if (fd_ < 0 && tymczasowy_.isEmpty())
        throw EStrumien("file not open");
    int zamek = -1;
    try {
        if (fd_ >= 0 && synchronizuj && ::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS)
            Odmowa("write failed");
        if (fd_ >= 0 && nienazwany_) {
            // Where there was no target, the file takes its name at once and
            // no other name exists even for a moment.
            if (!istnial_ && Nazwij(fd_, cel_)) {
                nienazwany_ = false;
                ::close(fd_);
                fd_ = -1;
                return;
            }
            NadajNazweTymczasowa();
        }
        if (fd_ >= 0) {
            // the lock outlives the descriptor closed here
            zamek = ::dup(fd_);
            const int fd = fd_;
            fd_ = -1;
            // a late write error of a network file system shows at the close
            if (::close(fd) != 0)
                Odmowa("write failed");
        }
        if (::rename(tymczasowy_.constData(), cel_.constData()) != 0)
            Odmowa("cannot replace file");
        tymczasowy_.clear();
        znacznik_.reset();
        if (zamek >= 0)
            ::close(zamek);
    } catch (...) {
        Porzuc();
        if (zamek >= 0)
            ::close(zamek);
        throw;
    }
}
