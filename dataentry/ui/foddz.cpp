/*
 * Sets up the student groups' table on the shared data-table base, giving it its help context and
 * a single hint line about the availability column.
 */
#include "dataentry/ui/foddz.h"

#include "gui/fpomoc.h"

#include <QLabel>

Tffoddz* ffoddz = nullptr;

namespace {

constexpr int kKontekstPomocy = 130;

}  // namespace

Tffoddz::Tffoddz(TSesja& sesja, QWidget* parent)
    : Tffdaneuniwer(sesja, kOknoOddz, TRodzajTabeli::Oddzialy, QStringLiteral("Grupy studenckie"), parent),
      jedyne_(ffoddz, this)
{
    setObjectName(QStringLiteral("ffoddz"));
    UstawKontekstPomocy(this, kKontekstPomocy);
    Label1->setText(QStringLiteral("W kolumnie \"Dyspozycja\" zaznacz momenty niedostępności."));
    // Label2 is emptied, so this table shows only one hint.
    Label2->clear();
}

Tffoddz::~Tffoddz() = default;
