#pragma once
// What a grid has repainted: the paint events of its viewport, gathered
// until the test asks.

#include "controls/celledi.h"

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>

#include <utility>

struct Malowanie : QObject {
    QRegion obszar;
    explicit Malowanie(Celledi::TCellEdi& g) { g.viewport()->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            obszar += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
    // What was repainted since the last call, once the pending updates ran.
    QRegion Zbierz()
    {
        QTest::qWait(20);
        return std::exchange(obszar, {});
    }
};
