#pragma once
// The plan editor's own widgets as the tests reach them: by their object
// names inside the editor's window (not in a dialog the editor owns), as the
// user sees them.

#include "controls/celledi.h"
#include "planner/ufplan.h"
#include "planner/ufplan_pomocnicze.h"

#include <QCheckBox>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include <cstddef>

// The grid "CellEdi1".
inline Celledi::TCellEdi* SiatkaEdytora(const Tffplan& e)
{
    return e.centralWidget()->findChild<Celledi::TCellEdi*>(QStringLiteral("CellEdi1"), Qt::FindDirectChildrenOnly);
}
// The "Auto" box "CheckBox1".
inline QCheckBox* AutoEdytora(const Tffplan& e)
{
    return e.centralWidget()->findChild<QCheckBox*>(QStringLiteral("CheckBox1"));
}
// The panel beside the grid, "Panel1".
inline QFrame* PanelEdytora(const Tffplan& e)
{
    return e.centralWidget()->findChild<QFrame*>(QStringLiteral("Panel1"));
}
// The context menu "PopupMenu1".
inline QMenu* MenuEdytora(const Tffplan& e)
{
    return e.findChild<QMenu*>(QStringLiteral("PopupMenu1"), Qt::FindDirectChildrenOnly);
}
// The menu "&Co widać?", "Kolory1".
inline QMenu* KoloryEdytora(const Tffplan& e) { return e.menuBar()->findChild<QMenu*>(QStringLiteral("Kolory1")); }
// The companion button at place i (kind i + 1).
inline QToolButton* PrzyciskPomocniczego(const Tffplan& e, std::size_t i)
{
    return e.centralWidget()->findChild<QToolButton*>(QString::fromLatin1(kPomocnicze[i].przycisk));
}
