#pragma once
// A user at the X server the tests run on: keys and clicks go through the
// server (XTest), so they reach whichever window the window manager has
// given the focus, as a user's keyboard and mouse do (QTest hands an event
// to the widget it is told to, whatever has the focus). And what the window
// manager says is the active window.
//
// The X headers stay in the .cpp: their macros (None, Bool, KeyPress, ...)
// clash with Qt's and the tests'. Keys are named as X names them
// ("Insert", "Return", "Escape", "Alt_L", "Down", "1", "s").

#include <QPoint>
#include <QRect>

namespace uzytkownik {

// The server is there and takes faked input.
bool Dostepny();

// Presses and releases the key, with Shift or Ctrl held when asked.
void Klawisz(const char* nazwa, bool shift = false, bool ctrl = false);

// Moves the pointer to `punkt` (global coordinates) and clicks `przycisk`
// (1 left, 2 middle, 3 right).
void Klik(QPoint punkt, int przycisk = 1);

// The window manager's active window (_NET_ACTIVE_WINDOW), 0 for none.
unsigned long AktywneOkno();

// Waits, at most `ms` of real time, until the window manager has handled
// everything the program (its pending requests are sent first) and the test
// asked of it before the call (a window mapped, an activation): a request it
// answers in turn (the frame extents of a window of the test's own) has come
// back. False when it did not within the time.
bool MenedzerNadazyl(int ms);

// The pointer as the server has it now, and the window among the root's
// children under it (a managed window's frame), 0 for none.
QPoint Wskaznik();
unsigned long PodWskaznikiem();

// The screen's bounds: the pointer goes no further.
QRect Ekran();

// Moves the pointer to `punkt`; presses or releases `przycisk`. Each returns
// once the server has taken it.
void Mysz(QPoint punkt);
void Przycisk(int przycisk, bool wdol);

// A program's window `okno` as the server has it: the frame the window
// manager put it in (the window among the root's children holding it), the
// frame's bounds and where the window's own area starts, on the screen.
struct TRamkaX {
    unsigned long Okno = 0;
    QRect Ramka;
    QPoint Wnetrze;
};
TRamkaX RamkaX(unsigned long okno);

// Waits, at most `ms` of real time, until the program has received and
// handled every key and click the test sent before the call (a test that
// checks that a key did nothing checks once it has come): a message the test
// sends then to the program's window `okno` comes in behind them. False when
// it did not within the time.
bool Doszlo(unsigned long okno, int ms);

}  // namespace uzytkownik
