#include "publish/zapisplikow.h"

#include "model/pliki.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <map>
#include <semaphore>
#include <system_error>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

struct TZapisPlikow::TPlik {
    QString Cel;
    std::unique_ptr<TZapisBezpieczny> Zapis;
};

namespace {

// How many files of a batch are waited for at a time.
constexpr std::size_t kWatkowCzekania = 16;

// Runs `f` for every index below `ile`, in up to kWatkowCzekania threads
// side by side (fewer where a thread cannot be started).
void NaRaz(std::size_t ile, const std::function<void(std::size_t)>& f)
{
    std::atomic<std::size_t> nastepny{0};
    const auto praca = [&] {
        for (std::size_t i; (i = nastepny++) < ile;)
            f(i);
    };
    std::vector<std::jthread> watki;
    for (std::size_t w = 1; w < std::min(kWatkowCzekania, ile); ++w) {
        try {
            watki.emplace_back(praca);
        } catch (const std::system_error&) {
            break;
        }
    }
    praca();
}

// Descriptors a batch leaves to everything else: a file being written
// before it is closed, the sweep of its folder, the folder's marker of
// closed files, the folder opened for its flush, the lock a file keeps over
// its rename, and whatever the rest of the program opens meanwhile.
constexpr int kZapas = 8;

// How many descriptors the process may still open: its limit less those it
// holds now (a descriptor above the limit takes no place below it).
int WolnychDeskryptorow()
{
    rlimit r{};
    if (::getrlimit(RLIMIT_NOFILE, &r) != 0)
        return 1024;
    // past this the count is never the bound of a batch
    constexpr rlim_t kDosc = 1 << 16;
    const int limit = static_cast<int>(r.rlim_cur == RLIM_INFINITY ? kDosc : std::min(r.rlim_cur, kDosc));
    int otwartych = 0;
    if (DIR* d = ::opendir("/proc/self/fd")) {
        const int wlasny = ::dirfd(d);
        while (const dirent* e = ::readdir(d)) {
            char* koniec = nullptr;
            const long fd = std::strtol(e->d_name, &koniec, 10);
            otwartych += e->d_name[0] != '.' && *koniec == '\0' && fd != wlasny && fd < limit;
        }
        ::closedir(d);
    } else {
        for (int fd = 0; fd < limit; ++fd)
            otwartych += ::fcntl(fd, F_GETFD) != -1;
    }
    return limit - otwartych;
}

}  // namespace

// The descriptors of a batch are counted from what the process may still
// open when it starts, less a reserve: at most half of them stay open from
// Dodaj to the commit (a file beyond that takes its temporary name at once
// and is closed), and the rest are for the waits, which open the closed
// files again. Under a low limit the batch waits for fewer files at a time
// instead of failing those it cannot open.
TZapisPlikow::TZapisPlikow() : deskryptorow_(std::max(1, WolnychDeskryptorow() - kZapas))
{
    najwiecejOtwartych_ = std::min(deskryptorow_ / 2, 4096);
}

TZapisPlikow::~TZapisPlikow() { Porzuc(); }

void TZapisPlikow::Porzuc()
{
    pliki_.clear();
    otwartych_ = 0;
}

TWynikZapisu TZapisPlikow::Dodaj(const QString& nazwa, std::string_view dane)
{
    auto z = std::make_unique<TZapisBezpieczny>(nazwa);
    try {
        z->Otworz();
        z->Pisz(dane.data(), dane.size());
        if (otwartych_ >= najwiecejOtwartych_)
            z->Odloz();
    } catch (const EStrumien& e) {
        return TWynikZapisu::Porazka(KomunikatZapisu(nazwa, e));
    }
    if (z->Otwarty())
        ++otwartych_;
    pliki_.push_back({nazwa, std::move(z)});
    return {};
}

QStringList TZapisPlikow::Zatwierdz()
{
    QStringList bledy;
    // Every file starts its way to the disk before the first wait, and the
    // waits run side by side: the disk takes the batch at once and its cache
    // is flushed for many files together, not once per file in turn. Only
    // the batch's own files are waited for, never what other programs have
    // left unwritten. A closed file is opened again for its wait only while
    // the batch has a descriptor to spare; its wait holds one until done.
    for (TPlik& p : pliki_)
        p.Zapis->RozpocznijZapis();
    std::vector<QString> nieudane(pliki_.size());
    std::counting_semaphore<> wolne(std::max(1, deskryptorow_ - otwartych_));
    NaRaz(pliki_.size(), [&](std::size_t i) {
        TZapisBezpieczny& z = *pliki_[i].Zapis;
        const bool zamkniety = !z.Otwarty();
        if (zamkniety)
            wolne.acquire();
        try {
            z.Synchronizuj();
        } catch (const EStrumien& e) {
            nieudane[i] = KomunikatZapisu(pliki_[i].Cel, e);
        }
        if (zamkniety)
            wolne.release();
    });
    std::map<QByteArray, int> katalogi;
    for (std::size_t i = 0; i < pliki_.size(); ++i) {
        TPlik& p = pliki_[i];
        if (!nieudane[i].isEmpty()) {
            bledy << nieudane[i];
            p.Zapis.reset();
            continue;
        }
        const QByteArray k = p.Zapis->Folder();
        if (!katalogi.count(k))
            katalogi[k] = ::open(k.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }

    for (TPlik& p : pliki_) {
        if (!p.Zapis)
            continue;
        try {
            p.Zapis->Zatwierdz(false);
        } catch (const EStrumien& e) {
            bledy << KomunikatZapisu(p.Cel, e);
        }
        p.Zapis.reset();
    }
    pliki_.clear();
    otwartych_ = 0;
    // the renames themselves reach the disk
    for (const auto& [k, fd] : katalogi)
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    return bledy;
}
