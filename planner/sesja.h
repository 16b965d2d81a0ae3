#pragma once
// What the planner's windows share for the whole run: the data model of the
// open plan, the states of the windows that travel in its file, the engine's
// working model with its variant list and batch, the undo store and the
// numeric cell editor. The main window creates it before any window and frees
// it after the last one; the model's address never changes (reading a plan
// or "Nowy" assigns into it), so windows may keep references.

#include "listawariantow.h"
#include "minedi.h"
#include "model.h"
#include "orundo.h"
#include "plan.h"
#include "plik.h"
#include "stanokien.h"
#include "wsad.h"

#include <vector>

// A window whose state travels in the plan file.
class IStanOkna {
public:
    virtual ~IStanOkna() = default;
    // Before a save: put the window's current state into its record.
    virtual void ZapiszStanOkna(TStanOkien& st) = 0;
    // After a whole plan was read or a snapshot loaded: apply the record now
    // when the window is visible, else when it is next shown. The flags of
    // st.Odczytane tell which blocks the file brought.
    virtual void ZastosujStanOkna(const TStanOkien& st) = 0;
};

// What the main window and the reader ask of the plan editor.
class IEdytorPlanu {
public:
    virtual ~IEdytorPlanu() = default;
    // Rebuilds and shows the editor (the main window's "P&lan").
    virtual void Pokaz() = 0;
    // Rebuilds the engine's working model and the grid's sizes.
    virtual void Przebuduj() = 0;
    virtual bool Widoczny() const = 0;
    // The grid cursor kept in snapshot files.
    virtual TKursorPlanu KursorPlanu() const = 0;
    virtual void UstawKursorPlanu(const TKursorPlanu& k) = 0;
};

class TSesja {
public:
    TSesja();
    ~TSesja();
    TSesja(const TSesja&) = delete;
    TSesja& operator=(const TSesja&) = delete;

    TModel Model;
    TStanOkien Okna;
    TPlan Plan{Model};
    TListaWariantow Lista;
    TWsad Wsad;
    Tforundo Cofanie;
    TMiniEdi MiniEdi;
    // The plan editor once it exists; it sets and clears this itself.
    IEdytorPlanu* Edytor = nullptr;

    void Zarejestruj(IStanOkna* okno);
    void Wyrejestruj(IStanOkna* okno);
    // Every registered window fills its record (before a save).
    void ZbierzStanyOkien();
    // Every registered window takes its record (after a read).
    void RozdajStanyOkien();

    // "Nowy": the data model anew with the defaults of a new plan; the plan
    // document's start-up parameters, undo hook, version byte and modified
    // flag stay, and so do the window states.
    void NowyModel();
    // The whole plan was replaced other than by a snapshot load (a plan read,
    // "Nowy", an import): the options' "Auto" backup belongs to the old plan
    // and goes (applied again when the box is ticked), the undo ring starts
    // anew and the engine's tables follow the new model.
    void PoZastapieniuPlanu();

    // An undo snapshot replaced the model: the engine's tables and the
    // visible editor are rebuilt (the ring and the "Auto" backup stay).
    void PoWczytaniuMigawki();

    // The editor's cursor for a snapshot (0, 0 without an editor).
    TKursorPlanu KursorPlanu() const;
    // Puts the editor's cursor there when the editor is visible.
    void UstawKursorPlanu(const TKursorPlanu& k);

private:
    std::vector<IStanOkna*> okna_;
};
