#include "foddz.h"

#include <QLabel>

Tffoddz* ffoddz = nullptr;

Tffoddz::Tffoddz(TSesja& sesja, QWidget* parent)
    : Tffdaneuniwer(sesja, kOknoOddz, TRodzajTabeli::Oddzialy, QStringLiteral("Grupy studenckie"), parent),
      jedyne_(ffoddz, this)
{
    setObjectName(QStringLiteral("ffoddz"));
    setProperty("KontekstPomocy", 130);
    Label1->setText(QStringLiteral("W kolumnie \"Dyspozycja\" zaznacz momenty niedostępności."));
    Label2->clear();
}

Tffoddz::~Tffoddz() = default;
