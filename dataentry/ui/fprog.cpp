/*
 * Weekly-hours matrix on the curriculum-matrix base: cells show a group's hours in a subject,
 * edits go through EdytujGodziny, and the first panel button copies the previous column. After
 * each successful edit or copy, the session is marked changed, the dependent windows of kind
 * kZmianaGodzin are asked to close, and the grid is repainted.
 */
#include "dataentry/ui/fprog.h"

#include "controls/celledi.h"
#include "model/model.h"

#include <QToolButton>

using namespace Celledi;

Tffprog* ffprog = nullptr;

namespace {
// What the hours decide: the realisation modes, the assignment, the plan.
constexpr int kZmianaGodzin = 5;
}  // namespace

Tffprog::Tffprog(TSesja& sesja, QWidget* parent)
    : Tffproguniwer(sesja, kOknoProg, QStringLiteral("ffprog"), QStringLiteral("Program nauczania"), 170, parent),
      jedyne_(ffprog, this)
{
    Celledi::Podlacz(*CellEdi1, *this);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
}

void Tffprog::OnAkcjaEdit(TCellEdiModel*, int x, int y, std::uint16_t& k, int przycisk)
{
    CellEdi1AkcjaEdit(x, y, k, przycisk);
}

Tffprog::~Tffprog() = default;

void Tffprog::OpiszOczko(int g, int s, TTekstOczka& a) { OpiszGodziny(sesja_.Model, g, s, a); }

void Tffprog::CellEdi1AkcjaEdit(int x, int y, std::uint16_t& klawisz, int przycisk)
{
    TModel& m = sesja_.Model;
    // When EdytujGodziny reports no change, nothing is marked or repainted.
    if (!EdytujGodziny(m, sesja_.MiniEdi, CellEdi1, x, y, klawisz, przycisk))
        return;
    PoZmianie(kZmianaGodzin);
    OdswiezPoZmianie(x, y);
}

void Tffprog::SpeedButton1Click()
{
    // Works on the cursor's column; a false return means nothing changed.
    if (!KopiujGodzinyZPoprzedniej(sesja_.Model, CellEdi1->Kurx()))
        return;
    PoZmianie(kZmianaGodzin);
    CellEdi1->OdswiezAll();
    // The button takes no focus, so the focus is handed back to the grid explicitly.
    CellEdi1->setFocus();
}
