#include "fsale.h"

#include <QLabel>

Tffsale* ffsale = nullptr;

Tffsale::Tffsale(TSesja& sesja, QWidget* parent)
    : Tffdaneuniwer(sesja, kOknoSale, TRodzajTabeli::Sale, QStringLiteral("Izby lekcyjne"), parent),
      jedyne_(ffsale, this)
{
    setObjectName(QStringLiteral("ffsale"));
    setProperty("KontekstPomocy", 160);
    Label1->setText(QStringLiteral("W kolumnie \"Należy do\" możesz zaznaczyć (klaw. N, O, P) do kogo należy sala."));
    Label2->setText(QStringLiteral("Lepiej przynależność określić w tabeli Przydział."));
}

Tffsale::~Tffsale() = default;
