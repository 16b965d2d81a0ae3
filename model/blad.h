#pragma once
// Numbered messages and the program's exception.
//
// A failing data-model operation shows its numbered message through the
// installed sink (the red error window in the planner) and then throws
// EOrsamError; the window that started the operation catches it quietly.
// Without a GUI the default sink records the codes, so tests and command-line
// tools can tell which message a failure showed.

#include <exception>
#include <string>
#include <vector>

// The message text of a code, in Windows-1250, with its leading blank; empty
// for a code outside the table.
const std::string& TekstKomunikatu(int kod);
bool IstniejeKomunikat(int kod);
constexpr int KontekstPomocy(int kod) { return 2000 + 10 * kod; }

class IUjscieBledow {
public:
    virtual ~IUjscieBledow() = default;
    // Shows message `kod`; returns when the user has closed it.
    virtual void Pokaz(int kod) = 0;
};

// Installs the sink (nullptr: back to the recording sink). Returns the old one.
IUjscieBledow* UstawUjscieBledow(IUjscieBledow* ujscie);

// The codes the recording sink has seen, oldest first.
const std::vector<int>& ZarejestrowaneBledy();
void WyczyscRejestrBledow();

class EOrsamError : public std::exception {
public:
    // Shows the message of `kod` through the sink; the caller then throws.
    explicit EOrsamError(int kod);
    int Kod() const noexcept { return kod_; }
    const char* what() const noexcept override;

private:
    int kod_;
};

// Shows the message and throws: the usual way to report a failure.
[[noreturn]] void ZglosBlad(int kod);

// Runs a command whose data-model failure ends it quietly: its message was
// shown when it was raised.
template <class F>
void Bezpiecznie(F f)
{
    try {
        f();
    } catch (const EOrsamError&) {
    }
}

// Scope guard showing the hourglass cursor while a long operation runs.
// The GUI installs the hook; without one the guard does nothing.
class IKursorKlepsydry {
public:
    virtual ~IKursorKlepsydry() = default;
    virtual void Wlacz() = 0;     // save the current cursor, show the hourglass
    virtual void Przywroc() = 0;  // put the saved cursor back
};
IKursorKlepsydry* UstawKursorKlepsydry(IKursorKlepsydry* hook);

class KlepsydrKursor {
public:
    KlepsydrKursor();
    ~KlepsydrKursor();
    KlepsydrKursor(const KlepsydrKursor&) = delete;
    KlepsydrKursor& operator=(const KlepsydrKursor&) = delete;

private:
    IKursorKlepsydry* hook_;
};
