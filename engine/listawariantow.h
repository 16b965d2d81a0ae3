#pragma once
// The variant list: what the generator found for one cell (or, for the best
// variants, for many cells), with reason records and room options. The list
// filters what it takes, sorts, and makes the choice, automatically (best
// score) or through the variant and room list windows.

#include "engine/odbiorca.h"

#include <array>
#include <cstdint>
#include <vector>

class TPlan;
class IWyborWariantu;

struct TPozycjaMenuSal {
    std::int16_t Sala = kBrakIndeksu;
    std::uint8_t Flagi = 0;  // 0x01 taken from or swapped with its holder, 0x02 too small
    std::int32_t Powod = kPowodDozwolony;
    std::int32_t Ocena = -1;  // below 0: may not be chosen
};

struct TPozycjaMenuPrzedm {
    std::int32_t Moment = kBezMomentu;  // first slot of the block
    std::int16_t Grupa = 0;
    std::int16_t Przedmiot = kBrakIndeksu;
    std::uint8_t Dlugosc = kCalyPrzedmiot;
    std::uint8_t Flagi = 0;
    std::int32_t Powod = kPowodDozwolony;
    std::int32_t Ocena = -1;
    std::uint8_t Kompletny = 0;  // may be offered for choice
    std::vector<TPozycjaMenuSal> Sale;
    // Positions of its operation; plain ints, a large team overflows a byte.
    int Wstawienia = 0;
    int Usuniecia = 0;
};

class TListaWariantow : public IOdbiorcaWariantow {
public:
    // The plan whose options, "Auto" box, week, curriculum and chooser the
    // list reads at the moment it needs them.
    void Podlacz(TPlan* plan) { plan_ = plan; }

    void Zeruj(bool autoWybor, bool stopNaPierwszym);
    bool DodajWariant(const TWariant& w) override;
    void DodajSale(int ocena, int sala, int powod, int flagi) override;
    bool Zamkniety() const override { return StopNaPierwszym && Znaleziony; }
    // Refusals are kept only with the "Auto" box unticked and their signal on.
    bool PrzyjmiePowod(int powod) const override { return !AutoZaznaczone() && Sygnal(powod); }
    // Room for the options at once rather than growing by steps.
    void ZapowiedzSale(int ile) override;
    // Described options are kept as their description until someone looks
    // at the rooms (then they are listed, as if added one by one); with
    // stop-at-first on they come one by one.
    bool PrzyjmieOpisSal() const override { return !StopNaPierwszym; }
    void DodajOpisSal(const TSaleWariantu& opis) override;

    bool SortujWarianty(int tryb, bool wymus);
    bool SortujSale(int tryb, bool wymus);
    // The automatic choice (the "Auto" box ticked) or the user's in the list
    // windows.
    TWybor WybierzWariant();
    // -1 stands for the cursor row of the variant or room list window.
    bool CzyDozwolony(int wariant, int sala);

    int Ile() const { return static_cast<int>(warianty_.size()); }
    const std::vector<TPozycjaMenuPrzedm>& Warianty();
    TPozycjaMenuPrzedm& operator[](int i);

    std::uint8_t Auto = 0;
    std::uint8_t StopNaPierwszym = 0;
    std::uint8_t Znaleziony = 0;
    std::uint8_t Anulowany = 0;
    std::int32_t TrybWariantow = 0;
    std::int32_t TrybSal = 0;
    // Cursor rows of the variant and room list windows.
    int KursorWariantow = 0;
    int KursorSal = 0;

private:
    bool SaleWlaczone() const;     // "Po przedmiocie wpisz salę"
    bool AutoZaznaczone() const;   // the plan editor's "Auto" box
    bool Sygnal(int powod) const;  // the reason's signal switch
    // Lists the described options, then does the sort still owed.
    void PosortujZaleglosc();
    void RozwinOpisy();
    struct TOpisSal;
    TSaleWariantu Opis(const TOpisSal& d) const;

    TPlan* plan_ = nullptr;
    std::vector<TPozycjaMenuPrzedm> warianty_;
    // Room options kept as descriptions, in variant order: what an automatic
    // choice needs of them is their best option, and only a look at the
    // rooms lists them.
    struct TOpisSal {
        int wariant = 0;
        std::array<TSaleWariantu::TKlasa, TSaleWariantu::kKlas> klasy{};
        int ileKlas = 0;
        int od = 0;  // its rooms scored one by one, in pojedyncze_
        int ile = 0;
        TOpcjaSali najlepsza;
    };
    std::vector<TOpisSal> opisy_;
    std::vector<TOpcjaSali> pojedyncze_;
    // An automatic choice finds each variant's best room without sorting; the
    // sort it implies is done when someone looks at the rooms.
    bool saleDoPosortowania_ = false;
};
