/*
 * Works out one plan change as three lists of positions (group, entry index, slot offset):
 * removals, insertions and room moves. Buduj fills the lists from the plan without changing it,
 * and resets the cursor that all three walks share. The Wykonaj methods apply the removals first,
 * in descending entry order. Insertions then record the index they actually took, and room moves
 * are collected again from the changed cells. The Nastepne walkers read subject, room and teacher
 * from the plan at call time, so a walk after applying sees the changed cells.
 */
#include "engine/planiterator.h"

#include "engine/plan.h"
#include "model/dysp.h"

#include <algorithm>

TPlanIterator::TPlanIterator(TPlan& plan, TTypIteratora typ, int moment, int grupa, int przedmiot, int sala,
                             int dlugosc, int pozycja)
{
    Buduj(plan, typ, moment, grupa, przedmiot, sala, dlugosc, pozycja);
}

void TPlanIterator::Buduj(TPlan& plan, TTypIteratora typ, int moment, int grupa, int przedmiot, int sala, int dlugosc,
                          int pozycja)
{
    // The span is read only in the WstawBlok branch, so the other kinds receive it empty.
    Buduj(plan, typ, moment, grupa, przedmiot, sala, dlugosc, pozycja,
          typ == TTypIteratora::WstawBlok ? plan.GrupyZespolu(grupa, przedmiot) : std::span<const short>{});
}

void TPlanIterator::Buduj(TPlan& plan, TTypIteratora typ, int moment, int grupa, int przedmiot, int sala, int dlugosc,
                          int pozycja, std::span<const short> zespol)
{
    plan_ = &plan;
    // Clearing all three lists and zeroing the cursor means a rebuilt iterator keeps nothing from
    // the previous candidate, while the vectors keep their storage.
    usuniecia_.clear();
    wstawienia_.clear();
    zmianySal_.clear();
    kursor_ = 0;
    typ_ = typ;
    moment_ = moment;
    grupa_ = static_cast<short>(grupa);
    przedmiot_ = static_cast<short>(przedmiot);
    sala_ = static_cast<short>(sala);
    dlugosc_ = dlugosc;
    pozycja_ = pozycja;
    // The partner test in the block loop runs only when this is not kBrakIndeksu.
    partner_ = static_cast<short>(plan.Partner(przedmiot));

    // salaWpisu_ is the room now held by the addressed entry, and it is passed to every room move.
    // It stays kBrakIndeksu when the position is after the last entry, when the group has no room
    // table or nothing at this moment, or when PozycjaWpisu maps past the end.
    salaWpisu_ = kBrakIndeksu;
    if (pozycja != kPozycjaPoOstatnim) {
        const TDysp* Sr = plan.DyspSal(grupa);
        if (Sr && Sr->IleWpisow(moment) > 0) {
            const int i = plan.PozycjaWpisu(moment, grupa, pozycja);
            if (i < Sr->IleWpisow(moment))
                salaWpisu_ = Sr->Wpis(moment, i);
        }
    }

    if (typ == TTypIteratora::WstawBlok) {
        for (int k = 0; k < dlugosc; ++k) {
            const int x = moment + k;
            // Holders of the room are collected slot by slot, before any insertion at that slot is
            // planned.
            ZbierzZmianySal(k);
            for (short h : zespol) {
                const TDysp* P = plan.DyspPrzedmiotow(h);
                if (!P)
                    continue;
                const int tH = plan.Nauczyciel(h, przedmiot);
                const bool maS = P->Zawiera(x, przedmiot_);
                bool maL = false;
                int tL = kBrakIndeksu;
                if (partner_ != kBrakIndeksu) {
                    maL = P->Zawiera(x, partner_);
                    tL = plan.Nauczyciel(grupa, partner_);
                }
                // zostaw holds when h has the partner subject but not this one at x, and the
                // partner's teacher (taken for grupa) is known and differs from h's teacher. The
                // cell is then kept rather than cleared.
                const bool zostaw = maL && !maS && tL != kBrakIndeksu && tL != tH;
                // A specific position always clears the whole cell. Insertion after the last
                // clears only when PoLacz is set and the cell is not kept. Example: pozycja
                // kPozycjaPoOstatnim, PoLacz true, zostaw true gives no removals, and the entry is
                // placed by PozycjaWpisu from pozycja.
                const bool czysc = pozycja != kPozycjaPoOstatnim || (plan.PoLacz() && !zostaw);
                if (czysc) {
                    const int n = P->IleWpisow(x);
                    // Each entry index is queued, and ZbierzUsuniecia spreads it to the same
                    // subject in that entry's other team groups.
                    for (int e = 0; e < n; ++e)
                        ZbierzUsuniecia(h, e, k);
                }
                // A cleared cell takes the block at the index PozycjaWpisu gives for 0. The index
                // is only planned: WykonajWpis clamps it to the cell as it stands after the
                // removals.
                wstawienia_.push_back({h, static_cast<unsigned char>(plan.PozycjaWpisu(x, h, czysc ? 0 : pozycja)),
                                       static_cast<unsigned char>(k)});
                // The teacher's other lessons at that slot go.
                if (const TDysp* Dt = plan.DyspNauczyciela(tH)) {
                    for (short h2 : Dt->Wpisy(x)) {
                        const TDysp* P2 = plan.DyspPrzedmiotow(h2);
                        if (!P2)
                            continue;
                        const int n2 = P2->IleWpisow(x);
                        // Every entry of that group at x whose teacher is tH is queued, whatever
                        // its subject, so the teacher is left free for the block.
                        for (int j = 0; j < n2; ++j)
                            if (plan.Nauczyciel(h2, P2->Wpis(x, j)) == tH)
                                ZbierzUsuniecia(h2, j, k);
                    }
                }
            }
        }
    } else if (typ == TTypIteratora::DajSale) {
        // Only the first slot is read. ZbierzZmianyGrupy puts the addressed lesson's entries into
        // both wstawienia_ and usuniecia_, so WykonajSale first clears their old room and then
        // sets the new one.
        ZbierzZmianySal(0);
        ZbierzZmianyGrupy(0);
        // The team lesson's own entries receive the room; they are no room moves.
        std::erase_if(zmianySal_,
                      [this](const TPlanIteratorPoz& p) { return JestWstawieniem(p.Grupa, p.Wpis, p.Offset); });
    } else if (typ == TTypIteratora::Usun) {
        // A deletion covers one slot: the addressed entry and the same subject in its team groups.
        ZbierzUsuniecia(grupa, pozycja, 0);
    }

    // Removals run from the highest entry index down, so deleting one entry never shifts an entry
    // still to be deleted in that cell. Example: entries 0 and 2 of one group run as 2, then 0.
    // Stable sorting keeps the collection order among equal indices.
    std::stable_sort(usuniecia_.begin(), usuniecia_.end(),
                     [](const TPlanIteratorPoz& a, const TPlanIteratorPoz& b) { return a.Wpis > b.Wpis; });
}

