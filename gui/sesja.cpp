#include "gui/sesja.h"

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
    // an observer may withdraw itself (or another) while it is told
    const auto obserwatorzy = obserwatorzy_;
    for (const auto& [id, f] : obserwatorzy)
        if (f)
            f(zakres);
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
