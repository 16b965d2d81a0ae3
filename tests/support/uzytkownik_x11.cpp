#include "tests/support/uzytkownik_x.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace uzytkownik {

namespace {

// One connection of its own for the whole run, beside the program's.
Display* Serwer()
{
    static Display* d = [] {
        Display* s = XOpenDisplay(nullptr);
        int zdarzenie = 0, blad = 0, wersja = 0, podwersja = 0;
        if (s && !XTestQueryExtension(s, &zdarzenie, &blad, &wersja, &podwersja)) {
            XCloseDisplay(s);
            s = nullptr;
        }
        return s;
    }();
    return d;
}

void Nacisnij(Display* d, const char* nazwa, bool wdol)
{
    const KeySym k = XStringToKeysym(nazwa);
    const KeyCode kod = k == NoSymbol ? 0 : XKeysymToKeycode(d, k);
    if (kod != 0)
        XTestFakeKeyEvent(d, kod, wdol ? True : False, CurrentTime);
}

}  // namespace

bool Dostepny() { return Serwer() != nullptr; }

void Klawisz(const char* nazwa, bool shift, bool ctrl)
{
    Display* d = Serwer();
    if (!d)
        return;
    if (ctrl)
        Nacisnij(d, "Control_L", true);
    if (shift)
        Nacisnij(d, "Shift_L", true);
    Nacisnij(d, nazwa, true);
    Nacisnij(d, nazwa, false);
    if (shift)
        Nacisnij(d, "Shift_L", false);
    if (ctrl)
        Nacisnij(d, "Control_L", false);
    XSync(d, False);
}

void Klik(QPoint punkt, int przycisk)
{
    Display* d = Serwer();
    if (!d)
        return;
    XTestFakeMotionEvent(d, -1, punkt.x(), punkt.y(), CurrentTime);
    XTestFakeButtonEvent(d, static_cast<unsigned>(przycisk), True, CurrentTime);
    XTestFakeButtonEvent(d, static_cast<unsigned>(przycisk), False, CurrentTime);
    XSync(d, False);
}

unsigned long AktywneOkno()
{
    Display* d = Serwer();
    if (!d)
        return 0;
    const Atom wlasnosc = XInternAtom(d, "_NET_ACTIVE_WINDOW", False);
    Atom typ = 0;
    int format = 0;
    unsigned long ile = 0, reszta = 0;
    unsigned char* dane = nullptr;
    unsigned long okno = 0;
    if (XGetWindowProperty(d, DefaultRootWindow(d), wlasnosc, 0, 1, False, XA_WINDOW, &typ, &format, &ile, &reszta,
                           &dane) == Success &&
        dane && ile == 1 && format == 32)
        okno = *reinterpret_cast<unsigned long*>(dane);
    if (dane)
        XFree(dane);
    return okno;
}

}  // namespace uzytkownik
