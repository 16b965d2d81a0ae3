#pragma once
// The bounds record on screen: a window's frame rectangle as stored in the
// plan file (or the viewer's settings), and putting a stored rectangle back
// onto a window. A window saved on a monitor that is gone comes back at the
// desktop's left or top edge with its size.
//
// The record is the window's outer rectangle, title bar and borders
// included. The window manager adds them only once the window is on
// screen, so a record applied earlier is applied again to the frame as soon
// as the window is framed; until then the record is what the window reports
// as its bounds. Reading a record and writing it again thus changes nothing.
// Once a window is shown and framed, a frame that leaves the available area
// of its screen (past an edge, under a panel) is moved onto it, cut to the
// area when larger. A record moved so is still what the window reports as
// its bounds until the user moves or resizes the window: a plan saved on a
// large screen and saved again on a small one keeps its windows' frames. A
// place the user gives a window is where its next showing in the run opens.

#include "model/strumien.h"

class QMargins;
class QPoint;
class QRect;
class QScreen;
class QSize;
class QWidget;

// The rectangle of the whole desktop (all screens).
TPolozenie PulpitEkranu();
// A record worth applying: a positive size no larger than a grid could be.
bool PolozenieUzyteczne(const TPolozenie& p);

// The frame `ramka` moved into the area `obszar`, its size cut to the area's
// where larger; a frame lying wholly inside comes back unchanged.
TPolozenie NaObszar(const TPolozenie& ramka, const TPolozenie& obszar);
// The available area (without panels) of the screen that holds most of
// `ramka`; the primary screen's for a frame on no screen.
TPolozenie ObszarEkranu(const TPolozenie& ramka);

// The title bar and borders around the window's client area: as the window
// manager put them, or, before it has framed the window, as it most likely
// will.
QMargins MarginesyOkna(const QWidget* okno);
// The window's frame rectangle in screen pixels: the record applied to it
// while the window manager has not framed the window yet.
TPolozenie PolozenieOkna(const QWidget* okno);
// The window's frame is where it belongs: false while the window waits for
// its frame to be set (a moment after it is shown or placed, until the
// window manager has framed it and the frame has settled), or while its
// title bar is watched after a showing (PilnujTytulu).
bool RamkaUstalona(const QWidget* okno);
// Writes the window's frame into a stored record once the window has been
// shown (or hidden on purpose): the record of a window never shown in the
// run stays as it is, as read or as its default.
void ZbierzPolozenie(const QWidget* okno, TPolozenie& p);
// Where a window that was never shown starts: its size as its form sets it,
// centred in the free area of its screen.
TPolozenie PolozenieDomyslne(const QWidget* okno);
// Applies a stored rectangle to the window's frame (nothing for a useless
// one): at once for a framed window, else now as well as can be known and
// exactly once the window is framed.
void UstawPolozenie(QWidget* okno, const TPolozenie& p);
void UstawPolozenie(QWidget* okno, const TPolozenie& p, const TPolozenie& pulpit);
// Keeps the window's frame on its screen after every showing, whatever
// placed it there (UstawPolozenie does this for the windows it places).
void PilnujEkranu(QWidget* okno);
// Keeps the title bar of a window that Qt and the window manager place (a
// dialog centred on its opener) on its screen: after every showing, once
// the window is framed, a frame off the screen's free area is moved onto it.
void PilnujTytulu(QWidget* okno);
// Every showing of the window centres its frame on the free area of the
// screen its opener is on.
void SrodkiemEkranu(QWidget* okno);

// The corner of a rectangle of size `rozmiar` centred in `obszar`, halves
// rounded as Qt rounds a rectangle's centre: every window the programs
// centre is centred by it.
QPoint RogNaSrodku(const QSize& rozmiar, const QRect& obszar);
// What a window moved to the middle of a screen at once is centred by: its
// frame as far as it is known now (none before the window was first
// framed), or its client area, the frame's corner then standing where the
// client area's would (the frame reaching further right and down).
enum class TSrodkowane { Ramka, Wnetrze };
// Moves the window now to the middle of the free area of `ekran` (the
// primary screen when null); nothing without a screen.
void NaSrodekEkranu(QWidget* okno, TSrodkowane co, const QScreen* ekran = nullptr);
// A window that never had a place (no bounds were stored for it) and is not
// modal gets one as it shows, once in its life (gui/rozmieszczenie.h): a
// work window at the top left of the screen's free area, any other beside
// the window it opens from (the active one, else the largest that does not
// stay on top), off that window's grid cursor and as little over it as the
// screen allows.
void UmiescNowe(QWidget* okno);
