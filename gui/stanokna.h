#pragma once
// The seam between the windows and the plan file's window blocks. A window
// whose state travels in the plan file implements IStanOkna and registers
// with the session's TRejestrOkien; a save asks every registered window to
// fill its record, a read hands every window the records the file brought.

#include "plan/stanokien.h"

#include <vector>

class IStanOkna {
public:
    virtual ~IStanOkna() = default;
    // Before a save: put the window's current state into its record.
    virtual void ZapiszStanOkna(TStanOkien& st) = 0;
    // After a whole plan was read or a snapshot loaded: apply the record now
    // when the window is visible, else when it is next shown. The flags of
    // st.Odczytane tell which blocks the file brought.
    virtual void ZastosujStanOkna(const TStanOkien& st) = 0;
    // After ZapiszStanOkna: a window whose record holds no bounds it could
    // apply (it was never shown, and no file brought them) puts the bounds
    // it starts with there.
    virtual void UzupelnijPolozenie(TStanOkien& st) {}
};

class TRejestrOkien {
public:
    void Zarejestruj(IStanOkna* okno);
    void Wyrejestruj(IStanOkna* okno);
    // Every registered window fills its record (before a save).
    void Zbierz(TStanOkien& st) const;
    // Every registered window fills bounds its record lacks with its own.
    void UzupelnijPolozenia(TStanOkien& st) const;
    // Every registered window takes its record (after a read).
    void Rozdaj(const TStanOkien& st) const;

private:
    std::vector<IStanOkna*> okna_;
};

// The bounds record and the grid layout record of block b inside the store;
// null for a block without one (the layout of the main window, the info
// panel and the export dialogs).
TPolozenie* PolozenieBloku(TStanOkien& st, TBlokOkna b);
TUkladSiatki* UkladBloku(TStanOkien& st, TBlokOkna b);
const TPolozenie* PolozenieBloku(const TStanOkien& st, TBlokOkna b);
const TUkladSiatki* UkladBloku(const TStanOkien& st, TBlokOkna b);
