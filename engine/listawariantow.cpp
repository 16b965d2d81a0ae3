/*
 * Collects the engine's placement variants and their room options for one choice, then picks one
 * itself or through the window behind plan_->Wybor. Room options arrive one at a time through
 * DodajSale, appended to the last variant, or as compact descriptions from DodajOpisSal, held in
 * opisy_ and pojedyncze_ until RozwinOpisy expands them into the variants' Sale lists. The room
 * sort is deferred through saleDoPosortowania_ and PosortujZaleglosc, which Warianty, operator[]
 * and CzyDozwolony run first, so the lists they expose are expanded and sorted. The automatic path
 * scores without expanding or sorting and takes each description's precomputed best room.
 */
#include "engine/listawariantow.h"

#include "engine/kontrolki.h"
#include "engine/plan.h"
#include "model/model.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kPrzelacznikSal = 2;  // "Po przedmiocie wpisz salę"

// Options of a variant: ties by score descending.
bool SalaPrzed(const TPozycjaMenuSal& a, const TPozycjaMenuSal& b, int tryb)
{
    // Mode 0 orders by room, mode 1 by score ascending, and mode 2 by score descending and then
    // room; equal keys and any other mode fall back to score descending, e.g. in mode 0 two
    // options for room 3 with scores 5 and 9 put the 9 first.
    switch (tryb) {
    case 0:
        if (a.Sala != b.Sala)
            return a.Sala < b.Sala;
        break;
    case 1:
        if (a.Ocena != b.Ocena)
            return a.Ocena < b.Ocena;
        break;
    case 2:
        if (a.Ocena != b.Ocena)
            return a.Ocena > b.Ocena;
        if (a.Sala != b.Sala)
            return a.Sala < b.Sala;
        break;
    default: break;
    }
    return a.Ocena > b.Ocena;
}

// The choice of variant w with room sala.
void Wybrany(TWybor& wybor, const TPozycjaMenuPrzedm& w, int sala)
{
    // The room is passed separately because it comes from an option, or is kBrakIndeksu when rooms
    // are off.
    wybor.Wynik = TWynikWyboru::Wybrany;
    wybor.Ocena = w.Ocena;
    wybor.Moment = w.Moment;
    wybor.Grupa = w.Grupa;
    wybor.Przedmiot = w.Przedmiot;
    wybor.Dlugosc = w.Dlugosc;
    wybor.Flagi = w.Flagi;
    wybor.Sala = sala;
}

void PosortujSale(std::vector<TPozycjaMenuSal>& sale, int tryb)
{
    // The sort is stable, so options equal under the mode keep their previous relative order.
    std::stable_sort(sale.begin(), sale.end(),
                     [tryb](const TPozycjaMenuSal& a, const TPozycjaMenuSal& b) { return SalaPrzed(a, b, tryb); });
}

}  // namespace

bool TListaWariantow::SaleWlaczone() const
{
    // Rooms are chosen only with a plan whose switch kPrzelacznikSal is nonzero.
    return plan_ != nullptr && plan_->Model().Opcje.PrzelacznikiPlanowania[kPrzelacznikSal] != 0;
}

bool TListaWariantow::AutoZaznaczone() const
{
    // False without a plan or without controls.
    return plan_ != nullptr && plan_->Kontrolki != nullptr && plan_->Kontrolki->AutoZaznaczone();
}

bool TListaWariantow::Sygnal(int powod) const
{
    // A reason outside the signal table counts as off.
    if (powod < 0 || powod >= TOpcje::kSygnalow)
        return false;
    // Without a plan every signal counts as on, as in fresh options.
    return plan_ == nullptr || plan_->Model().Opcje.Sygnaly[static_cast<std::size_t>(powod)] != 0;
}

void TListaWariantow::Zeruj(bool autoWybor, bool stopNaPierwszym)
{
    // Only the collected data and flags are reset; the cursors, sort modes and Anulowany keep
    // their values.
    Auto = autoWybor ? 1 : 0;
    StopNaPierwszym = stopNaPierwszym ? 1 : 0;
    Znaleziony = 0;
    warianty_.clear();
    saleDoPosortowania_ = false;
    opisy_.clear();
    pojedyncze_.clear();
}

