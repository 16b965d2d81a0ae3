#pragma once
// What a grid has repainted: the paint events of its viewport, gathered
// until the test asks.

#include "controls/celledi.h"
#include "tests/support/zdarzenia.h"

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>

#include <utility>

struct Malowanie : QObject {
    QRegion obszar;
    // Gathers from once the grid's window has settled on the screen.
    explicit Malowanie(Celledi::TCellEdi& g)
    {
        zdarzenia::Ustalone(g.window());
        g.viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            obszar += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
    // What was repainted since the last call, once the pending updates ran.
    QRegion Zbierz()
    {
        zdarzenia::Dokoncz();
        return std::exchange(obszar, {});
    }
};