void TPlanIterator::DodajUsuniecie(const TPlanIteratorPoz& p)
{
    // The same entry reached twice, through two team groups or through the teacher scan, is queued
    // once.
    if (std::find(usuniecia_.begin(), usuniecia_.end(), p) == usuniecia_.end())
        usuniecia_.push_back(p);
}

void TPlanIterator::ZbierzUsuniecia(int h, int pozycja, int k)
{
    // After the last names no existing entry, so there is nothing to remove.
    if (pozycja == kPozycjaPoOstatnim)
        return;
    const int x = moment_ + k;
    const TDysp* P = plan_->DyspPrzedmiotow(h);
    if (!P)
        return;
    const int n = P->IleWpisow(x);
    if (n == 0)
        return;
    // kPozycjaOstatni picks the last entry: with 3 entries, e is 2.
    const int e = pozycja == kPozycjaOstatni ? n - 1 : pozycja;
    if (e < 0 || e >= n)
        return;
    const short u = P->Wpis(x, e);
    // Every entry holding subject u in every team group of (h, u) is queued, so the team lesson
    // leaves all its groups together.
    for (short h2 : plan_->GrupyZespolu(h, u)) {
        const TDysp* P2 = plan_->DyspPrzedmiotow(h2);
        if (!P2)
            continue;
        // The number of entries scanned is capped at kMaksWpisowOczka.
        const int n2 = std::min(P2->IleWpisow(x), kMaksWpisowOczka);
        for (int j = 0; j < n2; ++j)
            if (P2->Wpis(x, j) == u)
                DodajUsuniecie({h2, static_cast<unsigned char>(j), static_cast<unsigned char>(k)});
    }
}