bool TListaWariantow::DodajWariant(const TWariant& wariant)
{
    const int flagi = wariant.Flagi;
    const int powod = wariant.Powod;
    int ocena = wariant.Ocena;
    // With auto on a flagged variant is refused, and once StopNaPierwszym has found a choosable
    // variant every later one is refused.
    if (flagi != 0 && Auto)
        return false;
    if (StopNaPierwszym && Znaleziony)
        return false;
    TPozycjaMenuPrzedm w;
    w.Moment = wariant.Moment;
    w.Grupa = static_cast<std::int16_t>(wariant.Grupa);
    w.Przedmiot = static_cast<std::int16_t>(wariant.Przedmiot);
    w.Dlugosc = static_cast<std::uint8_t>(wariant.Dlugosc);
    w.Flagi = static_cast<std::uint8_t>(flagi);
    w.Powod = powod;
    w.Wstawienia = wariant.Wstawienia;
    w.Usuniecia = wariant.Usuniecia;
    // E.g. a clean score of 0 becomes 1 and a flagged score of 7 becomes 0; without room options
    // the variant is complete and found at once, and otherwise it waits for an acceptable room.
    if (powod == kPowodDozwolony && ocena >= 0) {
        // A flagged variant scores exactly 0, a clean one at least 1.
        if (flagi != 0)
            ocena = 0;
        else if (ocena == 0)
            ocena = 1;
        w.Ocena = ocena;
        if (!SaleWlaczone()) {
            Znaleziony = 1;
            w.Kompletny = 1;
        }
        warianty_.push_back(std::move(w));
        return true;
    }
    // Any other variant is kept only to show its reason: never with auto ticked, and only while
    // that reason's signal is on; it is never marked Kompletny here, so the window path later sets
    // its score to -1.
    if (AutoZaznaczone() || !Sygnal(powod))
        return false;
    w.Ocena = ocena;
    warianty_.push_back(std::move(w));
    return true;
}

void TListaWariantow::DodajSale(int ocena, int sala, int powod, int flagi)
{
    // Options join the last variant; with no variant they are dropped.
    if (warianty_.empty())
        return;
    if ((flagi != 0 && Auto) || (StopNaPierwszym && Znaleziony))
        return;
    // The same filter as in DodajWariant: flagged options under auto and anything after the first
    // find are dropped, and rejected options need their reason's signal on and auto unticked.
    const bool dozwolona = powod == kPowodDozwolony && ocena >= 0;
    if (!dozwolona && (AutoZaznaczone() || !Sygnal(powod)))
        return;
    // A sort still owed applies to the options there before this one.
    const int v = static_cast<int>(warianty_.size()) - 1;
    if (saleDoPosortowania_ || (!opisy_.empty() && opisy_.back().wariant == v))
        PosortujZaleglosc();
    TPozycjaMenuSal s;
    s.Sala = static_cast<std::int16_t>(sala);
    s.Flagi = static_cast<std::uint8_t>(flagi);
    s.Powod = powod;
    s.Ocena = ocena;
    TPozycjaMenuPrzedm& ostatni = warianty_.back();
    ostatni.Sale.push_back(s);
    if (dozwolona) {
        // An acceptable option makes the variant choosable when it can be chosen at all.
        if (!Znaleziony && ostatni.Ocena >= 0)
            Znaleziony = 1;
        ostatni.Kompletny = 1;
    }
}

