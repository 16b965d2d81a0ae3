#pragma once
// The undo store: a ring of whole-plan snapshot files in a private folder of
// the temp folder. Every interval-th editing step writes the current plan as
// the newest snapshot; undo and redo load an older or newer one back as the
// whole plan. The snapshots are ordinary plan files and outlive the program.

#include "engine/kontrolki.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// What loads and saves snapshots: the whole-plan reader and writer.
class Tforundointerface {
public:
    virtual ~Tforundointerface() = default;
    // Reads the file as the whole plan, keeping the modified flag; false (or
    // an exception) when the plan was not replaced.
    virtual bool WczytajStan(const std::filesystem::path& plik) = 0;
    // Writes the whole plan to the file; false (or an exception) on failure.
    virtual bool ZapiszStan(const std::filesystem::path& plik) = 0;
};

class Tforundo : public IKrokCofania {
public:
    // The two letters of each month, January first.
    static std::string KodMiesiaca(int miesiac);

    // Sets the store up and forgets the ring (earlier files stay on disk but
    // are no longer reached). An interval below 1 counts as 1, a depth below
    // 0 as 0. `miesiac` 1..12 picks the month code; 0 takes today's month.
    // An empty folder (none could be had) leaves the store disabled.
    void Inicjuj(int odstep, int glebokosc, const std::filesystem::path& folder, const std::string& nazwa,
                 const std::string& rozszerzenie, bool kodMiesiaca, Tforundointerface* cel, int miesiac = 0);
    // The whole plan was replaced other than by a snapshot load (a plan read,
    // "Nowy", an import): counting restarts and the ring is forgotten.
    void ZacznijOdNowa();
    // Called after every successful undo or redo, e.g. to rebuild the
    // engine's working model.
    void UstawPoWczytaniu(std::function<void()> f) { poWczytaniu_ = std::move(f); }

    bool Zapamietaj() override;
    bool Cofnij();
    bool Przywroc();

    std::filesystem::path NazwaPliku(int n) const;
    bool Wczytaj(int n);
    bool Zapisz(int n);
    bool Przesun(int n);
    bool Skasuj(int n);

    bool Wlaczony() const { return wlaczony_; }
    int Odstep() const { return odstep_; }
    int Licznik() const { return licznik_; }
    int Glebokosc() const { return glebokosc_; }
    int Ile() const { return ile_; }
    int Pozycja() const { return pozycja_; }
    const std::filesystem::path& Folder() const { return folder_; }

private:
    Tforundointerface* cel_ = nullptr;
    std::filesystem::path folder_;
    std::string nazwa_;
    std::string rozszerzenie_;
    std::string kodMiesiaca_;
    bool wlaczony_ = false;
    int odstep_ = 0;
    int licznik_ = 0;
    int glebokosc_ = 0;
    int ile_ = 0;
    int pozycja_ = 0;
    std::function<void()> poWczytaniu_;
};

// The user's own snapshot folder inside the temp folder, created with mode
// 0700; an existing one must be a real folder owned by the user (a link or
// someone else's folder is refused) and is set to 0700. Nothing when it
// cannot be had.
std::optional<std::filesystem::path> FolderMigawek(const std::filesystem::path& temp);
