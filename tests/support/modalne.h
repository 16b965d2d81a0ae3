#pragma once
// Answering modal windows from inside their loops, for the window tests: an
// action runs on the next modal window that comes up; watchers a test left
// waiting are stopped before the next test, so they answer nothing of it.

#include "tests/support/czas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

// Watchers still waiting; a test's leftovers must not answer the next test.
inline std::vector<QPointer<QTimer>>& Obserwatory()
{
    static std::vector<QPointer<QTimer>> o;
    return o;
}
inline void ZatrzymajObserwatory()
{
    for (auto& t : Obserwatory())
        if (t) {
            t->stop();
            t->deleteLater();
        }
    Obserwatory().clear();
}

// How long a watcher waits for its modal window: a bound that only matters
// on failure (a starved machine takes more than a minute, never three), cut
// to the program's time.
constexpr int kCzekajNaModalne = 180000;

// Runs `akcja` on the next modal window other than `pomin` that comes up,
// from inside its loop.
inline void NaModalnym(std::function<void(QWidget*)> akcja, QWidget* pomin, int ms = kCzekajNaModalne)
{
    auto* t = new QTimer;
    Obserwatory().push_back(t);
    t->setInterval(5);
    auto zegar = std::make_shared<QElapsedTimer>();
    zegar->start();
    QPointer<QWidget> bez(pomin);
    QObject::connect(t, &QTimer::timeout, [t, akcja, zegar, ms, bez, pomin] {
        QWidget* w = QApplication::activeModalWidget();
        if (w && w->isVisible() && (pomin == nullptr || w != bez.data())) {
            t->stop();
            t->deleteLater();
            akcja(w);
        } else if (zegar->elapsed() > czas::Najwyzej(ms)) {
            t->stop();
            t->deleteLater();
            ADD_FAILURE() << "no modal window came up";
        }
    });
    t->start();
}

// Runs `akcja` on the next modal window that comes up, from inside its loop.
inline void NaModalnym(std::function<void(QWidget*)> akcja, int ms = kCzekajNaModalne)
{
    NaModalnym(std::move(akcja), nullptr, ms);
}

// Runs `akcja` on the next modal window, which must be a T: any other window
// is a failure of the test, and is closed.
template <class T>
void NaModalnymOknie(std::function<void(T*)> akcja, QWidget* pomin = nullptr, int ms = kCzekajNaModalne)
{
    NaModalnym(
        [akcja = std::move(akcja)](QWidget* w) {
            auto* okno = qobject_cast<T*>(w);
            if (!okno) {
                ADD_FAILURE() << "expected " << T::staticMetaObject.className() << ", got "
                              << w->metaObject()->className();
                w->close();
                return;
            }
            akcja(okno);
        },
        pomin, ms);
}

// The opener of a dialog a test shows with no window of the program behind
// it: a window never shown, so the dialog keeps the parent it has.
inline const QWidget& BezOkna()
{
    static QWidget* const okno = new QWidget;
    return *okno;
}
