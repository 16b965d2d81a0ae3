#pragma once
// Waiting for what the program has been asked to do rather than for a
// while: a test that checks what a change repainted, or that something did
// not happen, waits until every event already posted (the widgets' update
// and layout requests, queued calls), every window-system event queued
// and every timer already due has been delivered. A loaded machine makes
// this take longer, never makes it stop early.

#include "gui/polozenie.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QObject>
#include <QTest>
#include <QWidget>

namespace zdarzenia {

// Delivers rounds of pending events until a round delivers none (what a
// delivered event posts is delivered in the next round). At most `rund`
// rounds: a program that posts for ever is caught by the test's checks.
inline void Dokoncz(int rund = 200)
{
    struct TLicznik : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent*) override
        {
            ++n;
            return false;
        }
    } licznik;
    QCoreApplication::instance()->installEventFilter(&licznik);
    for (int i = 0; i < rund; ++i) {
        licznik.n = 0;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (licznik.n == 0)
            break;
    }
    QCoreApplication::instance()->removeEventFilter(&licznik);
}

// Waits until the shown window `okno` is on the screen with its frame set
// (the frame is set a moment after showing, and may resize the window),
// then delivers what that started: a test that reads what a change repaints
// starts from a window that repaints nothing more of itself. The bound only
// matters when the window never settles.
inline void Ustalone(QWidget* okno, int ms = 30000)
{
    EXPECT_TRUE(QTest::qWaitForWindowExposed(okno, ms)) << okno->objectName().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([okno] { return RamkaUstalona(okno); }, ms)) << okno->objectName().toStdString();
    Dokoncz();
}

// Waits until the window `okno` (when shown) is exposed and everything
// pending is delivered, then, on an X server, until the server has drawn
// what the program sent (a round trip): a picture taken then shows the
// window as drawn, whether the widget draws it or the screen is read.
inline void Narysowane(QWidget* okno, int ms = 30000)
{
    if (okno->isVisible())
        EXPECT_TRUE(QTest::qWaitForWindowExposed(okno, ms)) << okno->objectName().toStdString();
    Dokoncz();
    QGuiApplication::sync();
    Dokoncz();
}

}  // namespace zdarzenia