void TListaWariantow::DodajOpisSal(const TSaleWariantu& opis)
{
    if (warianty_.empty())
        return;
    if (StopNaPierwszym) {
        // Only the first acceptable room is kept: one by one, ascending.
        opis.KazdaOpcja([this](const TOpcjaSali& o) { DodajSale(o.Ocena, o.Sala, kPowodDozwolony, o.Flagi); });
        return;
    }
    const int v = static_cast<int>(warianty_.size()) - 1;
    // Settling a pending description of this same variant first keeps at most one description per
    // variant and keeps opisy_ in variant order, which the auto scan in WybierzWariant walks with
    // a single cursor.
    if (saleDoPosortowania_ || (!opisy_.empty() && opisy_.back().wariant == v))
        PosortujZaleglosc();
    // The filter of DodajSale: flagged options are dropped with auto on.
    TOpisSal d;
    d.wariant = v;
    // od and ile delimit this description's kept single options inside the shared pojedyncze_
    // buffer.
    d.od = static_cast<int>(pojedyncze_.size());
    for (const TOpcjaSali& o : opis.Pojedyncze)
        if (o.Ocena >= 0 && !(o.Flagi != 0 && Auto))
            pojedyncze_.push_back(o);
    d.ile = static_cast<int>(pojedyncze_.size()) - d.od;
    for (int k = 0; k < opis.IleKlas; ++k) {
        const TSaleWariantu::TKlasa& c = opis.Klasy[static_cast<std::size_t>(k)];
        // Room classes with a negative score, flagged under auto or without rooms are dropped; the
        // rest are copied into d.klasy.
        if (c.Ocena >= 0 && !(c.Flagi != 0 && Auto) && !c.Sale.Pusty())
            d.klasy[static_cast<std::size_t>(d.ileKlas++)] = c;
    }
    // A description with nothing left adds nothing and leaves the variant incomplete.
    if (d.ile == 0 && d.ileKlas == 0)
        return;
    // The best option is computed now, so the auto scan never has to expand the description.
    d.najlepsza = Opis(d).Najlepsza();
    opisy_.push_back(d);
    TPozycjaMenuPrzedm& ostatni = warianty_.back();
    if (!Znaleziony && ostatni.Ocena >= 0)
        Znaleziony = 1;
    ostatni.Kompletny = 1;
}

TSaleWariantu TListaWariantow::Opis(const TOpisSal& d) const
{
    TSaleWariantu o;
    // The span points into pojedyncze_, so the description is usable only until pojedyncze_ next
    // changes.
    o.Pojedyncze = std::span<const TOpcjaSali>(pojedyncze_.data() + d.od, static_cast<std::size_t>(d.ile));
    o.Klasy = d.klasy;
    o.IleKlas = d.ileKlas;
    return o;
}

void TListaWariantow::RozwinOpisy()
{
    // Expanded options are marked allowed, since DodajOpisSal kept only nonnegative scores; both
    // buffers are emptied afterwards, so no description is expanded twice.
    for (const TOpisSal& d : opisy_) {
        const TSaleWariantu o = Opis(d);
        auto& sale = warianty_[static_cast<std::size_t>(d.wariant)].Sale;
        sale.reserve(sale.size() + static_cast<std::size_t>(o.Ile()));
        o.KazdaOpcja([&sale](const TOpcjaSali& x) {
            TPozycjaMenuSal s;
            s.Sala = static_cast<std::int16_t>(x.Sala);
            s.Flagi = x.Flagi;
            s.Powod = kPowodDozwolony;
            s.Ocena = x.Ocena;
            sale.push_back(s);
        });
    }
    opisy_.clear();
    pojedyncze_.clear();
}

void TListaWariantow::ZapowiedzSale(int ile)
{
    // Reserves room for the announced options of the last variant; a count of 0 or less, or an
    // empty list, does nothing.
    if (!warianty_.empty() && ile > 0)
        warianty_.back().Sale.reserve(warianty_.back().Sale.size() + static_cast<std::size_t>(ile));
}

