#include "gui/sesja.h"

#include <algorithm>

TSesja::TSesja()
{
    Lista.Podlacz(&Plan);
    Wsad.Podlacz(&Model);
    Plan.Lista = &Lista;
    Plan.Odbiorca = &Lista;
    Plan.Wsad = &Wsad;
    Plan.Cofanie = &Cofanie;
    Model.Prog.KrokCofania = [this] { Cofanie.Zapamietaj(); };
}

TSesja::~TSesja() { Model.Prog.KrokCofania = nullptr; }

void TSesja::NowyModel()
{
    TModel nowy;
    nowy.Prog.Parametry = Model.Prog.Parametry;
    nowy.Prog.KrokCofania = Model.Prog.KrokCofania;
    nowy.Prog.Wersja = Model.Prog.Wersja;
    nowy.Prog.Zmieniony = Model.Prog.Zmieniony;
    Model = std::move(nowy);
}

void TSesja::PoZastapieniuPlanu()
{
    Model.Opcje.PorzucKopie();
    if (Plan.AutoZaznaczone())
        Model.Opcje.WlaczAuto();
    Cofanie.ZacznijOdNowa();
    Plan.Przelicz();
}

void TSesja::PoWczytaniuMigawki()
{
    // the engine's tables and the editor's grid follow the replaced model
    if (Edytor && Edytor->Widoczny())
        Edytor->Przebuduj();
    else
        Plan.Przelicz();
}

TKursorPlanu TSesja::KursorPlanu() const { return Edytor ? Edytor->KursorPlanu() : TKursorPlanu{}; }

void TSesja::UstawKursorPlanu(const TKursorPlanu& k)
{
    if (Edytor && Edytor->Widoczny())
        Edytor->UstawKursorPlanu(k);
}

void TSesja::PoZmianie(TZakresZmiany zakres)
{
    Model.Prog.Zmieniony = true;
    // An observer may withdraw itself (or another) while it is told: the copy
    // keeps the running function alive, and one withdrawn before its turn is
    // not told. One added during the notice hears from the next one on.
    const auto obserwatorzy = obserwatorzy_;
    for (const auto& [id, f] : obserwatorzy)
        if (f && Obserwuje(id))
            f(zakres);
}

bool TSesja::Obserwuje(int id) const
{
    return std::any_of(obserwatorzy_.begin(), obserwatorzy_.end(), [id](const auto& o) { return o.first == id; });
}

int TSesja::Obserwuj(TObserwator f)
{
    obserwatorzy_.emplace_back(++nastepnyObserwator_, std::move(f));
    return nastepnyObserwator_;
}

void TSesja::PrzestanObserwowac(int id)
{
    std::erase_if(obserwatorzy_, [id](const auto& o) { return o.first == id; });
}
