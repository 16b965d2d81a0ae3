#include "gui/podgladklawiszy.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

TPodgladKlawiszy::TPodgladKlawiszy(QWidget& okno, TObslugaKlawisza obsluga) : okno_(okno), obsluga_(std::move(obsluga))
{
    if (QCoreApplication* a = QCoreApplication::instance())
        a->installEventFilter(this);
}

TPodgladKlawiszy::~TPodgladKlawiszy()
{
    if (QCoreApplication* a = QCoreApplication::instance())
        a->removeEventFilter(this);
}

bool TPodgladKlawiszy::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    const QEvent::Type typ = zdarzenie->type();
    if (typ == QEvent::KeyRelease) {
        przepuszczony_ = nullptr;
        return false;
    }
    if (typ != QEvent::KeyPress || !obiekt->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(obiekt);
    if (w->window() != &okno_)
        return false;
    // A menu bar holds the keyboard after Alt (or F10): its keys are the
    // menu's, as on any desktop, Esc included, which leaves the menus.
    if (qobject_cast<QMenuBar*>(w))
        return false;
    if (zdarzenie == przepuszczony_ && cel_ && w != cel_ && w->isAncestorOf(cel_))
        return false;
    if (obsluga_) {
        // the handler may open a modal loop whose keys come here again, or
        // close the window for good
        const QPointer<TPodgladKlawiszy> zyje(this);
        const QPointer<QWidget> poprzedni = celObslugi_;
        celObslugi_ = w;
        const bool wziety = obsluga_(*static_cast<QKeyEvent*>(zdarzenie));
        if (!zyje)
            return wziety;
        celObslugi_ = poprzedni;
        if (wziety)
            return true;
    }
    przepuszczony_ = zdarzenie;
    cel_ = w;
    return false;
}
