/*
 * Sets up the teachers' table on the shared data-table base, giving it its help context and two
 * hint lines: one for the gap-limit column and one for the availability column.
 */
#include "dataentry/ui/fnaucz.h"

#include "gui/fpomoc.h"

#include <QLabel>

Tffnaucz* ffnaucz = nullptr;

namespace {

constexpr int kKontekstPomocy = 120;

}  // namespace

Tffnaucz::Tffnaucz(TSesja& sesja, QWidget* parent)
    : Tffdaneuniwer(sesja, kOknoNaucz, TRodzajTabeli::Nauczyciele, QStringLiteral("Nauczyciele"), parent),
      jedyne_(ffnaucz, this)
{
    setObjectName(QStringLiteral("ffnaucz"));
    UstawKontekstPomocy(this, kKontekstPomocy);
    Label1->setText(QStringLiteral("W kolumnie \"Liczba okien\" określ limit przerw w pracy."));
    Label2->setText(QStringLiteral("W kolumnie \"Dyspozycja\" zaznacz momenty niedostępności."));
}

Tffnaucz::~Tffnaucz() = default;
