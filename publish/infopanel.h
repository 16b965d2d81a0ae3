#pragma once
// The info panel's text and placement, and the stored retouch the retouch
// editor starts from: what the windows "Info" and "Retusz" need of the plan.

#include "publish/wspolne.h"

#include <QStringList>

#include <string>

namespace Publikacja {

// The lines the info panel shows for group g at absolute slot `moment`: the
// slot, the group with its hours and entries, each distinct subject of the
// cell with its hours and placed lessons, and each distinct teacher of the
// cell (paired with the subject of the entry where the teacher first
// appears; entries without a teacher give no line) with the hours of that
// subject, teams counted once. Empty for a group or slot that does not exist.
QStringList TekstInfoPanelu(TModel& m, int g, int moment);

// Where the panel goes for a hovered cell: when its rectangle (screen) meets
// the grid's, its bottom-right corner moves one pixel above and left of the
// cell's top-left corner; else it stays. Returns the new top-left corner.
struct TPunkt {
    int x = 0;
    int y = 0;
    bool operator==(const TPunkt&) const = default;
};
TPunkt PolozenieInfoPanelu(const Celledi::TProstokat& panel, const Celledi::TProstokat& siatka, TPunkt oczko);

// The retouch editor's starting text and colour: the stored retouch of the
// cell (kind 0 teacher, 1 group, 3 room) when there is one, else what the
// caller proposed. Returns whether a stored retouch was found.
bool RetuszDoEdycji(const TModel& m, int rodzaj, int indeks, int moment, std::string& tekst, TColor& kolor);

}  // namespace Publikacja
