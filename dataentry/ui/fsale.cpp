/*
 * The rooms window: a Tffdaneuniwer table of kind Sale with two hint labels, one naming the owner
 * column's keys, one pointing to the assignment table instead.
 */
#include "dataentry/ui/fsale.h"

#include "gui/fpomoc.h"

#include <QLabel>

Tffsale* ffsale = nullptr;

namespace {

constexpr int kKontekstPomocy = 160;

}  // namespace

Tffsale::Tffsale(TSesja& sesja, QWidget* parent)
    : Tffdaneuniwer(sesja, kOknoSale, TRodzajTabeli::Sale, QStringLiteral("Izby lekcyjne"), parent),
      jedyne_(ffsale, this)
{
    setObjectName(QStringLiteral("ffsale"));
    UstawKontekstPomocy(this, kKontekstPomocy);
    Label1->setText(QStringLiteral("W kolumnie \"Należy do\" możesz zaznaczyć (klaw. N, O, P) do kogo należy sala."));
    Label2->setText(QStringLiteral("Lepiej przynależność określić w tabeli Przydział."));
}

Tffsale::~Tffsale() = default;
