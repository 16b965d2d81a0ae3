#pragma once
// What the planner's windows share for the whole run: the data model of the
// open plan, the states of the windows that travel in its file, the engine's
// working model with its variant list and batch, the undo store and the
// numeric cell editor. The main window creates it before any window and frees
// it after the last one; the model's address never changes (reading a plan
// or "Nowy" assigns into it), so windows may keep references.

#include "engine/listawariantow.h"
#include "engine/orundo.h"
#include "engine/plan.h"
#include "engine/wsad.h"
#include "gui/stanokna.h"
#include "gui/uslugi.h"
#include "model/minedi.h"
#include "model/model.h"
#include "plan/plik.h"
#include "plan/stanokien.h"

#include <functional>
#include <utility>
#include <vector>

class QWidget;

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

// What a change touched, in the plan's own terms. The views that show the
// whole plan observe the notice (TObserwacja) and repaint what they show of
// the change: the plan editor and the teachers' and rooms' sheets. The
// editor's companions that show the cursor cell's part of the plan (the
// micro-plans, free rooms, the cell's entries, the assignment views) follow
// through the editor's refresh instead, once per step of the editor
// (Tffplan::OdswiezOknaPomocnicze; the notice of kind Kursor asks for it).
// The window that made a change has shown it on its own grid already.
struct TZakresZmiany {
    enum TRodzaj {
        // Nothing the other views show: the window that made the change has
        // shown it.
        Dane,
        // Student groups at slots (Oczka: group, absolute slot).
        Grupy,
        // Teachers at slots (Oczka: teacher, absolute slot).
        Nauczyciele,
        // Rooms at slots (Oczka: room, absolute slot).
        Sale,
        // Any cells of the plan.
        Plan,
        // The plan at the plan editor's cursor, by the editor's own command:
        // its companion windows follow.
        Kursor,
    };
    // One resource at one slot.
    struct TOczko {
        int Encja = -1;
        int Moment = -1;
        bool operator==(const TOczko&) const = default;
    };
    TRodzaj Rodzaj = Dane;
    std::vector<TOczko> Oczka;

    static TZakresZmiany Grupa(int grupa, int moment) { return {Grupy, {{grupa, moment}}}; }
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
    // The print, appearance and pick-list dialogs, set by the wiring at
    // start-up (none in a test that builds a window alone).
    TUslugiOkien Uslugi;

    // The windows whose state travels in the plan file.
    void Zarejestruj(IStanOkna* okno) { rejestr_.Zarejestruj(okno); }
    void Wyrejestruj(IStanOkna* okno) { rejestr_.Wyrejestruj(okno); }
    // Every registered window fills its record (before a save).
    void ZbierzStanyOkien() { rejestr_.Zbierz(Okna); }
    // Then bounds no window had yet get each window's own (the viewer's
    // settings file; a plan file keeps the empty record).
    void UzupelnijPolozeniaOkien() { rejestr_.UzupelnijPolozenia(Okna); }
    // Every registered window takes its record (after a read).
    void RozdajStanyOkien() { rejestr_.Rozdaj(Okna); }

    // ---- the modified flag and the change notification ----
    // Every change of the plan, by any window or command (undo and redo
    // included), ends in one call of PoZmianie: it sets the flag (a closing
    // or a replacement of the plan then asks whether to save) and tells the
    // windows that observe the plan, once. Code below the windows reports
    // what it changed and never sets the flag; windows never set it by hand.
    // Only a successful save of the plan under its name (or a new one)
    // clears it, and a successful read of a whole plan; writing an undo
    // snapshot never touches it and reading one keeps it as it was.
    void PoZmianie(TZakresZmiany zakres = {});
    // The plan was written whole under its name (or a new one).
    void PoZapisie() { Model.Prog.Zmieniony = false; }
    bool Zmieniony() const { return Model.Prog.Zmieniony; }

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

    // The window whose command runs the engine now (TPolecenieOkna): a
    // choice the engine asks for in the middle of it comes over that window.
    // Null outside such a command.
    const QWidget* OknoPolecenia() const { return oknoPolecenia_; }

    // An observer of the changes (a view of the plan); the id withdraws it.
    using TObserwator = std::function<void(const TZakresZmiany&)>;
    int Obserwuj(TObserwator f);
    void PrzestanObserwowac(int id);

private:
    bool Obserwuje(int id) const;

    TRejestrOkien rejestr_;
    std::vector<std::pair<int, TObserwator>> obserwatorzy_;
    int nastepnyObserwator_ = 0;
    const QWidget* oknoPolecenia_ = nullptr;

    friend class TPolecenieOkna;
};

// For its lifetime, the command of window `okno` runs the engine (see
// TSesja::OknoPolecenia). A command that runs inside another window's
// command keeps the outer window: the one the user gave the command in.
class TPolecenieOkna {
public:
    TPolecenieOkna(TSesja& s, const QWidget& okno) : s_(s), zewnetrzne_(s.oknoPolecenia_ != nullptr)
    {
        if (!zewnetrzne_)
            s_.oknoPolecenia_ = &okno;
    }
    ~TPolecenieOkna()
    {
        if (!zewnetrzne_)
            s_.oknoPolecenia_ = nullptr;
    }
    TPolecenieOkna(const TPolecenieOkna&) = delete;
    TPolecenieOkna& operator=(const TPolecenieOkna&) = delete;

private:
    TSesja& s_;
    bool zewnetrzne_;
};

// An observer of the session's changes for the life of its holder.
class TObserwacja {
public:
    TObserwacja(TSesja& s, TSesja::TObserwator f) : s_(s), id_(s.Obserwuj(std::move(f))) {}
    ~TObserwacja() { s_.PrzestanObserwowac(id_); }
    TObserwacja(const TObserwacja&) = delete;
    TObserwacja& operator=(const TObserwacja&) = delete;

private:
    TSesja& s_;
    int id_;
};