void TPlanIterator::ZbierzZmianySal(int k)
{
    // A room with no table has no holders, so there are no moves.
    const TDysp* Ds = plan_->DyspSali(sala_);
    if (!Ds)
        return;
    const int x = moment_ + k;
    // Each group listed in the room at x is checked entry by entry, and entries whose room is
    // sala_ become moves at offset k.
    for (short h : Ds->Wpisy(x)) {
        const TDysp* Sr = plan_->DyspSal(h);
        if (!Sr)
            continue;
        const int n = std::min(Sr->IleWpisow(x), kMaksWpisowOczka);
        for (int j = 0; j < n; ++j) {
            const TPlanIteratorPoz p{h, static_cast<unsigned char>(j), static_cast<unsigned char>(k)};
            // A group listed twice in the room would give the same move twice.
            if (Sr->Wpis(x, j) == sala_ && std::find(zmianySal_.begin(), zmianySal_.end(), p) == zmianySal_.end())
                zmianySal_.push_back(p);
        }
    }
}

void TPlanIterator::ZbierzZmianyGrupy(int k)
{
    if (pozycja_ == kPozycjaPoOstatnim)
        return;
    const int x = moment_ + k;
    const TDysp* P = plan_->DyspPrzedmiotow(grupa_);
    if (!P)
        return;
    const int n = P->IleWpisow(x);
    if (n == 0)
        return;
    // Same entry selection as ZbierzUsuniecia, applied to the iterator's own group and position.
    const int e = pozycja_ == kPozycjaOstatni ? n - 1 : pozycja_;
    if (e < 0 || e >= n)
        return;
    const short u = P->Wpis(x, e);
    for (short h : plan_->GrupyZespolu(grupa_, u)) {
        const TDysp* P2 = plan_->DyspPrzedmiotow(h);
        if (!P2)
            continue;
        const int n2 = std::min(P2->IleWpisow(x), kMaksWpisowOczka);
        for (int j = 0; j < n2; ++j)
            if (P2->Wpis(x, j) == u)
                wstawienia_.push_back({h, static_cast<unsigned char>(j), static_cast<unsigned char>(k)});
    }
    // usuniecia_ is overwritten, not merged: for a room change the removal list is exactly the
    // lesson's own entries, whose old rooms WykonajSale clears.
    usuniecia_ = wstawienia_;
}

bool TPlanIterator::JestWstawieniem(short h, int wpis, int k) const
{
    for (const auto& p : wstawienia_)
        if (p.Grupa == h && p.Wpis == wpis && p.Offset == k)
            return true;
    return false;
}

void TPlanIterator::PrzeliczZmianySal()
{
    // Moves collected against the cells as they stood in Buduj are dropped before collecting them
    // again over every slot of the block.
    zmianySal_.clear();
    if (!plan_->DyspSali(sala_))
        return;
    for (int k = 0; k < dlugosc_; ++k)
        ZbierzZmianySal(k);
    std::erase_if(zmianySal_, [this](const TPlanIteratorPoz& p) { return JestWstawieniem(p.Grupa, p.Wpis, p.Offset); });
}

int TPlanIterator::WykonajZmianySal()
{
    int ile = 0;
    for (const auto& p : zmianySal_) {
        // Each move passes sala_ and salaWpisu_ with the entry; salaWpisu_ is kBrakIndeksu when
        // the addressed position held no room.
        plan_->ZamienSaleWpisu(moment_ + p.Offset, p.Grupa, sala_, salaWpisu_, p.Wpis);
        ++ile;
    }
    return ile;
}

int TPlanIterator::WykonajUsuniecia()
{
    int ile = 0;
    for (const auto& p : usuniecia_) {
        const int x = moment_ + p.Offset;
        const TDysp* P = plan_->DyspPrzedmiotow(p.Grupa);
        // A removal whose index lies beyond the cell as it stands now is skipped, and only applied
        // removals are counted.
        if (!P || p.Wpis >= P->IleWpisow(x))
            continue;
        // Subject and room are read just before removal, from the current cell.
        const int u = P->Wpis(x, p.Wpis);
        const int r = plan_->DyspSal(p.Grupa)->Wpis(x, p.Wpis);
        plan_->UsunWpis(x, plan_->Nauczyciel(p.Grupa, u), p.Grupa, u, r, p.Wpis);
        ++ile;
    }
    return ile;
}

