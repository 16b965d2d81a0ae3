/*
 * Snapshots the visible top-level windows so a newly opened one can be detected later, and moves
 * focus to a control, activating its window unless a modal window holds the input.
 */
#include "gui/fokus.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace {

std::vector<const QWidget*> NaEkranie()
{
    std::vector<const QWidget*> okna;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            okna.push_back(w);
    // Sorted by address because std::includes needs sorted ranges.
    std::sort(okna.begin(), okna.end());
    return okna;
}

}  // namespace

TOknaNaEkranie::TOknaNaEkranie() : okna_(NaEkranie()) {}

bool TOknaNaEkranie::Otwarto() const
{
    const std::vector<const QWidget*> teraz = NaEkranie();
    return !std::includes(okna_.begin(), okna_.end(), teraz.begin(), teraz.end());
}

void FokusDoOkna(QWidget& kontrolka, bool ponow)
{
    QWidget* okno = kontrolka.window();
    if (okno->isVisible() && (ponow || !okno->isActiveWindow()) && !QApplication::activeModalWidget())
        okno->activateWindow();
    kontrolka.setFocus();
}
