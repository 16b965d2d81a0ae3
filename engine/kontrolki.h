#pragma once
// What the engine asks of the windows, at the moment it needs it: the plan
// editor's "Auto" box, the main window's progress bar, the undo step and the
// user's choice of a variant. The windows implement these; headless callers
// (tests, the benchmark, the automat without a display) use the plain ones
// below.

#include "engine/wariant.h"

#include <optional>

class TListaWariantow;

class IKontrolkiSilnika {
public:
    virtual ~IKontrolkiSilnika() = default;
    // The plan editor's "Auto" box as it stands now.
    virtual bool AutoZaznaczone() const = 0;
    // Ticks or unticks the box as a click would: only an actual change runs
    // the box's reaction (the options' backup and forcing, or their restore).
    virtual void UstawAuto(bool zaznaczone) = 0;
};

class IPostep {
public:
    virtual ~IPostep() = default;
    // The main window's progress bar: all hours and the hours still to place.
    virtual void UstawPostep(int wszystkie, int pozostale) = 0;
};

class IKrokCofania {
public:
    virtual ~IKrokCofania() = default;
    // One editing step of the undo store; false when its snapshot failed.
    virtual bool Zapamietaj() = 0;
};

class IWyborWariantu {
public:
    virtual ~IWyborWariantu() = default;
    // Shows the variant list (and with room options the room list) modally.
    // Nothing when the user cancelled; otherwise the rows under the two
    // windows' cursors.
    virtual std::optional<TWierszeWyboru> Wybierz(TListaWariantow& lista) = 0;
};

// A box held as a plain flag; `opcje` given, a change runs the options'
// backup and restore as the editor's box does.
class TOpcje;
class TKontrolkiProste : public IKontrolkiSilnika {
public:
    explicit TKontrolkiProste(TOpcje* opcje = nullptr, bool zaznaczone = false) : opcje_(opcje), auto_(zaznaczone) {}
    bool AutoZaznaczone() const override { return auto_; }
    void UstawAuto(bool zaznaczone) override;

private:
    TOpcje* opcje_;
    bool auto_;
};

// The box ticked for a scope and given the state `potem` at its end, also
// when the scope is left by an exception. Each change goes through the
// controls as a click would, so the options follow the box.
class TAutoNaCzas {
public:
    TAutoNaCzas(IKontrolkiSilnika* k, bool potem) : k_(k), potem_(potem)
    {
        if (k_ != nullptr)
            k_->UstawAuto(true);
    }
    ~TAutoNaCzas()
    {
        if (k_ != nullptr)
            k_->UstawAuto(potem_);
    }
    TAutoNaCzas(const TAutoNaCzas&) = delete;
    TAutoNaCzas& operator=(const TAutoNaCzas&) = delete;

private:
    IKontrolkiSilnika* k_;
    bool potem_;
};
