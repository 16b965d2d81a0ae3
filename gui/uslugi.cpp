/*
 * Wraps the session's dialogs so that a missing one answers as a closed dialog would: the title
 * unchanged, no change, or -1.
 */
#include "gui/uslugi.h"

#include "controls/celledi.h"
#include "gui/sesja.h"

QString DrukujSiatke(TSesja& sesja, Celledi::TCellEdi& siatka, const QString& tytul)
{
    if (!sesja.Uslugi.Druk)
        return tytul;
    return sesja.Uslugi.Druk->Drukuj(siatka, tytul);
}

bool OpcjeKraty(TSesja& sesja, Celledi::TCellEdi& siatka, const TUprawnieniaWygladu& u, bool zaznaczZmiane)
{
    if (!sesja.Uslugi.Wyglad)
        return false;
    const bool zmiana = sesja.Uslugi.Wyglad->OpcjeKraty(siatka, u);
    // The flag is set only for a grid that travels in the plan file; other grids change their
    // appearance without marking the plan.
    if (zmiana && zaznaczZmiane)
        sesja.PoZmianie();
    return zmiana;
}

void WygladZRogu(TSesja& sesja, Celledi::TCellEdi& siatka, const TUprawnieniaWygladu& u, bool zaznaczZmiane)
{
    Celledi::TCellEdi* s = &siatka;
    // The handler holds the session by reference and the grid by pointer, so both must outlive it;
    // u and the flag are captured by value.
    siatka.OnLeftTopAkcja = [&sesja, s, u, zaznaczZmiane](Celledi::TCellEdiModel*, int, Celledi::TShiftState) {
        OpcjeKraty(sesja, *s, u, zaznaczZmiane);
    };
}

int Wybierz(TSesja& sesja, const QWidget& otwierajacy, int rodzaj, const std::vector<TPozycjaMenu>& pozycje,
            char16_t znak)
{
    IListaWyboru* l = sesja.Uslugi.Lista;
    if (!l)
        return -1;
    l->NowaLista(rodzaj, znak);
    for (const TPozycjaMenu& p : pozycje)
        l->DodajPozycje(p.Klucz, p.Id, p.Indeks);
    return l->Wybierz(otwierajacy);
}
