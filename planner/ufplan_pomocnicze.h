#pragma once
// The plan editor's ten companion windows as the editor lists them: one row
// per window with its kind, its key, its button, its menu item and the rule
// by which the editor's refresh shows it, in the order of the buttons, the
// menu items and the refresh. The editor's code that toggles, shows,
// refreshes and closes them is in ufplan_pomocnicze.cpp. Not for the editor's
// users.

#include "gui/oknapomocnicze.h"

#include <QtCore/qnamespace.h>

#include <cstddef>
#include <optional>

struct TModel;

// How the editor's refresh shows a kind whose button is down (a kind whose
// button is up is closed).
struct TRegulaPomocniczego {
    // Not shown again by the refresh that follows its own move of the cursor.
    bool pominWywolujace = false;
    // The "Auto" box is disabled while its button is down.
    bool blokujeAuto = false;
    // What it is shown for, from the cursor cell; null: the cursor cell.
    TKursorPomocniczych (*kursor)(const TModel& m, const TKursorPomocniczych& k) = nullptr;
};

struct TOpisPomocniczego {
    TRodzajPomocniczego rodzaj;
    Qt::Key klawisz;  // the window's key that toggles it
    const char* przycisk;
    const char* podpowiedz;
    const char* menu;
    const char* tekst;
    const char* napis;
    TRegulaPomocniczego regula;
};
// In the order of the buttons and the menu items.
extern const TOpisPomocniczego kPomocnicze[kOkienPomocniczych];

// The companion window a key of the window toggles, if any.
std::optional<TRodzajPomocniczego> PomocniczeKlawisza(int klawisz);

// The kind's place in the editor's arrays of buttons, menu items and windows.
inline std::size_t IndeksPomocniczego(TRodzajPomocniczego r)
{
    return static_cast<std::size_t>(NumerPomocniczego(r) - 1);
}
