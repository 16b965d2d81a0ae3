/*
 * Fills TIndeksSal's room sets lazily under an epoch counter. Przygotuj reads the per-room sets
 * once per epoch and model. Slot and ZajeteZablokowane read a slot's sets on their first question
 * in the epoch, and PoZmianie patches only the sets already read in the current epoch. Slots
 * outside the stored range are read into poza_ on every question. Capacity questions use progi_,
 * the sorted distinct positive capacities, and coNajmniej_, whose entry i holds every room of
 * capacity at least progi_[i], so DosycDuze and CoNajmniej each take one binary search and one
 * union.
 */
#include "engine/indekssal.h"

#include "engine/dostep.h"
#include "engine/wsad.h"
#include "model/dysp.h"

#include <algorithm>

void TIndeksSal::Przygotuj(const TModel& m, const TWsad* wsad, int ileSal)
{
    // The same epoch and the same model object skip the reading; a different model forces a reread
    // even within the epoch.
    if (epokaSal_ == epoka_ && m_ == &m)
        return;
    epokaSal_ = epoka_;
    m_ = &m;
    // The count is clamped to the model's rooms and to Pojemnosc::kSal; e.g. asking for 500 with
    // 120 rooms gives at most 120, and a negative count gives 0.
    ileSal_ = std::clamp(ileSal, 0, std::min(dostep::IleSal(m), Pojemnosc::kSal));

    const int N = m.Dni.IleMomentow;
    // The per-slot arrays only grow, and new epoch entries start at 0, which never equals epoka_
    // (it starts at 1 and only increments), so new slots are read on their first question.
    if (static_cast<int>(sloty_.size()) < N) {
        sloty_.resize(static_cast<std::size_t>(N));
        epokaSlotu_.resize(static_cast<std::size_t>(N), 0);
        epokaBlokad_.resize(static_cast<std::size_t>(N), 0);
    }

    wszystkie_ = TZbiorSal::Pierwsze(ileSal_);
    weWsadzie_ = {};
    zWlascicielami_ = {};
    bezPojemnosci_ = {};
    pojemnosc_.assign(static_cast<std::size_t>(ileSal_), 0);

    // Owners: every entity a room names, sized to hold any index the scoring can ask about.
    for (const auto& [rodzaj, i] : nazwane_)
        nazywajace_[static_cast<std::size_t>(rodzaj)][static_cast<std::size_t>(i)] = {};
    // Only the entries listed in nazwane_ were set, so resetting just those empties nazywajace_
    // without a pass over the whole tables.
    nazwane_.clear();
    // Each kind's table holds at least its Pojemnosc capacity, so any index within that capacity
    // finds an entry even when the model has fewer entities.
    const std::array<int, 3> ile = {std::max(Pojemnosc::kNauczycieli, dostep::IleNauczycieli(m)),
                                    std::max(Pojemnosc::kOddzialow, dostep::IleGrup(m)),
                                    std::max(Pojemnosc::kPrzedmiotow, dostep::IlePrzedmiotow(m))};
    for (std::size_t k = 0; k < ile.size(); ++k)
        if (static_cast<int>(nazywajace_[k].size()) < ile[k])
            nazywajace_[k].resize(static_cast<std::size_t>(ile[k]));

    for (int r = 0; r < ileSal_; ++r) {
        // Without a batch, every room counts as in it.
        weWsadzie_.Ustaw(r, wsad == nullptr || wsad->WSalach(r));
        for (int k = 0; k < 3; ++k) {
            const int rodzaj = dostep::RodzajWlasciciela(m, r, k);
            const int i = dostep::Wlasciciel(m, r, k);
            // Owner slots with a kind above 2 or an index beyond that kind's table add the room to
            // no set.
            if (rodzaj > 2 || i < 0 || i >= static_cast<int>(nazywajace_[static_cast<std::size_t>(rodzaj)].size()))
                continue;
            TZbiorSal& z = nazywajace_[static_cast<std::size_t>(rodzaj)][static_cast<std::size_t>(i)];
            // The first room naming an entity records it in nazwane_ for the next reset.
            if (z.Pusty())
                nazwane_.emplace_back(rodzaj, i);
            z.Ustaw(r);
            zWlascicielami_.Ustaw(r);
        }
        const int K = dostep::Pojemnosc(m, r);
        pojemnosc_[static_cast<std::size_t>(r)] = K;
        // A capacity of 0 or less means none: such rooms go into bezPojemnosci_, which DosycDuze
        // adds to every answer for a positive count.
        if (K <= 0)
            bezPojemnosci_.Ustaw(r);
    }

    // Capacities ascending; each threshold's set holds every room at or above it.
    progi_.clear();
    for (int K : pojemnosc_)
        if (K > 0)
            progi_.push_back(K);
    // E.g. capacities 30, 0, 20, 30 for rooms 0 to 3 give progi_ {20, 30}.
    std::sort(progi_.begin(), progi_.end());
    progi_.erase(std::unique(progi_.begin(), progi_.end()), progi_.end());
    coNajmniej_.assign(progi_.size(), {});
    for (int r = 0; r < ileSal_; ++r) {
        const int K = pojemnosc_[static_cast<std::size_t>(r)];
        if (K > 0)
            coNajmniej_[static_cast<std::size_t>(std::lower_bound(progi_.begin(), progi_.end(), K) - progi_.begin())]
                .Ustaw(r);
    }
    // Union from the top down: with the example, coNajmniej_[1] is {0, 3} and coNajmniej_[0]
    // becomes {0, 2, 3}.
    for (std::size_t i = coNajmniej_.size(); i-- > 1;)
        coNajmniej_[i - 1] |= coNajmniej_[i];
}

