#pragma once
// The base of a window built around one grid whose state travels in the
// plan file. It owns the grid `CellEdi1`, registers the window with the
// session, keeps the record of the window's block that a read brought until
// the window is shown (bounds and grid layout are applied then), and fills
// the record before a save. A window derives from its Qt class and from this
// base, places CellEdi1 in its layout and answers the grid's events: the base
// is the grid's source (zrodlosiatki.h), the window overrides the events it
// answers and binds them with Celledi::Podlacz(*CellEdi1, *this). Its own
// fields beside the frame go through the three hooks.
//
// Lifetimes: the session outlives the window; the base watches the window's
// show events through a small filter it owns.

#include "controls/core/zrodlosiatki.h"
#include "gui/sesja.h"
#include "gui/stanokna.h"

#include <memory>

class QKeyEvent;
class QObject;
class QWidget;
class TPodgladKlawiszy;

namespace Celledi {
class TCellEdi;
}

// A window's single global object (`ffplan`), set for the window's lifetime.
template <class T>
class TJedyneOkno {
public:
    TJedyneOkno(T*& globalny, T* okno) : globalny_(globalny), okno_(okno) { globalny_ = okno; }
    ~TJedyneOkno()
    {
        if (globalny_ == okno_)
            globalny_ = nullptr;
    }
    TJedyneOkno(const TJedyneOkno&) = delete;
    TJedyneOkno& operator=(const TJedyneOkno&) = delete;

private:
    T*& globalny_;
    T* okno_;
};

class TOknoSiatki : public IStanOkna, public Celledi::IZrodloSiatki {
public:
    TOknoSiatki(TSesja& sesja, QWidget& okno, TBlokOkna blok);
    ~TOknoSiatki() override;
    TOknoSiatki(const TOknoSiatki&) = delete;
    TOknoSiatki& operator=(const TOknoSiatki&) = delete;

    void ZapiszStanOkna(TStanOkien& st) final;
    void ZastosujStanOkna(const TStanOkien& st) final;
    void UzupelnijPolozenie(TStanOkien& st) final;

    TBlokOkna Blok() const { return blok_; }
    // A record read but not applied yet (the window was not shown since).
    bool StanOczekuje() const { return oczekuje_; }
    // Applies a waiting record now; the base calls it when the window shows.
    // True when the record brought bounds that were applied.
    bool ZastosujOczekujacy();

    Celledi::TCellEdi* CellEdi1;

    // ---- the dialogs every grid window offers (see uslugi.h) ----
    // Prints CellEdi1 through the print dialog, then gives the grid the
    // focus; returns the title as left in the dialog.
    QString Drukuj(const QString& tytul = kTytulWydruku);
    // The appearance dialog on CellEdi1 with the caller's permissions; with
    // `zaznaczZmiane` a change marks the plan modified. True on a change.
    bool OpcjeKraty(const TUprawnieniaWygladu& u, bool zaznaczZmiane);
    // The grid's corner opens the appearance dialog as OpcjeKraty above.
    void WygladZRogu(const TUprawnieniaWygladu& u, bool zaznaczZmiane);

protected:
    // The window's own fields, put into the store before a save. Called
    // also while a record waits; a window whose fields wait with it leaves
    // them as read then (StanOczekuje()).
    virtual void ZapiszPola(TStanOkien& st) {}
    // The window's own fields of a record just read (its block was in the
    // file): take what applies at once, keep the rest for PoZastosowaniu.
    virtual void PrzyjmijPola(const TStanOkien& st) {}
    // After a waiting record was applied on show; `uklad` tells whether a
    // grid layout came with it (the grid's counts may need setting again).
    virtual void PoZastosowaniu(bool uklad) {}

    // A window that previews keys calls this once it is built: from then on
    // KlawiszOkna sees every key pressed in the window before the focused
    // control (the grid) does.
    void PodgladajKlawisze();
    // The window's keys; true when the key is consumed. A key left goes on
    // to the focused control unchanged.
    virtual bool KlawiszOkna(QKeyEvent& k) { return false; }
    // Within KlawiszOkna: the control the key is aimed at (the window itself
    // when no control has the focus).
    QWidget* CelKlawisza() const;

    TSesja& sesja_;

private:
    QWidget& okno_;
    TBlokOkna blok_;
    bool oczekuje_ = false;
    TPolozenie polozenie_;
    TUkladSiatki uklad_;
    std::unique_ptr<QObject> filtr_;
    std::unique_ptr<TPodgladKlawiszy> podglad_;
};
