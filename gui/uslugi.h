#pragma once
// The dialogs every grid window uses: the print dialog, the grid appearance
// dialog and the pick list. Each is created once at start-up by the program's
// wiring and put into the session (TSesja::Uslugi); a window reaches them
// through the short calls at the end of this header or through its grid-
// window base (TOknoSiatki::Drukuj, OpcjeKraty, WygladZRogu). Without the
// dialogs (a test that builds one window alone) the calls do nothing and
// answer as a closed dialog would: the title, no change, no choice.

#include "controls/core/listawyboru.h"

#include <QString>

#include <cstdint>
#include <vector>

class QWidget;
class TSesja;

namespace Celledi {
class TCellEdi;
}

// What the caller of the appearance dialog allows, per its window.
struct TUprawnieniaWygladu {
    bool Procentowo = false;         // sizes in percent of the widths at opening
    bool StaleKolumny = false;       // "Liczba nieruchomych kolumn: "
    bool StaleWiersze = false;       // "Liczba nieruchomych wierszy: "
    bool WyrownaniePionowe = false;  // "Wyrównanie pionowe"
};

// The print dialog.
class IDrukSiatek {
public:
    virtual ~IDrukSiatek() = default;
    // Shows the dialog modally for `siatka` with `tytul`; returns the title as
    // the user left it (callers may ignore it).
    virtual QString Drukuj(Celledi::TCellEdi& siatka, const QString& tytul) = 0;
};

// The grid appearance dialog.
class IWygladSiatek {
public:
    virtual ~IWygladSiatek() = default;
    // Edits `siatka` live until the dialog closes; true when anything changed.
    virtual bool OpcjeKraty(Celledi::TCellEdi& siatka, const TUprawnieniaWygladu& u) = 0;
    // Closes the dialog when it is open on `siatka` (its window closes).
    virtual void ZamknijDla(const Celledi::TCellEdi& siatka) = 0;
};

// The pick list.
class IListaWyboru {
public:
    virtual ~IListaWyboru() = default;
    // A list is built in three steps: NowaLista, DodajPozycje for each candidate, Wybierz.
    // `znak` is the character typed in the caller's grid (UTF-16, 0 = none).
    virtual void NowaLista(int rodzaj, char16_t znak) = 0;
    virtual void DodajPozycje(std::int32_t klucz, std::int32_t id, std::int32_t indeks) = 0;
    // The id of the row chosen, -1 when none; the list comes over
    // `otwierajacy`'s window.
    virtual int Wybierz(const QWidget& otwierajacy) = 0;
};

struct TUslugiOkien {
    IDrukSiatek* Druk = nullptr;
    IWygladSiatek* Wyglad = nullptr;
    IListaWyboru* Lista = nullptr;
};

// The print title of the planner's windows.
inline const QString kTytulWydruku = QStringLiteral("Orsam");

// ---- the short calls ----

// Prints `siatka`; returns the title as left in the dialog.
QString DrukujSiatke(TSesja& sesja, Celledi::TCellEdi& siatka, const QString& tytul = kTytulWydruku);

// Opens the appearance dialog on `siatka`; when something changed and
// `zaznaczZmiane` (the caller's grid travels in the plan file as a change of
// the plan), the plan is marked modified. True when something changed.
bool OpcjeKraty(TSesja& sesja, Celledi::TCellEdi& siatka, const TUprawnieniaWygladu& u, bool zaznaczZmiane);

// A grid whose top-left corner opens the appearance dialog (OnLeftTopAkcja).
void WygladZRogu(TSesja& sesja, Celledi::TCellEdi& siatka, const TUprawnieniaWygladu& u, bool zaznaczZmiane);

// The pick list in one call: a list of `rodzaj` with `pozycje`, opened
// narrowed to `znak` (0 = none) over `otwierajacy`'s window; the id chosen
// or -1.
int Wybierz(TSesja& sesja, const QWidget& otwierajacy, int rodzaj, const std::vector<TPozycjaMenu>& pozycje,
            char16_t znak = 0);
