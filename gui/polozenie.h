#pragma once
// The bounds record on screen: a window's frame rectangle as stored in the
// plan file, and putting a stored rectangle back onto a window. A window
// saved on a monitor that is gone comes back at the desktop's left or top
// edge with its size.

#include "strumien.h"

class QWidget;

// The rectangle of the whole desktop (all screens).
TPolozenie PulpitEkranu();
// A record worth applying: a positive size no larger than a grid could be.
bool PolozenieUzyteczne(const TPolozenie& p);

// The window's frame rectangle in screen pixels.
TPolozenie PolozenieOkna(const QWidget* okno);
// Where a window that was never shown starts: its size as its form sets it,
// centred in the free area of its screen.
TPolozenie PolozenieDomyslne(const QWidget* okno);
// Applies a stored rectangle to the window (nothing for a useless one).
void UstawPolozenie(QWidget* okno, const TPolozenie& p);
void UstawPolozenie(QWidget* okno, const TPolozenie& p, const TPolozenie& pulpit);
