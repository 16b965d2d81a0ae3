/*
 * Keeps a ring of up to depth snapshot files, slots 0..depth-1 in one folder, which are read and
 * written through a Tforundointerface target. Inicjuj fixes the naming and limits and resets the
 * counters. Zapamietaj writes on every interval-th call and, once the ring is full, renames older
 * files one slot down. Cofnij and Przywroc load the slot next to the position. FolderMigawek
 * prepares the per-user folder the snapshots go into.
 */
#include "engine/orundo.h"

#include <QDate>

#include <array>
#include <cerrno>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

// A month outside 1..12 gives an empty code, which leaves the file names without a month part.
std::string Tforundo::KodMiesiaca(int miesiac)
{
    static const std::array<const char*, 12> kody = {"st", "lu", "ma", "kw", "mj", "cz",
                                                     "li", "si", "wr", "pa", "li", "gr"};
    if (miesiac < 1 || miesiac > 12)
        return {};
    return kody[static_cast<std::size_t>(miesiac - 1)];
}

void Tforundo::Inicjuj(int odstep, int glebokosc, const std::filesystem::path& folder, const std::string& nazwa,
                       const std::string& rozszerzenie, bool kodMiesiaca, Tforundointerface* cel, int miesiac)
{
    odstep_ = odstep < 1 ? 1 : odstep;
    glebokosc_ = glebokosc < 0 ? 0 : glebokosc;
    folder_ = folder;
    nazwa_ = nazwa;
    rozszerzenie_ = rozszerzenie;
    cel_ = cel;
    if (kodMiesiaca)
        kodMiesiaca_ = KodMiesiaca(miesiac > 0 ? miesiac : QDate::currentDate().month());
    else
        kodMiesiaca_.clear();
    // Without a snapshot folder nothing is written anywhere (never into the
    // current folder).
    wlaczony_ = !folder.empty();
    ZacznijOdNowa();
}

void Tforundo::ZacznijOdNowa()
{
    // Starting at 1 makes the interval-th call write: with interval 3, calls 1 and 2 only count
    // and call 3 writes.
    licznik_ = 1;
    ile_ = 0;
    pozycja_ = -1;
}

std::filesystem::path Tforundo::NazwaPliku(int n) const
{
    // E.g. name "plan", month code "mj", n 2 and extension "tab" give planmj2.tab inside the
    // folder.
    std::string plik = nazwa_ + kodMiesiaca_ + std::to_string(n) + "." + rozszerzenie_;
    return folder_ / plik;
}

bool Tforundo::Wczytaj(int n)
{
    if (cel_ == nullptr)
        return false;
    try {
        return cel_->WczytajStan(NazwaPliku(n));
    } catch (...) {
        return false;
    }
}

bool Tforundo::Zapisz(int n)
{
    if (cel_ == nullptr)
        return false;
    try {
        return cel_->ZapiszStan(NazwaPliku(n));
    } catch (...) {
        return false;
    }
}

bool Tforundo::Przesun(int n)
{
    std::error_code ec;
    const auto z = NazwaPliku(n);
    const auto na = NazwaPliku(n - 1);
    // The move fails when the new name is taken, as the system's move does.
    if (std::filesystem::exists(std::filesystem::symlink_status(na, ec)))
        return false;
    std::filesystem::rename(z, na, ec);
    return !ec;
}

bool Tforundo::Skasuj(int n)
{
    std::error_code ec;
    return std::filesystem::remove(NazwaPliku(n), ec) && !ec;
}

bool Tforundo::Zapamietaj()
{
    if (!wlaczony_)
        return false;
    if (licznik_ != odstep_) {
        ++licznik_;
        return true;
    }
    licznik_ = 1;
    // Depth 0 keeps nothing, so nothing is written.
    if (glebokosc_ <= 0)
        return true;
    bool wynik;
    if (ile_ < glebokosc_) {
        // A stale file of an earlier run must not pass for this snapshot when
        // the write fails.
        Skasuj(ile_);
        wynik = Zapisz(ile_);
        if (wynik)
            ++ile_;
    } else {
        // Ring full, e.g. depth 3: slot 0 is deleted, 1 becomes 0, 2 becomes 1, and the new
        // snapshot goes to 2. Deleting slot 2 first clears a file that a failed rename left there.
        Skasuj(0);
        for (int i = 1; i < glebokosc_; ++i)
            Przesun(i);
        Skasuj(glebokosc_ - 1);
        wynik = Zapisz(glebokosc_ - 1);
        // The oldest state is gone; without the new file the newest slot is empty.
        if (!wynik)
            ile_ = glebokosc_ - 1;
    }
    // The position moves to the newest snapshot even after undo; the snapshots between stay, and
    // undo steps back through them.
    pozycja_ = ile_ - 1;
    return wynik;
}

bool Tforundo::Cofnij()
{
    if (!wlaczony_ || ile_ <= 0 || pozycja_ <= 0)
        return false;
    // The position moves only on a successful load, so a failed one leaves undo and redo where
    // they were.
    const bool wynik = Wczytaj(pozycja_ - 1);
    if (wynik) {
        --pozycja_;
        if (poWczytaniu_)
            poWczytaniu_();
    }
    return wynik;
}

bool Tforundo::Przywroc()
{
    if (!wlaczony_ || ile_ <= 0 || pozycja_ >= ile_ - 1)
        return false;
    const bool wynik = Wczytaj(pozycja_ + 1);
    if (wynik) {
        ++pozycja_;
        if (poWczytaniu_)
            poWczytaniu_();
    }
    return wynik;
}

std::optional<std::filesystem::path> FolderMigawek(const std::filesystem::path& temp)
{
    // The numeric user id in the name gives each user a separate folder under a shared temp
    // folder.
    const auto folder = temp / ("tabulon-" + std::to_string(static_cast<unsigned long>(::getuid())));
    const std::string nazwa = folder.string();
    if (::mkdir(nazwa.c_str(), 0700) != 0 && errno != EEXIST)
        return std::nullopt;
    struct stat st {};
    // lstat does not follow a link, so a link at that name fails the folder test below.
    if (::lstat(nazwa.c_str(), &st) != 0)
        return std::nullopt;
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return std::nullopt;
    if ((st.st_mode & 0777) != 0700 && ::chmod(nazwa.c_str(), 0700) != 0)
        return std::nullopt;
    return folder;
}
