#pragma once
// A window's commands in one table: for each typed id the menu item, its
// twin in the context menu and its tool button (object names, captions,
// shortcut), then the handler and the rule that enables it. Menus, context
// menu and tool buttons are made from the table; a command that has neither
// a handler nor a mark "disabled on purpose" stops the window's construction
// (Sprawdz), so a forgotten handler fails at start-up, not silently.
//
// A handler that raises a numbered message (EOrsamError) has shown it
// already; the command ends there and the window goes on.
//
// The keys of the window's own grid are rows of the same table (key,
// modifiers, command): a key runs its command under the command's rule.

#include <QKeySequence>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

class QAction;
class QMenu;
class QToolButton;
class QWidget;

struct TOpisPolecenia {
    // The command's id (a value of the window's enum); kSeparator puts a
    // separator into `Menu` (and into the context menu when `Podreczna`).
    int Id;
    // objectName of the menu the item goes in; "" puts it on the menu bar
    // itself; nullptr makes no menu item (an action of the window only).
    const char* Menu;
    const char* Nazwa;  // objectName of the menu item (or of the action)
    const char* Tekst;  // its caption, UTF-8
    QKeySequence Skrot = {};
    const char* Podreczna = nullptr;  // objectName of the context-menu twin
    const char* TekstPodreczny = nullptr;
    const char* Przycisk = nullptr;  // objectName of the tool button
    const char* Podpowiedz = nullptr;
    const char* Napis = nullptr;  // the button's face
    bool Zaznaczalne = false;     // a check item
};

inline constexpr int kSeparator = -1;

// A key of the window's grid bound to a command: the grid's key code and the
// modifiers that must be held with it (any others may be held too).
struct TKlawiszPolecenia {
    std::uint16_t Klawisz;
    unsigned Modyfikatory;
    int Id;
};

class TTablicaPolecen {
public:
    // Makes the actions of every row as children of `okno`. `menu` finds a
    // menu by object name ("" is never asked); `podreczne` takes the context
    // twins (may be null when no row has one). Tool buttons are made as
    // children of `panel` in table order; the window lays them out.
    TTablicaPolecen(QWidget* okno, std::span<const TOpisPolecenia> opisy, std::function<QMenu*(const QString&)> menu,
                    QMenu* pasekMenu, QMenu* podreczne, QWidget* panel);
    ~TTablicaPolecen();
    TTablicaPolecen(const TTablicaPolecen&) = delete;
    TTablicaPolecen& operator=(const TTablicaPolecen&) = delete;

    void Obsluga(int id, std::function<void()> f);
    // Enabled while `f` says so (no rule: always); Odswiez applies the rules.
    void Dostepnosc(int id, std::function<bool()> f);
    // A command this program does not carry out: its items stay disabled.
    void Wylaczone(int id);
    // Throws std::logic_error naming a command without a handler that is not
    // disabled on purpose, or a handler or rule given for an unknown id.
    void Sprawdz() const;
    void Odswiez();

    // Runs the command as its menu item would (nothing when disabled).
    void Uruchom(int id);

    // The grid's keys, tried in order; a row naming an unknown command is
    // reported by Sprawdz.
    void Klawisze(std::span<const TKlawiszPolecenia> klawisze);
    // The command of the first row that matches the key with the modifiers
    // held (the grid's shift bits), or nothing.
    std::optional<int> PolecenieKlawisza(std::uint16_t klawisz, unsigned wcisniete) const;
    // Runs the command for a grid key or click (nothing when disabled). A
    // numbered message it raises goes on to the caller, which decides what
    // becomes of the key.
    void UruchomZSiatki(int id);
    bool Dostepne(int id) const;

    QAction* Akcja(int id) const;
    QAction* Podreczna(int id) const;
    QToolButton* Przycisk(int id) const;
    // Tool buttons in table order.
    const std::vector<QToolButton*>& Przyciski() const { return przyciski_; }
    std::vector<int> Identyfikatory() const;
    const TOpisPolecenia& Opis(int id) const;
    bool MaObsluge(int id) const;
    bool WylaczoneCelowo(int id) const;

private:
    struct TWpis {
        const TOpisPolecenia* opis = nullptr;
        QAction* akcja = nullptr;
        QAction* podreczna = nullptr;
        QToolButton* przycisk = nullptr;
        std::function<void()> obsluga;
        std::function<bool()> dostepnosc;
        bool wylaczone = false;
    };
    TWpis& Wpis(int id);
    const TWpis* Znajdz(int id) const;
    void Wykonaj(int id);

    std::map<int, TWpis> wpisy_;
    std::vector<int> kolejnosc_;
    std::vector<QToolButton*> przyciski_;
    std::vector<TKlawiszPolecenia> klawisze_;
    std::vector<int> nieznane_;
    TWpis zadne_;  // what a handler for an unknown id goes into
};

// The same table with the window's own enum as ids.
template <class Id>
class TPolecenia : public TTablicaPolecen {
public:
    using TTablicaPolecen::TTablicaPolecen;
    // the untyped ids stay reachable, for code that walks every command
    using TTablicaPolecen::Akcja;
    using TTablicaPolecen::Dostepne;
    using TTablicaPolecen::Podreczna;
    using TTablicaPolecen::Przycisk;
    using TTablicaPolecen::UruchomZSiatki;
    void Obsluga(Id id, std::function<void()> f) { TTablicaPolecen::Obsluga(static_cast<int>(id), std::move(f)); }
    void Dostepnosc(Id id, std::function<bool()> f) { TTablicaPolecen::Dostepnosc(static_cast<int>(id), std::move(f)); }
    void Wylaczone(Id id) { TTablicaPolecen::Wylaczone(static_cast<int>(id)); }
    void Uruchom(Id id) { TTablicaPolecen::Uruchom(static_cast<int>(id)); }
    void UruchomZSiatki(Id id) { TTablicaPolecen::UruchomZSiatki(static_cast<int>(id)); }
    bool Dostepne(Id id) const { return TTablicaPolecen::Dostepne(static_cast<int>(id)); }
    QAction* Akcja(Id id) const { return TTablicaPolecen::Akcja(static_cast<int>(id)); }
    QAction* Podreczna(Id id) const { return TTablicaPolecen::Podreczna(static_cast<int>(id)); }
    QToolButton* Przycisk(Id id) const { return TTablicaPolecen::Przycisk(static_cast<int>(id)); }
};