const TZbiorSal& TIndeksSal::Nazywajace(int rodzaj, int i) const
{
    static const TZbiorSal kZadna{};
    // An unknown kind answers with an empty set that lives for the whole program.
    if (rodzaj < 0 || rodzaj > 2)
        return kZadna;
    const auto& l = nazywajace_[static_cast<std::size_t>(rodzaj)];
    // No room can name an index the tables cannot hold; should one be asked
    // about, every room with an owner is a suspect.
    if (i < 0 || i >= static_cast<int>(l.size()))
        return zWlascicielami_;
    return l[static_cast<std::size_t>(i)];
}

TZbiorSal TIndeksSal::DosycDuze(int studentow) const
{
    // With progi_ {20, 30}, 25 students find index 1, so the answer is the 30-seat rooms plus
    // rooms without capacity; 40 students find no threshold and get only bezPojemnosci_.
    if (studentow <= 0)
        return wszystkie_;
    TZbiorSal z = bezPojemnosci_;
    const auto i = std::lower_bound(progi_.begin(), progi_.end(), studentow) - progi_.begin();
    if (static_cast<std::size_t>(i) < coNajmniej_.size())
        z |= coNajmniej_[static_cast<std::size_t>(i)];
    return z;
}

TZbiorSal TIndeksSal::CoNajmniej(int k) const
{
    // k below 1 is raised to 1 and so matches the smallest threshold; the answer is just
    // coNajmniej_[i], and it is empty past the largest capacity.
    const auto i = std::lower_bound(progi_.begin(), progi_.end(), std::max(k, 1)) - progi_.begin();
    return static_cast<std::size_t>(i) < coNajmniej_.size() ? coNajmniej_[static_cast<std::size_t>(i)] : TZbiorSal{};
}

bool TIndeksSal::TrzymanaZablokowana(int r, int moment) const
{
    // Needs m_ from Przygotuj; a room at a slot is held blocked when any group listed in its
    // entries there has its blockade flag at that slot equal to 1, and entries outside the groups
    // or beyond a group's blockade list are skipped.
    const TDysp& D = m_->Sale[r].Dysp;
    if (!D.Zajety(moment))
        return false;
    for (short h : D.Wpisy(moment)) {
        if (h < 0 || h >= m_->Oddzialy.Ile())
            continue;
        const auto& b = m_->Oddzialy[h].Blokady;
        if (static_cast<std::size_t>(moment) < b.size() && b[static_cast<std::size_t>(moment)] == 1)
            return true;
    }
    return false;
}

const TZbiorSal& TIndeksSal::ZajeteZablokowane(int moment)
{
    TSlot& s = Slot(moment);
    // Out-of-range slots come from poza_ and get their blocked set recomputed on every call, and a
    // negative moment gets an empty one; the blocked set has its own epoch, separate from the
    // slot's other sets.
    const bool trzymany = moment >= 0 && static_cast<std::size_t>(moment) < sloty_.size();
    if (trzymany && epokaBlokad_[static_cast<std::size_t>(moment)] == epoka_)
        return s.zablokowane;
    s.zablokowane = {};
    if (moment >= 0)
        for (int r = 0; r < ileSal_; ++r)
            if (TrzymanaZablokowana(r, moment))
                s.zablokowane.Ustaw(r);
    if (trzymany)
        epokaBlokad_[static_cast<std::size_t>(moment)] = epoka_;
    return s.zablokowane;
}

void TIndeksSal::CzytajSlot(int moment, TSlot& s) const
{
    // Every room's table at the slot is read: in use when Zajety, banned when its marker is
    // nonzero.
    s = {};
    for (int r = 0; r < ileSal_; ++r) {
        const TDysp& D = m_->Sale[r].Dysp;
        s.zajete.Ustaw(r, D.Zajety(moment));
        s.zakazane.Ustaw(r, D.Znacznik(moment) != 0);
    }
}

TIndeksSal::TSlot& TIndeksSal::Slot(int moment)
{
    if (moment < 0 || static_cast<std::size_t>(moment) >= sloty_.size()) {
        CzytajSlot(moment, poza_);
        return poza_;
    }
    const auto x = static_cast<std::size_t>(moment);
    if (epokaSlotu_[x] != epoka_) {
        CzytajSlot(moment, sloty_[x]);
        epokaSlotu_[x] = epoka_;
    }
    return sloty_[x];
}

void TIndeksSal::PoZmianie(int r, int moment, bool zajeta)
{
    // A slot not read in this epoch needs no patch, because its first reading will see the edit.
    if (moment < 0 || static_cast<std::size_t>(moment) >= sloty_.size() || r < 0 || r >= ileSal_)
        return;
    const auto x = static_cast<std::size_t>(moment);
    if (epokaSlotu_[x] == epoka_)
        sloty_[x].zajete.Ustaw(r, zajeta);
    if (epokaBlokad_[x] == epoka_)
        sloty_[x].zablokowane.Ustaw(r, TrzymanaZablokowana(r, moment));
}