int TPlanIterator::WykonajWpis()
{
    // Removals go first so that insertions land in the cleared cells.
    int ile = WykonajUsuniecia();
    // Entries actually taken by the insertions (a full cell takes none).
    for (auto& p : wstawienia_) {
        const int x = moment_ + p.Offset;
        const TDysp* P = plan_->DyspPrzedmiotow(p.Grupa);
        if (!P)
            continue;
        const int n = P->IleWpisow(x);
        // A full cell skips the insertion uncounted and leaves its planned index as it was.
        if (n >= kMaksWpisowOczka)
            continue;
        // A planned index past the end appends: planned 3 with 1 entry left inserts at 1.
        const int i = std::min<int>(p.Wpis, n);
        plan_->WstawWpis(x, plan_->Nauczyciel(p.Grupa, przedmiot_), p.Grupa, przedmiot_, sala_, i);
        // The actual index is stored so that JestWstawieniem and NastepneWstawienie match where
        // the entry now lies.
        p.Wpis = static_cast<unsigned char>(i);
        ++ile;
    }
    // Room moves as the cells stand now: removals may have taken entries that
    // held the room, and insertions shifted later entries.
    PrzeliczZmianySal();
    ile += WykonajZmianySal();
    return ile;
}

int TPlanIterator::WykonajSale()
{
    int ile = 0;
    // The old room of each removal entry is cleared first, read from the cell at this moment.
    for (const auto& p : usuniecia_) {
        const int x = moment_ + p.Offset;
        const TDysp* Sr = plan_->DyspSal(p.Grupa);
        if (!Sr || p.Wpis >= Sr->IleWpisow(x))
            continue;
        plan_->UsunSaleWpisu(x, p.Grupa, Sr->Wpis(x, p.Wpis), p.Wpis);
        ++ile;
    }
    // The new room is then set on each insertion entry that still exists.
    for (const auto& p : wstawienia_) {
        const int x = moment_ + p.Offset;
        const TDysp* Sr = plan_->DyspSal(p.Grupa);
        if (!Sr || p.Wpis >= Sr->IleWpisow(x))
            continue;
        plan_->UstawSaleWpisu(x, p.Grupa, sala_, p.Wpis);
        ++ile;
    }
    // Other holders of sala_ at these slots, found after the lesson's own entries received it, are
    // passed to ZamienSaleWpisu.
    PrzeliczZmianySal();
    ile += WykonajZmianySal();
    return ile;
}

bool TPlanIterator::NastepneUsuniecie(int& moment, int& nauczyciel, int& grupa, int& przedmiot, int& sala, int& wpis)
{
    // At the end this returns false without moving the cursor, and ZerujKursor is needed before
    // walking another list.
    if (kursor_ < 0 || kursor_ >= static_cast<int>(usuniecia_.size()))
        return false;
    const auto& p = usuniecia_[static_cast<std::size_t>(kursor_++)];
    moment = moment_ + p.Offset;
    grupa = p.Grupa;
    wpis = p.Wpis;
    const TDysp* P = plan_->DyspPrzedmiotow(p.Grupa);
    // Subject and room are read from the plan now; kBrakIndeksu stands in for each when the group
    // has no table.
    przedmiot = P ? P->Wpis(moment, p.Wpis) : kBrakIndeksu;
    const TDysp* Sr = plan_->DyspSal(p.Grupa);
    sala = Sr ? Sr->Wpis(moment, p.Wpis) : kBrakIndeksu;
    nauczyciel = plan_->Nauczyciel(p.Grupa, przedmiot);
    return true;
}

bool TPlanIterator::NastepneWstawienie(int& moment, int& nauczyciel, int& grupa, int& wpis)
{
    if (kursor_ < 0 || kursor_ >= static_cast<int>(wstawienia_.size()))
        return false;
    const auto& p = wstawienia_[static_cast<std::size_t>(kursor_++)];
    moment = moment_ + p.Offset;
    grupa = p.Grupa;
    wpis = p.Wpis;
    // The teacher is the one for the iterator's subject in that group, not for any subject found
    // in the cell.
    nauczyciel = plan_->Nauczyciel(p.Grupa, przedmiot_);
    return true;
}

bool TPlanIterator::NastepnaZmianaSali(int& moment, int& grupa, int& wpis)
{
    if (kursor_ < 0 || kursor_ >= static_cast<int>(zmianySal_.size()))
        return false;
    const auto& p = zmianySal_[static_cast<std::size_t>(kursor_++)];
    moment = moment_ + p.Offset;
    grupa = p.Grupa;
    wpis = p.Wpis;
    return true;
}