bool TListaWariantow::SortujWarianty(int tryb, bool wymus)
{
    // Without wymus, an unchanged mode or mode 5 or 7 is refused with false.
    if (!wymus && (tryb == TrybWariantow || tryb == 5 || tryb == 7))
        return false;
    TrybWariantow = tryb;
    // The variants move: their described options are listed first.
    RozwinOpisy();
    const TModel* m = plan_ != nullptr ? &plan_->Model() : nullptr;
    // Mode 0 keys by day, -1 without a model; mode 3 keys by teacher, kBrakIndeksu for
    // out-of-range indices; mode 6 negates the score so higher scores come first; modes above 6
    // give every variant 0.
    auto klucz = [&](const TPozycjaMenuPrzedm& w) -> long long {
        switch (tryb) {
        case 0: {
            int dzien = -1;
            int godzina = -1;
            if (m != nullptr)
                m->Dni.DzienIGodzina(w.Moment, dzien, godzina);
            return dzien;
        }
        case 1: return w.Grupa;
        case 2: return w.Przedmiot;
        case 3:
            if (m == nullptr || w.Grupa < 0 || w.Grupa >= m->Oddzialy.Ile() || w.Przedmiot < 0 ||
                w.Przedmiot >= m->Przedmioty.Ile())
                return kBrakIndeksu;
            return m->Prog.Nauczyciel(*m, w.Grupa, w.Przedmiot);
        case 4: return w.Dlugosc;
        case 5: return w.Ocena;
        case 6: return -static_cast<long long>(w.Ocena);
        default: return 0;
        }
    };
    std::vector<long long> klucze;
    klucze.reserve(warianty_.size());
    std::vector<std::size_t> porzadek(warianty_.size());
    for (std::size_t i = 0; i < warianty_.size(); ++i) {
        klucze.push_back(klucz(warianty_[i]));
        porzadek[i] = i;
    }
    // Equal keys fall back to score descending, and the stable sort keeps the order beyond that;
    // e.g. mode 2 with (subject 4, score 3), (subject 2, score 1), (subject 4, score 8) gives
    // subject 2, then subject 4 with 8, then subject 4 with 3.
    std::stable_sort(porzadek.begin(), porzadek.end(), [&](std::size_t a, std::size_t b) {
        if (klucze[a] != klucze[b])
            return klucze[a] < klucze[b];
        return warianty_[a].Ocena > warianty_[b].Ocena;
    });
    std::vector<TPozycjaMenuPrzedm> posortowane;
    posortowane.reserve(warianty_.size());
    for (std::size_t i : porzadek)
        posortowane.push_back(std::move(warianty_[i]));
    warianty_ = std::move(posortowane);
    return true;
}

bool TListaWariantow::SortujSale(int tryb, bool wymus)
{
    // Without wymus, an unchanged mode or mode 1 is refused with false.
    if (!wymus && (tryb == TrybSal || tryb == 1))
        return false;
    TrybSal = tryb;
    // Stable sorts build on the order left by the one still owed.
    PosortujZaleglosc();
    for (auto& w : warianty_)
        PosortujSale(w.Sale, tryb);
    return true;
}

void TListaWariantow::PosortujZaleglosc()
{
    // Descriptions are always expanded; the mode-2 sort runs only when it is owed.
    RozwinOpisy();
    if (!saleDoPosortowania_)
        return;
    saleDoPosortowania_ = false;
    for (auto& w : warianty_)
        PosortujSale(w.Sale, 2);
}

const std::vector<TPozycjaMenuPrzedm>& TListaWariantow::Warianty()
{
    PosortujZaleglosc();
    return warianty_;
}

TPozycjaMenuPrzedm& TListaWariantow::operator[](int i)
{
    PosortujZaleglosc();
    return warianty_[static_cast<std::size_t>(i)];
}

bool TListaWariantow::CzyDozwolony(int wariant, int sala)
{
    // -1 stands for the window's cursor, for the variant and for the room alike.
    if (wariant == -1)
        wariant = KursorWariantow;
    if (sala == -1)
        sala = KursorSal;
    if (wariant < 0 || wariant >= Ile())
        return false;
    PosortujZaleglosc();
    const TPozycjaMenuPrzedm& w = warianty_[static_cast<std::size_t>(wariant)];
    if (w.Ocena < 0)
        return false;
    // Without rooms the variant's own score decides; with rooms, the option at index sala must
    // exist and score at least 0.
    if (!SaleWlaczone())
        return true;
    if (sala < 0 || sala >= static_cast<int>(w.Sale.size()))
        return false;
    return w.Sale[static_cast<std::size_t>(sala)].Ocena >= 0;
}

