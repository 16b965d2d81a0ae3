/*
 * Drives the X server the tests run on through a second Xlib connection, opened once and kept for
 * the run, with XTest faking keys, pointer motion and clicks. Each input call ends with XSync, so
 * the server has taken the events before it returns. Queries read the server's state directly: the
 * root's _NET_ACTIVE_WINDOW, the pointer, the screen size, and a window's frame found by walking
 * up the window tree. Two waits use round trips: MenedzerNadazyl asks the window manager for a
 * hidden window's frame extents and polls for them, and Doszlo sends a numbered message to the
 * program's window and pumps the program's events until a native filter sees it.
 */
#include "tests/support/uzytkownik_x.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>

#include <cstdint>
#include <ctime>

#include <xcb/xcb.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace uzytkownik {

namespace {

// One connection of its own for the whole run, beside the program's.
Display* Serwer()
{
    // Initialised once, on the first call; a server without the XTest extension counts as no
    // server, so every function below returns early.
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
    // A name X does not know (NoSymbol), or a keysym with no keycode in the current keymap, sends
    // nothing.
    const KeySym k = XStringToKeysym(nazwa);
    const KeyCode kod = k == NoSymbol ? 0 : XKeysymToKeycode(d, k);
    if (kod != 0)
        XTestFakeKeyEvent(d, kod, wdol ? True : False, CurrentTime);
}

void Drzemka(long ns)
{
    // tv_sec is 0, so `ns` must stay below one second; the callers nap 5 ms and 1 ms.
    timespec t{0, ns};
    nanosleep(&t, nullptr);
}

// The program's side of Doszlo(): the test's message, seen among the events
// of the program's connection.
struct TZnacznik : QAbstractNativeEventFilter {
    // typ is the marker message's atom; numer is the sequence number the current wait looks for.
    std::uint32_t typ = 0, numer = 0;
    bool doszedl = false;
    bool nativeEventFilter(const QByteArray& rodzaj, void* zdarzenie, qintptr*) override
    {
        if (rodzaj != "xcb_generic_event_t")
            return false;
        const auto* z = static_cast<const xcb_generic_event_t*>(zdarzenie);
        if ((z->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* k = static_cast<const xcb_client_message_event_t*>(zdarzenie);
        if (k->type != typ)
            return false;
        // Every marker message is consumed (true keeps Qt from handling it), but only the current
        // number counts, so a late one from an earlier timed-out wait ends nothing.
        doszedl = doszedl || k->data.data32[0] == numer;
        return true;
    }
};

}  // namespace

bool Dostepny() { return Serwer() != nullptr; }

void Klawisz(const char* nazwa, bool shift, bool ctrl)
{
    Display* d = Serwer();
    if (!d)
        return;
    // Modifiers go down before the key and up after it in reverse order: ctrl+shift "s" sends
    // Control down, Shift down, s down, s up, Shift up, Control up.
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
    // Screen -1 means the screen the pointer is on.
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
    // Asks for one 32-bit item of type WINDOW; Xlib hands format-32 data back as longs, hence the
    // unsigned long read. A missing or wrongly typed property leaves 0.
    if (XGetWindowProperty(d, DefaultRootWindow(d), wlasnosc, 0, 1, False, XA_WINDOW, &typ, &format, &ile, &reszta,
                           &dane) == Success &&
        dane && ile == 1 && format == 32)
        okno = *reinterpret_cast<unsigned long*>(dane);
    if (dane)
        XFree(dane);
    return okno;
}

bool MenedzerNadazyl(int ms)
{
    Display* d = Serwer();
    if (!d)
        return false;
    // what the program has asked of the server goes out first
    QCoreApplication::processEvents();
    // an unmapped window of the test's own, asked for its frame extents
    static const Window okno = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    const Atom ramka = XInternAtom(d, "_NET_FRAME_EXTENTS", False);
    // Deleting first means a value left by an earlier call does not count; only the manager's new
    // answer does.
    XDeleteProperty(d, okno, ramka);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = okno;
    e.xclient.message_type = XInternAtom(d, "_NET_REQUEST_FRAME_EXTENTS", False);
    e.xclient.format = 32;
    // Sent to the root with the redirect and notify masks, the way client messages addressed to
    // the window manager are sent.
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XSync(d, False);
    // the bound is real time: a starved test wakes from its naps late
    const QDeadlineTimer koniec(ms);
    for (;;) {
        Atom typ = 0;
        int format = 0;
        unsigned long ile = 0, reszta = 0;
        unsigned char* dane = nullptr;
        // typ != None means the property exists again, whatever its contents.
        const bool jest = XGetWindowProperty(d, okno, ramka, 0, 4, False, AnyPropertyType, &typ, &format, &ile, &reszta,
                                             &dane) == Success &&
                          typ != None;
        if (dane)
            XFree(dane);
        if (jest)
            return true;
        if (koniec.hasExpired())
            return false;
        // the test's own process answers no events meanwhile: a short nap
        // is enough, the manager is another process
        Drzemka(5'000'000);
    }
}

QPoint Wskaznik()
{
    Display* d = Serwer();
    if (!d)
        return {};
    Window korzen = 0, dziecko = 0;
    int x = 0, y = 0, wx = 0, wy = 0;
    unsigned int klawisze = 0;
    XQueryPointer(d, DefaultRootWindow(d), &korzen, &dziecko, &x, &y, &wx, &wy, &klawisze);
    return {x, y};
}

unsigned long PodWskaznikiem()
{
    Display* d = Serwer();
    if (!d)
        return 0;
    Window korzen = 0, dziecko = 0;
    int x = 0, y = 0, wx = 0, wy = 0;
    unsigned int klawisze = 0;
    // dziecko is the root's child holding the pointer, or None.
    if (!XQueryPointer(d, DefaultRootWindow(d), &korzen, &dziecko, &x, &y, &wx, &wy, &klawisze))
        return 0;
    return dziecko;
}

QRect Ekran()
{
    Display* d = Serwer();
    if (!d)
        return {};
    return {0, 0, DisplayWidth(d, DefaultScreen(d)), DisplayHeight(d, DefaultScreen(d))};
}

void Mysz(QPoint punkt)
{
    Display* d = Serwer();
    if (!d)
        return;
    XTestFakeMotionEvent(d, -1, punkt.x(), punkt.y(), CurrentTime);
    XSync(d, False);
}

void Przycisk(int przycisk, bool wdol)
{
    Display* d = Serwer();
    if (!d)
        return;
    XTestFakeButtonEvent(d, static_cast<unsigned>(przycisk), wdol ? True : False, CurrentTime);
    XSync(d, False);
}

TRamkaX RamkaX(unsigned long okno)
{
    Display* d = Serwer();
    TRamkaX r;
    if (!d || !okno)
        return r;
    // the window's ancestor among the root's children: the manager's frame
    Window w = static_cast<Window>(okno);
    // Climbs parent by parent until the parent is the root; for a window without a frame, w stays
    // the window itself.
    for (;;) {
        Window korzen = 0, rodzic = 0;
        Window* dzieci = nullptr;
        unsigned int ile = 0;
        if (!XQueryTree(d, w, &korzen, &rodzic, &dzieci, &ile))
            return r;
        if (dzieci)
            XFree(dzieci);
        if (rodzic == korzen || rodzic == 0)
            break;
        w = rodzic;
    }
    Window korzen = 0, dziecko = 0;
    int x = 0, y = 0, ox = 0, oy = 0;
    unsigned int szer = 0, wys = 0, brzeg = 0, glebia = 0;
    // XTranslateCoordinates maps the window's own origin (0,0) to root coordinates; both calls
    // must succeed or the result stays empty.
    if (!XGetGeometry(d, w, &korzen, &x, &y, &szer, &wys, &brzeg, &glebia) ||
        !XTranslateCoordinates(d, static_cast<Window>(okno), korzen, 0, 0, &ox, &oy, &dziecko))
        return r;
    r.Okno = w;
    // XGetGeometry's size leaves out the border, so it is added on both sides: 100 wide with a
    // 2-pixel border gives 104; x and y are already root coordinates, as w is the root's child.
    r.Ramka = QRect(x, y, static_cast<int>(szer + 2 * brzeg), static_cast<int>(wys + 2 * brzeg));
    r.Wnetrze = QPoint(ox, oy);
    return r;
}

bool Doszlo(unsigned long okno, int ms)
{
    Display* d = Serwer();
    if (!d || !okno)
        return false;
    // A new number per call, so a marker from an earlier wait cannot end this one.
    static std::uint32_t numer = 0;
    TZnacznik znacznik;
    znacznik.typ = static_cast<std::uint32_t>(XInternAtom(d, "_TABULON_TEST_ZNACZNIK", False));
    znacznik.numer = ++numer;
    // Installed before the message goes out and before any processEvents, so the program never
    // reads it unwatched.
    QCoreApplication::eventDispatcher()->installNativeEventFilter(&znacznik);
    // the server sends the message to the program after the events of the
    // keys and clicks it has already faked; the program reads them in turn
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = static_cast<Window>(okno);
    e.xclient.message_type = znacznik.typ;
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(znacznik.numer);
    // NoEventMask delivers the message only to the client that created the window, the program.
    XSendEvent(d, static_cast<Window>(okno), False, NoEventMask, &e);
    XSync(d, False);
    const QDeadlineTimer koniec(ms);
    QCoreApplication::processEvents();
    while (!znacznik.doszedl && !koniec.hasExpired()) {
        Drzemka(1'000'000);
        QCoreApplication::processEvents();
    }
    // Removed on every path before returning, as the filter lives on this stack frame.
    QCoreApplication::eventDispatcher()->removeNativeEventFilter(&znacznik);
    return znacznik.doszedl;
}

}  // namespace uzytkownik
