/*
 * Stores the Auto flag and, only when it actually changes, tells the given options to switch.
 */
#include "engine/kontrolki.h"

#include "model/opcje.h"

void TKontrolkiProste::UstawAuto(bool zaznaczone)
{
    if (zaznaczone == auto_)
        return;
    auto_ = zaznaczone;
    if (opcje_ == nullptr)
        return;
    if (zaznaczone)
        opcje_->WlaczAuto();
    else
        opcje_->WylaczAuto();
}
