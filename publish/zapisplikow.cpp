#include "publish/zapisplikow.h"

#include "model/pliki.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <system_error>
#include <thread>
#include <vector>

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

// How many files of a batch stay open until it is committed: half of what
// the process may open, leaving the rest to everything else. A file beyond
// that takes its temporary name at once.
int NajwiecejOtwartych()
{
    rlimit r{};
    if (::getrlimit(RLIMIT_NOFILE, &r) != 0 || r.rlim_cur == RLIM_INFINITY)
        return 512;
    return static_cast<int>(std::min<rlim_t>(r.rlim_cur / 2, 4096));
}

}  // namespace

TZapisPlikow::TZapisPlikow() : najwiecejOtwartych_(NajwiecejOtwartych()) {}

TZapisPlikow::~TZapisPlikow() { Porzuc(); }

int TZapisPlikow::Oczekujacych() const { return static_cast<int>(pliki_.size()); }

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
    // left unwritten.
    for (TPlik& p : pliki_)
        p.Zapis->RozpocznijZapis();
    std::vector<QString> nieudane(pliki_.size());
    NaRaz(pliki_.size(), [&](std::size_t i) {
        try {
            pliki_[i].Zapis->Synchronizuj();
        } catch (const EStrumien& e) {
            nieudane[i] = KomunikatZapisu(pliki_[i].Cel, e);
        }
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
