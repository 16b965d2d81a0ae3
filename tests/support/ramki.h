#pragma once
// Windows' frames on the screen, for the tests that read bounds, show the
// windows and write the bounds again: the screen's free area, the records
// placed on it or partly past its edges, and waiting for a frame to settle
// (a window manager frames a window a moment after it is shown). The waits
// are bounded by three minutes (a starved X server, manager and program
// take more than one to open a window), which only matters on failure, and
// by the program's time (tests/support/czas.h).

#include "gui/polozenie.h"
#include "tests/support/czas.h"
#include "tests/support/zdarzenia.h"
#ifdef TABULON_UZYTKOWNIK_X
#include "tests/support/uzytkownik_x.h"
#endif

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

inline std::ostream& operator<<(std::ostream& o, const TPolozenie& p)
{
    return o << p.lewo << "," << p.gora << " " << (p.prawo - p.lewo) << "x" << (p.dol - p.gora);
}

namespace ramki {

inline int CzasNaRamke() { return czas::Najwyzej(180000); }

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
// window reports it as its bounds (or reports `zapisywana`, the record it
// was read with, where the frame was fitted to the screen); false when it
// is not within the bound.
inline bool CzekajNaRamke(const QWidget* w, const TPolozenie& oczekiwana,
                          const std::optional<TPolozenie>& zapisywana = std::nullopt)
{
    return QTest::qWaitFor(
        [&] {
            const QWindow* o = w->windowHandle();
            const QMargins m = o ? o->frameMargins() : QMargins();
            const bool oprawione = o && o->isExposed() && !m.isNull() && m.left() >= 0 && m.top() >= 0 &&
                                   m.right() >= 0 && m.bottom() >= 0;
            return oprawione && Ramka(w) == oczekiwana && PolozenieOkna(w) == zapisywana.value_or(oczekiwana);
        },
        CzasNaRamke());
}

// Waits until every window is framed and its frame has settled: the window
// manager places, frames and moves a window in steps, and the program sets
// the frame where it belongs once framed. Where the test can ask the
// manager, settled is the same frames before and after a round trip through
// the manager (it has handled all that came before) once the program has
// set them; elsewhere the frames standing still for a few reads. False when
// they do not settle within the bound.
inline bool CzekajNaSpokoj(const std::vector<QWidget*>& okna)
{
    const auto ramki = [&okna] {
        std::vector<TPolozenie> r;
        for (const QWidget* w : okna) {
            const QWindow* o = w->windowHandle();
            if (!o || !o->isExposed() || o->frameMargins().isNull() || !RamkaUstalona(w))
                return std::vector<TPolozenie>{};
            r.push_back(Ramka(w));
        }
        return r;
    };
    std::vector<TPolozenie> przed;
    int stoi = 0;
    for (const QDeadlineTimer koniec(CzasNaRamke()); !koniec.hasExpired();) {
#ifdef TABULON_UZYTKOWNIK_X
        const bool nadazyl = uzytkownik::MenedzerNadazyl(static_cast<int>(std::max<qint64>(koniec.remainingTime(), 0)));
        QGuiApplication::sync();
        zdarzenia::Dokoncz();
        const int trzeba = nadazyl ? 1 : 8;
#else
        QTest::qWait(50);
        const int trzeba = 8;
#endif
        const std::vector<TPolozenie> teraz = ramki();
        stoi = !teraz.empty() && teraz == przed ? stoi + 1 : 0;
        if (stoi >= trzeba)
            return true;
        przed = teraz;
#ifdef TABULON_UZYTKOWNIK_X
        // not framed yet: wait for the frames before the next round trip
        // (the loop's bound tells the caller when they never come)
        if (teraz.empty())
            (void)QTest::qWaitFor([&] { return !ramki().empty(); },
                                  static_cast<int>(std::max<qint64>(koniec.remainingTime(), 0)));
#endif
    }
    return false;
}

// A user's hand on the X server (XTest through xdotool): keys to the active
// window.
inline void Xdotool(const QStringList& argumenty)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), argumenty);
    EXPECT_TRUE(p.waitForFinished(CzasNaRamke()))
        << "gave up waiting for xdotool " << argumenty.join(QLatin1Char(' ')).toStdString();
}