TWybor TListaWariantow::WybierzWariant()
{
    TWybor wybor;
    if (warianty_.empty())
        return wybor;
    // Records modes 7 and 2 as current, so SortujWarianty or SortujSale asked for them without
    // wymus does nothing.
    TrybWariantow = 7;
    TrybSal = 2;
    Anulowany = 0;
    const bool zSalami = SaleWlaczone();
    int wybrany = -1;
    int wybranaSala = -1;
    if (AutoZaznaczone()) {
        // Each variant's first room after sorting by score descending, then
        // room ascending, is the same as its best room found by a scan; a
        // described variant's best room is known without listing its options.
        // The order of the options does not matter to the scan, so a sort
        // still owed stays owed.
        long long najlepszy = -1;
        // opis walks opisy_ alongside the variants, which works because the descriptions are in
        // variant order; d is the current variant's description, if any.
        std::size_t opis = 0;
        for (std::size_t i = 0; i < warianty_.size(); ++i) {
            const TPozycjaMenuPrzedm& w = warianty_[i];
            const TOpisSal* d = nullptr;
            for (; opis < opisy_.size() && opisy_[opis].wariant < static_cast<int>(i); ++opis) {
            }
            if (opis < opisy_.size() && opisy_[opis].wariant == static_cast<int>(i))
                d = &opisy_[opis];
            if (w.Ocena < 0)
                continue;
            // The variant's score plus its best room's score; e.g. a variant of 4 with a best room
            // of 6 sums to 10 and beats a sum of 9, and the strict comparison keeps the earlier
            // variant on a tie.
            long long suma = w.Ocena;
            TPozycjaMenuSal najlepsza;
            bool jest = false;
            if (zSalami) {
                for (const TPozycjaMenuSal& s : w.Sale)
                    if (!jest || SalaPrzed(s, najlepsza, 2)) {
                        najlepsza = s;
                        jest = true;
                    }
                // The description's best option competes with the individually added options under
                // the same ordering.
                if (d != nullptr) {
                    TPozycjaMenuSal s;
                    s.Sala = static_cast<std::int16_t>(d->najlepsza.Sala);
                    s.Ocena = d->najlepsza.Ocena;
                    if (!jest || SalaPrzed(s, najlepsza, 2)) {
                        najlepsza = s;
                        jest = true;
                    }
                }
                // A variant with no room option, or whose best option is negative, cannot be
                // chosen.
                if (!jest || najlepsza.Ocena < 0)
                    continue;
                suma += najlepsza.Ocena;
            }
            if (suma > najlepszy) {
                najlepszy = suma;
                wybrany = static_cast<int>(i);
                wybranaSala = najlepsza.Sala;
            }
        }
        // The options were not sorted, so the mode-2 sort is left owed.
        if (zSalami)
            saleDoPosortowania_ = true;
        if (wybrany < 0)
            return wybor;
        Wybrany(wybor, warianty_[static_cast<std::size_t>(wybrany)], zSalami ? wybranaSala : kBrakIndeksu);
        return wybor;
    }

    PosortujZaleglosc();
    // Variants never completed get score -1, so CzyDozwolony and the check below refuse them.
    for (auto& w : warianty_)
        if (!w.Kompletny)
            w.Ocena = -1;
    IWyborWariantu* okna = plan_ != nullptr ? plan_->Wybor : nullptr;
    // Without a window nobody can choose.
    if (okna == nullptr)
        return wybor;
    const std::optional<TWierszeWyboru> wiersze = okna->Wybierz(*this);
    if (!wiersze) {
        Anulowany = 1;
        wybor.Wynik = TWynikWyboru::Anulowany;
        return wybor;
    }
    const int v = wiersze->Wariant;
    const int r = wiersze->Sala;
    // The cursors are stored even when the rows choose nothing.
    KursorWariantow = v;
    KursorSal = r;
    // The window closes only on a choosable variant; anything else chooses nothing.
    if (v < 0 || v >= Ile() || warianty_[static_cast<std::size_t>(v)].Ocena < 0)
        return wybor;
    const TPozycjaMenuPrzedm& w = warianty_[static_cast<std::size_t>(v)];
    int opcja = -1;
    if (zSalami) {
        // No valid room under the room window's cursor: the first option.
        opcja = CzyDozwolony(v, r) ? r : 0;
        // The fallback to option 0 still needs that option to exist and to score at least 0.
        if (opcja >= static_cast<int>(w.Sale.size()) || w.Sale[static_cast<std::size_t>(opcja)].Ocena < 0)
            return wybor;
    }
    Wybrany(wybor, w, zSalami ? w.Sale[static_cast<std::size_t>(opcja)].Sala : kBrakIndeksu);
    return wybor;
}
