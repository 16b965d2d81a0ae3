#include "fnaucz.h"

#include <QLabel>

Tffnaucz* ffnaucz = nullptr;

Tffnaucz::Tffnaucz(TSesja& sesja, QWidget* parent)
    : Tffdaneuniwer(sesja, kOknoNaucz, TRodzajTabeli::Nauczyciele, QStringLiteral("Nauczyciele"), parent),
      jedyne_(ffnaucz, this)
{
    setObjectName(QStringLiteral("ffnaucz"));
    setProperty("KontekstPomocy", 120);
    Label1->setText(QStringLiteral("W kolumnie \"Liczba okien\" określ limit przerw w pracy."));
    Label2->setText(QStringLiteral("W kolumnie \"Dyspozycja\" zaznacz momenty niedostępności."));
}

Tffnaucz::~Tffnaucz() = default;
