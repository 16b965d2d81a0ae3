/*
 * Polls every 5 ms from the running event loop, so the action runs inside the modal window's own
 * loop once it is visible; with no such window within `ms` milliseconds the test fails instead.
 */
#pragma once
// Runs an action on the next modal window, from inside its loop.

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

inline void NaModalnym(std::function<void(QWidget*)> akcja, int ms = 5000)
{
    auto* t = new QTimer;
    t->setInterval(5);
    auto zegar = std::make_shared<QElapsedTimer>();
    zegar->start();
    QObject::connect(t, &QTimer::timeout, [t, akcja, zegar, ms] {
        QWidget* w = QApplication::activeModalWidget();
        if (w && w->isVisible()) {
            // Stopped before the action, so an action that spins the loop again is never called
            // twice.
            t->stop();
            t->deleteLater();
            akcja(w);
        } else if (zegar->elapsed() > ms) {
            t->stop();
            t->deleteLater();
            ADD_FAILURE() << "no modal window came up";
        }
    });
    t->start();
}
