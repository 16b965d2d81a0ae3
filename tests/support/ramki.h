#pragma once
// Windows' frames on the screen, for the tests that read bounds, show the
// windows and write the bounds again: the screen's free area, the records
// placed on it or partly past its edges, and waiting for a frame to settle
// (a window manager frames a window a moment after it is shown).

#include "gui/polozenie.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <ostream>

inline std::ostream& operator<<(std::ostream& o, const TPolozenie& p)
{
    return o << p.lewo << "," << p.gora << " " << (p.prawo - p.lewo) << "x" << (p.dol - p.gora);
}

namespace ramki {

inline TPolozenie Z(const QRect& r)
{
    return TPolozenie{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// The frame as the platform reads it now (the window manager's figures for
// a window on screen).
inline TPolozenie Ramka(const QWidget* w)
{
    const QWindow* o = w->windowHandle();
    return Z(o && w->isVisible() ? o->frameGeometry() : w->frameGeometry());
}

inline QRect Obszar() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// A frame size the window can take: its form's size, no smaller than its
// layout allows (with room for a frame), at most three quarters of the
// screen where the layout allows.
inline QSize Rozmiar(const QWidget* w)
{
    const QSize najmniej = w->minimumSizeHint().expandedTo(w->minimumSize()) + QSize(20, 60);
    return w->size()
        .expandedTo(najmniej)
        .boundedTo(Obszar().size() * 3 / 4)
        .expandedTo(najmniej)
        .boundedTo(Obszar().size());
}

// The i-th window's record wholly on the screen, each at a place of its own.
inline TPolozenie NaEkranie(const QWidget* w, int i)
{
    const QRect a = Obszar();
    const QSize s = Rozmiar(w);
    const int x = a.left() + (17 + 41 * i) % std::max(1, a.width() - s.width());
    const int y = a.top() + (11 + 29 * i) % std::max(1, a.height() - s.height());
    return Z(QRect(QPoint(x, y), s));
}

// A record past the right and bottom edges of the free area by (dx, dy),
// and where it belongs: moved onto the area with its size.
inline TPolozenie PozaEkranem(const QWidget* w, int dx, int dy)
{
    const QRect a = Obszar();
    const QSize s = Rozmiar(w);
    return Z(QRect(QPoint(a.right() + 1 - s.width() + dx, a.bottom() + 1 - s.height() + dy), s));
}
inline TPolozenie Przesuniety(const TPolozenie& p)
{
    const QRect a = Obszar();
    const int w = p.prawo - p.lewo, h = p.dol - p.gora;
    return Z(QRect(a.right() + 1 - w, a.bottom() + 1 - h, w, h));
}

// Waits until the window is framed (by the window manager, or by the
// offscreen platform's stand-in frame), its frame is `oczekiwana` and the
// window reports it as its bounds; false after some seconds (a loaded
// machine is slow).
inline bool CzekajNaRamke(const QWidget* w, const TPolozenie& oczekiwana)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 8000) {
        const QWindow* o = w->windowHandle();
        const QMargins m = o ? o->frameMargins() : QMargins();
        const bool oprawione =
            o && o->isExposed() && !m.isNull() && m.left() >= 0 && m.top() >= 0 && m.right() >= 0 && m.bottom() >= 0;
        if (oprawione && Ramka(w) == oczekiwana && PolozenieOkna(w) == oczekiwana)
            return true;
        QTest::qWait(20);
    }
    return false;
}

}  // namespace ramki
