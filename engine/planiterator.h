#pragma once
// TPlanIterator: one placement operation worked out in full before anything
// changes, of one of the kinds of TTypIteratora: a block inserted into a cell
// and its team, a room given to the addressed entries, or the addressed
// entries deleted. The scoring checks walk its lists; the batch operations
// apply it.
//
// An iterator can be rebuilt in place (Buduj), so the generator keeps one and
// reuses its lists from candidate to candidate.

#include "engine/wariant.h"

#include <cstdint>
#include <span>
#include <vector>

class TPlan;

struct TPlanIteratorPoz {
    short Grupa = 0;
    unsigned char Wpis = 0;    // entry index in the cell's lists
    unsigned char Offset = 0;  // slot = the iterator's moment + offset

    bool operator==(const TPlanIteratorPoz&) const = default;
};

class TPlanIterator {
public:
    TPlanIterator() = default;
    TPlanIterator(TPlan& plan, TTypIteratora typ, int moment, int grupa, int przedmiot, int sala, int dlugosc,
                  int pozycja);

    // Collects the three lists anew; changes nothing in the plan.
    void Buduj(TPlan& plan, TTypIteratora typ, int moment, int grupa, int przedmiot, int sala, int dlugosc,
               int pozycja);
    // The same with the team groups of (grupa, przedmiot) as the caller
    // holds them (a block's insertion reads no others).
    void Buduj(TPlan& plan, TTypIteratora typ, int moment, int grupa, int przedmiot, int sala, int dlugosc, int pozycja,
               std::span<const short> zespol);

    // Apply: an insertion, a room given, and the removals alone (a deletion).
    // Each returns the number of positions applied.
    int WykonajWpis();
    int WykonajSale();
    int WykonajUsuniecia();

    // Walks over the lists; they share one cursor, reset by ZerujKursor.
    void ZerujKursor() { kursor_ = 0; }
    bool NastepneUsuniecie(int& moment, int& nauczyciel, int& grupa, int& przedmiot, int& sala, int& wpis);
    bool NastepneWstawienie(int& moment, int& nauczyciel, int& grupa, int& wpis);
    bool NastepnaZmianaSali(int& moment, int& grupa, int& wpis);

    const std::vector<TPlanIteratorPoz>& Usuniecia() const { return usuniecia_; }
    const std::vector<TPlanIteratorPoz>& Wstawienia() const { return wstawienia_; }
    const std::vector<TPlanIteratorPoz>& ZmianySal() const { return zmianySal_; }
    int IleUsuniec() const { return static_cast<int>(usuniecia_.size()); }
    int IleWstawien() const { return static_cast<int>(wstawienia_.size()); }
    int IleZmianSal() const { return static_cast<int>(zmianySal_.size()); }

    TTypIteratora Typ() const { return typ_; }
    int Moment() const { return moment_; }
    int Grupa() const { return grupa_; }
    int Przedmiot() const { return przedmiot_; }
    int PrzedmiotPartnera() const { return partner_; }
    int Sala() const { return sala_; }
    int SalaWpisu() const { return salaWpisu_; }
    int Dlugosc() const { return dlugosc_; }
    int Pozycja() const { return pozycja_; }

private:
    void ZbierzUsuniecia(int h, int pozycja, int k);
    void ZbierzZmianySal(int k);
    void ZbierzZmianyGrupy(int k);
    void DodajUsuniecie(const TPlanIteratorPoz& p);
    // Holders of the room at the block's slots as the plan stands now,
    // leaving out the positions that receive it.
    void PrzeliczZmianySal();
    int WykonajZmianySal();
    bool JestWstawieniem(short h, int wpis, int k) const;

    TPlan* plan_ = nullptr;
    int kursor_ = 0;
    std::vector<TPlanIteratorPoz> usuniecia_;
    std::vector<TPlanIteratorPoz> wstawienia_;
    std::vector<TPlanIteratorPoz> zmianySal_;
    TTypIteratora typ_ = TTypIteratora::WstawBlok;
    int moment_ = 0;
    short grupa_ = 0;
    short przedmiot_ = kBrakIndeksu;
    short partner_ = kBrakIndeksu;
    short sala_ = kBrakIndeksu;
    short salaWpisu_ = kBrakIndeksu;
    int dlugosc_ = 1;
    int pozycja_ = kPozycjaPoOstatnim;
};