#ifdef TABULON_UZYTKOWNIK_X
// The mouse dragging a window by its title bar, as a user drags it: the
// pointer goes to the title bar, the button goes down, the pointer moves by
// `przesuniecie` in steps (no further than the screen's edges) and the
// button comes up. Each step waits for what the next one needs: the pointer
// where it was sent, over the window's frame, the manager having handled
// the step; before the button comes up the manager's move under way (the
// frame away from where it was); at the end the program having received
// all the manager did. The frame is read from the server, not from the
// program: whether the program follows the move is the test's question.
// False, with a failure that names the step, when one does not come within
// the bound (real time).
inline bool PrzeciagnijZaTytul(const QWidget* w, const QPoint& przesuniecie)
{
    const unsigned long okno = w->winId();
    const auto czekaj = [](const char* co, const std::function<bool()>& warunek) {
        const bool jest = QTest::qWaitFor(warunek, CzasNaRamke());
        EXPECT_TRUE(jest) << "the drag gave up waiting for " << co;
        return jest;
    };
    const auto nadazyl = [](const char* co) {
        const bool jest = uzytkownik::MenedzerNadazyl(CzasNaRamke());
        EXPECT_TRUE(jest) << "the drag gave up waiting for the window manager to handle " << co;
        return jest;
    };
    // a window shown again is framed anew a moment later (the program may
    // read its old frame meanwhile): the drag starts once the manager holds
    // the window in a frame, below a title bar
    if (!nadazyl("what came before the drag") ||
        !czekaj("the window in the manager's frame, below its title bar", [okno] {
            const uzytkownik::TRamkaX r = uzytkownik::RamkaX(okno);
            return r.Okno != 0 && r.Okno != okno && r.Wnetrze.y() > r.Ramka.top();
        }))
        return false;
    const uzytkownik::TRamkaX przed = uzytkownik::RamkaX(okno);
    const QRect ekran = uzytkownik::Ekran();
    const auto mysz = [&](const QPoint& cel) {
        const QPoint p(std::clamp(cel.x(), ekran.left(), ekran.right()),
                       std::clamp(cel.y(), ekran.top(), ekran.bottom()));
        uzytkownik::Mysz(p);
        return czekaj("the pointer to come where it was sent", [p] { return uzytkownik::Wskaznik() == p; }) &&
               nadazyl("the pointer's move");
    };
    // the middle of the title bar, a little right of the frame's left edge
    const int tytul = przed.Wnetrze.y() - przed.Ramka.top();
    const QPoint chwyt(przed.Ramka.left() + std::min(60, przed.Ramka.width() / 3), przed.Ramka.top() + tytul / 2);
    if (!mysz(chwyt) || !czekaj("the window's frame under the pointer",
                                [&przed] { return uzytkownik::PodWskaznikiem() == przed.Okno; }))
        return false;
    uzytkownik::Przycisk(1, true);
    bool dobrze = nadazyl("the button's press");
    for (int i = 1; dobrze && i <= 5; ++i)
        dobrze = mysz(chwyt + przesuniecie * i / 5);
    dobrze = dobrze && czekaj("the window manager's move under way (the frame away from where it was)",
                              [&] { return uzytkownik::RamkaX(okno).Ramka.topLeft() != przed.Ramka.topLeft(); });
    // the button comes up whatever came before, or the manager holds the
    // window for the tests that follow
    uzytkownik::Przycisk(1, false);
    if (!nadazyl("the button's release") || !dobrze)
        return false;
    const bool doszlo = uzytkownik::Doszlo(okno, CzasNaRamke());
    EXPECT_TRUE(doszlo) << "the drag gave up waiting for the program to receive what the window manager did";
    return doszlo;
}
#endif

}  // namespace ramki
